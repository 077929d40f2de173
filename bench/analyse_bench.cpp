// The reports of the menu "Analyse" for moduli near 2^53 and 2^64, where factorising M and the
// lattice's numbers are largest; the baseline is the primality report of the same M
// (trial division), which the window already offers. Goal: each report well under 100 ms.

#include "analyse/Berichte.h"
#include "analyse/EbenenLinien.h"
#include "tools/Zahlentheorie.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace tyvarin;

namespace {

// A product of two primes near 2^26.5 (the hardest to factorise below 2^53), a prime and
// a power of two; the multipliers are large, so that the lattice is not a trivial one.
constexpr LcgParameter halbprim{3141592653589ULL, 2718281828ULL, 9007195909437503ULL, 1};
constexpr LcgParameter prim{2718281828459ULL, 0, 9007199254740881ULL, 1};
// The multipliers the window accepts with M near 2^53: a*(M - 1) + b < 2^53 leaves 0 and 1.
constexpr LcgParameter eins{1, 12345, 9007199254740881ULL, 1};
constexpr LcgParameter zwei{2, 1, 4503599627370449ULL, 1};
constexpr LcgParameter zweierpotenz{6364136223845ULL, 1442695040888963ULL, std::uint64_t{1} << 52U,
                                    7};
// Beyond 2^53, where the analysis works in 128 bits and the lattice in GMP integers: Knuth's
// 64-bit generator, and a product of two primes near 2^32 (the hardest M below 2^64 to
// factorise).
constexpr LcgParameter knuth64{6364136223846793005ULL, 1442695040888963407ULL, zweiHoch64, 1};
constexpr LcgParameter halbprim64{6364136223846793005ULL, 1442695040888963407ULL,
                                  4294967291ULL * 4294967279ULL, 1};

void primzahltest(benchmark::State& state, const LcgParameter& p) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zerlegeInFaktoren(static_cast<double>(p.M)));
    }
}

void gitterstruktur(benchmark::State& state, const LcgParameter& p) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(gitterZeilen(p, gitterAnalysieren(p)));
    }
}

void periodeTheorie(benchmark::State& state, const LcgParameter& p) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(periodeZeilen(periodeAnalysieren(p)));
    }
}

void ebenenEinzeichnen(benchmark::State& state, const LcgParameter& p) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ebenenLinien(p, {0, 1, 0, 1, 0.5, 0.51}));
    }
}

} // namespace

BENCHMARK_CAPTURE(primzahltest, halbprim, halbprim)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gitterstruktur, halbprim, halbprim)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gitterstruktur, prim, prim)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gitterstruktur, zweierpotenz, zweierpotenz)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gitterstruktur, eins, eins)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gitterstruktur, zwei, zwei)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(periodeTheorie, halbprim, halbprim)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(periodeTheorie, prim, prim)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(periodeTheorie, zweierpotenz, zweierpotenz)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(periodeTheorie, eins, eins)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(periodeTheorie, zwei, zwei)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ebenenEinzeichnen, halbprim, halbprim)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ebenenEinzeichnen, prim, prim)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ebenenEinzeichnen, eins, eins)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gitterstruktur, knuth64, knuth64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gitterstruktur, halbprim64, halbprim64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(periodeTheorie, knuth64, knuth64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(periodeTheorie, halbprim64, halbprim64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ebenenEinzeichnen, knuth64, knuth64)->Unit(benchmark::kMillisecond);
