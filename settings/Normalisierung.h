#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tyvarin {

// What the generator fields and the count field check when they lose the focus:
// the size limits with their messages and the normalisation of the values. The
// window hands over the fields' texts (UTF-8) and writes back what it gets.

// The count is capped here; above groessteAnzahlGraphik it only warns.
inline constexpr std::int32_t groessteAnzahl = 999999999;
inline constexpr std::int32_t groessteAnzahlGraphik = 1000000;
// Up to this many characters a field's text passes the size check.
inline constexpr std::size_t hoechstensZeichen = 9;
// Below this modulus a, b and the start value are reduced modulo M.
inline constexpr double restGrenzeModul = 100000.0;

inline constexpr std::string_view titelZahlZuGross = "Zahl zu groß";
inline constexpr std::string_view meldungNeunStellen = "999999999 ist die Obergrenze!";
inline constexpr std::string_view meldungMilliardeVorPunkt = "eine Milliarde ist die Obergrenze!";
inline constexpr std::string_view titelInformation = "Information";
inline constexpr std::string_view meldungMillionGraphik =
    "1 Million ist die Obergrenze für die graphische Darstellung!\r\n"
    "ggf. mehrfach laufen lassen.";
inline constexpr std::string_view meldungMilliardeAnzahl = "eine Milliarde ist die Obergrenze";

enum class MeldungsSymbol : std::uint8_t { Ausrufezeichen, Kritisch };

// One modal message with an OK button.
struct Meldung {
    MeldungsSymbol symbol = MeldungsSymbol::Ausrufezeichen;
    std::string_view titel;
    std::string_view text;

    friend bool operator==(const Meldung&, const Meldung&) = default;
};

// The texts of Text1(0..4): a, b, M, the start value and the seed.
inline constexpr std::size_t generatorFelder = 5;
using GeneratorFeldTexte = std::array<std::string, generatorFelder>;

struct GeneratorFelderNormalisiert {
    GeneratorFeldTexte texte;       // the new texts of all five fields
    std::vector<Meldung> meldungen; // shown before the texts are written; at most one
};

// The focus-lost pass of the generator fields; `index` (0..4) is the field that
// lost the focus.
// 1. Size check of that field only, lengths in characters as the window counts
//    them (UTF-16 units): no point and more than 9 characters, or more than 9
//    characters before the first point, or a value beyond the 32-bit range either
//    way (pasted exponent notation; "1e9" passes as 1000000000): a stop message,
//    and the field reads as 999999999.
// 2. a, b, M and the start value become whole (floor), M at least 1; while the
//    modulus as typed is below 100000, a, b and the start value at or above M are
//    replaced by their remainder modulo M.
// 3. The seed keeps its fraction; a seed above 1 is replaced by neueSaat(), which
//    is called at most once.
// Every text is written back as the trimmed display text of its value; a whole value of
// a, b, M or the start (digits, or a whole value in exponent form, up to 2^64) keeps
// every digit: it is reduced exactly and written as digits, never in exponent notation.
// mitGroessenPruefung = false leaves out step 1: the field's text was not typed (it came
// from a file or an example) and keeps its value, ten digits or more.
GeneratorFelderNormalisiert generatorFelderNormalisieren(const GeneratorFeldTexte& texte,
                                                         std::size_t index,
                                                         const std::function<float()>& neueSaat,
                                                         bool mitGroessenPruefung = true);

struct AnzahlNormalisiert {
    // Set when the text was longer than 9 characters: its first 9, which the field
    // shows while the messages are up.
    std::optional<std::string> gekuerzt;
    std::string text;               // the new text of the count field
    std::vector<Meldung> meldungen; // in this order, zero to two
};

// The focus-lost pass of the count field: cut to 9 characters, rounded to a 32-bit
// whole number (halves to even, capped to the 32-bit range), a warning above one
// million, a warning and the cap above 999999999.
AnzahlNormalisiert anzahlNormalisieren(std::string_view text);

// The number of UTF-16 units of a UTF-8 text: the length the window's fields
// report. Exact for valid UTF-8; a stray continuation byte counts as nothing.
std::size_t utf16Laenge(std::string_view text);

// The longest start of a UTF-8 text of at most `einheiten` UTF-16 units; a
// character that would not fit whole is left out.
std::string_view utf16Anfang(std::string_view text, std::size_t einheiten);

} // namespace tyvarin
