// The statistical battery "Standard" (about 2.3·10^8 numbers) against the bare
// generation of the same numbers, in the same run: both fill the same blocks over
// both cores (the second half reached by jumping ahead), so the ratio
// Standard / Erzeugung is what the tests themselves cost. Goal: at most 3.
// ProzessCPU_s counts the work of all threads, the fair measure on a busy machine.

#include "statistik/Batterie.h"
#include "statistik/Strom.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <vector>

using namespace tyvarin;
using namespace tyvarin::statistik;

namespace {

const GanzGenerator minstd{16807, 0, 2147483647, 12345};

// CPU seconds of all threads of the process: on a busy machine the wall time
// measures the other programs too, the work of both threads stays the same.
double prozessSekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void prozessZeit(benchmark::State& state, double sekunden) {
    state.counters["ProzessCPU_s"] =
        benchmark::Counter(sekunden / static_cast<double>(state.iterations()));
}

Strom strom(bool intern) {
    return intern ? Strom::intern(1) : Strom::linear(minstd);
}

// How many numbers the battery reads, counted once.
std::uint64_t zahlenDerBatterie(bool intern) {
    static std::uint64_t anzahl[2] = {0, 0};
    std::uint64_t& a = anzahl[intern ? 1 : 0];
    if (a == 0) {
        for (const auto& e : standardBatterie(strom(intern))) {
            a += e.gelesen;
        }
    }
    return a;
}

void BM_Statistik_Standard(benchmark::State& state) {
    const bool intern = state.range(0) != 0;
    const double anfang = prozessSekunden();
    for (auto _ : state) {
        auto ergebnis = standardBatterie(strom(intern));
        benchmark::DoNotOptimize(ergebnis);
    }
    prozessZeit(state, prozessSekunden() - anfang);
    state.counters["Zahlen"] = static_cast<double>(zahlenDerBatterie(intern));
}

void BM_Statistik_Erzeugung(benchmark::State& state) {
    const bool intern = state.range(0) != 0;
    const std::uint64_t anzahl = zahlenDerBatterie(intern);
    std::vector<double> block(std::size_t{1} << 16U);
    const double anfang = prozessSekunden();
    for (auto _ : state) {
        Strom s = strom(intern);
        double summe = 0.0;
        for (std::uint64_t fertig = 0; fertig < anzahl; fertig += block.size()) {
            s.fuellen(block);
            summe += block[fertig % block.size()];
        }
        benchmark::DoNotOptimize(summe);
    }
    prozessZeit(state, prozessSekunden() - anfang);
    state.counters["Zahlen"] = static_cast<double>(anzahl);
}

void BM_Statistik_Unterricht(benchmark::State& state) {
    for (auto _ : state) {
        auto ergebnis = batterieAusfuehren(Batterie::Unterricht, strom(state.range(0) != 0));
        benchmark::DoNotOptimize(ergebnis);
    }
}

// "Lineare Strukturen": Berlekamp-Massey over 120000 bits twice and a hundred
// eliminations of 1000 x 1000 bits; the work is the algorithms', not the numbers'.
void BM_Statistik_Linear(benchmark::State& state) {
    const double anfang = prozessSekunden();
    for (auto _ : state) {
        auto ergebnis = batterieAusfuehren(Batterie::Linear, strom(state.range(0) != 0));
        benchmark::DoNotOptimize(ergebnis);
    }
    prozessZeit(state, prozessSekunden() - anfang);
}

} // namespace

// 0: MINSTD, 1: intern.
BENCHMARK(BM_Statistik_Erzeugung)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Statistik_Standard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Statistik_Unterricht)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Statistik_Linear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
