/*
 * Merges the classes of chi-square tests and computes the statistic and its table, plus two helper
 * tables (Stirling numbers, binomial probabilities).
 */
#include "statistik/Klassen.h"

#include "statistik/Verteilungen.h"

#include <boost/math/distributions/binomial.hpp>

namespace tyvarin::statistik {

namespace {
// The smallest expected count of a class.
constexpr double mindestErwartung = 10.0;
} // namespace

Klassen::Klassen(std::vector<double> erwartet, long von, long bis)
    : erwartet_(std::move(erwartet)), ort_(erwartet_.size(), 0), von_(von), bis_(bis) {
    auto e = [this](long s) -> double& { return erwartet_[static_cast<std::size_t>(s)]; };
    auto o = [this](long s) -> long& { return ort_[static_cast<std::size_t>(s)]; };
    long anfang = von_;
    long s = von_;
    while (s <= bis_) {
        if (e(s) < mindestErwartung) {
            anfang = s;
            double summe = e(s);
            while (summe < mindestErwartung && s < bis_) {
                e(s) = 0.0;
                ++s;
                summe += e(s);
            }
            e(s) = summe;
            for (long j = anfang; j <= s; ++j) {
                o(j) = s;
            }
        } else {
            o(s) = s;
        }
        ++anzahl_;
        ++s;
    }
    // The first group is counted at its highest value, so von_ moves there; von_..bis_ then holds
    // each group's total at its ort and zeros elsewhere.
    von_ = o(von_);
    // A last group still short of the minimum joins the group before it.
    if (e(bis_) < mindestErwartung) {
        // Stepping back one value reaches the highest value of the group before, where its total
        // sits: expected 20, 20, 5 over 0..2 end with classes 20 and 25, ort 0, 1, 1 and bis_ = 1.
        if (anfang > von_) {
            --anfang;
        }
        e(anfang) += e(bis_);
        e(bis_) = 0.0;
        --anzahl_;
        for (long j = anfang + 1; j <= bis_; ++j) {
            o(j) = anfang;
        }
        bis_ = anfang;
    }
    ohneZusammenlegen_ = anzahl_ == bis_ - von_ + 1;
}

double Klassen::chiQuadrat(const std::vector<std::int64_t>& zaehler) const {
    double summe = 0.0;
    for (long s = von_; s <= bis_; ++s) {
        const double e = erwartet_[static_cast<std::size_t>(s)];
        // Zeroed slots belong to merged values, so each group adds exactly once.
        if (e > 0.0) {
            const double abstand = static_cast<double>(zaehler[static_cast<std::size_t>(s)]) - e;
            summe += abstand * abstand / e;
        }
    }
    return summe;
}

std::vector<Klasse> Klassen::tabelle(const std::vector<std::int64_t>& zaehler) const {
    std::vector<Klasse> liste;
    long anfang = 0;
    // Runs over the whole vector, not just von..bis, so the first class reaches down to 0 and the
    // last up to the vector's end, matching ort() sending outside values to the ends.
    for (long s = 0; s < groesse(); ++s) {
        const long ziel = ort(s);
        if (s + 1 < groesse() && ort(s + 1) == ziel) {
            continue;
        }
        // s is the last value of the group counted at ziel.
        liste.push_back({anfang, s, static_cast<double>(zaehler[static_cast<std::size_t>(ziel)]),
                         erwartet_[static_cast<std::size_t>(ziel)]});
        anfang = s + 1;
    }
    return liste;
}

Statistik chiQuadratStatistik(const std::string& test, const std::string& name,
                              const Klassen& klassen, const std::vector<std::int64_t>& zaehler) {
    Statistik st;
    st.test = test;
    st.name = name;
    st.wert = klassen.chiQuadrat(zaehler);
    st.verteilung = Verteilung::ChiQuadrat;
    st.parameter = klassen.freiheitsgrade();
    st.gesetz = "asymptotisch";
    st.p = chiQuadratRechts(st.wert, st.parameter);
    st.klassen = klassen.tabelle(zaehler);
    return st;
}

std::vector<std::vector<double>> stirlingZweiter(int zeilen, int spalten) {
    std::vector<std::vector<double>> s(
        static_cast<std::size_t>(zeilen) + 1,
        std::vector<double>(static_cast<std::size_t>(spalten) + 1, 0.0));
    s[0][0] = 1.0;
    // S(j, i) = i*S(j-1, i) + S(j-1, i-1).
    for (std::size_t j = 1; j <= static_cast<std::size_t>(spalten); ++j) {
        // i stops at j since S(j, i) = 0 for i > j; for example S(3, 2) = 2·S(2, 2) + S(2, 1) =
        // 2·1 + 1 = 3.
        for (std::size_t i = 1; i <= std::min(j, static_cast<std::size_t>(zeilen)); ++i) {
            s[i][j] = static_cast<double>(i) * s[i][j - 1] + s[i - 1][j - 1];
        }
    }
    return s;
}

std::vector<double> binomial(int n, double p) {
    const boost::math::binomial_distribution<double> verteilung(n, p);
    std::vector<double> wahrscheinlichkeit(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        wahrscheinlichkeit[static_cast<std::size_t>(i)] = boost::math::pdf(verteilung, i);
    }
    return wahrscheinlichkeit;
}

} // namespace tyvarin::statistik
