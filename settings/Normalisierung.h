#pragma once

#include "settings/Zahl.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tyvarin {

// What the generator fields and the count field check when they lose the focus:
// the size limits with their messages and the normalisation of the count (that of
// the generator fields is generator/FeldNormalisierung). The window hands over the
// fields' texts (UTF-8) and writes back what it gets.

// The count is capped here; above groessteAnzahlGraphik it only warns.
inline constexpr std::int32_t groessteAnzahl = 999999999;
inline constexpr std::int32_t groessteAnzahlGraphik = 1000000;
// Up to this many characters a field's text passes the size check.
inline constexpr std::size_t hoechstensZeichen = 9;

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

// The display text of a number without blanks, as a field is written back.
std::string zahlTextGetrimmt(Zahl z);

// The number of UTF-16 units of a UTF-8 text: the length the window's fields
// report. Exact for valid UTF-8; a stray continuation byte counts as nothing.
std::size_t utf16Laenge(std::string_view text);

// The longest start of a UTF-8 text of at most `einheiten` UTF-16 units; a
// character that would not fit whole is left out.
std::string_view utf16Anfang(std::string_view text, std::size_t einheiten);

} // namespace tyvarin
