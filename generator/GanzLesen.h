#pragma once

#include "generator/GanzGenerator.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tyvarin {

// The exact value of a number text that ZahlLesen reads as a whole number from 0 to
// 2^64: the same prefix (leading blanks, a sign, digits, a point with digits, an
// exponent with digits; it stops at the first character that does not fit), read
// without rounding. "18446744073709551615", "1e9", "2.5e1" and "7.000" are whole;
// "2.5", "1e-3" and values above 2^64 or below 0 are not (std::nullopt). A text without
// a number reads as 0, as in ZahlLesen, and so does "-0".
std::optional<U128> ganzLesen(std::string_view text);

// The decimal digits of a whole value, without blanks or sign ("0" for 0).
std::string ganzText(U128 wert);

// How a run takes its start value from the start field.
enum class StartRegel : std::uint8_t {
    wieGelesen, // the graphics command: the value as read
    gerundet,   // the list command: rounded to a whole number, halves to even
};

// The linear generator as the next run of the window would use it (generatorFelderLesen
// in generator/FeldLesen reads it from the fields).
struct GeneratorEinstellung {
    // The values in double arithmetic, as the double path uses them.
    double a = 0.0;
    double b = 0.0;
    double M = 2.0;
    double start = 0.0;
    // The same values held exactly, where all four are whole, the start not negative and
    // M at most 2^64: then every command steps the generator in exact integer arithmetic.
    std::optional<GanzGenerator> ganz;
};

// The names of the four fields in messages.
inline constexpr std::array<const char*, 4> ganzFeldNamen = {"a", "b", "M", "Startwert"};

} // namespace tyvarin
