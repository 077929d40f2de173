/*
 * Computes basis^exponent mod m by square-and-multiply over the exponent's bits, each product
 * taken exactly through mulMod's 128-bit arithmetic.
 */
#include "generator/Modular.h"

namespace tyvarin {

std::uint64_t potenzMod(std::uint64_t basis, std::uint64_t exponent, std::uint64_t m) {
    // 1 % m is 0 for m = 1, so even exponent 0 returns a value below m.
    std::uint64_t ergebnis = 1 % m;
    basis %= m;
    while (exponent > 0) {
        if ((exponent & 1U) != 0) {
            ergebnis = mulMod(ergebnis, basis, m);
        }
        basis = mulMod(basis, basis, m);
        exponent >>= 1U;
    }
    return ergebnis;
}

} // namespace tyvarin
