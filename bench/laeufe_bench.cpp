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
        fenster->findChild<QRadioButton*>(QStringLiteral("Option2_%1").arg(punktStaerke - 1))->setChecked(true);
        fenster->resize(1280, 1000);
        fenster->show();
    }
    void setze(const char* name, double wert) {
        fenster->findChild<QLineEdit*>(QLatin1String(name))->setText(QString::number(wert, 'f', 0));
    }
    void startwert(const char* text) { fenster->findChild<QLineEdit*>("Text1_3")->setText(QLatin1String(text)); }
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
BENCHMARK(BM_Graphik_Befehl)->Args({1000000, 1})->Args({100000, 1})->Args({100000, 3})->Unit(benchmark::kMillisecond);

// A million triples of a generator modulo 2^32, exact in doubles, and of one that is not
// (a*x + b beyond 2^53): the whole command against the bare double steps of the same
// generator, the same number of times. Compare each BM_Graphik_Million/k with
// BM_Graphik_MillionBlank/k.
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
    {37037038, 1, 999999999, "0", "1"},               // the whole cube, not exact
};

void BM_Graphik_MillionBlank(benchmark::State& state) {
    const GraphikFall& fall = graphikFaelle[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareSchritte(fall.a, fall.b, fall.M, 1000000 + 3));
    }
}
BENCHMARK(BM_Graphik_MillionBlank)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Graphik_Million(benchmark::State& state) {
    const GraphikFall& fall = graphikFaelle[state.range(0)];
    Fenster f(fall.a, fall.b, fall.M, 1000000, 1);
    f.fenster->findChild<QLineEdit*>("txtGrenze_4")->setText(QLatin1String(fall.zUnten));
    f.fenster->findChild<QLineEdit*>("txtGrenze_5")->setText(QLatin1String(fall.zOben));
    for (auto _ : state) {
        f.startwert("1");
        f.fenster->Command1_Click();
    }
}
BENCHMARK(BM_Graphik_Million)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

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
// (a*x + b beyond 2^53): the plain double loop, against the bare steps.
constexpr double aGross = 37037038;
constexpr double bGross = 1;
constexpr double mGross = 999999999;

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
