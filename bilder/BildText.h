#pragma once

#include "generator/GanzGenerator.h"
#include "generator/GanzLesen.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tyvarin {

// The line that names the generator a picture is about, so that a printed board reads
// alone: "a = 65539, b = 0, M = 2147483648, x(0) = 1".
std::string generatorZeile(const GanzGenerator& g);

// The same for the built-in generator, with the text of its seed field as it stands:
// "intern, Startwert 0.5".
std::string internZeile(std::string_view saatText);

// Breaks a line into lines no wider than `breite`, after the blank that follows a comma
// or a semicolon, and between the words of a part too wide for a line alone; `mass`
// gives the width of a text. A word wider than `breite` keeps a line of its own.
std::vector<std::string> zeilenUmbrechen(std::string_view zeile,
                                         const std::function<double(const std::string&)>& mass,
                                         double breite);

} // namespace tyvarin
