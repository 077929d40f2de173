/*
 * Tests the reader and writer of a 13-line text file. generatorDateiSchreiben turns the texts into
 * Windows-1252 bytes with CRLF line ends. generatorDateiLesen turns bytes back into UTF-8 lines,
 * with a line count, a completeness check and a refusal reason. The tests run texts through both
 * directions and check the "?" substitution and the list zeichenOhneWindows1252 gives. They also
 * cover line-end variants, control-byte refusal, UTF-8 and UTF-16 byte-order marks, the guess
 * between UTF-8 and Windows-1252 when there is no mark, and how reading behaves at
 * maximaleDateiGroesse. The file-name helpers endetAufRnd and mitEndungRnd are checked last.
 */
#include "files/GeneratorDatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace tyvarin;

namespace {

// Thirteen texts that are reused and varied by many tests; written out they give 30 characters
// plus 13 CRLF pairs, the 56 bytes checked below.
const GeneratorDateiTexte startTexte = {
    "10", "0", "1", "0", "1", "0", "1", "3", "7", "23", "1", "0.5", "kein Kommentar"};

// A file of the given lines, each ended by the given line end.
std::string dateiAus(std::initializer_list<std::string_view> zeilen,
                     std::string_view zeilenEnde = "\r\n") {
    // Every line gets the line end, the last one too, so the file ends with zeilenEnde; an empty
    // list gives an empty string.
    std::string datei;
    for (const std::string_view zeile : zeilen) {
        datei += zeile;
        datei += zeilenEnde;
    }
    return datei;
}

// The first 12 lines of the start file.
std::string zwoelfZeilenDatei() {
    // The same twelve texts as startTexte without the comment: 16 characters plus 12 CRLF pairs,
    // 40 bytes, to which tests append their own 13th line.
    return dateiAus({"10", "0", "1", "0", "1", "0", "1", "3", "7", "23", "1", "0.5"});
}

// The bytes written for one text: the first line of a file whose other lines are empty.
std::string geschrieben(const std::string& text) {
    GeneratorDateiTexte texte;
    texte[0] = text;
    const std::string datei = generatorDateiSchreiben(texte);
    // Cutting at the first CRLF works because the writer turns CR and LF inside a text into
    // blanks, so no line end can come from the text itself.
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
    // 30 text characters plus 13 times two line-end bytes give 56.
    EXPECT_EQ(datei.size(), 56u);
    EXPECT_EQ(datei, erwartet);
}

TEST(GeneratorDateiSchreiben, schreibtDieTexteUnveraendert) {
    GeneratorDateiTexte texte = startTexte;
    // Leading and trailing blanks must pass through, so the writer does no trimming on value or
    // comment lines.
    texte[10] = " 17";
    texte[12] = "  zwei Blanks davor, eins danach ";
    const std::string datei = generatorDateiSchreiben(texte);
    EXPECT_NE(datei.find("\r\n 17\r\n"), std::string::npos);
    EXPECT_TRUE(datei.ends_with("\r\n  zwei Blanks davor, eins danach \r\n"));
}

TEST(GeneratorDateiSchreiben, zeilenumbruchImTextWirdBlank) {
    GeneratorDateiTexte texte = startTexte;
    // Each CR and each LF byte inside a text becomes one blank on its own: "zwei\r\nZeilen" gives
    // two blanks, "\r" and "\n" give one each.
    texte[1] = "0.25\n";
    texte[12] = "zwei\r\nZeilen\rund\nmehr";
    const std::string datei = generatorDateiSchreiben(texte);
    // Thirteen LF and thirteen CR mean only the 13 line ends are left, so no text added a line.
    EXPECT_EQ(std::count(datei.begin(), datei.end(), '\n'), 13);
    EXPECT_EQ(std::count(datei.begin(), datei.end(), '\r'), 13);
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(datei);
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_EQ(inhalt.zeilen[1], "0.25 ");
    // The text after the changed line keeps its index, which shows the replaced "\n" did not shift
    // the lines.
    EXPECT_EQ(inhalt.zeilen[2], "1");
    EXPECT_EQ(inhalt.zeilen[12], "zwei  Zeilen und mehr");
}

// --- character conversion -------------------------------------------------------------

struct ZeichenFall {
    // The name is used as the test name, and PrintTo prints only it instead of the raw bytes.
    const char* name;
    std::string utf8;
    std::string cp1252;
    friend void PrintTo(const ZeichenFall& fall, std::ostream* os) { *os << fall.name; }
};

class ZeichenInBeideRichtungen : public testing::TestWithParam<ZeichenFall> {};

TEST_P(ZeichenInBeideRichtungen, schreibenUndLesen) {
    // Each case must hold in both directions, UTF-8 to Windows-1252 on save and back on load.
    EXPECT_EQ(geschrieben(GetParam().utf8), GetParam().cp1252);
    EXPECT_EQ(gelesen(GetParam().cp1252), GetParam().utf8);
}

// The five unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D load as the C1 code points of the same
// value, so they are written back as the same byte.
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
    // fehlend is compared with zeichenOhneWindows1252 in order; a repeated character appears once
    // and a literal "?" in the text is not listed.
    std::vector<std::string> fehlend; // what a save names before it writes "?"
    friend void PrintTo(const ErsatzFall& fall, std::ostream* os) { *os << fall.name; }
};

class ZeichenOhneWindows1252 : public testing::TestWithParam<ErsatzFall> {};

// The characters named before a save are exactly those that it writes as "?".
TEST_P(ZeichenOhneWindows1252, werdenZuFragezeichen) {
    EXPECT_EQ(geschrieben(GetParam().utf8), GetParam().cp1252);
    // For malformed UTF-8 the list holds U+FFFD once, however many bytes were bad.
    EXPECT_EQ(zeichenOhneWindows1252(GetParam().utf8), GetParam().fehlend);
}

// The UTF-8 bytes of U+FFFD, the replacement character, named for input that is not valid UTF-8.
const std::string ersatz = "\uFFFD";

INSTANTIATE_TEST_SUITE_P(
    Ersatz, ZeichenOhneWindows1252,
    testing::Values(ErsatzFall{"AMitStrich", "a\u0101b", "a?b", {"\u0101"}},
                    ErsatzFall{"Chinesisch", "\u65e5\u672c", "??", {"\u65e5", "\u672c"}},
                    ErsatzFall{"AusserhalbDerGrundebene", "x\U0001F600y", "x?y", {"\U0001F600"}},
                    ErsatzFall{"KongruenzUndPfeil",
                               "a \u2261 b \u2192 c \u2261",
                               "a ? b ? c ?",
                               {"\u2261", "\u2192"}},
                    ErsatzFall{"NurWindows1252",
                               "Gr\u00f6\u00dfe \u20ac \u00bd?",
                               "Gr\xF6\xDF"
                               "e \x80 \xBD?",
                               {}},
                    ErsatzFall{"SteuerzeichenOhneByte", "\u0080", "?", {"\u0080"}},
                    ErsatzFall{"UngueltigesByte", "a\xFF", "a?", {ersatz}},
                    ErsatzFall{"AbgeschnittenerAnfang", "\xC3", "?", {ersatz}},
                    ErsatzFall{"UeberlangeForm", "\xC0\xAF", "??", {ersatz}},
                    ErsatzFall{"Ersatzhaelfte", "\xED\xA0\x80", "???", {ersatz}}),
    [](const auto& info) { return info.param.name; });

// Checks that a line holding every allowed byte comes back from a load and a save byte for byte.
TEST(GeneratorDatei, jedesTextbyteUeberstehtLesenUndSchreiben) {
    // Every byte but the line ends and the control characters, the tab and the
    // five bytes without a character included.
    std::string alleBytes = "\t";
    // Bytes 0x20 to 0xFF without 0x7F are 223 bytes, and with the tab 224 per line; lone bytes
    // from 0x80 up are not valid UTF-8, so the file loads as Windows-1252.
    for (int byte = 0x20; byte < 256; ++byte) {
        if (byte != 0x7F) {
            alleBytes += static_cast<char>(byte);
        }
    }
    std::string datei;
    // One such line for each of the generatorDateiZeilen lines, so the read must be complete
    // before the save is compared.
    for (std::size_t k = 0; k < generatorDateiZeilen; ++k) {
        datei += alleBytes + "\r\n";
    }
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(datei);
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_EQ(generatorDateiSchreiben(inhalt.zeilen), datei);
}

// --- reading ------------------------------------------------------------------------

TEST(GeneratorDateiLesen, rundlaufMitFuehrendemBlankUndUmlaut) {
    // The blank before " 17" and " .25", the trailing blank and the umlaut and euro sign of the
    // comment must all survive a save and a load.
    GeneratorDateiTexte texte = startTexte;
    texte[10] = " 17";
    texte[11] = " .25";
    texte[12] = "Gr\u00f6\u00dfe \u20ac ";
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(generatorDateiSchreiben(texte));
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_EQ(inhalt.zeilen, texte);
}

// Twelve lines do not make a complete file, yet the lines that were read are still counted and
// filled.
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

// An empty line counts as a line, so an empty comment completes the file.
TEST(GeneratorDateiLesen, leereDreizehnteZeileIstEinKommentar) {
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(
        dateiAus({"10", "0", "1", "0", "1", "0", "1", "3", "7", "23", "1", "0.5", ""}));
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_EQ(inhalt.zeilen[12], "");
}

struct ZeilenendeFall {
    const char* name;
    // The test input bytes.
    std::string datei;
    // The expected number of lines read.
    std::size_t anzahl;
    // The expected 13th line, compared only when the read is complete.
    std::string dreizehnte;
    friend void PrintTo(const ZeilenendeFall& fall, std::ostream* os) { *os << fall.name; }
};

class Zeilenenden : public testing::TestWithParam<ZeilenendeFall> {};

TEST_P(Zeilenenden, trennenDieZeilen) {
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(GetParam().datei);
    ASSERT_EQ(inhalt.anzahlZeilen, GetParam().anzahl);
    // Short reads such as the empty file only check the count.
    if (inhalt.vollstaendig()) {
        EXPECT_EQ(inhalt.zeilen[0], "10");
        EXPECT_EQ(inhalt.zeilen[12], GetParam().dreizehnte);
    }
}

// Its 40 bytes start with "10\r\n", so substr(4) drops that first line and keeps eleven lines for
// cases that supply their own first line.
const std::string zwoelfZeilen = zwoelfZeilenDatei();

// CR alone, LF alone and CRLF each end a line; "\r\r\n" is a CR end followed by a CRLF end, giving
// "10", an empty line and eleven more, 13 with "0.5" last, and "\n\r" likewise gives two ends.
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

// --- control characters ------------------------------------------------------------

bool istSteuerbyte(int byte) {
    // Control bytes that refuse a file are 0x00 to 0x08, 0x0B, 0x0C, 0x0E to 0x1F and 0x7F; tab,
    // LF and CR are not among them.
    return (byte <= 0x08) || byte == 0x0B || byte == 0x0C || (byte >= 0x0E && byte <= 0x1F) ||
           byte == 0x7F;
}

// Tries every byte inside a value line: each control byte must refuse the whole file, and any
// other byte must round-trip exactly.
TEST(GeneratorDateiLesen, steuerbyteInEinerZeileLehntDieDateiAb) {
    for (int byte = 0; byte < 256; ++byte) {
        // CR and LF would split the line rather than test a character inside it.
        if (byte == '\r' || byte == '\n') {
            continue;
        }
        SCOPED_TRACE(byte);
        const std::string zeile = std::string("1") + static_cast<char>(byte) + "2";
        const std::string datei =
            dateiAus({"10", "0", "1", "0", "1", "0", zeile, "3", "7", "23", "1", "0.5", "k"});
        const GeneratorDateiGelesen inhalt = generatorDateiLesen(datei);
        if (istSteuerbyte(byte)) {
            EXPECT_FALSE(inhalt.vollstaendig());
            EXPECT_EQ(inhalt.ablehnung, GeneratorDateiAblehnung::Steuerzeichen);
            // A refusal yields no lines at all, not the lines read before the bad byte.
            EXPECT_EQ(inhalt.anzahlZeilen, 0u); // no field may change
        } else {
            ASSERT_TRUE(inhalt.vollstaendig());
            // A lone byte from 0x80 up is not valid UTF-8, so the file loads as Windows-1252 and
            // saving gives the same byte back.
            EXPECT_EQ(generatorDateiSchreiben(inhalt.zeilen), datei);
        }
    }
}

TEST(GeneratorDateiLesen, steuerzeichenNachDerDreizehntenZeileStoertNicht) {
    // The length 3 keeps the leading NUL; the control check covers only the first 13 lines.
    const GeneratorDateiGelesen inhalt =
        generatorDateiLesen(zwoelfZeilenDatei() + "Notiz\r\n" + std::string("\0\x01\x7F", 3));
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_EQ(inhalt.zeilen[12], "Notiz");
}

TEST(GeneratorDateiLesen, kurzeDateiMitSteuerzeichenIstAbgelehnt) {
    // Even a file with fewer than 13 lines is refused for a control byte; the length 8 keeps the
    // two NULs.
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(std::string("10\r\n\0\0\r\n", 8));
    EXPECT_EQ(inhalt.ablehnung, GeneratorDateiAblehnung::Steuerzeichen);
    EXPECT_EQ(inhalt.anzahlZeilen, 0u);
}

// --- byte-order marks ------------------------------------------------------------------

// The bytes of a UTF-16 text, without a mark.
std::string utf16(std::u16string_view text, bool bigEndian) {
    // Writes each 16-bit unit as two bytes in the chosen order; characters beyond the Basic
    // Multilingual Plane are already two units in the u16string, so they become four bytes.
    std::string bytes;
    for (const char16_t einheit : text) {
        const auto hoch = static_cast<char>(einheit >> 8);
        const auto tief = static_cast<char>(einheit & 0xFF);
        bytes += bigEndian ? hoch : tief;
        bytes += bigEndian ? tief : hoch;
    }
    return bytes;
}

const std::u16string zwoelfZeilen16 =
    u"10\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n3\r\n7\r\n23\r\n 1\r\n0.5\r\n";
// Umlauts, the euro sign, a tab and a character beyond the Basic Multilingual Plane.
const std::u16string kommentar16 = u"Gr\u00f6\u00dfe \u20ac\t\U0001F600";
// The same comment in UTF-8, the form that generatorDateiLesen returns for every encoding.
const std::string kommentarUtf8 = "Gr\u00f6\u00dfe \u20ac\t\U0001F600";

// Byte-order marks for UTF-8, UTF-16 little-endian and UTF-16 big-endian; they count only at the
// start of the file.
const std::string markeUtf8 = "\xEF\xBB\xBF";
const std::string markeLe = "\xFF\xFE";
const std::string markeBe = "\xFE\xFF";

struct KodierungsFall {
    const char* name;
    std::string datei;
    // laedt says whether a complete read is expected; ablehnung is the refusal reason expected
    // either way.
    bool laedt;
    GeneratorDateiAblehnung ablehnung;
    friend void PrintTo(const KodierungsFall& fall, std::ostream* os) { *os << fall.name; }
};

class Kodierungen : public testing::TestWithParam<KodierungsFall> {};

// A file that loads gives the lines of the start file, " 1" as the start value
// and the comment above; a refused one gives no lines.
TEST_P(Kodierungen, nachDerMarkierung) {
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(GetParam().datei);
    EXPECT_EQ(inhalt.ablehnung, GetParam().ablehnung);
    if (GetParam().laedt) {
        ASSERT_TRUE(inhalt.vollstaendig());
        EXPECT_EQ(inhalt.zeilen[0], "10");
        EXPECT_EQ(inhalt.zeilen[10], " 1");
        EXPECT_EQ(inhalt.zeilen[11], "0.5");
        EXPECT_EQ(inhalt.zeilen[12], kommentarUtf8);
    } else {
        EXPECT_FALSE(inhalt.vollstaendig());
        EXPECT_EQ(inhalt.anzahlZeilen, 0u);
    }
}

// Short names for the three refusal values used in the cases below.
const auto keine = GeneratorDateiAblehnung::keine;
const auto kodierung = GeneratorDateiAblehnung::Kodierung;
const auto steuer = GeneratorDateiAblehnung::Steuerzeichen;
const std::string utf8Zeilen = "10\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n3\r\n7\r\n23\r\n 1\r\n0.5\r\n";

INSTANTIATE_TEST_SUITE_P(
    Markierungen, Kodierungen,
    testing::Values(
        KodierungsFall{"Utf8", markeUtf8 + utf8Zeilen + kommentarUtf8 + "\r\n", true, keine},
        KodierungsFall{"Utf16Le", markeLe + utf16(zwoelfZeilen16 + kommentar16 + u"\r\n", false),
                       true, keine},
        KodierungsFall{"Utf16Be", markeBe + utf16(zwoelfZeilen16 + kommentar16 + u"\r\n", true),
                       true, keine},
        KodierungsFall{"Utf16LeNurLfOhneLetztesEnde",
                       markeLe + utf16(zwoelfZeilen16 + kommentar16, false), true, keine},
        // What follows the 13th line is not read, so it may be broken.
        KodierungsFall{"Utf16DefektNachZeile13",
                       markeLe + utf16(zwoelfZeilen16 + kommentar16 + u"\r\n", false) + "\x00\xD8x",
                       true, keine},
        KodierungsFall{"Utf32Le", std::string("\xFF\xFE\x00\x00", 4) + utf16(zwoelfZeilen16, false),
                       false, kodierung},
        KodierungsFall{"Utf32Be",
                       std::string("\x00\x00\xFE\xFF", 4) + "\0\0\0"
                                                            "1",
                       false, kodierung},
        KodierungsFall{"Utf16UngeradeBytezahl",
                       markeLe + utf16(zwoelfZeilen16 + kommentar16, false) + "x", false,
                       kodierung},
        KodierungsFall{"Utf16HoheHaelfteAllein",
                       markeBe + utf16(zwoelfZeilen16 + u"a\xD83D"
                                                        u"b\r\n",
                                       true),
                       false, kodierung},
        KodierungsFall{"Utf16TiefeHaelfteAllein",
                       markeLe + utf16(zwoelfZeilen16 + u"\xDE00\r\n", false), false, kodierung},
        KodierungsFall{"Utf16HaelfteAmDateiende",
                       markeLe + utf16(zwoelfZeilen16 + u"\xD83D", false), false, kodierung},
        KodierungsFall{"Utf8Ungueltig",
                       markeUtf8 + utf8Zeilen +
                           "Gr\xF6\xDF"
                           "e\r\n",
                       false, kodierung},
        KodierungsFall{"Utf16Nullzeichen",
                       markeLe + utf16(zwoelfZeilen16 + std::u16string(u"a\0b\r\n", 5), false),
                       false, steuer},
        KodierungsFall{"Utf16C1Steuerzeichen",
                       markeBe + utf16(zwoelfZeilen16 + u"a\u0085b\r\n", true), false, steuer},
        // A byte file of UTF-16 text without a mark is Windows-1252 with NUL bytes.
        KodierungsFall{"Utf16OhneMarkierung", utf16(zwoelfZeilen16 + kommentar16, false), false,
                       steuer}),
    [](const auto& info) { return info.param.name; });

// Without a mark, a file is UTF-8 only where all its bytes beyond ASCII are
// valid UTF-8, at least one sequence stands in it, and none is a C1 control.
struct OhneMarkeFall {
    const char* name;
    std::string kommentar; // the bytes of line 13
    std::string danach;    // bytes after line 13
    std::string erwartet;  // line 13 as read, in UTF-8
    friend void PrintTo(const OhneMarkeFall& fall, std::ostream* os) { *os << fall.name; }
};

class OhneMarke : public testing::TestWithParam<OhneMarkeFall> {};

TEST_P(OhneMarke, utf8OderWindows1252) {
    const GeneratorDateiGelesen inhalt =
        generatorDateiLesen(utf8Zeilen + GetParam().kommentar + "\r\n" + GetParam().danach);
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_EQ(inhalt.zeilen[12], GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Kodierung, OhneMarke,
    testing::Values(OhneMarkeFall{"Utf8Umlaute", kommentarUtf8, "", kommentarUtf8},
                    OhneMarkeFall{"NurAscii", "Gruss", "", "Gruss"},
                    // One byte that is not UTF-8 makes the whole file Windows-1252.
                    OhneMarkeFall{"Utf8UndEinFremdesByte", "Gr\xC3\xB6\xDF", "",
                                  "Gr\u00c3\u00b6\u00df"},
                    OhneMarkeFall{"FremdesByteNachZeile13", "Gr\xC3\xB6", "\xFF", "Gr\u00c3\u00b6"},
                    OhneMarkeFall{"UeberlangeForm", "\xC0\xAF", "", "\u00c0\u00af"},
                    OhneMarkeFall{"Ersatzhaelfte", "\xED\xA0\x80", "", "\u00ed\u00a0\u20ac"},
                    OhneMarkeFall{"AbgeschnittenAmDateiende", "\xC3\xB6", "\xC3", "\u00c3\u00b6"},
                    // "Â…" in Windows-1252 is valid UTF-8 for the control U+0085.
                    OhneMarkeFall{"C1Steuerzeichen", "\xC2\x85", "", "\u00c2\u2026"}),
    [](const auto& info) { return info.param.name; });

// A file without a mark that guesses as UTF-8 is still saved as Windows-1252: ö becomes 0xF6 and ß
// becomes 0xDF.
TEST(GeneratorDateiLesen, utf8OhneMarkeWirdAlsWindows1252Gespeichert) {
    const GeneratorDateiGelesen inhalt = generatorDateiLesen(utf8Zeilen + "Gr\xC3\xB6\xC3\x9F"
                                                                          "e\r\n");
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_TRUE(generatorDateiSchreiben(inhalt.zeilen)
                    .ends_with("\r\nGr\xF6\xDF"
                               "e\r\n"));
}

// A UTF-8 file beyond the size limit: the limit cuts a sequence in two, which
// is no evidence against UTF-8.
TEST(GeneratorDateiLesen, utf8OhneMarkeAnDerGroessengrenze) {
    // The test subtracts datei.size() from maximaleDateiGroesse as unsigned numbers, so the start
    // of the file must be shorter than the limit.
    std::string datei = utf8Zeilen + kommentarUtf8 + "\r\n";
    // Each ö is two bytes; making the remaining byte count odd puts the limit after the first byte
    // of an ö: with 10 bytes left, the "x" leaves 9, that is four ö and half of a fifth.
    if ((maximaleDateiGroesse - datei.size()) % 2 == 0) {
        datei += "x";
    }
    // Going four bytes past the limit makes sure the cut falls inside the run of ö.
    while (datei.size() < maximaleDateiGroesse + 4) {
        datei += "\u00f6";
    }
    const GeneratorDateiGelesen anfang =
        generatorDateiLesen(std::string_view(datei).substr(0, maximaleDateiGroesse));
    ASSERT_TRUE(anfang.vollstaendig());
    EXPECT_EQ(anfang.zeilen[12], kommentarUtf8);
}

TEST(GeneratorDateiLesen, utf16BehaeltDieUnbelegtenZeichenDesCodes) {
    // U+0081 and its kin are what a Windows-1252 file's bytes without a character
    // read as, so a UTF-16 file may hold them too; saving gives those bytes.
    const GeneratorDateiGelesen inhalt =
        generatorDateiLesen(markeLe + utf16(zwoelfZeilen16 + u"\u0081\u009D\r\n", false));
    // U+0081 and U+009D are accepted in UTF-16, unlike U+0085, and are written as the bytes 0x81
    // and 0x9D.
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_TRUE(generatorDateiSchreiben(inhalt.zeilen).ends_with("\r\n\x81\x9D\r\n"));
}

TEST(GeneratorDateiLesen, markierungNurAmDateianfang) {
    // Later in the file, or alone, the bytes of a mark are Windows-1252 text.
    const GeneratorDateiGelesen inhalt = generatorDateiLesen("\xFF"
                                                             "1\r\n\xFF\xFE\r\n\xEF\xBB\xBF\r\n" +
                                                             zwoelfZeilenDatei());
    ASSERT_TRUE(inhalt.vollstaendig());
    EXPECT_EQ(inhalt.zeilen[0], "\u00ff"
                                "1");
    EXPECT_EQ(inhalt.zeilen[1], "\u00ff\u00fe");
    EXPECT_EQ(inhalt.zeilen[2], "\u00ef\u00bb\u00bf");

    for (const std::string& marke : {markeUtf8, markeLe, markeBe}) {
        // A mark with nothing after it gives no lines and no refusal.
        const GeneratorDateiGelesen leer = generatorDateiLesen(marke);
        EXPECT_EQ(leer.anzahlZeilen, 0u);
        EXPECT_EQ(leer.ablehnung, keine);
    }
}

// A UTF-16 file at the reader's size limit: its last line may be cut, even
// inside a surrogate pair, and is not counted.
TEST(GeneratorDateiLesen, utf16AnDerGroessengrenze) {
    // The "x" puts the limit between the two halves of a pair.
    std::u16string text = zwoelfZeilen16 + u"x";
    // The two added bytes are the mark; the loop stops once mark and text are at least four bytes
    // past the limit.
    while (text.size() * 2 + 2 < maximaleDateiGroesse + 4) {
        text += u"\U0001F600";
    }
    const std::string datei = markeLe + utf16(text, false);
    ASSERT_GT(datei.size(), maximaleDateiGroesse);
    // The whole, longer file is passed, so the reader must stop at the limit by itself: without
    // the cut, the 13th line would count, since a last line without an end does count.
    const GeneratorDateiGelesen ganz = generatorDateiLesen(datei);
    // The twelve CRLF-ended lines count; the cut 13th line is dropped, and the pair cut by the
    // limit is not refused as Kodierung.
    EXPECT_EQ(ganz.anzahlZeilen, 12u);
    EXPECT_EQ(ganz.ablehnung, keine);
}

TEST(GeneratorDateiLesen, binaereDatenLadenOderScheiternSauber) {
    // A fixed seed makes the 50 random files the same in every run.
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int versuch = 0; versuch < 50; ++versuch) {
        std::string datei(4096, '\0');
        for (char& b : datei) {
            b = static_cast<char>(byte(zufall));
        }
        const GeneratorDateiGelesen inhalt = generatorDateiLesen(datei);
        // Any result is allowed, loaded or refused, as long as there are no more than
        // generatorDateiZeilen lines and no line holds a CR or LF.
        ASSERT_LE(inhalt.anzahlZeilen, generatorDateiZeilen);
        for (std::size_t k = 0; k < inhalt.anzahlZeilen; ++k) {
            EXPECT_EQ(inhalt.zeilen[k].find_first_of("\r\n"), std::string::npos);
        }
    }
}

// --- bounded reading ----------------------------------------------------------------

TEST(GeneratorDateiLesen, zehnMegabyteZeileOhneEnde) {
    // Ten MiB of "x" with no line end gives zero lines, read whole or cut to the limit; a line
    // reaching the limit is never counted.
    const std::string riesig(10 * 1024 * 1024, 'x');
    const GeneratorDateiGelesen ganz = generatorDateiLesen(riesig);
    EXPECT_EQ(ganz.anzahlZeilen, 0u);
    const GeneratorDateiGelesen anfang =
        generatorDateiLesen(std::string_view(riesig).substr(0, maximaleDateiGroesse));
    EXPECT_EQ(anfang.anzahlZeilen, 0u);
}

TEST(GeneratorDateiLesen, dreizehnZeilenVorRiesigemRest) {
    // Thirteen finished lines inside the limit load even though the rest of the file is far
    // larger.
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
    // Exactly maximaleDateiGroesse bytes are taken as a cut read, so the unfinished 13th line is
    // dropped and 12 remain.
    EXPECT_EQ(anfang.anzahlZeilen, 12u);
    EXPECT_FALSE(anfang.vollstaendig());

    // One byte shorter, the bytes are the whole file and its last line counts.
    const GeneratorDateiGelesen kuerzer =
        generatorDateiLesen(std::string_view(datei).substr(0, maximaleDateiGroesse - 1));
    ASSERT_TRUE(kuerzer.vollstaendig());
    // The comment holds every byte after the 40 of the twelve lines: maximaleDateiGroesse - 1 - 40
    // letters "k".
    EXPECT_EQ(kuerzer.zeilen[12].size(), maximaleDateiGroesse - 1 - zwoelfZeilen.size());
}

// --- file names ----------------------------------------------------------------------

struct NamensFall {
    const char* name;
    std::string dateiname;
    // endetAufRnd is the expected result of endetAufRnd; zumSpeichern is the name mitEndungRnd
    // must return.
    bool endetAufRnd;
    std::string zumSpeichern;
    friend void PrintTo(const NamensFall& fall, std::ostream* os) { *os << fall.name; }
};

class Dateinamen : public testing::TestWithParam<NamensFall> {};

// Only a lowercase ".rnd" at the very end counts; any other name gets ".rnd" appended as it
// stands.
TEST_P(Dateinamen, endungRndGrossUndKleinGetrennt) {
    EXPECT_EQ(endetAufRnd(GetParam().dateiname), GetParam().endetAufRnd);
    EXPECT_EQ(mitEndungRnd(GetParam().dateiname), GetParam().zumSpeichern);
}

// "rnd" and "*rnd" lack the dot, ".RND" differs in case, and the trailing blank is not trimmed, so
// each gets ".rnd" appended; an empty name gives ".rnd" alone.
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
