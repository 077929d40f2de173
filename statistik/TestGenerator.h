#pragma once

#include "statistik/Ergebnis.h"
#include "statistik/Strom.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tyvarin::statistik {

// The generator a test window takes from the main window's fields, by the rule every
// command beyond the runs reads them (generatorLesen): the stream to test, a line
// saying which generator it is, and a short name for summaries ("RANDU", "intern").
// Where the linear generator's fields are not whole numbers up to 2^64, no stream and
// a German message naming the field.
struct TestGenerator {
    std::optional<Strom> strom;
    std::string beschreibung; // "x(n+1) = (65539·x(n) + 0) mod 2147483648, Startwert 1"
    std::string name;         // "RANDU", "intern", or the formula
    std::string fehler;
};

// felder: a, b, M and the start value as they stand; saat: the seed of "intern".
TestGenerator testGeneratorLesen(bool linear, const std::array<std::string, 4>& felder,
                                 const std::string& saat);

// "RANDU: 14 von 15 Statistiken auffällig" over the statistics of `ergebnisse`.
std::string zusammenfassung(const std::string& name, const std::vector<TestErgebnis>& ergebnisse);

} // namespace tyvarin::statistik
