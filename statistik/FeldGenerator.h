#pragma once

#include "statistik/Strom.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tyvarin::statistik {

// The generator that the tests and the export take from the main window's fields, by
// the rule every command beyond the runs reads them (generatorLesen): its stream, a
// line saying which generator it is, and a short name for summaries ("RANDU",
// "intern"). Where the linear generator's fields are not whole numbers up to 2^64, no
// stream and a German message naming the field.
struct FeldGenerator {
    std::optional<Strom> strom;
    std::string beschreibung; // "x(n+1) = (65539·x(n) + 0) mod 2147483648, Startwert 1"
    std::string name;         // "RANDU", "intern", or the formula
    std::string fehler;
};

// Where a, b, M and the start value are not a whole generator: "Das Feld a hält „2.5“:
// die Tests brauchen ganze Zahlen von 0 bis 2^64." for wer = "die Tests brauchen".
std::string nichtGanzMeldung(const std::array<std::string_view, 4>& felder, std::string_view wer);

// felder: a, b, M and the start value as they stand; saat: the seed of "intern";
// wer: who needs whole numbers, for the message ("die Tests brauchen").
FeldGenerator feldGeneratorLesen(bool linear, const std::array<std::string, 4>& felder,
                                 std::string_view saat, std::string_view wer);

} // namespace tyvarin::statistik
