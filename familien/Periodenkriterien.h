#pragma once

#include "generator/Modular.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tyvarin::familien {

// The periods of the families by theory, where a cheap criterion exists.

// x^(-1) modulo the prime p, with 0^(-1) = 0 as the inversive generator reads it.
std::uint64_t inversesModulo(std::uint64_t x, std::uint64_t p);

// The order of a modulo the prime m (a not divisible by m).
std::uint64_t ordnungModulo(std::uint64_t a, std::uint64_t m);

// Whether x² − c1·x − c0 is primitive over F_m (m prime below 2^62): then the
// recursion x(n) = c1·x(n−1) + c0·x(n−2) mod m has the period m² − 1 from every start
// other than (0, 0). The order of x in F_m[x]/(f) is m² − 1.
bool polynomPrimitiv(std::uint64_t m, std::uint64_t c1, std::uint64_t c0);

// Whether the inversive generator x -> (a·x^(-1) + b) mod p (p an odd prime, a ≠ 0)
// has the maximal period p: x² − b·x − a is irreducible and its root has the order
// p + 1 in F_{p²}^* / F_p^* (Flahive and Niederreiter 1993, Chou 1995).
bool inversivMaximal(std::uint64_t p, std::uint64_t a, std::uint64_t b);

// The length of the cycle through x0, by stepping (the map is a permutation of
// F_p, so every start lies on a cycle); for small p.
std::uint64_t inversivKreislaenge(std::uint64_t p, std::uint64_t a, std::uint64_t b,
                                  std::uint64_t x0);

// Whether xorshift32 with the shifts (a, b, c) runs through all 2^32 − 1 words other
// than 0: its matrix over F2 has the order 2^32 − 1.
bool xorshiftVoll(unsigned a, unsigned b, unsigned c);

// The shape of a sequence that falls into a cycle: `vorlauf` values before it, then a
// cycle of length `kreis` (Brent's method). nullopt where it takes more than `grenze`
// steps.
struct RhoForm {
    std::uint64_t vorlauf = 0;
    std::uint64_t kreis = 0;
};
std::optional<RhoForm> rhoForm(std::uint64_t start,
                               const std::function<std::uint64_t(std::uint64_t)>& schritt,
                               std::uint64_t grenze);

} // namespace tyvarin::familien
