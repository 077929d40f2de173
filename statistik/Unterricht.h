#pragma once

#include "statistik/Ergebnis.h"
#include "statistik/Strom.h"

#include <vector>

namespace tyvarin::statistik {

// The "Unterricht" battery: Knuth's tests in classroom sizes.
std::vector<TestErgebnis> unterrichtBatterie(const Strom& strom, const Steuerung& steuerung = {});

} // namespace tyvarin::statistik
