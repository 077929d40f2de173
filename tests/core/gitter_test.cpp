#include "analyse/Gitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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
