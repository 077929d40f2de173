#pragma once

#include "statistik/Ergebnis.h"
#include "statistik/Strom.h"
#include "statistik/Tests.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tyvarin::statistik {

// Knuth's tests of vol. 2, §3.3.2, as a lesson explains them; each reads a fresh
// copy of the stream.

// Equidistribution: a chi-square over d equal classes of n values, and the
// Kolmogorov–Smirnov statistic D of the first nKs values (exact distribution).
struct GleichverteilungParameter {
    std::int64_t n = 100'000;
    int r = 0;
    int d = 100;
    int nKs = 1000;
};
TestErgebnis gleichverteilung(const Strom& strom, const GleichverteilungParameter& p,
                              const Steuerung& steuerung = {});

// Serial test: n non-overlapping pairs in d² cells.
struct SerienParameter {
    std::int64_t n = 100'000;
    int r = 0;
    int d = 64;
};
TestErgebnis serientest(const Strom& strom, const SerienParameter& p,
                        const Steuerung& steuerung = {});

// Permutations: n non-overlapping groups of t values (2 <= t <= 8); the order of
// each group is one of t! classes (of equal values the first counts as the larger,
// so a tied pair counts as decreasing).
struct PermutationsParameter {
    std::int64_t n = 12'000;
    int r = 0;
    int t = 3;
};
TestErgebnis permutationen(const Strom& strom, const PermutationsParameter& p,
                           const Steuerung& steuerung = {});

// Runs up: Knuth's statistic V over the lengths 1 … 5 and "6 or more" of the runs
// of n values, with his covariance matrix; chi-square with 6 degrees of freedom.
struct LaeufeParameter {
    std::int64_t n = 100'000;
};
TestErgebnis aufwaertslaeufe(const Strom& strom, const LaeufeParameter& p,
                             const Steuerung& steuerung = {});

// Serial correlation of n values (around the end): Knuth's coefficient C, judged
// by its mean -1/(n-1) and standard deviation n/((n-1)·sqrt(n-2)) as normal.
struct KorrelationsParameter {
    std::int64_t n = 100'000;
};
TestErgebnis serielleKorrelation(const Strom& strom, const KorrelationsParameter& p,
                                 const Steuerung& steuerung = {});

// The parameters of the "Unterricht" battery's tests, where the single tests start.
inline constexpr GleichverteilungParameter unterrichtGleichverteilung{100'000, 0, 100, 1000};
inline constexpr SerienParameter unterrichtSerien{100'000, 0, 64};
inline constexpr LueckenParameter unterrichtLuecken{10'000, 0, 0.0, 1.0 / 16.0};
inline constexpr PokerParameter unterrichtPoker{10'000, 0, 10, 5};
inline constexpr SammlerParameter unterrichtSammler{10'000, 0, 8};
inline constexpr PermutationsParameter unterrichtPermutationen{12'000, 0, 3};
inline constexpr LaeufeParameter unterrichtLaeufe{100'000};
inline constexpr MaximumParameter unterrichtMaximum{10'000, 0, 100, 5};
inline constexpr KollisionsParameter unterrichtKollisionen{1 << 14, 0, 1 << 10, 2};
inline constexpr GeburtstagsParameter unterrichtGeburtstage{10'000, 0, 1U << 18U, 2};
inline constexpr KorrelationsParameter unterrichtKorrelation{100'000};

// The tests of the "Unterricht" battery, in the order of its table.
std::vector<BatterieTest> unterrichtTests();

// The "Unterricht" battery: these tests and the reference's in classroom sizes
// (about 1.8·10^6 numbers in all).
std::vector<TestErgebnis> unterrichtBatterie(const Strom& strom, const Steuerung& steuerung = {});

// The second level: a test repeated on N consecutive stretches of the stream (the
// second starts where the first stopped reading); for each continuous statistic a
// Kolmogorov–Smirnov test of the N p-values against the uniform distribution, for
// each count (birthday spacings, collisions) the sum of the N counts judged by its
// own law (Poisson with N times the mean; for collisions by their rule).
using EinzelTest = std::function<TestErgebnis(const Strom&, const Steuerung&)>;
TestErgebnis zweiteStufe(const EinzelTest& test, const Strom& strom, int wiederholungen,
                         const Steuerung& steuerung = {});

} // namespace tyvarin::statistik
