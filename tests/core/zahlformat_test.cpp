// Number texts without the locale: the same bytes as printf in the C locale, also
// while the process runs in a German locale that writes a decimal comma.
#include "settings/ZahlText.h"
#include "settings/Zahlformat.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <optional>
#include <string>

using namespace tyvarin;

namespace {

// printf's text in the C locale, for this thread only: the reference.
std::string imGebietsschemaC(const char* format, int genau, double v) {
    // newlocale with uselocale switches only this thread to the C locale, so the reference ignores
    // the process locale that the fixture sets; the thread's old locale is restored before c is
    // freed.
    locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t vorher = uselocale(c);
    // 512 bytes hold the longest text tested: %.30f of the largest double needs 309 integer
    // digits, the point and 30 decimals.
    std::array<char, 512> puffer{};
    std::snprintf(puffer.data(), puffer.size(), format, genau, v);
    uselocale(vorher);
    freelocale(c);
    return puffer.data();
}

// The process in the German locale for one test, as the window runs on a German desktop.
class ImDeutschenGebietsschema : public testing::Test {
protected:
    void SetUp() override {
        // The next setlocale call may overwrite the string setlocale returns, so the name is
        // copied here.
        vorher_ = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            // Without the German locale the test is skipped instead of failing.
            GTEST_SKIP() << "Gebietsschema de_DE.UTF-8 fehlt";
        }
        // The comma shows the locale really took effect, so a match with the C reference cannot
        // come from a process still running in C.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, vorher_.c_str()); }

private:
    std::string vorher_;
};

// The values cover signed zero, ties such as 0.125 and 2.5 at low precision, numbers beyond 2^53,
// the extremes, the infinities and NaN.
const std::array werte = {0.0,
                          -0.0,
                          0.5,
                          -0.5,
                          0.0625,
                          1.0 / 3.0,
                          2.5,
                          0.125,
                          9.5,
                          99.95,
                          123456.789,
                          1e-5,
                          4.316e-5,
                          0.000123456789,
                          1e15,
                          1e16 + 2,
                          9007199254740993.0,
                          1.8446744073709552e19,
                          1e300,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};

} // namespace

TEST_F(ImDeutschenGebietsschema, SchreibtWiePrintfImGebietsschemaC) {
    for (const double v : werte) {
        for (const int genau : {0, 1, 2, 3, 6, 14, 17, 30}) {
            // A failing line reports the value to 17 digits together with the precision used.
            SCOPED_TRACE(imGebietsschemaC("%.*e", 17, v) + " mit " + std::to_string(genau));
            EXPECT_EQ(zahlFest(v, genau), imGebietsschemaC("%.*f", genau, v));
            EXPECT_EQ(zahlExponent(v, genau), imGebietsschemaC("%.*e", genau, v));
            EXPECT_EQ(zahlExponent(v, genau, true), imGebietsschemaC("%.*E", genau, v));
            EXPECT_EQ(zahlKurz(v, genau), imGebietsschemaC("%.*g", genau, v));
        }
    }
    // A negative precision is none given, as in printf.
    EXPECT_EQ(zahlFest(0.5, -1), "0.500000");
    EXPECT_EQ(zahlKurz(1.0 / 3.0, -1), "0.333333");
}

TEST_F(ImDeutschenGebietsschema, AnzeigetextMitPunkt) {
    // Display text puts a space where the sign of a non-negative value would go and drops the 0
    // before the point; small magnitudes switch to E with a two-digit exponent.
    EXPECT_EQ(ZahlText(0.5), " .5");
    EXPECT_EQ(ZahlText(0.33), " .33");
    EXPECT_EQ(ZahlText(16.0), " 16");
    EXPECT_EQ(ZahlText(-4.316e-5), "-4.316E-05");
    EXPECT_EQ(ZahlText(Zahl::einfach(0.03553951f)), " .03553951");
    EXPECT_EQ(ZahlText(Zahl::ganz32(20002)), " 20002");
    // ZahlLesen accepts the leading space that zahlAusText rejects.
    EXPECT_EQ(ZahlLesen(" 0.9"), 0.9);
}

TEST(Zahlformat, LiestNurGanzeTexteMitPunkt) {
    struct Fall {
        const char* text;
        std::optional<double> wert;
    };
    // Only the whole string counts: surrounding spaces, a comma, a lone or doubled sign, hex and
    // the overflowing 1e999 all give nullopt, while inf is accepted.
    const Fall faelle[] = {{"0.5", 0.5},
                           {"+0.0625", 0.0625},
                           {"-2.5e-3", -2.5e-3},
                           {"4.316E-05", 4.316e-5},
                           {"1e308", 1e308},
                           {"inf", std::numeric_limits<double>::infinity()},
                           {"0,5", std::nullopt},
                           {" 0.5", std::nullopt},
                           {"0.5 ", std::nullopt},
                           {"", std::nullopt},
                           {"+", std::nullopt},
                           {"+-1", std::nullopt},
                           {"1e999", std::nullopt},
                           {"0x10", std::nullopt}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(zahlAusText(f.text), f.wert);
    }
}

TEST_F(ImDeutschenGebietsschema, LiestWiederWasEsSchreibt) {
    for (const double v : werte) {
        if (std::isfinite(v)) {
            // 16 digits after the point in exponent form, like %.17g, give 17 significant digits,
            // enough to read any finite double back exactly; infinities and NaN are skipped.
            EXPECT_EQ(zahlAusText(zahlExponent(v, 16)), v);
            EXPECT_EQ(zahlAusText(zahlKurz(v, 17)), v);
        }
    }
}
