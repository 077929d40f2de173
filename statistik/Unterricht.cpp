#include "statistik/Unterricht.h"

#include "statistik/Tests.h"

namespace tyvarin::statistik {

std::vector<TestErgebnis> unterrichtBatterie(const Strom& strom, const Steuerung& steuerung) {
    std::vector<TestErgebnis> ergebnisse;
    ergebnisse.push_back(
        geburtstagsabstaende(strom, {10'000, 0, std::uint64_t{1} << 18U, 2}, steuerung));
    ergebnisse.push_back(
        geburtstagsabstaende(strom, {10'000, 0, std::uint64_t{1} << 12U, 3}, steuerung));
    return ergebnisse;
}

} // namespace tyvarin::statistik
