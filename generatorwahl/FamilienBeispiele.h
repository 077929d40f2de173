#pragma once

#include "familien/Familien.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tyvarin::familien {

// An example of a family that shows what a course learns from it: its parameters as
// assignments "NAME=WERT" (the others keep their defaults) and the lesson in one sentence.
struct Beispiel {
    std::string_view familie;
    std::string_view titel;
    std::string_view zuweisungen; // "k=2 x0=42"
    std::string_view lehre;
};

std::span<const Beispiel> beispiele();
// The examples of one family in the order of the table; every family beyond the
// fields has at least one.
std::vector<const Beispiel*> beispieleVon(std::string_view familie);
// The example's setting, read as the command line reads it.
EinstellungGelesen beispielEinstellung(const Beispiel& beispiel);

// The whole state space of a small generator as a table of successors, for the cycle
// graph: the state after x is nachfolger[x], the generator starts in `start`. Only
// families whose state is one number below the limit have one: middle-square with
// 2 digits, the inversive generator with p up to the limit, the multiple recursive
// one of order 1 with m up to the limit. Otherwise a German reason and no table.
struct KleinerZustandsraum {
    std::vector<std::uint32_t> nachfolger;
    std::uint32_t start = 0;
    std::string grund;
};
KleinerZustandsraum kleinerZustandsraum(const Einstellung& einstellung, std::uint64_t grenze);
// Whether some parameters of the family give a state space that small.
bool kannKleinSein(const Familie& familie);

} // namespace tyvarin::familien
