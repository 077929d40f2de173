// The families' examples and their small state spaces: every example reads as a valid
// setting, the cycle graph of middle-square with two digits and of a non-maximal
// inversive generator against a brute-force walk, the refusals with their reasons, and
// a family's triples in the cube, and the help's page on the families.
#include "bilder/Zyklusgraph.h"
#include "generatorwahl/FamilienBeispiele.h"
#include "hilfe/HilfeSeite.h"
#include "wuerfel/Tripel.h"
#include "wuerfel/WuerfelEbenen.h"

#include <gtest/gtest.h>

#include <set>

using namespace tyvarin;
using namespace tyvarin::familien;

namespace {

Einstellung gelesen(std::string_view name, std::vector<std::string> zuweisungen) {
    EinstellungGelesen e = einstellungLesen(name, zuweisungen);
    EXPECT_TRUE(e.einstellung) << e.fehler;
    return *e.einstellung;
}

} // namespace

// Each family the chooser offers has an example, and each example is a valid setting.
TEST(FamilienBeispiele, JedeFamilieHatGueltigeBeispiele) {
    for (const Familie& f : familien::familien()) {
        if (f.ausDatei) {
            continue;
        }
        EXPECT_FALSE(beispieleVon(f.name).empty()) << f.name;
    }
    for (const familien::Beispiel& b : familien::beispiele()) {
        const EinstellungGelesen e = beispielEinstellung(b);
        EXPECT_TRUE(e.einstellung) << b.familie << " / " << b.titel << ": " << e.fehler;
        EXPECT_FALSE(b.lehre.empty());
    }
}

// Middle-square with two digits from 42: the successors by x²/10 mod 100, the way down
// to 0 in 14 steps, and its five cycles {0}, {10}, {50}, {60}, {24, 57}.
TEST(FamilienBeispiele, MittelquadratZweiStellenZerfaellt) {
    const KleinerZustandsraum raum =
        kleinerZustandsraum(gelesen("mittelquadrat", {"k=2", "x0=42"}), zyklusGrenze);
    ASSERT_TRUE(raum.grund.empty());
    ASSERT_EQ(raum.nachfolger.size(), 100U);
    for (std::uint32_t x = 0; x < 100; ++x) {
        EXPECT_EQ(raum.nachfolger[x], x * x / 10 % 100) << x;
    }
    const ZyklusGraph graph = zyklusGraph(raum.nachfolger, raum.start);
    EXPECT_EQ(graph.startweg, (std::vector<std::uint32_t>{42, 76, 77, 92, 46, 11, 12, 14, 19, 36,
                                                          29, 84, 5, 2, 0}));
    EXPECT_EQ(zyklusZeile(graph), "5 Zyklen, Längen 2, 1 (4-mal); längste Vorperiode 14");
    // The family's own numbers walk the same way.
    const auto g = gelesen("mittelquadrat", {"k=2", "x0=42"}).erzeugen();
    for (std::size_t k = 1; k < graph.startweg.size(); ++k) {
        EXPECT_DOUBLE_EQ(g->naechste() * 100.0, graph.startweg[k]);
    }
}

// p = 101, a = 5 is not maximal: a permutation with the cycle of 0 of length 24.
TEST(FamilienBeispiele, InversivNichtMaximal) {
    const KleinerZustandsraum raum =
        kleinerZustandsraum(gelesen("inversiv", {"p=101", "a=5", "b=1", "x0=0"}), zyklusGrenze);
    ASSERT_TRUE(raum.grund.empty());
    const ZyklusGraph graph = zyklusGraph(raum.nachfolger, raum.start);
    EXPECT_EQ(graph.startweg.size(), 24U);
    EXPECT_EQ(zyklusZeile(graph),
              "6 Zyklen, Längen 25 (3-mal), 24, 1 (2-mal); längste Vorperiode 0");
    const KleinerZustandsraum maximal =
        kleinerZustandsraum(gelesen("inversiv", {"p=101", "a=7", "b=1", "x0=0"}), zyklusGrenze);
    EXPECT_EQ(zyklusZeile(zyklusGraph(maximal.nachfolger, maximal.start)),
              "1 Zyklus, Länge 101; längste Vorperiode 0");
}

// Too many states: no table and a German reason naming the limit.
TEST(FamilienBeispiele, ZuGrosseZustandsraeumeMitGrund) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> faelle{
        {"mittelquadrat", {"k=4", "x0=6100"}},
        {"inversiv", {}},
        {"mrg", {}},
        {"mt19937", {}},
    };
    for (const auto& [name, zuweisungen] : faelle) {
        const KleinerZustandsraum raum = kleinerZustandsraum(gelesen(name, zuweisungen), 1000);
        EXPECT_TRUE(raum.nachfolger.empty()) << name;
        EXPECT_NE(raum.grund.find("1000"), std::string::npos) << name << ": " << raum.grund;
    }
    EXPECT_TRUE(kannKleinSein(*familieNamens("inversiv")));
    EXPECT_FALSE(kannKleinSein(*familieNamens("mt19937")));
}

// A family's triples: all n in the whole cube, consecutive numbers of its stream, and
// a sub-cuboid keeps only those inside; the planes line says there are none.
TEST(FamilienWuerfel, TripelUndKeineEbenen) {
    const Einstellung inversiv = gelesen("inversiv", {});
    const Tripel alle = tripelAusFamilie(inversiv, 1000, {0, 1, 0, 1, 0, 1});
    ASSERT_EQ(alle.punkte.size(), 1000U);
    EXPECT_EQ(alle.getestet, 1000.0);
    const auto g = inversiv.erzeugen();
    const double u1 = g->naechste(), u2 = g->naechste(), u3 = g->naechste(), u4 = g->naechste();
    EXPECT_EQ(alle.punkte.x[0], static_cast<float>(u1));
    EXPECT_EQ(alle.punkte.z[0], static_cast<float>(u3));
    EXPECT_EQ(alle.punkte.z[1], static_cast<float>(u4));
    EXPECT_EQ(alle.punkte.y[1], static_cast<float>(u3));
    const Tripel halb = tripelAusFamilie(inversiv, 1000, {0, 0.5, 0, 1, 0, 1});
    EXPECT_GT(halb.punkte.size(), 400U);
    EXPECT_LT(halb.punkte.size(), 600U);
    for (const float x : halb.punkte.x) {
        EXPECT_LE(x, 0.5F);
    }
    const WuerfelEbenen ebenen = familienEbenen(inversiv);
    EXPECT_FALSE(ebenen.c);
    EXPECT_NE(ebenen.text.find("kein Gitter"), std::string::npos);
    EXPECT_NE(familienEbenen(gelesen("wichmann-hill", {})).text.find("27817185604309"),
              std::string::npos);
}

// The help's page on the families: in the contents, every family the chooser offers
// with its rule and examples, and the reasons a course asks for.
TEST(FamilienHilfe, SeiteNenntJedeFamilieUndIhreLehre) {
    const std::string html = hilfeHtml(hilfeZahlenBerechnen());
    EXPECT_NE(html.find("<a href=\"#familien\">Die Familien der Generatoren</a>"),
              std::string::npos);
    const auto seite = html.find("<h2 id=\"familien\">");
    ASSERT_NE(seite, std::string::npos);
    const std::string familienSeite = html.substr(seite);
    for (const Familie& f : familien::familien()) {
        if (!f.ausDatei) {
            EXPECT_NE(familienSeite.find("<code>" + std::string(f.name) + "</code>"),
                      std::string::npos)
                << f.name;
        }
    }
    for (const std::string_view satz :
         {"Warum die Mittelquadratmethode stirbt", "keine Ebenen", "27817185604309",
          "16555425264690", "Berlekamp–Massey", "x ^= x &lt;&lt; a"}) {
        EXPECT_NE(familienSeite.find(satz), std::string::npos) << satz;
    }
}
