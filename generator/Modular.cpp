#include "generator/Modular.h"

namespace tyvarin {

std::uint64_t potenzMod(std::uint64_t basis, std::uint64_t exponent, std::uint64_t m) {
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

AffineAbbildung affinePotenz(AffineAbbildung f, std::uint64_t n, std::uint64_t m) {
    AffineAbbildung ergebnis{1 % m, 0};
    f.faktor %= m;
    f.summand %= m;
    while (n > 0) {
        if ((n & 1U) != 0) {
            // ergebnis after f: the maps commute, since both are powers of the same map.
            ergebnis = {mulMod(f.faktor, ergebnis.faktor, m),
                        (mulMod(f.faktor, ergebnis.summand, m) + f.summand) % m};
        }
        f = {mulMod(f.faktor, f.faktor, m), (mulMod(f.faktor, f.summand, m) + f.summand) % m};
        n >>= 1U;
    }
    return ergebnis;
}

} // namespace tyvarin
