#pragma once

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

// The prime factorisation of n >= 1 in ascending primes (empty for 1), by Pollard's rho
// (Brent's variant); for n below 2^63 it takes milliseconds at most.
std::vector<PrimPotenz> primfaktoren(std::uint64_t n);

} // namespace tyvarin
