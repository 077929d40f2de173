/*
 * Turns the pictures' data into pixel geometry without painting: which bit columns get a number,
 * the runs of set bits, and the strokes of arrows and loops. zyklusgraphPlanen joins these. It
 * lays the graph out in the unit square with graphLegen and maps it onto the Flaeche. It tries
 * boxed nodes first and falls back to small squares, sizes nodes from the closest pair, then
 * builds the edges and, for squares, places labels through beschriftungenLegen. The drawing code
 * only paints what the plan holds.
 */
#include "bilder/BildGeometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tyvarin {

// jede doubles until a label fits into jede bands or covers all bits. Example: 32 bits, band 6,
// breitester 18 go 1 → 2 (12 < 18) → 4 (24), so bits 0, 4, …, 28 get a number. Bit 31 lies 3 × 6 =
// 18 pixels beyond 28, enough, so it is added; with band 5 it would lie 15 away and stay bare. No
// bits give an empty list.
std::vector<int> kopfBits(int bits, double band, double breitester) {
    int jede = 1;
    while (jede * band < breitester && jede < bits) {
        jede *= 2;
    }
    std::vector<int> koepfe;
    for (int bit = 0; bit < bits; bit += jede) {
        koepfe.push_back(bit);
    }
    // The highest labelled bit so far, the largest multiple of jede not above bits − 1.
    const int naechster = (bits - 1) / jede * jede;
    if (naechster != bits - 1 && (bits - 1 - naechster) * band >= breitester) {
        koepfe.push_back(bits - 1);
    }
    return koepfe;
}

// Scans once, extending each set bit to the end of its run, both ends inclusive. Example: values
// 1, 1, 0, 1 at bit 0 give {0, 1} and {3, 3}. bit must lie in 0 … 63 for the shift to be defined;
// an empty span gives no runs.
std::vector<BitLauf> einsenLaeufe(std::span<const std::uint64_t> werte, int bit) {
    const auto gesetzt = [&](std::size_t n) { return ((werte[n] >> bit) & 1U) != 0; };
    std::vector<BitLauf> laeufe;
    std::size_t n = 0;
    while (n < werte.size()) {
        if (!gesetzt(n)) {
            ++n;
            continue;
        }
        std::size_t ende = n;
        while (ende + 1 < werte.size() && gesetzt(ende + 1)) {
            ++ende;
        }
        laeufe.push_back({n, ende});
        n = ende + 1;
    }
    return laeufe;
}

std::vector<Strecke> pfeil(Punkt p, Punkt q, double vonP, double vorQ, double versatz) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double laenge = std::hypot(dx, dy);
    // A shaft of at most one pixel after both hold-offs is not drawn at all.
    if (laenge <= vonP + vorQ + 1) {
        return {};
    }
    const double ux = dx / laenge;
    const double uy = dy / laenge;
    // (−uy, ux) is the perpendicular; versatz moves both ends along it by the same amount.
    const Punkt a{p.x + ux * vonP - uy * versatz, p.y + uy * vonP + ux * versatz};
    const Punkt b{q.x - ux * vorQ - uy * versatz, q.y - uy * vorQ + ux * versatz};
    std::vector<Strecke> striche{{a, b}};
    // The head is 40 % of the visible shaft, at most 7 pixels, and left off below 3. Example: a
    // 30-pixel gap with hold-offs of 5 and 5 gives 0.4 × 20 = 8, capped to 7.
    const double spitze = std::min(7.0, 0.4 * (laenge - vonP - vorQ));
    if (spitze < 3) {
        return striche;
    }
    constexpr double winkel = 0.45;
    // Each head stroke is the direction turned by ±0.45 radians, drawn backwards from the tip b.
    for (const double w : {winkel, -winkel}) {
        const double rx = ux * std::cos(w) - uy * std::sin(w);
        const double ry = ux * std::sin(w) + uy * std::cos(w);
        striche.push_back({b, {b.x - rx * spitze, b.y - ry * spitze}});
    }
    return striche;
}

std::vector<Strecke> schleife(Punkt p, double ux, double uy, double abstand, double r) {
    const Punkt m{p.x + ux * (abstand + r), p.y + uy * (abstand + r)};
    constexpr int ecken = 14;
    std::vector<Strecke> striche;
    for (int k = 0; k < ecken; ++k) {
        const double w1 = 2 * std::numbers::pi * k / ecken;
        const double w2 = 2 * std::numbers::pi * (k + 1) / ecken;
        striche.push_back({{m.x + r * std::cos(w1), m.y + r * std::sin(w1)},
                           {m.x + r * std::cos(w2), m.y + r * std::sin(w2)}});
    }
    return striche;
}

namespace {

std::vector<Punkt> inPixeln(const GraphLage& lage, const Flaeche& f) {
    std::vector<Punkt> px(lage.knoten.size());
    for (std::size_t x = 0; x < px.size(); ++x) {
        px[x] = {f.links + lage.knoten[x].x * f.breite, f.oben + lage.knoten[x].y * f.hoehe};
    }
    return px;
}

// Two centres clash when they are closer than breite horizontally and hoehe vertically, so boxes
// of that size would overlap; every pair is checked.
bool getrennt(const std::vector<Punkt>& px, double breite, double hoehe) {
    for (std::size_t i = 0; i < px.size(); ++i) {
        for (std::size_t j = i + 1; j < px.size(); ++j) {
            if (std::abs(px[i].x - px[j].x) < breite && std::abs(px[i].y - px[j].y) < hoehe) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

ZyklusgraphPlan zyklusgraphPlanen(const ZyklusGraph& graph, const Flaeche& f,
                                  const std::vector<double>& textBreiten, double ziffernHoehe,
                                  double zeile) {
    ZyklusgraphPlan plan;
    const std::size_t m = graph.groesse();
    // Boxes and labels are only tried for graphs up to beschriftungsGrenze values, and only with
    // one width per value.
    const bool beschriften = m <= beschriftungsGrenze && textBreiten.size() == m;
    for (std::size_t x = 0; x < m && beschriften; ++x) {
        plan.kastenBreite = std::max(plan.kastenBreite, textBreiten[x] + 4);
    }
    plan.kastenHoehe = std::ceil(ziffernHoehe) + 5;
    GraphLage lage;
    if (beschriften) {
        // The margin, in fractions of the surface, keeps half a box plus 4 pixels free at the
        // edge. Example: a box of 30 × 15 on 300 × 200 gives max(0.1, 0.075) / 2 + 4 / 200 = 0.07.
        lage = graphLegen(graph,
                          std::max(plan.kastenBreite / f.breite, plan.kastenHoehe / f.hoehe) / 2 +
                              4 / std::min(f.breite, f.hoehe));
        plan.knoten = inPixeln(lage, f);
        // The +1 demands at least a pixel between boxes; any clash drops boxes altogether.
        plan.kaesten = getrennt(plan.knoten, plan.kastenBreite + 1, plan.kastenHoehe + 1);
    }
    // The fallback lays the graph out anew without the box margin, so node places differ from the
    // boxed attempt.
    if (!plan.kaesten) {
        lage = graphLegen(graph);
        plan.knoten = inPixeln(lage, f);
    }
    const std::vector<Punkt>& px = plan.knoten;
    double naechster = std::min(f.breite, f.hoehe);
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = i + 1; j < m; ++j) {
            naechster = std::min(naechster, std::hypot(px[i].x - px[j].x, px[i].y - px[j].y));
        }
    }
    // Example: a nearest distance of 12 gives round(3.6) = 4 pixels when labels are planned, and
    // round(6) = 6 clamped to 3 otherwise.
    const double knoten = beschriften ? std::clamp(std::round(naechster * 0.3), 3.0, 6.0)
                                      : std::clamp(std::round(naechster * 0.5), 1.0, 3.0);
    plan.knotenSeite = knoten;
    // How far from its centre an arrow in direction (ux, uy) leaves a node.
    const auto rand = [&](double ux, double uy) {
        if (!plan.kaesten) {
            return knoten / 2 + 1;
        }
        // For a box the exit lies where the ray meets the nearer side. Example: a box of 30 × 15
        // and direction (0.6, 0.8) give min(25, 9.375) + 1 = 10.375. A zero component makes that
        // side never hit.
        const double waagrecht = std::abs(ux) < 1e-9 ? 1e9 : plan.kastenBreite / 2 / std::abs(ux);
        const double senkrecht = std::abs(uy) < 1e-9 ? 1e9 : plan.kastenHoehe / 2 / std::abs(uy);
        return std::min(waagrecht, senkrecht) + 1;
    };
    plan.aufWeg.assign(m, false);
    for (const std::uint32_t x : graph.startweg) {
        plan.aufWeg[x] = true;
    }
    // The outward direction of a node in its cell, upward at the centre.
    const auto aussen = [&](std::size_t x) {
        // Measured from the centre of the node's cycle, so a loop points away from its cycle.
        const Ort c = lage.mitte[graph.zyklusVon[x]];
        const double dx = lage.knoten[x].x - c.x;
        const double dy = lage.knoten[x].y - c.y;
        const double l = std::hypot(dx, dy);
        return l < 1e-9 ? std::pair{0.0, -1.0} : std::pair{dx / l, dy / l};
    };
    // The highlighted way last, so that it lies on top.
    for (const bool aufDemWeg : {false, true}) {
        for (std::size_t x = 0; x < m; ++x) {
            if (plan.aufWeg[x] != aufDemWeg) {
                continue;
            }
            const std::uint32_t nach = graph.nachfolger[x];
            // A fixed point gets a loop starting at the node's border without the one-pixel gap:
            // radius 5 beside boxes, otherwise tied to the square's size.
            if (nach == x) {
                const auto [ux, uy] = aussen(x);
                plan.kanten.push_back(
                    {x, schleife(px[x], ux, uy, rand(ux, uy) - 1,
                                 plan.kaesten ? 5.0 : std::max(3.0, knoten * 0.8))});
                continue;
            }
            const double dx = px[nach].x - px[x].x;
            const double dy = px[nach].y - px[x].y;
            // Floored so that coinciding nodes do not divide by zero; pfeil then returns no
            // strokes for them.
            const double l = std::max(1e-9, std::hypot(dx, dy));
            // Each arrow of a cycle of two is moved 3 pixels to its own side, so the pair runs
            // apart.
            const bool zweierZyklus = graph.nachfolger[nach] == x;
            plan.kanten.push_back({x, pfeil(px[x], px[nach], rand(dx / l, dy / l),
                                            rand(dx / l, dy / l), zweierZyklus ? 3.0 : 0.0)});
        }
    }
    plan.beschriftungen.assign(m, std::nullopt);
    // Boxes hold their digits and unlabelled graphs need no places, so both end here with no
    // labels.
    if (plan.kaesten || !beschriften) {
        return plan;
    }
    std::vector<double> breiten;
    for (std::size_t x = 0; x < m; ++x) {
        // beschriftungenLegen works in the unit square, so widths, line height and node clearance
        // go in as fractions of the surface.
        breiten.push_back(textBreiten[x] / f.breite);
    }
    const double zeileAnteil = zeile / f.hoehe;
    const std::vector<std::optional<Ort>> orte =
        beschriftungenLegen(lage, breiten, zeileAnteil, (knoten + 2) / std::min(f.breite, f.hoehe));
    for (std::size_t x = 0; x < m; ++x) {
        if (orte[x]) {
            // Each place found is read as the label's centre and turned into its top-left pixel
            // corner.
            plan.beschriftungen[x] = Punkt{f.links + (orte[x]->x - breiten[x] / 2) * f.breite,
                                           f.oben + (orte[x]->y - zeileAnteil / 2) * f.hoehe};
        }
    }
    return plan;
}

} // namespace tyvarin
