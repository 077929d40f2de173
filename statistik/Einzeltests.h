#pragma once

#include "statistik/Ergebnis.h"

#include <span>
#include <string>
#include <vector>

namespace tyvarin::statistik {

// A parameter of a single test as a form shows it: its name, the range a value
// may take, and its value in the "Unterricht" battery.
struct ParameterAngabe {
    std::string name; // "n", "d", "alpha", …
    double minimum = 0.0;
    double maximum = 0.0;
    double vorgabe = 0.0;
    int nachkomma = 0; // 0 for whole numbers
};

// A test that can be run alone with every parameter set: its name, one line on
// what it counts, its parameters.
struct EinzeltestAngabe {
    std::string name;
    std::string erklaerung;
    std::vector<ParameterAngabe> parameter;
};

// Every test of the two batteries, in the order of the "Unterricht" battery, then
// the reference's own.
const std::vector<EinzeltestAngabe>& einzeltests();

// The test at `nummer` (a place in einzeltests()) with the values `werte` (one per
// parameter, clamped to the parameter's range), ready to run; with
// `wiederholungen` > 1 as a second-level run on that many consecutive stretches.
BatterieTest einzeltest(std::size_t nummer, std::span<const double> werte, int wiederholungen = 1);

} // namespace tyvarin::statistik
