/*
 * Checks the generator profile computed for a linear congruential generator: title, period and
 * divisor texts, the lattice measures of the triples, and whether the cube turns edge-on. Four
 * named generators run as a parameterised suite. Further tests recompute RANDU's slab with plain
 * integer steps, check that a fixed point gives no lattice, and read generators from file text
 * with their corrections or errors. Each case calls steckbriefRechnen afresh, so the tests share
 * no state.
 */
#include "files/Beispiele.h"
#include "steckbrief/Steckbrief.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace tyvarin;

namespace {

bool enthaelt(const std::vector<std::string>& zeilen, const std::string& zeile) {
    return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}

struct Fall {
    const char* name;
    GanzGenerator g;
    const char* titel;
    const char* periode; // the last line of the period's reasons
    std::vector<std::string> teiler;
    const char* ebenen3; // the fewest planes of the triples
    bool kante;          // the cube is turned to show them edge-on
};

// Lets googletest print a case by its name instead of its raw bytes.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class SteckbriefFaelle : public testing::TestWithParam<Fall> {};

// Exact whole values, the period and the divisors; the lattice of the triples.
TEST_P(SteckbriefFaelle, TexteUndGitter) {
    const Fall& f = GetParam();
    // beispielName gives the name handed to the profile; known generators get a titled profile,
    // the unnamed case a generic title.
    const Steckbrief s = steckbriefRechnen(f.g, beispielName(f.g));
    EXPECT_EQ(s.titel, f.titel);
    ASSERT_FALSE(s.periode.empty());
    EXPECT_EQ(s.periode.back(), f.periode);
    EXPECT_EQ(s.teiler, f.teiler);
    ASSERT_EQ(s.gitter.size(), 5U);
    // gitter has five entries; the second is for triples (t = 3), and its plane count is compared
    // as text.
    EXPECT_EQ(s.gitter[1].t, 3);
    EXPECT_EQ(s.gitter[1].ebenen, f.ebenen3);
    // ebenenNormale is present exactly when the cube is turned to show the planes edge-on.
    EXPECT_EQ(s.ebenenNormale.has_value(), f.kante);
    for (const auto& texte : {s.parameter, s.periode, s.teiler, s.gitterText}) {
        for (const std::string& t : texte) {
            // No blank stands between two digits: a number is never broken.
            for (std::size_t i = 1; i + 1 < t.size(); ++i) {
                EXPECT_FALSE(t[i] == ' ' && std::isdigit(static_cast<unsigned char>(t[i - 1])) &&
                             std::isdigit(static_cast<unsigned char>(t[i + 1])))
                    << t;
            }
        }
    }
    // Every statistic of the battery has its verdict in words.
    ASSERT_FALSE(s.tests.empty());
    // Each verdict must be one of the three words; any other text fails.
    for (const SteckbriefTestZeile& z : s.tests) {
        EXPECT_TRUE(z.urteil == "bestanden" || z.urteil == "auffällig" ||
                    z.urteil == "durchgefallen")
            << z.test;
    }
}

// The last argument names each instance after Fall::name.
INSTANTIATE_TEST_SUITE_P(
    Generatoren, SteckbriefFaelle,
    testing::Values(Fall{"RANDU",
                         {65539, 0, U128{1} << 31U, 1},
                         "Steckbrief: RANDU",
                         "Periode: 536870912",
                         {"ggT(a, M) = 1", "ggT(b, M) = 2147483648", "M = 2^31"},
                         "15",
                         true},
                    Fall{"MINSTD",
                         {16807, 0, 2147483647, 1},
                         "Steckbrief: Minimalstandard",
                         "Periode: 2147483646",
                         {"ggT(a, M) = 1", "ggT(b, M) = 2147483647",
                          "M = 2147483647 (M ist eine Primzahl)"},
                         "764",
                         false},
                    Fall{"OhneNamen",
                         {21, 1, 1000, 7},
                         "Steckbrief eines linearen Kongruenzgenerators",
                         "Periode: 1000",
                         {"ggT(a, M) = 1", "ggT(b, M) = 1", "M = 2^3·5^3"},
                         "14",
                         true},
                    Fall{"Modul2hoch64",
                         {6364136223846793005ULL, 1442695040888963407ULL, zweiHoch64, 1},
                         "Steckbrief: 64 Bit nach Knuth",
                         "Periode: 18446744073709551616",
                         {"ggT(a, M) = 1", "ggT(b, M) = 1", "M = 2^64"},
                         "2903512",
                         false}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// The slab's dots are exactly the pairs (u(n), u(n+1)) whose u(n+2) lies in the slab,
// stepped here in plain integers.
TEST(Steckbrief, SchichtHaeltDiePaareDerSchicht) {
    const GanzGenerator randu{65539, 0, U128{1} << 31U, 1};
    const Steckbrief s = steckbriefRechnen(randu, "RANDU");
    const double M = 2147483648.0;
    std::vector<std::pair<float, float>> paare;
    // x0 is the start and x1 its successor. 65539·x1 stays below 2^48, so the plain 64-bit product
    // and remainder are exact.
    std::uint64_t x0 = 1, x1 = 65539 % (1ULL << 31U);
    for (int k = 0; k < static_cast<int>(schichtN) + 3; ++k) {
        const std::uint64_t x2 = (65539 * x1) % (1ULL << 31U);
        const double z = static_cast<double>(x2) / M;
        // Keeps the pair (x0, x1) when the third value's u falls in the slab's closed range.
        if (z >= schichtVon && z <= schichtBis) {
            paare.emplace_back(static_cast<float>(x0 / M), static_cast<float>(x1 / M));
        }
        x0 = x1;
        x1 = x2;
    }
    std::sort(paare.begin(), paare.end());
    ASSERT_GT(s.schicht.size(), 10000U);
    EXPECT_LE(s.schicht.size(), paare.size());
    // The three extra steps let the two counts differ by up to three pairs, as these bounds allow.
    EXPECT_GE(s.schicht.size() + 3, paare.size());
    for (std::size_t i = 0; i < s.schicht.size(); ++i) {
        const float x = s.schicht.x[i];
        const float y = s.schicht.y[i];
        // Points are floats, so each is matched against pairs within 10^-6 in both coordinates,
        // starting at the first pair whose x is at least x - 10^-6.
        auto p = std::lower_bound(paare.begin(), paare.end(), std::pair{x - 1e-6F, -1.0F});
        bool gefunden = false;
        for (; p != paare.end() && p->first <= x + 1e-6F && !gefunden; ++p) {
            gefunden = std::abs(p->second - y) < 1e-6F;
        }
        ASSERT_TRUE(gefunden) << "Punkt " << i << " (" << x << ", " << y << ")";
    }
}

// A cycle of one value has no lattice: a line says so, the table stays empty and the
// cube keeps its oblique view.
TEST(Steckbrief, FixpunktHatKeinGitter) {
    // Each generator settles on one value: a = 0 maps to 0, doubling mod 1024 reaches 0 after ten
    // steps from 1, and a = 1 with b = 0 keeps 5.
    for (const GanzGenerator& g :
         {GanzGenerator{0, 0, 2, 0}, GanzGenerator{2, 0, 1024, 1}, GanzGenerator{1, 0, 97, 5}}) {
        const Steckbrief s = steckbriefRechnen(g, "");
        EXPECT_TRUE(s.gitter.empty());
        ASSERT_EQ(s.gitterText.size(), 1U);
        EXPECT_NE(s.gitterText[0].find("(Fixpunkt), kein Gitter zu messen"), std::string::npos)
            << s.gitterText[0];
        EXPECT_FALSE(s.ebenenNormale);
        EXPECT_EQ(s.periode.back(), "Periode: 1");
    }
}

// What a generator file gives: its generator with name and corrections, or why none.
TEST(Steckbrief, GeneratorAusDatei) {
    // Fills the same CRLF layout as above with a and M varying, b = 0, start 1 and seed 0.5.
    const auto datei = [](const std::string& a, const std::string& M) {
        std::string bytes;
        for (const std::string z : {"1000", "0", "1", "0", "1", "0", "1", a.c_str(), "0", M.c_str(),
                                    "1", "0.5", "kein Kommentar"}) {
            bytes += z + "\r\n";
        }
        return bytes;
    };
    struct Zeile {
        std::string bytes;
        bool generator;
        std::string name;
        std::string meldung; // part of the message or of the corrections
    };
    const std::vector<Zeile> faelle{
        {datei("65539", "2147483648"), true, "RANDU", ""},
        {datei("65539", "1"), true, "", "als 2 gelesen"},
        {datei("65539", "2.5"), false, "", "Das Feld M hält „2.5“: der Steckbrief braucht"},
        {datei("1e30", "2147483648"), false, "", "Das Feld a"},
        {"65539\r\n0\r\n", false, "", "keine vollständige Generatordatei"},
        {"", false, "", "keine vollständige Generatordatei"},
    };
    for (const Zeile& f : faelle) {
        const SteckbriefGenerator g = steckbriefGeneratorAusDatei(f.bytes);
        EXPECT_EQ(g.generator.has_value(), f.generator) << f.bytes;
        EXPECT_EQ(g.name, f.name) << f.bytes;
        // A readable file is checked in its correction text, an unreadable one in its error; an
        // empty meldung matches any text, since find("") returns 0.
        const std::string& text = f.generator ? g.korrektur : g.fehler;
        EXPECT_NE(text.find(f.meldung), std::string::npos) << text;
    }
}

} // namespace
