#pragma once

#include "generator/GanzGenerator.h"
#include "generator/Modular.h"
#include "settings/Zahl.h"

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

namespace tyvarin {

// The exact step x -> (a*x + b) mod M of a whole generator with 1 <= M <= 2^64, on values
// x in [0, M), and everything built on it: the jump ahead by n steps and the generator's
// text. a and b are reduced below M once, the product takes 128 bits, and the remainder by
// the fixed M needs no division:
// - M a power of two (2^64 and 1 included): a mask;
// - M = 2^k - 1 and a*x + b below 2^64 for every x: the Mersenne fold, s mod M =
//   (s & M) + (s >> k) less M at most once, two shifts and adds instead of a multiply;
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
    enum class Art : std::uint8_t { Maske, Klein, Gross, Mersenne };

    explicit GanzSchritt(const GanzGenerator& g) : GanzSchritt(g.a, g.b, g.M) {}
    // M = 0 reads as 1.
    GanzSchritt(U128 a, U128 b, U128 M);

    Art art() const { return art_; }
    U128 modul() const { return m_; }
    // a and b reduced below M.
    std::uint64_t faktor() const { return a_; }
    std::uint64_t summand() const { return b_; }

    // The step on a value x in [0, M), by the path of art().
    std::uint64_t naechster(std::uint64_t x) const {
        switch (art_) {
        case Art::Maske:
            return naechsterMaske(x);
        case Art::Mersenne:
            return naechsterMersenne(x);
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

    // The four paths, for a loop that picks its path once (see mitArt).
    std::uint64_t naechsterMaske(std::uint64_t x) const { return (a_ * x + b_) & maske_; }
    std::uint64_t naechsterMersenne(std::uint64_t x) const {
        const std::uint64_t s = a_ * x + b_;
        const std::uint64_t r = (s & m64_) + (s >> verschiebung_);
        return r >= m64_ ? r - m64_ : r;
    }
    std::uint64_t naechsterKlein(std::uint64_t x) const {
        const std::uint64_t s = a_ * x + b_;
        const auto hoch = static_cast<std::uint64_t>((static_cast<U128>(s) * kehrwert_) >> 64U);
        return s - (hoch >> verschiebung_) * m64_;
    }
    std::uint64_t naechsterGross(std::uint64_t x) const {
        return restZweiWort((static_cast<U128>(a_) * x + b_) << verschiebung_) >> verschiebung_;
    }
    template <Art art> std::uint64_t naechsterAuf(std::uint64_t x) const {
        if constexpr (art == Art::Maske) {
            return naechsterMaske(x);
        } else if constexpr (art == Art::Mersenne) {
            return naechsterMersenne(x);
        } else if constexpr (art == Art::Klein) {
            return naechsterKlein(x);
        } else {
            return naechsterGross(x);
        }
    }

    // Calls f(std::integral_constant<Art, art()>{}): a loop written once as a template on
    // the path, instantiated for each, with the switch outside it.
    template <typename F> decltype(auto) mitArt(F&& f) const {
        switch (art_) {
        case Art::Maske:
            return f(std::integral_constant<Art, Art::Maske>{});
        case Art::Mersenne:
            return f(std::integral_constant<Art, Art::Mersenne>{});
        case Art::Klein:
            return f(std::integral_constant<Art, Art::Klein>{});
        default:
            return f(std::integral_constant<Art, Art::Gross>{});
        }
    }

    // The step applied n times as one affine map x -> (faktor*x + summand) mod M, in
    // O(log n) compositions (n = 0 gives the identity).
    AffineAbbildung potenz(U128 n) const;
    // (f.faktor * x + f.summand) mod M for values below M.
    std::uint64_t anwenden(AffineAbbildung f, std::uint64_t x) const {
        return static_cast<std::uint64_t>((static_cast<U128>(f.faktor) * x + f.summand) % m_);
    }
    // n steps at once from a value x in [0, M) (n = 0 gives x).
    std::uint64_t sprung(std::uint64_t x, U128 n) const { return anwenden(potenz(n), x); }

    // "x(n+1) = (16807·x(n) + 0) mod 2147483647", with a and b reduced.
    std::string beschreibung() const;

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
