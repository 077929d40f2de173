// The command line: help, version, the generator file to load, Qt's own options,
// the tests and numbers without a window, and every mistake answered with a
// German sentence and known by its kind.
#include "befehlszeile/ProgrammVersion.h"
#include "befehlszeile/Befehlszeile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace tyvarin::befehlszeile;
using Art = Fehler::Art;

namespace {

// Puts the program name first, as `befehlLesen` expects from a real command line, so the rows list
// only the arguments.
Befehl lesenMit(std::vector<std::string> argumente) {
    argumente.insert(argumente.begin(), "tyvarin");
    return befehlLesen(argumente);
}

// `name` becomes the test's name, `fehler` is the error kind expected (or none), and
// `ausgabeEnthaelt` is a text that must appear in the output. An empty `ausgabeEnthaelt` is found
// in any output, so it checks nothing.
struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    Aktion aktion;
    std::optional<Art> fehler;
    std::string datei;
    std::string ausgabeEnthaelt;
};

// Built from `programmVersion`, so the expected version line follows whatever version the program
// is built with.
const std::string version = "Tyvarin " + std::string(tyvarin::programmVersion) + "\n";
// An empty optional: rows that use it expect no error.
constexpr std::optional<Art> gut;

// Errors in a single option's spelling or value leave the action at `Fenster`
// ("unbekanntBeiTests", "batterieUnbekannt"). Errors in how the options fit together keep the
// action already chosen ("testsUndZahlen", "familieMitDatei", "dieharderOhneEnde"). A file after
// "--" is taken even when it starts with '-', and is passed on unchecked.
const Fall faelle[] = {
    {"nichts", {}, Aktion::Fenster, gut, "", ""},
    {"datei", {"a b.rnd"}, Aktion::Fenster, gut, "a b.rnd", ""},
    // Handed over as given: the loader itself refuses what does not end in ".rnd".
    {"dateiOhneRnd", {"x.RND"}, Aktion::Fenster, gut, "x.RND", ""},
    {"dateiMitMinusNachZweiStrichen", {"--", "-x.rnd"}, Aktion::Fenster, gut, "-x.rnd", ""},
    {"strichAllein", {"-"}, Aktion::Fenster, gut, "-", ""},
    {"hilfe", {"--help"}, Aktion::Hilfe, gut, "", "Generatordatei (.rnd), die nach dem Start"},
    {"hilfeKurzMitDatei", {"d.rnd", "-h"}, Aktion::Hilfe, gut, "", "Zeigt die Versionsnummer an."},
    {"hilfeVorFehler", {"-x", "--help"}, Aktion::Hilfe, gut, "", "Aufruf: tyvarin"},
    {"version", {"--version"}, Aktion::Version, gut, "", version},
    {"versionKurz", {"-v"}, Aktion::Version, gut, "", version},
    {"hilfeNachZweiStrichenIstDatei", {"--", "-h"}, Aktion::Fenster, gut, "-h", ""},
    // Help and version win over the tests and over their mistakes.
    {"hilfeVorTests", {"--help", "--tests", "x.rnd"}, Aktion::Hilfe, gut, "", "Aufruf: tyvarin"},
    {"versionNachTests", {"--tests", "-v", "x.rnd"}, Aktion::Version, gut, "", version},
    {"hilfeVorFalscherAnzahl", {"--zahlen", "zehn", "-h"}, Aktion::Hilfe, gut, "", "Aufruf:"},
    {"hilfeVorZweiAktionen", {"--tests", "--zahlen", "5", "-h"}, Aktion::Hilfe, gut, "", "Aufruf:"},
    // The list of the generator families, answered without a window.
    {"generatoren", {"--generatoren"}, Aktion::Generatoren, gut, "", "mt19937 – Mersenne-Twister"},
    {"generatorenMitDatei",
     {"--generatoren", "a.rnd"},
     Aktion::Generatoren,
     Art::DateiZuviel,
     "",
     "liest keine Datei"},
    // The profile of a generator file as PDF, without a window.
    {"steckbrief", {"--steckbrief", "s.pdf", "a.rnd"}, Aktion::Steckbrief, gut, "a.rnd", ""},
    {"steckbriefGleich", {"a.rnd", "--steckbrief=s.pdf"}, Aktion::Steckbrief, gut, "a.rnd", ""},
    {"steckbriefOhneDatei",
     {"--steckbrief", "s.pdf"},
     Aktion::Steckbrief,
     Art::DateiFehlt,
     "",
     "braucht eine Generatordatei"},
    {"steckbriefOhneWert",
     {"--steckbrief"},
     Aktion::Fenster,
     Art::WertFehlt,
     "",
     "braucht einen Wert (DATEI.pdf)"},
    // Qt's own options pass through to its application, with their values.
    {"qtPlattform", {"-platform", "xcb", "-v"}, Aktion::Version, gut, "", version},
    {"qtMitWertUndDatei",
     {"-style", "fusion", "a.rnd", "-display", ":1"},
     Aktion::Fenster,
     gut,
     "a.rnd",
     ""},
    {"qtZweiStriche", {"--platform", "offscreen", "a.rnd"}, Aktion::Fenster, gut, "a.rnd", ""},
    {"qtGleich", {"-style=fusion", "-reverse"}, Aktion::Fenster, gut, "", ""},
    {"qtWertSiehtAusWieOption", {"-name", "-x"}, Aktion::Fenster, gut, "", ""},
    // The tests and the numbers.
    {"tests", {"--tests", "x.rnd"}, Aktion::Tests, gut, "", ""},
    {"testsNachZweiStrichen", {"--tests", "--", "--csv"}, Aktion::Tests, gut, "", ""},
    {"zahlenGleich", {"--zahlen=7", "x.rnd"}, Aktion::Zahlen, gut, "", ""},
    {"parameterMehrmals",
     {"--zahlen", "5", "--generator", "inversiv", "--parameter", "p=1009", "--parameter", "a=3"},
     Aktion::Zahlen,
     gut,
     "",
     ""},
    // Mistakes.
    {"unbekannt", {"-x"}, Aktion::Fenster, Art::UnbekannteOption, "", "Unbekannte Option „-x“."},
    {"unbekanntLang", {"--farbe"}, Aktion::Fenster, Art::UnbekannteOption, "", "„--farbe“"},
    {"unbekanntBeiTests",
     {"--tests", "--schnell", "x.rnd"},
     Aktion::Fenster,
     Art::UnbekannteOption,
     "",
     "Unbekannte Option „--schnell“."},
    {"hilfeMitWert", {"--help=ja"}, Aktion::Fenster, Art::KeinWertErlaubt, "", "nimmt keinen Wert"},
    {"csvMitWert",
     {"--tests", "--csv=nein", "x.rnd"},
     Aktion::Fenster,
     Art::KeinWertErlaubt,
     "",
     "Die Option „--csv“ nimmt keinen Wert."},
    {"keinBuendel", {"-hv"}, Aktion::Fenster, Art::UnbekannteOption, "", "„-hv“"},
    {"qtOhneWert",
     {"a.rnd", "-platform"},
     Aktion::Fenster,
     Art::WertFehlt,
     "",
     "„-platform“ braucht einen Wert"},
    {"qtSchalterMitWert",
     {"-reverse=1"},
     Aktion::Fenster,
     Art::UnbekannteOption,
     "",
     "„-reverse=1“"},
    {"zweiDateien",
     {"a.rnd", "b.rnd"},
     Aktion::Fenster,
     Art::ZuVieleDateien,
     "",
     "Nur eine Generatordatei kann geladen werden, nicht 2."},
    {"zweiDateienDerTests",
     {"--tests", "a.rnd", "b.rnd"},
     Aktion::Tests,
     Art::ZuVieleDateien,
     "",
     "nicht 2."},
    {"zahlenOhneWert",
     {"x.rnd", "--zahlen"},
     Aktion::Fenster,
     Art::WertFehlt,
     "",
     "Die Option „--zahlen“ braucht einen Wert (ANZAHL)."},
    {"zahlenZweimal",
     {"--zahlen", "1", "--zahlen", "1", "x.rnd"},
     Aktion::Fenster,
     Art::Doppelt,
     "",
     "Die Option „--zahlen“ steht zweimal da."},
    {"csvZweimal",
     {"--tests", "--csv", "--csv", "x.rnd"},
     Aktion::Fenster,
     Art::Doppelt,
     "",
     "„--csv“ steht zweimal da."},
    {"testsZweimal",
     {"--tests", "--tests", "x.rnd"},
     Aktion::Fenster,
     Art::Doppelt,
     "",
     "„--tests“ steht zweimal da."},
    {"batterieUnbekannt",
     {"--tests", "--batterie", "gross", "x.rnd"},
     Aktion::Fenster,
     Art::FalscherWert,
     "",
     "„standard“, „unterricht“ oder „linear“, nicht „gross“."},
    {"anzahlNegativ",
     {"--zahlen", "-5", "x.rnd"},
     Aktion::Fenster,
     Art::FalscherWert,
     "",
     "eine ganze Zahl ab 0"},
    {"testsUndZahlen",
     {"--tests", "--zahlen", "5", "x.rnd"},
     Aktion::Tests,
     Art::SchliessenAus,
     "",
     "--tests und --zahlen schließen einander aus."},
    {"generatorenUndTests",
     {"--generatoren", "--tests"},
     Aktion::Generatoren,
     Art::SchliessenAus,
     "",
     "schließen einander aus"},
    {"csvOhneTests",
     {"--csv", "x.rnd"},
     Aktion::Fenster,
     Art::GiltNicht,
     "",
     "--csv gilt nur für --tests."},
    {"formatBeiTests",
     {"--tests", "--format", "text", "x.rnd"},
     Aktion::Tests,
     Art::GiltNicht,
     "",
     "--format gilt nur für --zahlen."},
    {"generatorImFenster",
     {"--generator", "mt19937"},
     Aktion::Fenster,
     Art::GiltNicht,
     "",
     "--generator gilt nur für --tests oder --zahlen."},
    {"parameterOhneFamilie",
     {"--tests", "--parameter", "a=3", "x.rnd"},
     Aktion::Tests,
     Art::GiltNicht,
     "",
     "--parameter gilt nur für einen Generator"},
    {"testsOhneDatei",
     {"--tests"},
     Aktion::Tests,
     Art::DateiFehlt,
     "",
     "Es fehlt die Generatordatei (DATEI.rnd)."},
    {"familieMitDatei",
     {"--zahlen", "5", "--generator", "mt19937", "x.rnd"},
     Aktion::Zahlen,
     Art::DateiZuviel,
     "",
     "„mt19937“ braucht keine Generatordatei, nicht „x.rnd“."},
    {"dieharderOhneEnde",
     {"--zahlen", "0", "--format", "dieharder", "x.rnd"},
     Aktion::Zahlen,
     Art::FalscherWert,
     "",
     "braucht eine Anzahl größer als 0"},
};

// Fixture for the parameterised test: each `Fall` of the table runs as one instance.
class BefehlszeileFaelle : public testing::TestWithParam<Fall> {};

TEST_P(BefehlszeileFaelle, lesen) {
    const Fall& f = GetParam();
    const Befehl befehl = lesenMit(f.argumente);
    EXPECT_EQ(befehl.aktion, f.aktion);
    EXPECT_EQ(befehl.datei, f.datei);
    // The whole output is streamed on failure, to show what was written instead.
    EXPECT_NE(befehl.ausgabe.find(f.ausgabeEnthaelt), std::string::npos) << befehl.ausgabe;
    // ASSERT so that `befehl.fehler->` below is never reached on an empty optional.
    ASSERT_EQ(befehl.fehler.has_value(), f.fehler.has_value()) << befehl.ausgabe;
    if (f.fehler) {
        EXPECT_EQ(befehl.fehler->art, *f.fehler) << befehl.ausgabe;
        // An error never comes with a job.
        EXPECT_FALSE(befehl.auftrag.has_value());
        // One line that names the program, one that points to the help.
        EXPECT_EQ(befehl.ausgabe,
                  "tyvarin: " + befehl.fehler->text + "\nMehr mit „tyvarin --help“.\n");
    }
    // A job exists exactly for `Tests` and `Zahlen` without an error; help, version, window, the
    // generator list and the profile carry none.
    const bool statistik = f.aktion == Aktion::Tests || f.aktion == Aktion::Zahlen;
    EXPECT_EQ(befehl.auftrag.has_value(), statistik && !f.fehler) << befehl.ausgabe;
}

// Each instance is named by `Fall::name`; googletest needs these names to be unique and made only
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, BefehlszeileFaelle, testing::ValuesIn(faelle),
                         [](const testing::TestParamInfo<Fall>& info) { return info.param.name; });

TEST(Befehlszeile, ohneProgrammnamen) {
    // Even an empty list, without a program name, yields the window and no failure.
    EXPECT_EQ(befehlLesen({}).aktion, Aktion::Fenster);
}

// The help is written from the table: every option stands in it with its text,
// and no two options share a name.
TEST(Befehlszeile, hilfeNenntJedeOptionDerTabelle) {
    // Checks the help against the real option table that `optionen()` returns.
    const std::string hilfe = lesenMit({"--help"}).ausgabe;
    std::set<std::string_view> namen;
    for (const Option& o : optionen()) {
        EXPECT_NE(hilfe.find(o.lang), std::string::npos) << o.lang;
        EXPECT_NE(hilfe.find(o.beschreibung), std::string::npos) << o.beschreibung;
        // Long and short names go into one set, so a short name may not equal any long name
        // either.
        EXPECT_TRUE(namen.insert(o.lang).second) << o.lang;
        // An empty short name means the option has none; it is not inserted, so several options
        // may lack one.
        if (!o.kurz.empty()) {
            EXPECT_TRUE(namen.insert(o.kurz).second) << o.kurz;
        }
    }
}

TEST(Befehlszeile, gegebeneOptionenMitIhremLangenNamen) {
    // The options are recorded under their long names: "-v" counts as "--version", and "-v" itself
    // is not found.
    const Gelesen g = lesenMit({"-v", "--help"}).gelesen;
    EXPECT_TRUE(g.gesetzt("--version"));
    EXPECT_TRUE(g.gesetzt("--help"));
    EXPECT_FALSE(g.gesetzt("-v"));
    // A switch without a value still has an entry; `wert` gives an empty string for it, not null.
    ASSERT_NE(g.wert("--help"), nullptr);
    EXPECT_EQ(*g.wert("--help"), "");
}

// The job read from the options, with the defaults of what was not given.
TEST(Befehlszeile, auftragDerTestsUndZahlen) {
    using tyvarin::statistik::Batterie;
    using tyvarin::statistik::ZahlenFormat;
    // "--" ends the options, so "-x.rnd" is taken as the file and not as an unknown option.
    const Befehl tests = lesenMit({"--tests", "--batterie=linear", "--csv", "--", "-x.rnd"});
    ASSERT_TRUE(tests.auftrag.has_value()) << tests.ausgabe;
    EXPECT_EQ(tests.auftrag->batterie, Batterie::Linear);
    EXPECT_TRUE(tests.auftrag->csv);
    EXPECT_EQ(tests.auftrag->datei, "-x.rnd");
    // The largest unsigned 64-bit count is accepted in full.
    const Befehl zahlen = lesenMit({"--zahlen", "18446744073709551615", "--format", "dieharder",
                                    "--generator", "intern", "x.rnd"});
    ASSERT_TRUE(zahlen.auftrag.has_value()) << zahlen.ausgabe;
    EXPECT_EQ(zahlen.auftrag->anzahl, 18446744073709551615ULL);
    EXPECT_EQ(zahlen.auftrag->format, ZahlenFormat::Dieharder);
    // "--generator intern" sets the `intern` flag of the job.
    EXPECT_TRUE(zahlen.auftrag->intern);
    EXPECT_FALSE(zahlen.auftrag->csv);
    // Options not given take their defaults: no CSV, and the `Unterricht` battery.
    EXPECT_EQ(zahlen.auftrag->batterie, Batterie::Unterricht);
}

// Options with values, as further options of the program will have: read through the same reader
// from a table of the test's own.
std::string nurZiffern(std::string_view wert) {
    // An empty value and any non-digit are refused. The empty string returned means the value is
    // accepted; any other text is the refusal, as "--zahlen=" refused with „“ shows.
    const bool ziffern = !wert.empty() && wert.find_first_not_of("0123456789") == wert.npos;
    return ziffern ? "" : "„" + std::string(wert) + "“ ist keine Anzahl.";
}

// "-h" has no value name and chooses the help action; "--zahlen" has no short form and takes N
// checked by `nurZiffern`; "-t"/"--tests" takes LISTE unchecked.
const Option testOptionen[] = {
    {"-h", "--help", "", "Hilfe.", Aktion::Hilfe},
    {"", "--zahlen", "N", "Wie viele Zahlen.", std::nullopt, bit(Aktion::Fenster), false,
     nurZiffern},
    {"-t", "--tests", "LISTE", "Welche Tests.", std::nullopt, bit(Aktion::Fenster)},
};

// Like `lesenMit`, but reads through `lesen` with the test's own table and returns the raw result.
Gelesen mitTestOptionen(std::vector<std::string> argumente) {
    argumente.insert(argumente.begin(), "tyvarin");
    return lesen(argumente, testOptionen);
}

TEST(BefehlszeileWerte, inBeidenFormenUndInDerHilfe) {
    const Gelesen schlecht = mitTestOptionen({"--zahlen", "100", "-t=x", "--tests=a,b"});
    ASSERT_TRUE(schlecht.fehler.has_value()); // -t=x is no short option with a value
    EXPECT_EQ(schlecht.fehler->art, Art::UnbekannteOption);
    const Gelesen gut = mitTestOptionen({"--zahlen", "100", "-t", "-x", "d.rnd"});
    EXPECT_FALSE(gut.fehler.has_value());
    ASSERT_NE(gut.wert("--zahlen"), nullptr);
    EXPECT_EQ(*gut.wert("--zahlen"), "100");
    ASSERT_NE(gut.wert("--tests"), nullptr);
    EXPECT_EQ(*gut.wert("--tests"), "-x"); // a value is taken as it stands
    EXPECT_EQ(gut.dateien, std::vector<std::string>{"d.rnd"});
    EXPECT_EQ(*mitTestOptionen({"--zahlen=7"}).wert("--zahlen"), "7");
    // Each description starts at column 19, two spaces after the longest left part "-t, --tests
    // LISTE" (17 characters). A missing short form is filled with four spaces, the width of "-t,
    // ".
    const std::string hilfe = optionsZeilen(testOptionen);
    EXPECT_NE(hilfe.find("    --zahlen N     Wie viele Zahlen."), std::string::npos) << hilfe;
    EXPECT_NE(hilfe.find("-t, --tests LISTE  Welche Tests."), std::string::npos) << hilfe;
}

TEST(BefehlszeileWerte, fehler) {
    // Each row holds arguments, the error kind and a text the message must contain.
    const std::tuple<std::vector<std::string>, Art, std::string> faelle[] = {
        {{"--zahlen"}, Art::WertFehlt, "„--zahlen“ braucht einen Wert (N)."},
        {{"--zahlen", "zehn"}, Art::FalscherWert, "„zehn“ ist keine Anzahl."},
        {{"--zahlen=", "3"}, Art::FalscherWert, "„“ ist keine Anzahl."},
        {{"--zahlen", "1", "--zahlen", "1"}, Art::Doppelt, "„--zahlen“ steht zweimal da."},
    };
    // In "--zahlen=", "3" the value after '=' is taken even when empty; the following "3" does not
    // replace it.
    for (const auto& [argumente, art, text] : faelle) {
        const Gelesen g = mitTestOptionen(argumente);
        ASSERT_TRUE(g.fehler.has_value()) << text;
        EXPECT_EQ(g.fehler->art, art) << text;
        EXPECT_NE(g.fehler->text.find(text), std::string::npos) << g.fehler->text;
    }
    // Help still answers.
    EXPECT_EQ(mitTestOptionen({"--zahlen", "zehn", "-h"}).aktion, Aktion::Hilfe);
}

} // namespace
