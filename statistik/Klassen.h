#pragma once

#include "statistik/Ergebnis.h"

#include <cstdint>
#include <vector>

namespace tyvarin::statistik {

// The classes of a chi-square test over the values von..bis, merged by the
// reference's rule: from the lowest value upwards, a value whose expected count
// is below 10 is merged with the next ones until the group expects at least 10;
// a last group still below 10 joins the group before it. Each group is counted
// at its highest value (ort), so a table of counts indexed by value works.
class Klassen final {
public:
    // erwartet[v] for v in von..bis (the vector is indexed by value from 0).
    Klassen(std::vector<double> erwartet, long von, long bis);

    // Where a value is counted; values outside von..bis count at the nearest end.
    long ort(long wert) const {
        if (ohneZusammenlegen_ && wert >= von_ && wert <= bis_) {
            return wert; // spares a lookup in a large table of equal classes
        }
        if (wert <= von_) {
            return ort_[static_cast<std::size_t>(von_)];
        }
        if (wert >= bis_) {
            return ort_[static_cast<std::size_t>(bis_)];
        }
        return ort_[static_cast<std::size_t>(wert)];
    }

    int anzahl() const { return anzahl_; }
    int freiheitsgrade() const { return anzahl_ - 1; }
    long groesse() const { return static_cast<long>(erwartet_.size()); }

    // The chi-square statistic of counts indexed by value (counts at the ort of
    // each group, as ort() gives).
    double chiQuadrat(const std::vector<std::int64_t>& zaehler) const;

    // The groups with their observed and expected counts, for the record.
    std::vector<Klasse> tabelle(const std::vector<std::int64_t>& zaehler) const;

private:
    std::vector<double> erwartet_;
    std::vector<long> ort_;
    long von_;
    long bis_;
    int anzahl_ = 0;
    bool ohneZusammenlegen_ = false;
};

// A chi-square statistic with its degrees of freedom and p-value, and the table.
Statistik chiQuadratStatistik(const std::string& test, const std::string& name,
                              const Klassen& klassen, const std::vector<std::int64_t>& zaehler);

// Stirling numbers of the second kind S(j, i) for 0 <= i <= zeilen, 0 <= j <= spalten,
// in doubles (the values reach 1e80 and more), as [i][j].
std::vector<std::vector<double>> stirlingZweiter(int zeilen, int spalten);

// The binomial probabilities P(X = i), i = 0..n, of n trials with success p.
std::vector<double> binomial(int n, double p);

} // namespace tyvarin::statistik
