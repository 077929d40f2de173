#include "analyse/Berichte.h"
#include "analyse/EbenenLinien.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace tyvarin;

namespace {

std::vector<std::string> texte(const std::vector<BerichtZeile>& zeilen) {
    std::vector<std::string> t;
    for (const BerichtZeile& z : zeilen) {
        t.push_back(alsText(z));
    }
    return t;
}

bool enthaelt(const std::vector<std::string>& zeilen, const std::string& zeile) {
    return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}

std::vector<std::string> gitterTexte(const LcgParameter& p) {
    return texte(gitterZeilen(p, gitterAnalysieren(p)));
}

std::size_t zeichen(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// Printing does not wrap: every line of the period report must fit a board line, also
// with 13 prime factors or a failing prime of 16 digits.
TEST(Berichte, PeriodenzeilenPassenAufDieTafel) {
    const LcgParameter faelle[] = {
        {1, 1, 304250263527210ULL, 5},  // 2 · 3 · 5 · ... · 41
        {2, 1, 9007199254740881ULL, 0}, // a prime that does not divide a - 1 = 1
        {2, 3, 4503599627370449ULL, 9}, // b != 0, a composite M near 2^52
        {16807, 0, 2147483647, 1},      // a primitive root
        {6, 0, 20, 1},                  // no order
        {1, 0, 9007199254740881ULL, 5}, // b = 0: the rules with the largest numbers
        {1, 0, 1ULL << 52U, 1},
        {1, 0, 9007199254740880ULL, 1},
    };
    for (const LcgParameter& p : faelle) {
        const std::vector<BerichtZeile> zeilen = periodeZeilen(periodeAnalysieren(p));
        std::string faktoren;
        for (const BerichtZeile& z : zeilen) {
            const std::string text = alsText(z);
            EXPECT_LE(zeichen(text), 40U) << text;
            if (text.rfind("M =", 0) == 0 ||
                (text.rfind("   ", 0) == 0 && text.find("·") != std::string::npos)) {
                faktoren += text;
            }
        }
        if (p.M == 304250263527210ULL) {
            faktoren.erase(std::remove(faktoren.begin(), faktoren.end(), ' '), faktoren.end());
            EXPECT_EQ(faktoren, "M=2·3·5·7·11·13·17·19·23·29·31·37·41");
        }
    }
    const std::vector<BerichtZeile> gross =
        periodeZeilen(periodeAnalysieren({2, 1, 9007199254740881ULL, 0}));
    EXPECT_NE(std::find(gross.begin(), gross.end(),
                        BerichtZeile{std::string("  (p = 9007199254740881)")}),
              gross.end());
}

// Every analysis report begins with the generator it is about, broken after a comma
// where a board line would be too long.
TEST(Berichte, GeneratorKopf) {
    struct Fall {
        LcgParameter p;
        std::size_t breite;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {{3, 7, 23, 1}, berichtBreite, {"a = 3, b = 7, M = 23, x(0) = 1"}},
        {{65539, 0, 2147483648ULL, 1},
         berichtBreite,
         {"a = 65539, b = 0, M = 2147483648,", "x(0) = 1"}},
        {{65539, 0, 2147483648ULL, 1}, 60, {"a = 65539, b = 0, M = 2147483648, x(0) = 1"}},
        {{65539, 0, 2147483648ULL, 1}, 30, {"a = 65539, b = 0,", "M = 2147483648, x(0) = 1"}},
        {{9007199254740880ULL, 9007199254740880ULL, 9007199254740881ULL, 9007199254740880ULL},
         berichtBreite,
         {"a = 9007199254740880,", "b = 9007199254740880,", "M = 9007199254740881,",
          "x(0) = 9007199254740880"}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(generatorKopf(f.p, f.breite), f.zeilen);
    }
    const LcgParameter randu{65539, 0, 2147483648ULL, 1};
    for (const std::vector<std::string>& bericht :
         {gitterTexte(randu), texte(periodeZeilen(periodeAnalysieren(randu)))}) {
        ASSERT_GE(bericht.size(), 2U);
        EXPECT_EQ(bericht[0], "a = 65539, b = 0, M = 2147483648,");
        EXPECT_EQ(bericht[1], "x(0) = 1");
    }
}

// The bound as the nearest whole number, exact where the root is whole (16384 beside 16384
// planes) and where it lies just below one (65535.99998 for 2^31 - 1).
TEST(Berichte, MarsagliaSchrankeGanz) {
    struct Fall {
        int t;
        std::uint64_t modul;
        std::uint64_t schranke;
    };
    const Fall faelle[] = {
        {2, 1ULL << 27U, 16384},
        {2, 2147483647, 65536},
        {3, 1ULL << 30U, 1861},
        {2, 1ULL << 30U, 46341},
        {2, 8, 4},
        {6, 1, 3},
        {2, 2, 2},
        {4, 1ULL << 30U, 401},
        {2, 9007199254740881ULL, 134217728},
        {6, 9007199254740881ULL, 1366},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(marsagliaSchranke(f.t, f.modul), f.schranke) << f.t << " " << f.modul;
        // Nearest: within one half of the real root.
        double produkt = static_cast<double>(f.modul);
        for (int k = 2; k <= f.t; ++k) {
            produkt *= k;
        }
        EXPECT_NEAR(static_cast<double>(f.schranke), std::pow(produkt, 1.0 / f.t), 0.5);
    }
    // 2^64 itself: the whole-number path has room beyond 64 bits (2^32.5 = 6074000999.95).
    EXPECT_EQ(marsagliaSchranke(2, U128{1} << 64U), 6074001000ULL);
}

// Each row holds the numbers of one family; where the family of fewest planes is another
// one, it gets a row of its own, and both vectors are printed for every t.
TEST(Berichte, GitterZeilenJeFamilie) {
    const std::vector<std::string> randu = gitterTexte({65539, 0, 2147483648ULL, 1});
    const auto t4 = std::find(randu.begin(), randu.end(), "4\t .09285\t 17\t 401\t .05003");
    ASSERT_NE(t4, randu.end());
    EXPECT_EQ(*(t4 + 1), "\t .09206\t 15\tweniger Ebenen");
    EXPECT_TRUE(enthaelt(randu, "2\t 4.316E-05\t 32770\t 46341\t .6581"));
    EXPECT_TRUE(enthaelt(randu, "3\t .09206\t 15\t 1861\t .009451"));
    const auto vektoren = std::find(randu.begin(), randu.end(), "Vektoren c: t=2 (16387, 16383)");
    ASSERT_NE(vektoren, randu.end());
    EXPECT_EQ(std::vector<std::string>(vektoren + 1, randu.end()),
              (std::vector<std::string>{"t=3 (9, -6, 1)", "t=4 (9, 3, -5, 1) / (9, -6, 1, 0)",
                                        "t=5 (9, 3, -5, 1, 0) / (9, -6, 1, 0, 0)",
                                        "t=6 (9, 3, -5, 1, 0, 0) /", "    (9, -6, 1, 0, 0, 0)"}));
    // The bound never reads below the planes beside it.
    const std::vector<std::string> voll = gitterTexte({16385, 1, 1ULL << 27U, 0});
    EXPECT_TRUE(enthaelt(voll, "2\t 8.632E-05\t 16384\t 16384\t .9306"));
    // Long lines are broken: the report fits the board, RANDU's in 19 lines.
    EXPECT_LE(randu.size(), 19U);
    for (const LcgParameter& p :
         {LcgParameter{1, 100, 9007199254740881ULL, 1}, LcgParameter{16807, 0, 2147483647, 1},
          LcgParameter{3, 7, 23, 1}}) {
        const std::vector<std::string> zeilen = gitterTexte(p);
        EXPECT_LE(zeilen.size(), 19U) << ganzText(p.a);
        for (const std::string& z : zeilen) {
            EXPECT_LE(zeichen(z), 44U) << z;
        }
    }
}

// A cycle of one value has no lattice: no table of S values that would read as good.
TEST(Berichte, FixpunktOhneGitter) {
    struct Fall {
        LcgParameter p;
        std::string wert;
    };
    for (const Fall& f : {Fall{{1, 0, 5, 3}, "3"}, Fall{{0, 0, 5, 3}, "0"},
                          Fall{{6, 1, 12, 30}, "7"}, Fall{{0, 0, 1, 0}, "0"}}) {
        const std::vector<std::string> zeilen = gitterTexte(f.p);
        EXPECT_TRUE(enthaelt(zeilen, "Die Folge ist konstant: " + f.wert + " ")) << f.wert;
        EXPECT_TRUE(enthaelt(zeilen, "(Fixpunkt), kein Gitter zu messen"));
        EXPECT_FALSE(enthaelt(zeilen, "t\tAbstand\tEbenen\tSchranke\tS"));
    }
}

// The planes counted are those that cut the cube; where the cycle's points leave some of
// them empty, the report says how many hold points.
TEST(Berichte, WenigerBesetzteEbenen) {
    struct Fall {
        LcgParameter p;
        std::vector<std::string> hinweis; // empty: no note
    };
    const Fall faelle[] = {
        {{5, 7, 50, 10}, {"Kreis: 2 Punkte auf weniger Ebenen:", "t=2: 1 von 2"}},
        {{3, 7, 23, 1},
         {"Kreis: 11 Punkte auf weniger Ebenen:", "t=3: 3 von 5; t=4: 2 von 3;",
          "t=5: 2 von 3; t=6: 2 von 3"}},
        {{16385, 1, 1ULL << 27U, 0}, {}},
        {{65539, 0, 2147483648ULL, 1}, {}},
        {{12, 0, 101, 1}, {}},
    };
    for (const Fall& f : faelle) {
        const std::vector<std::string> zeilen = gitterTexte(f.p);
        const auto anfang = std::find_if(zeilen.begin(), zeilen.end(), [](const std::string& z) {
            return z.rfind("Kreis:", 0) == 0;
        });
        const auto ende = std::find_if(zeilen.begin(), zeilen.end(), [](const std::string& z) {
            return z.rfind("Vektoren c:", 0) == 0;
        });
        EXPECT_EQ(std::vector<std::string>(anfang == zeilen.end() ? ende : anfang, ende), f.hinweis)
            << ganzText(f.p.a);
    }
}

// For b = 0 the report gives the rule on the longest period that holds for this M, with
// its numbers, and none of the others.
TEST(Berichte, PeriodeRegelDiesesModuls) {
    struct Fall {
        LcgParameter p;
        std::vector<std::string> regel;
    };
    const Fall faelle[] = {
        {{16807, 0, 2147483647, 1},
         {"M prim: höchstens M - 1 = 2147483646 ", "  (a Primitivwurzel, Start ≠ 0)",
          "a ist Primitivwurzel mod M"}},
        {{65539, 0, 2147483648ULL, 1},
         {"M = 2^31: höchstens M/4 = 536870912 ", "  (a ≡ 3, 5 mod 8, Start ungerade)",
          "a = 65539 ≡ 3 mod 8: ja"}},
        {{17, 0, 64, 1},
         {"M = 2^6: höchstens M/4 = 16 ", "  (a ≡ 3, 5 mod 8, Start ungerade)",
          "a = 17 ≡ 1 mod 8: nein"}},
        {{3, 0, 20, 1},
         {"Periode höchstens λ(M) = 4 ", "  (Carmichael; Ordnung von a = λ(M),",
          "  Start teilerfremd zu M)", "Ordnung = λ(M): ja"}},
        {{6, 0, 20, 1},
         {"Periode höchstens λ(M) = 4 ", "  (Carmichael; Ordnung von a = λ(M),",
          "  Start teilerfremd zu M)"}},
    };
    for (const Fall& f : faelle) {
        const std::vector<std::string> zeilen = texte(periodeZeilen(periodeAnalysieren(f.p)));
        const auto anfang = std::find(zeilen.begin(), zeilen.end(), f.regel.front());
        ASSERT_NE(anfang, zeilen.end()) << f.regel.front();
        EXPECT_EQ(std::vector<std::string>(anfang, anfang + static_cast<long>(f.regel.size())),
                  f.regel);
        EXPECT_EQ(*(anfang + static_cast<long>(f.regel.size())), "");
        const int regeln =
            static_cast<int>(std::count_if(zeilen.begin(), zeilen.end(), [](const std::string& z) {
                return z.find("höchstens") != std::string::npos;
            }));
        EXPECT_EQ(regeln, 1);
    }
}

// Only segments with a length count and are drawn: for a = 12, M = 101 the lines through
// the corners (0, 0) and (1, 1)... touch the square only there.
TEST(EbenenLinien, NurStreckenMitLaenge) {
    const EbenenLinien linien = ebenenLinien({12, 0, 101, 1}, {0, 1, 0, 1, 0, 1});
    EXPECT_EQ(linien.anzahl, 12);
    ASSERT_EQ(linien.strecken.size(), 12U);
    for (const Strecke& s : linien.strecken) {
        EXPECT_GT(std::hypot(s.x2 - s.x1, s.y2 - s.y1), 0.01);
    }
    EXPECT_EQ(linien.anzahl, gitterAnalysieren({12, 0, 101, 1}, 2).zeilen[0].kuerzester.ebenen);
}

// Limits far beyond the unit cube, or not finite, end with a count and no hang: beyond
// 2^53 a double loop counter stops advancing.
TEST(EbenenLinien, EndetBeiJedenGrenzen) {
    const LcgParameter p{16807, 0, 2147483647, 1};
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const std::array<double, 6> faelle[] = {
        {1e17, 1e17, 0, 1, 0, 1},  {1e17, 1e17, 0, 1, 0.2, 0.3}, {-1e300, 1e300, 0, 1, 0, 1},
        {-inf, inf, 0, 1, 0, 1},   {0, 1, nan, 1, 0, 1},         {0, 1, 0, 1, nan, nan},
        {0, 1e17, 0, 1e-17, 0, 1},
    };
    for (const std::array<double, 6>& grenzen : faelle) {
        const EbenenLinien linien = ebenenLinien(p, grenzen);
        EXPECT_LE(linien.strecken.size(), static_cast<std::size_t>(hoechstensLinien));
        EXPECT_GE(linien.anzahl, 0);
    }
}

TEST(Berichte, VierStellen) {
    EXPECT_EQ(vierStellen(0.0920574617898323), 0.09206);
    EXPECT_EQ(vierStellen(1860.7), 1861.0);
    EXPECT_EQ(vierStellen(4.31631e-05), 4.316e-05);
    EXPECT_EQ(vierStellen(0.0), 0.0);
}

} // namespace
