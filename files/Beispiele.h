#pragma once

#include "files/GeneratorDatei.h"
#include "generator/GanzGenerator.h"

#include <span>
#include <string>
#include <string_view>

namespace tyvarin {

// A generator that the menu "Beispiele" loads: its entry and the 13 lines that a
// generator file with these settings would hold, the comment last.
struct Beispiel {
    std::string_view eintrag;
    GeneratorDateiTexte zeilen;
};

// The examples in menu order. Every one is a linear generator (loading one selects
// it in the window). Each generator is whole, with a, b and the start below
// M <= 2^64, so the program computes it exactly, and every comment holds only
// characters that a generator file can store.
std::span<const Beispiel> beispiele();

// The short name of the example with these a, b and M, its entry up to the first
// ":" or " (" ("RANDU", "Minimalstandard"); empty where no example has them. The
// values are compared reduced modulo M, as the generator steps them.
std::string beispielName(const GanzGenerator& generator);

} // namespace tyvarin
