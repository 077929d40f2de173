/*
 * Checks the expression reader `ausdruckLesen` and the four-field reader `generatorEingabeLesen`
 * against tables of texts, each paired with either the expected value or the exact German refusal.
 * Accepted values are compared as decimal text from `ganzText`, refusals by whole-message
 * equality. The field test also checks that the first wrong field is reported, by index and with
 * its name as a prefix. The nesting test builds very deep and very long texts. It checks that the
 * 100-level limit is reported the same way however deep the text goes, while a long flat sum of
 * terms is still read.
 */
#include "analyse/Lcg.h"
#include "generatoreingabe/Ausdruck.h"

#include <gtest/gtest.h>

#include <string>

using namespace tyvarin;

namespace {

// One row of the value table: the text fed to the reader, the decimal result expected, and the
// refusal expected.
struct Fall {
    const char* text;
    const char* wert; // digits, or nullptr where the text is refused
    // The exact message expected in `AusdruckWert::fehler`; it is empty for accepted texts, where
    // the test also demands an empty error.
    const char* fehler;
};

// Values and refusals of the expression reader, the refusals with their German reason.
TEST(Ausdruck, WerteUndFehler) {
    // Intermediate results may pass 2^64 (2^65-2^64 is accepted), but not without bound: (2^90)^2
    // and 10^40 are refused for their size, the latter before the reader ever reaches the refused
    // '/'. A negative intermediate such as -3+5 is also accepted; only a negative end value or
    // exponent is refused.
    const Fall faelle[] = {
        {"0", "0", ""},
        {"2147483647", "2147483647", ""},
        {"  16807 ", "16807", ""},
        {"2^31-1", "2147483647", ""},
        {"2^32", "4294967296", ""},
        {"7^5", "16807", ""},
        {"16807*3", "50421", ""},
        {"16807·3", "50421", ""},
        {"2 ^ 64", "18446744073709551616", ""},
        {"2^64-1", "18446744073709551615", ""},
        {"18446744073709551616", "18446744073709551616", ""},
        {"2^65-2^64", "18446744073709551616", ""}, // beyond 2^64 on the way is fine
        {"2^3^2", "512", ""},                      // ^ binds to the right
        {"(2^32+1)*3", "12884901891", ""},
        {"1+2*3^2", "19", ""},
        {"6364136223846793005", "6364136223846793005", ""},
        {"0^0", "1", ""},
        {"1e9", "1000000000", ""}, // the exponent form the fields take
        {"25E+6", "25000000", ""},
        {"2e9-1", "1999999999", ""},
        {"0e500", "0", ""},
        {"1^99999999999999999999", "1", ""},
        {"-3+5", "2", ""},
        {"", nullptr, "Zahl fehlt"},
        {"   ", nullptr, "Zahl fehlt"},
        {"2^64+1", nullptr, "Wert größer als 2^64"},
        {"18446744073709551617", nullptr, "Wert größer als 2^64"},
        {"2^200", nullptr, "Wert größer als 2^64"},
        {"(2^90)^2", nullptr, "Wert größer als 2^64"},
        {"2^90*2^90", nullptr, "Wert größer als 2^64"},
        {"10^40/10^20", nullptr, "Wert größer als 2^64"},
        {"99999999999999999999999999999999999", nullptr, "Wert größer als 2^64"},
        {"-5", nullptr, "Wert negativ"},
        {"1-2", nullptr, "Wert negativ"},
        {"2^-1", nullptr, "negative Hochzahl"},
        {"1.5", nullptr, "nur ganze Zahlen"},
        {"2,5", nullptr, "nur ganze Zahlen"},
        {"1e-3", nullptr, "nur ganze Zahlen"},
        {"1e", nullptr, "Hochzahl fehlt nach „e“"},
        {"2e20", nullptr, "Wert größer als 2^64"},
        {"1e99999", nullptr, "Wert größer als 2^64"},
        {"2^31/2", nullptr, "unerlaubtes Zeichen „/“"},
        {"x", nullptr, "unerlaubtes Zeichen „x“"},
        // A German keyboard: the dead key ^ and a digit type a superscript digit, and
        // plain digits typed after it continue the exponent; U+2212 is a minus.
        {"2²", "4", ""},
        {"2³1-1", "2147483647", ""},
        {"2³¹−1", "2147483647", ""},
        {"2⁶⁴", "18446744073709551616", ""},
        {"7⁵", "16807", ""},
        {"(2³²+1)·3", "12884901891", ""},
        {"10⁰", "1", ""},
        {"2 ⁶4", "18446744073709551616", ""},
        {"2⁶⁵", nullptr, "Wert größer als 2^64"},
        {"2⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹", nullptr, "Wert größer als 2^64"},
        {"−5", nullptr, "Wert negativ"},
        {"1e−3", nullptr, "nur ganze Zahlen"},
        {"³", nullptr, "unerlaubtes Zeichen „³“"},
        {"2^³", nullptr, "unerlaubtes Zeichen „³“"},
        {"2³^2", nullptr, "unerlaubtes Zeichen „^“"},
        {"2 3²", nullptr, "Rechenzeichen fehlt vor „3“"},
        {"2^", nullptr, "Ausdruck unvollständig"},
        {"3*", nullptr, "Ausdruck unvollständig"},
        {"(2^31", nullptr, "Klammer „)“ fehlt"},
        {"2^31)", nullptr, "Klammer „)“ ohne „(“"},
        {"2 3", nullptr, "Rechenzeichen fehlt vor „3“"},
        {"*3", nullptr, "Zahl fehlt vor „*“"},
    };
    for (const Fall& f : faelle) {
        const AusdruckWert w = ausdruckLesen(f.text);
        if (f.wert) {
            // ASSERT stops this test before `*w.wert` is dereferenced on a missing value; the
            // reader's own message is printed to show why it refused.
            ASSERT_TRUE(w.wert) << f.text << ": " << w.fehler;
            // Compared as text because values up to 2^64 inclusive do not fit an unsigned 64-bit
            // literal.
            EXPECT_EQ(ganzText(*w.wert), f.wert) << f.text;
            EXPECT_EQ(w.fehler, "") << f.text;
        } else {
            // For refusals only the message is checked, so its wording and the „“ quotes must
            // match character for character.
            EXPECT_FALSE(w.wert) << f.text;
            EXPECT_EQ(w.fehler, f.fehler) << f.text;
        }
    }
}

// The dialog's four fields: the first wrong one is named in the message; M = 0 is no modulus.
TEST(Ausdruck, GeneratorEingabeNenntDasFeld) {
    // Texts in field order a, b, M, start; "2^64" must come out equal to `zweiHoch64`, and `feld`
    // is -1 when all four are read.
    const GeneratorEingabe knuth =
        generatorEingabeLesen({"6364136223846793005", "1442695040888963407", "2^64", "1"});
    ASSERT_TRUE(knuth.generator);
    EXPECT_EQ(*knuth.generator,
              (GanzGenerator{6364136223846793005ULL, 1442695040888963407ULL, zweiHoch64, 1}));
    EXPECT_EQ(knuth.feld, -1);

    // `feld` is the index of the first refused field (0 = a … 3 = start); `fehler` is the message
    // with that field's name in front.
    struct Falsch {
        std::array<std::string_view, 4> texte;
        int feld;
        const char* fehler;
    };
    // In {"", "x", "", ""} both a and b are wrong, but only field 0 is named. M = 0 is a valid
    // expression yet is refused with a message of its own.
    const Falsch falsche[] = {
        {{"7^5", "0", "2^31-1", "1.5"}, 3, "Startwert: nur ganze Zahlen"},
        {{"7^5", "0", "0", "1"}, 2, "M: muss mindestens 1 sein"},
        {{"7^5", "0", "2^64+1", "1"}, 2, "M: Wert größer als 2^64"},
        {{"", "x", "", ""}, 0, "a: Zahl fehlt"},
        {{"3", "x", "", ""}, 1, "b: unerlaubtes Zeichen „x“"},
    };
    for (const Falsch& f : falsche) {
        const GeneratorEingabe e = generatorEingabeLesen(f.texte);
        EXPECT_FALSE(e.generator) << f.fehler;
        EXPECT_EQ(e.feld, f.feld) << f.fehler;
        EXPECT_EQ(e.fehler, f.fehler);
    }
}

// Every bracket, sign and exponent is a level; 100 are read, the 101st is refused
// with the field's name, and no length of text overflows the stack.
TEST(Ausdruck, Verschachtelung) {
    // Concatenates n copies of `teil`, to build texts far longer than a literal could hold.
    const auto wiederholt = [](std::string_view teil, std::size_t n) {
        std::string s;
        for (std::size_t k = 0; k < n; ++k) {
            s += teil;
        }
        return s;
    };
    struct Tief {
        std::string text;
        const char* wert;
    };
    // Each "(-" pair is two levels, so 50 pairs make 100 and pass, while 51 make 102. A hundred
    // minus signs before 1 negate it an even number of times, so the result is 1. U+2212 and '+'
    // count as levels just as '-' does.
    const Tief faelle[] = {
        {wiederholt("(", 100) + "7" + wiederholt(")", 100), "7"},
        {wiederholt("(", 101) + "7" + wiederholt(")", 101), nullptr},
        {wiederholt("-", 100) + "1", "1"},
        {wiederholt("-", 101) + "1", nullptr},
        {wiederholt("+", 101) + "1", nullptr},
        {wiederholt("−", 101) + "1", nullptr},
        {wiederholt("1^", 100) + "1", "1"},
        {wiederholt("1^", 101) + "1", nullptr},
        {wiederholt("(-", 50) + "2" + wiederholt(")", 50), "2"},
        {wiederholt("(-", 51) + "2" + wiederholt(")", 51), nullptr},
        {wiederholt("(", 24000), nullptr},
        {wiederholt("-", 11000) + "1", nullptr},
        {wiederholt("1^", 11000) + "1", nullptr},
        // Long but flat: no limit on the number of terms.
        {wiederholt("1+", 5000) + "1", "5001"},
    };
    for (const Tief& f : faelle) {
        const AusdruckWert w = ausdruckLesen(f.text);
        // Only the first 12 characters go into failure messages, since some texts run to tens of
        // thousands.
        const std::string anfang = f.text.substr(0, 12);
        if (f.wert) {
            ASSERT_TRUE(w.wert) << anfang << ": " << w.fehler;
            EXPECT_EQ(ganzText(*w.wert), f.wert) << anfang;
        } else {
            EXPECT_FALSE(w.wert) << anfang;
            // Even 24000 unclosed brackets get the depth message rather than the missing-bracket
            // one, so the depth refusal comes before the end of the text is reached.
            EXPECT_EQ(w.fehler, "zu tief verschachtelt (höchstens 100 Ebenen)") << anfang;
        }
    }
    const std::string tief = wiederholt("(", 101) + "1";
    // The deep text is in the M field: the depth refusal is reported as field 2 with the prefix
    // "M: ".
    const GeneratorEingabe e = generatorEingabeLesen({"1", "0", tief, "1"});
    EXPECT_EQ(e.feld, 2);
    EXPECT_EQ(e.fehler, "M: zu tief verschachtelt (höchstens 100 Ebenen)");
}

} // namespace
