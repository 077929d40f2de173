#pragma once

#include "settings/Normalisierung.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tyvarin {

// The focus-lost pass of the generator fields, on the limits and messages of
// settings/Normalisierung; whole values keep every digit by the exact reading of
// generator/GanzLesen.

// Below this modulus a, b and the start value are reduced modulo M.
inline constexpr double restGrenzeModul = 100000.0;

// The texts of Text1(0..4): a, b, M, the start value and the seed.
inline constexpr std::size_t generatorFelder = 5;
using GeneratorFeldTexte = std::array<std::string, generatorFelder>;

struct GeneratorFelderNormalisiert {
    GeneratorFeldTexte texte;       // the new texts of all five fields
    std::vector<Meldung> meldungen; // shown before the texts are written; at most one
};

// The focus-lost pass of the generator fields; `index` (0..4) is the field that
// lost the focus.
// 1. Size check of that field only, lengths in characters as the window counts
//    them (UTF-16 units): no point and more than 9 characters, or more than 9
//    characters before the first point, or a value beyond the 32-bit range either
//    way (pasted exponent notation; "1e9" passes as 1000000000): a stop message,
//    and the field reads as 999999999.
// 2. a, b, M and the start value become whole (floor), M at least 1; while the
//    modulus as typed is below 100000, a, b and the start value at or above M are
//    replaced by their remainder modulo M.
// 3. The seed keeps its fraction; a seed above 1 is replaced by neueSaat(), which
//    is called at most once.
// Every text is written back as the trimmed display text of its value; a whole value of
// a, b, M or the start (digits, or a whole value in exponent form, up to 2^64) keeps
// every digit: it is reduced exactly and written as digits, never in exponent notation.
// mitGroessenPruefung = false leaves out step 1: the field's text was not typed (it came
// from a file or an example) and keeps its value, ten digits or more.
GeneratorFelderNormalisiert generatorFelderNormalisieren(const GeneratorFeldTexte& texte,
                                                         std::size_t index,
                                                         const std::function<float()>& neueSaat,
                                                         bool mitGroessenPruefung = true);

} // namespace tyvarin
