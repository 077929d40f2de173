#include "files/GeneratorDatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

using namespace tyvarin;

namespace {

const GeneratorDateiTexte startTexte = {
    "10", "0", "1", "0", "1", "0", "1", "3", "7", "23", "1", "0.5", "kein Kommentar"};

// A file of the given lines, each ended by the given line end.
std::string dateiAus(std::initializer_list<std::string_view> zeilen,
                     std::string_view zeilenEnde = "\r\n") {
    std::string datei;
    for (const std::string_view zeile : zeilen) {
        datei += zeile;
        datei += zeilenEnde;
    }
    return datei;
}

// The bytes written for one text: the first line of a file whose other lines are empty.
std::string geschrieben(const std::string& text) {
    GeneratorDateiTexte texte;
    texte[0] = text;
    const std::string datei = generatorDateiSchreiben(texte);
    return datei.substr(0, datei.find("\r\n"));
}

// The text read from one line of bytes.
std::string gelesen(const std::string& bytes) {
    const GeneratorDateiGelesen datei = generatorDateiLesen(bytes + "\r\n");
    EXPECT_EQ(datei.anzahlZeilen, 1u);
    return datei.zeilen[0];
}

// --- writing ---------------------------------------------------------------------

TEST(GeneratorDateiSchreiben, startTexteGebenDie56Bytes) {
    const std::string erwartet = "10\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n3\r\n7\r\n23\r\n1\r\n0.5\r\n"
                                 "kein Kommentar\r\n";
    const std::string datei = generatorDateiSchreiben(startTexte);
    EXPECT_EQ(datei.size(), 56u);
    EXPECT_EQ(datei, erwartet);
}

TEST(GeneratorDateiSchreiben, schreibtDieTexteUnveraendert) {
    GeneratorDateiTexte texte = startTexte;
    texte[10] = " 17";
    texte[12] = "  zwei Blanks davor, eins danach ";
    const std::string datei = generatorDateiSchreiben(texte);
    EXPECT_NE(datei.find("\r\n 17\r\n"), std::string::npos);
    EXPECT_TRUE(datei.ends_with("\r\n  zwei Blanks davor, eins danach \r\n"));
}

TEST(GeneratorDateiSchreiben, zeilenumbruchImTextWirdBlank) {
    GeneratorDateiTexte texte = startTexte;
    texte[1] = "0.25\n";
    texte[12] = "zwei\r\nZeilen\rund\nmehr";
    const std::string datei = generatorDateiSchreiben(texte);
    EXPECT_EQ(std::count(datei.begin(), datei.end(), '\n'), 13);
    EXPECT_EQ(std::count(datei.begin(), datei.end(), '\r'), 13);
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(datei);
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_EQ(inhalt.zeilen[1], "0.25 ");
    EXPECT_EQ(inhalt.zeilen[2], "1");
    EXPECT_EQ(inhalt.zeilen[12], "zwei  Zeilen und mehr");
}

// --- character conversion -------------------------------------------------------------

struct ZeichenFall {
    const char* name;
    std::string utf8;
    std::string cp1252;
    friend void PrintTo(const ZeichenFall& fall, std::ostream* os) { *os << fall.name; }
};

class ZeichenInBeideRichtungen : public testing::TestWithParam<ZeichenFall> {};

TEST_P(ZeichenInBeideRichtungen, schreibenUndLesen) {
    EXPECT_EQ(geschrieben(GetParam().utf8), GetParam().cp1252);
    EXPECT_EQ(gelesen(GetParam().cp1252), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Windows1252, ZeichenInBeideRichtungen,
    testing::Values(ZeichenFall{"Ascii", "a=3, b=7", "a=3, b=7"},
                    ZeichenFall{"Umlaute", "\u00e4\u00f6\u00fc\u00df\u00c4",
                                "\xE4\xF6\xFC\xDF\xC4"},
                    ZeichenFall{"Euro", "\u20ac", "\x80"},
                    ZeichenFall{"GrossesYMitTrema", "\u0178", "\x9F"},
                    ZeichenFall{"Anfuehrungszeichen", "\u201ezitiert\u201c", "\x84zitiert\x93"},
                    ZeichenFall{"GeschuetztesBlank", "\u00a0", "\xA0"},
                    ZeichenFall{"KleinesYMitTrema", "\u00ff", "\xFF"},
                    ZeichenFall{"UnbelegteBytesAlsSteuerzeichen", "\u0081\u008d\u008f\u0090\u009d",
                                "\x81\x8D\x8F\x90\x9D"}),
    [](const auto& info) { return info.param.name; });

struct ErsatzFall {
    const char* name;
    std::string utf8;
    std::string cp1252;
    friend void PrintTo(const ErsatzFall& fall, std::ostream* os) { *os << fall.name; }
};

class ZeichenOhneWindows1252 : public testing::TestWithParam<ErsatzFall> {};

TEST_P(ZeichenOhneWindows1252, werdenZuFragezeichen) {
    EXPECT_EQ(geschrieben(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(Ersatz, ZeichenOhneWindows1252,
                         testing::Values(ErsatzFall{"AMitStrich", "a\u0101b", "a?b"},
                                         ErsatzFall{"Chinesisch", "\u65e5\u672c", "??"},
                                         ErsatzFall{"AusserhalbDerGrundebene", "x\U0001F600y",
                                                    "x?y"},
                                         ErsatzFall{"SteuerzeichenOhneByte", "\u0080", "?"},
                                         ErsatzFall{"UngueltigesByte", "a\xFF", "a?"},
                                         ErsatzFall{"AbgeschnittenerAnfang", "\xC3", "?"},
                                         ErsatzFall{"UeberlangeForm", "\xC0\xAF", "??"},
                                         ErsatzFall{"Ersatzhaelfte", "\xED\xA0\x80", "???"}),
                         [](const auto& info) { return info.param.name; });

TEST(GeneratorDatei, jedesByteUeberstehtLesenUndSchreiben) {
    std::string alleBytes;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n') {
            alleBytes += static_cast<char>(byte);
        }
    }
    std::string datei;
    for (std::size_t k = 0; k < generatorDateiZeilen; ++k) {
        datei += alleBytes + "\r\n";
    }
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(datei);
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_EQ(generatorDateiSchreiben(inhalt.zeilen), datei);
}

// --- reading ------------------------------------------------------------------------

TEST(GeneratorDateiLesen, rundlaufMitFuehrendemBlankUndUmlaut) {
    GeneratorDateiTexte texte = startTexte;
    texte[10] = " 17";
    texte[11] = " .25";
    texte[12] = "Gr\u00f6\u00dfe \u20ac ";
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(generatorDateiSchreiben(texte));
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_EQ(inhalt.zeilen, texte);
}

TEST(GeneratorDateiLesen, zwoelfZeilenReichenNicht) {
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(
        dateiAus({"10", "0", "1", "0", "1", "0", "1", "3", "7", "23", "1", "0.5"}));
    EXPECT_FALSE(inhalt.vollstaendig());
    ASSERT_EQ(inhalt.anzahlZeilen, 12u);
    EXPECT_EQ(inhalt.zeilen[0], "10");
    EXPECT_EQ(inhalt.zeilen[11], "0.5");
}

TEST(GeneratorDateiLesen, zeilenNachDerDreizehntenWerdenNichtGelesen) {
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(dateiAus(
        {"10", "0", "1", "0", "1", "0", "1", "3", "7", "23", "1", "0.5", "Notiz", "mehr", "noch"}));
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_EQ(inhalt.zeilen[12], "Notiz");
}

TEST(GeneratorDateiLesen, leereDreizehnteZeileIstEinKommentar) {
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(
        dateiAus({"10", "0", "1", "0", "1", "0", "1", "3", "7", "23", "1", "0.5", ""}));
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_EQ(inhalt.zeilen[12], "");
}

struct ZeilenendeFall {
    const char* name;
    std::string datei;
    std::size_t anzahl;
    std::string dreizehnte;
    friend void PrintTo(const ZeilenendeFall& fall, std::ostream* os) { *os << fall.name; }
};

class Zeilenenden : public testing::TestWithParam<ZeilenendeFall> {};

TEST_P(Zeilenenden, trennenDieZeilen) {
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(GetParam().datei);
    ASSERT_EQ(inhalt.anzahlZeilen, GetParam().anzahl);
    if (inhalt.vollstaendig()) {
        EXPECT_EQ(inhalt.zeilen[0], "10");
        EXPECT_EQ(inhalt.zeilen[12], GetParam().dreizehnte);
    }
}

const std::string zwoelfZeilen =
    dateiAus({"10", "0", "1", "0", "1", "0", "1", "3", "7", "23", "1", "0.5"});

INSTANTIATE_TEST_SUITE_P(
    Varianten, Zeilenenden,
    testing::Values(
        ZeilenendeFall{"LetzteZeileOhneZeilenende", zwoelfZeilen + "Ende", 13, "Ende"},
        ZeilenendeFall{
            "NurLf",
            dateiAus({"10", "0", "1", "0", "1", "0", "1", "3", "7", "23", "1", "0.5", "Unix"},
                     "\n"),
            13, "Unix"},
        ZeilenendeFall{
            "NurCr",
            dateiAus({"10", "0", "1", "0", "1", "0", "1", "3", "7", "23", "1", "0.5", "alt"}, "\r"),
            13, "alt"},
        ZeilenendeFall{"CrVorCrLfGibtLeereZeile", "10\r\r\n" + zwoelfZeilen.substr(4), 13, "0.5"},
        ZeilenendeFall{"LfCrSindZweiZeilenenden", "10\n\r" + zwoelfZeilen.substr(4), 13, "0.5"},
        ZeilenendeFall{"LeereDatei", "", 0, ""}, ZeilenendeFall{"NurZeilenende", "\r\n", 1, ""},
        ZeilenendeFall{"ZwoelfZeilenUndLeereZeile", zwoelfZeilen + "\r\n", 13, ""}),
    [](const auto& info) { return info.param.name; });

TEST(GeneratorDateiLesen, nullbytesBleibenImText) {
    const GeneratorDateiGelesen inhalt =
        generatorDateiLesen(zwoelfZeilen + std::string("a\0b", 3) + "\r\n");
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_EQ(inhalt.zeilen[12], std::string("a\0b", 3));
}

TEST(GeneratorDateiLesen, binaereDatenLadenOderScheiternSauber) {
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int versuch = 0; versuch < 50; ++versuch) {
        std::string datei(4096, '\0');
        for (char& b : datei) {
            b = static_cast<char>(byte(zufall));
        }
        const GeneratorDateiGelesen inhalt = generatorDateiLesen(datei);
        ASSERT_LE(inhalt.anzahlZeilen, generatorDateiZeilen);
        for (std::size_t k = 0; k < inhalt.anzahlZeilen; ++k) {
            EXPECT_EQ(inhalt.zeilen[k].find_first_of("\r\n"), std::string::npos);
        }
    }
}

// --- bounded reading ----------------------------------------------------------------

TEST(GeneratorDateiLesen, zehnMegabyteZeileOhneEnde) {
    const std::string riesig(10 * 1024 * 1024, 'x');
    const GeneratorDateiGelesen ganz = generatorDateiLesen(riesig);
    EXPECT_EQ(ganz.anzahlZeilen, 0u);
    const GeneratorDateiGelesen anfang =
        generatorDateiLesen(std::string_view(riesig).substr(0, maximaleDateiGroesse));
    EXPECT_EQ(anfang.anzahlZeilen, 0u);
}

TEST(GeneratorDateiLesen, dreizehnZeilenVorRiesigemRest) {
    const std::string datei = zwoelfZeilen + "Kommentar\r\n" + std::string(10 * 1024 * 1024, 'x');
    const GeneratorDateiGelesen anfang =
        generatorDateiLesen(std::string_view(datei).substr(0, maximaleDateiGroesse));
    ASSERT_TRUE(anfang.vollstaendig());
    EXPECT_EQ(anfang.zeilen[12], "Kommentar");
}

TEST(GeneratorDateiLesen, abgeschnitteneLetzteZeileZaehltNicht) {
    // A comment line that runs past the bytes read may be cut: the file fails.
    const std::string datei = zwoelfZeilen + std::string(2 * maximaleDateiGroesse, 'k');
    const GeneratorDateiGelesen anfang =
        generatorDateiLesen(std::string_view(datei).substr(0, maximaleDateiGroesse));
    EXPECT_EQ(anfang.anzahlZeilen, 12u);
    EXPECT_FALSE(anfang.vollstaendig());

    // One byte shorter, the bytes are the whole file and its last line counts.
    const GeneratorDateiGelesen kuerzer =
        generatorDateiLesen(std::string_view(datei).substr(0, maximaleDateiGroesse - 1));
    ASSERT_TRUE(kuerzer.vollstaendig());
    EXPECT_EQ(kuerzer.zeilen[12].size(), maximaleDateiGroesse - 1 - zwoelfZeilen.size());
}

// --- file names ----------------------------------------------------------------------

struct NamensFall {
    const char* name;
    std::string dateiname;
    bool endetAufRnd;
    std::string zumSpeichern;
    friend void PrintTo(const NamensFall& fall, std::ostream* os) { *os << fall.name; }
};

class Dateinamen : public testing::TestWithParam<NamensFall> {};

TEST_P(Dateinamen, endungRndGrossUndKleinGetrennt) {
    EXPECT_EQ(endetAufRnd(GetParam().dateiname), GetParam().endetAufRnd);
    EXPECT_EQ(mitEndungRnd(GetParam().dateiname), GetParam().zumSpeichern);
}

INSTANTIATE_TEST_SUITE_P(
    Beispiele, Dateinamen,
    testing::Values(NamensFall{"MitEndung", "/home/u/lcg.rnd", true, "/home/u/lcg.rnd"},
                    NamensFall{"OhneEndung", "/home/u/lcg", false, "/home/u/lcg.rnd"},
                    NamensFall{"Grossgeschrieben", "/home/u/lcg.RND", false, "/home/u/lcg.RND.rnd"},
                    NamensFall{"Gemischt", "lcg.Rnd", false, "lcg.Rnd.rnd"},
                    NamensFall{"AndereEndung", "lcg.txt", false, "lcg.txt.rnd"},
                    NamensFall{"NurEndung", ".rnd", true, ".rnd"},
                    NamensFall{"VorgabeMuster", "*rnd", false, "*rnd.rnd"},
                    NamensFall{"RndOhnePunkt", "rnd", false, "rnd.rnd"},
                    NamensFall{"BlankDahinter", "lcg.rnd ", false, "lcg.rnd .rnd"},
                    NamensFall{"UmlautImNamen", "Gr\u00f6\u00dfe.rnd", true, "Gr\u00f6\u00dfe.rnd"},
                    NamensFall{"Leer", "", false, ".rnd"}),
    [](const auto& info) { return info.param.name; });

} // namespace
