#include "files/GeneratorDatei.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace tyvarin {

namespace {

// The characters of the Windows-1252 bytes 0x80 to 0x9F. The five bytes without
// a character map to the C1 control of the same number, so that every byte reads
// as some character and writes back as the same byte.
constexpr std::array<char32_t, 32> cp1252Bereich80 = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

constexpr char ersatzZeichen = '?';

char32_t zeichenAusCp1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return cp1252Bereich80[byte - 0x80];
    }
    return byte; // ASCII and 0xA0..0xFF are the code points of the same number
}

std::optional<unsigned char> cp1252Byte(char32_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) {
        return static_cast<unsigned char>(zeichen);
    }
    const auto* gefunden = std::find(cp1252Bereich80.begin(), cp1252Bereich80.end(), zeichen);
    if (gefunden == cp1252Bereich80.end()) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(0x80 + (gefunden - cp1252Bereich80.begin()));
}

void utf8Anhaengen(std::string& ziel, char32_t zeichen) {
    if (zeichen < 0x80) {
        ziel += static_cast<char>(zeichen);
    } else if (zeichen < 0x800) {
        ziel += static_cast<char>(0xC0 | (zeichen >> 6));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else if (zeichen < 0x10000) {
        ziel += static_cast<char>(0xE0 | (zeichen >> 12));
        ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (zeichen >> 18));
        ziel += static_cast<char>(0x80 | ((zeichen >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    }
}

struct Utf8Zeichen {
    std::optional<char32_t> zeichen; // empty for an invalid sequence
    std::size_t laenge = 1;          // bytes used; 1 for an invalid start
};

bool istFolgebyte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes the UTF-8 character at pos. Overlong forms, surrogates and values
// beyond U+10FFFF are invalid, as is a sequence cut short.
Utf8Zeichen utf8Lesen(std::string_view text, std::size_t pos) {
    const auto erstes = static_cast<unsigned char>(text[pos]);
    if (erstes < 0x80) {
        return {erstes, 1};
    }
    std::size_t laenge = 0;
    char32_t wert = 0;
    char32_t kleinster = 0;
    if ((erstes & 0xE0) == 0xC0) {
        laenge = 2;
        wert = erstes & 0x1F;
        kleinster = 0x80;
    } else if ((erstes & 0xF0) == 0xE0) {
        laenge = 3;
        wert = erstes & 0x0F;
        kleinster = 0x800;
    } else if ((erstes & 0xF8) == 0xF0) {
        laenge = 4;
        wert = erstes & 0x07;
        kleinster = 0x10000;
    } else {
        return {};
    }
    if (text.size() - pos < laenge) {
        return {};
    }
    for (std::size_t k = 1; k < laenge; ++k) {
        const auto folge = static_cast<unsigned char>(text[pos + k]);
        if (!istFolgebyte(folge)) {
            return {};
        }
        wert = (wert << 6) | (folge & 0x3F);
    }
    if (wert < kleinster || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) {
        return {};
    }
    return {wert, laenge};
}

std::string utf8NachCp1252(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Zeichen gelesen = utf8Lesen(text, pos);
        pos += gelesen.laenge;
        const std::optional<unsigned char> byte =
            gelesen.zeichen ? cp1252Byte(*gelesen.zeichen) : std::nullopt;
        bytes += byte ? static_cast<char>(*byte) : ersatzZeichen;
    }
    return bytes;
}

// --- reading ---------------------------------------------------------------------

enum class Kodierung { windows1252, utf8, utf16le, utf16be, utf32 };

struct Markierung {
    Kodierung kodierung = Kodierung::windows1252;
    std::size_t laenge = 0;
};

// The encoding by the byte-order mark at the start. UTF-32 LE is tested before
// UTF-16 LE, whose mark it begins with; a UTF-16 file whose first character
// were U+0000 would be refused anyway.
Markierung markierungLesen(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (bytes.starts_with("\xFF\xFE\x00\x00"sv) || bytes.starts_with("\x00\x00\xFE\xFF"sv)) {
        return {Kodierung::utf32, 4};
    }
    if (bytes.starts_with("\xEF\xBB\xBF"sv)) {
        return {Kodierung::utf8, 3};
    }
    if (bytes.starts_with("\xFF\xFE"sv)) {
        return {Kodierung::utf16le, 2};
    }
    if (bytes.starts_with("\xFE\xFF"sv)) {
        return {Kodierung::utf16be, 2};
    }
    return {};
}

// The length of the UTF-8 sequence that a lead byte opens; 0 for any other byte.
std::size_t utf8Laenge(unsigned char erstes) {
    if ((erstes & 0xE0) == 0xC0) {
        return 2;
    }
    if ((erstes & 0xF0) == 0xE0) {
        return 3;
    }
    return (erstes & 0xF8) == 0xF0 ? 4 : 0;
}

// The start of a UTF-8 sequence that the end of the bytes cut short.
bool angefangeneFolge(std::string_view rest) {
    const std::size_t laenge = utf8Laenge(static_cast<unsigned char>(rest.front()));
    return rest.size() < laenge && std::all_of(rest.begin() + 1, rest.end(), [](char c) {
               return istFolgebyte(static_cast<unsigned char>(c));
           });
}

// A file without a mark is UTF-8 where every byte beyond ASCII belongs to a valid
// UTF-8 sequence and at least one such sequence stands in it, as editors decide;
// otherwise it is Windows-1252. Text in UTF-8 holds no C1 controls, whereas
// Windows-1252 text gives such sequences easily ("Â" before a byte 0x80 to
// 0x9F), so they keep a file Windows-1252. Where the bytes may be the start of
// a larger file, a sequence cut at their end is no evidence against UTF-8.
bool istUtf8OhneMarke(std::string_view bytes, bool vielleichtAbgeschnitten) {
    bool mehrbytig = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const Utf8Zeichen gelesen = utf8Lesen(bytes, pos);
        if (!gelesen.zeichen) {
            return mehrbytig && vielleichtAbgeschnitten && angefangeneFolge(bytes.substr(pos));
        }
        if (*gelesen.zeichen <= 0x9F) {
            return false;
        }
        mehrbytig = true;
        pos += gelesen.laenge;
    }
    return mehrbytig;
}

// The UTF-16 code unit at pos, if two bytes are left; an odd last byte is passed.
std::optional<char16_t> utf16Einheit(std::string_view bytes, std::size_t& pos, bool bigEndian) {
    if (bytes.size() - pos < 2) {
        pos = bytes.size();
        return std::nullopt;
    }
    const auto erstes = static_cast<unsigned char>(bytes[pos]);
    const auto zweites = static_cast<unsigned char>(bytes[pos + 1]);
    pos += 2;
    return static_cast<char16_t>(bigEndian ? (erstes << 8) | zweites : (zweites << 8) | erstes);
}

// The UTF-16 character at pos; nothing for an odd last byte or an unpaired surrogate.
std::optional<char32_t> utf16Lesen(std::string_view bytes, std::size_t& pos, bool bigEndian) {
    const std::optional<char16_t> erste = utf16Einheit(bytes, pos, bigEndian);
    if (!erste || (*erste >= 0xDC00 && *erste <= 0xDFFF)) {
        return std::nullopt;
    }
    if (*erste < 0xD800 || *erste > 0xDFFF) {
        return *erste;
    }
    const std::optional<char16_t> zweite = utf16Einheit(bytes, pos, bigEndian);
    if (!zweite || *zweite < 0xDC00 || *zweite > 0xDFFF) {
        return std::nullopt;
    }
    return 0x10000 + ((static_cast<char32_t>(*erste) - 0xD800) << 10) + (*zweite - 0xDC00);
}

// The character at pos, moving pos past it; nothing when the bytes break the
// encoding, and then pos moves on by at least one byte as well.
std::optional<char32_t> zeichenLesen(std::string_view bytes, std::size_t& pos,
                                     Kodierung kodierung) {
    switch (kodierung) {
    case Kodierung::windows1252:
        return zeichenAusCp1252(static_cast<unsigned char>(bytes[pos++]));
    case Kodierung::utf8: {
        const Utf8Zeichen gelesen = utf8Lesen(bytes, pos);
        pos += gelesen.laenge;
        return gelesen.zeichen;
    }
    case Kodierung::utf16le:
    case Kodierung::utf16be:
        return utf16Lesen(bytes, pos, kodierung == Kodierung::utf16be);
    case Kodierung::utf32:
        break;
    }
    pos = bytes.size();
    return std::nullopt;
}

// Control characters have no place in a text field; the tab has. The five C1
// controls that stand for Windows-1252's bytes without a character are text of
// such a file, and saving writes them back as those bytes.
bool istSteuerzeichen(char32_t zeichen) {
    if (zeichen == U'\t') {
        return false;
    }
    if (zeichen < 0x20 || zeichen == 0x7F) {
        return true;
    }
    if (zeichen >= 0x80 && zeichen <= 0x9F) {
        return zeichenAusCp1252(static_cast<unsigned char>(zeichen)) != zeichen;
    }
    return false;
}

struct Zeile {
    std::string text;     // UTF-8
    bool beendet = false; // a line end followed
    bool steuerzeichen = false;
    bool defekt = false; // some bytes broke the encoding
};

// Reads one line from pos, its line end (CR LF, CR or LF) included.
Zeile zeileLesen(std::string_view bytes, std::size_t& pos, Kodierung kodierung) {
    Zeile zeile;
    while (pos < bytes.size()) {
        const std::optional<char32_t> zeichen = zeichenLesen(bytes, pos, kodierung);
        if (!zeichen) {
            zeile.defekt = true; // read on to the line end: a cut last line does not count
            continue;
        }
        if (*zeichen == U'\r' || *zeichen == U'\n') {
            zeile.beendet = true;
            std::size_t danach = pos;
            if (*zeichen == U'\r' && pos < bytes.size() &&
                zeichenLesen(bytes, danach, kodierung) == U'\n') {
                pos = danach;
            }
            return zeile;
        }
        zeile.steuerzeichen = zeile.steuerzeichen || istSteuerzeichen(*zeichen);
        utf8Anhaengen(zeile.text, *zeichen);
    }
    return zeile;
}

GeneratorDateiGelesen abgelehnt(GeneratorDateiAblehnung grund) {
    GeneratorDateiGelesen gelesen;
    gelesen.ablehnung = grund;
    return gelesen;
}

} // namespace

std::string generatorDateiSchreiben(const GeneratorDateiTexte& zeilen) {
    std::string datei;
    for (std::string zeile : zeilen) {
        // A line break inside a text would split it into two lines of the file.
        std::replace_if(
            zeile.begin(), zeile.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        datei += utf8NachCp1252(zeile);
        datei += "\r\n";
    }
    return datei;
}

std::vector<std::string> zeichenOhneWindows1252(std::string_view text) {
    std::vector<std::string> fehlend;
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Zeichen gelesen = utf8Lesen(text, pos);
        pos += gelesen.laenge;
        if (gelesen.zeichen && cp1252Byte(*gelesen.zeichen)) {
            continue;
        }
        std::string zeichen;
        utf8Anhaengen(zeichen, gelesen.zeichen.value_or(U'\uFFFD'));
        if (std::find(fehlend.begin(), fehlend.end(), zeichen) == fehlend.end()) {
            fehlend.push_back(std::move(zeichen));
        }
    }
    return fehlend;
}

GeneratorDateiGelesen generatorDateiLesen(std::string_view bytes) {
    const bool vielleichtAbgeschnitten = bytes.size() >= maximaleDateiGroesse;
    bytes = bytes.substr(0, maximaleDateiGroesse);

    Markierung markierung = markierungLesen(bytes);
    if (markierung.laenge == 0 && istUtf8OhneMarke(bytes, vielleichtAbgeschnitten)) {
        markierung.kodierung = Kodierung::utf8;
    }
    if (markierung.kodierung == Kodierung::utf32) {
        return abgelehnt(GeneratorDateiAblehnung::Kodierung);
    }
    GeneratorDateiGelesen gelesen;
    std::size_t pos = markierung.laenge;
    while (gelesen.anzahlZeilen < generatorDateiZeilen && pos < bytes.size()) {
        Zeile zeile = zeileLesen(bytes, pos, markierung.kodierung);
        if (!zeile.beendet && vielleichtAbgeschnitten) {
            break; // the line may go on beyond the bytes read
        }
        if (zeile.defekt) {
            return abgelehnt(GeneratorDateiAblehnung::Kodierung);
        }
        if (zeile.steuerzeichen) {
            return abgelehnt(GeneratorDateiAblehnung::Steuerzeichen);
        }
        gelesen.zeilen[gelesen.anzahlZeilen++] = std::move(zeile.text);
    }
    return gelesen;
}

bool endetAufRnd(std::string_view name) {
    return name.ends_with(generatorDateiEndung);
}

std::string mitEndungRnd(std::string_view name) {
    std::string vollstaendig(name);
    if (!endetAufRnd(name)) {
        vollstaendig += generatorDateiEndung;
    }
    return vollstaendig;
}

} // namespace tyvarin
