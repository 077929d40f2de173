// The focus-lost normalisation of the generator fields and of the count field on
// arbitrary texts: the results stay within their limits, and where the user can
// only have typed digits a second pass changes nothing.
#include "Pruefen.h"
#include "generator/FeldNormalisierung.h"
#include "generator/GanzLesen.h"
#include "settings/Normalisierung.h"
#include "settings/ZahlText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace tyvarin;

namespace {

// A field text after the pass: the trimmed display text of its own value; in a
// generator field a whole value up to 2^64 with all its digits.
double angezeigterWert(const std::string& text, bool ganzeStellen = false) {
    const double wert = ZahlLesen(text);
    if (ganzeStellen && wert >= 0 && wert <= 18446744073709551616.0) {
        const std::optional<U128> ganz = ganzLesen(text);
        FUZZ_PRUEFEN(ganz && ganzText(*ganz) == text);
        return wert;
    }
    std::string anzeige = ZahlText(Zahl::doppelt(wert));
    anzeige.erase(0, anzeige.find_first_not_of(' '));
    FUZZ_PRUEFEN(anzeige == text);
    return wert;
}

// The first byte picks the field that lost the focus and the seed source's number;
// the rest holds the five texts, separated by LF (the last one takes the rest).
void generatorPruefen(std::string_view bytes) {
    if (bytes.empty()) {
        return;
    }
    const auto erstes = static_cast<unsigned char>(bytes[0]);
    const std::size_t index = erstes % generatorFelder;
    const float saatWert = static_cast<float>(erstes) / 256.0F;
    GeneratorFeldTexte texte;
    std::size_t k = 0;
    for (const char c : bytes.substr(1)) {
        if (c == '\n' && k + 1 < generatorFelder) {
            ++k;
        } else {
            texte[k] += c;
        }
    }

    int aufrufe = 0;
    const auto neueSaat = [&] {
        ++aufrufe;
        return saatWert;
    };
    const GeneratorFelderNormalisiert neu = generatorFelderNormalisieren(texte, index, neueSaat);
    FUZZ_PRUEFEN(aufrufe <= 1);

    std::array<double, generatorFelder> w{};
    for (std::size_t j = 0; j < generatorFelder; ++j) {
        w[j] = angezeigterWert(neu.texte[j], j < 4);
    }
    for (std::size_t j = 0; j < 4; ++j) {
        FUZZ_PRUEFEN(w[j] == std::floor(w[j]));
    }
    FUZZ_PRUEFEN(w[2] >= 1);
    if (w[2] < restGrenzeModul) {
        FUZZ_PRUEFEN(w[0] < w[2] && w[1] < w[2] && w[3] < w[2]);
    }
    FUZZ_PRUEFEN(w[4] <= 1);
    if (aufrufe == 1) {
        FUZZ_PRUEFEN(w[4] == ZahlLesen(ZahlText(Zahl::doppelt(saatWert))));
    }

    // The field that lost the focus: a message only when it was too long or too
    // large, none missing for a value beyond the limit, and the value within it after.
    FUZZ_PRUEFEN(neu.meldungen.size() <= 1);
    const double vorher = ZahlLesen(texte[index]);
    const bool ausserhalb32Bit = vorher > INT32_MAX || vorher < INT32_MIN;
    if (neu.meldungen.empty()) {
        FUZZ_PRUEFEN(!ausserhalb32Bit);
    } else {
        FUZZ_PRUEFEN(neu.meldungen[0].symbol == MeldungsSymbol::Kritisch);
        FUZZ_PRUEFEN(utf16Laenge(texte[index]) > hoechstensZeichen || ausserhalb32Bit);
    }
    FUZZ_PRUEFEN(w[index] >= INT32_MIN && w[index] <= INT32_MAX);

    // The texts are a fixed point: the next focus change of a loaded text, which skips
    // the size check, leaves them as they are.
    const GeneratorFelderNormalisiert geladen =
        generatorFelderNormalisieren(neu.texte, index, neueSaat, false);
    FUZZ_PRUEFEN(geladen.texte == neu.texte);
    FUZZ_PRUEFEN(geladen.meldungen.empty());
    FUZZ_PRUEFEN(aufrufe <= 1);

    // A second pass changes nothing unless the text became longer than nine
    // characters: a negative number, which no key lets through, rounded down, or
    // pasted exponent notation within the 32-bit range written out.
    if (utf16Laenge(neu.texte[index]) <= hoechstensZeichen) {
        const GeneratorFelderNormalisiert nochmal =
            generatorFelderNormalisieren(neu.texte, index, neueSaat);
        FUZZ_PRUEFEN(nochmal.texte == neu.texte);
        FUZZ_PRUEFEN(nochmal.meldungen.empty());
        FUZZ_PRUEFEN(aufrufe <= 1);
    }
}

void anzahlPruefen(std::string_view text) {
    const AnzahlNormalisiert neu = anzahlNormalisieren(text);
    const double v = angezeigterWert(neu.text);
    FUZZ_PRUEFEN(v == std::floor(v) && v >= INT32_MIN && v <= groessteAnzahl);

    const bool lang = utf16Laenge(text) > hoechstensZeichen;
    FUZZ_PRUEFEN(neu.gekuerzt.has_value() == lang);
    if (lang) {
        FUZZ_PRUEFEN(text.starts_with(*neu.gekuerzt));
        const std::size_t einheiten = utf16Laenge(*neu.gekuerzt);
        FUZZ_PRUEFEN(einheiten >= hoechstensZeichen - 1 && einheiten <= hoechstensZeichen);
    }

    const bool million = v > groessteAnzahlGraphik;
    FUZZ_PRUEFEN(neu.meldungen.size() <= 2);
    FUZZ_PRUEFEN(million == !neu.meldungen.empty());
    if (neu.meldungen.size() == 2) {
        FUZZ_PRUEFEN(v == groessteAnzahl && neu.meldungen[1].text == meldungMilliardeAnzahl);
    }

    // Typed digits: the number of the first nine.
    if (!text.empty() &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        FUZZ_PRUEFEN(v == std::stod(std::string(text.substr(0, hoechstensZeichen))));
    }

    if (v >= 0) {
        const AnzahlNormalisiert nochmal = anzahlNormalisieren(neu.text);
        FUZZ_PRUEFEN(nochmal.text == neu.text && !nochmal.gekuerzt);
        FUZZ_PRUEFEN(nochmal.meldungen.size() == (million ? 1U : 0U));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    generatorPruefen(bytes);
    anzahlPruefen(bytes);
    return 0;
}
