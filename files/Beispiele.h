#pragma once

#include "files/GeneratorDatei.h"

#include <span>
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

} // namespace tyvarin
