#pragma once

#include "statistik/Strom.h"
#include "statistik/ZahlenSchreiben.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tyvarin {

// The generator an export writes, read from the texts of the main window's fields
// without changing any: the linear one by generatorLesen, the built-in one from its seed.
struct ExportGenerator {
    std::optional<statistik::Strom> strom; // nothing when the linear fields are not whole
    std::string beschreibung; // "x(n+1) = (16807·x(n) + 0) mod 2147483647, Startwert 12345"
    std::string fehler;       // German, when there is no stream
};
ExportGenerator exportGenerator(bool linear, const std::array<std::string, 4>& felder,
                                std::string_view saat);

// One line for the format choice: what the format is and which reader takes it.
std::string formatErklaerung(statistik::ZahlenFormat format);

} // namespace tyvarin
