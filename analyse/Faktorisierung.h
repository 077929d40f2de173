#pragma once

#include "generator/Modular.h"

#include <cstdint>
#include <vector>

namespace tyvarin {

// A prime power p^e of a factorisation.
struct PrimPotenz {
    std::uint64_t p = 0;
    int e = 0;
    friend bool operator==(const PrimPotenz&, const PrimPotenz&) = default;
};

// Whether n is prime: Miller-Rabin with bases that decide every n below 2^64.
bool istPrimzahl(std::uint64_t n);

// The prime factorisation of 1 <= n <= 2^64 in ascending primes (empty for 1), by
// Pollard's rho (Brent's variant); it takes milliseconds at most. Every prime factor
// fits 64 bits, also of n = 2^64.
std::vector<PrimPotenz> primfaktoren(U128 n);

} // namespace tyvarin
