#pragma once

#include "generator/GanzGenerator.h"
#include "generator/GanzLesen.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tyvarin {

// The texts of the generator fields as a command finds them: a, b, M, the start value,
// the seed of "intern", and which generator is chosen.
struct GeneratorFeldEingabe {
    std::array<std::string_view, 4> texte; // a, b, M, start value
    std::string_view saat;
    bool linear = true;
};

// A value the list and the plot replace before they use it (a or b at or below 0 by 0,
// M below 2 by 2), and which they write back into its field.
struct FeldKorrektur {
    std::size_t feld = 0; // 0 a, 1 b, 2 M (ganzFeldNamen)
    std::string text;     // the field's text as it stands, trimmed
    std::string ersatz;   // "0" or "2"

    friend bool operator==(const FeldKorrektur&, const FeldKorrektur&) = default;
};

// The generator that the next run of the window would use, read from the fields.
struct GelesenerGenerator {
    bool linear = true;
    // a, b, M and the start after the corrections, as doubles and, where all four are
    // whole (0 .. 2^64, M at least 1), exactly.
    GeneratorEinstellung werte;
    // The seed of "intern" as read.
    double saat = 0.0;
    // Each text's exact whole value before any correction (ganzLesen), for the commands
    // that compute with the texts as the user left them.
    std::array<std::optional<U128>, 4> exakt;
    // What the list and the plot replace, in the order a, b, M.
    std::vector<FeldKorrektur> korrekturen;
    // Where the linear generator is not whole: the first field that keeps it from being
    // whole (0 a, 1 b, 2 M, 3 start value) and its text as it stands.
    std::optional<std::size_t> nichtGanzesFeld;
    std::string nichtGanzerText;

    // The whole generator, for the commands that need one.
    const std::optional<GanzGenerator>& ganz() const { return werte.ganz; }

    // The corrections in one sentence, for a command that leaves the fields alone:
    // „M = 1 wird wie bei „Liste“ als 2 gelesen.“; empty without a correction.
    std::string korrekturSatz() const;

    // Why a command that needs whole numbers cannot use the fields, for wer = "die
    // Analyse braucht": „Das Feld M hält „2.5“: die Analyse braucht ganze Zahlen von 0 bis
    // 2^64.“; empty where the generator is whole.
    std::string nichtGanzMeldung(std::string_view wer) const;
};

// The one rule by which every command reads the generator fields: the settings reader's
// corrections (M below 2 reads as 2, a and b at or below 0 as 0), a whole text in any
// notation ("7.000", "2.5e1") as its exact value, and the start value as read, or rounded
// to a whole number for the list (StartRegel::gerundet).
GelesenerGenerator generatorFelderLesen(const GeneratorFeldEingabe& felder,
                                        StartRegel regel = StartRegel::wieGelesen);

} // namespace tyvarin
