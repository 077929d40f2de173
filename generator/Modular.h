#pragma once

#include <cstdint>

namespace tyvarin {

// Products of two values below 2^64 without overflow, and signed sums of them.
__extension__ using U128 = unsigned __int128;
__extension__ using I128 = __int128;

// 2^53: every whole number up to it is a double, and below it the double step
// a*x + b, its quotient by M and the remainder are all exact.
inline constexpr std::uint64_t exakteGrenze = std::uint64_t{1} << 53U;
inline constexpr double exakteGrenzeDoppelt = 0x1p53;

// The double step x -> (a*x + b) mod M (M >= 1) is exact for every x in [0, M):
// a*(M-1) + b < 2^53.
constexpr bool schrittExakt(std::uint64_t a, std::uint64_t b, std::uint64_t M) {
    return static_cast<U128>(a) * (M - 1) + b < exakteGrenze;
}

// Exact modular arithmetic for moduli below 2^63.
inline std::uint64_t mulMod(std::uint64_t x, std::uint64_t y, std::uint64_t m) {
    return static_cast<std::uint64_t>(static_cast<U128>(x) * y % m);
}
std::uint64_t potenzMod(std::uint64_t basis, std::uint64_t exponent, std::uint64_t m);

// The affine map x -> (faktor*x + summand) mod m; GanzSchritt builds and applies its powers.
struct AffineAbbildung {
    std::uint64_t faktor = 1, summand = 0;
};

} // namespace tyvarin
