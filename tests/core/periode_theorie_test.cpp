/*
 * Tests the period theory of x → (a·x + b) mod M: primfaktoren and istPrimzahl on large numbers,
 * bahnBerechnen for tail, period and cycle start against plain stepping, the Hull–Dobell and order
 * report of periodeAnalysieren, and agreement with the list command's period report. Random cases
 * use fixed seeds and name their parameters on failure.
 */
#include "analyse/PeriodeTheorie.h"
#include "settings/ZahlText.h"
#include "tools/Periode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace tyvarin;

namespace {

// Reference: steps until a value comes back, remembering where each value was seen.
Bahn bahnDurchSchritte(const LcgParameter& p) {
    // gesehen holds the step at which each value appeared, -1 if not yet; it has M entries, so
    // this suits small M only.
    std::vector<std::int64_t> gesehen(static_cast<std::size_t>(p.M), -1);
    auto x = static_cast<std::uint64_t>(p.start);
    for (std::uint64_t n = 0;; ++n) {
        // A start at or beyond M is never recorded, since only values below M can return.
        if (x < p.M) {
            if (gesehen[x] >= 0) {
                const auto erstes = static_cast<std::uint64_t>(gesehen[x]);
                // Example a = 2, b = 0, M = 4, start 1: values 1, 2, 0, 0; 0 was first seen at
                // step 2 and returns at 3, giving tail 2 and period 1.
                return {erstes, n - erstes, x};
            }
            gesehen[x] = static_cast<std::int64_t>(n);
        }
        x = static_cast<std::uint64_t>((p.a * x + p.b) % p.M);
    }
}

TEST(Faktorisierung, ZerlegtGrosseModuln) {
    std::mt19937_64 zufall(53);
    std::vector<std::uint64_t> zahlen{1, 2, 4, 9007199254740991ULL, 9007199254740881ULL,
                                      // 94906249 * 94906247: two primes near 2^26.5
                                      9007195909437503ULL, 2147483648ULL, 4294967291ULL * 2097143};
    // 200 random numbers from 1 to exakteGrenze - 1.
    for (int i = 0; i < 200; ++i) {
        zahlen.push_back(zufall() % (exakteGrenze - 1) + 1);
    }
    for (const std::uint64_t n : zahlen) {
        // Factors must be prime, strictly increasing, and multiply back to n.
        std::uint64_t produkt = 1;
        std::uint64_t vorige = 1;
        for (const PrimPotenz& f : primfaktoren(n)) {
            EXPECT_TRUE(istPrimzahl(f.p)) << n << ": " << f.p;
            EXPECT_GT(f.p, vorige) << n;
            vorige = f.p;
            for (int k = 0; k < f.e; ++k) {
                produkt *= f.p;
            }
        }
        EXPECT_EQ(produkt, n);
    }
    EXPECT_EQ(primfaktoren(9007195909437503ULL),
              (std::vector<PrimPotenz>{{94906247, 1}, {94906249, 1}}));
    // The moduli beyond 2^53: 2^64 itself needs 65 bits; 2^64 - 1 = 3·5·17·257·641·65537·6700417.
    EXPECT_EQ(primfaktoren(zweiHoch64), (std::vector<PrimPotenz>{{2, 64}}));
    EXPECT_EQ(primfaktoren(zweiHoch64 - 1),
              (std::vector<PrimPotenz>{
                  {3, 1}, {5, 1}, {17, 1}, {257, 1}, {641, 1}, {65537, 1}, {6700417, 1}}));
    EXPECT_EQ(primfaktoren(U128{1} << 48U), (std::vector<PrimPotenz>{{2, 48}}));
}

TEST(PeriodeTheorie, Beispiele) {
    struct Fall {
        LcgParameter p;
        std::uint64_t vorperiode;
        U128 periode;
    };
    const Fall faelle[] = {
        {{3, 7, 23, 1}, 0, 11}, // the start settings
        {{65539, 0, 2147483648ULL, 1}, 0, 536870912},
        {{65539, 0, 2147483648ULL, 4}, 0, 134217728}, // 4 = 2^2: the cycle of x/4 modulo 2^29
        {{2, 0, 4, 1}, 2, 1},                         // 1, 2, 0, 0, ...
        {{1664525, 1013904223, 4294967296ULL, 0}, 0, 4294967296ULL},
        {{6, 1, 12, 30}, 2, 1}, // start beyond M: 30, 1, 7, 7, ...
        {{0, 5, 1, 0}, 0, 1},
        // Beyond 2^53, where the theory alone knows the answer: full period 2^64 (b odd,
        // 4 | a - 1); a = 5 mod 8 multiplicative: the odd starts have period 2^62; the
        // 48-bit runtime generator's full period; a = 2^32 contracts onto the fixed point
        // 2^32 + 1 = 1/(1 - 2^32) modulo 2^64 after 0, 1.
        {{6364136223846793005ULL, 1442695040888963407ULL, zweiHoch64, 1}, 0, zweiHoch64},
        {{6364136223846793005ULL, 0, zweiHoch64, 1}, 0, U128{1} << 62U},
        {{25214903917ULL, 11, U128{1} << 48U, 0}, 0, U128{1} << 48U},
        {{U128{1} << 32U, 1, zweiHoch64, 0}, 2, 1},
        {{3, 1, zweiHoch64, zweiHoch64}, 1, U128{1} << 63U}, // start 2^64 itself: x(1) = 1
    };
    for (const Fall& f : faelle) {
        const Bahn bahn = bahnBerechnen(f.p);
        // The failure message names a, M and the start.
        const std::string fall =
            ganzText(f.p.a) + " " + ganzText(f.p.M) + " " + ganzText(f.p.start);
        EXPECT_EQ(bahn.vorperiode, f.vorperiode) << fall;
        EXPECT_EQ(bahn.periode, f.periode) << fall;
    }
}

TEST(PeriodeTheorie, HullDobellUndOrdnung) {
    const PeriodeBericht start = periodeAnalysieren({3, 7, 23, 1});
    ASSERT_TRUE(start.hullDobell);
    EXPECT_TRUE(start.hullDobell->bTeilerfremd);
    EXPECT_EQ(start.hullDobell->primOhneTeiler, 23U);
    EXPECT_FALSE(start.hullDobell->vollePeriode());

    const PeriodeBericht voll = periodeAnalysieren({1664525, 1013904223, 4294967296ULL, 5});
    ASSERT_TRUE(voll.hullDobell);
    EXPECT_TRUE(voll.hullDobell->vollePeriode());
    EXPECT_EQ(voll.bahn.periode, 4294967296ULL);

    const PeriodeBericht vier = periodeAnalysieren({3, 1, 8, 0}); // 2 | a - 1, 4 does not
    ASSERT_TRUE(vier.hullDobell);
    EXPECT_FALSE(vier.hullDobell->primOhneTeiler);
    EXPECT_TRUE(vier.hullDobell->vierTeiltM);
    EXPECT_FALSE(vier.hullDobell->vierBedingung);

    // gcd(6, 15) = 3, so the part on b fails.
    const PeriodeBericht ggt = periodeAnalysieren({16, 6, 15, 0});
    ASSERT_TRUE(ggt.hullDobell);
    EXPECT_EQ(ggt.hullDobell->ggTbM, 3U);
    EXPECT_FALSE(ggt.hullDobell->primOhneTeiler);

    const PeriodeBericht randu = periodeAnalysieren({65539, 0, 2147483648ULL, 1});
    EXPECT_TRUE(randu.multiplikativ);
    EXPECT_EQ(randu.ordnung, 536870912U);
    EXPECT_EQ(randu.zweierExponent, 31);
    EXPECT_TRUE(randu.aDreiOderFuenfMod8);

    const PeriodeBericht minimal = periodeAnalysieren({16807, 0, 2147483647, 1});
    EXPECT_TRUE(minimal.mPrim);
    EXPECT_TRUE(minimal.primitivwurzel);
    EXPECT_EQ(minimal.bahn.periode, 2147483646U);
    // With the same prime modulus, 65539 is not a primitive root.
    EXPECT_FALSE(periodeAnalysieren({65539, 0, 2147483647, 1}).primitivwurzel);

    // gcd(6, 20) = 2, so a has no order modulo M.
    const PeriodeBericht teiler = periodeAnalysieren({6, 0, 20, 1});
    EXPECT_EQ(teiler.ggTaM, 2U);
    EXPECT_FALSE(teiler.ordnung);
}

// Random generators with M up to 10^6 (log-uniform, so that most are quick to step), a
// often sharing prime factors with M so that tails occur, and starts also beyond M.
TEST(PeriodeTheorie, StimmtMitSchrittenUeberein) {
    std::mt19937_64 zufall(10);
    int mitVorperiode = 0;
    for (int fall = 0; fall < 12000; ++fall) {
        LcgParameter p;
        // M log-uniform from 1 to below 10^6.
        p.M = static_cast<std::uint64_t>(
            std::exp(std::uniform_real_distribution<double>(0.0, std::log(1e6))(zufall)));
        p.a = zufall() % (p.M + 2);
        if (fall % 3 == 0) {
            const std::vector<PrimPotenz> f = primfaktoren(p.M);
            if (!f.empty()) {
                // Dividing by one prime factor of M and multiplying by another makes a a multiple
                // of the second; an a below the first becomes 0.
                p.a = p.a / f[zufall() % f.size()].p * f[zufall() % f.size()].p;
            }
        }
        // b is 0 in every fourth case, otherwise up to 2M - 1, beyond M.
        p.b = fall % 4 == 0 ? 0 : zufall() % (2 * p.M);
        // In every fifth case the start may lie up to 3M.
        p.start = zufall() % (fall % 5 == 0 ? 3 * p.M : p.M);
        const Bahn soll = bahnDurchSchritte(p);
        const Bahn ist = bahnBerechnen(p);
        const std::string ort = "a=" + ganzText(p.a) + " b=" + ganzText(p.b) +
                                " M=" + ganzText(p.M) + " start=" + ganzText(p.start);
        ASSERT_EQ(ist.vorperiode, soll.vorperiode) << ort;
        ASSERT_EQ(ist.periode, soll.periode) << ort;
        ASSERT_EQ(ist.zyklusAnfang, soll.zyklusAnfang);
        // Tails longer than 1 must appear often, or the tail path goes untested.
        mitVorperiode += soll.vorperiode > 1 ? 1 : 0;
    }
    EXPECT_GT(mitVorperiode, 1000);
}

// For large M the period engine of the list command reports the period first, where the
// start's successor lies on the cycle.
TEST(PeriodeTheorie, StimmtMitDerPeriodenmeldungUeberein) {
    std::mt19937_64 zufall(2);
    for (int fall = 0; fall < 30; ++fall) {
        LcgParameter p;
        // M from 2^30 to below 2^30 + 2^36; every third case a power of two from 2^30 to 2^36.
        p.M = zufall() % (std::uint64_t{1} << 36U) + (std::uint64_t{1} << 30U);
        if (fall % 3 == 0) {
            p.M = std::uint64_t{1} << (30 + fall % 7);
        }
        // Keeps a·M below exakteGrenze.
        p.a = zufall() % (exakteGrenze / p.M);
        p.b = zufall() % 1000;
        p.start = zufall() % 2147483647;
        const Bahn bahn = bahnBerechnen(p);
        if (bahn.vorperiode > 1) {
            continue;
        }
        const auto a = static_cast<double>(p.a);
        const auto b = static_cast<double>(p.b);
        const auto M = static_cast<double>(p.M);
        const auto start = static_cast<std::int32_t>(p.start);
        PeriodenLauf lauf(a, b, M, {Zahl::ganz32(start), Zahl(), Zahl()}, 0, 1e16,
                          periodenBezugLinear(a, b, M, start), "");
        // One slice of 2^20 iterations must already yield a report.
        lauf.rechne(1U << 20U);
        const std::string text = lauf.periodenText();
        ASSERT_FALSE(text.empty()) << "a=" << ganzText(p.a) << " M=" << ganzText(p.M);
        // The first reported line must be the theoretical period, written by ZahlText.
        EXPECT_EQ(text.substr(0, text.find('\r')), ZahlText(static_cast<double>(bahn.periode)))
            << "a=" << ganzText(p.a) << " b=" << ganzText(p.b) << " M=" << ganzText(p.M)
            << " start=" << ganzText(p.start);
    }
}

} // namespace
