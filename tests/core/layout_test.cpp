/*
 * Checks the window layout against numbers worked out by hand: the scales that layoutSkalen
 * derives from a screen size in twips and the view divisors, the geometry that skaliere gives
 * named rows of the layout table, the uniqueness of those names, and how kleiner, groesser and
 * vollbild move the divisors between their start values and their caps. Rows are looked up by name
 * through zeile, so each name must occur only once, which namenSindEindeutig checks.
 */
#include "layout/LayoutTabelle.h"
#include "info/NotizseiteLage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace tyvarin;

namespace {

// Linear search by name; a failed expectation reports which name was not found.
const LayoutZeile& zeile(std::string_view name) {
    const auto t = layoutTabelle();
    const auto it = std::find_if(t.begin(), t.end(), [&](const auto& z) { return z.name == name; });
    EXPECT_NE(it, t.end()) << name;
    return *it;
}

// 1024 x 768 pixels at 15 twips per pixel.
constexpr double breite = 15360;
constexpr double hoehe = 11520;

// The expected scales equal 15360 / 12288 = 1.25 and 11520 / (9216 × 1.02) ≈ 1.2254902, the same
// base size that startLayoutReichtFastUeberDenBildschirm passes as its screen.
TEST(Layout, skalenAufEinemBildschirmVon1024Mal768) {
    const auto s = layoutSkalen(breite, hoehe, LayoutDivisoren{});
    EXPECT_DOUBLE_EQ(s.skalaBreite, 1.25);
    EXPECT_NEAR(s.skalaHoehe, 1.2254902, 1e-7);
    EXPECT_EQ(s.skalaSchrift, s.skalaHoehe);
}

// Width and height take their own scales: 12012 × 1.25 = 15015 and 7812 × 1.2254902 ≈ 9573.53.
// Fonts take the height scale (14 → 17.16, 12 → 14.71), and a row without a font gives an empty
// optional.
TEST(Layout, notizenPanelUndKnoepfe) {
    const auto s = layoutSkalen(breite, hoehe, LayoutDivisoren{});
    const auto g = skaliere(zeile("Picture4"), s);
    EXPECT_FLOAT_EQ(g.left, 150.0f);
    EXPECT_NEAR(g.top, 588.24f, 0.005f);
    EXPECT_FLOAT_EQ(g.width, 15015.0f);
    EXPECT_NEAR(g.height, 9573.53f, 0.005f);
    ASSERT_TRUE(g.schrift);
    EXPECT_NEAR(*g.schrift, 17.16f, 0.005f);
    EXPECT_NEAR(*skaliere(zeile("Command4"), s).schrift, 14.71f, 0.005f);
    EXPECT_FALSE(skaliere(zeile("vscGrenze_0"), s).schrift);
}

// A square row of 3612 twips comes out 4515 wide but about 4426 high, because the two scales
// differ.
TEST(Layout, tafelnSindNichtQuadratischWennDieSkalenAbweichen) {
    const auto g = skaliere(zeile("picQuadrat_3"), layoutSkalen(breite, hoehe, LayoutDivisoren{}));
    EXPECT_FLOAT_EQ(g.width, 4515.0f);
    EXPECT_NEAR(g.height, 4426.47f, 0.005f);
}

TEST(Layout, startLayoutReichtFastUeberDenBildschirm) {
    float rechts = 0;
    float unten = 0;
    // This screen size gives both scales 1, so the geometry stays at its table values.
    const auto s = layoutSkalen(12288, 9216 * 1.02f, LayoutDivisoren{});
    for (const auto& z : layoutTabelle()) {
        if (z.name == "Image1" || z.name == "VScroll1" || z.name == "Command6" ||
            z.name.starts_with("Label1") || z.name.starts_with("txt") ||
            z.name.starts_with("vsc") || z.name.starts_with("Option2") ||
            z.name.starts_with("Option3") || z.name.starts_with("Text1") ||
            z.name.starts_with("Label2") || z.name.starts_with("Label6") || z.name == "Label4" ||
            z.name == "Command3" || z.name == "Command5") {
            // Rows inside a container are skipped, so the extent covers only the top-level rows.
            continue; // inside a container
        }
        const auto g = skaliere(z, s);
        rechts = std::max(rechts, g.left + g.width);
        unten = std::max(unten, g.top + g.height);
    }
    EXPECT_NEAR(rechts, 12132, 0.5); // Picture4; the rule Line4 reaches 12240
    EXPECT_NEAR(skaliere(linienTabelle()[3], s).x1, 12240, 0.01);
    EXPECT_NEAR(unten, 8292, 0.5);
}

// All 59 names are distinct, which the lookup by name in zeile needs.
TEST(Layout, namenSindEindeutig) {
    std::set<std::string_view> namen;
    for (const auto& z : layoutTabelle()) {
        EXPECT_TRUE(namen.insert(z.name).second) << z.name;
    }
    EXPECT_EQ(namen.size(), 59u);
}

TEST(Ansicht, groesserAmStartAendertNichts) {
    const auto d = groesser(LayoutDivisoren{});
    EXPECT_EQ(d.faktorBreite, 1.0);
    EXPECT_EQ(d.faktorHoehe, 1.02f);
}

// One kleiner step multiplies both divisors by 1.05, and one groesser step returns them exactly to
// the start.
TEST(Ansicht, kleinerDannGroesserGibtDenStart) {
    const auto k = kleiner(LayoutDivisoren{});
    EXPECT_DOUBLE_EQ(k.faktorBreite, 1.05);
    EXPECT_EQ(k.faktorHoehe, static_cast<float>(1.02f * 1.05));
    const auto g = groesser(k);
    EXPECT_EQ(g.faktorBreite, 1.0);
    EXPECT_EQ(g.faktorHoehe, 1.02f);
}

// Five steps give 1.05^5 ≈ 1.2762816 in width, but 1.02 × 1.05^5 ≈ 1.302 in height, so height is
// capped at 1.3 first. The sixth step caps width, and further steps change nothing.
TEST(Ansicht, kleinerKapptErstVertikalDannHorizontal) {
    LayoutDivisoren d{};
    for (int k = 0; k < 5; ++k) {
        d = kleiner(d);
    }
    EXPECT_NEAR(d.faktorBreite, 1.2762816, 1e-7);
    EXPECT_EQ(d.faktorHoehe, 1.3f);
    d = kleiner(d);
    EXPECT_EQ(d.faktorBreite, 1.3);
    EXPECT_EQ(d.faktorHoehe, 1.3f);
    EXPECT_EQ(kleiner(d).faktorBreite, 1.3);
    EXPECT_EQ(kleiner(d).faktorHoehe, 1.3f);
}

// groesser steps by 0.95 from the caps. Ten more steps would pass the start, but the divisors stop
// at 1.0 and 1.02.
TEST(Ansicht, groesserNachKleinerSchrittweise) {
    LayoutDivisoren d{};
    for (int k = 0; k < 6; ++k) {
        d = kleiner(d);
    }
    d = groesser(d);
    EXPECT_DOUBLE_EQ(d.faktorBreite, 1.3 * 0.95);
    EXPECT_EQ(d.faktorHoehe, static_cast<float>(1.3f * 0.95));
    for (int k = 0; k < 10; ++k) {
        d = groesser(d);
    }
    EXPECT_EQ(d.faktorBreite, 1.0);
    EXPECT_EQ(d.faktorHoehe, 1.02f);
}

// vollbild returns the start divisors whatever the current ones are.
TEST(Ansicht, vollbildGibtDasStartlayout) {
    LayoutDivisoren d{};
    for (int k = 0; k < 3; ++k) {
        d = kleiner(d);
    }
    ASSERT_NE(d.faktorBreite, 1.0);
    const auto v = vollbild();
    EXPECT_EQ(v.faktorBreite, 1.0);
    EXPECT_EQ(v.faktorHoehe, 1.02f);
}

// The button "ausblenden" and the page share the panel's top-left corner; the
// page keeps its text out of the corner that the button covers at the largest
// layout (the start size) on the screens up to 2560 x 1440.
TEST(Layout, knopfAusblendenLiegtInDerFreienEckeDerNotizseite) {
    const LayoutZeile& knopf = zeile("Command6");
    const LayoutZeile& seite = zeile("Image1");
    EXPECT_EQ(knopf.left, seite.left);
    EXPECT_EQ(knopf.top, seite.top);
    const std::pair<int, int> bildschirme[] = {{800, 600},   {1024, 768},  {1366, 768},
                                               {1280, 1024}, {1920, 1080}, {1920, 1200},
                                               {2560, 1440}};
    for (const auto& [breitePixel, hoehePixel] : bildschirme) {
        const auto s = layoutSkalen(breitePixel * 15.0, hoehePixel * 15.0, LayoutDivisoren{});
        const SkalierteGeometrie g = skaliere(knopf, s);
        // Dividing by 15 turns the scaled button size from twips into pixels before it is compared
        // with the page's free corner.
        EXPECT_LE(g.width / 15, notizseiteFreieEckeBreite) << breitePixel << "x" << hoehePixel;
        EXPECT_LE(g.height / 15, notizseiteFreieEckeHoehe) << breitePixel << "x" << hoehePixel;
    }
}

} // namespace
