// The comparison table's core: "Von RANDU bis heute" with the quick columns, the
// classroom battery and "Lineare Strukturen", cell by cell in the window's order
// (the window's goal: under 10 s), and one column at a time to see which costs most.

#include "vergleich/Vergleich.h"

#include <benchmark/benchmark.h>

using namespace tyvarin;
using namespace tyvarin::vergleich;

namespace {

constexpr std::array ohneStandard{Spalte::Generator,  Spalte::Zustand, Spalte::Periode,
                                  Spalte::Gitter,     Spalte::Tempo,   Spalte::Bild,
                                  Spalte::Unterricht, Spalte::Linear};

void BM_VonRanduBisHeuteOhneStandard(benchmark::State& state) {
    const auto kandidaten = vonRanduBisHeute();
    for (auto _ : state) {
        for (const Auftrag& a : reihenfolge(kandidaten.size(), ohneStandard)) {
            benchmark::DoNotOptimize(zelleBerechnen(kandidaten[a.zeile], a.spalte));
        }
    }
}
BENCHMARK(BM_VonRanduBisHeuteOhneStandard)->Unit(benchmark::kSecond)->Iterations(1);

// One column over the ready set.
void BM_VergleichsSpalte(benchmark::State& state) {
    const auto kandidaten = vonRanduBisHeute();
    const Spalte spalte = ohneStandard.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(std::string(spaltenTitel(spalte)));
    for (auto _ : state) {
        for (const Kandidat& k : kandidaten) {
            benchmark::DoNotOptimize(zelleBerechnen(k, spalte));
        }
    }
}
BENCHMARK(BM_VergleichsSpalte)
    ->DenseRange(0, ohneStandard.size() - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
