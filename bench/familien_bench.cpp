// The families of generators: each one's generation of u in blocks (ns per number),
// and the statistical battery "Standard" on the Mersenne Twister against the same
// battery on MINSTD in the same run (BM_Familie_Standard/0 against /1). Goal: the
// Mersenne Twister within 1.5 times MINSTD's time, although it has no jump ahead and
// so no second core for its numbers.

#include "familien/Familien.h"
#include "statistik/Batterie.h"
#include "statistik/Strom.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

using namespace tyvarin;
using namespace tyvarin::familien;

namespace {

// Each family with its defaults, in the order of the table (linear and "intern" have
// their own benchmarks).
std::vector<const Familie*> eigeneFamilien() {
    std::vector<const Familie*> liste;
    for (const Familie& f : familien::familien()) {
        if (!f.ausDatei) {
            liste.push_back(&f);
        }
    }
    return liste;
}

void BM_Familie_Erzeugung(benchmark::State& state) {
    const Familie& f = *eigeneFamilien().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(std::string(f.name));
    const auto g = Einstellung{&f, vorgaben(f)}.erzeugen();
    std::vector<double> block(4096);
    for (auto _ : state) {
        g->fuellen(block);
        benchmark::DoNotOptimize(block.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(block.size()));
    // Seconds per number, shown with its prefix ("7.4ns").
    state.counters["Zeit_je_Zahl"] = benchmark::Counter(
        static_cast<double>(block.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

double prozessSekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// 0: MINSTD from 12345 (jumps ahead, two cores for its numbers), 1: mt19937.
void BM_Familie_Standard(benchmark::State& state) {
    const statistik::Strom strom =
        state.range(0) == 0
            ? statistik::Strom::linear({16807, 0, 2147483647, 12345})
            : statistik::Strom::familie(
                  *einstellungLesen("mt19937", std::vector<std::string>{}).einstellung);
    state.SetLabel(strom.beschreibung());
    const double anfang = prozessSekunden();
    for (auto _ : state) {
        auto ergebnis = statistik::standardBatterie(strom);
        benchmark::DoNotOptimize(ergebnis);
    }
    state.counters["ProzessCPU_s"] =
        benchmark::Counter((prozessSekunden() - anfang) / static_cast<double>(state.iterations()));
}

} // namespace

BENCHMARK(BM_Familie_Erzeugung)->DenseRange(0, 12)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_Familie_Standard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
