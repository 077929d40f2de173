#pragma once

#include "generator/GanzGenerator.h"

#include <optional>
#include <string>
#include <string_view>

namespace tyvarin {

// The generator as the pictures read it from the texts of the fields a, b, M and the
// start value, held exactly: a text of plain digits (blanks before, a "+" sign allowed)
// is read digit by digit, so that values beyond 2^53 stay exact; any other text is read
// by ZahlLesen, as every field of the program is. Wanted: a, b and the start whole and
// from 0 to 2^64, 1 <= M <= 2^64. On failure `fehler` holds the one German line to print.
struct GanzLesen {
    std::optional<GanzGenerator> generator;
    std::string fehler;
};
GanzLesen ganzGeneratorLesen(std::string_view a, std::string_view b, std::string_view M,
                             std::string_view start);

} // namespace tyvarin
