// The generator file: the reader on arbitrary bytes, and the texts of the 13
// fields through writer and reader.
#include "GeneratorDateiPruefen.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace tyvarin;
using namespace tyvarin::fuzz;

namespace {

// 13 texts from the input, separated by LF, without CR: a file written from them
// reads as 13 lines, and stays the same from the first save on. A valid UTF-8
// text comes back character by character, except that a character beyond ASCII
// and Latin-1 may come back as "?". A text with a control character gives a file
// that is refused; one whose first bytes are a byte-order mark is not checked.
// Where the written bytes read as UTF-8, the lines come back as those bytes.
void rundreisePruefen(std::string_view bytes) {
    GeneratorDateiTexte texte;
    std::size_t k = 0;
    for (const char c : bytes) {
        if (c == '\n') {
            if (++k == generatorDateiZeilen) {
                break;
            }
        } else if (c != '\r') {
            texte[k] += c;
        }
    }
    const std::string datei = generatorDateiSchreiben(texte);
    const GeneratorDateiGelesen gelesen = generatorDateiLesen(datei);
    if (datei.starts_with("\xEF\xBB\xBF") || datei.starts_with("\xFF\xFE") ||
        datei.starts_with("\xFE\xFF")) {
        return;
    }
    if (std::any_of(datei.begin(), datei.end(), [](char c) {
            return (c >= 0 && c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
        })) {
        abgelehntPruefen(gelesen, GeneratorDateiAblehnung::Steuerzeichen);
        return;
    }
    FUZZ_PRUEFEN(gelesen.vollstaendig());
    // Windows-1252 bytes that are valid UTF-8 as well ("Ã¤" gives C3 A4) load as UTF-8,
    // as the help says: each line is then its bytes.
    if (utf8OhneMarke(datei, false)) {
        const std::vector<std::string_view> zeilen = zeilenVon(datei);
        for (std::size_t j = 0; j < generatorDateiZeilen; ++j) {
            FUZZ_PRUEFEN(gelesen.zeilen[j] == zeilen[j]);
        }
        return;
    }
    FUZZ_PRUEFEN(generatorDateiSchreiben(gelesen.zeilen) == datei);
    for (std::size_t j = 0; j < generatorDateiZeilen; ++j) {
        const std::optional<std::u32string> vorher = utf8Zeichen(texte[j]);
        if (!vorher) {
            continue;
        }
        const std::optional<std::u32string> nachher = utf8Zeichen(gelesen.zeilen[j]);
        FUZZ_PRUEFEN(nachher && nachher->size() == vorher->size());
        for (std::size_t i = 0; i < vorher->size(); ++i) {
            const char32_t c = (*vorher)[i];
            const bool ersetzbar = c >= 0x80 && !(c >= 0xA0 && c <= 0xFF);
            FUZZ_PRUEFEN((*nachher)[i] == c || (ersetzbar && (*nachher)[i] == U'?'));
        }
    }
}

// The lines of a file that loads, written again with a byte-order mark in UTF-8,
// UTF-16 LE and UTF-16 BE, read the same. (Files far below the size limit, so
// that the larger encodings stay below it too.)
void kodierungenPruefen(std::string_view bytes) {
    const GeneratorDateiGelesen gelesen = generatorDateiLesen(bytes);
    if (!gelesen.vollstaendig() || bytes.size() > maximaleDateiGroesse / 4) {
        return;
    }
    std::string utf8 = "\xEF\xBB\xBF";
    std::string utf16le = "\xFF\xFE";
    std::string utf16be = "\xFE\xFF";
    for (const std::string& zeile : gelesen.zeilen) {
        utf8 += zeile + "\r\n";
        utf16le += utf16Bytes(zeile + "\r\n", false);
        utf16be += utf16Bytes(zeile + "\r\n", true);
    }
    for (const std::string& datei : {utf8, utf16le, utf16be}) {
        const GeneratorDateiGelesen wieder = generatorDateiLesen(datei);
        FUZZ_PRUEFEN(wieder.vollstaendig());
        FUZZ_PRUEFEN(wieder.zeilen == gelesen.zeilen);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    lesenPruefen(bytes);
    rundreisePruefen(bytes);
    kodierungenPruefen(bytes);
    return 0;
}
