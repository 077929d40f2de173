/*
 * Checks how board coordinates turn into pixels and how dots become clipped pixel blocks.
 * Koordinaten are built from two corners as left, top, width and height, and only finite, non-zero
 * extents can be mapped. Abbildung scales units to pixels and lengths back, turned axes included.
 * pixelAnfang picks the first pixel of a run centred on a position, and PunktRaster cuts that run
 * to the surface, with ganzInnen as a shortcut for blocks that fit whole.
 */
#include "boards/Koordinaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace tyvarin;

namespace {

// The second pair is the opposite corner, not a size; the expected width and height use the same
// single subtraction, so equal bits are required.
TEST(Koordinaten, ausEckenGibtLinksObenBreiteHoehe) {
    const Koordinaten k = Koordinaten::ausEcken(0.2f, 0.5f, 0.4f, 0.6f);
    EXPECT_EQ(k.links, 0.2f);
    EXPECT_EQ(k.oben, 0.5f);
    EXPECT_EQ(k.breite, 0.4f - 0.2f);
    EXPECT_EQ(k.hoehe, 0.6f - 0.5f);
}

// Negative extents pass; a zero width or height, an infinite corner or a NaN corner does not.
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

// One named mapping case: the coordinate system, the pixel surface it fills, a point in board
// units and the pixel it must land on.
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

// Pixel = (unit − left) / width × pixels. FensterAussen: x 0.0 gives (0 − 0.2) / 0.2 × 800 = −800
// and y 1.0 gives (1 − 0.5) / 0.1 × 800 = 4000, so points outside the window land outside the
// surface, unclamped. GedrehtViertel: left 1, width −1, so 0.75 gives 200.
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

// Prozent spans 100 units over 400 by 200 pixels, so 4 pixels across are 1 unit and 14 pixels down
// are 7 units.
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

// A centre position, the run length in pixels and the first pixel pixelAnfang must return.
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

// The start is the floor of centre − (count − 1) / 2 plus a small catch. DreiImPixel: 200.7 − 1 =
// 199.7 gives 199; NegativDrei: −0.2 − 1 = −1.2 gives −2. The catch lifts 199.99998 to pixel 200
// but not 199.98.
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

// Dot size, dot centre in pixels and the expected block as left, top, right, bottom, with right
// and bottom one past the last pixel; {} is the empty block.
struct RasterFall {
    const char* name;
    int groesse;
    PixelPunkt mitte;
    PixelBlock erwartet;
};

class PunktRasterTest : public testing::TestWithParam<RasterFall> {};

TEST_P(PunktRasterTest, schneidetAmRandAb) {
    const PunktRaster raster(800, 600, GetParam().groesse);
    EXPECT_EQ(raster.block(GetParam().mitte), GetParam().erwartet);
}

const double nan = std::numeric_limits<double>::quiet_NaN();

// On an 800 by 600 surface a centre on or just past the far edge (800, 800.001) snaps into the
// last pixel 799, while 800.5 starts at 800 and keeps nothing. Size 3 at 800.9 starts at
// floor(799.9) = 799 and keeps one column; at −0.5 it starts at −2 and keeps column 0 only.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PunktRasterTest,
    testing::Values(RasterFall{"Innen1", 1, {200.3, 300.7}, {200, 300, 201, 301}},
                    RasterFall{"Innen2", 2, {200.0, 300.0}, {199, 299, 201, 301}},
                    RasterFall{"Innen3", 3, {200.5, 300.5}, {199, 299, 202, 302}},
                    RasterFall{"LinksObenNull1", 1, {0, 0}, {0, 0, 1, 1}},
                    RasterFall{"LinksObenNull3", 3, {0, 0}, {0, 0, 2, 2}},
                    RasterFall{"RechterRand1", 1, {800, 300.5}, {799, 300, 800, 301}},
                    RasterFall{"UntererRand3", 3, {400.5, 600}, {399, 598, 402, 600}},
                    RasterFall{"KurzVorDemRand1", 1, {799.9999, 599.9999}, {799, 599, 800, 600}},
                    RasterFall{"KurzNachDemRand1", 1, {800.001, 300.5}, {799, 300, 800, 301}},
                    RasterFall{"JenseitsDesRands1", 1, {800.5, 300.5}, {}},
                    RasterFall{"JenseitsDesRands3", 3, {800.9, 300.5}, {799, 299, 800, 302}},
                    RasterFall{"WeiterJenseits3", 3, {801.6, 300.5}, {}},
                    RasterFall{"KnappLinksAussen1", 1, {-0.001, 300.5}, {0, 300, 1, 301}},
                    RasterFall{"LinksAussen1", 1, {-0.5, 300.5}, {}},
                    RasterFall{"LinksAussen3Teilweise", 3, {-0.5, 300.5}, {0, 299, 1, 302}},
                    RasterFall{"Riesig", 3, {1e300, -1e300}, {}},
                    RasterFall{"KeineZahl", 1, {nan, 300}, {}}),
    [](const auto& info) { return info.param.name; });

// Against a plain reference: the unclipped run from pixelAnfang, cut to the surface,
// with the far edge moved into the last pixel.
TEST(PunktRaster, wieDieReferenzUndInnenKurz) {
    constexpr int breite = 50;
    constexpr int hoehe = 30;
    // Per axis: a centre within pixelFang of the far edge moves to the middle of the last pixel,
    // then the run from its start is cut to 0 and laenge.
    const auto referenz = [](double mitte, int laenge, int groesse, int& von, int& bis) {
        if (std::abs(mitte - laenge) < pixelFang) {
            mitte = laenge - 0.5;
        }
        const int anfang = static_cast<int>(std::floor(mitte - 0.5 * (groesse - 1) + pixelFang));
        von = std::max(anfang, 0);
        bis = std::min(anfang + groesse, laenge);
    };
    for (int groesse = 1; groesse <= 4; ++groesse) {
        const PunktRaster raster(breite, hoehe, groesse);
        // x sweeps past both side edges in steps of 1/24; y = 20 + x/5 runs from 19.2 to 30.8 and
        // so crosses the lower edge at 30.
        for (double x = -4; x <= breite + 4; x += 0.125 / 3) {
            const double y = hoehe - 10 + x / 5;
            PixelBlock erwartet;
            referenz(x, breite, groesse, erwartet.links, erwartet.rechts);
            referenz(y, hoehe, groesse, erwartet.oben, erwartet.unten);
            const PixelBlock block = raster.block({x, y});
            // An empty reference may keep edges with its start at or past its end, so only
            // emptiness is compared.
            if (erwartet.leer()) {
                EXPECT_TRUE(block.leer()) << groesse << " " << x;
            } else {
                EXPECT_EQ(block, erwartet) << groesse << " " << x;
            }
            // The short way for dots inside gives the same pixels, and is taken for all
            // dots well away from the edges.
            const std::optional<PixelPosition> anfang = raster.ganzInnen({x, y});
            if (anfang) {
                EXPECT_EQ(
                    (PixelBlock{anfang->x, anfang->y, anfang->x + groesse, anfang->y + groesse}),
                    erwartet)
                    << groesse << " " << x;
            }
            // Far inside leaves a margin of the dot size on every side: for size 3 across 50
            // pixels, x from 3 to 46.
            const bool weitInnen = x >= groesse && x <= breite - groesse - 1 && y >= groesse &&
                                   y <= hoehe - groesse - 1;
            EXPECT_TRUE(anfang || !weitInnen) << groesse << " " << x;
        }
    }
}

// Containment is inclusive at all four edges: a block equal to gross counts, one reaching a pixel
// past any edge does not; the default block is empty.
TEST(PixelBlock, enthaelt) {
    const PixelBlock gross{10, 10, 20, 20};
    EXPECT_TRUE(gross.enthaelt({10, 10, 20, 20}));
    EXPECT_TRUE(gross.enthaelt({12, 15, 13, 16}));
    EXPECT_FALSE(gross.enthaelt({9, 15, 13, 16}));
    EXPECT_FALSE(gross.enthaelt({12, 15, 21, 16}));
    EXPECT_TRUE(PixelBlock{}.leer());
    EXPECT_FALSE(gross.leer());
}

} // namespace
