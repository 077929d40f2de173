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
// and Latin-1 may come back as "?".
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
    FUZZ_PRUEFEN(gelesen.vollstaendig());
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    lesenPruefen(bytes);
    rundreisePruefen(bytes);
    return 0;
}
