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

// Arbitrary bytes: there are as many lines as the file has (at most 13), each
// read line is valid UTF-8 without a line end, and writing it gives back its bytes.
// Of a file that reaches maximaleDateiGroesse only that many bytes count, and a
// last line without its line end there is left out, since the file may go on.
// Lines of `langeZeile` bytes or more are only checked for their length, which
// keeps a run on a file of a megabyte fast.
inline void lesenPruefen(std::string_view bytes,
                         std::size_t langeZeile = std::numeric_limits<std::size_t>::max()) {
    const GeneratorDateiGelesen gelesen = generatorDateiLesen(bytes);
    const std::string_view gezaehlt = bytes.substr(0, maximaleDateiGroesse);
    std::vector<std::string_view> zeilen = zeilenVon(gezaehlt);
    if (bytes.size() >= maximaleDateiGroesse && !gezaehlt.empty() && gezaehlt.back() != '\r' &&
        gezaehlt.back() != '\n') {
        zeilen.pop_back();
    }
    FUZZ_PRUEFEN(gelesen.anzahlZeilen == std::min(zeilen.size(), generatorDateiZeilen));
    GeneratorDateiTexte texte;
    for (std::size_t k = 0; k < gelesen.anzahlZeilen; ++k) {
        // Each byte becomes one character of one to three bytes in UTF-8.
        FUZZ_PRUEFEN(gelesen.zeilen[k].size() >= zeilen[k].size() &&
                     gelesen.zeilen[k].size() <= 3 * zeilen[k].size());
        if (zeilen[k].size() < langeZeile) {
            FUZZ_PRUEFEN(gelesen.zeilen[k].find_first_of("\r\n") == std::string::npos);
            FUZZ_PRUEFEN(utf8Zeichen(gelesen.zeilen[k]).has_value());
            texte[k] = gelesen.zeilen[k];
        }
    }
    const std::string geschrieben = generatorDateiSchreiben(texte);
    const std::vector<std::string_view> zurueck = zeilenVon(geschrieben);
    FUZZ_PRUEFEN(zurueck.size() == generatorDateiZeilen);
    for (std::size_t k = 0; k < gelesen.anzahlZeilen; ++k) {
        FUZZ_PRUEFEN(zeilen[k].size() >= langeZeile || zurueck[k] == zeilen[k]);
    }
}

} // namespace tyvarin::fuzz
