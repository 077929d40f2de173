#pragma once

#include "statistik/Ergebnis.h"

#include <cstdint>
#include <vector>

namespace tyvarin::statistik {

// The law of a count as its probabilities P(X = von + i) = w[i]; values outside
// have a probability below 1e-300 (left out as they were found).
struct Anzahlgesetz {
    long long von = 0;
    std::vector<double> w;

    double mittel() const;
    // P(X <= x) and P(X >= x), each summed from its own end: a far tail keeps its
    // relative precision where 1 - (the other side) would be 0.
    double links(double x) const;
    double rechts(double x) const;
};

// Knuth's exact law of the number of collisions of n points thrown into k cells
// (vol. 2, §3.3.2 I, algorithm S): the chance of j occupied cells after each point,
// over the window of j where it is above 1e-300. O(n · width of the window);
// `steuerung` is checked every few thousand points.
Anzahlgesetz kollisionsGesetz(std::int64_t n, std::uint64_t k, const Steuerung& steuerung = {});

// The law of the sum of N independent counts of law g, by convolutions (squares
// and products, as a power is taken); O((width of the sum's law)² log N).
Anzahlgesetz summenGesetz(const Anzahlgesetz& g, int N, const Steuerung& steuerung = {});

// Mean and variance of the number of collisions of n points in k cells, exact and
// free of cancellation.
double kollisionsVarianz(std::int64_t n, std::uint64_t k);

// How the count of collisions (or the sum of N of them) is judged: the exact law
// for n <= 10^5; above, Poisson with the exact mean where the points are sparse
// (n/k at most 1/32), else the normal law with the exact mean and variance. The
// statistic gets its p-value, law, mean and (for the exact law) its probabilities.
void kollisionenBeurteilen(Statistik& st, std::int64_t n, std::uint64_t k, int N,
                           const Steuerung& steuerung = {});

// A sum of N Poisson counts of mean λ each: Poisson with mean N·λ.
void poissonSummeBeurteilen(Statistik& st, double lambda, int N);

} // namespace tyvarin::statistik
