#include "wuerfel/Tripel.h"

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

} // namespace

Tripel tripelErzeugen(const GraphikLauf& e) {
    const double M = e.linear ? e.M : 1.0;
    const auto& gr = e.grenzen;
    const Grenzen g{gr[0] * M, gr[1] * M, gr[2] * M, gr[3] * M, gr[4] * M, gr[5] * M};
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
