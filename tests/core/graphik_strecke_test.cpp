#include "generator/GraphikStrecke.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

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

} // namespace
