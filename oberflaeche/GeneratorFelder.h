#pragma once

#include "generator/FeldLesen.h"

#include <QString>

#include <array>
#include <functional>
#include <string>

namespace tyvarin {

// What a tool window reads of the generator in the main window: the texts of its
// fields as they stand, never changing them.
struct GeneratorFelder {
    std::function<bool()> linear;                      // the linear generator is selected
    std::function<std::array<QString, 4>()> generator; // a, b, M and the start value
    std::function<QString()> saat;                     // the built-in generator's seed

    // The texts for the core's readers.
    std::array<std::string, 4> texte() const;
    std::string saatText() const;
    // The generator by the one rule of generator/FeldLesen.
    GelesenerGenerator gelesen() const;
};

} // namespace tyvarin
