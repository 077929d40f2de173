// One frame of the 3D view at 800 x 800 pixels: the core's point raster alone and
// the whole picture of the view (points, edges, axes, labels), for 100,000 and
// 1,000,000 RANDU triples in a turned view. The baseline is what any frame must
// at least do: fill the image and read every point once.
// Compare BM_WuerfelPunkte/n and BM_WuerfelBild/n with BM_WuerfelGrundlinie/n.
#include "wuerfel/Punktmaler.h"
#include "wuerfel/Tripel.h"
#include "wuerfel/WuerfelAnsicht.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <map>

namespace {

constexpr int seite = 800;

const tyvarin::Punktwolke& randu(std::int64_t n) {
    static std::map<std::int64_t, tyvarin::Punktwolke> wolken;
    auto& w = wolken[n];
    if (w.size() == 0) {
        tyvarin::GraphikLauf e;
        e.a = 65539;
        e.b = 0;
        e.M = 2147483648.0;
        e.startwert = 1;
        e.n = static_cast<double>(n) - 2; // n + 2 triples
        w = tyvarin::tripelErzeugen(e).punkte;
        tyvarin::raeumlichOrdnen(w); // as the view keeps them
    }
    return w;
}

// A view from no particular side, so that no axis runs along the pixel rows.
tyvarin::Ansicht schraegeAnsicht() {
    tyvarin::Ansicht a;
    a.drehung = tyvarin::drehungUmAchse({1, 2, 3}, 0.7);
    a.breite = seite;
    a.hoehe = seite;
    return a;
}

void BM_WuerfelPunkte(benchmark::State& state) {
    const tyvarin::Punktwolke& punkte = randu(state.range(0));
    QImage bild(seite, seite, QImage::Format_RGB32);
    const tyvarin::Pixelbild ziel{reinterpret_cast<std::uint32_t*>(bild.bits()), seite, seite,
                                  static_cast<int>(bild.bytesPerLine() / 4)};
    tyvarin::Punktmaler maler;
    const tyvarin::Projektion projektion(schraegeAnsicht());
    for (auto _ : state) {
        maler.zeichnen(punkte, projektion, 1, ziel);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WuerfelBild(benchmark::State& state) {
    tyvarin::WuerfelAnsicht ansicht;
    ansicht.resize(seite, seite);
    state.counters["breite"] = ansicht.width();
    state.counters["hoehe"] = ansicht.height();
    ansicht.setPunkte(randu(state.range(0)));
    const tyvarin::Quaternion drehung = schraegeAnsicht().drehung;
    for (auto _ : state) {
        ansicht.setDrehung(drehung); // makes the picture stale
        benchmark::DoNotOptimize(ansicht.bild().constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WuerfelGrundlinie(benchmark::State& state) {
    const tyvarin::Punktwolke& punkte = randu(state.range(0));
    QImage bild(seite, seite, QImage::Format_RGB32);
    for (auto _ : state) {
        bild.fill(Qt::white);
        float summe = 0;
        for (std::size_t k = 0; k < punkte.size(); ++k) {
            summe += punkte.x[k] + punkte.y[k] + punkte.z[k];
        }
        benchmark::DoNotOptimize(summe);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_WuerfelGrundlinie)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WuerfelPunkte)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WuerfelBild)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
