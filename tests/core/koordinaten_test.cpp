#include "boards/Koordinaten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tyvarin;

namespace {

TEST(Koordinaten, ausEckenGibtLinksObenBreiteHoehe) {
    const Koordinaten k = Koordinaten::ausEcken(0.2f, 0.5f, 0.4f, 0.6f);
    EXPECT_EQ(k.links, 0.2f);
    EXPECT_EQ(k.oben, 0.5f);
    EXPECT_EQ(k.breite, 0.4f - 0.2f);
    EXPECT_EQ(k.hoehe, 0.6f - 0.5f);
}

TEST(Koordinaten, ohneAusdehnungOderEndlichkeitNichtAbbildbar) {
    const float unendlich = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(Koordinaten::ausEcken(0, 0, 100, 100).abbildbar());
    EXPECT_TRUE(Koordinaten::ausEcken(1, 1, 0, 0).abbildbar()) << "turned axes are allowed";
    EXPECT_FALSE(Koordinaten::ausEcken(0.5f, 0, 0.5f, 1).abbildbar());
    EXPECT_FALSE(Koordinaten::ausEcken(0, 0.5f, 1, 0.5f).abbildbar());
    EXPECT_FALSE(Koordinaten::ausEcken(0, 0, unendlich, 1).abbildbar());
    EXPECT_FALSE(Koordinaten::ausEcken(0, std::nanf(""), 1, 1).abbildbar());
    // The extent of two huge singles overflows.
    EXPECT_FALSE(Koordinaten::ausEcken(-3e38f, 0, 3e38f, 1).abbildbar());
}

struct AbbildungsFall {
    const char* name;
    Koordinaten koordinaten;
    double pixelBreite;
    double pixelHoehe;
    double x;
    double y;
    PixelPunkt erwartet;
};

class AbbildungTest : public testing::TestWithParam<AbbildungsFall> {};

TEST_P(AbbildungTest, bildetAufPixelAb) {
    const AbbildungsFall& f = GetParam();
    const PixelPunkt p = Abbildung(f.koordinaten, f.pixelBreite, f.pixelHoehe).zuPixel(f.x, f.y);
    // The limits are singles: a few ulp of a single, relative to the distance in pixels.
    EXPECT_NEAR(p.x, f.erwartet.x, 1e-6 * (f.pixelBreite + std::abs(f.erwartet.x)));
    EXPECT_NEAR(p.y, f.erwartet.y, 1e-6 * (f.pixelHoehe + std::abs(f.erwartet.y)));
}

const Koordinaten einheit = Koordinaten::ausEcken(0, 0, 1, 1);
const Koordinaten prozent = Koordinaten::ausEcken(0, 0, 100, 100);
const Koordinaten fenster = Koordinaten::ausEcken(0.2f, 0.5f, 0.4f, 0.6f);
const Koordinaten gedreht = Koordinaten::ausEcken(1, 1, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    Faelle, AbbildungTest,
    testing::Values(AbbildungsFall{"LinksOben", einheit, 800, 600, 0, 0, {0, 0}},
                    AbbildungsFall{"RechtsUnten", einheit, 800, 600, 1, 1, {800, 600}},
                    AbbildungsFall{"Mitte", einheit, 800, 600, 0.5, 0.5, {400, 300}},
                    AbbildungsFall{"Viertel", einheit, 800, 800, 0.25, 0.75, {200, 600}},
                    AbbildungsFall{"HundertMitte", prozent, 400, 400, 50, 50, {200, 200}},
                    AbbildungsFall{"FensterLinksOben", fenster, 800, 800, 0.2, 0.5, {0, 0}},
                    AbbildungsFall{"FensterRechtsUnten", fenster, 800, 800, 0.4, 0.6, {800, 800}},
                    AbbildungsFall{"FensterMitte", fenster, 800, 800, 0.3, 0.55, {400, 400}},
                    AbbildungsFall{"FensterAussen", fenster, 800, 800, 0.0, 1.0, {-800, 4000}},
                    AbbildungsFall{"GedrehtLinksOben", gedreht, 800, 800, 1, 1, {0, 0}},
                    AbbildungsFall{"GedrehtViertel", gedreht, 800, 800, 0.75, 0.25, {200, 600}}),
    [](const auto& info) { return info.param.name; });

TEST(Abbildung, laengenZurueckInEinheiten) {
    const Abbildung a(prozent, 400, 200);
    EXPECT_DOUBLE_EQ(a.breiteInEinheiten(4), 1.0);
    EXPECT_DOUBLE_EQ(a.hoeheInEinheiten(14), 7.0);
    // Back and forth gives the length again.
    const Abbildung f(fenster, 800, 800);
    const PixelPunkt null = f.zuPixel(0.2f, 0.5f);
    const PixelPunkt zeile = f.zuPixel(0.2f, 0.5f + f.hoeheInEinheiten(14));
    EXPECT_NEAR(zeile.y - null.y, 14.0, 1e-9);
    // A turned axis gives negative lengths: one line lower is a smaller y.
    EXPECT_LT(Abbildung(gedreht, 800, 800).hoeheInEinheiten(14), 0.0);
}

struct BlockFall {
    const char* name;
    double mitte;
    int anzahl;
    int erwartet;
};

class PixelAnfangTest : public testing::TestWithParam<BlockFall> {};

TEST_P(PixelAnfangTest, zentriertDenBlock) {
    EXPECT_EQ(pixelAnfang(GetParam().mitte, GetParam().anzahl), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PixelAnfangTest,
    testing::Values(
        BlockFall{"EinsImPixel", 200.3, 1, 200}, BlockFall{"EinsAufGrenze", 200.0, 1, 200},
        BlockFall{"EinsKurzVorGrenze", 199.99998, 1, 200},
        BlockFall{"EinsDeutlichVorGrenze", 199.98, 1, 199},
        BlockFall{"EinsPixelmitte", 199.5, 1, 199}, BlockFall{"ZweiAufGrenze", 200.0, 2, 199},
        BlockFall{"ZweiNaheDerMitte", 199.5, 2, 199}, BlockFall{"ZweiNachDerMitte", 200.6, 2, 200},
        BlockFall{"DreiAufGrenze", 200.0, 3, 199}, BlockFall{"DreiImPixel", 200.7, 3, 199},
        BlockFall{"NullLinks", 0.0, 1, 0}, BlockFall{"NegativImPixel", -0.5, 1, -1},
        BlockFall{"NegativDrei", -0.2, 3, -2}, BlockFall{"Breit", 10.0, 7, 7}),
    [](const auto& info) { return info.param.name; });

TEST(PixelAnfang, randGehoertZumLetztenPixel) {
    EXPECT_EQ(randEinschliessen(800.0, 800), 799.5);
    EXPECT_EQ(randEinschliessen(799.9999, 800), 799.5) << "a single's rounding below the edge";
    EXPECT_EQ(randEinschliessen(799.9, 800), 799.9);
    EXPECT_EQ(randEinschliessen(801.0, 800), 801.0) << "beyond the edge stays outside";
    EXPECT_EQ(randEinschliessen(0.0, 800), 0.0);
    EXPECT_EQ(pixelAnfang(randEinschliessen(800.0, 800), 1), 799);
    EXPECT_EQ(pixelAnfang(randEinschliessen(800.0, 800), 3), 798);
}

} // namespace
