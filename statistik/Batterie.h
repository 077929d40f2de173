#pragma once

#include "statistik/Ergebnis.h"
#include "statistik/Strom.h"

#include <string>
#include <vector>

namespace tyvarin::statistik {

enum class Batterie { Standard, Unterricht };

// Runs a battery; every test reads the stream afresh from its start value.
// Progress runs from 0 to 1 over the whole battery; the "Standard" battery runs
// its tests on two threads and reports from them, one call at a time.
std::vector<TestErgebnis> batterieAusfuehren(Batterie batterie, const Strom& strom,
                                             const Steuerung& steuerung = {});

// The "Standard" battery: the ten tests of the reference's small battery with its
// parameters, fifteen statistics.
std::vector<TestErgebnis> standardBatterie(const Strom& strom, const Steuerung& steuerung = {});

// One line per statistic: number, test, statistic, value, reference distribution,
// p-value and verdict; notes of a test after its lines.
std::string alsText(const std::vector<TestErgebnis>& ergebnisse);

// "Nr;Test;Statistik;Wert;p-Wert" and one line per statistic, full precision.
std::string alsCsv(const std::vector<TestErgebnis>& ergebnisse);

} // namespace tyvarin::statistik
