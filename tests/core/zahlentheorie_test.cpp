/*
 * Tests the number-theory tools: the gcd of a multiplier and a modulus given as doubles, the
 * trial-division factorisation of a modulus, and the exact U128 variants that reach up to 2^64.
 * Table cases run as parameterised suites named per case, while loops compare results against
 * independent references: a brute-force divisor search, std::gcd and istPrimzahl. Every invalid
 * input must produce an error code, no result and non-empty message lines, and the values as read
 * are still reported back. Below 2^53, the exact factorisation must agree piece by piece with the
 * double one.
 */
#include "tools/Zahlentheorie.h"

#include "analyse/Faktorisierung.h"
#include "generator/Modular.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace tyvarin;

namespace {

// NaN fails every comparison, so it checks that the range tests reject it instead of letting it
// slip past a failed "out of range" comparison.
const double keineZahl = std::numeric_limits<double>::quiet_NaN();

// Reference: the largest number that divides both, by trying every candidate.
std::uint64_t ggTDurchProbieren(std::uint64_t a, std::uint64_t m) {
    // Every number divides 0, so gcd(0, m) is m; without this the loop would start at min(0, m) =
    // 0 and the function would return 1.
    if (a == 0) {
        return m;
    }
    // Counting down from the smaller input makes the first common divisor found the largest, e.g.
    // a = 12, m = 18 tries 12 down to 7 in vain and stops at 6; candidate 1 is left to the final
    // return.
    for (std::uint64_t d = std::min(a, m); d > 1; --d) {
        if (a % d == 0 && m % d == 0) {
            return d;
        }
    }
    return 1;
}

// --- gcd --------------------------------------------------------------------

struct GgtFall {
    const char* name;
    double a;
    double m;
    double erwartet;
    // googletest prints a failing parameter by this name instead of dumping the struct's bytes.
    friend void PrintTo(const GgtFall& fall, std::ostream* os) { *os << fall.name; }
};

class GgtTabelle : public testing::TestWithParam<GgtFall> {};

TEST_P(GgtTabelle, liefertDenGgT) {
    const GgtFall& fall = GetParam();
    const GgtErgebnis ergebnis = ggT(fall.a, fall.m);
    EXPECT_EQ(ergebnis.fehler, ZahlentheorieFehler::Keiner);
    ASSERT_TRUE(ergebnis.ggt.has_value());
    EXPECT_EQ(*ergebnis.ggt, fall.erwartet);
    // The result echoes the modulus exactly as it was passed in.
    EXPECT_EQ(ergebnis.m, fall.m);
}

// 12.5 rounds half to even to 12 and gcd(12, 18) = 6; -0.4 rounds to 0, so the gcd is M itself,
// 18; the two largest cases are checked against std::gcd and against 69431, a factor the
// factorisation table lists for the same modulus.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, GgtTabelle,
    testing::Values(GgtFall{"Vorgabe", 3, 23, 1}, GgtFall{"a12M18", 12, 18, 6},
                    GgtFall{"a18M12", 18, 12, 6}, GgtFall{"aNull", 0, 23, 23},
                    GgtFall{"aGleichM", 23, 23, 23}, GgtFall{"MEins", 5, 1, 1},
                    GgtFall{"aGroesserAlsM", 1000, 24, 8},
                    GgtFall{"aGerundetAbHalbeZurGeraden", 12.5, 18, 6},
                    GgtFall{"aMinusNullKommaVierWirdNull", -0.4, 18, 18},
                    GgtFall{"GroessteEingaben", 999999999, 999999999, 999999999},
                    GgtFall{"GroessterModulUndMultiplikator", 2147483647, 9007199254740991.0,
                            static_cast<double>(std::gcd(std::uint64_t{2147483647},
                                                         std::uint64_t{9007199254740991}))},
                    GgtFall{"GroessterModulMitTeiler", 69431, 9007199254740991.0, 69431}),
    [](const auto& info) { return info.param.name; });

TEST(GgT, druecktDasGerundeteAOhneVorzeichenAus) {
    // 2.5 rounds to the even 2, not to 3.
    EXPECT_EQ(ggT(2.5, 10).a, 2.0);
    // -0.4 rounds to -0.0, and the reported a must carry no sign bit so it is never shown as a
    // negative zero.
    const GgtErgebnis minusNull = ggT(-0.4, 10);
    EXPECT_EQ(minusNull.a, 0.0);
    EXPECT_FALSE(std::signbit(minusNull.a));
}

TEST(GgT, stimmtMitDemProbierenUeberEin) {
    // All 61 × 60 = 3660 pairs with a in 0..60 and M in 1..60.
    for (std::uint64_t a = 0; a <= 60; ++a) {
        for (std::uint64_t m = 1; m <= 60; ++m) {
            const GgtErgebnis ergebnis = ggT(static_cast<double>(a), static_cast<double>(m));
            ASSERT_TRUE(ergebnis.ggt.has_value()) << a << ", " << m;
            EXPECT_EQ(*ergebnis.ggt, static_cast<double>(ggTDurchProbieren(a, m)))
                << "a = " << a << ", M = " << m;
        }
    }
}

TEST(GgT, zufaelligePaareBisZurEingabegrenze) {
    // A fixed seed makes the 20000 pairs the same on every run.
    std::mt19937_64 zufall(20240611);
    std::uniform_int_distribution<std::uint64_t> zahl(0, 999999999);
    for (int k = 0; k < 20000; ++k) {
        const std::uint64_t a = zahl(zufall);
        // M = 0 is rejected as an error, so a drawn 0 is raised to 1.
        const std::uint64_t m = std::max<std::uint64_t>(1, zahl(zufall));
        const GgtErgebnis ergebnis = ggT(static_cast<double>(a), static_cast<double>(m));
        ASSERT_TRUE(ergebnis.ggt.has_value());
        // Inputs stay below 10^9, so the gcd is an exact double and the cast loses nothing.
        const auto g = static_cast<std::uint64_t>(*ergebnis.ggt);
        ASSERT_EQ(g, std::gcd(a, m)) << "a = " << a << ", M = " << m;
        // Apart from matching std::gcd, g must actually divide both inputs.
        ASSERT_EQ(a % g, 0u);
        ASSERT_EQ(m % g, 0u);
    }
}

struct FehlerFall {
    const char* name;
    double a;
    double m;
    ZahlentheorieFehler erwartet;
    friend void PrintTo(const FehlerFall& fall, std::ostream* os) { *os << fall.name; }
};

class GgtFehler : public testing::TestWithParam<FehlerFall> {};

TEST_P(GgtFehler, meldetStattZuRechnen) {
    const FehlerFall& fall = GetParam();
    const GgtErgebnis ergebnis = ggT(fall.a, fall.m);
    EXPECT_EQ(ergebnis.fehler, fall.erwartet);
    // Every rejected input must leave ggt empty and give message lines to show in its place.
    EXPECT_FALSE(ergebnis.ggt.has_value());
    EXPECT_FALSE(fehlerZeilen(ergebnis.fehler).empty());
}

// M fails when zero, negative, fractional, NaN, infinite, huge or equal to exakteGrenzeDoppelt; a
// fails after rounding: -0.6 becomes -1 and 2147483647.5 rounds half to even to 2147483648, while
// -0.4 in the table above becomes 0 and passes.
INSTANTIATE_TEST_SUITE_P(
    Eingaben, GgtFehler,
    testing::Values(
        FehlerFall{"MNull", 3, 0, ZahlentheorieFehler::ModulUngueltig},
        FehlerFall{"MNegativ", 3, -5, ZahlentheorieFehler::ModulUngueltig},
        FehlerFall{"MGebrochen", 3, 2.5, ZahlentheorieFehler::ModulUngueltig},
        FehlerFall{"MKleinerEins", 3, 0.5, ZahlentheorieFehler::ModulUngueltig},
        FehlerFall{"MKeineZahl", 3, keineZahl, ZahlentheorieFehler::ModulUngueltig},
        FehlerFall{"MRiesig", 3, 1e300, ZahlentheorieFehler::ModulUngueltig},
        FehlerFall{"MZweiHoch53", 3, exakteGrenzeDoppelt, ZahlentheorieFehler::ModulUngueltig},
        FehlerFall{"MUnendlich", 3, std::numeric_limits<double>::infinity(),
                   ZahlentheorieFehler::ModulUngueltig},
        FehlerFall{"MUndANull", 0, 0, ZahlentheorieFehler::ModulUngueltig},
        FehlerFall{"aNegativ", -3, 23, ZahlentheorieFehler::MultiplikatorUngueltig},
        FehlerFall{"aRundetAufMinusEins", -0.6, 23, ZahlentheorieFehler::MultiplikatorUngueltig},
        FehlerFall{"aRundetUeber32Bit", 2147483647.5, 23,
                   ZahlentheorieFehler::MultiplikatorUngueltig},
        FehlerFall{"aRiesig", 1e300, 23, ZahlentheorieFehler::MultiplikatorUngueltig},
        FehlerFall{"aKeineZahl", keineZahl, 23, ZahlentheorieFehler::MultiplikatorUngueltig}),
    [](const auto& info) { return info.param.name; });

TEST(GgT, druecktBeiFehlerDieGelesenenWerteAus) {
    // Both values are out of range here, yet a and M come back exactly as read, neither rounded
    // nor cleared, so the entry can still be shown.
    const GgtErgebnis ergebnis = ggT(5e9, 2.5);
    EXPECT_EQ(ergebnis.m, 2.5);
    EXPECT_EQ(ergebnis.a, 5e9);
}

// --- error lines ---------------------------------------------------------------

TEST(FehlerZeilen, nennenDieGrenzenDerPruefung) {
    const auto modul = fehlerZeilen(ZahlentheorieFehler::ModulUngueltig);
    ASSERT_EQ(modul.size(), 2u);
    EXPECT_EQ(modul[0], "M muss eine ganze Zahl von");
    EXPECT_EQ(modul[1], "1 bis 2^64 sein.");

    const auto multiplikator = fehlerZeilen(ZahlentheorieFehler::MultiplikatorUngueltig);
    ASSERT_EQ(multiplikator.size(), 2u);
    EXPECT_EQ(multiplikator[0], "a muss zwischen 0 und");
    // The bound is cast to int64 so that to_string prints it without decimals.
    EXPECT_EQ(multiplikator[1],
              std::to_string(static_cast<std::int64_t>(groessterMultiplikator)) + " liegen.");

    // No error yields no lines at all.
    EXPECT_TRUE(fehlerZeilen(ZahlentheorieFehler::Keiner).empty());
}

TEST(FehlerZeilen, sindNichtLaengerAlsDieTrennlinie) {
    // The report's own 30-hyphen line fits the board; a message line must not
    // need noticeably more room.
    for (const auto fehler :
         {ZahlentheorieFehler::ModulUngueltig, ZahlentheorieFehler::MultiplikatorUngueltig}) {
        for (const std::string_view zeile : fehlerZeilen(fehler)) {
            EXPECT_LE(zeile.size(), ggtTrennlinie.size()) << zeile;
        }
    }
}

// --- factorisation --------------------------------------------------------------

struct ZerlegungsFall {
    const char* name;
    double m;
    std::vector<double> teiler;
    double rest;
    bool zerlegbar;
    friend void PrintTo(const ZerlegungsFall& fall, std::ostream* os) { *os << fall.name; }
};

class ZerlegungsTabelle : public testing::TestWithParam<ZerlegungsFall> {};

TEST_P(ZerlegungsTabelle, druecktDieFaktorenAus) {
    const ZerlegungsFall& fall = GetParam();
    const Faktorzerlegung zerlegung = zerlegeInFaktoren(fall.m);
    EXPECT_EQ(zerlegung.fehler, ZahlentheorieFehler::Keiner);
    EXPECT_EQ(zerlegung.m, fall.m);
    EXPECT_EQ(zerlegung.teiler, fall.teiler);
    EXPECT_EQ(zerlegung.rest, fall.rest);
    // The rest is printed only when it is above 1, so for M = 1 nothing beyond the teiler appears.
    EXPECT_EQ(zerlegung.restDrucken(), fall.rest > 1);
    EXPECT_EQ(zerlegung.zerlegbar, fall.zerlegbar);
    EXPECT_EQ(primzahlUrteil(zerlegung.zerlegbar),
              fall.zerlegbar ? "ist zerlegbar" : "ist eine Primzahl");
}

// 12 gives teiler {2, 2} and rest 3; 8 gives {2, 2} with rest 2, so the last prime stays in rest
// rather than teiler; 2 and 23 have no teiler; 1 has rest 1 and is not composite; 2^29 gives 28
// twos plus rest 2.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, ZerlegungsTabelle,
    testing::Values(
        ZerlegungsFall{"Vorgabe23", 23, {}, 23, false},
        ZerlegungsFall{"Zwoelf", 12, {2, 2}, 3, true},
        ZerlegungsFall{"ZweiOhneProbeteiler", 2, {}, 2, false},
        ZerlegungsFall{"Acht", 8, {2, 2}, 2, true},
        ZerlegungsFall{"EinsOhneFaktor", 1, {}, 1, false},
        ZerlegungsFall{"Quadrat25", 25, {5}, 5, true},
        ZerlegungsFall{"Primzahl999999937", 999999937, {}, 999999937, false},
        ZerlegungsFall{"Zahl999999999", 999999999, {3, 3, 3, 3, 37}, 333667, true},
        ZerlegungsFall{"ZweiHoch29", 536870912, std::vector<double>(28, 2.0), 2, true},
        ZerlegungsFall{"GroessterModul", 9007199254740991.0, {6361, 69431}, 20394401, true},
        ZerlegungsFall{
            "GroesstePrimzahlUnter2Hoch53", 9007199254740881.0, {}, 9007199254740881.0, false}),
    [](const auto& info) { return info.param.name; });

TEST(Zerlegung, faktorenMitDemRestInDruckreihenfolge) {
    // faktoren() appends the rest to teiler only when it is printed: 999999999 gives the four 3s
    // and 37 followed by 333667, while 1 gives nothing.
    EXPECT_EQ(zerlegeInFaktoren(999999999).faktoren(),
              (std::vector<double>{3, 3, 3, 3, 37, 333667}));
    EXPECT_EQ(zerlegeInFaktoren(8).faktoren(), (std::vector<double>{2, 2, 2}));
    EXPECT_TRUE(zerlegeInFaktoren(1).faktoren().empty());
}

// Every factorisation up to the input limit multiplies back, is ascending and
// consists of primes; the verdict matches an independent primality test.
void pruefeGegenReferenz(std::uint64_t m) {
    // A fatal ASSERT here returns from this helper only, so the calling loop carries on with the
    // next modulus.
    const Faktorzerlegung zerlegung = zerlegeInFaktoren(static_cast<double>(m));
    ASSERT_EQ(zerlegung.fehler, ZahlentheorieFehler::Keiner) << m;
    const std::vector<double> faktoren = zerlegung.faktoren();
    std::uint64_t produkt = 1;
    double vorher = 0;
    for (const double faktor : faktoren) {
        const auto f = static_cast<std::uint64_t>(faktor);
        // Each factor must be a whole number, so casting it to an integer and back must return it
        // unchanged.
        ASSERT_EQ(static_cast<double>(f), faktor) << m;
        ASSERT_TRUE(istPrimzahl(f)) << f << " in " << m;
        // vorher starts at 0, below any factor, so the first comparison always passes.
        ASSERT_GE(faktor, vorher) << m;
        vorher = faktor;
        // The factors multiply up to m, so each partial product stays at or below m and cannot
        // overflow.
        produkt *= f;
    }
    ASSERT_EQ(produkt, m);
    // A prime and 1 both count as not composite.
    ASSERT_EQ(zerlegung.zerlegbar, m > 1 && !istPrimzahl(m)) << m;
}

TEST(Zerlegung, alleKleinenZahlen) {
    // Every modulus from 1 to 5000.
    for (std::uint64_t m = 1; m <= 5000; ++m) {
        pruefeGegenReferenz(m);
    }
}

TEST(Zerlegung, zufaelligeModulnBisZurEingabegrenze) {
    std::mt19937_64 zufall(19);
    // Moduli are drawn from 1 upward, since 0 is invalid; seed 19 keeps the draw fixed.
    std::uniform_int_distribution<std::uint64_t> zahl(1, 999999999);
    for (int k = 0; k < 2000; ++k) {
        pruefeGegenReferenz(zahl(zufall));
    }
}

TEST(Zerlegung, produkteGrosserPrimzahlen) {
    // Two primes near the root of the largest modulus: the longest first pass.
    pruefeGegenReferenz(std::uint64_t{94906249} * 94906247);
    // One factor of 2, then a large prime left as the rest.
    pruefeGegenReferenz(std::uint64_t{2} * 4503599627370449);
    // A prime square: the single trial divisor equals the rest.
    pruefeGegenReferenz(std::uint64_t{94906249} * 94906249);
}

// The parameter is the modulus itself, and every listed value is invalid.
class ZerlegungsFehler : public testing::TestWithParam<double> {};

TEST_P(ZerlegungsFehler, meldetStattZuRechnen) {
    const Faktorzerlegung zerlegung = zerlegeInFaktoren(GetParam());
    EXPECT_EQ(zerlegung.fehler, ZahlentheorieFehler::ModulUngueltig);
    // An invalid modulus leaves no teiler, no printed rest and empty faktoren, so nothing reaches
    // the output.
    EXPECT_TRUE(zerlegung.teiler.empty());
    EXPECT_FALSE(zerlegung.restDrucken());
    EXPECT_TRUE(zerlegung.faktoren().empty());
}

INSTANTIATE_TEST_SUITE_P(Eingaben, ZerlegungsFehler,
                         testing::Values(0.0, -5.0, 2.5, 0.5, keineZahl, 1e300, exakteGrenzeDoppelt,
                                         -std::numeric_limits<double>::infinity()));

} // namespace

// --- whole texts up to 2^64 ------------------------------------------------------

struct GanzerGgtFall {
    const char* name;
    U128 a;
    U128 m;
    U128 erwartet;
};

TEST(GanzGgT, exaktBisZweiHoch64) {
    // 2^64 fits in U128 and is the largest accepted modulus; 2^64 + 1 is rejected below.
    constexpr U128 zweiHoch64 = U128{1} << 64U;
    // The multiplier 6364136223846793005 is odd, so its gcd with 2^64 is 1, while 2^40 divides
    // 2^64 and is therefore its own gcd.
    const std::vector<GanzerGgtFall> faelle{
        {"standard", 3, 23, 1},
        {"aNull", 0, 9007199254740881ULL, 9007199254740881ULL},
        {"aGleichM", 9007199254740881ULL, 9007199254740881ULL, 9007199254740881ULL},
        // 9007199254740881 = 2^53 - 111 is prime; 3·that shares it with 6·that.
        {"jenseitsZweiHoch53", 3 * U128{9007199254740881ULL}, 6 * U128{9007199254740881ULL},
         3 * U128{9007199254740881ULL}},
        {"zweiHoch64", 6364136223846793005ULL, zweiHoch64, 1},
        {"zweiHoch64GeradesA", U128{1} << 40U, zweiHoch64, U128{1} << 40U},
        {"mEins", 12, 1, 1},
    };
    for (const GanzerGgtFall& f : faelle) {
        // Each case must produce a gcd and echo back both a and M unchanged.
        const GanzerGgt g = ganzGgT(f.a, f.m);
        ASSERT_TRUE(g.ggt) << f.name;
        EXPECT_TRUE(*g.ggt == f.erwartet) << f.name;
        EXPECT_TRUE(g.a == f.a && g.m == f.m) << f.name;
    }
    // M = 0 is rejected here just as in the double path.
    EXPECT_EQ(ganzGgT(3, 0).fehler, ZahlentheorieFehler::ModulUngueltig);
    EXPECT_EQ(ganzGgT(3, zweiHoch64 + 1).fehler, ZahlentheorieFehler::ModulUngueltig);
}

TEST(GanzZerlegen, wieDieProbedivisionNurExakt) {
    // Below 2^53 the exact path prints what the trial division prints.
    for (const double m :
         {1.0, 2.0, 8.0, 12.0, 23.0, 999999999.0, 536870912.0, 9007199254740991.0}) {
        const Faktorzerlegung probe = zerlegeInFaktoren(m);
        // Each m is a whole double below 2^53, so its cast to U128 is exact.
        const GanzeZerlegung ganz = ganzZerlegen(static_cast<U128>(m));
        ASSERT_EQ(ganz.teiler.size(), probe.teiler.size()) << m;
        for (std::size_t k = 0; k < probe.teiler.size(); ++k) {
            EXPECT_EQ(static_cast<double>(ganz.teiler[k]), probe.teiler[k]) << m;
        }
        EXPECT_EQ(ganz.restDrucken(), probe.restDrucken()) << m;
        // The rest is compared after a cast to double, which is exact at these sizes.
        EXPECT_EQ(static_cast<double>(ganz.rest), probe.rest) << m;
        EXPECT_EQ(ganz.zerlegbar, probe.zerlegbar) << m;
    }
    // Beyond 2^53: 2^53 - 111 is prime, 2^64 - 59 is the largest prime below 2^64,
    // 2^64 = 2^64.
    const GanzeZerlegung prim = ganzZerlegen(9007199254740881ULL);
    EXPECT_TRUE(prim.teiler.empty());
    EXPECT_TRUE(prim.rest == 9007199254740881ULL);
    EXPECT_FALSE(prim.zerlegbar);
    // The largest prime below 2^64 must come out with no teiler and itself as the rest.
    const GanzeZerlegung gross = ganzZerlegen((U128{1} << 64U) - 59);
    EXPECT_FALSE(gross.zerlegbar);
    EXPECT_TRUE(gross.rest == (U128{1} << 64U) - 59);
    // 2^64 splits the way 8 does: 63 twos as teiler, and the 64th stays as rest 2.
    const GanzeZerlegung zweierpotenz = ganzZerlegen(U128{1} << 64U);
    EXPECT_EQ(zweierpotenz.teiler.size(), 63U);
    EXPECT_TRUE(zweierpotenz.rest == 2);
    EXPECT_TRUE(zweierpotenz.zerlegbar);
    // 3·p gives the single teiler 3 and leaves p, beyond 2^53, as the rest.
    const GanzeZerlegung produkt = ganzZerlegen(U128{9007199254740881ULL} * 3);
    ASSERT_EQ(produkt.teiler.size(), 1U);
    EXPECT_TRUE(produkt.teiler[0] == 3 && produkt.rest == 9007199254740881ULL);
    EXPECT_EQ(ganzZerlegen(0).fehler, ZahlentheorieFehler::ModulUngueltig);
}
