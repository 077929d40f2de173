#pragma once

#include "statistik/Ergebnis.h"
#include "statistik/ParameterText.h"
#include "statistik/Strom.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tyvarin::statistik {

// "Lineare Strukturen" (Linear): the tests that see linearity over GF(2), which
// the shift-register generators fail.
enum class Batterie { Standard, Unterricht, Linear };

// A test of a battery: `funktion` run with the parameters `werte`, named by their text.
template <class Parameter, class Funktion>
BatterieTest batterieTest(std::string name, double anteil, Funktion funktion, Parameter werte) {
    return {
        std::move(name), parameterText(werte), anteil,
        [funktion, werte](const Strom& s, const Steuerung& st) { return funktion(s, werte, st); }};
}

// The battery's tests in the order of its table.
std::vector<BatterieTest> batterieTests(Batterie batterie);

// Runs the tests on two worker threads (each reads its own copy of the stream, so
// they are independent), the longest first; the results keep the list's order.
// Progress (of `steuerung`) runs from 0 to 1 over all tests, weighted by their
// shares. A cancelled or failed test ends the run with its exception once both
// workers have stopped; the tests finished before have been reported to
// `beobachter.fertig`.
std::vector<TestErgebnis> testsAusfuehren(const std::vector<BatterieTest>& tests,
                                          const Strom& strom, const Steuerung& steuerung = {},
                                          const TestBeobachter& beobachter = {});

// Runs a battery; every test reads the stream afresh from its start value.
// Progress runs from 0 to 1 over the whole battery, reported from two threads,
// one call at a time.
std::vector<TestErgebnis> batterieAusfuehren(Batterie batterie, const Strom& strom,
                                             const Steuerung& steuerung = {});

// The "Standard" battery: the ten tests of the reference's small battery with its
// parameters, fifteen statistics.
std::vector<TestErgebnis> standardBatterie(const Strom& strom, const Steuerung& steuerung = {});

// One line per statistic: number, test, statistic, value, reference distribution,
// p-value and verdict; notes of a test after its lines.
std::string alsText(const std::vector<TestErgebnis>& ergebnisse);

// "RANDU: 2 durchgefallen, 0 auffällig, 14 bestanden (16 Statistiken)": the
// verdicts apart, so that a failure is read without looking through the rows.
std::string zusammenfassung(const std::string& name, const std::vector<TestErgebnis>& ergebnisse);

// "Nr;Test;Statistik;Wert;p-Wert" and one line per statistic, full precision; the
// column "Statistik" holds the name and the law ("Anderson-Darling, asymptotisch").
std::string alsCsv(const std::vector<TestErgebnis>& ergebnisse);

} // namespace tyvarin::statistik
