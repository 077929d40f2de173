// The list command's period watch over long runs: the plain loop (the baseline)
// against the resumable run, over the iterations after the window's first 1000.
// Compare each pair's times: Schnell / Schlicht.

#include "generator/GanzGraphikStrecke.h"
#include "generator/GanzSchritt.h"
#include "tools/Periode.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace tyvarin;

namespace {

// A linear generator x → (a·x + b) mod M in doubles, with its start value and n; the runs below go
// from iteration 1000 through n + 2.
struct Einstellung {
    double a, b, M;
    std::int32_t start;
    double n;
};

// Modulus 23 with n = 999,999,999, so each timed run covers 999,999,999 + 3 − 1000 = 999,999,002
// iterations.
constexpr Einstellung standard{3, 7, 23, 1, 999'999'999};
constexpr Einstellung vollePeriode{1664525, 12345, 536870912, 1, 999'999'999};
// With x near 10^9, a·x ≈ 3.7·10^16 exceeds 2^53 ≈ 9.0·10^15, so this case leaves exact double
// arithmetic; n is only 10^8.
constexpr Einstellung ueber2Hoch53{37037038, 1, 999999999, 1, 100'000'000};

// Iterations 0 to 999 are run once before timing (nachDemFenster, internNachDemFenster), and every
// timed run resumes at this index.
constexpr double ersteIterationen = 1000; // the window runs these itself

// Whole generators beyond 2^53 over 10^9 iterations, on the exact engine: compare
// linearSchnellGanz with linearSchnell on the cases above.
struct GanzEinstellung {
    // The generator's a, b, M and start, in that order, as in the initializers below.
    GanzGenerator g;
    double n;
};
// Moduli are built as U128 shifts because 2^64 and 2^64 − 59 do not fit in std::uint64_t.
const GanzEinstellung cBibliothek{{1103515245, 12345, U128{1} << 31U, 1}, 999'999'999};
const GanzEinstellung java48{{25214903917ULL, 11, U128{1} << 48U, 1}, 999'999'999};
const GanzEinstellung knuth64{{6364136223846793005ULL, 1442695040888963407ULL, U128{1} << 64U, 1},
                              999'999'999};
const GanzEinstellung knuthUnter64{
    {6364136223846793005ULL, 1442695040888963407ULL, (U128{1} << 64U) - 59, 1}, 999'999'999};
// Slice size passed to rechne by the resumable runs, 2^22 = 4,194,304; they call it until fertig()
// reports the run done.
constexpr std::uint64_t scheibe = std::uint64_t{1} << 22U;

// The state and the period text after the window's first 1000 iterations.
PeriodenErgebnis nachDemFenster(const Einstellung& e, double bezug) {
    // Runs iterations 0 through 999 from the start value with an empty period text; the returned
    // zustand and periodenText seed the timed runs.
    return periodenLaufSchlicht(e.a, e.b, e.M, {Zahl::ganz32(e.start), Zahl(), Zahl()}, 0,
                                ersteIterationen - 1, bezug, "");
}

// kIsIterationInvariantRate with kInvert turns the count into seconds per iteration; for standard
// that count is 999,999,002, from index 1000 through n + 2 inclusive.
void zeitProIteration(benchmark::State& state, const Einstellung& e) {
    const double iterationen = e.n + 3 - ersteIterationen;
    state.counters["proIteration"] = benchmark::Counter(
        iterationen, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The reference and the preceding 1000 iterations are computed before the loop, so only the
// resumed stretch is timed, and each timed run starts from the same anfang.
void linearSchlicht(benchmark::State& state, const Einstellung& e) {
    const double bezug = periodenBezugLinear(e.a, e.b, e.M, e.start);
    const PeriodenErgebnis anfang = nachDemFenster(e, bezug);
    for (auto _ : state) {
        PeriodenErgebnis ende = periodenLaufSchlicht(
            e.a, e.b, e.M, anfang.zustand, ersteIterationen, e.n + 2, bezug, anfang.periodenText);
        benchmark::DoNotOptimize(ende);
    }
    zeitProIteration(state, e);
}

// Same bounds and starting point as linearSchlicht, but through a PeriodenLauf driven in slices;
// it is the other side of each Schlicht/Schnell pair.
void linearSchnell(benchmark::State& state, const Einstellung& e) {
    const double bezug = periodenBezugLinear(e.a, e.b, e.M, e.start);
    const PeriodenErgebnis anfang = nachDemFenster(e, bezug);
    for (auto _ : state) {
        PeriodenLauf lauf(e.a, e.b, e.M, anfang.zustand, ersteIterationen, e.n + 2, bezug,
                          anfang.periodenText);
        while (!lauf.fertig()) {
            lauf.rechne(scheibe);
        }
        benchmark::DoNotOptimize(lauf.zustand());
    }
    zeitProIteration(state, e);
}

// The reference here is the first exact integer step from start rather than a double; the start
// value is narrowed to std::int32_t for the initial Zahl, which holds for the start 1 used in
// every case.
void linearSchnellGanz(benchmark::State& state, const GanzEinstellung& e) {
    const GanzSchritt f(e.g);
    const std::uint64_t bezug = f.ersterSchritt(e.g.start);
    // The state after the window's first 1000 iterations.
    PeriodenLauf anfang(e.g, {Zahl::ganz32(static_cast<std::int32_t>(e.g.start)), Zahl(), Zahl()},
                        0, ersteIterationen - 1, bezug, "");
    anfang.rechne(1);
    for (auto _ : state) {
        PeriodenLauf lauf(e.g, anfang.zustand(), ersteIterationen, e.n + 2, bezug,
                          anfang.periodenText());
        while (!lauf.fertig()) {
            lauf.rechne(scheibe);
        }
        benchmark::DoNotOptimize(lauf.zustand());
    }
    // The same per-iteration count as zeitProIteration, taken from the GanzEinstellung:
    // 999,999,999 + 3 − 1000.
    state.counters["proIteration"] = benchmark::Counter(
        e.n + 3 - ersteIterationen,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The built-in generator with n = 999,999,999: not a requirement, for comparison.
struct InternStart {
    // A generator state after the window's first 1000 iterations, with the first number drawn
    // after seeding as the reference.
    InternerGenerator generator;
    float bezug = 0;
    Zustand zustand;
};

// Reset, then seed with 0.5; the first NaechsteZahl becomes bezug before the 1000 steps, so the
// reference is taken from the seeded state.
InternStart internNachDemFenster() {
    InternStart s;
    s.generator.Zuruecksetzen();
    s.generator.Saeen(0.5);
    s.bezug = s.generator.NaechsteZahl();
    for (int i = 0; i < ersteIterationen; ++i) {
        GeneratorSchrittIntern(s.zustand, s.generator);
    }
    return s;
}

void internSchlicht(benchmark::State& state) {
    const InternStart anfang = internNachDemFenster();
    for (auto _ : state) {
        // A fresh copy per timed run leaves anfang untouched, so each run starts from the same
        // generator state.
        InternerGenerator generator = anfang.generator;
        PeriodenErgebnis ende = periodenLaufInternSchlicht(
            generator, anfang.zustand, ersteIterationen, standard.n + 2, anfang.bezug, "");
        benchmark::DoNotOptimize(ende);
    }
    zeitProIteration(state, standard);
}

void internSchnell(benchmark::State& state) {
    const InternStart anfang = internNachDemFenster();
    for (auto _ : state) {
        PeriodenLaufIntern lauf(anfang.generator, anfang.zustand, ersteIterationen, standard.n + 2,
                                anfang.bezug, "");
        while (!lauf.fertig()) {
            lauf.rechne(scheibe);
        }
        benchmark::DoNotOptimize(lauf.zustand());
    }
    zeitProIteration(state, standard);
}

// The graphics command's step: 1,000,000 steps of LcgSchritt against the double step.
constexpr int grafikSchritte = 1'000'003;

// 1,000,003 double steps modulo 2^29; 1664525 · 536870912 ≈ 8.9·10^14 stays below 2^53, so every
// step is exact.
void grafikDoppelt(benchmark::State& state) {
    for (auto _ : state) {
        double x = 1;
        for (int k = 0; k < grafikSchritte; ++k) {
            x = linearerSchritt(vollePeriode.a, vollePeriode.b, vollePeriode.M, x);
        }
        benchmark::DoNotOptimize(x);
    }
}

void grafikLcgSchritt(benchmark::State& state) {
    // The step object is built once outside the timing; only naechster runs in the loop.
    const LcgSchritt schritt(vollePeriode.a, vollePeriode.b, vollePeriode.M);
    for (auto _ : state) {
        double x = 1;
        for (int k = 0; k < grafikSchritte; ++k) {
            x = schritt.naechster(x);
        }
        benchmark::DoNotOptimize(x);
    }
}

// The same steps on the exact path of whole generators, the one the window takes now.
void grafikGanzSchritt(benchmark::State& state) {
    // The double 536870912 converts exactly to U128, so this is the same generator as the two
    // benchmarks above, stepped in integers.
    const GanzSchritt schritt({1664525, 12345, static_cast<U128>(vollePeriode.M), 1});
    for (auto _ : state) {
        std::uint64_t x = 1;
        for (int k = 0; k < grafikSchritte; ++k) {
            x = schritt.naechster(x);
        }
        benchmark::DoNotOptimize(x);
    }
}

// The plot loop's kernel for a generator that both paths take on integers (2^32, exact in
// doubles): the double path's GraphikStrecke, which the window used for it before, against
// the exact path's GanzGraphikStrecke, which it uses now; a million iterations, dots counted.
// Argument 0: the whole cube, 1: a thin slab in z.
constexpr double a32 = 1664525;
constexpr double b32 = 1013904223;
constexpr double m32 = 4294967296.0;

// Case 0 spans [0, 2^32] on all three axes; case 1 narrows z to [0.5·m32, 0.51·m32] = [2147483648,
// 2190433320.96], about one hundredth of the range.
GraphikGrenzen grenzen32(std::int64_t fall) {
    return fall == 0 ? GraphikGrenzen{0, m32, 0, m32, 0, m32}
                     : GraphikGrenzen{0, m32, 0, m32, 0.5 * m32, 0.51 * m32};
}

void streckeDoppeltWeg(benchmark::State& state) {
    const LcgSchritt schritt(a32, b32, m32);
    for (auto _ : state) {
        GraphikStrecke strecke(schritt, a32, b32, m32, grenzen32(state.range(0)), -1.0,
                               GraphikWerte{1, 2, 3, 0, 0, 0, false, 0});
        bool wache = false;
        double summe = 0;
        // Summing xVor2 in the callback keeps the loop's results live; the second callback always
        // returns false.
        strecke.rechne(
            3, grafikSchritte, wache,
            [&summe](double xVor2, double, double, double, double, double) { summe += xVor2; },
            [](std::uint64_t) { return false; });
        benchmark::DoNotOptimize(summe);
    }
}

void streckeGanzWeg(benchmark::State& state) {
    const GanzSchritt schritt({1664525, 1013904223, U128{1} << 32U, 1});
    for (auto _ : state) {
        GanzGraphikStrecke strecke(schritt, grenzen32(state.range(0)), ~std::uint64_t{0},
                                   GanzGraphikWerte{1, 2, 3, 0, 0, 0, false, 0});
        bool wache = false;
        double summe = 0;
        strecke.rechne(
            3, grafikSchritte, wache,
            [&summe](double xVor2, double, double, double, double, double) { summe += xVor2; },
            [](std::uint64_t) { return false; });
        benchmark::DoNotOptimize(summe);
    }
}

} // namespace

// Each Schlicht/Schnell pair runs the same case in the same run, so their times compare directly;
// the Ueber2Hoch53 pair is repeated three times.
BENCHMARK(streckeDoppeltWeg)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(streckeGanzWeg)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linearSchlicht, Standard, standard)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linearSchnell, Standard, standard)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linearSchlicht, VollePeriode2Hoch29, vollePeriode)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linearSchnell, VollePeriode2Hoch29, vollePeriode)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linearSchlicht, Ueber2Hoch53, ueber2Hoch53)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);
BENCHMARK_CAPTURE(linearSchnell, Ueber2Hoch53, ueber2Hoch53)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);
BENCHMARK_CAPTURE(linearSchnellGanz, CBibliothek2Hoch31, cBibliothek)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linearSchnellGanz, Java2Hoch48, java48)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linearSchnellGanz, Knuth2Hoch64, knuth64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linearSchnellGanz, Knuth2Hoch64Minus59, knuthUnter64)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(internSchlicht)->Unit(benchmark::kMillisecond);
BENCHMARK(internSchnell)->Unit(benchmark::kMillisecond);
BENCHMARK(grafikDoppelt)->Unit(benchmark::kMillisecond);
BENCHMARK(grafikLcgSchritt)->Unit(benchmark::kMillisecond);
BENCHMARK(grafikGanzSchritt)->Unit(benchmark::kMillisecond);
