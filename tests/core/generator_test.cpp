/*
 * Tests the double-precision linear step, the LcgSchritt stepper that must reproduce it bit for
 * bit, and the built-in generator. The double step is checked on a known sequence, on single
 * cases, and against exact integer arithmetic wherever a·(M - 1) + b stays below the exact limit.
 * LcgSchritt must recognise that exact range, agree with the double step bit for bit inside and
 * outside it, and jump ahead like single steps. The built-in generator must repeat with equal
 * seeds, react to every bit of the seed, give 24-bit values in [0, 1), and skip like draws.
 */
#include "generator/Generator.h"
#include "settings/ZahlText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <vector>

using namespace tyvarin;

namespace {

// Doubles compared bit for bit: -0 and +0 differ, NaN equals NaN of the same pattern.
std::uint64_t bits(double v) {
    // Compared as bit patterns, so a result of -0 against +0 or a different NaN counts as a
    // mismatch.
    return std::bit_cast<std::uint64_t>(v);
}

// ---------------------------------------------------------------------------
// The double step

TEST(LinearerSchritt, standardfolgeAusDerListe) {
    Zustand z{Zahl::ganz32(1), Zahl(), Zahl()};
    // 3x + 7 mod 23 from 1: 10, 37 mod 23 = 14, 49 mod 23 = 3, ... back to 1 after eleven steps,
    // then 10 and 14 again.
    const std::vector<double> erwartet{10, 14, 3, 16, 9, 11, 17, 12, 20, 21, 1, 10, 14};
    for (const double wert : erwartet) {
        GeneratorSchrittLinear(z, 3, 7, 23);
        EXPECT_EQ(z.x.wert(), wert);
        EXPECT_EQ(z.x.typ(), ZahlTyp::Doppelt);
    }
    // After the thirteenth step the state holds 14, 10 and 1: the previous values shift along.
    EXPECT_EQ(z.xVor1.wert(), 10.0);
    EXPECT_EQ(z.xVor2.wert(), 1.0);
    EXPECT_EQ(ZahlText(z.x), " 14");
}

TEST(LinearerSchritt, derStartwertWandertMitSeinemTyp) {
    // The start's type travels with it: Ganz32 moves to xVor1 and then xVor2, while each newly
    // computed value is a Doppelt.
    Zustand z{Zahl::ganz32(1), Zahl(), Zahl()};
    GeneratorSchrittLinear(z, 3, 7, 23);
    EXPECT_EQ(z.xVor1.typ(), ZahlTyp::Ganz32);
    EXPECT_EQ(z.xVor2.typ(), ZahlTyp::Leer);
    GeneratorSchrittLinear(z, 3, 7, 23);
    EXPECT_EQ(z.xVor2.typ(), ZahlTyp::Ganz32);
    EXPECT_EQ(z.xVor1.typ(), ZahlTyp::Doppelt);
}

struct SchrittFall {
    const char* name;
    double a, b, M, x;
    double erwartet;
};

class LinearerSchrittFall : public testing::TestWithParam<SchrittFall> {};

TEST_P(LinearerSchrittFall, rechnetInDoubles) {
    const auto& f = GetParam();
    EXPECT_EQ(linearerSchritt(f.a, f.b, f.M, f.x), f.erwartet);
}

// The result is a floor remainder in doubles: a fractional start gives 3·2.5 + 7 = 14.5; b = 50
// with a = 0 gives 50 - 46 = 4; 6 mod 2.5 = 1; a negative start gives 3·(-5) + 7 = -8, then 15,
// never below 0.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, LinearerSchrittFall,
    testing::Values(
        // The product 999999999^2 is rounded to a double; exact arithmetic would give 1.
        SchrittFall{"ProduktGerundet", 999999999, 0, 999999998, 999999999, 0},
        SchrittFall{"StartZweiKommaFuenf", 3, 7, 23, 2.5, 14.5},
        SchrittFall{"StartZwei", 3, 7, 23, 2, 13},
        SchrittFall{"ANullGibtBModM", 0, 50, 23, 17, 50 - 2 * 23},
        SchrittFall{"ANullBKleinerM", 0, 7, 23, 1e9, 7},
        SchrittFall{"BruchteilModul", 1, 0, 2.5, 6, 1},
        SchrittFall{"NegativerStart", 3, 7, 23, -5, 15}),
    [](const auto& info) { return info.param.name; });

TEST(LinearerSchritt, gleichtExakterArithmetikUnter2Hoch53) {
    std::mt19937_64 zufall(7);
    for (int fall = 0; fall < 200000; ++fall) {
        // M runs from 2 up to about 2^52; a below exakteGrenze / M keeps a·(M - 1) below
        // exakteGrenze, and b below the rest keeps a·(M - 1) + b there too.
        const std::uint64_t M = 2 + zufall() % (std::uint64_t{1} << (1 + fall % 52));
        const std::uint64_t a = zufall() % (exakteGrenze / M);
        const std::uint64_t b = zufall() % (exakteGrenze - a * (M - 1));
        const std::uint64_t x = zufall() % M;
        // schrittExakt must agree that every drawn case lies inside the exact range.
        ASSERT_TRUE(schrittExakt(a, b, M));
        const auto exakt = static_cast<double>((a * x + b) % M);
        ASSERT_EQ(linearerSchritt(static_cast<double>(a), static_cast<double>(b),
                                  static_cast<double>(M), static_cast<double>(x)),
                  exakt)
            << a << " " << b << " " << M << " " << x;
    }
}

// ---------------------------------------------------------------------------
// The fast stepper against the double step

struct ExaktFall {
    const char* name;
    double a, b, M;
    bool exakt;
};

class LcgSchrittExakt : public testing::TestWithParam<ExaktFall> {};

TEST_P(LcgSchrittExakt, erkenntDenExaktenBereich) {
    const auto& f = GetParam();
    EXPECT_EQ(LcgSchritt(f.a, f.b, f.M).exakt(), f.exakt);
}

// exakt() holds for whole, non-negative a, b and M ≥ 1 whose largest result a·(M - 1) + b stays
// below exakteGrenzeDoppelt: 1·999 + G - 1000 = G - 1 passes, G - 999 + 999 = G fails. M = 1 and a
// = 0 count as exact; fractions, negative b, M = 0, NaN and 37037038·999999998 + 1 do not.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, LcgSchrittExakt,
    testing::Values(
        ExaktFall{"Standard", 3, 7, 23, true},
        ExaktFall{"GroessterWertKnappUnter2Hoch53", 1, exakteGrenzeDoppelt - 1000, 1000, true},
        ExaktFall{"GroessterWertGleich2Hoch53", 1, exakteGrenzeDoppelt - 999, 1000, false},
        ExaktFall{"ProduktUeber2Hoch53", 37037038, 1, 999999999, false},
        ExaktFall{"Lcg2Hoch29", 1664525, 12345, 536870912, true},
        ExaktFall{"ANull", 0, 5, 23, true}, ExaktFall{"MEins", 5, 5, 1, true},
        ExaktFall{"BruchteilA", 2.5, 0, 23, false}, ExaktFall{"BruchteilM", 3, 7, 23.5, false},
        ExaktFall{"NegativesB", 3, -1, 23, false}, ExaktFall{"MNull", 3, 7, 0, false},
        ExaktFall{"MUeber2Hoch53", 0, 1, 2 * exakteGrenzeDoppelt, false},
        ExaktFall{"NaN", std::numeric_limits<double>::quiet_NaN(), 7, 23, false}),
    [](const auto& info) { return info.param.name; });

void vergleicheSchritt(const LcgSchritt& schritt, double a, double b, double M, double x) {
    ASSERT_EQ(bits(schritt.naechster(x)), bits(linearerSchritt(a, b, M, x)))
        << "a=" << a << " b=" << b << " M=" << M << " x=" << x;
}

// Every small a, b and M, with x also negative, fractional and past M, must match bit for bit.
TEST(LcgSchritt, gleichtDemDoppeltSchrittFuerKleineModuln) {
    for (double M = 1; M <= 40; ++M) {
        for (double a = 0; a <= 45; ++a) {
            for (double b = 0; b <= 45; ++b) {
                const LcgSchritt schritt(a, b, M);
                ASSERT_TRUE(schritt.exakt());
                for (double x = -3; x < M + 3; x += 0.5) {
                    vergleicheSchritt(schritt, a, b, M, x);
                }
            }
        }
    }
}

TEST(LcgSchritt, gleichtDemDoppeltSchrittFuerGrosseModuln) {
    std::mt19937_64 zufall(11);
    for (int fall = 0; fall < 20000; ++fall) {
        // M up to about 2^53; the odd cases let a reach 2^40 so a·(M - 1) + b can cross the exact
        // limit, where naechster must still give the double step's rounded result.
        const std::uint64_t M = 1 + zufall() % (std::uint64_t{1} << (1 + fall % 53));
        // Half of the cases stay below 2^53, the others may cross it.
        const std::uint64_t aGrenze = fall % 2 == 0 ? exakteGrenze / M : (std::uint64_t{1} << 40);
        const std::uint64_t a = zufall() % (aGrenze + 1);
        const std::uint64_t b = zufall() % (std::uint64_t{1} << (zufall() % 54));
        const double ad = static_cast<double>(a);
        const double bd = static_cast<double>(b);
        const double Md = static_cast<double>(M);
        const LcgSchritt schritt(ad, bd, Md);
        double x = static_cast<double>(zufall() % M);
        for (int k = 0; k < 20; ++k) {
            vergleicheSchritt(schritt, ad, bd, Md, x);
            x = linearerSchritt(ad, bd, Md, x);
        }
        // x = M - 1 gives the largest product, and x = M lies outside the range the steps produce.
        vergleicheSchritt(schritt, ad, bd, Md, Md - 1);
        vergleicheSchritt(schritt, ad, bd, Md, Md);
    }
}

TEST(LcgSchritt, sprungGleichtEinzelschritten) {
    std::mt19937_64 zufall(5);
    for (int fall = 0; fall < 500; ++fall) {
        // a and b may exceed M, and M stays below about 2^26 so every case is exact, which the
        // sprung comparison needs.
        const std::uint64_t M = 1 + zufall() % (std::uint64_t{1} << (1 + fall % 26));
        const std::uint64_t a = zufall() % (M + 3);
        const std::uint64_t b = zufall() % (M + 3);
        const LcgSchritt schritt(static_cast<double>(a), static_cast<double>(b),
                                 static_cast<double>(M));
        ASSERT_TRUE(schritt.exakt());
        const std::uint64_t start = zufall() % M;
        std::uint64_t wert = start;
        for (std::uint64_t n = 0; n < 300; ++n) {
            // sprung(start, n) equals n steps of naechsterGanz, n = 0 returning the start itself.
            ASSERT_EQ(schritt.sprung(start, n), wert) << a << " " << b << " " << M << " n=" << n;
            wert = schritt.naechsterGanz(wert);
        }
    }
}

// ---------------------------------------------------------------------------
// The built-in generator

std::vector<float> ziehe(double saat, int anzahl) {
    // A fresh generator, reset and seeded, so the draws depend on the seed alone.
    InternerGenerator g;
    g.Zuruecksetzen();
    g.Saeen(saat);
    std::vector<float> werte;
    for (int k = 0; k < anzahl; ++k) {
        werte.push_back(g.NaechsteZahl());
    }
    return werte;
}

TEST(InternerGenerator, gleicheSaatGibtGleicheFolge) {
    EXPECT_EQ(ziehe(0.5, 100), ziehe(0.5, 100));

    // Reset and seed make the earlier draws irrelevant.
    InternerGenerator g;
    g.Saeen(3.0);
    for (int k = 0; k < 17; ++k) {
        g.NaechsteZahl();
    }
    // Reset and seed must discard the 17 earlier draws and the earlier seed.
    g.Zuruecksetzen();
    g.Saeen(0.5);
    EXPECT_EQ(g.NaechsteZahl(), ziehe(0.5, 1).front());
}

TEST(InternerGenerator, jedesBitDerSaatZaehlt) {
    const std::vector<double> saaten{
        0.5,  std::nextafter(0.5, 1.0), std::nextafter(0.5, 0.0), 0.0, -0.0, 1.0, 4.0, 999999999.0,
        1e300};
    std::set<std::vector<float>> folgen;
    for (const double saat : saaten) {
        folgen.insert(ziehe(saat, 8));
    }
    EXPECT_EQ(folgen.size(), saaten.size());
}

TEST(InternerGenerator, werteIn0Bis1Mit24Bit) {
    InternerGenerator g;
    g.Saeen(0.5);
    double summe = 0;
    constexpr int anzahl = 1'000'000;
    for (int k = 0; k < anzahl; ++k) {
        // Each value lies in [0, 1) and is a whole multiple of 2^-24, so scaling by 2^24 must give
        // a whole number.
        const float v = g.NaechsteZahl();
        ASSERT_GE(v, 0.0F);
        ASSERT_LT(v, 1.0F);
        const float skaliert = v * 0x1p24F;
        ASSERT_EQ(skaliert, std::floor(skaliert));
        summe += v;
    }
    // A gross fault (a constant, a stuck bit) moves the mean far from 1/2.
    EXPECT_NEAR(summe / anzahl, 0.5, 0.002);
}

TEST(InternerGenerator, ueberspringenGleichtZiehen) {
    // Ueberspringen(n) must leave the same state as n draws, checked by equality and by the next
    // draw, from n = 0 up to 65537.
    for (const std::uint64_t n : {0ULL, 1ULL, 2ULL, 3ULL, 1000ULL, 65537ULL}) {
        InternerGenerator gezogen;
        gezogen.Saeen(0.25);
        for (std::uint64_t k = 0; k < n; ++k) {
            gezogen.NaechsteZahl();
        }
        InternerGenerator gesprungen;
        gesprungen.Saeen(0.25);
        gesprungen.Ueberspringen(n);
        EXPECT_EQ(gesprungen, gezogen) << n;
        EXPECT_EQ(gesprungen.NaechsteZahl(), gezogen.NaechsteZahl()) << n;
    }
}

TEST(InternerGenerator, schrittSchiebtUndZiehtEinfach) {
    InternerGenerator g;
    g.Saeen(0.5);
    Zustand z{Zahl::doppelt(0.5), Zahl(), Zahl()};
    // GeneratorSchrittIntern shifts the old x into xVor1 and takes one draw as an Einfach value,
    // the same first draw as seed 0.5 gives.
    GeneratorSchrittIntern(z, g);
    EXPECT_EQ(z.x.typ(), ZahlTyp::Einfach);
    EXPECT_EQ(z.xVor1, Zahl::doppelt(0.5));
    EXPECT_EQ(static_cast<float>(z.x.wert()), ziehe(0.5, 1).front());
}

} // namespace
