#pragma once

// Checks shared by the fuzz targets of the generator file.
#include "Pruefen.h"
#include "files/GeneratorDatei.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tyvarin::fuzz {

// The lines of a file as a plain reference: split at CR LF, CR or LF, an unended
// last line included.
inline std::vector<std::string_view> zeilenVon(std::string_view bytes) {
    std::vector<std::string_view> zeilen;
    std::size_t anfang = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (bytes[pos] == '\r' || bytes[pos] == '\n') {
            zeilen.push_back(bytes.substr(anfang, pos - anfang));
            pos += bytes.substr(pos, 2) == "\r\n" ? 2 : 1;
            anfang = pos;
        } else {
            ++pos;
        }
    }
    if (anfang < bytes.size()) {
        zeilen.push_back(bytes.substr(anfang));
    }
    return zeilen;
}

// The characters of a UTF-8 text, or nothing if it is not valid UTF-8.
inline std::optional<std::u32string> utf8Zeichen(std::string_view text) {
    std::u32string zeichen;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto erstes = static_cast<unsigned char>(text[pos]);
        const std::size_t laenge = erstes < 0x80                     ? 1
                                   : erstes >= 0xC2 && erstes < 0xE0 ? 2
                                   : erstes >= 0xE0 && erstes < 0xF0 ? 3
                                   : erstes >= 0xF0 && erstes < 0xF5 ? 4
                                                                     : 0;
        if (laenge == 0 || pos + laenge > text.size()) {
            return std::nullopt;
        }
        char32_t wert = laenge == 1 ? erstes : erstes & (0x7F >> laenge);
        for (std::size_t k = 1; k < laenge; ++k) {
            const auto folge = static_cast<unsigned char>(text[pos + k]);
            if ((folge & 0xC0) != 0x80) {
                return std::nullopt;
            }
            wert = (wert << 6) | (folge & 0x3F);
        }
        const char32_t kleinster = laenge == 3 ? 0x800 : laenge == 4 ? 0x10000 : 0;
        if (wert < kleinster || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) {
            return std::nullopt;
        }
        zeichen += wert;
        pos += laenge;
    }
    return zeichen;
}

// The characters that refuse a file when a line read holds one: the controls but
// the tab, and of the C1 controls all but the five that stand for the bytes
// Windows-1252 leaves without a character.
inline bool istSteuerzeichen(char32_t zeichen) {
    const bool unbelegtesByte =
        zeichen == 0x81 || zeichen == 0x8D || zeichen == 0x8F || zeichen == 0x90 || zeichen == 0x9D;
    return (zeichen < 0x20 && zeichen != U'\t') || zeichen == 0x7F ||
           (zeichen >= 0x80 && zeichen <= 0x9F && !unbelegtesByte);
}

// A read line's text: valid UTF-8, without line ends or control characters.
inline bool istSaubereZeile(std::string_view text) {
    const std::optional<std::u32string> zeichen = utf8Zeichen(text);
    return zeichen && std::none_of(zeichen->begin(), zeichen->end(), [](char32_t z) {
               return z == U'\r' || z == U'\n' || istSteuerzeichen(z);
           });
}

// The bytes of a text in UTF-16 (valid UTF-8 in).
inline std::string utf16Bytes(std::string_view utf8, bool bigEndian) {
    std::string bytes;
    const auto einheit = [&](char32_t wert) {
        const auto hoch = static_cast<char>(wert >> 8);
        const auto tief = static_cast<char>(wert & 0xFF);
        bytes += bigEndian ? hoch : tief;
        bytes += bigEndian ? tief : hoch;
    };
    for (const char32_t z : utf8Zeichen(utf8).value_or(std::u32string())) {
        if (z < 0x10000) {
            einheit(z);
        } else {
            einheit(0xD800 + ((z - 0x10000) >> 10));
            einheit(0xDC00 + ((z - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

// Whether a file without a mark reads as UTF-8: its bytes are valid UTF-8 with at least
// one character beyond ASCII and none of the C1 controls, which Windows-1252 text gives
// easily ("Â" before 0x80 to 0x9F). Where the file may go on beyond the bytes read, a
// sequence cut short at their end counts as valid.
inline bool utf8OhneMarke(std::string_view bytes, bool vielleichtAbgeschnitten) {
    std::optional<std::u32string> zeichen = utf8Zeichen(bytes);
    for (std::size_t weg = 1; !zeichen && vielleichtAbgeschnitten && weg <= 3 && weg < bytes.size();
         ++weg) {
        const std::string_view rest = bytes.substr(bytes.size() - weg);
        const auto erstes = static_cast<unsigned char>(rest[0]);
        const std::size_t laenge = erstes >= 0xF8   ? 0
                                   : erstes >= 0xF0 ? 4
                                   : erstes >= 0xE0 ? 3
                                   : erstes >= 0xC0 ? 2
                                                    : 0;
        const bool folgebytes = std::all_of(rest.begin() + 1, rest.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        });
        if (laenge > weg && folgebytes) {
            zeichen = utf8Zeichen(bytes.substr(0, bytes.size() - weg));
        }
    }
    return zeichen &&
           std::any_of(zeichen->begin(), zeichen->end(), [](char32_t z) { return z >= 0x80; }) &&
           std::none_of(zeichen->begin(), zeichen->end(),
                        [](char32_t z) { return z >= 0x80 && z <= 0x9F; });
}

// A refused file gives no lines.
inline void abgelehntPruefen(const GeneratorDateiGelesen& gelesen,
                             GeneratorDateiAblehnung erwartet) {
    FUZZ_PRUEFEN(gelesen.ablehnung == erwartet);
    FUZZ_PRUEFEN(gelesen.anzahlZeilen == 0 && !gelesen.vollstaendig());
}

// Arbitrary bytes: a file with a mark of UTF-32 is refused; a UTF-16 file gives
// at most 13 clean lines or is refused. Other files are checked against a plain
// reference: as many lines as the file has (at most 13), refused at the first of
// them that holds a control character or, after a UTF-8 mark, invalid UTF-8; a file
// without a mark that reads as UTF-8 (utf8OhneMarke) counts as one with the mark;
// each read line is valid UTF-8 without a line end, and a Windows-1252 line
// written gives back its bytes, a UTF-8 line is its bytes.
// Of a file that reaches maximaleDateiGroesse only that many bytes count, and a
// last line without its line end there is left out, since the file may go on.
// Lines of `langeZeile` bytes or more are only checked for their length and
// their control characters, which keeps a run on a file of a megabyte fast.
inline void lesenPruefen(std::string_view bytes,
                         std::size_t langeZeile = std::numeric_limits<std::size_t>::max()) {
    using namespace std::string_view_literals;
    const GeneratorDateiGelesen gelesen = generatorDateiLesen(bytes);
    std::string_view gezaehlt = bytes.substr(0, maximaleDateiGroesse);
    if (gezaehlt.starts_with("\xFF\xFE\0\0"sv) || gezaehlt.starts_with("\0\0\xFE\xFF"sv)) {
        abgelehntPruefen(gelesen, GeneratorDateiAblehnung::Kodierung);
        return;
    }
    if (gezaehlt.starts_with("\xFF\xFE"sv) || gezaehlt.starts_with("\xFE\xFF"sv)) {
        FUZZ_PRUEFEN(gelesen.anzahlZeilen <= generatorDateiZeilen);
        FUZZ_PRUEFEN(gelesen.ablehnung == GeneratorDateiAblehnung::keine ||
                     gelesen.anzahlZeilen == 0);
        for (std::size_t k = 0; k < gelesen.anzahlZeilen; ++k) {
            FUZZ_PRUEFEN(istSaubereZeile(gelesen.zeilen[k]));
        }
        return;
    }
    const bool marke = gezaehlt.starts_with("\xEF\xBB\xBF"sv);
    const bool utf8 = marke || utf8OhneMarke(gezaehlt, bytes.size() >= maximaleDateiGroesse);
    std::vector<std::string_view> zeilen = zeilenVon(gezaehlt.substr(marke ? 3 : 0));
    if (bytes.size() >= maximaleDateiGroesse && !gezaehlt.empty() && gezaehlt.back() != '\r' &&
        gezaehlt.back() != '\n') {
        zeilen.pop_back();
    }
    const std::size_t anzahl = std::min(zeilen.size(), generatorDateiZeilen);
    for (std::size_t k = 0; k < anzahl; ++k) {
        bool steuerzeichen = false;
        if (utf8) {
            const std::optional<std::u32string> zeichen = utf8Zeichen(zeilen[k]);
            if (!zeichen) {
                abgelehntPruefen(gelesen, GeneratorDateiAblehnung::Kodierung);
                return;
            }
            steuerzeichen = std::any_of(zeichen->begin(), zeichen->end(), istSteuerzeichen);
        } else {
            // The bytes 0x80 to 0x9F are printable in Windows-1252 or one of the five.
            steuerzeichen = std::any_of(zeilen[k].begin(), zeilen[k].end(), [](char c) {
                return (c >= 0 && c < 0x20 && c != '\t') || c == 0x7F;
            });
        }
        if (steuerzeichen) {
            abgelehntPruefen(gelesen, GeneratorDateiAblehnung::Steuerzeichen);
            return;
        }
    }
    FUZZ_PRUEFEN(gelesen.ablehnung == GeneratorDateiAblehnung::keine);
    FUZZ_PRUEFEN(gelesen.anzahlZeilen == anzahl);
    GeneratorDateiTexte texte;
    for (std::size_t k = 0; k < anzahl; ++k) {
        if (utf8) {
            FUZZ_PRUEFEN(gelesen.zeilen[k] == zeilen[k]);
            continue;
        }
        // Each byte becomes one character of one to three bytes in UTF-8.
        FUZZ_PRUEFEN(gelesen.zeilen[k].size() >= zeilen[k].size() &&
                     gelesen.zeilen[k].size() <= 3 * zeilen[k].size());
        if (zeilen[k].size() < langeZeile) {
            FUZZ_PRUEFEN(istSaubereZeile(gelesen.zeilen[k]));
            texte[k] = gelesen.zeilen[k];
        }
    }
    if (utf8) {
        return;
    }
    const std::string geschrieben = generatorDateiSchreiben(texte);
    const std::vector<std::string_view> zurueck = zeilenVon(geschrieben);
    FUZZ_PRUEFEN(zurueck.size() == generatorDateiZeilen);
    for (std::size_t k = 0; k < anzahl; ++k) {
        FUZZ_PRUEFEN(zeilen[k].size() >= langeZeile || zurueck[k] == zeilen[k]);
    }
}

} // namespace tyvarin::fuzz
