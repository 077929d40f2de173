/*
 * Checks the statistics layer against exact or tabulated values. It covers the uniform stream
 * built from a linear congruential or internal generator, its block fill and jump, bit extraction,
 * the distribution functions, p-value text and verdicts, class pooling, sorting and the
 * random-walk counter. It then checks single tests, whole batteries, the command-line reader and
 * the generator-file reader. Streams are passed by copy, and each test builds its own, so every
 * check reads from the generator's start. The two helpers below supply the classic generators with
 * start 12345, which the battery rows also use.
 */
#include "befehlszeile/Befehlszeile.h"
#include "statistik/Batterie.h"
#include "statistik/Befehlszeile.h"
#include "statistik/Ergebnis.h"
#include "statistik/Klassen.h"
#include "statistik/Sortieren.h"
#include "statistik/Strom.h"
#include "statistik/Tests.h"
#include "statistik/Unterricht.h"
#include "statistik/Verteilungen.h"
#include "statistik/Weg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <vector>

using namespace tyvarin;
using namespace tyvarin::statistik;

namespace {

// MINSTD as a GanzGenerator, with fields in the order a, b, M, start (the file-reader test below
// fills them in that order): multiplier 16807, no increment, prime modulus 2^31 - 1.
GanzGenerator minstd() {
    return {16807, 0, 2147483647, 12345};
}
// RANDU: multiplier 65539 with the power-of-two modulus 2^31, the case the jump test labels as the
// mask path; same start as MINSTD.
GanzGenerator randu() {
    return {65539, 0, U128{1} << 31U, 12345};
}

// Takes the stream by value, so the caller's copy stays at its start; returns the first anzahl
// results of naechste in order.
std::vector<double> erste(Strom s, std::size_t anzahl) {
    std::vector<double> u(anzahl);
    for (double& x : u) {
        x = s.naechste();
    }
    return u;
}

} // namespace

// ---------------------------------------------------------------- the stream

struct StromFall {
    // Label streamed with each failing index, so a mismatch names its generator.
    const char* name;
    GanzGenerator g;
    std::vector<double> erwartet; // from exact big-integer arithmetic, x(i)·(1/M)
};

// Compares bit for bit with EXPECT_EQ, not NEAR: each expected double is the exact integer state
// times the rounded reciprocal, so any error in the modular step or the scaling shows.
TEST(Strom, ErsteWerteAusExakterRechnung) {
    const std::vector<StromFall> faelle = {
        // 207482415, 1790989824, 2035175616 times the double nearest to 1/(2^31 - 1)
        {"MINSTD",
         minstd(),
         {207482415.0 * (1.0 / 2147483647.0), 1790989824.0 * (1.0 / 2147483647.0),
          2035175616.0 * (1.0 / 2147483647.0)}},
        // Knuth's 64-bit multiplier, M = 2^64, start 1
        {"MMIX",
         {6364136223846793005ULL, 1442695040888963407ULL, zweiHoch64, 1},
         {0.42320917087271326, 0.5094074428837206, 0.6483593939634306}},
        // a*x + b beyond 2^64 with M = 10^18 + 9: the 128-bit remainder
        {"gross",
         {100000000000000003ULL, 7, 1000000000000000009ULL, 12345678901234567ULL},
         {0.7259259256925927, 0.9244444439544445}},
        // x(1) = M - 53 and (M - 53)·(1/M) rounds to 1: the largest double below 1
        {"fast 1", {999999999999999989ULL, 7, 1000000000000000009ULL, 3}, {1.0 - 0x1p-53}},
    };
    for (const auto& f : faelle) {
        // erste copies the fresh stream, so the first value compared is u(1), the value after the
        // start x(0).
        const auto u = erste(Strom::linear(f.g), f.erwartet.size());
        for (std::size_t i = 0; i < f.erwartet.size(); ++i) {
            EXPECT_EQ(u[i], f.erwartet[i]) << f.name << " u(" << i + 1 << ")";
        }
    }
}

// naechsterKehrwert(M) must be the double nearest 1/M even when M itself has no exact double.
TEST(Strom, KehrwertIstDerNaechsteDouble) {
    EXPECT_EQ(naechsterKehrwert(3), 1.0 / 3.0);
    EXPECT_EQ(naechsterKehrwert(2147483647), 1.0 / 2147483647.0);
    EXPECT_EQ(naechsterKehrwert(U128{1} << 31U), 0x1p-31);
    EXPECT_EQ(naechsterKehrwert(zweiHoch64), 0x1p-64);
    // 1.0 / double(2^53 + 1) would give 2^-53: the modulus rounds first.
    EXPECT_EQ(naechsterKehrwert((U128{1} << 53U) + 1), 0x1p-53 - 0x1p-106);
    // 1/(2^64 - 1) exceeds 2^-64 by about 2^-128, far below half an ulp (2^-117), so the nearest
    // double is 2^-64 itself.
    EXPECT_EQ(naechsterKehrwert(zweiHoch64 - 1), 0x1p-64);
}

TEST(Strom, ProduktNahe1WirdGroessterWertUnter1) {
    // x = M - 1 = 2^64 - 2 for M = 2^64 - 1: (M - 1)·(1/M) rounds to 1.
    const GanzGenerator g{1, zweiHoch64 - 2, zweiHoch64 - 1, 0};
    // Multiplier 1, start 0 and increment 2^64 - 2 put x(1) at M - 1; the stream must return the
    // largest double below 1, never 1.0.
    EXPECT_EQ(Strom::linear(g).naechste(), 1.0 - 0x1p-53);
}

TEST(Strom, SprungUndBlockGleichEinzelnenSchritten) {
    // One stream per remainder path: prime modulus, power of two, 2^64, a modulus needing the
    // 128-bit remainder, and the internal generator.
    const std::vector<std::pair<const char*, Strom>> faelle = {
        {"MINSTD (Rest mit Kehrwert)", Strom::linear(minstd())},
        {"RANDU (Maske)", Strom::linear(randu())},
        {"2^64", Strom::linear({6364136223846793005ULL, 1442695040888963407ULL, zweiHoch64, 1})},
        {"128-Bit-Rest", Strom::linear({999999999999999989ULL, 7, 1000000000000000009ULL, 3})},
        {"intern", Strom::intern(0.5)},
    };
    for (const auto& [name, strom] : faelle) {
        const std::size_t anzahl = 100'003; // long enough for the two-thread fill
        // Five extra values give the reference for the value right after the fill (index anzahl)
        // and after the jump (index anzahl + 2).
        const auto einzeln = erste(strom, anzahl + 5);
        // Copies again, so the fill and the jump below each start from the same state as einzeln.
        Strom block = strom;
        std::vector<double> gefuellt(anzahl);
        block.fuellen(gefuellt);
        EXPECT_TRUE(std::equal(gefuellt.begin(), gefuellt.end(), einzeln.begin())) << name;
        EXPECT_EQ(block.naechste(), einzeln[anzahl])
            << name << ": the fill leaves the stream after its end";
        Strom sprung = strom;
        // Skipping anzahl + 2 values and then reading once must land on index anzahl + 2, so the
        // jump advances exactly as many single steps.
        sprung.ueberspringen(anzahl + 2);
        EXPECT_EQ(sprung.naechste(), einzeln[anzahl + 2]) << name;
    }
}

// A block runs as four stretches in lock-step, each by the step taken four times; that
// step may take another remainder path than the single one (here the one-word reciprocal
// for the step and the two-word remainder for its fourth power), and a block that is no
// multiple of four ends by single steps.
TEST(Strom, BlockInVierSpurenGleichEinzelnenSchritten) {
    // With a = 100000 and M = 10000030371, the single step and its fourth power take different
    // remainder paths, as the comment above describes.
    const Strom strom = Strom::linear({100000, 7, 10000030371ULL, 5});
    // 7 is one lock-step round of four plus three single steps, 8 is exactly two rounds, and 4099
    // is 1024 rounds plus three.
    for (const std::size_t anzahl : {std::size_t{7}, std::size_t{8}, std::size_t{4099}}) {
        const auto einzeln = erste(strom, anzahl + 1);
        Strom block = strom;
        std::vector<double> gefuellt(anzahl);
        block.fuellen(gefuellt, false);
        EXPECT_TRUE(std::equal(gefuellt.begin(), gefuellt.end(), einzeln.begin())) << anzahl;
        // The next single value must follow the last filled one, so the four lanes leave the state
        // where single steps would.
        EXPECT_EQ(block.naechste(), einzeln[anzahl]) << anzahl;
    }
}

TEST(Strom, InternLiefertDasVolleWort) {
    InternerGenerator fenster;
    // Reset, seed, then copy: wort and fenster start in the same state, so the i-th word and the
    // i-th window value come from the same step.
    fenster.Zuruecksetzen();
    fenster.Saeen(0.5);
    InternerGenerator wort = fenster;
    Strom strom = Strom::intern(0.5);
    for (int i = 0; i < 5; ++i) {
        const std::uint32_t w = wort.NaechstesWort();
        // The full 32-bit word is scaled by 2^-32 exactly; no bits are dropped.
        EXPECT_EQ(strom.naechste(), w * 0x1p-32);
        // The window's value keeps the upper 24 bits of the same word.
        EXPECT_EQ(fenster.NaechsteZahl(), static_cast<float>(w >> 8U) * 0x1p-24F);
    }
    // bits gives the stream's resolution: 32 for the internal words, 31 for MINSTD, whose states
    // stay below 2^31 - 1.
    EXPECT_EQ(strom.bits(), 32);
    EXPECT_EQ(Strom::linear(minstd()).bits(), 31);
}

TEST(Strom, BitsUndKlassen) {
    // u = 0.1011 0110 1… in binary
    const double u = 0x1.6dp-1; // 0.10110110 1101
    // bitsVon(u, s, k) reads k bits of the binary fraction after skipping s: from 0.1011 0110 1…,
    // start 2 and width 3 take the third to fifth digits, 110.
    EXPECT_EQ(bitsVon(u, 0, 4), 0b1011U);
    EXPECT_EQ(bitsVon(u, 4, 4), 0b0110U);
    EXPECT_EQ(bitsVon(u, 2, 3), 0b110U);
    EXPECT_EQ(klasseVon(u, 0, 10), 7U); // 10·0.7129 = 7.1
    // klasseVon drops the leading s bits before scaling by the class count: with s = 4 and 16
    // classes it yields the next four bits, 0110.
    EXPECT_EQ(klasseVon(u, 4, 16), 0b0110U);
    // nachBits keeps only the leading bits: 0.75 = 0.11 in binary cut to one bit is 0.1 = 0.5.
    EXPECT_EQ(nachBits(0.75, 1), 0.5);
}

// ------------------------------------------------------------ distributions

TEST(Verteilungen, KolmogorovSmirnovExakt) {
    // Marsaglia, Tsang and Wang's own example, and n = 1 where P(D < d) = 2d - 1.
    EXPECT_NEAR(kolmogorovSmirnovVerteilung(10, 0.274), 0.6284796154565043, 1e-13);
    // For n = 1: 2·0.75 - 1 = 0.5 and 2·0.6 - 1 = 0.2.
    EXPECT_NEAR(kolmogorovSmirnovVerteilung(1, 0.75), 0.5, 1e-15);
    EXPECT_NEAR(kolmogorovSmirnovVerteilung(1, 0.6), 0.2, 1e-15);
    // n = 2: P(D < d) = 2(2d - 1/2)^2 for 1/4 <= d <= 1/2 … at d = 1/2 it is 2·(1/2)^2 = 1/2.
    EXPECT_NEAR(kolmogorovSmirnovVerteilung(2, 0.5), 0.5, 1e-14);
    // Critical values of the tables: n = 20, 5 %: 0.29408; n = 5, 1 %: 0.66853.
    EXPECT_NEAR(kolmogorovSmirnovVerteilung(20, 0.29408), 0.95, 1e-4);
    EXPECT_NEAR(kolmogorovSmirnovVerteilung(5, 0.66853), 0.99, 1e-4);
    // For n = 10 no sample has D below 1/(2n) = 0.05, so d = 0.04 gives exactly 0; d = 1 gives
    // exactly 1.
    EXPECT_EQ(kolmogorovSmirnovVerteilung(10, 0.04), 0.0);
    EXPECT_EQ(kolmogorovSmirnovVerteilung(10, 1.0), 1.0);
    // Sorted values against the uniform CDF: the gaps above are 1/3 - 0.1, 2/3 - 0.4 and 1 - 0.7;
    // the gaps below are 0.1, 0.4 - 1/3 and 0.7 - 2/3.
    const std::vector<double> werte = {0.1, 0.4, 0.7};
    EXPECT_NEAR(kolmogorovSmirnov(werte), 0.3, 1e-15); // 1 - 0.7 and 0.4 - 1/3 … the largest is 0.3
}

TEST(Verteilungen, AndersonDarling) {
    // The limit distribution's quantiles 1.933 (90 %), 2.492 (95 %), 3.857 (99 %).
    EXPECT_NEAR(andersonDarlingVerteilung(1e9, 1.933), 0.90, 1e-3);
    EXPECT_NEAR(andersonDarlingVerteilung(1e9, 2.492), 0.95, 1e-3);
    EXPECT_NEAR(andersonDarlingVerteilung(1e9, 3.857), 0.99, 1e-3);
    // A² = 0 lies at the lower end of the support, so the probability is exactly 0.
    EXPECT_EQ(andersonDarlingVerteilung(10, 0.0), 0.0);
    // A² of one value u: -1 - ln u - ln(1 - u).
    const std::vector<double> eins = {0.3};
    EXPECT_NEAR(andersonDarling(eins), -1.0 - std::log(0.3) - std::log(0.7), 1e-14);
    // A value 1 gives a large finite statistic, not infinity.
    const std::vector<double> rand = {0.5, 1.0};
    // ln(1 - u) at u = 1 would be infinite, so a value of exactly 1 must still give a finite A².
    EXPECT_TRUE(std::isfinite(andersonDarling(rand)));
}

TEST(Verteilungen, ChiQuadratPoissonUndDiskreteRegel) {
    // With 2 degrees of freedom the right tail is exp(-x/2), here exp(-1.5) at x = 3.
    EXPECT_NEAR(chiQuadratRechts(3.0, 2.0), std::exp(-1.5), 1e-15);
    // 3.84146 is the 5 % critical value for one degree of freedom.
    EXPECT_NEAR(chiQuadratRechts(3.84146, 1.0), 0.05, 1e-6);
    // Far in the tail (272000 against 99999 degrees of freedom) the result must be exactly 0,
    // which pText prints as eps; this is the battery's MINSTD row.
    EXPECT_EQ(chiQuadratRechts(2.72e5, 99999.0), 0.0);
    // poissonLinks(k, λ) is P(X ≤ k) and poissonRechts(k, λ) is P(X ≥ k): P(X ≥ 1) = 1 - e^-2, and
    // P(X ≥ 0) is exactly 1.
    EXPECT_NEAR(poissonLinks(0, 2.0), std::exp(-2.0), 1e-15);
    EXPECT_NEAR(poissonRechts(1, 2.0), 1.0 - std::exp(-2.0), 1e-15);
    EXPECT_EQ(poissonRechts(0, 2.0), 1.0);
    // The birthday-spacings row of the battery: about 5·10^6 collisions against a mean of 27.1
    // must give exactly 0, not a tiny positive number.
    EXPECT_EQ(poissonRechts(4987216, 27.1051), 0.0);
    struct Fall {
        double links, rechts, p;
    };
    // The cases fix the discrete rule. A right tail below 0.5 is returned as is (0.2). Otherwise a
    // left tail below 0.5 gives 1 minus itself (0.2 gives 0.8). When both tails are at least 0.5,
    // the p-value is 0.5.
    for (const Fall f :
         {Fall{0.9, 0.2, 0.2}, Fall{0.2, 0.9, 0.8}, Fall{0.7, 0.8, 0.5}, Fall{0.5, 0.6, 0.5}}) {
        EXPECT_EQ(pDiskret(f.links, f.rechts), f.p) << f.links << " " << f.rechts;
    }
    // 1.959964 is the upper 2.5 % point of the standard normal.
    EXPECT_NEAR(normalRechts(1.959963984540054), 0.025, 1e-15);
}

TEST(Ergebnis, PWerteWieDieReferenz) {
    struct Fall {
        double p;
        const char* text;
        Urteil u;
    };
    // The cases bracket the limits: 0.004 and 1 - 0.0039 pass, while 0.0009 and 1 - 2·10^-4 are
    // suspicious on either side. 10^-21 already fails but keeps its digits; 10^-301 and 0 print as
    // eps, and 1 - 10^-16 prints as 1 - eps1.
    const std::vector<Fall> faelle = {
        {1e-301, "eps", Urteil::durchgefallen},
        {0.0, "eps", Urteil::durchgefallen},
        {1.0 - 1e-16, "1 - eps1", Urteil::durchgefallen},
        {0.5564, "0.56", Urteil::unauffaellig},
        {0.004, "4.0e-3", Urteil::unauffaellig},
        {0.0009, "9.0e-4", Urteil::auffaellig},
        {1.0 - 0.0039, "1 - 3.9e-3", Urteil::unauffaellig},
        {1e-21, "1.0e-21", Urteil::durchgefallen},
        {1.0 - 2e-4, "1 - 2.0e-4", Urteil::auffaellig},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(pText(f.p), f.text) << f.p;
        EXPECT_EQ(urteil(f.p), f.u) << f.p;
    }
    // csvZahl prints enough digits to round-trip (0.1 shows all 17 significant digits) and writes
    // whole numbers and zero without a fraction.
    EXPECT_EQ(csvZahl(0.1), "0.10000000000000001");
    EXPECT_EQ(csvZahl(4987216.0), "4987216");
    EXPECT_EQ(csvZahl(0.0), "0");
}

// ---------------------------------------------------------- classes and tools

TEST(Klassen, ZusammenlegenNachDerRegelDerReferenz) {
    // Values 0..6 expecting 2, 3, 12, 4, 4, 30, 5: {0,1,2} = 17 at 2, {3,4,5} = 38 at 5, and
    // the last value (5) joins the group before it: {3..6} = 43 at 5.
    const Klassen k({2, 3, 12, 4, 4, 30, 5}, 0, 6);
    EXPECT_EQ(k.anzahl(), 2);
    // ort gives the value that represents a pooled class, the same for all its members: 2 for 0
    // and 1, 5 for 3 and 6.
    EXPECT_EQ(k.ort(0), 2);
    EXPECT_EQ(k.ort(1), 2);
    EXPECT_EQ(k.ort(3), 5);
    EXPECT_EQ(k.ort(6), 5);
    const std::vector<std::int64_t> zaehler = {0, 0, 20, 0, 0, 40, 0};
    // Counts 20 and 40 are summed into the two classes with expectations 17 and 43: (20 - 17)²/17
    // + (40 - 43)²/43.
    EXPECT_NEAR(k.chiQuadrat(zaehler), 9.0 / 17.0 + 9.0 / 43.0, 1e-12);
    // tabelle lists each pooled class with its value range and its summed expectation.
    const auto tabelle = k.tabelle(zaehler);
    ASSERT_EQ(tabelle.size(), 2U);
    EXPECT_EQ(tabelle[1].von, 3);
    EXPECT_EQ(tabelle[1].bis, 6);
    EXPECT_EQ(tabelle[1].erwartet, 43.0);
}

TEST(Klassen, StirlingBinomialRangUndSortieren) {
    const auto s = stirlingZweiter(4, 10);
    // Indexed [parts][items]: S(5, 2) = 15, S(10, 3) = 9330, S(4, 4) = 1.
    EXPECT_EQ(s[2][5], 15.0);
    EXPECT_EQ(s[3][10], 9330.0);
    EXPECT_EQ(s[4][4], 1.0);
    const auto b = binomial(4, 0.5);
    // Probability of 2 successes in 4 trials at 1/2: C(4, 2)/2^4 = 6/16.
    EXPECT_NEAR(b[2], 6.0 / 16.0, 1e-15);

    std::vector<std::uint64_t> einheit(64);
    for (unsigned i = 0; i < 64; ++i) {
        einheit[i] = std::uint64_t{1} << i;
    }
    // 64 unit vectors are independent over GF(2). In the next set 1100 xor 0110 = 1010, and the
    // zero row adds nothing, so the rank is 2.
    EXPECT_EQ(rangGF2(einheit), 64);
    std::vector<std::uint64_t> abhaengig = {0b1100, 0b0110, 0b1010, 0};
    EXPECT_EQ(rangGF2(abhaengig), 2);

    std::mt19937_64 zufall(7);
    std::vector<std::uint64_t> werte(100'000), hilf(100'000);
    for (auto& w : werte) {
        // Shifting right by 4 leaves 60-bit values, matching the width passed to radixSortieren.
        w = zufall() >> 4U;
    }
    auto vergleich = werte;
    std::sort(vergleich.begin(), vergleich.end());
    radixSortieren(werte, hilf, 60);
    EXPECT_EQ(werte, vergleich);
    std::vector<double> zahlen(1001), platz(1001);
    for (double& z : zahlen) {
        // 53-bit integers scaled by 2^-53 to 2^-92 give positive doubles spread over 40 binades;
        // the odd count 1001 is also covered.
        z = std::ldexp(static_cast<double>(zufall() >> 11U), -53 - static_cast<int>(zufall() % 40));
    }
    std::vector<double> geordnet = zahlen;
    std::sort(geordnet.begin(), geordnet.end());
    radixSortieren(zahlen, platz);
    EXPECT_EQ(zahlen, geordnet);
}

// Equal values counted after grouping (buckets by the low bits, each sorted in the
// cache or, when crowded, through memory) as after a plain sort.
TEST(Klassen, GleicheNachbarnWieNachDemSortieren) {
    struct Fall {
        const char* name;
        int bits;
        std::uint64_t (*wert)(std::mt19937_64&);
    };
    // Each case pairs a value source with the width given to gleicheNachbarn: mostly small values
    // with occasional large ones over 61 bits, dense collisions in 150000 cells, values whose low
    // 12 bits are all zero, and 20-bit values.
    const std::vector<Fall> faelle = {
        {"Abstände: klein in einem großen Bereich", 61,
         [](std::mt19937_64& z) { return (z() >> 26U) + (z() % 9 == 0 ? z() >> 3U : 0); }},
        {"Zellen mit vielen Kollisionen", 32, [](std::mt19937_64& z) { return z() % 150'000; }},
        {"alle in einem Eimer", 40, [](std::mt19937_64& z) { return (z() % 90'000) << 12U; }},
        {"wenige Bits", 20, [](std::mt19937_64& z) { return z() >> 44U; }},
    };
    std::mt19937_64 zufall(5);
    for (const auto& f : faelle) {
        // hilf is scratch space of the same size, as radixSortieren takes above.
        std::vector<std::uint64_t> werte(300'000), hilf(werte.size());
        for (auto& w : werte) {
            w = f.wert(zufall);
        }
        auto sortiert = werte;
        std::sort(sortiert.begin(), sortiert.end());
        // Duplicates are counted as size minus distinct values: three equal values contribute two.
        const auto verschiedene = std::unique(sortiert.begin(), sortiert.end()) - sortiert.begin();
        EXPECT_EQ(gleicheNachbarn(werte, hilf, f.bits),
                  static_cast<std::int64_t>(werte.size()) - verschiedene)
            << f.name;
    }
}

// The walk by tables of eight steps against the walk step by step from the
// definition: pieces of every length and parity, walks that stay near 0 (where
// the tables depend on where a piece begins) and walks that leave it.
TEST(Klassen, ZufallswegWieSchrittFuerSchritt) {
    struct Fall {
        const char* name;
        std::vector<int> stuecke; // bits per piece, repeated to the walk's end
        double haelt;             // chance that a step repeats the one before
    };
    const std::vector<Fall> faelle = {
        {"30 Bits wie in der Batterie", {30}, 0.5},
        {"um 0 pendelnd", {30}, 0.05},
        {"ungerade Stücke", {7, 1, 3, 9}, 0.3},
        {"ganze Wörter", {64, 2, 64}, 0.5},
        {"lange Läufe", {8, 6, 5}, 0.9},
    };
    std::mt19937_64 zufall(11);
    for (const auto& f : faelle) {
        // 3000 walks per case, each extended piece by piece until it has at least 200 steps, so it
        // may overshoot by part of a piece.
        for (int w = 0; w < 3000; ++w) {
            Weg weg;
            std::vector<int> stellen{0};
            // Bits form a two-state chain: each step keeps the previous bit with probability
            // haelt, which gives long runs or near-alternation.
            bool bit = (zufall() & 1U) != 0;
            for (std::size_t i = 0; stellen.size() <= 200; ++i) {
                const int anzahl = f.stuecke[i % f.stuecke.size()];
                std::uint64_t bits = 0;
                for (int b = 0; b < anzahl; ++b) {
                    const bool halten = std::uniform_real_distribution<>(0, 1)(zufall) < f.haelt;
                    bit = halten ? bit : !bit;
                    // Bits enter at the bottom, so the piece's first step ends up as its highest
                    // bit; a 1 steps up and a 0 steps down in stellen.
                    bits = (bits << 1U) | (bit ? 1U : 0U);
                    stellen.push_back(stellen.back() + (bit ? 1 : -1));
                }
                // Bits above the piece's do not count.
                weg.gehen(anzahl < 64 ? bits | (zufall() << static_cast<unsigned>(anzahl)) : bits,
                          anzahl);
            }
            // Reference counts: the maximum from step 1 on (never below 0), returns to 0, and, on
            // odd steps only, positions above 0 and sign changes against the odd step two earlier.
            // Odd steps are never at 0, so their signs are always defined.
            int maximum = 0, rueckkehr = 0, positiv = 0, wechsel = 0;
            for (std::size_t k = 1; k < stellen.size(); ++k) {
                maximum = std::max(maximum, stellen[k]);
                rueckkehr += stellen[k] == 0 ? 1 : 0;
                if (k % 2 == 1) {
                    positiv += stellen[k] > 0 ? 1 : 0;
                    wechsel += k >= 3 && stellen[k] * stellen[k - 2] < 0 ? 1 : 0;
                }
            }
            ASSERT_EQ(weg.position(), stellen.back()) << f.name;
            ASSERT_EQ(weg.maximum(), maximum) << f.name;
            ASSERT_EQ(weg.rueckkehr(), rueckkehr) << f.name;
            ASSERT_EQ(weg.positiv(), positiv) << f.name;
            ASSERT_EQ(weg.wechsel(), wechsel) << f.name;
        }
    }
}

// --------------------------------------------------------------------- tests

TEST(Tests, GeburtstagsabstaendeImUnterrichtsformat) {
    // n = 10^4 points: RANDU's triples in 2^36 cells and MINSTD's pairs in 2^36 cells
    // give 637 and 34 equal spacings against a mean of 3.64 (values of the reference).
    const auto randu3 = geburtstagsabstaende(Strom::linear(randu()), {10'000, 0, 1U << 12U, 3});
    ASSERT_EQ(randu3.statistiken.size(), 1U);
    EXPECT_EQ(randu3.statistiken[0].wert, 637.0);
    // parameter holds the Poisson mean that the count is judged against.
    EXPECT_NEAR(randu3.statistiken[0].parameter, 3.6380, 1e-4);
    EXPECT_EQ(urteil(randu3.statistiken[0].p), Urteil::durchgefallen);
    // 2^18 divisions in two dimensions give the same 2^36 cells as 2^12 divisions in three.
    const auto minstd2 = geburtstagsabstaende(Strom::linear(minstd()), {10'000, 0, 1U << 18U, 2});
    EXPECT_EQ(minstd2.statistiken[0].wert, 34.0);
    // The bounds pin the p-value to the order of magnitude of the recorded value.
    EXPECT_LT(minstd2.statistiken[0].p, 1e-20);
    EXPECT_GT(minstd2.statistiken[0].p, 1e-22);
}

TEST(Tests, HinweisWennDerGeneratorZuWenigeBitsHat) {
    // M = 2^20 gives only 20 bits, fewer than these parameters read; MINSTD's 31 bits must leave
    // the note empty.
    const auto e = matrixrang(Strom::linear({5, 1, 1U << 20U, 0}), {200, 20, 10, 8, 8});
    EXPECT_EQ(e.hinweis, "Der Generator liefert nur 20 Bits, der Test liest 30.");
    EXPECT_TRUE(matrixrang(Strom::linear(minstd()), {200, 20, 10, 8, 8}).hinweis.empty());
}

TEST(Tests, AbbrechenUndFortschritt) {
    std::atomic<bool> abbrechen{false};
    std::vector<double> stand;
    Steuerung steuerung;
    steuerung.abbrechen = &abbrechen;
    // Records each progress report and raises the cancel flag on the third; poker must then throw
    // Abgebrochen.
    steuerung.fortschritt = [&](double x) {
        stand.push_back(x);
        if (stand.size() == 3) {
            abbrechen = true;
        }
    };
    EXPECT_THROW(poker(Strom::linear(minstd()), {}, steuerung), Abgebrochen);
    ASSERT_GE(stand.size(), 3U);
    // Reports are non-decreasing fractions, and the last one stays below 0.2, so the test stops
    // soon after the flag is set rather than running to its end.
    EXPECT_TRUE(std::is_sorted(stand.begin(), stand.end()));
    EXPECT_LT(stand.back(), 0.2);
}

TEST(Tests, JederTestBeginntVomStartwert) {
    const Strom s = Strom::linear(minstd());
    const auto erst = poker(s, {2000, 24, 64, 64});
    // Running sammler in between must not move the shared stream, so poker's statistic comes out
    // the same twice.
    sammler(s, {2000, 26, 16});
    const auto wieder = poker(s, {2000, 24, 64, 64});
    EXPECT_EQ(erst.statistiken[0].wert, wieder.statistiken[0].wert);
    // gelesen counts the values consumed: 2000 times 64 for these parameters.
    EXPECT_EQ(erst.gelesen, 2000U * 64U);
}

// The reference library's values for MINSTD (a = 16807, M = 2^31 - 1, start 12345),
// each test on a fresh stream, to the digits it prints.
TEST(StandardBatterie, MinstdWieDieReferenz) {
#ifdef TYVARIN_SANITIZE
    GTEST_SKIP() << "2.3·10^8 numbers: too slow under the sanitizers";
#endif
    struct Zeile {
        const char* test;
        const char* statistik;
        double wert;
        double genauigkeit;
        double parameter;
        const char* p;
    };
    // One row per statistic, in battery order. genauigkeit is the tolerance for the printed value,
    // and 0 means a count that must match exactly.
    const std::vector<Zeile> referenz = {
        {"Geburtstagsabstände", "Poisson", 4987216, 0, 27.1051, "eps"},
        {"Kollisionen", "Anzahl", 5720, 0, 2909.25, "eps"},
        {"Lücken", "Chi-Quadrat", 1105.71, 0.005, 1114, "0.56"},
        {"Poker", "Chi-Quadrat", 29.19, 0.005, 19, "0.06"},
        {"Sammler", "Chi-Quadrat", 45.85, 0.005, 44, "0.40"},
        {"Maximum von t", "Chi-Quadrat", 2.72e5, 500, 99999, "eps"},
        {"Maximum von t", "Anderson-Darling", 0.173, 0.0005, 2e6, "1 - 3.9e-3"},
        {"Gewichtsverteilung", "Chi-Quadrat", 58.72, 0.005, 41, "0.04"},
        {"Matrixrang", "Chi-Quadrat", 0.73, 0.005, 3, "0.87"},
        {"Hamming-Unabhängigkeit", "Chi-Quadrat", 2266.06, 0.005, 2209, "0.19"},
        {"Zufallsweg", "H", 47.86, 0.005, 52, "0.64"},
        {"Zufallsweg", "M", 54.26, 0.005, 52, "0.39"},
        {"Zufallsweg", "J", 63.90, 0.005, 75, "0.82"},
        {"Zufallsweg", "R", 42.42, 0.005, 44, "0.54"},
        {"Zufallsweg", "C", 13.83, 0.005, 26, "0.98"},
    };
    std::vector<Statistik> alle;
    // The statistics of all tests are flattened in order, so the i-th statistic is checked against
    // the i-th row; a test that writes a note fails here.
    for (const auto& e : standardBatterie(Strom::linear(minstd()))) {
        EXPECT_TRUE(e.hinweis.empty()) << e.test << ": " << e.hinweis;
        alle.insert(alle.end(), e.statistiken.begin(), e.statistiken.end());
    }
    ASSERT_EQ(alle.size(), referenz.size());
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const auto& r = referenz[i];
        EXPECT_EQ(alle[i].test, r.test);
        EXPECT_EQ(alle[i].name, r.statistik);
        EXPECT_NEAR(alle[i].wert, r.wert, r.genauigkeit) << r.test << " " << r.statistik;
        // Parameters must match exactly, except a Poisson mean, which is compared to 0.005.
        EXPECT_NEAR(alle[i].parameter, r.parameter,
                    alle[i].verteilung == Verteilung::Poisson ? 0.005 : 0)
            << r.test;
        // p-values are compared as their printed text, so only the digits pText shows count.
        EXPECT_EQ(pText(alle[i].p), r.p) << r.test << " " << r.statistik;
    }
}

TEST(StandardBatterie, InternBestehtAlles) {
#ifdef TYVARIN_SANITIZE
    GTEST_SKIP() << "2.3·10^8 numbers: too slow under the sanitizers";
#endif
    // With seed 1 every p-value must stay more than 10^-6 from both 0 and 1.
    for (const auto& e : standardBatterie(Strom::intern(1))) {
        EXPECT_TRUE(e.hinweis.empty()) << e.test;
        for (const auto& s : e.statistiken) {
            EXPECT_GT(s.p, 1e-6) << s.test << " " << s.name;
            EXPECT_LT(s.p, 1.0 - 1e-6) << s.test << " " << s.name;
        }
    }
}

// -------------------------------------------------------------- command line

TEST(Befehlszeile, AuftraegeUndFehler) {
    struct Fall {
        std::vector<std::string> argumente;
        // True when the reader is expected to fail or to return a Tests or Zahlen action; for the
        // others only this flag is checked.
        bool betroffen;
        const char* fehler; // part of the message; nullptr: a job
    };
    const std::vector<Fall> faelle = {
        {{"tyvarin", "x.rnd"}, false, nullptr},
        {{"tyvarin", "--help"}, false, nullptr},
        {{"tyvarin", "--tests", "x.rnd"}, true, nullptr},
        {{"tyvarin", "--tests", "--batterie=standard", "--generator", "intern", "--csv", "x.rnd"},
         true,
         nullptr},
        {{"tyvarin", "--zahlen", "0", "x.rnd"}, true, nullptr},
        {{"tyvarin", "--zahlen=100", "--format", "dieharder", "x.rnd"}, true, nullptr},
        {{"tyvarin", "--tests"}, true, "Es fehlt die Generatordatei"},
        {{"tyvarin", "--tests", "a.rnd", "b.rnd"}, true, "Nur eine Generatordatei"},
        {{"tyvarin", "--tests", "--batterie", "klein", "x.rnd"}, true, "nicht „klein“"},
        {{"tyvarin", "--tests", "--generator", "x.rnd"}, true, "--generator erwartet"},
        {{"tyvarin", "--tests", "--format", "text", "x.rnd"},
         true,
         "--format gilt nur für --zahlen"},
        {{"tyvarin", "--zahlen", "5", "--csv", "x.rnd"}, true, "--csv gilt nur für --tests"},
        {{"tyvarin", "--zahlen", "zehn", "x.rnd"}, true, "nicht „zehn“"},
        {{"tyvarin", "--zahlen", "99999999999999999999", "x.rnd"}, true, "eine ganze Zahl ab 0"},
        {{"tyvarin", "--zahlen", "0", "--format", "dieharder", "x.rnd"}, true, "größer als 0"},
        {{"tyvarin", "--tests", "-x", "x.rnd"}, true, "Unbekannte Option „-x“"},
    };
    for (const auto& f : faelle) {
        const auto b = befehlszeile::befehlLesen(f.argumente);
        // An error counts as affected too, so a failing parse never slips through as a plain help
        // or info action.
        const bool betroffen = b.fehler || b.aktion == befehlszeile::Aktion::Tests ||
                               b.aktion == befehlszeile::Aktion::Zahlen;
        EXPECT_EQ(betroffen, f.betroffen) << f.argumente[1];
        if (!f.betroffen) {
            continue;
        }
        if (f.fehler == nullptr) {
            EXPECT_TRUE(b.auftrag.has_value()) << b.ausgabe;
        } else {
            EXPECT_FALSE(b.auftrag.has_value());
            EXPECT_NE(b.ausgabe.find(f.fehler), std::string::npos) << b.ausgabe;
            // rfind from position 0 only matches at the start, so this checks that the message
            // begins with the program prefix.
            EXPECT_EQ(b.ausgabe.rfind("tyvarin: ", 0), 0U);
        }
    }
    // The --batterie=value form and the separated --generator intern form both fill the job's
    // fields.
    const auto voll = befehlszeile::befehlLesen(std::vector<std::string>{
        "tyvarin", "--tests", "--batterie=standard", "--generator", "intern", "--csv", "x.rnd"});
    ASSERT_TRUE(voll.auftrag.has_value());
    EXPECT_EQ(voll.auftrag->batterie, Batterie::Standard);
    EXPECT_TRUE(voll.auftrag->intern);
    EXPECT_TRUE(voll.auftrag->csv);
    EXPECT_EQ(voll.auftrag->datei, "x.rnd");
    const auto zahlen = befehlszeile::befehlLesen(
        std::vector<std::string>{"tyvarin", "--zahlen=100", "--format", "text", "x.rnd"});
    ASSERT_TRUE(zahlen.auftrag.has_value());
    // --zahlen=100 together with --format text gives a numbers job, not a test job.
    EXPECT_EQ(zahlen.auftrag->art, StatistikAuftrag::Art::Zahlen);
    EXPECT_EQ(zahlen.auftrag->anzahl, 100U);
    EXPECT_EQ(zahlen.auftrag->format, ZahlenFormat::Text);
    // The default battery is "Unterricht", the default generator linear.
    const auto standard =
        befehlszeile::befehlLesen(std::vector<std::string>{"tyvarin", "--tests", "x.rnd"});
    EXPECT_EQ(standard.auftrag->batterie, Batterie::Unterricht);
    EXPECT_FALSE(standard.auftrag->intern);
}

TEST(Befehlszeile, GeneratorAusDenFeldernDerDatei) {
    auto datei = [](const std::string& a, const std::string& b, const std::string& M,
                    const std::string& start, const std::string& saat) {
        // Builds a CRLF-separated file: seven leading fields, then a, b, M, start and seed, then a
        // comment line.
        return "10\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n" + a + "\r\n" + b + "\r\n" + M + "\r\n" +
               start + "\r\n" + saat + "\r\nKommentar\r\n";
    };
    const auto knuth = generatorAusDatei(
        datei("6364136223846793005", "1442695040888963407", "18446744073709551616", "1", "0.5"));
    EXPECT_TRUE(knuth.fehler.empty()) << knuth.fehler;
    EXPECT_TRUE(knuth.linear ==
                (GanzGenerator{6364136223846793005ULL, 1442695040888963407ULL, zweiHoch64, 1}));
    EXPECT_EQ(knuth.saat, 0.5);
    // Fields are read with leading blanks and in exponent form: " 0" is 0 and "1e3" is the start
    // 1000.
    const auto exponent = generatorAusDatei(datei("16807", " 0", "2147483647", "1e3", "2"));
    EXPECT_TRUE(exponent.linear == (GanzGenerator{16807, 0, 2147483647, 1000}));
    // Corrected as a run corrects them: M below 2 becomes 2, negative a and b become 0.
    const auto korrigiert = generatorAusDatei(datei("-3", "-1", "1", "0", "0"));
    EXPECT_TRUE(korrigiert.linear == (GanzGenerator{0, 0, 2, 0}));
    // A non-integer M is reported with its text and the kind NichtGanz.
    const auto halb = generatorAusDatei(datei("3", "7", "23.5", "1", "0"));
    EXPECT_NE(halb.fehler.find("Das Feld M hält „23.5“"), std::string::npos);
    EXPECT_EQ(halb.mangel, DateiGenerator::Mangel::NichtGanz);
    EXPECT_EQ(knuth.mangel, DateiGenerator::Mangel::Keiner);
    // 2^64 + 1 does not fit the field a, so it is refused and the message names the field, while M
    // alone may hold 2^64.
    EXPECT_NE(generatorAusDatei(datei("18446744073709551617", "7", "23", "1", "0"))
                  .fehler.find("Das Feld a"),
              std::string::npos);
    // Too few lines mark the text as no generator file at all, not as a bad field.
    const auto kurz = generatorAusDatei("nur\r\ndrei\r\nZeilen\r\n");
    EXPECT_NE(kurz.fehler.find("keine vollständige Generatordatei"), std::string::npos);
    EXPECT_EQ(kurz.mangel, DateiGenerator::Mangel::KeineGeneratordatei);
}

// ------------------------------------------------------- the classroom battery

TEST(Unterricht, LaeufeKorrelationUndPermutationenEinerTreppe) {
    // u = 1/10^6, 2/10^6, …: every group rises, every run is long, neighbours correlate.
    const Strom treppe = Strom::linear({1, 1, 1'000'000, 0});
    const auto perm = permutationen(treppe, {600, 0, 3});
    // All 600 groups in one of the 6 classes expecting 100: 500²/100 + 5·100.
    EXPECT_NEAR(perm.statistiken[0].wert, 3000.0, 1e-9);
    // Degrees of freedom: 3! = 6 orderings, minus one.
    EXPECT_EQ(perm.statistiken[0].parameter, 5);
    // Increment 999999 = M - 1 from start 999999 steps down by one, so every group falls and all
    // of them land in a single class as well.
    const Strom fallend = Strom::linear({1, 999'999, 1'000'000, 999'999});
    EXPECT_NEAR(permutationen(fallend, {600, 0, 3}).statistiken[0].wert, 3000.0, 1e-9);
    const auto laeufe = aufwaertslaeufe(treppe, {1000});
    EXPECT_EQ(laeufe.statistiken[0].klassen[5].beobachtet, 1.0); // one run of 1000
    EXPECT_EQ(urteil(laeufe.statistiken[0].p), Urteil::durchgefallen);
    EXPECT_EQ(urteil(serielleKorrelation(treppe, {1000}).statistiken[0].p), Urteil::durchgefallen);
}

// Counts the failed statistics over the whole classroom battery of one stream.
TEST(Unterricht, UrteileWieImUnterricht) {
    auto durchgefallen = [](const Strom& s) {
        int anzahl = 0;
        for (const auto& e : unterrichtBatterie(s)) {
            for (const auto& st : e.statistiken) {
                anzahl += urteil(st.p) == Urteil::durchgefallen ? 1 : 0;
            }
        }
        return anzahl;
    };
    // RANDU and MINSTD must each fail at least one statistic; the internal generator must fail
    // none for seeds 1 to 3.
    EXPECT_GE(durchgefallen(Strom::linear(randu())), 1);
    EXPECT_GE(durchgefallen(Strom::linear(minstd())), 1);
    for (const double saat : {1.0, 2.0, 3.0}) {
        EXPECT_EQ(durchgefallen(Strom::intern(saat)), 0) << "Saat " << saat;
    }
}

TEST(Unterricht, ZweiteStufeAufAufeinanderfolgendenStuecken) {
    const Strom s = Strom::intern(1);
    // Each run of this test reads 1000 values, which makes the stretches of the second level
    // contiguous blocks of 1000.
    auto test = [](const Strom& strom, const Steuerung& st) {
        return gleichverteilung(strom, {1000, 0, 10, 100}, st);
    };
    const auto stufe = zweiteStufe(test, s, 20);
    ASSERT_EQ(stufe.statistiken.size(), 2U); // chi-square and KS, each judged over the 20 p-values
    EXPECT_EQ(stufe.gelesen, 20U * 1000U);
    // The first statistic is the KS judgement; its classes hold the 20 p-values of the first level
    // as observed values.
    EXPECT_EQ(stufe.statistiken[0].verteilung, Verteilung::KolmogorovSmirnov);
    EXPECT_EQ(stufe.statistiken[0].klassen.size(), 20U);
    // The second stretch starts where the first stopped reading.
    Strom zweites = s;
    zweites.ueberspringen(1000);
    // The p-value of the second block, recomputed on its own, must appear among the listed ones.
    const double p2 = test(zweites, {}).statistiken[0].p;
    const auto& liste = stufe.statistiken[0].klassen;
    EXPECT_TRUE(std::any_of(liste.begin(), liste.end(),
                            [p2](const Klasse& k) { return k.beobachtet == p2; }));
    EXPECT_GT(stufe.statistiken[0].p, 1e-6);
    // A generator whose p-values pile up fails the second level.
    const auto treppe = zweiteStufe(test, Strom::linear({1, 1, 1'000'000, 0}), 20);
    EXPECT_LT(treppe.statistiken[0].p, 1e-6);
}
