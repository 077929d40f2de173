/*
 * Collects the point triples that the cube view draws. One way runs the graphics command's own
 * loop with a generator set up from a GraphikLauf. The other draws numbers straight from a
 * family's generator. Both keep only triples inside the limits, give coordinates in cube units,
 * and count every triple tested, kept or not.
 */
#include "wuerfel/Tripel.h"

#include "generator/GanzSchritt.h"
#include "generator/Generator.h"
#include "lauf/Graphiklauf.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tyvarin {

Tripel tripelErzeugen(const GraphikLauf& e) {
    // Without linear, M is 1, so the limits stay as given and the collector divides by 1.
    const double M = e.linear ? e.M : 1.0;
    const auto& gr = e.grenzen;
    GraphikAuftrag auftrag;
    auftrag.grenzen = {gr[0] * M, gr[1] * M, gr[2] * M, gr[3] * M, gr[4] * M, gr[5] * M};
    if (e.linear && e.ganz && e.ganz->M > exakteGrenzenAb) {
        auftrag.grenzen.ganz = ganzeGrenzen(gr, e.ganz->M);
    }
    auftrag.n = std::min(e.n, static_cast<double>(graphikHoechstesN));
    LaufGenerator& g = auftrag.generator;
    g.linear = e.linear;
    g.a = e.a;
    g.b = e.b;
    g.M = M;
    // The generator started as the graphics command starts it.
    EigeneLaufWerte werte;
    std::optional<GanzSchritt> ganz;
    // intern is local and g holds its address, so it has to stay alive until graphikRechnen
    // returns, which this scope ensures.
    InternerGenerator intern;
    if (e.linear && e.ganz) {
        ganz.emplace(*e.ganz);
        g.ganzSetzen(*e.ganz, *ganz);
        werte.x = laufStartZahl(e.ganz->start, false);
    } else if (e.linear) {
        werte.x = Zahl::doppelt(e.startwert);
    } else {
        intern.Zuruecksetzen();
        intern.Saeen(e.startwert);
        g.intern = &intern;
        // A start value above 1 is replaced by its reciprocal: 4 starts the run at 0.25.
        werte.x = Zahl::doppelt(e.startwert > 1 ? 1.0 / e.startwert : e.startwert);
    }

    Tripel t;
    TripelSammler sammler([&t, M](double xVor2, double xVor1, double x) {
        t.punkte.hinzufuegen(static_cast<float>(xVor2 / M), static_cast<float>(xVor1 / M),
                             static_cast<float>(x / M));
    });
    LaufWerte w = werte.werte();
    std::int32_t treffer = 0;
    graphikRechnen(auftrag, w, treffer, sammler);
    // Iterations 2 to n + 3 test a triple each.
    t.getestet = std::max(0.0, std::floor(auftrag.n + 3) - 1);
    return t;
}

Tripel tripelAusFamilie(const familien::Einstellung& einstellung, double n,
                        const std::array<double, 6>& grenzen) {
    const auto anzahl = static_cast<std::size_t>(
        std::clamp(std::floor(n), 0.0, static_cast<double>(graphikHoechstesN)));
    const auto generator = einstellung.erzeugen();
    const auto innen = [&grenzen](double u, std::size_t achse) {
        return u >= grenzen[2 * achse] && u <= grenzen[2 * achse + 1];
    };
    Tripel t;
    // Two numbers are drawn ahead, so anzahl triples use anzahl + 2 numbers: n = 3 tests (u1, u2,
    // u3), (u2, u3, u4) and (u3, u4, u5).
    double vor2 = generator->naechste();
    double vor1 = generator->naechste();
    for (std::size_t k = 0; k < anzahl; ++k) {
        const double u = generator->naechste();
        if (innen(vor2, 0) && innen(vor1, 1) && innen(u, 2)) {
            t.punkte.hinzufuegen(static_cast<float>(vor2), static_cast<float>(vor1),
                                 static_cast<float>(u));
        }
        vor2 = vor1;
        vor1 = u;
    }
    // Counted over every triple, kept or not.
    t.getestet = static_cast<double>(anzahl);
    return t;
}

} // namespace tyvarin
