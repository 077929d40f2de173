#pragma once

// The plot: which triples of a generator fall into the sub-cuboid, and where they land
// on a board. One loop for the graphics command, the 3D view's triples and the notes
// page's pictures; each hands it its surroundings.

#include "generator/GanzGraphikStrecke.h"
#include "generator/GraphikStrecke.h"
#include "lauf/LaufGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tyvarin {

// What a graphics run takes: its generator, n and the limits times M.
struct GraphikAuftrag {
    LaufGenerator generator;
    GraphikGrenzen grenzen{};
    double n = 0.0;
};

// The graphics command plots at most this many triples per click; the cube makes no more.
inline constexpr std::int32_t graphikHoechstesN = 1000000;

// The listed iterations step one by one; from here on the linear generators run in
// stretches.
inline constexpr double graphikListenEnde = 100;

// Past the listed iterations, every multiple of this looks at the clock.
inline constexpr std::uint64_t graphikUhrAbstand = std::uint64_t{1} << 16U;

namespace graphik_detail {

// The limits test of one value on one axis (0 x, 1 y, 2 z): exact for the exact path's
// values, against the exact bounds where the run has them.
inline bool innen(const Zahl& wert, const GraphikGrenzen& gr, int achse, double unten,
                  double oben) {
    if (wert.typ() == ZahlTyp::Exakt && gr.ganz) {
        const auto k = static_cast<std::size_t>(2 * achse);
        return (*gr.ganz)[k] <= wert.ganz() && wert.ganz() <= (*gr.ganz)[k + 1];
    }
    if (wert.typ() == ZahlTyp::Exakt) {
        return hoechstens(unten, wert.ganz()) && hoechstens(wert.ganz(), oben);
    }
    return unten <= wert.wert() && wert.wert() <= oben;
}

// A value of a stretch as the record holds it: a double, or an exact whole value.
inline Zahl laufZahl(double wert) {
    return Zahl::doppelt(wert);
}
inline Zahl laufZahl(std::uint64_t wert) {
    return Zahl::exakt(wert);
}

// The values of a stretch (GraphikWerte or GanzGraphikWerte) back into the record.
template <typename Werte> void werteZurueck(LaufWerte& s, const Werte& w, double i) {
    s.xVor2 = laufZahl(w.xVor2);
    s.xVor1 = laufZahl(w.xVor1);
    s.x = laufZahl(w.x);
    s.i = Zahl::doppelt(i);
    if (w.gezeichnet) {
        s.spurX = Zahl::doppelt(w.spurX);
        s.spurY = Zahl::doppelt(w.spurY);
        s.spurZ = Zahl::doppelt(w.spurZ);
    }
}

// The iterations from iVon to iBis of a linear run in stretches between looks at the
// clock. A look comes between the step and the dot of its iteration.
template <typename Strecke, typename Umgebung>
bool streckenRechnen(Strecke& strecke, LaufWerte& w, double iVon, double iBis, Umgebung& u) {
    auto i = static_cast<std::uint64_t>(iVon);
    const auto letzte = static_cast<std::uint64_t>(std::floor(iBis));
    const auto periode = [&u](std::uint64_t k) {
        u.periodeMelden(static_cast<double>(k) - 1, false);
        return u.periodeOffen();
    };
    const auto zurueckschreiben = [&] { werteZurueck(w, strecke.werte(), static_cast<double>(i)); };
    while (i <= letzte) {
        const std::uint64_t naechsterBlick = (i + graphikUhrAbstand - 1) & ~(graphikUhrAbstand - 1);
        const std::uint64_t ende = std::min(naechsterBlick, letzte + 1);
        bool wache = u.periodeOffen();
        u.strecke(strecke, i, ende, wache, periode);
        i = ende;
        if (i > letzte) {
            break;
        }
        wache = u.periodeOffen();
        strecke.schrittMitWache(i, wache, periode);
        zurueckschreiben();
        if (!u.weichenWennZeit(static_cast<double>(i) / iBis)) {
            return false;
        }
        strecke.pruefen(
            [&u](double xVor2, double xVor1, double x, double spurX, double spurY, double spurZ) {
                u.punkt(xVor2, xVor1, x, spurX, spurY, spurZ, true);
            });
        ++i;
    }
    zurueckschreiben();
    return true;
}

} // namespace graphik_detail

// The graphics command's loop: iteration i = 1 to n + 3 steps the generator, watches for
// x(1) coming back, and from i = 2 on tests the triple (x(i-2), x(i-1), x(i)) against the
// limits. The values start from `w` and are left there. Returns false when the
// surroundings end the run.
//
// The surroundings `u` answer:
//   u.periodeOffen()                        the period text takes further reports
//   u.periodeMelden(zaehler, ersetzen)      a report (the built-in generator replaces)
//   u.einmalWeichen()                       after the step of each listed iteration
//   u.listenwert(x)                         the value of a listed iteration
//   u.weichenWennZeit(anteil)               at every look at the clock past the list
//   u.punkt(xVor2, xVor1, x, spurX, spurY, spurZ, spur)
//                                           a triple inside, the trace's start before it;
//                                           `spur`: a trace may be drawn
//   u.strecke(strecke, von, bis, wache, periode)
//                                           a stretch: calls strecke.rechne with its own
//                                           dot, which gets what u.punkt gets but `spur`
template <typename Umgebung>
bool graphikRechnen(const GraphikAuftrag& auftrag, LaufWerte& w, std::int32_t& treffer,
                    Umgebung& u) {
    const LaufGenerator& g = auftrag.generator;
    const GraphikGrenzen& gr = auftrag.grenzen;
    const double m = g.M;
    const double bezugLinear = periodenRest(g.a * w.x.wert() + g.b, m);
    float bezugIntern = 0.0f;
    const LcgSchritt schritt(g.a, g.b, m);
    const SchnellerRest schnellerRest(m);
    const double iBis = auftrag.n + 3;

    double i = 1;
    for (; i <= iBis; ++i) {
        if (g.linear && i >= graphikListenEnde && g.ganz != nullptr) {
            // Past the listed iterations every value is an exact one in [0, M).
            GanzGraphikStrecke strecke(*g.ganz, gr, g.ganzBezug,
                                       GanzGraphikWerte{w.xVor2.ganz(), w.xVor1.ganz(), w.x.ganz(),
                                                        w.spurX.wert(), w.spurY.wert(),
                                                        w.spurZ.wert(), false, treffer});
            const bool fertig = graphik_detail::streckenRechnen(strecke, w, i, iBis, u);
            treffer = strecke.werte().treffer;
            return fertig;
        }
        if (g.linear && i >= graphikListenEnde) {
            // Past the listed iterations every value is a double: the rest of the run
            // goes in stretches, on integers where the arithmetic is exact.
            const GraphikWerte werte{w.xVor2.wert(), w.xVor1.wert(), w.x.wert(), w.spurX.wert(),
                                     w.spurY.wert(), w.spurZ.wert(), false,      treffer};
            GraphikStrecke strecke(schritt, g.a, g.b, m, gr, bezugLinear, werte);
            const bool fertig = graphik_detail::streckenRechnen(strecke, w, i, iBis, u);
            treffer = strecke.werte().treffer;
            return fertig;
        }
        if (g.linear && g.ganz != nullptr) {
            laufSchritt(g, w);
            if (i > 1 && w.x.ganz() == g.ganzBezug && u.periodeOffen()) {
                u.periodeMelden(i - 1, false);
            }
        } else if (g.linear) {
            w.xVor2 = w.xVor1;
            w.xVor1 = w.x;
            w.x = Zahl::doppelt(schritt.naechster(w.xVor1.wert()));
            if (i > 1 && schnellerRest(w.x.wert()) == bezugLinear && u.periodeOffen()) {
                u.periodeMelden(i - 1, false);
            }
        } else {
            laufSchritt(g, w);
            if (i == 1) {
                bezugIntern = static_cast<float>(w.x.wert());
            }
        }
        if (i < graphikListenEnde) {
            if (!u.einmalWeichen()) {
                return false;
            }
            u.listenwert(w.x);
        } else if ((static_cast<std::uint64_t>(i) & (graphikUhrAbstand - 1)) == 0 &&
                   !u.weichenWennZeit(i / iBis)) {
            return false;
        }
        const double x = w.x.wert();
        if (i >= 2 && graphik_detail::innen(w.x, gr, 2, gr.zUnten, gr.zOben) &&
            graphik_detail::innen(w.xVor2, gr, 0, gr.xUnten, gr.xOben) &&
            graphik_detail::innen(w.xVor1, gr, 1, gr.yUnten, gr.yOben)) {
            u.punkt(w.xVor2.wert(), w.xVor1.wert(), x, w.spurX.wert(), w.spurY.wert(),
                    w.spurZ.wert(), i > 2);
            ++treffer;
            if (g.ganz != nullptr) {
                // The trace keeps its triple as doubles: only the board uses it.
                w.spurX = Zahl::doppelt(w.xVor2.wert());
                w.spurY = Zahl::doppelt(w.xVor1.wert());
                w.spurZ = Zahl::doppelt(w.x.wert());
            } else {
                w.spurX = w.xVor2;
                w.spurY = w.xVor1;
                w.spurZ = w.x;
            }
        }
        // The built-in generator's period: the first value after seeding coming back.
        if (!g.linear && i > 1 && u.periodeOffen() && static_cast<float>(x) == bezugIntern) {
            u.periodeMelden(i - 1, true);
        }
        w.i = Zahl::doppelt(i);
    }
    w.i = Zahl::doppelt(i);
    return true;
}

// A value as a coordinate on the board: the double quotient by M, as a single.
inline float aufTafel(double wert, double m) {
    return alsEinfach(wert / m);
}

// A dot and the two trace segments from the previous dot, on a board that takes
// punkt(x, y) and linie(x1, y1, x2, y2) in its coordinates.
template <typename Ziel>
void punktMitSpur(Ziel& ziel, double m, double xVor2, double xVor1, double x, double spurX,
                  double spurY, double spurZ) {
    ziel.punkt(aufTafel(xVor2, m), aufTafel(xVor1, m));
    ziel.linie(aufTafel(spurX, m), aufTafel(spurY, m), aufTafel(xVor2, m), aufTafel(xVor1, m));
    ziel.linie(aufTafel(spurY, m), aufTafel(spurZ, m), aufTafel(xVor1, m), aufTafel(x, m));
}

// The dots of a stretch without trace, on a row of dots that takes punkt(x, y), and
// punktEinzeln(x, y) where einzelnePixel() says that a dot is one pixel.
template <typename Strecke, typename Reihe, typename Periode>
void streckeAufTafel(Strecke& strecke, std::uint64_t von, std::uint64_t bis, bool& wache,
                     Reihe& reihe, double m, Periode& periode) {
    const TafelMassstab massstab(m);
    // Three loops written out: one lambda that takes the coordinate as a parameter made
    // GCC compile the general loop about a fifth slower.
    if (massstab.zweierPotenz() && reihe.einzelnePixel()) {
        // Without the test for the middle between two singles, nor the choice of size.
        strecke.rechne(
            von, bis, wache,
            [&reihe, &massstab](double xVor2, double xVor1, double, double, double, double) {
                reihe.punktEinzeln(massstab.alsProdukt(xVor2), massstab.alsProdukt(xVor1));
            },
            periode);
        return;
    }
    if (massstab.zweierPotenz()) {
        // Without the test for the middle between two singles.
        strecke.rechne(
            von, bis, wache,
            [&reihe, &massstab](double xVor2, double xVor1, double, double, double, double) {
                reihe.punkt(massstab.alsProdukt(xVor2), massstab.alsProdukt(xVor1));
            },
            periode);
        return;
    }
    strecke.rechne(
        von, bis, wache,
        [&reihe, &massstab](double xVor2, double xVor1, double, double, double, double) {
            reihe.punkt(massstab(xVor2), massstab(xVor1));
        },
        periode);
}

// Surroundings for a run that only collects its triples: no list, no period watch, no
// yielding. `punkt(xVor2, xVor1, x)` gets each triple inside.
template <typename Punkt> class TripelSammler {
public:
    explicit TripelSammler(Punkt punkt) : punkt_(std::move(punkt)) {}

    bool periodeOffen() const { return false; }
    void periodeMelden(double, bool) {}
    bool einmalWeichen() const { return true; }
    void listenwert(const Zahl&) {}
    bool weichenWennZeit(double) const { return true; }
    void punkt(double xVor2, double xVor1, double x, double, double, double, bool) {
        punkt_(xVor2, xVor1, x);
    }
    template <typename Strecke, typename Periode>
    void strecke(Strecke& strecke, std::uint64_t von, std::uint64_t bis, bool& wache,
                 Periode& periode) {
        strecke.rechne(
            von, bis, wache,
            [this](double xVor2, double xVor1, double x, double, double, double) {
                punkt_(xVor2, xVor1, x);
            },
            periode);
    }

private:
    Punkt punkt_;
};

} // namespace tyvarin
