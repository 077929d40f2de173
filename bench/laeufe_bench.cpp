// The two run commands through the real window, against bare loops of the same
// generator steps measured in the same run.
#include "StilleDialoge.h"
#include "app/formZufall.h"
#include "generator/Generator.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tyvarin;

namespace {

// A full-period generator modulo 2^29 whose steps are exact in doubles.
constexpr double a = 1664525;
constexpr double b = 12345;
constexpr double M = 536870912;

struct Fenster {
    StilleDialoge dialoge;
    std::unique_ptr<formZufall> fenster = std::make_unique<formZufall>(dialoge);

    Fenster(double aWert, double bWert, double mWert, int n, int punktStaerke) {
        setze("Text1_0", aWert);
        setze("Text1_1", bWert);
        setze("Text1_2", mWert);
        setze("txtN", n);
        fenster->findChild<QRadioButton*>(QStringLiteral("Option2_%1").arg(punktStaerke - 1))
            ->setChecked(true);
        fenster->resize(1280, 1000);
        fenster->show();
    }
    void setze(const char* name, double wert) {
        // Whole values as digits, a fraction (the double path) as far as it goes.
        fenster->findChild<QLineEdit*>(QLatin1String(name))
            ->setText(QString::number(wert, 'g', 17));
    }
    void setze(const char* name, const char* text) {
        fenster->findChild<QLineEdit*>(QLatin1String(name))->setText(QLatin1String(text));
    }
    void startwert(const char* text) {
        fenster->findChild<QLineEdit*>("Text1_3")->setText(QLatin1String(text));
    }
};

// The plain double step, as many times as the command iterates.
double bareSchritte(double aWert, double bWert, double mWert, std::int64_t anzahl) {
    double x = 1;
    for (std::int64_t k = 0; k < anzahl; ++k) {
        x = linearerSchritt(aWert, bWert, mWert, x);
        benchmark::DoNotOptimize(x);
    }
    return x;
}

void BM_Graphik_BlankeSchleife(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareSchritte(a, b, M, state.range(0) + 3));
    }
}
BENCHMARK(BM_Graphik_BlankeSchleife)->Arg(1000000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Above n = 100,000 the command draws with point size 1 by design; size 3 is
// measured at the largest n that keeps it.
void BM_Graphik_Befehl(benchmark::State& state) {
    Fenster f(a, b, M, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        f.startwert("1");
        f.fenster->Command1_Click();
    }
}
BENCHMARK(BM_Graphik_Befehl)
    ->Args({1000000, 1})
    ->Args({100000, 1})
    ->Args({100000, 3})
    ->Unit(benchmark::kMillisecond);

// A million triples of a generator modulo 2^32, exact in doubles, and of one that is not
// (a*x + b beyond 2^53, and a modulus with a fraction: the double path): the whole command
// against the bare double steps of the same generator, the same number of times. Compare
// each BM_Graphik_Million/k with BM_Graphik_MillionBlank/k. Cases 3 to 6 are whole
// generators beyond 2^53, stepped exactly: the C library's modulo 2^31, a 48-bit and
// Knuth's 64-bit one, and a modulus below 2^64 that is no power of two; their bare loop is
// the double step with the same parameters, wrong values and all.
struct GraphikFall {
    double a;
    double b;
    double M;
    const char* zUnten;
    const char* zOben;
};
constexpr GraphikFall graphikFaelle[] = {
    {1664525, 1013904223, 4294967296, "0", "1"},      // the whole cube
    {1664525, 1013904223, 4294967296, "0.5", "0.51"}, // a thin slab
    {37037038, 1, 999999999.5, "0", "1"},             // the whole cube, not exact
    {1103515245, 12345, 2147483648.0, "0", "1"},      // 2^31, the C library's
    {25214903917, 11, 281474976710656.0, "0", "1"},   // 2^48
    {6364136223846793005.0, 1442695040888963407.0, 18446744073709551616.0, "0", "1"}, // 2^64
    {6364136223846793005.0, 1442695040888963407.0, 18446744073709551557.0, "0", "1"}, // 2^64 - 59
};
// The texts of the whole generators (a double holds neither 2^64 - 59 nor Knuth's values).
constexpr const char* graphikTexte[][3] = {
    {},
    {},
    {},
    {"1103515245", "12345", "2147483648"},
    {"25214903917", "11", "281474976710656"},
    {"6364136223846793005", "1442695040888963407", "18446744073709551616"},
    {"6364136223846793005", "1442695040888963407", "18446744073709551557"},
};

void BM_Graphik_MillionBlank(benchmark::State& state) {
    const GraphikFall& fall = graphikFaelle[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareSchritte(fall.a, fall.b, fall.M, 1000000 + 3));
    }
}
BENCHMARK(BM_Graphik_MillionBlank)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void BM_Graphik_Million(benchmark::State& state) {
    const GraphikFall& fall = graphikFaelle[state.range(0)];
    Fenster f(fall.a, fall.b, fall.M, 1000000, 1);
    if (const auto& texte = graphikTexte[state.range(0)]; texte[0] != nullptr) {
        f.setze("Text1_0", texte[0]);
        f.setze("Text1_1", texte[1]);
        f.setze("Text1_2", texte[2]);
    }
    f.fenster->findChild<QLineEdit*>("txtGrenze_4")->setText(QLatin1String(fall.zUnten));
    f.fenster->findChild<QLineEdit*>("txtGrenze_5")->setText(QLatin1String(fall.zOben));
    for (auto _ : state) {
        f.startwert("1");
        f.fenster->Command1_Click();
    }
}
BENCHMARK(BM_Graphik_Million)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void BM_Liste_Befehl(benchmark::State& state) {
    Fenster f(3, 7, 23, static_cast<int>(state.range(0)), 1);
    for (auto _ : state) {
        state.PauseTiming();
        f.fenster->Command2_Click(); // the list command appends: start from empty lists
        f.startwert("1");
        state.ResumeTiming();
        f.fenster->Command4_Click();
    }
}
BENCHMARK(BM_Liste_Befehl)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The period watch over a long run where the arithmetic is not exact
// (a*x + b beyond 2^53, a modulus with a fraction): the plain double loop, against the
// bare steps.
constexpr double aGross = 37037038;
constexpr double bGross = 1;
constexpr double mGross = 999999999.5;

void BM_Periode_BlankeSchleife(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareSchritte(aGross, bGross, mGross, state.range(0) + 3));
    }
}
BENCHMARK(BM_Periode_BlankeSchleife)->Arg(100000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Periode_Befehl(benchmark::State& state) {
    Fenster f(aGross, bGross, mGross, static_cast<int>(state.range(0)), 1);
    for (auto _ : state) {
        state.PauseTiming();
        f.fenster->Command2_Click();
        f.startwert("1");
        state.ResumeTiming();
        f.fenster->Command4_Click();
    }
}
BENCHMARK(BM_Periode_Befehl)->Arg(100000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
