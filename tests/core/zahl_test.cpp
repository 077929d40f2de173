/*
 * Checks the number reading, number writing and typed arithmetic of the settings. ZahlLesen reads
 * only the numeric prefix of a text: a comma ends it, and out-of-range values are clamped rather
 * than becoming infinite. ZahlText writes a leading blank or minus sign, drops the zero before the
 * point, and switches to an E exponent for very large or very small values. Random round trips
 * check that reading back the written text gives the exact double or float. The last part checks
 * how Zahl's sum, product, quotient and rounding choose their result type and how values are
 * rounded and capped.
 */
#include "settings/Zahl.h"
#include "settings/ZahlText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace tyvarin;

namespace {

// The name becomes the test's parameter name, so it must contain only letters, digits and
// underscores.
struct LeseFall {
    const char* name;
    std::string text;
    double erwartet;
};

class ZahlLesenTest : public testing::TestWithParam<LeseFall> {};

TEST_P(ZahlLesenTest, liestDenWertAmAnfang) {
    EXPECT_EQ(ZahlLesen(GetParam().text), GetParam().erwartet) << GetParam().text;
}

// "0,5" reads as 0 even under a German locale, because the comma ends the number. In
// "NullenGleichenExponentAus", 400 zeros after the point give 1e-401, and e400 brings that back to
// 0.1. In "VieleZiffernVorNegativemExponent", 1e400 times 1e-10 is still 1e390, which is clamped
// to the largest double.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, ZahlLesenTest,
    testing::Values(
        LeseFall{"Ganz", "23", 23.0}, LeseFall{"PunktNachBlank", " .9", 0.9},
        LeseFall{"FuehrendeBlanks", "   14", 14.0}, LeseFall{"Minus", "-5", -5.0},
        LeseFall{"Plus", "+5", 5.0}, LeseFall{"KommaEndet", "0,5", 0.0},
        LeseFall{"KommaNachZiffern", "12,5", 12.0}, LeseFall{"Leer", "", 0.0},
        LeseFall{"Buchstaben", "abc", 0.0}, LeseFall{"ZiffernDannBuchstaben", "12abc", 12.0},
        LeseFall{"Exponent", "1.5E+3", 1500.0}, LeseFall{"KleinesE", "2e-2", 0.02},
        LeseFall{"ExponentOhneZiffern", "3e", 3.0}, LeseFall{"ExponentNurVorzeichen", "3e+", 3.0},
        LeseFall{"PunktAmEnde", "7.", 7.0}, LeseFall{"NurPunkt", ".", 0.0},
        LeseFall{"NurMinus", "-", 0.0}, LeseFall{"BlankImInneren", "1 2", 1.0},
        LeseFall{"ZweiPunkte", "1.2.3", 1.2},
        LeseFall{"Ueberlauf", "1e400", std::numeric_limits<double>::max()},
        LeseFall{"NegativerUeberlauf", "-1e400", -std::numeric_limits<double>::max()},
        LeseFall{"Unterlauf", "1e-400", 0.0}, LeseFall{"MinusNull", "-0", 0.0},
        LeseFall{"TausendZiffern", std::string(1000, '9'), std::numeric_limits<double>::max()},
        LeseFall{"TausendNullenDannEins", std::string(1000, '0') + "1", 1.0},
        // Out of range without the exponent's sign telling which way: many zeros after
        // the point make the number tiny, many digits before it make it huge.
        LeseFall{"VieleNullenNachDemPunkt", "." + std::string(400, '0') + "6148", 0.0},
        LeseFall{"VieleNullenNachDemPunktMitExponent", "." + std::string(400, '0') + "1e+5", 0.0},
        LeseFall{"VieleZiffernVorNegativemExponent", "1" + std::string(400, '0') + "e-10",
                 std::numeric_limits<double>::max()},
        LeseFall{"NullenGleichenExponentAus", "." + std::string(400, '0') + "1e400", 0.1},
        LeseFall{"RiesigerExponentUeberholtNullen",
                 "." + std::string(400, '0') + "1e99999999999999999999",
                 std::numeric_limits<double>::max()}),
    [](const auto& info) { return info.param.name; });

TEST(ZahlLesen, tausendZiffernSindEndlich) {
    // 300 nines are about 1e300, still inside the double range, so the reader must not clamp or
    // overflow here.
    const double v = ZahlLesen(std::string(300, '9'));
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(v, 9e299);
}

TEST(ZahlLesen, minusNullIstPositiveNull) {
    // The reader returns positive zero for "-0", not negative zero.
    EXPECT_FALSE(std::signbit(ZahlLesen("-0")));
}

struct TextFall {
    const char* name;
    Zahl zahl;
    std::string erwartet;
};

class ZahlTextTest : public testing::TestWithParam<TextFall> {};

TEST_P(ZahlTextTest, schreibtDieAnzeige) {
    EXPECT_EQ(ZahlText(GetParam().zahl), GetParam().erwartet);
}

// A non-negative value gets a leading blank, and a negative one gets a minus in its place. Doubles
// show up to 15 significant digits and singles up to 7, so 12345678 as a single becomes
// 1.234568E+07. The exponent form starts at 1e15 and below 1e-4.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, ZahlTextTest,
    testing::Values(
        TextFall{"NeunZehntel", Zahl::doppelt(0.9), " .9"}, TextFall{"Eins", Zahl::ganz16(1), " 1"},
        TextFall{"Null", Zahl::doppelt(0.0), " 0"}, TextFall{"Leer", Zahl(), " 0"},
        TextFall{"Minus", Zahl::doppelt(-0.5), "-.5"},
        TextFall{"MinusGanz", Zahl::ganz32(-14), "-14"},
        TextFall{"Vierzehn", Zahl::doppelt(14.0), " 14"},
        TextFall{"Drittel", Zahl::doppelt(0.333), " .333"},
        TextFall{"Prozent", Zahl::einfach(static_cast<float>(100.0 * (5.0 / 12.0))), " 41.66667"},
        TextFall{"DoppeltFuenfzehnStellen", Zahl::doppelt(1.0 / 3.0), " .333333333333333"},
        TextFall{"EinfachSiebenStellen", Zahl::einfach(1.0f / 3.0f), " .3333333"},
        TextFall{"GanzesDoppeltGross", Zahl::doppelt(999999999999999.0), " 999999999999999"},
        TextFall{"Milliarde", Zahl::doppelt(999999999.0), " 999999999"},
        TextFall{"ZehnHochFuenfzehn", Zahl::doppelt(1e15), " 1E+15"},
        TextFall{"EinfachGross", Zahl::einfach(12345678.0f), " 1.234568E+07"},
        TextFall{"EinfachGanzKlein", Zahl::einfach(1234567.0f), " 1234567"},
        TextFall{"Klein", Zahl::doppelt(0.0001), " .0001"},
        TextFall{"SehrKlein", Zahl::doppelt(1e-5), " 1E-05"},
        TextFall{"GanzMitGerundet", Zahl::doppelt(2.5), " 2.5"},
        TextFall{"GanzZweiunddreissig", Zahl::ganz32(2147483647), " 2147483647"}),
    [](const auto& info) { return info.param.name; });

TEST(ZahlText, liestJedenDoppeltenWertZurueck) {
    std::mt19937_64 zufall(42);
    std::uniform_int_distribution<int> exponent(-300, 290);
    std::uniform_int_distribution<long long> mantisse(1, 999999999999999LL);
    // Mantissas of up to 15 digits with exponents from -300 to 290 give magnitudes from about
    // 1e-300 to about 1e305, all inside the double range. Every odd k is negated so that both
    // signs are covered.
    for (int k = 0; k < 100000; ++k) {
        // A double that stands for a decimal of at most 15 significant digits.
        const std::string dezimal =
            std::to_string(mantisse(zufall)) + "e" + std::to_string(exponent(zufall));
        // The string holds no decimal point, only an "e", so the locale taken from the environment
        // cannot change what strtod reads.
        double v = std::strtod(dezimal.c_str(), nullptr);
        if (k % 2) {
            v = -v;
        }
        ASSERT_EQ(ZahlLesen(ZahlText(v)), v) << ZahlText(v);
    }
}

TEST(ZahlText, liestJedenEinfachenWertZurueck) {
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> exponent(-40, 38);
    std::uniform_int_distribution<int> mantisse(1, 9999999);
    for (int k = 0; k < 100000; ++k) {
        // Mantissas of up to 7 digits with exponents from -46 to 32 reach past both ends of the
        // float range.
        const std::string dezimal =
            std::to_string(mantisse(zufall)) + "e" + std::to_string(exponent(zufall) - 6);
        const float v = std::strtof(dezimal.c_str(), nullptr);
        // Values that underflowed to zero or overflowed to infinity cannot make a round trip and
        // are skipped.
        if (v == 0.0f || !std::isfinite(v)) {
            continue;
        }
        // ZahlLesen returns a double, so the result is cast back to float before the exact
        // comparison.
        ASSERT_EQ(static_cast<float>(ZahlLesen(ZahlText(Zahl::einfach(v)))), v)
            << ZahlText(Zahl::einfach(v));
    }
}

TEST(ZahlText, ganzeDoppelteUnterZehnHochFuenfzehnOhneExponent) {
    std::mt19937_64 zufall(3);
    std::uniform_int_distribution<long long> ganz(0, 999999999999999LL);
    // Every integer below 1e15 must be written without a point or exponent and read back exactly.
    for (int k = 0; k < 10000; ++k) {
        const double v = static_cast<double>(ganz(zufall));
        const std::string text = ZahlText(v);
        ASSERT_EQ(text.find_first_of(".E"), std::string::npos) << text;
        ASSERT_EQ(ZahlLesen(text), v);
    }
}

struct RechenFall {
    const char* name;
    Zahl ergebnis;
    ZahlTyp typ;
    double wert;
};

class ZahlRechnenTest : public testing::TestWithParam<RechenFall> {};

TEST_P(ZahlRechnenTest, typUndWert) {
    EXPECT_EQ(GetParam().ergebnis.typ(), GetParam().typ);
    EXPECT_EQ(GetParam().ergebnis.wert(), GetParam().wert);
}

// Ganz16 results that overflow become Ganz32, as with 300 · 300 = 90000, and Ganz32 results that
// overflow become Doppelt. Division always gives Doppelt. Two singles add in float precision,
// while a single mixed with a double gives Doppelt. abrunden rounds down and keeps the type, so
// -2.5 becomes -3.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZahlRechnenTest,
    testing::Values(
        RechenFall{"LeerPlusLeer", Zahl() + Zahl(), ZahlTyp::Ganz16, 0.0},
        RechenFall{"Ganz16Bleibt", Zahl::ganz16(3) + Zahl::ganz16(4), ZahlTyp::Ganz16, 7.0},
        RechenFall{"Ganz16Ueberlauf", Zahl::ganz16(32767) + Zahl::ganz16(1), ZahlTyp::Ganz32,
                   32768.0},
        RechenFall{"Ganz32Ueberlauf", Zahl::ganz32(2147483647) + Zahl::ganz16(1), ZahlTyp::Doppelt,
                   2147483648.0},
        RechenFall{"ProduktUeberlauf", Zahl::ganz16(300) * Zahl::ganz16(300), ZahlTyp::Ganz32,
                   90000.0},
        RechenFall{"EinfachMalGanz", Zahl::einfach(0.5f) * Zahl::ganz16(3), ZahlTyp::Einfach, 1.5},
        RechenFall{"EinfachPlusDoppelt", Zahl::einfach(0.1f) + Zahl::doppelt(1.0), ZahlTyp::Doppelt,
                   static_cast<double>(0.1f) + 1.0},
        RechenFall{"EinfachRechnetEinfach", Zahl::einfach(0.1f) + Zahl::einfach(0.2f),
                   ZahlTyp::Einfach, static_cast<double>(0.1f + 0.2f)},
        RechenFall{"DivisionIstDoppelt", Zahl::ganz16(1) / Zahl::ganz16(4), ZahlTyp::Doppelt, 0.25},
        RechenFall{"AbrundenDoppelt", abrunden(Zahl::doppelt(-2.5)), ZahlTyp::Doppelt, -3.0},
        RechenFall{"AbrundenEinfach", abrunden(Zahl::einfach(2.75f)), ZahlTyp::Einfach, 2.0},
        RechenFall{"AbrundenGanz", abrunden(Zahl::ganz32(7)), ZahlTyp::Ganz32, 7.0}),
    [](const auto& info) { return info.param.name; });

// Halves go to the even neighbour, so 0.5 and -2.5 both move towards zero, while 3.5 goes up to 4.
TEST(Runden, haelftenZumGeradenNachbarn) {
    EXPECT_EQ(alsGanz32(2.5), 2);
    EXPECT_EQ(alsGanz32(3.5), 4);
    EXPECT_EQ(alsGanz32(-2.5), -2);
    EXPECT_EQ(alsGanz32(2.6), 3);
    EXPECT_EQ(alsGanz16(0.5), 0);
    EXPECT_EQ(alsGanz16(1.5), 2);
}

TEST(Runden, ausserhalbDesBereichsWirdGekappt) {
    // Values out of range are clamped to the limits of the target type, and NaN becomes 0.
    EXPECT_EQ(alsGanz32(1e300), 2147483647);
    EXPECT_EQ(alsGanz32(-1e300), -2147483647 - 1);
    EXPECT_EQ(alsGanz32(std::nan("")), 0);
    EXPECT_EQ(alsGanz16(1e9), 32767);
}

TEST(Vergleich, typenVergleichenNachWert) {
    // Comparison is by value across types, so an empty Zahl equals an integer zero.
    EXPECT_EQ(Zahl::ganz32(10), Zahl::doppelt(10.0));
    EXPECT_EQ(Zahl(), Zahl::ganz16(0));
    EXPECT_LT(Zahl::einfach(0.5f), Zahl::doppelt(0.75));
}

} // namespace
