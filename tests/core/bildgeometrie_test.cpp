// The pictures' geometry in pixels, without a painter: the bit numbers above the
// columns, the runs of 1s that become rectangles, arrows and loops, and the cycle graph
// laid out on a board.
#include "bilder/BildGeometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace tyvarin;

namespace {

double abstand(Punkt a, Punkt b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

TEST(BildGeometrie, KopfBitsStehenAuseinander) {
    struct Fall {
        const char* name;
        int bits;
        double band;
        double breitester;
        std::vector<int> koepfe;
    };
    const std::vector<Fall> faelle{
        {"breite Spalten: jedes Bit", 8, 20, 10, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"jedes zweite, das höchste auf der Reihe",
         31,
         7,
         12,
         {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}},
        {"das höchste dazu, wo es Platz hat", 8, 5, 12, {0, 4, 7}},
        {"das höchste fehlt, wo es zu nah stünde", 7, 5, 12, {0, 4}},
        {"ein Bit", 1, 3, 12, {0}},
    };
    for (const Fall& f : faelle) {
        const std::vector<int> koepfe = kopfBits(f.bits, f.band, f.breitester);
        EXPECT_EQ(koepfe, f.koepfe) << f.name;
        for (std::size_t i = 1; i < koepfe.size() && f.bits > 1; ++i) {
            EXPECT_GE((koepfe[i] - koepfe[i - 1]) * f.band, f.breitester) << f.name;
        }
    }
}

TEST(BildGeometrie, EinsenLaeufeGebenDieBitsWieder) {
    std::mt19937_64 zufall(7);
    std::vector<std::uint64_t> werte(500);
    for (std::uint64_t& w : werte) {
        // Long runs in the high bits, short ones in the low.
        w = zufall() & zufall();
    }
    werte.front() = ~std::uint64_t{0}; // a run at the start
    werte.back() = ~std::uint64_t{0};  // and at the end
    for (const int bit : {0, 5, 63}) {
        std::vector<bool> gemalt(werte.size(), false);
        std::size_t vorheriges = 0;
        bool erster = true;
        for (const BitLauf& lauf : einsenLaeufe(werte, bit)) {
            ASSERT_LE(lauf.von, lauf.bis);
            // Runs are whole: a 0 between two of them.
            EXPECT_TRUE(erster || lauf.von > vorheriges + 1) << bit;
            for (std::size_t n = lauf.von; n <= lauf.bis; ++n) {
                gemalt[n] = true;
            }
            vorheriges = lauf.bis;
            erster = false;
        }
        for (std::size_t n = 0; n < werte.size(); ++n) {
            EXPECT_EQ(gemalt[n], ((werte[n] >> bit) & 1U) != 0) << "Bit " << bit << ", n " << n;
        }
    }
    EXPECT_TRUE(einsenLaeufe({}, 0).empty());
}

TEST(BildGeometrie, PfeilUndSchleife) {
    // A shaft held off both nodes along the line, its head two strokes of equal length.
    const std::vector<Strecke> gerade = pfeil({0, 0}, {100, 0}, 4, 6, 0);
    ASSERT_EQ(gerade.size(), 3U);
    EXPECT_NEAR(gerade[0].a.x, 4, 1e-9);
    EXPECT_NEAR(gerade[0].b.x, 94, 1e-9);
    EXPECT_NEAR(abstand(gerade[1].a, gerade[1].b), 7, 1e-9);
    EXPECT_NEAR(abstand(gerade[2].a, gerade[2].b), 7, 1e-9);
    EXPECT_LT(gerade[1].b.x, 94); // pointing at q
    // Moved to its right: the arrow back lies on the other side.
    const std::vector<Strecke> hin = pfeil({0, 0}, {0, 50}, 3, 3, 3);
    const std::vector<Strecke> zurueck = pfeil({0, 50}, {0, 0}, 3, 3, 3);
    EXPECT_NEAR(hin[0].a.x, -3, 1e-9);
    EXPECT_NEAR(zurueck[0].a.x, 3, 1e-9);
    // Too close for a shaft, too short for a head.
    EXPECT_TRUE(pfeil({0, 0}, {5, 0}, 2, 2, 0).empty());
    EXPECT_EQ(pfeil({0, 0}, {10, 0}, 2, 2, 0).size(), 1U);
    // A loop is closed, a ring of radius r whose centre lies abstand + r outward of the node.
    const std::vector<Strecke> ring = schleife({10, 10}, 0, -1, 4, 5);
    ASSERT_FALSE(ring.empty());
    EXPECT_NEAR(abstand(ring.front().a, ring.back().b), 0, 1e-9);
    for (const Strecke& s : ring) {
        EXPECT_NEAR(abstand(s.a, {10, 1}), 5, 1e-9);
        EXPECT_NEAR(abstand(s.a, s.b), abstand(ring.front().a, ring.front().b), 1e-9);
    }
}

TEST(BildGeometrie, ZyklusgraphAufDerTafel) {
    struct Fall {
        const char* name;
        GanzGenerator g;
        bool kaesten;
    };
    const Flaeche tafel{4, 30, 460, 300};
    for (const Fall& f : {Fall{"M = 16 in Kästen", {5, 3, 16, 1}, true},
                          Fall{"M = 100 als Punkte", {21, 1, 100, 7}, false},
                          Fall{"M = 500 ohne Zahlen", {21, 1, 500, 7}, false}}) {
        const ZyklusGraph graph = zyklusGraph(f.g);
        const std::size_t m = graph.groesse();
        std::vector<double> breiten;
        for (std::size_t x = 0; x < m && m <= beschriftungsGrenze; ++x) {
            breiten.push_back(7.0 * static_cast<double>(std::to_string(x).size()));
        }
        const ZyklusgraphPlan plan = zyklusgraphPlanen(graph, tafel, breiten, 9, 15);
        EXPECT_EQ(plan.kaesten, f.kaesten) << f.name;
        ASSERT_EQ(plan.knoten.size(), m);
        for (const Punkt p : plan.knoten) {
            EXPECT_TRUE(p.x >= tafel.links && p.x <= tafel.links + tafel.breite &&
                        p.y >= tafel.oben && p.y <= tafel.oben + tafel.hoehe)
                << f.name;
        }
        // One edge per value, the start's way drawn last.
        ASSERT_EQ(plan.kanten.size(), m) << f.name;
        bool wegBegonnen = false;
        for (const ZyklusgraphPlan::Kante& k : plan.kanten) {
            EXPECT_FALSE(wegBegonnen && !plan.aufWeg[k.von]) << f.name;
            wegBegonnen = wegBegonnen || plan.aufWeg[k.von];
        }
        EXPECT_TRUE(wegBegonnen) << f.name;
        // Labels beside small square nodes only, clear of every node.
        std::size_t beschriftet = 0;
        for (std::size_t x = 0; x < m; ++x) {
            if (!plan.beschriftungen[x]) {
                continue;
            }
            ++beschriftet;
            for (const Punkt k : plan.knoten) {
                const Punkt a = *plan.beschriftungen[x];
                EXPECT_FALSE(k.x > a.x && k.x < a.x + breiten[x] && k.y > a.y && k.y < a.y + 15)
                    << f.name << ": Zahl " << x;
            }
        }
        EXPECT_EQ(beschriftet > 0, !f.kaesten && m <= beschriftungsGrenze) << f.name;
    }
}
