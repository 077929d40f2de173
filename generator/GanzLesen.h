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

// The linear generator as the next run of the window would use it, read from the
// texts of the fields a, b, M and the start value by the settings reader's rules:
// M below 2 becomes 2, a and b at or below 0 become 0.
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

// The one rule by which the run commands and every command beyond them (analysis, cube,
// statistical tests) read the generator from the fields.
GeneratorEinstellung generatorLesen(std::string_view a, std::string_view b, std::string_view M,
                                    std::string_view start,
                                    StartRegel regel = StartRegel::wieGelesen);

// Where generatorLesen gives no whole generator: the first field that keeps it from
// being whole (0 a, 1 b, 2 M, 3 the start value), named by ganzFeldNamen. A field
// that the settings reader replaces (a or b at or below 0) is whole.
std::size_t nichtGanzesFeld(std::string_view a, std::string_view b, std::string_view M,
                            std::string_view start);
inline constexpr std::array<const char*, 4> ganzFeldNamen = {"a", "b", "M", "Startwert"};

} // namespace tyvarin
