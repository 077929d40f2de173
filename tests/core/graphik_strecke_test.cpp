#include "generator/GraphikStrecke.h"
#include "generator/Modular.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace tyvarin;

namespace {

// The board coordinate as the plot defines it: the double quotient, rounded to a single.
std::uint32_t erwartet(double wert, double M) {
    const volatile float koordinate = static_cast<float>(wert / M);
    return std::bit_cast<std::uint32_t>(static_cast<float>(koordinate));
}

std::uint32_t bits(float v) {
    return std::bit_cast<std::uint32_t>(v);
}

class TafelMassstabFall : public testing::TestWithParam<double> {};

// Random values of the generator's range, and values whose quotient lies on or next to
// the middle between two singles, where the product with the reciprocal may round the
// other way. Where M is a power of two, the plain product must give the same.
TEST_P(TafelMassstabFall, rundetWieDerQuotient) {
    const double M = GetParam();
    const TafelMassstab massstab(M);
    const auto pruefen = [&](double wert) {
        ASSERT_EQ(bits(massstab(wert)), erwartet(wert, M)) << wert;
        if (massstab.zweierPotenz()) {
            ASSERT_EQ(bits(massstab.alsProdukt(wert)), erwartet(wert, M)) << wert;
        }
    };
    std::mt19937_64 zufall(4711);
    std::uniform_real_distribution<double> anteil(0.0, 1.0);
    for (int k = 0; k < 200000; ++k) {
        ASSERT_NO_FATAL_FAILURE(pruefen(std::floor(anteil(zufall) * M)));
    }
    for (int k = 0; k < 200000; ++k) {
        const auto einfach = static_cast<float>(anteil(zufall));
        const double mitte =
            (static_cast<double>(einfach) + static_cast<double>(std::nextafter(einfach, 2.0f))) /
            2.0;
        for (const double wert : {mitte * M, std::floor(mitte * M), std::ceil(mitte * M),
                                  std::nextafter(mitte * M, 0.0), -mitte * M}) {
            ASSERT_NO_FATAL_FAILURE(pruefen(wert));
        }
    }
    // Zero, results below the normal singles and doubles, beyond the singles, infinities.
    for (const double wert :
         {0.0, -0.0, 1e-300, 4.9e-324, 1e-40, 1e300, M, -M, std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        ASSERT_NO_FATAL_FAILURE(pruefen(wert));
    }
    EXPECT_TRUE(std::isnan(massstab(std::numeric_limits<double>::quiet_NaN())));
    if (massstab.zweierPotenz()) {
        EXPECT_TRUE(std::isnan(massstab.alsProdukt(std::numeric_limits<double>::quiet_NaN())));
    }
}

INSTANTIATE_TEST_SUITE_P(Moduln, TafelMassstabFall,
                         testing::Values(1.0, 3.0, 23.0, 1000.5, 999999999.0, 2147483648.0,
                                         4294967296.0, 1e15 + 37.0, 9007199254740992.0,
                                         1.7976931348623157e308, 0.125, -1024.0, 0x1p-1001,
                                         0x1p1000));

TEST(TafelMassstab, zweierPotenzNurMitExaktemKehrwert) {
    const struct {
        double M;
        bool zweierPotenz;
    } faelle[] = {
        {1.0, true},
        {2147483648.0, true},
        {4294967296.0, true},
        {0.125, true},
        {-1024.0, true},
        {0x1p999, true},
        {0x1p-999, true},
        {3.0, false},
        {4294967295.0, false},
        {1000.5, false},
        {0x1p1000, false},
        {0x1p-1000, false},
        {0.0, false},
        {std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(TafelMassstab(fall.M).zweierPotenz(), fall.zweierPotenz) << fall.M;
    }
}

// What one plot loop hands out: every dot with the spur it was drawn after, the
// iterations at which the period watch reported, and the values it leaves behind.
struct Plot {
    std::vector<std::array<double, 6>> punkte;
    std::vector<std::uint64_t> perioden;
    GraphikWerte ende;
};

// The watch reports the first `meldungen` returns, as the window's period text fills up.
struct Wache {
    int meldungen;
    int gemeldet = 0;
    std::vector<std::uint64_t>* perioden;
    bool operator()(std::uint64_t i) {
        perioden->push_back(i);
        return ++gemeldet < meldungen;
    }
};

// The plot's loop as the graphics command defines it: one iteration after the other in
// double arithmetic.
Plot schlichteSchleife(double a, double b, double M, const GraphikGrenzen& g, double bezug,
                       GraphikWerte w, std::uint64_t von, std::uint64_t bis, int meldungen) {
    Plot plot;
    Wache wache{meldungen, 0, &plot.perioden};
    bool wacht = meldungen > 0;
    for (std::uint64_t i = von; i < bis; ++i) {
        w.xVor2 = w.xVor1;
        w.xVor1 = w.x;
        w.x = linearerSchritt(a, b, M, w.xVor1);
        if (periodenRest(w.x, M) == bezug && wacht) {
            wacht = wache(i);
        }
        if (g.zUnten <= w.x && w.x <= g.zOben && g.xUnten <= w.xVor2 && w.xVor2 <= g.xOben &&
            g.yUnten <= w.xVor1 && w.xVor1 <= g.yOben) {
            plot.punkte.push_back({w.xVor2, w.xVor1, w.x, w.spurX, w.spurY, w.spurZ});
            ++w.treffer;
            w.spurX = w.xVor2;
            w.spurY = w.xVor1;
            w.spurZ = w.x;
            w.gezeichnet = true;
        }
    }
    plot.ende = w;
    return plot;
}

// The same iterations through GraphikStrecke, in the stretches given by `schnitte`.
Plot strecke(double a, double b, double M, const GraphikGrenzen& g, double bezug,
             const GraphikWerte& w, const std::vector<std::uint64_t>& schnitte, int meldungen) {
    Plot plot;
    Wache wache{meldungen, 0, &plot.perioden};
    bool wacht = meldungen > 0;
    GraphikStrecke lauf(LcgSchritt(a, b, M), a, b, M, g, bezug, w);
    for (std::size_t k = 0; k + 1 < schnitte.size(); ++k) {
        lauf.rechne(
            schnitte[k], schnitte[k + 1], wacht,
            [&plot](double x, double y, double z, double sx, double sy, double sz) {
                plot.punkte.push_back({x, y, z, sx, sy, sz});
            },
            wache);
    }
    plot.ende = lauf.werte();
    return plot;
}

bool gleich(double x, double y) {
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

bool gleich(const GraphikWerte& x, const GraphikWerte& y) {
    return gleich(x.xVor2, y.xVor2) && gleich(x.xVor1, y.xVor1) && gleich(x.x, y.x) &&
           gleich(x.spurX, y.spurX) && gleich(x.spurY, y.spurY) && gleich(x.spurZ, y.spurZ) &&
           x.gezeichnet == y.gezeichnet && x.treffer == y.treffer;
}

// Random generators of every kind the window takes (small, powers of two, large, at the
// edge of 2^53 on either side, rounded beyond it, fractional from a loaded file), random
// limits (the whole cube, a box, a thin slab, limits on values, an empty range), starts
// in and beyond the range, runs cut into stretches: the integer path and the double
// path give every dot, every period report and the values left behind, bit for bit.
TEST(GraphikStrecke, gleichtDerSchlichtenSchleife) {
    std::mt19937_64 zufall(20261213);
    const auto ganz = [&zufall](std::uint64_t bis) { return static_cast<double>(zufall() % bis); };
    std::uniform_real_distribution<double> anteil(0.0, 1.0);
    for (int fall = 0; fall < 3000; ++fall) {
        double a = 0;
        double b = 0;
        double M = 1;
        switch (fall % 6) {
        case 0: // small moduli: short periods
            M = 1 + ganz(300);
            a = ganz(static_cast<std::uint64_t>(M) + 1);
            b = ganz(static_cast<std::uint64_t>(M) + 1);
            break;
        case 1: // powers of two, exact
            M = std::ldexp(1.0, 1 + static_cast<int>(zufall() % 40));
            a = 1 + 4 * ganz(std::uint64_t{1} << 12);
            b = 2 * ganz(1000) + 1;
            break;
        case 2: { // large moduli, exact
            M = 1e6 + ganz(std::uint64_t{1} << 40);
            const auto grenze = static_cast<std::uint64_t>(exakteGrenzeDoppelt / M);
            a = ganz(grenze);
            b = ganz(1000);
            break;
        }
        case 3: // a*(M-1) + b at 2^53, one side or the other
            M = 1 + ganz(std::uint64_t{1} << 30);
            a = std::floor(exakteGrenzeDoppelt / M);
            b = std::max(0.0, exakteGrenzeDoppelt - a * (M - 1) - ganz(3));
            break;
        case 4: // products rounded beyond 2^53
            M = 1e12 + ganz(std::uint64_t{1} << 44);
            a = 1e6 + ganz(std::uint64_t{1} << 30);
            b = ganz(1000);
            break;
        default: // fractions, only from loaded files
            M = 10.5 + ganz(1000);
            a = 3.25 + ganz(100);
            b = 0.5;
            break;
        }
        const double start = fall % 11 == 0 ? M + ganz(1000) : std::floor(anteil(zufall) * M);
        GraphikGrenzen g{0, M, 0, M, 0, M};
        const auto bereich = [&](double& unten, double& oben) {
            switch (zufall() % 5) {
            case 0: // the whole axis
                break;
            case 1: { // a box
                const double u = anteil(zufall);
                unten = u * M;
                oben = (u + (1 - u) * anteil(zufall)) * M;
                break;
            }
            case 2: // a thin slab
                unten = anteil(zufall) * M;
                oben = unten + M / 1000;
                break;
            case 3: // limits on values
                unten = std::floor(anteil(zufall) * M);
                oben = std::floor(anteil(zufall) * M) + unten;
                break;
            default: // empty
                unten = 0.7 * M;
                oben = 0.3 * M;
                break;
            }
        };
        bereich(g.xUnten, g.xOben);
        bereich(g.yUnten, g.yOben);
        bereich(g.zUnten, g.zOben);
        const double bezug = periodenRest(a * start + b, M);
        const GraphikWerte werte{0.0, start == 0 ? 1.0 : 0.0, start, 0.25, 0.5, 0.75, false, 7};
        const std::uint64_t von = 2 + zufall() % 200;
        const std::uint64_t bis = von + zufall() % 5000;
        std::vector<std::uint64_t> schnitte{von};
        for (int k = static_cast<int>(zufall() % 4); k > 0; --k) {
            schnitte.push_back(std::min(bis, schnitte.back() + zufall() % 2000));
        }
        schnitte.push_back(bis);
        const int meldungen = static_cast<int>(zufall() % 4);

        const Plot erwartet = schlichteSchleife(a, b, M, g, bezug, werte, von, bis, meldungen);
        const Plot gerechnet = strecke(a, b, M, g, bezug, werte, schnitte, meldungen);
        const auto beschreibung = [&] {
            return testing::Message() << "Fall " << fall << ": a = " << a << ", b = " << b
                                      << ", M = " << M << ", Start " << start;
        };
        ASSERT_EQ(gerechnet.perioden, erwartet.perioden) << beschreibung();
        ASSERT_EQ(gerechnet.punkte.size(), erwartet.punkte.size()) << beschreibung();
        for (std::size_t k = 0; k < erwartet.punkte.size(); ++k) {
            for (std::size_t j = 0; j < 6; ++j) {
                ASSERT_TRUE(gleich(gerechnet.punkte[k][j], erwartet.punkte[k][j]))
                    << beschreibung() << ", Punkt " << k << "[" << j << "]";
            }
        }
        ASSERT_TRUE(gleich(gerechnet.ende, erwartet.ende)) << beschreibung();
    }
}

} // namespace
