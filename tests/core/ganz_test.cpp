// The exact path of whole generators: the text reader, the one reading rule, the
// 128-bit step with its three remainders, and the period run on it. The first values of
// each generator were computed with Python's big integers and stand here as literals.
#include "generator/GanzGraphikStrecke.h"
#include "generator/GanzLesen.h"
#include "generator/GanzSchritt.h"
#include "settings/ZahlText.h"
#include "tools/Periode.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace tyvarin;

namespace {

// 2^e as a 128-bit value; e must stay below 128 for the shift to be defined.
constexpr U128 zweiHoch(unsigned e) {
    return U128{1} << e;
}

// Expected and read values are compared as decimal text, so a mismatch prints as digits.
std::string text(U128 v) {
    return ganzText(v);
}

// ---------------------------------------------------------------------------
// The text reader

struct LeseFall {
    // One reader case: the text, whether it reads as a whole number up to 2^64, and the value then
    // expected.
    const char* name;
    const char* text;
    bool ganz;
    U128 wert;
};

class GanzLesenFall : public testing::TestWithParam<LeseFall> {};

TEST_P(GanzLesenFall, liestWieZahlLesenAberExakt) {
    const LeseFall& f = GetParam();
    // nullopt only for texts that read as a number but not a whole one in [0, 2^64]; texts that
    // are no number read as 0, as the cases Leer and KeineZahl expect.
    const std::optional<U128> gelesen = ganzLesen(f.text);
    ASSERT_EQ(gelesen.has_value(), f.ganz);
    if (f.ganz) {
        EXPECT_EQ(text(*gelesen), text(f.wert));
    }
}

// 2^64 is accepted and 2^64 + 1 rejected; a fraction that an exponent makes whole ("2.5e1" is 25)
// passes, while "1e-3" and "2.5" fail; "-0" and zero with a huge exponent read as 0; leading
// blanks are skipped and reading stops at the first character that cannot continue the number, so
// "12,5" is 12 and "3e" is 3.
INSTANTIATE_TEST_SUITE_P(
    Texte, GanzLesenFall,
    testing::Values(
        LeseFall{"Ziffern", "1103515245", true, 1103515245},
        LeseFall{"ZwanzigZiffern", "11960119808228829710", true, (U128{11960119808228829710ULL})},
        LeseFall{"ZweiHoch64", "18446744073709551616", true, zweiHoch(64)},
        LeseFall{"UeberZweiHoch64", "18446744073709551617", false, 0},
        LeseFall{"Exponent", "1e9", true, 1000000000},
        LeseFall{"ExponentGross", "1.8E19", true, (U128{18000000000000000000ULL})},
        LeseFall{"PunktMitNullen", "7.000", true, 7},
        LeseFall{"BruchImExponent", "2.5e1", true, 25}, LeseFall{"Bruch", "2.5", false, 0},
        LeseFall{"KleinerExponent", "1e-3", false, 0}, LeseFall{"Negativ", "-5", false, 0},
        LeseFall{"NegativeNull", "-0", true, 0},
        LeseFall{"NullMitRiesigemExponent", "0e999999999999", true, 0},
        LeseFall{"Leer", "", true, 0}, LeseFall{"KeineZahl", "abc", true, 0},
        LeseFall{"BlankVorneRestHinten", "  42abc", true, 42},
        LeseFall{"KommaEndet", "12,5", true, 12}, LeseFall{"ExponentOhneZiffern", "3e", true, 3},
        LeseFall{"ExponentJenseits", "1e400", false, 0},
        LeseFall{"FuehrendeNullen", "000123", true, 123}),
    [](const auto& info) { return std::string(info.param.name); });

// ganzText writes every digit of values past 2^53; ZahlText puts a blank before the digits of an
// exact value, and the double form keeps only 15 significant digits with an exponent.
TEST(GanzText, schreibtJedeZiffer) {
    EXPECT_EQ(ganzText(0), "0");
    EXPECT_EQ(ganzText(zweiHoch(64)), "18446744073709551616");
    EXPECT_EQ(ZahlText(Zahl::exakt(11960119808228829710ULL)), " 11960119808228829710");
    EXPECT_EQ(ZahlText(Zahl::exakt(0)), " 0");
    // The double of the same value would lose digits.
    EXPECT_EQ(ZahlText(Zahl::doppelt(11960119808228829710.0)), " 1.19601198082288E+19");
}

TEST(ExakteZahl, vergleichtAlsGanzeZahlUndRechnetAlsDoppelt) {
    // Two values whose doubles coincide.
    const Zahl l = Zahl::exakt(18446744073709551615ULL);
    const Zahl r = Zahl::exakt(18446744073709551614ULL);
    EXPECT_EQ(l.wert(), r.wert());
    EXPECT_FALSE(l == r);
    EXPECT_TRUE(r < l);
    // Mixing an exact value with a ganz16 in arithmetic yields a Doppelt, and abrunden leaves an
    // exact value as it is.
    EXPECT_EQ((Zahl::exakt(3) + Zahl::ganz16(1)).typ(), ZahlTyp::Doppelt);
    EXPECT_EQ(abrunden(l), l);
}

// ---------------------------------------------------------------------------
// The exact step

struct FolgenFall {
    const char* name;
    GanzGenerator g;
    GanzSchritt::Art art;
    // The expected sequence starts at x(1), the value after the first step from the start.
    std::vector<std::uint64_t> folge; // x(1), x(2), ... from Python's big integers
};

class GanzSchrittFall : public testing::TestWithParam<FolgenFall> {};

TEST_P(GanzSchrittFall, ersteWerteWieMitGrossenGanzenZahlen) {
    const FolgenFall& f = GetParam();
    // The constructor picks the remainder path (Art) from the generator; the cases below pin which
    // path each modulus takes.
    const GanzSchritt schritt(f.g);
    EXPECT_EQ(schritt.art(), f.art);
    // ersterSchritt reduces the start and takes the first step, giving x(1); naechster then
    // advances one step from a value already in [0, M).
    std::uint64_t x = schritt.ersterSchritt(f.g.start);
    for (std::size_t k = 0; k < f.folge.size(); ++k) {
        EXPECT_EQ(x, f.folge[k]) << "x(" << k + 1 << ")";
        // The jump from x(1) lands on the same value.
        EXPECT_EQ(schritt.sprung(f.folge[0], k), f.folge[k]);
        x = schritt.naechster(x);
    }
}

// Powers of two, 2^64 and M = 1 included, take Maske; 2^31 - 1 takes Mersenne; nine-digit moduli
// take Klein; 2^64 - 59 takes Gross. In ProduktUeber2Hoch53, a mod M = 1 and start mod M = 1, so
// x(1) = 1·1 + 0 = 1 and the sequence stays at 1, where the double product 999999999^2 rounds. In
// StartGleichZweiHoch64 the start reduces to 0, so x(1) = 7, then 3·7 + 7 = 28, 91, ...
INSTANTIATE_TEST_SUITE_P(
    Generatoren, GanzSchrittFall,
    testing::Values(
        // The C library's generator: the double path listed 1103527590, 377401600, 333417792.
        FolgenFall{"CBibliothek2Hoch31",
                   {1103515245, 12345, zweiHoch(31), 1},
                   GanzSchritt::Art::Maske,
                   {1103527590, 377401575, 662824084, 1147902781, 2035015474, 368800899}},
        FolgenFall{"Java2Hoch48",
                   {25214903917ULL, 11, zweiHoch(48), 1},
                   GanzSchritt::Art::Maske,
                   {25214903928ULL, 206026503483683ULL, 245470556921330ULL, 105707381795861ULL,
                    223576932655868ULL, 102497929776471ULL}},
        FolgenFall{"Knuth2Hoch64",
                   {6364136223846793005ULL, 1442695040888963407ULL, zweiHoch(64), 1},
                   GanzSchritt::Art::Maske,
                   {7806831264735756412ULL, 9396908728118811419ULL, 11960119808228829710ULL,
                    7062582979898595269ULL, 14673421054488193520ULL, 9232803539723513983ULL}},
        // A modulus just below 2^64 that is not a power of two: the two-word remainder.
        FolgenFall{"Knuth2Hoch64Minus59",
                   {6364136223846793005ULL, 1442695040888963407ULL, zweiHoch(64) - 59, 1},
                   GanzSchritt::Art::Gross,
                   {7806831264735756412ULL, 2284500127029740508ULL, 13237449232632032374ULL,
                    5525608584407284834ULL, 18376420014560002432ULL, 15079486953931511308ULL}},
        // Nine digits each, as typed fields allow.
        FolgenFall{"NeunStellenGetippt",
                   {123456789, 987654321, 999999937, 1},
                   GanzSchritt::Art::Klein,
                   {111111173, 492455908, 943626560, 439688280, 617185182, 576084397}},
        FolgenFall{"ProduktUeber2Hoch53",
                   {999999999, 0, 999999998, 999999999},
                   GanzSchritt::Art::Klein,
                   {1, 1, 1}},
        FolgenFall{"Minimalstandard",
                   {16807, 0, zweiHoch(31) - 1, 1},
                   GanzSchritt::Art::Mersenne,
                   {16807, 282475249, 1622650073, 984943658, 1144108930, 470211272}},
        FolgenFall{"StartGleichZweiHoch64",
                   {3, 7, zweiHoch(64), zweiHoch(64)},
                   GanzSchritt::Art::Maske,
                   {7, 28, 91, 280, 847, 2548}},
        FolgenFall{"ModulEins", {5, 3, 1, 9}, GanzSchritt::Art::Maske, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The two remainders without division against the compiler's 128-bit remainder, over
// random generators of every size up to 2^64, the moduli near the ends included.
TEST(GanzSchritt, restOhneDivisionWieDerRestDerDivision) {
    // Fixed seed, so every run tests the same 3000 generators.
    std::mt19937_64 zufall(20261213);
    for (int fall = 0; fall < 3000; ++fall) {
        // bits cycles through 2 to 64; setting bit bits - 1 gives m exactly that many bits, so
        // bits = 2 gives m of 2 or 3 and bits = 64 a value of at least 2^63.
        const unsigned bits = 2 + static_cast<unsigned>(fall % 63);
        std::uint64_t m = (zufall() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1));
        if (fall % 7 == 0) {
            // Every seventh case uses one of 2^64 - 1 down to 2^64 - 5, where the two-word
            // remainder has least room.
            m = ~std::uint64_t{0} - static_cast<std::uint64_t>(fall % 5); // next to 2^64
        }
        if (m < 3) {
            // bits = 2 can draw m = 2; it is raised to 3, so every modulus here is at least 3.
            m = 3;
        }
        const GanzGenerator g{zufall(), zufall(), m, zufall()};
        const GanzSchritt schritt(g);
        // The reference works in 128 bits: a and x are below 2^64, so a·x + b stays below 2^128
        // and % m is exact.
        const U128 a = g.a % m;
        const U128 b = g.b % m;
        // The random start is reduced first because naechster expects a value below M.
        std::uint64_t x = static_cast<std::uint64_t>(g.start % m);
        for (int k = 0; k < 20; ++k) {
            const auto erwartet = static_cast<std::uint64_t>((a * x + b) % m);
            ASSERT_EQ(schritt.naechster(x), erwartet) << "M = " << m << ", x = " << x;
            x = erwartet;
        }
        // The largest value, where the two-word remainder has least room.
        const std::uint64_t groesster = m - 1;
        ASSERT_EQ(schritt.naechster(groesster),
                  static_cast<std::uint64_t>((a * groesster + b) % m));
    }
}

// Each remainder path against the plain 128-bit remainder, and the one jump ahead against
// single steps, at the moduli where a path begins or ends.
struct KernFall {
    const char* name;
    U128 a, b, M;
    GanzSchritt::Art art;
};

class GanzSchrittKern : public testing::TestWithParam<KernFall> {};

TEST_P(GanzSchrittKern, schrittUndSprungWieDieSchlichteRechnung) {
    const KernFall& f = GetParam();
    // Built from a, b and M directly rather than from a GanzGenerator, with no start.
    const GanzSchritt schritt(f.a, f.b, f.M);
    ASSERT_EQ(schritt.art(), f.art);
    const U128 a = f.a % f.M;
    const U128 b = f.b % f.M;
    // The plain 128-bit step, the reference for every path and every jump.
    const auto bezug = [&](std::uint64_t x) {
        return static_cast<std::uint64_t>((a * x + b) % f.M);
    };
    // The ends of [0, M) and values spread over it.
    std::mt19937_64 zufall(7);
    // 0, M - 1 and the middle of [0, M), then 200 random values in it.
    std::vector<std::uint64_t> werte{0, static_cast<std::uint64_t>(f.M - 1),
                                     static_cast<std::uint64_t>((f.M - 1) / 2)};
    for (int k = 0; k < 200; ++k) {
        werte.push_back(static_cast<std::uint64_t>(zufall() % f.M));
    }
    for (const std::uint64_t x : werte) {
        ASSERT_EQ(schritt.naechster(x), bezug(x)) << "x = " << x;
        // mitArt hands the lambda the chosen path in a form usable as a template argument, so
        // naechsterAuf runs that path directly and must agree with naechster and the reference.
        schritt.mitArt(
            [&](auto art) { ASSERT_EQ(schritt.naechsterAuf<art()>(x), bezug(x)) << "x = " << x; });
    }
    // The jump ahead by k against k single steps, from both ends of the range.
    for (const std::uint64_t start : {std::uint64_t{0}, static_cast<std::uint64_t>(f.M - 1)}) {
        std::uint64_t x = start;
        for (std::uint64_t k = 0; k <= 3000; ++k) {
            // Every k below 70 and every 97th k up to 3000 are checked against the single steps,
            // from both start values.
            if (k < 70 || k % 97 == 0) {
                ASSERT_EQ(schritt.sprung(start, k), x) << "k = " << k;
            }
            x = bezug(x);
        }
    }
    // Jumps compose: 2^40 steps as 2^39 and 2^39, and past 2^64 steps.
    const std::uint64_t x = werte.back();
    // A jump of 2^40 must equal two jumps of 2^39, and step counts past 2^64 are accepted: 2^64 +
    // 5 equals 2^64 followed by 5.
    EXPECT_EQ(schritt.sprung(x, zweiHoch(40)),
              schritt.sprung(schritt.sprung(x, zweiHoch(39)), zweiHoch(39)));
    EXPECT_EQ(schritt.sprung(x, zweiHoch(64) + 5),
              schritt.sprung(schritt.sprung(x, zweiHoch(64)), 5));
}

// Moduli at the borders of each path: 2 is Maske, 3 = 2^2 - 1 Mersenne, 2^31 - 1 Mersenne with its
// largest a and b. 2^61 - 1 is Mersenne with a = 3 but Gross with a = 37, so the factor's size
// also decides the path; 2^64 - 1 falls back to Gross. In ParameterUeberM, a = 2^64 and b = 2^64 -
// 1 are reduced mod 1000003 before stepping.
INSTANTIATE_TEST_SUITE_P(
    Moduln, GanzSchrittKern,
    testing::Values(
        KernFall{"Zwei", 3, 1, 2, GanzSchritt::Art::Maske},
        KernFall{"Drei", 2, 2, 3, GanzSchritt::Art::Mersenne},
        KernFall{"Minimalstandard", 16807, 0, zweiHoch(31) - 1, GanzSchritt::Art::Mersenne},
        KernFall{"MersenneGroessteWerte", zweiHoch(31) - 2, zweiHoch(31) - 2, zweiHoch(31) - 1,
                 GanzSchritt::Art::Mersenne},
        KernFall{"Mersenne61KleinerFaktor", 3, 5, zweiHoch(61) - 1, GanzSchritt::Art::Mersenne},
        KernFall{"Mersenne61GrosserFaktor", 37, 5, zweiHoch(61) - 1, GanzSchritt::Art::Gross},
        KernFall{"Numerical2Hoch32", 1664525, 1013904223, zweiHoch(32), GanzSchritt::Art::Maske},
        KernFall{"NeunStellen", 123456789, 987654321, 999999937, GanzSchritt::Art::Klein},
        KernFall{"Java2Hoch48", 25214903917ULL, 11, zweiHoch(48), GanzSchritt::Art::Maske},
        KernFall{"Knuth2Hoch63", 6364136223846793005ULL, 1442695040888963407ULL, zweiHoch(63),
                 GanzSchritt::Art::Maske},
        KernFall{"Knuth2Hoch64", 6364136223846793005ULL, 1442695040888963407ULL, zweiHoch(64),
                 GanzSchritt::Art::Maske},
        KernFall{"UngeradeNahe2Hoch64", 6364136223846793005ULL, 1442695040888963407ULL,
                 zweiHoch(64) - 59, GanzSchritt::Art::Gross},
        // 2^64 - 1 has the Mersenne form, but its fold would shift by 64.
        KernFall{"ZweiHoch64MinusEins", 1, 5, zweiHoch(64) - 1, GanzSchritt::Art::Gross},
        // a and b beyond M are reduced first.
        KernFall{"ParameterUeberM", zweiHoch(64), zweiHoch(64) - 1, 1000003,
                 GanzSchritt::Art::Klein}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GanzSchritt, beschreibungMitReduziertenParametern) {
    // The description shows a, b and M reduced: 2^64 + 3 mod 2^64 gives the factor 3 in the second
    // case.
    EXPECT_EQ(GanzSchritt(16807, 0, zweiHoch(31) - 1).beschreibung(),
              "x(n+1) = (16807·x(n) + 0) mod 2147483647");
    EXPECT_EQ(GanzSchritt(zweiHoch(64) + 3, 7, zweiHoch(64)).beschreibung(),
              "x(n+1) = (3·x(n) + 7) mod 18446744073709551616");
}

// Where the double step is exact (a*(M-1) + b < 2^53), the exact step gives its values.
TEST(GanzSchritt, gleichDemDoppeltenSchrittWoDerExaktIst) {
    // Each case keeps a·(M - 1) + b below 2^53: for 3, 7, 23 that is 3·22 + 7 = 73.
    const std::vector<GanzGenerator> faelle{
        {3, 7, 23, 1}, {1664525, 12345, zweiHoch(29), 1}, {16807, 0, 2147483647, 1}, {5, 1, 8, 0}};
    for (const GanzGenerator& g : faelle) {
        const GanzSchritt schritt(g);
        auto ganz = static_cast<std::uint64_t>(g.start);
        double doppelt = static_cast<double>(g.start);
        // 1000 steps side by side; each exact value must equal the double step's value converted
        // back.
        for (int k = 0; k < 1000; ++k) {
            ganz = schritt.naechster(ganz);
            doppelt = linearerSchritt(static_cast<double>(g.a), static_cast<double>(g.b),
                                      static_cast<double>(g.M), doppelt);
            ASSERT_EQ(static_cast<double>(ganz), doppelt);
        }
    }
}

// ---------------------------------------------------------------------------
// The period run on the exact step

TEST(GanzPeriodenLauf, meldetDiePeriodeUndSpringtZumEnde) {
    // The C generator has full period 2^31: x(1) comes back first at 2^31.
    const GanzGenerator g{1103515245, 12345, zweiHoch(31), 1};
    // The C library generator of the cases above.
    const GanzSchritt f(g);
    const std::uint64_t bezug = f.ersterSchritt(g.start);
    // A run from x(0) = 1 over 2^32 + 5 steps, reporting each return to the reference x(1).
    PeriodenLauf lauf(g, {Zahl::ganz32(1), Zahl(), Zahl()}, 0, 2147483648.0 * 2 + 5, bezug, "");
    while (!lauf.fertig()) {
        // rechne works in pieces of 2^20 steps until the run is done.
        lauf.rechne(1U << 20U);
    }
    // Both reports, at 2^31 and 2^32, each on its own line after a blank.
    EXPECT_EQ(lauf.periodenText(), " 2147483648\r\n 4294967296\r\n");
    // The last value is x(2^32 + 6) = x(6): one full period twice, then five steps more.
    EXPECT_EQ(lauf.zustand().x.typ(), ZahlTyp::Exakt);
    // x(6) = 368800899 and x(5) = 2035015474 are the fifth and sixth values of the
    // CBibliothek2Hoch31 sequence; the state keeps the exact type.
    EXPECT_EQ(lauf.zustand().x.ganz(), 368800899U);
    EXPECT_EQ(lauf.zustand().xVor1.ganz(), 2035015474U);
}

TEST(GanzPeriodenLauf, gleichDerSchlichtenSchleifeWoDieExaktIst) {
    // a = 1, b = 0: period 1, many reports, and the full text.
    for (const GanzGenerator& g : {GanzGenerator{1, 0, 23, 5}, GanzGenerator{3, 7, 23, 1},
                                   GanzGenerator{2, 0, 8, 1}, GanzGenerator{5, 1, 536870912, 1}}) {
        // 5000 steps is small enough for the double loop; the first generator has period 1, so it
        // reports at every step.
        const double n = 5000;
        const GanzSchritt f(g);
        const auto start = static_cast<std::int32_t>(g.start);
        // The double loop with the double reference from periodenBezugLinear, the pattern the
        // exact run must match in text, hits and final state.
        const PeriodenErgebnis schlicht = periodenLaufSchlicht(
            static_cast<double>(g.a), static_cast<double>(g.b), static_cast<double>(g.M),
            {Zahl::ganz32(start), Zahl(), Zahl()}, 0, n,
            periodenBezugLinear(static_cast<double>(g.a), static_cast<double>(g.b),
                                static_cast<double>(g.M), start),
            "");
        PeriodenLauf lauf(g, {Zahl::ganz32(start), Zahl(), Zahl()}, 0, n, f.ersterSchritt(g.start),
                          "");
        // A single rechne(1) call already brings these 5000-step runs to their end.
        lauf.rechne(1);
        ASSERT_TRUE(lauf.fertig());
        EXPECT_EQ(lauf.periodenText(), schlicht.periodenText);
        EXPECT_EQ(lauf.treffer(), schlicht.treffer);
        EXPECT_EQ(lauf.zustand().x.wert(), schlicht.zustand.x.wert());
        EXPECT_EQ(lauf.zustand().xVor2.wert(), schlicht.zustand.xVor2.wert());
    }
}

// ---------------------------------------------------------------------------
// The plot loop on the exact step

TEST(GanzGraphikStrecke, dieselbenPunkteWieSchrittFuerSchritt) {
    // The 2^64 generator, whose values are not exact as doubles, so only the exact step can find
    // its points.
    const GanzGenerator g{6364136223846793005ULL, 1442695040888963407ULL, zweiHoch(64), 1};
    const GanzSchritt f(g);
    // A slab in z and the whole of x and y.
    const double M = 0x1p64;
    // The whole range in x and y, and z from M/4 to M/2, so about a quarter of the values fall
    // into the slab.
    const GraphikGrenzen grenzen{0, M, 0, M, 0.25 * M, 0.5 * M};
    // The start state built from the start 1 and its next two values, x(1) and x(2); the other
    // fields are zero.
    const GanzGraphikWerte anfang{
        1, f.ersterSchritt(1), f.naechster(f.ersterSchritt(1)), 0, 0, 0, false, 0};
    GanzGraphikStrecke strecke(f, grenzen, f.ersterSchritt(1), anfang);
    std::vector<double> punkte;
    bool wache = true;
    // Steps 3 up to 20003; the callback keeps the oldest and newest value of each triple that
    // lands in the slab, and the last lambda accepts every value.
    strecke.rechne(
        3, 20003, wache,
        [&](double xVor2, double, double x, double, double, double) {
            punkte.push_back(xVor2);
            punkte.push_back(x);
        },
        [](std::uint64_t) { return true; });
    // The same triples, one step at a time.
    std::vector<double> erwartet;
    // The reference walks the same triples from the start state, testing the newest value against
    // the slab [2^62, 2^63].
    std::uint64_t vor2 = anfang.xVor1;
    std::uint64_t vor1 = anfang.x;
    for (int i = 3; i < 20003; ++i) {
        const std::uint64_t x = f.naechster(vor1);
        if (x >= (std::uint64_t{1} << 62U) && x <= (std::uint64_t{1} << 63U)) {
            erwartet.push_back(static_cast<double>(vor2));
            erwartet.push_back(static_cast<double>(x));
        }
        vor2 = vor1;
        vor1 = x;
    }
    EXPECT_EQ(punkte, erwartet);
    EXPECT_EQ(strecke.werte().treffer, static_cast<std::int32_t>(erwartet.size() / 2));
    // With about a quarter of 20000 steps in the slab, more than 6000 entries (3000 points) guard
    // against a comparison of two empty lists.
    EXPECT_GT(erwartet.size(), 6000U);
}

TEST(GanzerBereich, grenzenAlsGanzeZahlen) {
    // The bounds 2.5 and 7 as whole numbers give 3 to 7; 0.5 to 0.6 holds no whole number and is
    // empty.
    const GanzerBereich b(2.5, 7.0, 23);
    EXPECT_FALSE(b.enthaelt(2));
    EXPECT_TRUE(b.enthaelt(3));
    EXPECT_TRUE(b.enthaelt(7));
    EXPECT_FALSE(b.enthaelt(8));
    EXPECT_TRUE(GanzerBereich(0.5, 0.6, 23).leer);
    const GanzerBereich alles(0, 0x1p64, zweiHoch(64));
    // A bound of 0x1p64 with M = 2^64 still holds 2^64 - 1.
    EXPECT_TRUE(alles.enthaelt(~std::uint64_t{0}));
    // hoechstens compares a double and an integer exactly: 2^63 + 1 exceeds 0x1p63 though its
    // double is 2^63.
    EXPECT_TRUE(hoechstens(0x1p63, std::uint64_t{1} << 63U));
    EXPECT_FALSE(hoechstens((std::uint64_t{1} << 63U) + 1, 0x1p63));
}

} // namespace

// ---------------------------------------------------------------------------
// The sub-cuboid's bounds beyond 2^53

TEST(GanzeGrenzen, GrenzeMalModulExakt) {
    // Its double rounds to 2^64, so a bound times the double would land off by the 59.
    constexpr U128 M = zweiHoch64 - 59; // its double is 2^64
    // M/2 = 2^63 - 29.5: the value just above it is inside x min 0.5.
    EXPECT_TRUE(grenzeMalModul(0.5, M, true) == (U128{1} << 63U) - 29);
    EXPECT_TRUE(grenzeMalModul(0.5, M, false) == (U128{1} << 63U) - 30);
    const GanzerBereich exakt = GanzerBereich::exakt(grenzeMalModul(0.5, M, true), M, M);
    EXPECT_TRUE(exakt.enthaelt((std::uint64_t{1} << 63U) - 29));
    EXPECT_FALSE(exakt.enthaelt((std::uint64_t{1} << 63U) - 30));
    // The double product 0.5 · double(M) = 2^63 left it outside.
    EXPECT_FALSE(GanzerBereich(0.5 * static_cast<double>(M), static_cast<double>(M), M)
                     .enthaelt((std::uint64_t{1} << 63U) - 29));

    // 0.1 is 0x1999999999999A · 2^-56 exactly.
    const U128 produkt = U128{0x1999999999999AULL} * M;
    EXPECT_TRUE(grenzeMalModul(0.1, M, false) == produkt >> 56U);
    EXPECT_TRUE(grenzeMalModul(0.1, M, true) == (produkt >> 56U) + 1);
    EXPECT_TRUE(grenzeMalModul(1.0, zweiHoch64, false) == zweiHoch64);
    EXPECT_TRUE(grenzeMalModul(0.0, M, true) == 0);
    // A tiny positive bound still rounds up to 1, while zero gives 0 in either direction.
    EXPECT_TRUE(grenzeMalModul(1e-300, M, true) == 1);
    EXPECT_TRUE(grenzeMalModul(1e-300, M, false) == 0);

    // Six bound fractions mapped to whole bounds: here index 0 is rounded up and index 3 down,
    // since (2^64 - 59)/4 = 2^62 - 14.75 becomes 2^62 - 15.
    const std::array<U128, 6> g = ganzeGrenzen({0.5, 1, 0, 0.25, 0.1, 0.9}, M);
    EXPECT_TRUE(g[0] == (U128{1} << 63U) - 29 && g[1] == M && g[2] == 0);
    EXPECT_TRUE(g[3] == M / 4); // floor((2^64 - 59)/4)
}
