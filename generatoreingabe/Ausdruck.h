#pragma once

#include "generator/GanzGenerator.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tyvarin {

// A whole number from 0 to 2^64 written as digits (also in exponent form, 1e9) or as a
// short expression: 2^31-1, 2^32, 7^5, 16807*3, (2^32+1)*3. Blanks between the parts, + - * (also
// ·) ^ and brackets; ^ binds first and to the right. A run of superscript digits after a base is
// its exponent, continued by plain digits directly after it (2³1 = 2^31, what a German keyboard
// types for 2^31); U+2212 is a minus. At most 100 nested brackets, signs and exponents. Either the
// value or the reason in German, without the field's name: "unerlaubtes Zeichen „/“".
struct AusdruckWert {
    std::optional<U128> wert;
    std::string fehler;
};
AusdruckWert ausdruckLesen(std::string_view text);

// The four fields of the dialog "Generator eingeben", a, b, M and the start value, in this
// order, as the messages name them.
inline constexpr std::array<std::string_view, 4> eingabeFeldNamen{"a", "b", "M", "Startwert"};

// The generator of the four texts, or the first wrong field and its message, which names
// the field: "M: Wert größer als 2^64". M must be at least 1.
struct GeneratorEingabe {
    std::optional<GanzGenerator> generator;
    int feld = -1; // index of the first wrong field
    std::string fehler;
};
GeneratorEingabe generatorEingabeLesen(const std::array<std::string_view, 4>& texte);

} // namespace tyvarin
