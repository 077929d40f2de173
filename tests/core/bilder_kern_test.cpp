// The cores of the pictures "Bitmuster" and "Zyklusgraph", each against a brute force:
// the bits of exact steps, the periods of single bits, the cycles and tails of the
// graph, and a layout that keeps nodes and labels apart.
#include "analyse/Lcg.h"
#include "bilder/BildText.h"
#include "bilder/Bitmuster.h"
#include "bilder/Zyklusgraph.h"
#include "generator/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace tyvarin;

namespace {

GanzGenerator gen(U128 a, U128 b, U128 M, U128 start) {
    return {a, b, M, start};
}

U128 schritt(const GanzGenerator& g, U128 x) {
    // Reference: the step on unreduced values, where the product cannot overflow.
    return (g.a * (x % g.M) + g.b) % g.M;
}

} // namespace

TEST(BildText, GeneratorZeileUndUmbruch) {
    EXPECT_EQ(ganzText(0), "0");
    EXPECT_EQ(ganzText(zweiHoch64), "18446744073709551616");
    EXPECT_EQ(generatorZeile(gen(65539, 0, U128{1} << 31U, 1)),
              "a = 65539, b = 0, M = 2147483648, x(0) = 1");
    EXPECT_EQ(internZeile("  .5"), "intern, Startwert .5");
    const auto zeichen = [](const std::string& s) { return static_cast<double>(s.size()); };
    EXPECT_EQ(zeilenUmbrechen("a = 1, b = 2, M = 3", zeichen, 13),
              (std::vector<std::string>{"a = 1, b = 2,", "M = 3"}));
    EXPECT_EQ(zeilenUmbrechen("a = 1, b = 2, M = 3", zeichen, 12),
              (std::vector<std::string>{"a = 1,", "b = 2, M = 3"}));
    // A semicolon breaks too; a part wider than the line breaks between its words, and a
    // word wider than the line keeps a line of its own.
    EXPECT_EQ(zeilenUmbrechen("1 Zyklus, Länge 7; längste Vorperiode 3", zeichen, 13),
              (std::vector<std::string>{"1 Zyklus,", "Länge 7;", "längste", "Vorperiode 3"}));
    EXPECT_EQ(zeilenUmbrechen("Zweierpotenzen, 2", zeichen, 5),
              (std::vector<std::string>{"Zweierpotenzen,", "2"}));
    EXPECT_EQ(zeilenUmbrechen("kurz", zeichen, 100), (std::vector<std::string>{"kurz"}));
}

TEST(Bitmuster, WerteExaktBisZweiHoch64) {
    struct Fall {
        const char* name;
        GanzGenerator g;
        int bits;
    };
    const std::vector<Fall> faelle{
        {"randu", gen(65539, 0, U128{1} << 31U, 1), 31},
        {"numerical", gen(1664525, 1013904223, U128{1} << 32U, 1), 32},
        {"zweiHoch64", gen(6364136223846793005ULL, 1442695040888963407ULL, zweiHoch64, 7), 64},
        {"startwerte", gen(3, 7, 23, 1), 5},
        {"startUeberM", gen(3, 7, 23, 100), 5},
        {"grossesA", gen(zweiHoch64, zweiHoch64 - 1, 1000003, zweiHoch64), 20},
        {"mEins", gen(5, 3, 1, 9), 1},
    };
    for (const Fall& f : faelle) {
        const BitFolge folge = bitFolgeLinear(f.g, 500);
        EXPECT_EQ(folge.bits, f.bits) << f.name;
        ASSERT_EQ(folge.werte.size(), 500U) << f.name;
        U128 x = f.g.start;
        for (std::size_t n = 0; n < folge.werte.size(); ++n) {
            x = schritt(f.g, x);
            ASSERT_EQ(folge.werte[n], static_cast<std::uint64_t>(x)) << f.name << " n=" << n;
        }
    }
    // Independent of the 128-bit step: arithmetic modulo 2^64 is the machine's own.
    const BitFolge pcg = bitFolgeLinear(faelle[2].g, 100);
    std::uint64_t y = 7;
    for (const std::uint64_t w : pcg.werte) {
        y = 6364136223846793005ULL * y + 1442695040888963407ULL;
        EXPECT_EQ(w, y);
    }
    // And against the exact path of the analysis where that applies.
    const LcgParameter p{1664525, 1013904223, std::uint64_t{1} << 32U, 1};
    const BitFolge numerical = bitFolgeLinear(faelle[1].g, 50);
    for (std::uint64_t n = 1; n <= 50; ++n) {
        EXPECT_EQ(numerical.werte[n - 1], folgenglied(p, n));
    }
}

TEST(Bitmuster, InternGibtSeineVollenWorte) {
    const BitFolge folge = bitFolgeIntern(0.5, 200);
    EXPECT_EQ(folge.bits, 32);
    InternerGenerator g;
    g.Zuruecksetzen();
    g.Saeen(0.5);
    std::uint64_t oder = 0;
    for (const std::uint64_t w : folge.werte) {
        EXPECT_EQ(static_cast<float>(w >> 8U) * 0x1p-24F, g.NaechsteZahl());
        oder |= w;
    }
    // The low eight bits that the single leaves out are there too.
    EXPECT_EQ(oder, 0xFFFFFFFFU);
}

TEST(Bitmuster, PeriodenDerBitsWieDurchSchritte) {
    const std::vector<GanzGenerator> faelle{
        gen(5, 3, 1U << 10U, 1),
        gen(65539, 0, 1U << 12U, 1),
        gen(4, 1, 1U << 8U, 3),
        gen(6, 0, 1U << 8U, 5),
        gen(1, 1, 1U << 6U, 0),
        gen(1, 0, 1U << 5U, 7),
        gen(3, 0, 1U << 9U, 2),
        gen(13, 7, 1U << 11U, 0),
        gen(9, 2, 1U << 10U, 1001),
        gen(5, 0, 1U << 3U, 2),
        gen(7, 5, 2, 1),
    };
    for (const GanzGenerator& g : faelle) {
        const int e = *zweierExponent(g.M);
        const int anzahl = std::min(e, 10);
        const std::vector<std::uint64_t> perioden = bitPerioden(g, anzahl);
        ASSERT_EQ(perioden.size(), static_cast<std::size_t>(anzahl));
        // Brute force: the smallest p after every tail (at most M steps) that repeats bit k
        // over four whole periods of x.
        const std::size_t ab = static_cast<std::size_t>(g.M);
        const BitFolge folge = bitFolgeLinear(g, 6 * ab);
        for (int k = 0; k < anzahl; ++k) {
            std::uint64_t p = 1;
            for (;; ++p) {
                bool passt = true;
                for (std::size_t n = ab; n + p < folge.werte.size() && passt; ++n) {
                    passt = ((folge.werte[n] ^ folge.werte[n + p]) >> k & 1U) == 0;
                }
                if (passt) {
                    break;
                }
            }
            EXPECT_EQ(perioden[static_cast<std::size_t>(k)], p)
                << generatorZeile(g) << " Bit " << k;
        }
    }
}

TEST(Bitmuster, PeriodenZeilen) {
    // A full-period mixed generator: bit k repeats after 2^(k+1) steps.
    EXPECT_EQ(bitPeriodenZeile(gen(1664525, 1013904223, U128{1} << 32U, 1)),
              "Bit 0: Periode 2, Bit 1: Periode 4, Bit 2: Periode 8, Bit 3: Periode 16, "
              "Bit 4: Periode 32, Bit 5: Periode 64, Bit 6: Periode 128, Bit 7: Periode 256, …");
    // RANDU: x stays odd and x mod 8 runs 1, 3, 1, 3: bits 0 and 2 are constant.
    EXPECT_EQ(bitPeriodenZeile(gen(65539, 0, U128{1} << 31U, 1)),
              "Bit 0: Periode 1, Bit 1: Periode 2, Bit 2: Periode 1, Bit 3: Periode 4, "
              "Bit 4: Periode 8, Bit 5: Periode 16, Bit 6: Periode 32, Bit 7: Periode 64, …");
    EXPECT_EQ(bitPeriodenZeile(gen(5, 1, 16, 0)),
              "Bit 0: Periode 2, Bit 1: Periode 4, Bit 2: Periode 8, Bit 3: Periode 16");
    EXPECT_EQ(bitPeriodenZeile(gen(6364136223846793005ULL, 1442695040888963407ULL, zweiHoch64, 1))
                  .substr(0, 35),
              "Bit 0: Periode 2, Bit 1: Periode 4,");
    EXPECT_EQ(bitPeriodenZeile(gen(3, 7, 23, 1)),
              "M ist keine Zweierpotenz: Seine Bits haben keine solchen kurzen Perioden.");
    EXPECT_EQ(bitPeriodenZeile(gen(3, 7, 1, 1)), "M = 1: Jeder Wert ist 0.");
}

namespace {

// Brute force for one value: the steps until a value comes back, and the cycle it ends in.
struct Weg {
    std::uint32_t vorlauf = 0;
    std::uint32_t laenge = 0;
    std::uint32_t kleinstes = 0; // the smallest value of its cycle
};

Weg wegDurchSchritte(const GanzGenerator& g, std::uint32_t x) {
    std::map<std::uint32_t, std::uint32_t> gesehen;
    std::vector<std::uint32_t> folge;
    while (!gesehen.contains(x)) {
        gesehen[x] = static_cast<std::uint32_t>(folge.size());
        folge.push_back(x);
        x = static_cast<std::uint32_t>(schritt(g, x));
    }
    const std::uint32_t erstes = gesehen[x];
    return {erstes, static_cast<std::uint32_t>(folge.size()) - erstes,
            *std::min_element(folge.begin() + erstes, folge.end())};
}

const std::vector<GanzGenerator> graphFaelle{
    gen(22, 6, 56, 1),
    gen(5, 0, 16, 1),
    gen(3, 7, 23, 1),
    gen(0, 5, 10, 3),
    gen(1, 0, 7, 2),
    gen(4, 1, 9, 0),
    gen(2, 1, 12, 50),
    gen(6, 0, 1000, 1),
    gen(1, 1, 100, 0),
    gen(21, 1, 100, 7),
    gen(10, 3, 64, 5),
    gen(7, 0, 1, 0),
    gen(zweiHoch64, 3, 97, zweiHoch64),
    gen(11, 0, 999, 3),
};

} // namespace

TEST(Zyklusgraph, ZyklenUndVorlaeufeWieDurchSchritte) {
    for (const GanzGenerator& g : graphFaelle) {
        const ZyklusGraph graph = zyklusGraph(g);
        const auto m = static_cast<std::uint32_t>(g.M);
        ASSERT_EQ(graph.groesse(), m);
        std::set<std::uint32_t> kreise;
        for (std::uint32_t x = 0; x < m; ++x) {
            const Weg w = wegDurchSchritte(g, x);
            ASSERT_EQ(graph.nachfolger[x], schritt(g, x));
            EXPECT_EQ(graph.tiefe[x], w.vorlauf) << generatorZeile(g) << " x=" << x;
            const auto& zyklus = graph.zyklen[graph.zyklusVon[x]];
            EXPECT_EQ(zyklus.size(), w.laenge) << generatorZeile(g) << " x=" << x;
            EXPECT_EQ(zyklus.front(), w.kleinstes) << generatorZeile(g) << " x=" << x;
            kreise.insert(w.kleinstes);
        }
        ASSERT_EQ(graph.zyklen.size(), kreise.size()) << generatorZeile(g);
        std::uint32_t vorige = 0;
        for (std::size_t z = 0; z < graph.zyklen.size(); ++z) {
            const auto& zyklus = graph.zyklen[z];
            EXPECT_TRUE(z == 0 || zyklus.front() > vorige);
            vorige = zyklus.front();
            for (std::size_t k = 0; k < zyklus.size(); ++k) {
                EXPECT_EQ(graph.nachfolger[zyklus[k]], zyklus[(k + 1) % zyklus.size()]);
            }
        }
        // The way of the start: x(0), or x(1) for a start beyond M - 1, up to the
        // repetition.
        U128 x = g.start;
        if (x >= g.M) {
            x = schritt(g, x);
        }
        const Weg w = wegDurchSchritte(g, static_cast<std::uint32_t>(x));
        EXPECT_EQ(graph.startweg.size(), w.vorlauf + w.laenge) << generatorZeile(g);
        EXPECT_EQ(graph.startweg.front(), x);
        EXPECT_EQ(graph.startAusserhalb, g.start >= g.M);
    }
}

TEST(Zyklusgraph, Zeilen) {
    EXPECT_EQ(zyklusZeile(zyklusGraph(gen(22, 6, 56, 1))),
              "1 Zyklus, Länge 7; längste Vorperiode 3");
    EXPECT_EQ(zyklusZeile(zyklusGraph(gen(5, 0, 16, 1))),
              "8 Zyklen, Längen 4 (2-mal), 2 (2-mal), 1 (4-mal); längste Vorperiode 0");
    EXPECT_EQ(zyklusZeile(zyklusGraph(gen(1, 0, 1000, 1))),
              "1000 Zyklen, Länge 1 (1000-mal); längste Vorperiode 0");
    EXPECT_EQ(zyklusZuGross(), "Zyklusgraph nur bis M = 1000");
}

TEST(Zyklusgraph, LageImQuadratGetrenntUndGleich) {
    for (const GanzGenerator& g : graphFaelle) {
        const ZyklusGraph graph = zyklusGraph(g);
        const GraphLage lage = graphLegen(graph);
        EXPECT_EQ(lage.knoten, graphLegen(graph).knoten) << generatorZeile(g);
        double naechster = 2.0;
        for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
            const Ort p = lage.knoten[i];
            // Inside the square and inside its own cell.
            const Ort c = lage.mitte[graph.zyklusVon[i]];
            const double halb = lage.zelle[graph.zyklusVon[i]] / 2;
            EXPECT_LE(std::abs(p.x - c.x), halb) << generatorZeile(g) << " x=" << i;
            EXPECT_LE(std::abs(p.y - c.y), halb) << generatorZeile(g) << " x=" << i;
            EXPECT_TRUE(c.x - halb >= -1e-9 && c.x + halb <= 1 + 1e-9 && c.y - halb >= -1e-9 &&
                        c.y + halb <= 1 + 1e-9);
            for (std::size_t j = i + 1; j < lage.knoten.size(); ++j) {
                naechster =
                    std::min(naechster, std::hypot(p.x - lage.knoten[j].x, p.y - lage.knoten[j].y));
            }
        }
        // Readable up to M = 100: on a board of 300 pixels, nodes at least 6 pixels apart.
        if (g.M <= beschriftungsGrenze) {
            EXPECT_GE(naechster, 0.02) << generatorZeile(g);
        } else {
            EXPECT_GT(naechster, 0.0) << generatorZeile(g);
        }
    }
}

TEST(Zyklusgraph, BeschriftungenUeberlappenNicht) {
    for (const GanzGenerator& g : {gen(22, 6, 56, 1), gen(5, 0, 16, 1), gen(21, 1, 100, 7)}) {
        const ZyklusGraph graph = zyklusGraph(g);
        const GraphLage lage = graphLegen(graph);
        // Labels of a board about 300 pixels wide: 7 pixels a digit, 13 high, nodes of 5.
        std::vector<double> breite;
        for (std::size_t x = 0; x < graph.groesse(); ++x) {
            breite.push_back(7.0 * static_cast<double>(std::to_string(x).size()) / 300);
        }
        const double hoehe = 13.0 / 300;
        const double knoten = 5.0 / 300;
        const auto orte = beschriftungenLegen(lage, breite, hoehe, knoten);
        std::size_t gesetzt = 0;
        for (std::size_t i = 0; i < orte.size(); ++i) {
            if (!orte[i]) {
                continue;
            }
            ++gesetzt;
            const Ort a = *orte[i];
            EXPECT_TRUE(a.x - breite[i] / 2 >= 0 && a.x + breite[i] / 2 <= 1 &&
                        a.y - hoehe / 2 >= 0 && a.y + hoehe / 2 <= 1);
            for (std::size_t j = 0; j < orte.size(); ++j) {
                const Ort k = lage.knoten[j];
                EXPECT_FALSE(std::abs(a.x - k.x) < (breite[i] + knoten) / 2 &&
                             std::abs(a.y - k.y) < (hoehe + knoten) / 2)
                    << generatorZeile(g) << ": Beschriftung " << i << " über Knoten " << j;
                if (j != i && orte[j]) {
                    EXPECT_FALSE(std::abs(a.x - orte[j]->x) < (breite[i] + breite[j]) / 2 &&
                                 std::abs(a.y - orte[j]->y) < hoehe)
                        << generatorZeile(g) << ": Beschriftungen " << i << " und " << j;
                }
            }
        }
        // Even the dense ring of 100 keeps a label at every few nodes.
        EXPECT_GE(4 * gesetzt, graph.groesse()) << generatorZeile(g);
    }
}
