#include "bilder/Zyklusgraph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace tyvarin {

namespace {

constexpr double pi = std::numbers::pi;

// Cells in rows of width 1, each as wide as high; the height the rows need at `mass`.
double reihenHoehe(const std::vector<double>& seiten, double mass) {
    double hoehe = 0.0;
    double x = 0.0;
    double reihe = 0.0;
    for (const double s : seiten) {
        const double seite = s * mass;
        if (x > 0.0 && x + seite > 1.0 + 1e-12) {
            hoehe += reihe;
            x = 0.0;
            reihe = 0.0;
        }
        if (x == 0.0) {
            reihe = seite; // the first cell of a row is its largest
        }
        x += seite;
    }
    return hoehe + reihe;
}

struct Kasten {
    double links, oben, rechts, unten;
    bool schneidet(const Kasten& k) const {
        return links < k.rechts && k.links < rechts && oben < k.unten && k.oben < unten;
    }
};

Kasten kastenUm(Ort mitte, double breite, double hoehe) {
    return {mitte.x - breite / 2, mitte.y - hoehe / 2, mitte.x + breite / 2, mitte.y + hoehe / 2};
}

} // namespace

ZyklusGraph zyklusGraph(const GanzGenerator& g) {
    const auto m = static_cast<std::uint32_t>(g.M);
    const U128 a = g.a % g.M;
    const U128 b = g.b % g.M;
    std::vector<std::uint32_t> nachfolger(m);
    for (std::uint32_t x = 0; x < m; ++x) {
        nachfolger[x] = static_cast<std::uint32_t>((a * x + b) % g.M);
    }
    // The way of the start: its first step may bring it below M.
    const bool ausserhalb = g.start >= g.M;
    const auto start =
        static_cast<std::uint32_t>(ausserhalb ? (a * (g.start % g.M) + b) % g.M : g.start);
    ZyklusGraph graph = zyklusGraph(std::move(nachfolger), start);
    graph.startAusserhalb = ausserhalb;
    return graph;
}

ZyklusGraph zyklusGraph(std::vector<std::uint32_t> nachfolger, std::uint32_t start) {
    const auto m = static_cast<std::uint32_t>(nachfolger.size());
    ZyklusGraph graph;
    graph.nachfolger = std::move(nachfolger);
    // Walk from every value not yet seen; a walk that meets itself has found a cycle,
    // one that meets an earlier walk hangs its values onto that walk's cycle.
    constexpr std::uint32_t offen = 0xFFFFFFFFU;
    graph.tiefe.assign(m, offen);
    graph.zyklusVon.assign(m, offen);
    std::vector<std::uint32_t> wegStelle(m, offen);
    std::vector<std::vector<std::uint32_t>> zyklen;
    for (std::uint32_t anfang = 0; anfang < m; ++anfang) {
        if (graph.tiefe[anfang] != offen) {
            continue;
        }
        std::vector<std::uint32_t> weg;
        std::uint32_t x = anfang;
        while (graph.tiefe[x] == offen && wegStelle[x] == offen) {
            wegStelle[x] = static_cast<std::uint32_t>(weg.size());
            weg.push_back(x);
            x = graph.nachfolger[x];
        }
        std::size_t ende = weg.size();
        if (graph.tiefe[x] == offen) {
            // x lies on this walk: from there on the walk is a new cycle.
            const std::size_t beginn = wegStelle[x];
            const auto index = static_cast<std::uint32_t>(zyklen.size());
            zyklen.emplace_back(weg.begin() + static_cast<std::ptrdiff_t>(beginn), weg.end());
            for (std::size_t k = beginn; k < weg.size(); ++k) {
                graph.tiefe[weg[k]] = 0;
                graph.zyklusVon[weg[k]] = index;
            }
            ende = beginn;
        }
        for (std::size_t k = ende; k-- > 0;) {
            const std::uint32_t nach = graph.nachfolger[weg[k]];
            graph.tiefe[weg[k]] = graph.tiefe[nach] + 1;
            graph.zyklusVon[weg[k]] = graph.zyklusVon[nach];
        }
    }
    // Each cycle from its smallest value, the cycles by their smallest value.
    for (auto& z : zyklen) {
        std::rotate(z.begin(), std::min_element(z.begin(), z.end()), z.end());
    }
    std::vector<std::uint32_t> reihenfolge(zyklen.size());
    for (std::uint32_t k = 0; k < reihenfolge.size(); ++k) {
        reihenfolge[k] = k;
    }
    std::sort(reihenfolge.begin(), reihenfolge.end(),
              [&](std::uint32_t i, std::uint32_t j) { return zyklen[i][0] < zyklen[j][0]; });
    std::vector<std::uint32_t> neu(zyklen.size());
    for (std::uint32_t k = 0; k < reihenfolge.size(); ++k) {
        neu[reihenfolge[k]] = k;
        graph.zyklen.push_back(std::move(zyklen[reihenfolge[k]]));
    }
    for (std::uint32_t& z : graph.zyklusVon) {
        z = neu[z];
    }
    std::uint32_t x = start;
    std::vector<bool> besucht(m, false);
    while (!besucht[x]) {
        besucht[x] = true;
        graph.startweg.push_back(x);
        x = graph.nachfolger[x];
    }
    return graph;
}

std::string zyklusZeile(const ZyklusGraph& graph) {
    const std::size_t k = graph.zyklen.size();
    std::map<std::size_t, std::size_t, std::greater<>> laengen;
    for (const auto& z : graph.zyklen) {
        ++laengen[z.size()];
    }
    std::string zeile = std::to_string(k) + (k == 1 ? " Zyklus, " : " Zyklen, ") +
                        (laengen.size() == 1 ? "Länge " : "Längen ");
    bool erste = true;
    for (const auto& [laenge, anzahl] : laengen) {
        zeile += (erste ? "" : ", ") + std::to_string(laenge);
        if (anzahl > 1) {
            zeile += " (" + std::to_string(anzahl) + "-mal)";
        }
        erste = false;
    }
    const std::uint32_t vorperiode =
        graph.tiefe.empty() ? 0 : *std::max_element(graph.tiefe.begin(), graph.tiefe.end());
    return zeile + "; längste Vorperiode " + std::to_string(vorperiode);
}

std::string zyklusZuGross() {
    return "Zyklusgraph nur bis M = " + std::to_string(zyklusGrenze);
}

GraphLage graphLegen(const ZyklusGraph& graph, std::optional<double> rand) {
    const std::size_t m = graph.groesse();
    const std::size_t anzahlZyklen = graph.zyklen.size();
    GraphLage lage;
    lage.knoten.resize(m);
    lage.mitte.resize(anzahlZyklen);
    lage.zelle.resize(anzahlZyklen);

    // The trees: the values that step onto x, off its cycle, in ascending order.
    std::vector<std::vector<std::uint32_t>> kinder(m);
    std::vector<std::uint32_t> nachTiefe;
    for (std::uint32_t x = 0; x < m; ++x) {
        if (graph.tiefe[x] > 0) {
            kinder[graph.nachfolger[x]].push_back(x);
        }
        nachTiefe.push_back(x);
    }
    // Leaves below each value: the deepest first, so that every child is counted before
    // its parent.
    std::stable_sort(nachTiefe.begin(), nachTiefe.end(), [&](std::uint32_t i, std::uint32_t j) {
        return graph.tiefe[i] > graph.tiefe[j];
    });
    std::vector<double> blaetter(m, 0.0);
    for (const std::uint32_t x : nachTiefe) {
        double summe = 0.0;
        for (const std::uint32_t k : kinder[x]) {
            summe += blaetter[k];
        }
        blaetter[x] = std::max(1.0, summe);
    }
    std::vector<std::size_t> knotenJeZyklus(anzahlZyklen, 0);
    std::vector<std::uint32_t> tiefsteJeZyklus(anzahlZyklen, 0);
    for (std::uint32_t x = 0; x < m; ++x) {
        ++knotenJeZyklus[graph.zyklusVon[x]];
        tiefsteJeZyklus[graph.zyklusVon[x]] =
            std::max(tiefsteJeZyklus[graph.zyklusVon[x]], graph.tiefe[x]);
    }

    // The cells: the largest first, each as large as the root of its number of nodes.
    std::vector<std::size_t> folge(anzahlZyklen);
    for (std::size_t k = 0; k < anzahlZyklen; ++k) {
        folge[k] = k;
    }
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t i, std::size_t j) {
        return knotenJeZyklus[i] > knotenJeZyklus[j];
    });
    std::vector<double> seiten;
    for (const std::size_t k : folge) {
        seiten.push_back(std::sqrt(static_cast<double>(knotenJeZyklus[k])));
    }
    // The largest scale at which the rows fit the square.
    double klein = 0.0;
    double gross = seiten.empty() ? 1.0 : 1.0 / seiten.front();
    for (int schritt = 0; schritt < 60; ++schritt) {
        const double mitteMass = (klein + gross) / 2;
        (reihenHoehe(seiten, mitteMass) <= 1.0 ? klein : gross) = mitteMass;
    }
    const double mass = klein;
    const double gesamtHoehe = reihenHoehe(seiten, mass);
    // Rows centred across, the block centred from top to bottom.
    {
        double y = (1.0 - gesamtHoehe) / 2;
        std::size_t k = 0;
        while (k < folge.size()) {
            const double reihe = seiten[k] * mass;
            std::size_t ende = k;
            double breite = 0.0;
            while (ende < folge.size() &&
                   (ende == k || breite + seiten[ende] * mass <= 1.0 + 1e-12)) {
                breite += seiten[ende] * mass;
                ++ende;
            }
            double x = (1.0 - breite) / 2;
            for (std::size_t j = k; j < ende; ++j) {
                const double seite = seiten[j] * mass;
                lage.mitte[folge[j]] = {x + seite / 2, y + reihe / 2};
                lage.zelle[folge[j]] = seite;
                x += seite;
            }
            y += reihe;
            k = ende;
        }
    }

    // In each cell: the ring, and the trees outward from it.
    for (std::size_t z = 0; z < anzahlZyklen; ++z) {
        const std::vector<std::uint32_t>& ring = graph.zyklen[z];
        const double aussen =
            rand ? std::max(lage.zelle[z] / 2 - *rand, lage.zelle[z] / 6) : 0.4 * lage.zelle[z];
        const auto laenge = static_cast<double>(ring.size());
        const auto tiefste = static_cast<double>(tiefsteJeZyklus[z]);
        // The ring's nodes about as far apart as the rings of the trees.
        double innen = 0.0;
        if (ring.size() > 1) {
            innen = tiefste == 0 ? aussen : aussen * laenge / (laenge + 2 * pi * tiefste);
        }
        const double stufe = tiefste == 0 ? 0.0 : (aussen - innen) / tiefste;
        const Ort mitte = lage.mitte[z];
        const auto setzen = [&](auto& selbst, std::uint32_t x, double von, double bis,
                                double radius) -> void {
            const double winkel = (von + bis) / 2;
            lage.knoten[x] = {mitte.x + radius * std::cos(winkel),
                              mitte.y + radius * std::sin(winkel)};
            double beginn = von;
            for (const std::uint32_t k : kinder[x]) {
                const double ende = beginn + (bis - von) * blaetter[k] / blaetter[x];
                selbst(selbst, k, beginn, ende, radius + stufe);
                beginn = ende;
            }
        };
        double summe = 0.0;
        for (const std::uint32_t x : ring) {
            summe += blaetter[x];
        }
        // The smallest value at the top, the ring clockwise in the order of the steps.
        double von = -pi / 2 - pi * blaetter[ring[0]] / summe;
        for (const std::uint32_t x : ring) {
            const double bis = von + 2 * pi * blaetter[x] / summe;
            setzen(setzen, x, von, bis, innen);
            von = bis;
        }
    }
    return lage;
}

std::vector<std::optional<Ort>> beschriftungenLegen(const GraphLage& lage,
                                                    const std::vector<double>& breite, double hoehe,
                                                    double knoten) {
    const std::size_t m = lage.knoten.size();
    std::vector<std::optional<Ort>> orte(m);
    std::vector<Kasten> belegt;
    for (const Ort& p : lage.knoten) {
        belegt.push_back(kastenUm(p, knoten, knoten));
    }
    // Which cell a value belongs to: the nearest centre of a cell that holds it.
    const auto zelleVon = [&](const Ort& p) {
        std::size_t beste = 0;
        double abstand = INFINITY;
        for (std::size_t z = 0; z < lage.mitte.size(); ++z) {
            const double d = std::hypot(p.x - lage.mitte[z].x, p.y - lage.mitte[z].y);
            if (d < abstand) {
                abstand = d;
                beste = z;
            }
        }
        return beste;
    };
    for (std::size_t x = 0; x < m; ++x) {
        const Ort p = lage.knoten[x];
        const Ort c = lage.mitte.empty() ? Ort{0.5, 0.5} : lage.mitte[zelleVon(p)];
        double ux = p.x - c.x;
        double uy = p.y - c.y;
        const double laenge = std::hypot(ux, uy);
        if (laenge < 1e-9) {
            ux = 0.0;
            uy = -1.0;
        } else {
            ux /= laenge;
            uy /= laenge;
        }
        // Just outward of its node, so that a label cannot be taken for a neighbour's; at
        // the centre of its cell, above or right of it.
        std::vector<std::array<double, 2>> richtungen{{ux, uy}};
        if (laenge < 1e-9) {
            richtungen.push_back({1.0, 0.0});
        }
        for (const auto& r : richtungen) {
            const double stuetze = (std::abs(r[0]) * breite[x] + std::abs(r[1]) * hoehe) / 2;
            const double abstand = knoten / 2 + 0.1 * hoehe + stuetze;
            const Ort ort{p.x + r[0] * abstand, p.y + r[1] * abstand};
            const Kasten k = kastenUm(ort, breite[x], hoehe);
            if (k.links < 0 || k.oben < 0 || k.rechts > 1 || k.unten > 1) {
                continue;
            }
            if (std::none_of(belegt.begin(), belegt.end(),
                             [&](const Kasten& b) { return b.schneidet(k); })) {
                orte[x] = ort;
                belegt.push_back(k);
                break;
            }
        }
    }
    return orte;
}

} // namespace tyvarin
