#pragma once

#include "generator/Modular.h"

#include <cstdint>

namespace tyvarin {

// 2^64, the largest modulus the whole-number path takes; it does not fit 64 bits,
// hence the 128-bit fields below.
inline constexpr U128 zweiHoch64 = U128{1} << 64U;

// A linear generator x(n+1) = (a*x(n) + b) mod M whose parameters and start value are
// whole numbers, held exactly: 1 <= M <= 2^64, a, b and the start as read (not yet
// reduced below M; every value up to 2^64 fits). What the next run of the window would
// use, read by one rule from the fields; the list, the plot, the period, the cube, the
// analysis and the statistical tests all step it in exact integer arithmetic.
struct GanzGenerator {
    U128 a = 0;
    U128 b = 0;
    U128 M = 1;
    U128 start = 0;

    friend bool operator==(const GanzGenerator&, const GanzGenerator&) = default;
};

} // namespace tyvarin
