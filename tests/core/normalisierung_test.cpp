#include "generator/FeldNormalisierung.h"
#include "settings/Normalisierung.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace tyvarin;

namespace {

// A seed source that counts its calls and always gives the same number.
struct Saatquelle {
    int aufrufe = 0;
    float wert = 0.25F;
    std::function<float()> funktion() {
        return [this] {
            ++aufrufe;
            return wert;
        };
    }
};

const GeneratorFeldTexte startTexte = {"3", "7", "23", "1", "0.5"};

struct GeneratorFall {
    const char* name;
    std::size_t index; // the field that lost the focus
    std::string text;  // its new text; the others keep startTexte, M as given
    std::string M;     // the modulus text when index is not 2
    GeneratorFeldTexte danach;
    std::string_view meldung; // empty: none
};

class GeneratorFelderTest : public testing::TestWithParam<GeneratorFall> {};

TEST_P(GeneratorFelderTest, normalisiertUndMeldet) {
    const GeneratorFall& fall = GetParam();
    GeneratorFeldTexte texte = startTexte;
    texte[2] = fall.M;
    texte[fall.index] = fall.text;
    Saatquelle saat;
    const GeneratorFelderNormalisiert neu =
        generatorFelderNormalisieren(texte, fall.index, saat.funktion());
    EXPECT_EQ(neu.texte, fall.danach);
    if (fall.meldung.empty()) {
        EXPECT_TRUE(neu.meldungen.empty());
    } else {
        const std::vector<Meldung> erwartet{
            {MeldungsSymbol::Kritisch, titelZahlZuGross, fall.meldung}};
        EXPECT_EQ(neu.meldungen, erwartet);
    }
    EXPECT_EQ(saat.aufrufe, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, GeneratorFelderTest,
    testing::Values(
        GeneratorFall{"aUeberM", 0, "25", "23", {"2", "7", "23", "1", ".5"}, {}},
        GeneratorFall{"startUeberM", 3, "30", "23", {"3", "7", "23", "7", ".5"}, {}},
        GeneratorFall{"aGleichM", 0, "23", "23", {"0", "7", "23", "1", ".5"}, {}},
        GeneratorFall{"aGebrochen", 0, "3.7", "23", {"3", "7", "23", "1", ".5"}, {}},
        GeneratorFall{"mGebrochen", 2, "23.9", "", {"3", "7", "23", "1", ".5"}, {}},
        GeneratorFall{"mNull", 2, "0", "", {"0", "0", "1", "0", ".5"}, {}},
        GeneratorFall{"mLeer", 2, "", "", {"0", "0", "1", "0", ".5"}, {}},
        GeneratorFall{
            "restAb100000Nicht", 0, "250000", "100000", {"250000", "7", "100000", "1", ".5"}, {}},
        GeneratorFall{
            "restUnter100000", 0, "250000", "99999", {"50002", "7", "99999", "1", ".5"}, {}},
        // The limit is the modulus as typed, not rounded down.
        GeneratorFall{
            "mFastHunderttausend", 0, "250000", "99999.5", {"50002", "7", "99999", "1", ".5"}, {}},
        GeneratorFall{
            "zehnZiffern", 0, "1234567890", "23", {"19", "7", "23", "1", ".5"}, meldungNeunStellen},
        GeneratorFall{"neunZiffernMitBruch",
                      0,
                      "123456789.5",
                      "100000",
                      {"123456789", "7", "100000", "1", ".5"},
                      {}},
        GeneratorFall{"zehnVorDemPunkt",
                      0,
                      "1234567890.5",
                      "100000",
                      {"999999999", "7", "100000", "1", ".5"},
                      meldungMilliardeVorPunkt},
        GeneratorFall{
            "langerBruchPasst", 1, "1.234567891234", "100000", {"3", "1", "100000", "1", ".5"}, {}},
        GeneratorFall{
            "exponentZuGross", 0, "1e300", "23", {"19", "7", "23", "1", ".5"}, meldungNeunStellen},
        // Within the 32-bit range exponent notation is a number like any other.
        GeneratorFall{"exponentImBereich", 0, "1e9", "23", {"20", "7", "23", "1", ".5"}, {}},
        GeneratorFall{
            "exponentGross", 0, "2.1e9", "100000", {"2100000000", "7", "100000", "1", ".5"}, {}},
        GeneratorFall{"exponentUeber32Bit",
                      0,
                      "2.2e9",
                      "100000",
                      {"999999999", "7", "100000", "1", ".5"},
                      meldungNeunStellen},
        GeneratorFall{"negativerExponent",
                      3,
                      "-1e10",
                      "100000",
                      {"3", "7", "100000", "999999999", ".5"},
                      meldungNeunStellen},
        GeneratorFall{
            "modulExponent", 2, "9e18", "", {"3", "7", "999999999", "1", ".5"}, meldungNeunStellen},
        GeneratorFall{"minusBleibt", 3, "-5", "23", {"3", "7", "23", "-5", ".5"}, {}},
        GeneratorFall{"buchstaben", 1, "abc", "23", {"3", "0", "23", "1", ".5"}, {}},
        // Lengths count characters, not bytes: nine umlauts pass, ten do not.
        GeneratorFall{"neunUmlaute", 1, "äääääääää", "23", {"3", "0", "23", "1", ".5"}, {}},
        GeneratorFall{
            "zehnUmlaute", 1, "ääääääääää", "23", {"3", "19", "23", "1", ".5"}, meldungNeunStellen},
        GeneratorFall{"saatBleibt", 4, "0.25", "23", {"3", "7", "23", "1", ".25"}, {}},
        GeneratorFall{"saatEins", 4, "1", "23", {"3", "7", "23", "1", "1"}, {}},
        // Only the field that lost the focus is size-checked; a value loaded from a
        // file into another field is normalised as it is.
        GeneratorFall{"anderesFeldUngeprueft", 1, "7", "1e20", {"3", "7", "1E+20", "1", ".5"}, {}},
        // A loaded M that is not whole, beyond fifteen digits: rounded down and written
        // with all its digits, not as 1.00000000000001E+15, which reads as another value.
        GeneratorFall{"gebrochenUeber15Stellen",
                      1,
                      "7",
                      "1000000000000007.5",
                      {"3", "7", "1000000000000007", "1", ".5"},
                      {}}),
    [](const auto& info) { return info.param.name; });

// What one focus change writes, the next leaves as it is (texts loaded from a file skip
// the size check): no value drifts over two changes.
TEST(GeneratorFelder, festpunktNachEinemWechsel) {
    const std::vector<GeneratorFeldTexte> faelle{
        {"3", "7", "1000000000000007.5", "1", "0.5"},
        {"18446744073709551615.5", "2.5e1", "18446744073709551616.7", "12345678901234567.25", ".5"},
        {"-3.5", "1e300", "1e20", "-1e300", "-0.25"},
        {"3", "7", "99999.5", "123456789012.5", "1"},
    };
    for (const GeneratorFeldTexte& texte : faelle) {
        for (std::size_t index = 0; index < generatorFelder; ++index) {
            Saatquelle saat;
            const GeneratorFeldTexte einmal =
                generatorFelderNormalisieren(texte, index, saat.funktion(), false).texte;
            const GeneratorFeldTexte zweimal =
                generatorFelderNormalisieren(einmal, index, saat.funktion(), false).texte;
            EXPECT_EQ(zweimal, einmal) << texte[2] << " Feld " << index;
        }
    }
}

TEST(GeneratorFelder, saatUeberEinsWirdNeuGezogen) {
    GeneratorFeldTexte texte = startTexte;
    texte[4] = "5";
    Saatquelle saat;
    saat.wert = 0.1F;
    const GeneratorFelderNormalisiert neu = generatorFelderNormalisieren(texte, 4, saat.funktion());
    EXPECT_EQ(saat.aufrufe, 1);
    // The single widened to a double, written with 15 digits.
    EXPECT_EQ(neu.texte[4], ".100000001490116");
    // A seed that grew above 1 in another field is drawn anew as well.
    texte[4] = "1.5";
    EXPECT_EQ(generatorFelderNormalisieren(texte, 0, saat.funktion()).texte[4], ".100000001490116");
    EXPECT_EQ(saat.aufrufe, 2);
}

struct AnzahlFall {
    const char* name;
    std::string text;
    std::optional<std::string> gekuerzt;
    std::string danach;
    std::vector<std::string_view> meldungen;
};

class AnzahlTest : public testing::TestWithParam<AnzahlFall> {};

TEST_P(AnzahlTest, normalisiertUndWarnt) {
    const AnzahlFall& fall = GetParam();
    const AnzahlNormalisiert neu = anzahlNormalisieren(fall.text);
    EXPECT_EQ(neu.gekuerzt, fall.gekuerzt);
    EXPECT_EQ(neu.text, fall.danach);
    std::vector<std::string_view> texte;
    for (const Meldung& m : neu.meldungen) {
        EXPECT_EQ(m.symbol, MeldungsSymbol::Ausrufezeichen);
        EXPECT_EQ(m.titel, titelInformation);
        texte.push_back(m.text);
    }
    EXPECT_EQ(texte, fall.meldungen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AnzahlTest,
    testing::Values(
        AnzahlFall{"zehnZiffern", "1234567890", "123456789", "123456789", {meldungMillionGraphik}},
        AnzahlFall{"eineMillion", "1000000", std::nullopt, "1000000", {}},
        AnzahlFall{"ueberMillion", "1000001", std::nullopt, "1000001", {meldungMillionGraphik}},
        AnzahlFall{"leer", "", std::nullopt, "0", {}},
        AnzahlFall{"fuehrendeNullen", "007", std::nullopt, "7", {}},
        AnzahlFall{"halbZuGerade", "2.5", std::nullopt, "2", {}},
        AnzahlFall{"riesig",
                   "1e300",
                   std::nullopt,
                   "999999999",
                   {meldungMillionGraphik, meldungMilliardeAnzahl}},
        AnzahlFall{"negativRiesig", "-1e300", std::nullopt, "-2147483648", {}},
        // The cut counts characters: "€" is three bytes but one character.
        AnzahlFall{"zeichenNichtBytes", "123456€789", "123456€78", "123456", {}},
        // A character outside the BMP is two units and is not split.
        AnzahlFall{"paarNichtGeteilt", "00000001\U0001F600", "00000001", "1", {}}),
    [](const auto& info) { return info.param.name; });

TEST(Utf16, laengeUndAnfang) {
    EXPECT_EQ(utf16Laenge(""), 0U);
    EXPECT_EQ(utf16Laenge("a€\U0001F600"), 4U);
    EXPECT_EQ(utf16Anfang("a€\U0001F600b", 2), "a€");
    EXPECT_EQ(utf16Anfang("a€\U0001F600b", 3), "a€");
    EXPECT_EQ(utf16Anfang("a€\U0001F600b", 4), "a€\U0001F600");
    EXPECT_EQ(utf16Anfang("abc", 9), "abc");
}

} // namespace
