// The command line: help, version, the generator file to load, Qt's own options,
// and every mistake answered with a German sentence.
#include "app/Befehlszeile.h"
#include "app/ProgrammVersion.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace tyvarin;
using Aktion = Befehlszeile::Aktion;

namespace {

Befehlszeile lesen(std::vector<std::string> argumente) {
    argumente.insert(argumente.begin(), "tyvarin");
    return befehlszeileLesen(argumente);
}

struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    Aktion aktion;
    std::string datei;
    std::string ausgabeEnthaelt;
};

const std::string version = "Tyvarin " + std::string(programmVersion) + "\n";

const Fall faelle[] = {
    {"nichts", {}, Aktion::Fenster, "", ""},
    {"datei", {"a b.rnd"}, Aktion::Fenster, "a b.rnd", ""},
    // Handed over as given: the loader itself refuses what does not end in ".rnd".
    {"dateiOhneRnd", {"x.RND"}, Aktion::Fenster, "x.RND", ""},
    {"dateiMitMinusNachZweiStrichen", {"--", "-x.rnd"}, Aktion::Fenster, "-x.rnd", ""},
    {"strichAllein", {"-"}, Aktion::Fenster, "-", ""},
    {"hilfe", {"--help"}, Aktion::Hilfe, "", "Generatordatei (.rnd), die nach dem Start"},
    {"hilfeKurzMitDatei", {"d.rnd", "-h"}, Aktion::Hilfe, "", "Zeigt die Versionsnummer an."},
    {"hilfeVorFehler", {"-x", "--help"}, Aktion::Hilfe, "", "Aufruf: tyvarin"},
    {"version", {"--version"}, Aktion::Version, "", version},
    {"versionKurz", {"-v"}, Aktion::Version, "", version},
    {"hilfeNachZweiStrichenIstDatei", {"--", "-h"}, Aktion::Fenster, "-h", ""},
    // The list of the generator families, answered without a window.
    {"generatoren", {"--generatoren"}, Aktion::Generatoren, "", "mt19937 – Mersenne-Twister"},
    {"generatorenMitDatei", {"--generatoren", "a.rnd"}, Aktion::Fehler, "", "liest keine Datei"},
    // The profile of a generator file as PDF, without a window.
    {"steckbrief", {"--steckbrief", "s.pdf", "a.rnd"}, Aktion::Steckbrief, "a.rnd", ""},
    {"steckbriefGleich", {"a.rnd", "--steckbrief=s.pdf"}, Aktion::Steckbrief, "a.rnd", ""},
    {"steckbriefOhneDatei",
     {"--steckbrief", "s.pdf"},
     Aktion::Fehler,
     "",
     "braucht eine Generatordatei"},
    {"steckbriefOhneWert", {"--steckbrief"}, Aktion::Fehler, "", "braucht einen Wert (DATEI.pdf)"},
    // Qt's own options pass through to its application, with their values.
    {"qtPlattform", {"-platform", "xcb", "-v"}, Aktion::Version, "", version},
    {"qtMitWertUndDatei",
     {"-style", "fusion", "a.rnd", "-display", ":1"},
     Aktion::Fenster,
     "a.rnd",
     ""},
    {"qtZweiStriche", {"--platform", "offscreen", "a.rnd"}, Aktion::Fenster, "a.rnd", ""},
    {"qtGleich", {"-style=fusion", "-reverse"}, Aktion::Fenster, "", ""},
    {"qtWertSiehtAusWieOption", {"-name", "-x"}, Aktion::Fenster, "", ""},
    // Mistakes.
    {"unbekannt", {"-x"}, Aktion::Fehler, "", "Unbekannte Option „-x“."},
    {"unbekanntLang", {"--farbe"}, Aktion::Fehler, "", "„--farbe“"},
    {"hilfeMitWert", {"--help=ja"}, Aktion::Fehler, "", "nimmt keinen Wert"},
    {"keinBuendel", {"-hv"}, Aktion::Fehler, "", "„-hv“"},
    {"qtOhneWert", {"a.rnd", "-platform"}, Aktion::Fehler, "", "„-platform“ braucht einen Wert"},
    {"qtSchalterMitWert", {"-reverse=1"}, Aktion::Fehler, "", "„-reverse=1“"},
    {"zweiDateien",
     {"a.rnd", "b.rnd"},
     Aktion::Fehler,
     "",
     "Nur eine Generatordatei kann geladen werden, nicht 2."},
};

class BefehlszeileFaelle : public testing::TestWithParam<Fall> {};

TEST_P(BefehlszeileFaelle, lesen) {
    const Fall& f = GetParam();
    const Befehlszeile zeile = lesen(f.argumente);
    EXPECT_EQ(zeile.aktion, f.aktion);
    EXPECT_EQ(zeile.datei, f.datei);
    EXPECT_NE(zeile.ausgabe.find(f.ausgabeEnthaelt), std::string::npos) << zeile.ausgabe;
    if (f.aktion == Aktion::Fehler) {
        // One line that names the program, one that points to the help.
        EXPECT_EQ(zeile.ausgabe.rfind("tyvarin: ", 0), 0u) << zeile.ausgabe;
        EXPECT_TRUE(zeile.ausgabe.ends_with("\nMehr mit „tyvarin --help“.\n")) << zeile.ausgabe;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, BefehlszeileFaelle, testing::ValuesIn(faelle),
                         [](const testing::TestParamInfo<Fall>& info) { return info.param.name; });

TEST(Befehlszeile, ohneProgrammnamen) {
    EXPECT_EQ(befehlszeileLesen({}).aktion, Aktion::Fenster);
}

// The help is written from the table: every option stands in it with its text,
// and no two options share a name.
TEST(Befehlszeile, hilfeNenntJedeOptionDerTabelle) {
    const std::string hilfe = lesen({"--help"}).ausgabe;
    std::set<std::string_view> namen;
    for (const Befehlszeilenoption& o : befehlszeilenoptionen()) {
        EXPECT_NE(hilfe.find(o.lang), std::string::npos) << o.lang;
        EXPECT_NE(hilfe.find(o.beschreibung), std::string::npos) << o.beschreibung;
        EXPECT_TRUE(namen.insert(o.lang).second) << o.lang;
        if (!o.kurz.empty()) {
            EXPECT_TRUE(namen.insert(o.kurz).second) << o.kurz;
        }
    }
}

TEST(Befehlszeile, gegebeneOptionenMitIhremLangenNamen) {
    const Befehlszeile zeile = lesen({"-v", "--help"});
    EXPECT_TRUE(zeile.gesetzt("--version"));
    EXPECT_TRUE(zeile.gesetzt("--help"));
    EXPECT_FALSE(zeile.gesetzt("-v"));
    ASSERT_NE(zeile.wert("--help"), nullptr);
    EXPECT_EQ(*zeile.wert("--help"), "");
}

// Options with values, as further options of the program will have: read through the same parser
// from a table of the test's own.
std::string nurZiffern(std::string_view wert) {
    const bool ziffern = !wert.empty() && wert.find_first_not_of("0123456789") == wert.npos;
    return ziffern ? "" : "„" + std::string(wert) + "“ ist keine Anzahl.";
}

const Befehlszeilenoption testOptionen[] = {
    {"-h", "--help", "", "Hilfe.", Aktion::Hilfe, nullptr},
    {"", "--zahlen", "N", "Wie viele Zahlen.", Aktion::Fenster, nurZiffern},
    {"-t", "--tests", "LISTE", "Welche Tests.", Aktion::Fenster, nullptr},
};

Befehlszeile mitTestOptionen(std::vector<std::string> argumente) {
    argumente.insert(argumente.begin(), "tyvarin");
    return befehlszeileLesen(argumente, testOptionen);
}

TEST(BefehlszeileWerte, inBeidenFormenUndInDerHilfe) {
    const Befehlszeile zeile = mitTestOptionen({"--zahlen", "100", "-t=x", "--tests=a,b"});
    EXPECT_EQ(zeile.aktion, Aktion::Fehler); // -t=x is no short option with a value
    const Befehlszeile gut = mitTestOptionen({"--zahlen", "100", "-t", "-x", "d.rnd"});
    EXPECT_EQ(gut.aktion, Aktion::Fenster);
    ASSERT_NE(gut.wert("--zahlen"), nullptr);
    EXPECT_EQ(*gut.wert("--zahlen"), "100");
    ASSERT_NE(gut.wert("--tests"), nullptr);
    EXPECT_EQ(*gut.wert("--tests"), "-x"); // a value is taken as it stands
    EXPECT_EQ(gut.datei, "d.rnd");
    EXPECT_EQ(*mitTestOptionen({"--zahlen=7"}).wert("--zahlen"), "7");
    const std::string hilfe = mitTestOptionen({"-h"}).ausgabe;
    EXPECT_NE(hilfe.find("    --zahlen N     Wie viele Zahlen."), std::string::npos) << hilfe;
    EXPECT_NE(hilfe.find("-t, --tests LISTE  Welche Tests."), std::string::npos) << hilfe;
}

TEST(BefehlszeileWerte, fehler) {
    const std::pair<std::vector<std::string>, std::string> faelle[] = {
        {{"--zahlen"}, "„--zahlen“ braucht einen Wert (N)."},
        {{"--zahlen", "zehn"}, "„zehn“ ist keine Anzahl."},
        {{"--zahlen=", "3"}, "„“ ist keine Anzahl."},
        {{"--zahlen", "1", "--zahlen", "1"}, "„--zahlen“ steht zweimal da."},
    };
    for (const auto& [argumente, text] : faelle) {
        const Befehlszeile zeile = mitTestOptionen(argumente);
        EXPECT_EQ(zeile.aktion, Aktion::Fehler) << text;
        EXPECT_NE(zeile.ausgabe.find(text), std::string::npos) << zeile.ausgabe;
    }
    // Help still answers.
    EXPECT_EQ(mitTestOptionen({"--zahlen", "zehn", "-h"}).aktion, Aktion::Hilfe);
}

} // namespace
