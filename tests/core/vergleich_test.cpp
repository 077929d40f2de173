// The cells of the comparison table: structure from theory (state, period, lattice),
// the batteries' verdicts of well-known generators, the thumbnail's slice, cancelling
// at the next block, and the CSV's bytes.

#include "vergleich/Vergleich.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>

using namespace tyvarin;
using namespace tyvarin::vergleich;

namespace {

// Searches the candidate set from vonRanduBisHeute() for an exact name match and returns a copy.
// An unknown name throws logic_error, so a misspelt case fails loudly instead of testing an empty
// candidate.
Kandidat ausDemSatz(const std::string& name) {
    for (Kandidat& k : vonRanduBisHeute()) {
        if (k.name == name) {
            return k;
        }
    }
    throw std::logic_error("nicht im Satz: " + name);
}

// One row of expected structure cells. Only the start of the lattice text is compared, so gitter
// is a prefix, not the whole cell.
struct StrukturFall {
    const char* name;
    const char* zustand;
    const char* periode;
    const char* gitter;    // the start of the lattice cell
    std::int64_t ebenen3d; // 0: no lattice, -1: a lattice, its planes not checked
};

class Struktur : public ::testing::TestWithParam<StrukturFall> {};

TEST_P(Struktur, ZustandPeriodeUndGitter) {
    const StrukturFall& fall = GetParam();
    const Kandidat k = ausDemSatz(fall.name);
    EXPECT_EQ(zelleBerechnen(k, Spalte::Zustand).text, fall.zustand);
    EXPECT_EQ(zelleBerechnen(k, Spalte::Periode).text, fall.periode);
    const Zelle gitter = zelleBerechnen(k, Spalte::Gitter);
    // rfind with position 0 can only match at index 0, so this is a starts-with test.
    EXPECT_EQ(gitter.text.rfind(fall.gitter, 0), 0U) << gitter.text;
    // A value of -1 skips the plane count but, through the size check below, still demands the
    // five S values. A value of 0 demands none.
    if (fall.ebenen3d >= 0) {
        EXPECT_EQ(gitter.ebenen3d, fall.ebenen3d);
    }
    // Five values, one per dimension named by the "S2–S6: " prefix, whenever a lattice exists.
    EXPECT_EQ(gitter.s.size(), fall.ebenen3d != 0 ? 5U : 0U);
    EXPECT_TRUE(
        std::all_of(gitter.s.begin(), gitter.s.end(), [](double s) { return s > 0 && s <= 1; }));
}

INSTANTIATE_TEST_SUITE_P(
    VonRanduBisHeute, Struktur,
    ::testing::Values(
        // RANDU: the cycle of an odd start has 2^29 values on the 15 planes 9x − 6y + z = k.
        StrukturFall{"RANDU", "31 Bit", "536870912", "S2–S6: ", 15},
        StrukturFall{"Minimalstandard", "31 Bit", "2147483646", "S2–S6: ", -1},
        StrukturFall{"48 Bit", "48 Bit", "281474976710656", "S2–S6: ", -1},
        StrukturFall{"Mersenne-Twister", "19937 Bit", "2^19937 − 1", "–", 0},
        StrukturFall{"MRG32k3a", "192 Bit", "(m1³ − 1)(m2³ − 1)/2 ≈ 3,1·10^57 ≈ 2^191", "–", 0},
        StrukturFall{"inversiv", "31 Bit",
                     "2147483647 = p (maximal: x² − b·x − a ist ein IMP-Polynom)",
                     "keine Gitterstruktur", 0},
        StrukturFall{"intern", "64 Bit", "2^64", "–", 0}),
    [](const auto& info) {
        // Test parameter names may hold only letters, digits and underscores, so every other
        // character becomes an underscore, for example "Mersenne-Twister" becomes
        // "Mersenne_Twister" and "48 Bit" becomes "48_Bit".
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

// Built from the family's default parameters rather than from the set. The combined generator
// still shows its congruential lattice, with five S values and more 3D planes than RANDU's 15.
TEST(Struktur, WichmannHillHatDasGitterSeinesKongruenzgenerators) {
    const familien::Familie* wh = familien::familieNamens("wichmann-hill");
    const Zelle gitter =
        zelleBerechnen(familienKandidat("WH", {wh, familien::vorgaben(*wh)}), Spalte::Gitter);
    EXPECT_EQ(gitter.s.size(), 5U);
    EXPECT_GT(gitter.ebenen3d, 15);
}

// Verdicts that a lesson relies on: RANDU fails the classroom battery, the Mersenne
// Twister fails "Lineare Strukturen" (passing "Standard" takes minutes: not here).
struct UrteilFall {
    const char* name;
    Spalte spalte;
    bool durchgefallen;
};

class Batterien : public ::testing::TestWithParam<UrteilFall> {};

// Only the sign of the failure count is checked against the expectation, and every verdict must
// rest on at least one statistic.
TEST_P(Batterien, ZaehlenDieUrteile) {
    const UrteilFall& fall = GetParam();
    const Zelle z = zelleBerechnen(ausDemSatz(fall.name), fall.spalte);
    EXPECT_EQ(z.durchgefallen > 0, fall.durchgefallen) << z.text;
    EXPECT_GT(z.statistiken, 0);
    EXPECT_FALSE(z.ergebnisse.empty());
    // For a passing generator the expected prefix is empty, which matches at position 0 every
    // time, so the text is only checked when the generator failed.
    EXPECT_EQ(z.text.rfind(fall.durchgefallen ? "✖ durchgefallen: " : "", 0), 0U) << z.text;
}

INSTANTIATE_TEST_SUITE_P(Lehrbeispiele, Batterien,
                         ::testing::Values(UrteilFall{"RANDU", Spalte::Unterricht, true},
                                           UrteilFall{"Mersenne-Twister", Spalte::Linear, true},
                                           UrteilFall{"MRG32k3a", Spalte::Unterricht, false}));

TEST(Bild, PunkteLiegenInDerScheibeUndRanduZeigtStreifen) {
    // bildPunkte dots are kept, and tripel counts every triple examined to find them.
    const Zelle z = zelleBerechnen(ausDemSatz("RANDU"), Spalte::Bild);
    ASSERT_EQ(z.punkte.size(), bildPunkte);
    // About one triple in fifty falls into the slice.
    EXPECT_GT(z.tripel, 40 * bildPunkte);
    EXPECT_LT(z.tripel, 60 * bildPunkte);
    // On RANDU's planes 9x − 6y + z = k, so in the slice 9x − 6y lies within 0.02 of a
    // whole number minus z: the dots form lines.
    for (const Punkt& p : z.punkte) {
        // 0.51 replaces z for a dot in the slice. Because 9x − 6y + z is whole on RANDU's planes,
        // the rest can differ from a whole number only by the dot's distance from 0.51, which the
        // 0.011 tolerance bounds.
        const double rest = 9.0 * p.x - 6.0 * p.y + 0.51;
        EXPECT_NEAR(rest, std::round(rest), 0.011) << p.x << " " << p.y;
    }
}

// The cancel flag set during a run: the job throws at its next block, and it reports
// no more than a block or two of each worker after the flag.
class Abbrechen : public ::testing::TestWithParam<Spalte> {};

// The callback raises the flag once progress passes 5 % and afterwards counts every further
// report. Both are atomics because the job's workers touch the flag and call the callback.
TEST_P(Abbrechen, BeimNaechstenBlock) {
    std::atomic<bool> flagge{false};
    std::atomic<int> nachher{0};
    statistik::Steuerung steuerung;
    steuerung.abbrechen = &flagge;
    steuerung.fortschritt = [&](double anteil) {
        if (flagge.load()) {
            ++nachher;
        } else if (anteil > 0.05) {
            flagge = true;
        }
    };
    EXPECT_THROW(zelleBerechnen(ausDemSatz("Minimalstandard"), GetParam(), steuerung),
                 statistik::Abgebrochen);
    EXPECT_TRUE(flagge.load());
    // The flag must have been raised by the callback itself, and no more than four reports may
    // arrive after it.
    EXPECT_LE(nachher.load(), 4);
}

// These columns run long enough on Minimalstandard for progress to pass 5 % before the job ends.
INSTANTIATE_TEST_SUITE_P(LangeSpalten, Abbrechen,
                         ::testing::Values(Spalte::Standard, Spalte::Unterricht, Spalte::Bild));

// With the flag already set, the job throws at its first check, even for the short Tempo column.
TEST(Abbrechen, GesetzteFlaggeVorDemStartRechnetNichts) {
    std::atomic<bool> flagge{true};
    statistik::Steuerung steuerung;
    steuerung.abbrechen = &flagge;
    EXPECT_THROW(zelleBerechnen(ausDemSatz("RANDU"), Spalte::Tempo, steuerung),
                 statistik::Abgebrochen);
}

TEST(Reihenfolge, SchnelleSpaltenZuerstStandardZuletzt) {
    // With 2 rows, entry 6 being Gitter means each column lists all its rows together, and Gitter
    // is the fourth column in the order. The last entry is Standard for row 1.
    const auto liste = reihenfolge(2, alleSpalten);
    ASSERT_EQ(liste.size(), 2 * alleSpalten.size());
    EXPECT_EQ(liste.front().spalte, Spalte::Generator);
    EXPECT_EQ(liste[6].spalte, Spalte::Gitter);
    EXPECT_EQ(liste.back().spalte, Spalte::Standard);
    EXPECT_EQ(liste.back().zeile, 1U);
    const std::array ohneStandard{Spalte::Generator, Spalte::Unterricht};
    const auto kurz = reihenfolge(3, ohneStandard);
    ASSERT_EQ(kurz.size(), 6U);
    // With 3 rows and two columns, entries 0 to 2 belong to Generator, so entry 3 starts
    // Unterricht.
    EXPECT_EQ(kurz[3].spalte, Spalte::Unterricht);
}

TEST(Ausgabe, CsvUndText) {
    Tabelle tabelle;
    tabelle.zeilen = {ausDemSatz("RANDU"), ausDemSatz("inversiv")};
    // A semicolon and quotes in the name force the CSV to quote the field and to double each inner
    // quote.
    tabelle.zeilen[1].name = "inversiv; p = \"2^31 − 1\"";
    tabelle.zellen.resize(2);
    for (std::size_t i = 0; i < 2; ++i) {
        for (const Spalte s :
             {Spalte::Generator, Spalte::Zustand, Spalte::Periode, Spalte::Gitter}) {
            tabelle.zellen[i][static_cast<std::size_t>(s)] = zelleBerechnen(tabelle.zeilen[i], s);
        }
    }
    // The battery and speed cells are filled by hand, so no battery runs. Any column left
    // unfinished must come out as empty fields.
    Zelle& unterricht = tabelle.zellen[0][static_cast<std::size_t>(Spalte::Unterricht)];
    unterricht.stand = Zelle::Stand::fertig;
    unterricht.auffaellig = 1;
    unterricht.durchgefallen = 7;
    Zelle& tempo = tabelle.zellen[0][static_cast<std::size_t>(Spalte::Tempo)];
    tempo.stand = Zelle::Stand::fertig;
    tempo.nsProZahl = 1.25;
    const std::string csv = alsCsv(tabelle);
    const std::string erwartet =
        "Generator;Familie und Parameter;Zustand (Bit);Periode;S2;S3;S4;S5;S6;Ebenen in 3D;"
        "Unterricht auffällig;Unterricht durchgefallen;Standard auffällig;Standard "
        "durchgefallen;Lineare Strukturen auffällig;Lineare Strukturen durchgefallen;ns pro "
        "Zahl\n";
    ASSERT_EQ(csv.rfind(erwartet, 0), 0U) << csv;
    const std::string randu =
        csv.substr(erwartet.size(), csv.find('\n', erwartet.size()) + 1 - erwartet.size());
    EXPECT_EQ(randu.rfind("RANDU;Linearer Kongruenzgenerator: a = 65539, b = 0, M = 2147483648, "
                          "Startwert 1;31;536870912;",
                          0),
              0U)
        << randu;
    // 15 planes, then Unterricht 1 and 7, four empty Standard and Lineare Strukturen fields, and
    // 1.25 ns written with one decimal and a point as "1.2".
    EXPECT_NE(randu.find(";15;1;7;;;;;1.2\n"), std::string::npos) << randu;
    EXPECT_NE(csv.find("\n\"inversiv; p = \"\"2^31 − 1\"\"\";Inversiver Kongruenzgenerator: p = "
                       "2147483647, a = 1288490188, b = 1, x0 = 0;31;"),
              std::string::npos)
        << csv;
    // In the inversive row the five S fields stay empty. The note sits in the "Ebenen in 3D"
    // field, followed by seven empty result fields.
    EXPECT_NE(csv.find(";;;;;;keine Gitterstruktur;;;;;;;\n"), std::string::npos) << csv;

    const std::string text = alsText(tabelle);
    // The text form is tab-separated and has a single Gitter column instead of the S fields.
    EXPECT_EQ(text.rfind("Generator\tFamilie und Parameter\tZustand\tPeriode\tGitter\t", 0), 0U);
    // Unlike the CSV, the text form writes the name with its semicolon and quotes unquoted.
    EXPECT_NE(text.find("\n" + tabelle.zeilen[1].name + "\t"), std::string::npos);
    EXPECT_NE(text.find("; 15 Ebenen in 3D\t"), std::string::npos) << text;
}

} // namespace
