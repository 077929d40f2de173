#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tyvarin {

// Products of two values below 2^64 without overflow.
__extension__ using U128 = unsigned __int128;
__extension__ using I128 = __int128;

// A linear generator x(n+1) = (a*x(n) + b) mod M with whole parameters for which the
// program's double arithmetic is exact: 1 <= M < 2^53, a*(M-1) + b < 2^53, and the
// first step from a start beyond M - 1 below 2^53 as well.
struct LcgParameter {
    std::uint64_t a = 0, b = 0, M = 1, start = 0;
};

// The largest whole number below which every double step is exact: 2^53.
inline constexpr std::uint64_t exakteGrenze = std::uint64_t{1} << 53U;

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

// x(n) of the generator for any n: x(0) is the start itself, every later value lies
// in 0 .. M-1.
std::uint64_t folgenglied(const LcgParameter& p, std::uint64_t n);

} // namespace tyvarin
