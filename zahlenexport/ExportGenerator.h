#pragma once

#include "statistik/FeldGenerator.h"
#include "statistik/ZahlenSchreiben.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tyvarin {

// The generator an export writes, read from the texts of the main window's fields
// without changing any, by the rule of the statistical tests.
using ExportGenerator = statistik::FeldGenerator;
ExportGenerator exportGenerator(bool linear, const std::array<std::string, 4>& felder,
                                std::string_view saat);

// One line for the format choice: what the format is and which reader takes it.
std::string formatErklaerung(statistik::ZahlenFormat format);

} // namespace tyvarin
