#include "analyse/Gitter.h"
#include "analyse/Lcg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

using namespace tyvarin;

namespace {

const GitterZeile& zeile(const GitterBericht& bericht, int t) {
    return bericht.zeilen.at(static_cast<std::size_t>(t - 2));
}

TEST(Gitter, RanduLiegtAufFuenfzehnEbenen) {
    const GitterBericht bericht = gitterAnalysieren({65539, 0, 2147483648ULL, 1});
    EXPECT_EQ(bericht.modulGitter, 1073741824U);
    ASSERT_EQ(bericht.zeilen.size(), 5U);
    const GitterZeile& t2 = zeile(bericht, 2);
    EXPECT_EQ(t2.kuerzester.c, (std::vector<std::int64_t>{16387, 16383}));
    EXPECT_NEAR(t2.kuerzester.abstand, 4.316e-5, 0.0005e-5);
    EXPECT_NEAR(t2.s, 0.658, 0.0005);
    const GitterZeile& t3 = zeile(bericht, 3);
    EXPECT_EQ(t3.kuerzester.c, (std::vector<std::int64_t>{9, -6, 1}));
    EXPECT_DOUBLE_EQ(t3.kuerzester.abstand, 1.0 / std::sqrt(118.0));
    EXPECT_EQ(t3.wenigsteEbenen.c, (std::vector<std::int64_t>{9, -6, 1}));
    EXPECT_EQ(t3.wenigsteEbenen.ebenen, 15);
    EXPECT_NEAR(t3.schranke, 1861, 0.5);
    EXPECT_NEAR(t3.s, 0.00945, 0.000005);
}

struct GuetemassFall {
    std::uint64_t a;
    double s2, s3;
};

TEST(Gitter, GuetemassDerMinimalStandards) {
    for (const GuetemassFall& fall :
         {GuetemassFall{48271, 0.896, 0.8269}, GuetemassFall{16807, 0.3375, 0.4412}}) {
        const GitterBericht bericht = gitterAnalysieren({fall.a, 0, 2147483647, 1});
        EXPECT_EQ(bericht.modulGitter, 2147483647U);
        EXPECT_NEAR(zeile(bericht, 2).s, fall.s2, 0.0005) << fall.a;
        EXPECT_NEAR(zeile(bericht, 3).s, fall.s3, 0.00005) << fall.a;
    }
}

} // namespace

namespace {

using Vektor = std::vector<std::int64_t>;

// The cycle through the start, found by stepping, as its t-tuples.
std::vector<Vektor> zyklusTupel(const LcgParameter& p, int t) {
    std::vector<std::int64_t> gesehen(p.M, -1);
    std::vector<std::uint64_t> folge;
    std::uint64_t x = p.start % p.M;
    folge.push_back(p.start);
    x = (p.a % p.M * (p.start % p.M) + p.b) % p.M;
    while (gesehen[x] < 0) {
        gesehen[x] = static_cast<std::int64_t>(folge.size());
        folge.push_back(x);
        x = (p.a % p.M * x + p.b) % p.M;
    }
    const std::vector<std::uint64_t> zyklus(folge.begin() + gesehen[x], folge.end());
    std::vector<Vektor> tupel;
    for (std::size_t n = 0; n < zyklus.size(); ++n) {
        Vektor u;
        for (int j = 0; j < t; ++j) {
            u.push_back(static_cast<std::int64_t>(zyklus[(n + j) % zyklus.size()]));
        }
        tupel.push_back(u);
    }
    return tupel;
}

std::int64_t skalar(const Vektor& c, const Vektor& u) {
    std::int64_t s = 0;
    for (std::size_t j = 0; j < c.size(); ++j) {
        s += c[j] * u[j];
    }
    return s;
}

std::int64_t rest(std::int64_t x, std::int64_t m) {
    return ((x % m) + m) % m;
}

// Whether all points of the cycle lie on planes c·u = k + δ: c·x is the same modulo M.
bool ueberdeckt(const Vektor& c, const std::vector<Vektor>& tupel, std::int64_t M) {
    const std::int64_t erster = rest(skalar(c, tupel[0]), M);
    return std::all_of(tupel.begin(), tupel.end(),
                       [&](const Vektor& u) { return rest(skalar(c, u), M) == erster; });
}

// The planes c·x = k·M + r (k whole) that pass through the open cube (0, M)^t, counted one
// by one: those with a value strictly between the sums of the negative and positive entries.
std::int64_t ebenenGezaehlt(const Vektor& c, std::int64_t r, std::int64_t M) {
    std::int64_t unten = 0;
    std::int64_t oben = 0;
    for (const std::int64_t x : c) {
        (x < 0 ? unten : oben) += x;
    }
    std::int64_t anzahl = 0;
    for (std::int64_t k = unten - 1; k <= oben; ++k) {
        const std::int64_t wert = k * M + r;
        anzahl += (unten * M < wert && wert < oben * M) ? 1 : 0;
    }
    return anzahl;
}

// Every c with |c|_1 <= grenze, first non-zero entry positive.
void alleVektoren(int t, std::int64_t grenze, Vektor& c, int j, const auto& besuchen) {
    if (j == t) {
        const auto erster = std::find_if(c.begin(), c.end(), [](std::int64_t x) { return x != 0; });
        if (erster != c.end() && *erster > 0) {
            besuchen(c);
        }
        return;
    }
    std::int64_t benutzt = 0;
    for (int i = 0; i < j; ++i) {
        benutzt += std::abs(c[i]);
    }
    for (std::int64_t x = -(grenze - benutzt); x <= grenze - benutzt; ++x) {
        c[j] = x;
        alleVektoren(t, grenze, c, j + 1, besuchen);
    }
    c[j] = 0;
}

// Small moduli against brute force: the covering families are exactly the dual vectors
// modulo M', none shorter than the reported shortest, none with fewer planes than
// reported, and the reported families hold every point of the cycle.
TEST(Gitter, StimmtBeiKleinemModulMitDemDurchprobierenUeberein) {
    std::mt19937_64 zufall(500);
    for (int fall = 0; fall < 10000; ++fall) {
        LcgParameter p;
        p.M = 1 + zufall() % 500;
        p.a = zufall() % (2 * p.M);
        p.b = fall % 3 == 0 ? 0 : zufall() % p.M;
        p.start = zufall() % p.M;
        const int hoechstesT = fall % 4 == 0 ? 3 : 2;
        const GitterBericht bericht = gitterAnalysieren(p, hoechstesT);
        const auto M = static_cast<std::int64_t>(p.M);
        const std::vector<Vektor> tupel2 = zyklusTupel(p, 2);
        const std::int64_t mStrich = M / std::gcd(M, rest(tupel2[0][1] - tupel2[0][0], M));
        ASSERT_EQ(bericht.modulGitter, static_cast<std::uint64_t>(mStrich));
        for (const GitterZeile& zeile : bericht.zeilen) {
            const int t = zeile.t;
            const std::vector<Vektor> tupel = t == 2 ? tupel2 : zyklusTupel(p, t);
            const auto ort = [&] {
                return testing::Message()
                       << "a=" << ganzText(p.a) << " b=" << ganzText(p.b) << " M=" << ganzText(p.M)
                       << " start=" << ganzText(p.start) << " t=" << t;
            };
            for (const EbenenFamilie* f : {&zeile.kuerzester, &zeile.wenigsteEbenen}) {
                ASSERT_TRUE(ueberdeckt(f->c, tupel, M)) << ort();
                const std::int64_t r = rest(skalar(f->c, tupel[0]), M);
                ASSERT_EQ(f->ebenen, ebenenGezaehlt(f->c, r, M)) << ort();
                ASSERT_DOUBLE_EQ(f->verschiebung, static_cast<double>(r) / static_cast<double>(M));
            }
            const std::int64_t kuerzestesQuadrat = skalar(zeile.kuerzester.c, zeile.kuerzester.c);
            const std::int64_t grenze =
                std::max<std::int64_t>(zeile.wenigsteEbenen.ebenen + 1,
                                       static_cast<std::int64_t>(std::sqrt(kuerzestesQuadrat)));
            Vektor c(t, 0);
            alleVektoren(t, grenze, c, 0, [&](const Vektor& v) {
                std::int64_t dual = 0;
                std::int64_t potenz = 1;
                for (int j = 0; j < t; ++j) {
                    dual += v[j] * potenz;
                    potenz = potenz * static_cast<std::int64_t>(p.a) % mStrich;
                }
                const bool deckt = ueberdeckt(v, tupel, M);
                ASSERT_EQ(deckt, rest(dual, mStrich) == 0) << ort() << " c0=" << v[0];
                if (!deckt) {
                    return;
                }
                ASSERT_GE(skalar(v, v), kuerzestesQuadrat) << ort();
                ASSERT_GE(ebenenGezaehlt(v, rest(skalar(v, tupel[0]), M), M),
                          zeile.wenigsteEbenen.ebenen)
                    << ort();
            });
        }
    }
}

} // namespace

namespace {

using Vektor = std::vector<std::int64_t>;

std::int64_t skalarQuadrat(const Vektor& c) {
    std::int64_t s = 0;
    for (const std::int64_t x : c) {
        s += x * x;
    }
    return s;
}

// Generators beyond 2^53 against an independent exact computation: tests/core/
// gitter_referenz.py reduces the same dual lattices with a textbook LLL in exact
// fractions and enumerates every vector up to the needed radius. Its results, pinned:
// per t the shortest vector and its planes, the family with the fewest planes, and S.
struct ReferenzZeile {
    Vektor kuerzester;
    std::int64_t ebenenKuerzester;
    Vektor wenigste;
    std::int64_t ebenen;
    double s;
};
struct ReferenzFall {
    const char* name;
    GanzGenerator p;
    U128 modulGitter;
    std::array<ReferenzZeile, 5> zeilen; // t = 2 .. 6
};

constexpr U128 zweiHoch48 = U128{1} << 48U;

const ReferenzFall referenzFaelle[] = {
    {"48 Bit: a = 25214903917, b = 11",
     {25214903917ULL, 11, zweiHoch48, 1},
     zweiHoch48,
     {{{{4824621, -7847617}, 12672238, {4824621, -7847617}, 12672238, 0.511},
       {{43587, 36586, 15843}, 96016, {43587, 36586, 15843}, 96016, 0.803},
       {{1039, -1529, -1082, 448}, 4098, {1039, -1529, -1082, 448}, 4098, 0.4493},
       {{215, 249, 6, -263, -367}, 1100, {215, 249, 6, -263, -367}, 1100, 0.5847},
       {{32, -32, -22, -71, -189, -66}, 412, {32, -32, -22, -71, -189, -66}, 412, 0.6607}}}},
    {"Knuth, M = 2^64",
     {6364136223846793005ULL, 1442695040888963407ULL, zweiHoch64, 1},
     zweiHoch64,
     {{{{1381628436, 2627121436}, 4008749872, {1381628436, 2627121436}, 4008749872, 0.6431},
       {{2498093, 397201, -8218}, 2903512, {2498093, 397201, -8218}, 2903512, 0.8529},
       {{28729, 22523, -11836, 51380}, 114468, {28729, 22523, -11836, 51380}, 114468, 0.8229},
       {{1079, -547, 5024, -4057, 1581}, 12288, {1079, -547, 5024, -4057, 1581}, 12288, 0.7696},
       // The fewest planes belong to a longer vector than the shortest.
       {{801, -177, 290, 952, 345, 253}, 2818, {1502, 30, 36, -6, -264, -458}, 2296, 0.6478}}}},
    {"Knuth multiplikativ, M = 2^64: Zyklus modulo 2^62",
     {6364136223846793005ULL, 0, zweiHoch64, 1},
     U128{1} << 62U,
     {{{{345407109, 656780359}, 1002187468, {345407109, 656780359}, 1002187468, 0.3216},
       {{69575, -168769, -1491274}, 1729618, {69575, -168769, -1491274}, 1729618, 0.8041},
       {{20925, -3138, 25070, 16355}, 65488, {20925, -3138, 25070, 16355}, 65488, 0.6652},
       {{2192, -686, -1693, -2841, 344}, 7756, {2192, -686, -1693, -2841, 344}, 7756, 0.6073},
       {{751, 15, 18, -3, -132, -229}, 1148, {751, 15, 18, -3, -132, -229}, 1148, 0.4784}}}},
    // a = 1: the reduced basis holds a vector with entries near 2^64 / t.
    {"a = 1, M = 2^64",
     {1, 1, zweiHoch64, 0},
     zweiHoch64,
     {{{{1, -1}, 2, {1, -1}, 2, 3.064e-10},
       {{1, 0, -1}, 2, {1, 0, -1}, 2, 4.768e-07},
       {{1, 0, 0, -1}, 2, {1, 0, 0, -1}, 2, 1.815e-05},
       {{1, 0, 0, 0, -1}, 2, {1, 0, 0, 0, -1}, 2, 0.0001611},
       {{1, 0, 0, 0, 0, -1}, 2, {1, 0, 0, 0, 0, -1}, 2, 0.0006742}}}},
};

TEST(Gitter, UeberZweiHoch53WieDieExakteReferenz) {
    for (const ReferenzFall& fall : referenzFaelle) {
        SCOPED_TRACE(fall.name);
        const GitterBericht bericht = gitterAnalysieren(fall.p);
        EXPECT_TRUE(bericht.modulGitter == fall.modulGitter) << ganzText(bericht.modulGitter);
        ASSERT_EQ(bericht.zeilen.size(), 5U);
        for (int t = 2; t <= 6; ++t) {
            const ReferenzZeile& r = fall.zeilen.at(static_cast<std::size_t>(t - 2));
            const GitterZeile& z = zeile(bericht, t);
            EXPECT_EQ(z.kuerzester.c, r.kuerzester) << "t=" << t;
            EXPECT_EQ(z.kuerzester.ebenen, r.ebenenKuerzester) << "t=" << t;
            EXPECT_DOUBLE_EQ(z.kuerzester.abstand,
                             1.0 / std::sqrt(static_cast<double>(skalarQuadrat(r.kuerzester))));
            EXPECT_EQ(z.wenigsteEbenen.c, r.wenigste) << "t=" << t;
            EXPECT_EQ(z.wenigsteEbenen.ebenen, r.ebenen) << "t=" << t;
            EXPECT_NEAR(z.s, r.s, r.s * 6e-4) << "t=" << t;
        }
    }
}

// The lines over a plot of pairs and a slice use the same lattice: at 2^64 the t = 3
// family that cuts a slice z = const in lines is Knuth's shortest vector itself.
TEST(Gitter, SchnittFamilieBei2hoch64) {
    const EbenenFamilie f =
        schnittFamilie({6364136223846793005ULL, 1442695040888963407ULL, zweiHoch64, 1}, 3);
    EXPECT_EQ(f.c, (Vektor{2498093, 397201, -8218}));
    const EbenenFamilie eins = schnittFamilie({1, 1, zweiHoch64, 0}, 3);
    EXPECT_EQ(eins.c, (Vektor{1, 0, -1}));
}

} // namespace

// "Ebenen einzeichnen" and the cube analyse the generator of the plot on the board. Beyond
// 2^53 its doubles are another generator (Knuth's multiplier rounds to ...3008): the run's
// exact values must be the ones analysed; without them the doubles stand.
TEST(Gitter, LaufLiestDenExaktenGenerator) {
    using tyvarin::GanzGenerator;
    using tyvarin::U128;
    const GanzGenerator knuth{6364136223846793005ULL, 1442695040888963407ULL, U128{1} << 64U, 1};
    tyvarin::GraphikLauf lauf;
    lauf.a = 6364136223846793005.0;
    lauf.b = 1442695040888963407.0;
    lauf.M = 18446744073709551616.0;
    lauf.startwert = 1.0;
    ASSERT_NE(static_cast<U128>(lauf.a), knuth.a); // the double is not the multiplier
    lauf.ganz = knuth;
    const tyvarin::LcgLesen exakt = tyvarin::lcgAusLauf(lauf);
    ASSERT_TRUE(exakt.parameter.has_value()) << exakt.fehler;
    EXPECT_TRUE(*exakt.parameter == knuth);

    tyvarin::GraphikLauf klein;
    klein.a = 3.0;
    klein.b = 7.0;
    klein.M = 23.0;
    klein.startwert = 1.0;
    const tyvarin::LcgLesen doppelt = tyvarin::lcgAusLauf(klein);
    ASSERT_TRUE(doppelt.parameter.has_value());
    EXPECT_TRUE(*doppelt.parameter == (GanzGenerator{3, 7, 23, 1}));
    klein.a = 2.5;
    EXPECT_FALSE(tyvarin::lcgAusLauf(klein).parameter.has_value());
}
