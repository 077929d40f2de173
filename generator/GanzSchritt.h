#pragma once

#include "generator/GanzGenerator.h"
#include "settings/Zahl.h"

#include <bit>
#include <cstdint>

namespace tyvarin {

// The exact step x -> (a*x + b) mod M of a whole generator with 1 <= M <= 2^64, on values
// x in [0, M): a and b are reduced below M once, the product takes 128 bits, and the
// remainder by the fixed M needs no division:
// - M a power of two (2^64 included): a mask;
// - a*x + b below 2^63 for every x: one 64-bit multiply with a precomputed reciprocal
//   (Granlund and Montgomery), as the double path's exact range has always used;
// - otherwise the two-word remainder with a precomputed reciprocal of the normalised M
//   (Moeller and Granlund, "Improved division by invariant integers", algorithm 4):
//   one 64x64->128 and one 64-bit multiply, no loop. Measured on a chain of 5*10^7
//   dependent steps against the compiler's 128-bit remainder (a library call) and the
//   hardware's 128/64 division: about equal on the build machine, while the division's
//   latency varies several times over between processors; the multiplies do not.
class GanzSchritt final {
public:
    enum class Art : std::uint8_t { Maske, Klein, Gross };

    explicit GanzSchritt(const GanzGenerator& g);

    Art art() const { return art_; }
    U128 modul() const { return m_; }

    // The step on a value x in [0, M), by the path of art().
    std::uint64_t naechster(std::uint64_t x) const {
        switch (art_) {
        case Art::Maske:
            return naechsterMaske(x);
        case Art::Klein:
            return naechsterKlein(x);
        default:
            return naechsterGross(x);
        }
    }
    // The step from any whole start value up to 2^64, reduced below M first.
    std::uint64_t ersterSchritt(U128 start) const {
        return naechster(static_cast<std::uint64_t>(start % m_));
    }

    // The three paths, for a loop that picks its path once.
    std::uint64_t naechsterMaske(std::uint64_t x) const { return (a_ * x + b_) & maske_; }
    std::uint64_t naechsterKlein(std::uint64_t x) const {
        const std::uint64_t s = a_ * x + b_;
        const auto hoch = static_cast<std::uint64_t>((static_cast<U128>(s) * kehrwert_) >> 64U);
        return s - (hoch >> verschiebung_) * m64_;
    }
    std::uint64_t naechsterGross(std::uint64_t x) const {
        return restZweiWort((static_cast<U128>(a_) * x + b_) << verschiebung_) >> verschiebung_;
    }

    // n steps at once from a value x in [0, M) (n = 0 gives x): the affine power in
    // O(log n) multiplications.
    std::uint64_t sprung(std::uint64_t x, std::uint64_t n) const;
    // (f * x + s) mod M for values below M.
    std::uint64_t affin(std::uint64_t faktor, std::uint64_t summand, std::uint64_t x) const;

private:
    // u mod d for the normalised d (top bit set) and u < d * 2^64.
    std::uint64_t restZweiWort(U128 u) const {
        const auto u1 = static_cast<std::uint64_t>(u >> 64U);
        const auto u0 = static_cast<std::uint64_t>(u);
        U128 q = static_cast<U128>(kehrwert_) * u1;
        q += u;
        const auto q0 = static_cast<std::uint64_t>(q);
        const auto q1 = static_cast<std::uint64_t>(q >> 64U) + 1;
        std::uint64_t r = u0 - q1 * normiert_;
        if (r > q0) {
            r += normiert_;
        }
        if (r >= normiert_) [[unlikely]] {
            r -= normiert_;
        }
        return r;
    }

    Art art_ = Art::Maske;
    U128 m_ = 1;
    std::uint64_t m64_ = 0;
    std::uint64_t a_ = 0;
    std::uint64_t b_ = 0;
    std::uint64_t maske_ = 0;
    std::uint64_t kehrwert_ = 0;
    std::uint64_t normiert_ = 0;
    unsigned verschiebung_ = 0;
};

// A whole, non-negative value of an exact run as an integer: the exact type, or a whole
// double or 32-bit number (a start value).
inline U128 ganzWert(Zahl z) {
    return z.typ() == ZahlTyp::Exakt ? U128{z.ganz()} : static_cast<U128>(z.wert());
}

} // namespace tyvarin
