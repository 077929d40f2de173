#pragma once

#include "generator/Modular.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tyvarin {

// A linear generator x(n+1) = (a*x(n) + b) mod M with whole parameters for which the
// program's double arithmetic is exact: 1 <= M < 2^53, a*(M-1) + b < 2^53, and the
// first step from a start beyond M - 1 below 2^53 as well.
struct LcgParameter {
    std::uint64_t a = 0, b = 0, M = 1, start = 0;
};

// Reads a, b, M and the start value from their field texts with ZahlLesen and checks
// the preconditions (whole a >= 0, b >= 0, start >= 0; 1 <= M < 2^53;
// a*(M-1) + b < 2^53; a*start + b < 2^53 for a start >= M); on failure `fehler` holds
// the one German line to print.
struct LcgLesen {
    std::optional<LcgParameter> parameter;
    std::string fehler;
};
LcgLesen lcgAusTexten(std::string_view a, std::string_view b, std::string_view M,
                      std::string_view start);
// The same checks on values already read.
LcgLesen lcgAusWerten(double a, double b, double M, double start);

// x(n) of the generator for any n: x(0) is the start itself, every later value lies
// in 0 .. M-1.
std::uint64_t folgenglied(const LcgParameter& p, std::uint64_t n);

} // namespace tyvarin
