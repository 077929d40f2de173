#pragma once

#include "statistik/Ergebnis.h"
#include "statistik/Strom.h"

#include <cstdint>
#include <span>

namespace tyvarin::statistik {

// The tests of the field's reference library (L'Ecuyer and Simard) and of Knuth
// (vol. 2, §3.3.2), each on a fresh copy of the stream it is given. r is the
// number of leading bits of u dropped, s the number of bits kept, d the number of
// classes of one value: a value is floor(d * frac(u * 2^r)), its bits
// floor(frac(u * 2^r) * 2^s).

// Birthday spacings: n points in d^t cells (t values each), sorted; the spacings
// between neighbours (the last one around the end) sorted again; the statistic
// is the number of equal neighbouring spacings, Poisson with mean λ = n³/(4·d^t).
// The test refuses to run where 8·N·λ > (d^t)^(1/4), N the repetitions of a
// second level (1 for a single run): there the count is no longer Poisson.
struct GeburtstagsParameter {
    std::int64_t n = 5'000'000;
    int r = 0;
    std::uint64_t d = std::uint64_t{1} << 30U;
    int t = 2;
    int wiederholungen = 1;
};
TestErgebnis geburtstagsabstaende(const Strom& strom, const GeburtstagsParameter& p,
                                  const Steuerung& steuerung = {});

// Collisions: n points in k = d^t cells; a collision is a point in a cell already
// taken. The count is judged by its exact law for n <= 10^5, above by Poisson with
// the exact mean n - k + k(1 - 1/k)^n where n/k <= 1/32, else by the normal law
// with the exact mean and variance (kollisionenBeurteilen).
struct KollisionsParameter {
    std::int64_t n = 5'000'000;
    int r = 0;
    std::uint64_t d = std::uint64_t{1} << 16U;
    int t = 2;
};
TestErgebnis kollisionen(const Strom& strom, const KollisionsParameter& p,
                         const Steuerung& steuerung = {});

// The mean number of collisions of n points in k cells, n - k + k(1 - 1/k)^n,
// accurate also where it is tiny against n.
double kollisionsMittel(std::int64_t n, std::uint64_t k);

// Gaps: n gaps between values in [alpha, beta); lengths 0 .. t-1 and "t or more",
// where t is the reference's choice that keeps each class at 10 expected or more.
struct LueckenParameter {
    std::int64_t n = 200'000;
    int r = 22;
    double alpha = 0.0;
    double beta = 1.0 / 256.0;
};
TestErgebnis luecken(const Strom& strom, const LueckenParameter& p,
                     const Steuerung& steuerung = {});

// Simplified poker: n hands of k values among d; the number of different values.
struct PokerParameter {
    std::int64_t n = 400'000;
    int r = 24;
    int d = 64;
    int k = 64;
};
TestErgebnis poker(const Strom& strom, const PokerParameter& p, const Steuerung& steuerung = {});

// Coupon collector: how many values until all d have appeared (at most 61 read;
// "62" stands for more).
struct SammlerParameter {
    std::int64_t n = 500'000;
    int r = 26;
    int d = 16;
};
TestErgebnis sammler(const Strom& strom, const SammlerParameter& p,
                     const Steuerung& steuerung = {});

// Maximum of t: n groups of t values; their maximum to the power t is uniform.
// A chi-square over d equal classes and the Anderson–Darling statistic of the n
// values.
struct MaximumParameter {
    std::int64_t n = 2'000'000;
    int r = 0;
    int d = 100'000;
    int t = 6;
};
TestErgebnis maximumVonT(const Strom& strom, const MaximumParameter& p,
                         const Steuerung& steuerung = {});

// Weight distribution: n groups of k values; how many fall into [alpha, beta),
// binomial.
struct GewichtParameter {
    std::int64_t n = 200'000;
    int r = 27;
    int k = 256;
    double alpha = 0.0;
    double beta = 0.125;
};
TestErgebnis gewichtsverteilung(const Strom& strom, const GewichtParameter& p,
                                const Steuerung& steuerung = {});

// Binary matrix rank: n matrices of zeilen x spalten bits over GF(2), each row
// from consecutive values, s bits each; up to matrixrangGroesste rows and columns.
constexpr int matrixrangGroesste = 5000;
struct MatrixrangParameter {
    std::int64_t n = 20'000;
    int r = 20;
    int s = 10;
    int zeilen = 60;
    int spalten = 60;
};
TestErgebnis matrixrang(const Strom& strom, const MatrixrangParameter& p,
                        const Steuerung& steuerung = {});

// Hamming independence: 2n blocks of L bits (s bits per value); the pairs of
// Hamming weights of non-overlapping neighbouring blocks in an (L+1)² table.
struct HammingParameter {
    std::int64_t n = 500'000;
    int r = 20;
    int s = 10;
    int L = 300;
};
TestErgebnis hammingUnabhaengigkeit(const Strom& strom, const HammingParameter& p,
                                    const Steuerung& steuerung = {});

// Random walk: n walks of L steps, one bit a step (+1 for 1, -1 for 0); the
// final position H, maximum M, time on the positive side J, returns to 0 R and
// sign changes C.
struct ZufallswegParameter {
    std::int64_t n = 1'000'000;
    int r = 0;
    int s = 30;
    int L = 150;
};
TestErgebnis zufallsweg(const Strom& strom, const ZufallswegParameter& p,
                        const Steuerung& steuerung = {});

// The rank over GF(2) of rows of at most 64 bits (the rows are changed).
int rangGF2(std::span<std::uint64_t> zeilen);

} // namespace tyvarin::statistik
