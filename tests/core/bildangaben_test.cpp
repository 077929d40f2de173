/*
 * Tests the metadata that a picture gets from an optional graphics run: the key-value entries, the
 * one-line caption, the suggested PNG file name, the printed caption lines and the axis names. Two
 * helpers build a linear run (a = 3, b = 7, M = 23) and an internal run with fractional bounds.
 * alsTabelle turns the entry list into a map and fails on repeated keys, so every test that uses
 * it also checks that keys are unique. The expectations fix the number format: no leading zero
 * (".5"), exponents as "1E+20", and every digit of whole values when an exact integer generator is
 * attached.
 */
#include "bildausgabe/BildAngaben.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using namespace tyvarin;

namespace {

std::map<std::string, std::string> alsTabelle(const std::vector<BildAngabe>& angaben) {
    std::map<std::string, std::string> tabelle;
    for (const BildAngabe& a : angaben) {
        // emplace keeps the first value and returns false in .second when the key already exists,
        // so a duplicate is reported here instead of being silently dropped.
        EXPECT_TRUE(tabelle.emplace(a.schluessel, a.wert).second) << "doppelt: " << a.schluessel;
    }
    return tabelle;
}

GraphikLauf linearerLauf() {
    GraphikLauf lauf;
    lauf.a = 3;
    lauf.b = 7;
    lauf.M = 23;
    lauf.startwert = 1;
    lauf.n = 10;
    // Six bounds in the order x min, x max, y min, y max, z min, z max; the internal run below
    // shows this as x .2 to .4, y 0 to 1, z .5 to .51.
    lauf.grenzen = {0, 1, 0, 1, 0, 1};
    return lauf;
}

GraphikLauf internerLauf() {
    GraphikLauf lauf;
    // With linear false, a, b and M stay unset, and the output must leave them out entirely and
    // label the bounds x, y, z instead of x/M.
    lauf.linear = false;
    lauf.startwert = 0.5;
    lauf.n = 150000;
    lauf.grenzen = {0.2, 0.4, 0, 1, 0.5, 0.51};
    return lauf;
}

TEST(BildAngaben, ohneGraphiklaufNurDerProgrammname) {
    EXPECT_EQ(alsTabelle(bildAngaben(std::nullopt)),
              (std::map<std::string, std::string>{{"Software", "Tyvarin"}}));
    EXPECT_EQ(vorgeschlagenerDateiName(std::nullopt), "tafel.png");
    EXPECT_EQ(bildUnterschrift(std::nullopt), "Tyvarin");
}

TEST(BildAngaben, linearerLaufMitAllenEinstellungen) {
    const auto tabelle = alsTabelle(bildAngaben(linearerLauf()));
    const std::map<std::string, std::string> erwartet{
        {"Software", "Tyvarin"},
        {"Description", "Tyvarin: x(n+1) = (ax(n)+b) mod M mit a = 3, b = 7, M = 23; "
                        "Startwert 1; n = 10; x/M von 0 bis 1, y/M von 0 bis 1, z/M von 0 bis 1"},
        {"Generator", "x(n+1) = (ax(n)+b) mod M"},
        {"a", "3"},
        {"b", "7"},
        {"M", "23"},
        {"Startwert", "1"},
        {"n", "10"},
        {"x min", "0"},
        {"x max", "1"},
        {"y min", "0"},
        {"y max", "1"},
        {"z min", "0"},
        {"z max", "1"}};
    EXPECT_EQ(tabelle, erwartet);
    EXPECT_EQ(bildUnterschrift(linearerLauf()), erwartet.at("Description"));
}

TEST(BildAngaben, internerLaufOhneAbUndM) {
    const auto tabelle = alsTabelle(bildAngaben(internerLauf()));
    EXPECT_EQ(tabelle.at("Generator"), "intern");
    // Each count on a map is 0 or 1, so a sum of 0 proves that all three keys are absent.
    EXPECT_EQ(tabelle.count("a") + tabelle.count("b") + tabelle.count("M"), 0u);
    EXPECT_EQ(tabelle.at("Startwert"), ".5");
    EXPECT_EQ(tabelle.at("n"), "150000");
    EXPECT_EQ(tabelle.at("x min"), ".2");
    EXPECT_EQ(tabelle.at("z max"), ".51");
    EXPECT_EQ(tabelle.at("Description"), "Tyvarin: Generator intern; Startwert .5; n = 150000; "
                                         "x von .2 bis .4, y von 0 bis 1, z von .5 bis .51");
}

// PNG keywords: 1 to 79 Latin-1 characters, no leading, trailing or double blanks.
TEST(BildAngaben, schluesselSindPngSchluesselwoerter) {
    for (const BildAngabe& a : bildAngaben(linearerLauf())) {
        ASSERT_FALSE(a.schluessel.empty());
        EXPECT_LE(a.schluessel.size(), 79u);
        EXPECT_NE(a.schluessel.front(), ' ');
        EXPECT_NE(a.schluessel.back(), ' ');
        EXPECT_EQ(a.schluessel.find("  "), std::string::npos);
        for (const char c : a.schluessel) {
            // Stricter than the Latin-1 rule above: only printable ASCII from 0x20 to 0x7e passes,
            // so a key with an umlaut would fail.
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << a.schluessel;
        }
    }
}

struct NamensFall {
    const char* name;
    GraphikLauf lauf;
    const char* erwartet;
};

// The run is taken by value, so each case changes its own copy of the base run.
GraphikLauf mit(GraphikLauf lauf, double a, double startwert) {
    lauf.a = a;
    lauf.startwert = startwert;
    return lauf;
}

class DateiName : public testing::TestWithParam<NamensFall> {};

TEST_P(DateiName, traegtDieEinstellungen) {
    EXPECT_EQ(vorgeschlagenerDateiName(GetParam().lauf), GetParam().erwartet);
}

// The name member becomes the test-name suffix; the "exponent" case fixes that 1e20 prints as
// "1E+20" and 1e-5 as "1E-05", and "negativ" that a minus sign stays in the name.
INSTANTIATE_TEST_SUITE_P(
    BildAngaben, DateiName,
    testing::Values(
        NamensFall{"linear", linearerLauf(), "tafel_a3_b7_M23_s1_n10_x0-1_y0-1_z0-1.png"},
        NamensFall{"intern", internerLauf(), "tafel_intern_s.5_n150000_x.2-.4_y0-1_z.5-.51.png"},
        NamensFall{"exponent", mit(linearerLauf(), 1e20, 1e-5),
                   "tafel_a1E+20_b7_M23_s1E-05_n10_x0-1_y0-1_z0-1.png"},
        NamensFall{"negativ", mit(linearerLauf(), -65539, 0),
                   "tafel_a-65539_b7_M23_s0_n10_x0-1_y0-1_z0-1.png"}),
    [](const testing::TestParamInfo<NamensFall>& info) { return std::string(info.param.name); });

// Whatever the values, the name stays one safe file name of a bounded length.
TEST(BildAngaben, dateiNameBleibtSicher) {
    const double schraeg[] = {
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()};
    for (const double v : schraeg) {
        GraphikLauf lauf = linearerLauf();
        // The chained assignment puts the same extreme value into all five fields and, through
        // fill, all six bounds.
        lauf.a = lauf.b = lauf.M = lauf.startwert = lauf.n = v;
        lauf.grenzen.fill(v);
        const std::string name = vorgeschlagenerDateiName(lauf);
        EXPECT_LE(name.size(), 204u) << name;
        EXPECT_TRUE(name.ends_with(".png")) << name;
        // Whatever text NaN or infinity turns into, only ASCII letters, digits and ". _ + -" may
        // appear, so the name holds no path separator or blank.
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                         "0123456789._+-"),
                  std::string::npos)
            << name;
    }
}

} // namespace

TEST(BildAngaben, GanzeWerteBehaltenJedeZiffer) {
    // 2^64 - 59 as a double is 2^64: the caption, the metadata and the file name must not
    // make it look like 2^64.
    constexpr U128 M = (U128{1} << 64U) - 59;
    GraphikLauf lauf = linearerLauf();
    // This double cannot hold the 19 digits exactly; only the ganz field below keeps them, so the
    // expected text shows that ganz takes precedence over the double fields.
    lauf.a = 6364136223846793005.0;
    lauf.b = 0;
    lauf.M = static_cast<double>(M);
    lauf.startwert = static_cast<double>(M - 1);
    lauf.ganz = GanzGenerator{6364136223846793005ULL, 0, M, M - 1};
    const std::string unterschrift = bildUnterschrift(lauf);
    EXPECT_NE(unterschrift.find("a = 6364136223846793005, b = 0, M = 18446744073709551557;"),
              std::string::npos)
        << unterschrift;
    EXPECT_NE(unterschrift.find("Startwert 18446744073709551556;"), std::string::npos)
        << unterschrift;
    const auto tabelle = alsTabelle(bildAngaben(lauf));
    EXPECT_EQ(tabelle.at("a"), "6364136223846793005");
    EXPECT_EQ(tabelle.at("M"), "18446744073709551557");
    EXPECT_EQ(tabelle.at("Startwert"), "18446744073709551556");
    const std::string name = vorgeschlagenerDateiName(lauf);
    // rfind with position 0 can only match at the start, so a result of 0 is a starts-with check.
    EXPECT_EQ(name.rfind("tafel_a6364136223846793005_b0_M18446744073709551557_"
                         "s18446744073709551556_n10_",
                         0),
              0U)
        << name;
}

// The print caption in lines: the generator with every digit of its whole values, the
// start and n, the sub-cuboid, and the share inside as the board's label prints a single.
TEST(BildAngaben, DruckUnterschriftInZeilen) {
    constexpr U128 M = (U128{1} << 64U) - 59;
    GraphikLauf ganz = linearerLauf();
    ganz.M = static_cast<double>(M);
    ganz.ganz = GanzGenerator{3, 7, M, 1};
    // The float 100/3 must print as "33.33333"; the plain linear run leaves the share unset and
    // gets no share line, only three lines.
    ganz.trefferProzent = 100.0f / 3.0f;
    GraphikLauf intern = internerLauf();
    intern.trefferProzent = 0.0f;
    const std::vector<std::pair<GraphikLauf, std::vector<std::string>>> faelle{
        {linearerLauf(),
         {"x(n+1) = (ax(n)+b) mod M mit a = 3, b = 7, M = 23", "Startwert 1, n = 10",
          "Teilquader: x/M von 0 bis 1, y/M von 0 bis 1, z/M von 0 bis 1"}},
        {ganz,
         {"x(n+1) = (ax(n)+b) mod M mit a = 3, b = 7, M = 18446744073709551557",
          "Startwert 1, n = 10", "Teilquader: x/M von 0 bis 1, y/M von 0 bis 1, z/M von 0 bis 1",
          "Punkte im Teilquader: 33.33333 %"}},
        {intern,
         {"Generator intern", "Startwert .5, n = 150000",
          "Teilquader: x von .2 bis .4, y von 0 bis 1, z von .5 bis .51",
          "Punkte im Teilquader: 0 %"}},
    };
    for (const auto& [lauf, zeilen] : faelle) {
        EXPECT_EQ(druckUnterschrift(lauf), zeilen);
    }
    // Only the linear run divides its axes by M; the internal run's axes carry the bare x(n) and
    // x(n+1).
    EXPECT_EQ(achsenNameX(linearerLauf()), "x(n)/M");
    EXPECT_EQ(achsenNameY(linearerLauf()), "x(n+1)/M");
    EXPECT_EQ(achsenNameX(intern), "x(n)");
    EXPECT_EQ(achsenNameY(intern), "x(n+1)");
}
