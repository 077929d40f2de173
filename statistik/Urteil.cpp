/*
 * Maps a p-value to one of three verdicts through a table of rows ordered mildest first, each
 * holding its word, sign, colour and threshold band. urteil walks the rows strictest first,
 * urteilAngabe finds a row by verdict, the text helpers read that row, and urteileZaehlen applies
 * urteil to every statistic.
 */
#include "statistik/Urteil.h"

#include <array>

namespace tyvarin::statistik {

namespace {

// The order matters: urteile() promises mildest first, and urteil reads it backwards so a stricter
// band is tested before a milder one.
const std::array tabelle{
    UrteilAngabe{Urteil::unauffaellig,
                 "bestanden",
                 "✔",
                 {200, 238, 200},
                 "grün",
                 0.0,
                 "p in [0,001; 0,999]"},
    UrteilAngabe{Urteil::auffaellig,
                 "auffällig",
                 "⚠",
                 {255, 240, 160},
                 "gelb",
                 0.001,
                 "p außerhalb [0,001; 0,999]"},
    UrteilAngabe{Urteil::durchgefallen,
                 "durchgefallen",
                 "✖",
                 {244, 176, 176},
                 "rot",
                 1e-10,
                 "p unter 10^−10 oder über 1 − 10^−10"},
};

} // namespace

std::span<const UrteilAngabe> urteile() {
    return tabelle;
}

const UrteilAngabe& urteilAngabe(Urteil u) {
    for (const UrteilAngabe& a : tabelle) {
        if (a.urteil == u) {
            return a;
        }
    }
    // A verdict missing from the table falls back to the first row.
    return tabelle.front();
}

Urteil urteil(double p) {
    // The strictest verdict whose band p leaves; NaN leaves every band.
    for (auto a = tabelle.rbegin(); a != tabelle.rend(); ++a) {
        // Example: p = 0.0005 lies inside [1e-10, 1 - 1e-10] but outside [0.001, 0.999], so it is
        // auffällig.
        if (!(p >= a->grenze && p <= 1.0 - a->grenze)) {
            return a->urteil;
        }
    }
    return Urteil::unauffaellig;
}

std::string urteilText(Urteil u) {
    // The text listing leaves a passed statistic without a word.
    return u == Urteil::unauffaellig ? std::string() : std::string(urteilAngabe(u).wort);
}

std::string urteilMitZeichen(Urteil u) {
    const UrteilAngabe& a = urteilAngabe(u);
    return std::string(a.zeichen) + " " + std::string(a.wort);
}

UrteilZaehlung urteileZaehlen(const std::vector<TestErgebnis>& ergebnisse) {
    UrteilZaehlung z;
    for (const auto& e : ergebnisse) {
        // Each statistic is counted on its own, so one result may add to several counts.
        for (const auto& s : e.statistiken) {
            switch (urteil(s.p)) {
            case Urteil::durchgefallen:
                ++z.durchgefallen;
                break;
            case Urteil::auffaellig:
                ++z.auffaellig;
                break;
            case Urteil::unauffaellig:
                ++z.bestanden;
                break;
            }
        }
    }
    return z;
}

} // namespace tyvarin::statistik
