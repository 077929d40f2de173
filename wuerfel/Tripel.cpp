#include "wuerfel/Tripel.h"

#include "generator/GanzGraphikStrecke.h"
#include "generator/GanzSchritt.h"
#include "generator/Generator.h"

#include <algorithm>

namespace tyvarin {

namespace {

struct Grenzen {
    double xUnten, xOben, yUnten, yOben, zUnten, zOben;

    bool innen(double xVor2, double xVor1, double x) const {
        return zUnten <= x && x <= zOben && xUnten <= xVor2 && xVor2 <= xOben && yUnten <= xVor1 &&
               xVor1 <= yOben;
    }
};

template <typename Schritt>
Tripel sammeln(double start, double M, double n, const Grenzen& g, Schritt schritt) {
    Tripel t;
    const double iBis = std::min(n, groesstesTripelN) + 3;
    double xVor2 = 0.0;
    double xVor1 = 0.0;
    double x = start;
    for (double i = 1; i <= iBis; ++i) {
        xVor2 = xVor1;
        xVor1 = x;
        x = schritt(xVor1);
        if (i >= 2) {
            t.getestet += 1;
            if (g.innen(xVor2, xVor1, x)) {
                t.punkte.hinzufuegen(static_cast<float>(xVor2 / M), static_cast<float>(xVor1 / M),
                                     static_cast<float>(x / M));
            }
        }
    }
    return t;
}

// The exact path: the same loop on whole values, the limits test exact, the start value
// (which may lie at or beyond M) part of the first triple.
Tripel sammelnGanz(const GanzGenerator& generator, double M, double n, const Grenzen& g) {
    const GanzSchritt schritt(generator);
    const auto innen = [](U128 v, double unten, double oben) {
        if (v >= zweiHoch64) { // only a start of 2^64, exact as a double
            return unten <= 0x1p64 && 0x1p64 <= oben;
        }
        const auto w = static_cast<std::uint64_t>(v);
        return hoechstens(unten, w) && hoechstens(w, oben);
    };
    const auto koordinate = [M](U128 v) { return static_cast<float>(static_cast<double>(v) / M); };
    Tripel t;
    const double iBis = std::min(n, groesstesTripelN) + 3;
    U128 xVor2 = 0;
    U128 xVor1 = 0;
    U128 x = generator.start;
    for (double i = 1; i <= iBis; ++i) {
        xVor2 = xVor1;
        xVor1 = x;
        x = i == 1 ? schritt.ersterSchritt(xVor1)
                   : schritt.naechster(static_cast<std::uint64_t>(xVor1));
        if (i >= 2) {
            t.getestet += 1;
            if (innen(x, g.zUnten, g.zOben) && innen(xVor2, g.xUnten, g.xOben) &&
                innen(xVor1, g.yUnten, g.yOben)) {
                t.punkte.hinzufuegen(koordinate(xVor2), koordinate(xVor1), koordinate(x));
            }
        }
    }
    return t;
}

} // namespace

Tripel tripelErzeugen(const GraphikLauf& e) {
    const double M = e.linear ? e.M : 1.0;
    const auto& gr = e.grenzen;
    const Grenzen g{gr[0] * M, gr[1] * M, gr[2] * M, gr[3] * M, gr[4] * M, gr[5] * M};
    if (e.linear && e.ganz) {
        return sammelnGanz(*e.ganz, M, e.n, g);
    }
    if (e.linear) {
        const LcgSchritt schritt(e.a, e.b, e.M);
        return sammeln(e.startwert, M, e.n, g,
                       [&schritt](double wert) { return schritt.naechster(wert); });
    }
    InternerGenerator generator;
    generator.Zuruecksetzen();
    generator.Saeen(e.startwert);
    const double start = e.startwert > 1 ? 1.0 / e.startwert : e.startwert;
    return sammeln(start, M, e.n, g,
                   [&generator](double) { return static_cast<double>(generator.NaechsteZahl()); });
}

} // namespace tyvarin
