// Dots on a board against a bare loop that writes the same pixels into a QImage.
// Compare BM_TafelPunkt/n with BM_BildDirekt/n of the same run.
#include "boards/Koordinaten.h"
#include "boards/Tafel.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int seite = 800;
constexpr int punktAnzahl = 1'000'000;

struct Punkt {
    double x;
    double y;
};

// Consecutive pairs of a full-period generator, like the plot's projected triples:
// spread over the whole board, in an order the cache cannot guess.
const std::vector<Punkt>& punkte() {
    static const std::vector<Punkt> liste = [] {
        std::vector<Punkt> p(punktAnzahl);
        std::uint64_t x = 1;
        const auto naechste = [&x] {
            x = (6364136223846793005ULL * x + 1442695040888963407ULL);
            return static_cast<double>(x >> 11) / 9007199254740992.0; // [0, 1)
        };
        for (Punkt& q : p) {
            q.x = naechste();
            q.y = naechste();
        }
        return p;
    }();
    return liste;
}

void BM_TafelPunkt(benchmark::State& state) {
    tyvarin::Tafel tafel;
    tafel.resize(seite, seite);
    tafel.show();
    tafel.setStiftbreite(static_cast<int>(state.range(0)));
    const std::vector<Punkt>& liste = punkte();
    for (auto _ : state) {
        for (const Punkt& p : liste) {
            tafel.punkt(p.x, p.y);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * punktAnzahl);
}

// The baseline: the same pixels, written straight into an image of the same size.
template <int n>
void blockSchreiben(uchar* pixel, qsizetype zeilenLaenge, double x, double y, QRgb farbe) {
    const int x0 = tyvarin::pixelAnfang(x * seite, n);
    const int y0 = tyvarin::pixelAnfang(y * seite, n);
    const int x1 = std::min(x0 + n, seite);
    const int y1 = std::min(y0 + n, seite);
    for (int zy = std::max(y0, 0); zy < y1; ++zy) {
        QRgb* const zeile = reinterpret_cast<QRgb*>(pixel + zy * zeilenLaenge);
        for (int zx = std::max(x0, 0); zx < x1; ++zx) {
            zeile[zx] = farbe;
        }
    }
}

template <int n> void BM_BildDirekt(benchmark::State& state) {
    QImage bild(seite, seite, QImage::Format_RGB32);
    bild.fill(Qt::lightGray);
    uchar* const pixel = bild.bits();
    const qsizetype zeilenLaenge = bild.bytesPerLine();
    const QRgb navy = qRgb(0, 0, 128);
    const std::vector<Punkt>& liste = punkte();
    for (auto _ : state) {
        for (const Punkt& p : liste) {
            blockSchreiben<n>(pixel, zeilenLaenge, p.x, p.y, navy);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * punktAnzahl);
}

BENCHMARK(BM_TafelPunkt)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BildDirekt<1>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BildDirekt<2>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BildDirekt<3>)->Unit(benchmark::kMillisecond);

} // namespace
