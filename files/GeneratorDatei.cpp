#include "files/GeneratorDatei.h"

#include <algorithm>
#include <cstdint>
#include <optional>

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
    } else {
        // Every character of Windows-1252 lies in the Basic Multilingual Plane.
        ziel += static_cast<char>(0xE0 | (zeichen >> 12));
        ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    }
}

std::string cp1252NachUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        utf8Anhaengen(text, zeichenAusCp1252(static_cast<unsigned char>(byte)));
    }
    return text;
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

GeneratorDateiGelesen generatorDateiLesen(std::string_view bytes) {
    const bool vielleichtAbgeschnitten = bytes.size() >= maximaleDateiGroesse;
    bytes = bytes.substr(0, maximaleDateiGroesse);

    GeneratorDateiGelesen gelesen;
    std::size_t pos = 0;
    while (gelesen.anzahlZeilen < generatorDateiZeilen && pos < bytes.size()) {
        const std::size_t ende = bytes.find_first_of("\r\n", pos);
        if (ende == std::string_view::npos && vielleichtAbgeschnitten) {
            break; // the line may go on beyond the bytes read
        }
        const std::size_t zeilenEnde = std::min(ende, bytes.size());
        gelesen.zeilen[gelesen.anzahlZeilen++] =
            cp1252NachUtf8(bytes.substr(pos, zeilenEnde - pos));
        pos = zeilenEnde;
        if (pos < bytes.size()) { // a line end stands here: CR LF, CR or LF
            const bool wagenruecklauf = bytes[pos] == '\r';
            ++pos;
            if (wagenruecklauf && pos < bytes.size() && bytes[pos] == '\n') {
                ++pos;
            }
        }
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
