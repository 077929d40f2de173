#include "analyse/Berichte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tyvarin;

namespace {

std::size_t zeichen(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// Printing does not wrap: every line of the period report must fit a board line, also
// with 13 prime factors or a failing prime of 16 digits.
TEST(Berichte, PeriodenzeilenPassenAufDieTafel) {
    const LcgParameter faelle[] = {
        {1, 1, 304250263527210ULL, 5},  // 2 · 3 · 5 · ... · 41
        {2, 1, 9007199254740881ULL, 0}, // a prime that does not divide a - 1 = 1
        {2, 3, 4503599627370449ULL, 9}, // b != 0, a composite M near 2^52
        {16807, 0, 2147483647, 1},      // a primitive root
        {6, 0, 20, 1},                  // no order
    };
    for (const LcgParameter& p : faelle) {
        const std::vector<BerichtZeile> zeilen = periodeZeilen(periodeAnalysieren(p));
        std::string faktoren;
        for (const BerichtZeile& z : zeilen) {
            const std::string text = alsText(z);
            EXPECT_LE(zeichen(text), 40U) << text;
            if (text.rfind("M =", 0) == 0 ||
                (text.rfind("   ", 0) == 0 && text.find("·") != std::string::npos)) {
                faktoren += text;
            }
        }
        if (p.M == 304250263527210ULL) {
            faktoren.erase(std::remove(faktoren.begin(), faktoren.end(), ' '), faktoren.end());
            EXPECT_EQ(faktoren, "M=2·3·5·7·11·13·17·19·23·29·31·37·41");
        }
    }
    const std::vector<BerichtZeile> gross =
        periodeZeilen(periodeAnalysieren({2, 1, 9007199254740881ULL, 0}));
    EXPECT_NE(std::find(gross.begin(), gross.end(),
                        BerichtZeile{std::string("  (p = 9007199254740881)")}),
              gross.end());
}

TEST(Berichte, VierStellen) {
    EXPECT_EQ(vierStellen(0.0920574617898323), 0.09206);
    EXPECT_EQ(vierStellen(1860.7), 1861.0);
    EXPECT_EQ(vierStellen(4.31631e-05), 4.316e-05);
    EXPECT_EQ(vierStellen(0.0), 0.0);
}

} // namespace
