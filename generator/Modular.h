#pragma once

#include <cstdint>

namespace tyvarin {

// Products of two values below 2^64 without overflow.
__extension__ using U128 = unsigned __int128;

// Exact modular arithmetic for moduli below 2^63.
inline std::uint64_t mulMod(std::uint64_t x, std::uint64_t y, std::uint64_t m) {
    return static_cast<std::uint64_t>(static_cast<U128>(x) * y % m);
}
std::uint64_t potenzMod(std::uint64_t basis, std::uint64_t exponent, std::uint64_t m);

// The affine map x -> (faktor*x + summand) mod m.
struct AffineAbbildung {
    std::uint64_t faktor = 1, summand = 0;
};
// The map applied n times, in O(log n) compositions.
AffineAbbildung affinePotenz(AffineAbbildung f, std::uint64_t n, std::uint64_t m);
inline std::uint64_t anwenden(AffineAbbildung f, std::uint64_t x, std::uint64_t m) {
    return static_cast<std::uint64_t>((static_cast<U128>(f.faktor) * (x % m) + f.summand) % m);
}

} // namespace tyvarin
