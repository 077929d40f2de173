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
// other way.
TEST_P(TafelMassstabFall, rundetWieDerQuotient) {
    const double M = GetParam();
    const TafelMassstab massstab(M);
    std::mt19937_64 zufall(4711);
    std::uniform_real_distribution<double> anteil(0.0, 1.0);
    for (int k = 0; k < 200000; ++k) {
        const double wert = std::floor(anteil(zufall) * M);
        ASSERT_EQ(bits(massstab(wert)), erwartet(wert, M)) << wert;
    }
    for (int k = 0; k < 200000; ++k) {
        const auto einfach = static_cast<float>(anteil(zufall));
        const double mitte =
            (static_cast<double>(einfach) + static_cast<double>(std::nextafter(einfach, 2.0f))) /
            2.0;
        for (const double wert : {mitte * M, std::floor(mitte * M), std::ceil(mitte * M),
                                  std::nextafter(mitte * M, 0.0), -mitte * M}) {
            ASSERT_EQ(bits(massstab(wert)), erwartet(wert, M)) << wert;
        }
    }
    for (const double wert : {0.0, -0.0, 1e-300, 1e300, M, -M}) {
        EXPECT_EQ(bits(massstab(wert)), erwartet(wert, M)) << wert;
    }
    EXPECT_TRUE(std::isnan(massstab(std::numeric_limits<double>::quiet_NaN())));
}

INSTANTIATE_TEST_SUITE_P(Moduln, TafelMassstabFall,
                         testing::Values(1.0, 3.0, 23.0, 1000.5, 999999999.0, 2147483648.0,
                                         4294967296.0, 1e15 + 37.0, 9007199254740992.0,
                                         1.7976931348623157e308));

} // namespace
