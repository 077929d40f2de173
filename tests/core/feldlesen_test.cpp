// The one reader of the generator fields: every command that takes the generator from
// the fields (the runs, the analysis, the pictures, the tests, the export, the command
// line reading a file) sees the same generator, the same corrections and the same reason.
#include "files/Beispiele.h"
#include "files/GeneratorDatei.h"
#include "generator/FeldLesen.h"
#include "statistik/Befehlszeile.h"
#include "statistik/FeldGenerator.h"
#include "zahlenexport/ExportGenerator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tyvarin {
namespace {

// M just below 2^64, 18446744073709551557, which the case knappUnterZweiHoch64 types in full; that
// case gives start M - 1 so the largest reachable value is also read without loss.
constexpr U128 zweiHoch64Minus59 = zweiHoch64 - 59;

// One case for all readers: the four texts in the order a, b, M, start, the whole generator they
// must give (nullopt when any field is not a whole number in range), the correction sentence and
// the error message, each empty when there is none.
struct LeseFall {
    const char* name;
    std::array<const char*, 4> texte; // a, b, M, start
    std::optional<GanzGenerator> generator;
    const char* korrektur; // the one sentence, or ""
    const char* fehler;    // for "die Tests brauchen", or ""
};

class FeldLesenFall : public testing::TestWithParam<LeseFall> {};

// The seed text "0.5" is the same for every case; the closing true asks for the linear generator,
// while false reads only the seed, as InternLiestNurDieSaat shows.
GeneratorFeldEingabe eingabe(const LeseFall& f) {
    return {{f.texte[0], f.texte[1], f.texte[2], f.texte[3]}, "0.5", true};
}

TEST_P(FeldLesenFall, JederBefehlLiestDenselbenGenerator) {
    const LeseFall& f = GetParam();
    const GelesenerGenerator g = generatorFelderLesen(eingabe(f));
    EXPECT_EQ(g.ganz(), f.generator);
    EXPECT_EQ(g.korrekturSatz(), f.korrektur);
    // The reason passed in is set into the message after the field name and its text, so the
    // expected messages below all carry "die Tests brauchen".
    EXPECT_EQ(g.nichtGanzMeldung("die Tests brauchen"), f.fehler);

    // The tests and the export read through the same rule ...
    const std::array<std::string, 4> felder{f.texte[0], f.texte[1], f.texte[2], f.texte[3]};
    // The same texts as std::string, read by the tests' reader with the same reason and by the
    // export, which takes no reason.
    const statistik::FeldGenerator tests =
        statistik::feldGeneratorLesen(true, felder, "0.5", "die Tests brauchen");
    const ExportGenerator export_ = exportGenerator(true, felder, "0.5");
    EXPECT_EQ(tests.fehler, f.fehler);
    EXPECT_EQ(tests.korrektur, f.korrektur);
    // The description exists only for a whole generator; its start is reduced mod M, so a start of
    // 2^64 under M = 2^64 would read as Startwert 0.
    if (f.generator) {
        const std::string beschreibung = statistik::Strom::linear(*f.generator).beschreibung() +
                                         ", Startwert " +
                                         ganzText(f.generator->start % f.generator->M);
        EXPECT_EQ(tests.beschreibung, beschreibung);
        EXPECT_EQ(export_.beschreibung, beschreibung);
    }
    // The export has a stream exactly when the field reading gave a whole generator, so a rejected
    // field leaves it without one.
    EXPECT_EQ(export_.strom.has_value(), f.generator.has_value());

    // ... and so does the command line from a file with these texts.
    GeneratorDateiTexte zeilen = beispiele().front().zeilen;
    for (std::size_t k = 0; k < 4; ++k) {
        zeilen[7 + k] = f.texte[k];
    }
    // Written out as file text and read back by the command line's reader, so the file format sits
    // between the texts and the generator.
    const statistik::DateiGenerator datei =
        statistik::generatorAusDatei(generatorDateiSchreiben(zeilen));
    EXPECT_EQ(datei.fehler, f.fehler);
    // On failure only the error is compared, since the file reader has no generator to report.
    if (f.generator) {
        EXPECT_EQ(datei.linear, *f.generator);
        EXPECT_EQ(datei.korrektur, f.korrektur);
    }
}

// The cases cover the corrections (negative a read as 0, M = 1 read as 2, empty fields), exact
// forms (trailing zeros after the point, exponents, 2^64 itself) and the rejections; aGebrochen
// shows that a correction of M is still reported when another field fails. The last argument names
// each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Texte, FeldLesenFall,
    testing::Values(
        LeseFall{"aNegativ",
                 {"-3", "0", "23", "1"},
                 GanzGenerator{0, 0, 23, 1},
                 "a = -3 wird wie bei „Liste“ als 0 gelesen.",
                 ""},
        LeseFall{"mEins",
                 {"3", "7", "1", "1"},
                 GanzGenerator{3, 7, 2, 1},
                 "M = 1 wird wie bei „Liste“ als 2 gelesen.",
                 ""},
        LeseFall{"aUndMKorrigiert",
                 {" -3 ", "7", "1", "1"},
                 GanzGenerator{0, 7, 2, 1},
                 "a = -3 wird wie bei „Liste“ als 0 gelesen, M = 1 als 2.",
                 ""},
        LeseFall{"leer",
                 {"", "", "", ""},
                 GanzGenerator{0, 0, 2, 0},
                 "Das leere Feld a wird wie bei „Liste“ als 0 gelesen, das leere Feld b als 0, "
                 "das leere Feld M als 2.",
                 ""},
        LeseFall{
            "nullIstKeineKorrektur", {"0", "0", "23", "0"}, GanzGenerator{0, 0, 23, 0}, "", ""},
        LeseFall{
            "nullenNachDemPunkt", {"7.000", "0", "23", "1"}, GanzGenerator{7, 0, 23, 1}, "", ""},
        LeseFall{"exponent", {"3", "0", "2.5e1", "1E2"}, GanzGenerator{3, 0, 25, 100}, "", ""},
        LeseFall{"zweiHoch64",
                 {"6364136223846793005", "1442695040888963407", "18446744073709551616", "1"},
                 GanzGenerator{6364136223846793005ULL, 1442695040888963407ULL, zweiHoch64, 1},
                 "",
                 ""},
        LeseFall{"knappUnterZweiHoch64",
                 {"3", "0", "18446744073709551557", "18446744073709551556"},
                 GanzGenerator{3, 0, zweiHoch64Minus59, zweiHoch64Minus59 - 1},
                 "",
                 ""},
        LeseFall{"jenseitsZweiHoch64",
                 {"3", "0", "18446744073709551617", "1"},
                 std::nullopt,
                 "",
                 "Das Feld M hält „18446744073709551617“: die Tests brauchen ganze Zahlen von 0 "
                 "bis 2^64."},
        LeseFall{"aGebrochen",
                 {"2.5", "0", "1", "1"},
                 std::nullopt,
                 "M = 1 wird wie bei „Liste“ als 2 gelesen.",
                 "Das Feld a hält „2.5“: die Tests brauchen ganze Zahlen von 0 bis 2^64."},
        LeseFall{"mGebrochen",
                 {"3", "0", "23.5", "1"},
                 std::nullopt,
                 "",
                 "Das Feld M hält „23.5“: die Tests brauchen ganze Zahlen von 0 bis 2^64."},
        LeseFall{"startNegativ",
                 {"3", "0", "23", "-4"},
                 std::nullopt,
                 "",
                 "Das Feld Startwert hält „-4“: die Tests brauchen ganze Zahlen von 0 bis 2^64."}),
    [](const auto& info) { return std::string(info.param.name); });

// Under the default rule a start of 2.5 is rejected; StartRegel::gerundet rounds it, and half goes
// to the even neighbour, so 2.5 gives 2 both in the whole generator and in the double value.
TEST(FeldLesen, NurDieListeRundetDenStart) {
    const GeneratorFeldEingabe felder{{"3", "0", "23", "2.5"}, "", true};
    EXPECT_FALSE(generatorFelderLesen(felder).ganz());
    const GelesenerGenerator liste = generatorFelderLesen(felder, StartRegel::gerundet);
    ASSERT_TRUE(liste.ganz());
    EXPECT_EQ(liste.ganz()->start, 2U); // halves to even
    EXPECT_EQ(liste.werte.start, 2.0);
    // A whole start keeps every digit under both rules.
    const GeneratorFeldEingabe gross{
        {"3", "0", "18446744073709551616", "18446744073709551615"}, "", true};
    // 2^64 - 1 has no exact double (it would round to 2^64), so the whole start must come from the
    // text itself and not from a rounded double.
    EXPECT_EQ(generatorFelderLesen(gross, StartRegel::gerundet).ganz()->start, zweiHoch64 - 1);
}

TEST(FeldLesen, DieExakteLesungBleibtOhneKorrektur) {
    // gcd and primality compute with the texts as they stand: M = 1 stays 1 there.
    const GelesenerGenerator g = generatorFelderLesen({{"-3", "0", "1", "7.0"}, "", true});
    // exakt holds the texts as read without correction, for gcd and primality: M = 1 stays 1 there
    // while ganz() corrects it to 2, "-3" is not whole and gives nullopt, and "7.0" reads as 7.
    EXPECT_EQ(g.exakt[2], U128{1});
    EXPECT_EQ(g.ganz()->M, 2U);
    EXPECT_EQ(g.exakt[0], std::nullopt);
    EXPECT_EQ(g.exakt[3], U128{7});
}

TEST(FeldLesen, InternLiestNurDieSaat) {
    // With the linear flag false only the seed text is read: ".25" gives 0.25, and the a of 2.5,
    // which would fail the linear reading, produces neither a correction nor a message.
    const GelesenerGenerator g = generatorFelderLesen({{"2.5", "", "1", ""}, ".25", false});
    EXPECT_FALSE(g.linear);
    EXPECT_EQ(g.saat, 0.25);
    EXPECT_TRUE(g.korrekturen.empty());
    EXPECT_EQ(g.nichtGanzMeldung("die Tests brauchen"), "");
}

} // namespace
} // namespace tyvarin
