/*
 * Number-theoretic checks behind the families' period claims: a modular inverse, the
 * multiplicative order, primitivity and irreducibility tests in a quadratic extension, the order
 * of the xorshift32 matrix, and Brent's cycle detection. Quadratisch holds p, c1 and c0 and
 * multiplies residues r0 + r1·X, so polynomPrimitiv and inversivMaximal share one
 * square-and-multiply routine. Each order test works the same way: the power by the group order
 * must be the identity, and no power by order/q, for any prime q dividing that order, may be.
 */
#include "familien/Periodenkriterien.h"

#include "analyse/Faktorisierung.h"

#include <array>
#include <vector>

namespace tyvarin::familien {

namespace {

// Elements r0 + r1·X of F_p[X]/(X² − c1·X − c0).
struct Element {
    std::uint64_t r0 = 0, r1 = 0;
    friend bool operator==(const Element&, const Element&) = default;
};

struct Quadratisch {
    std::uint64_t p, c1, c0;

    Element mal(Element u, Element v) const {
        // Since X² = c1·X + c0, the r1·r1 term folds into both coefficients of the product.
        const std::uint64_t hoch = mulMod(u.r1, v.r1, p); // the X² part
        const std::uint64_t r0 = (mulMod(u.r0, v.r0, p) + mulMod(hoch, c0, p)) % p;
        const std::uint64_t r1 =
            ((mulMod(u.r0, v.r1, p) + mulMod(u.r1, v.r0, p)) % p + mulMod(hoch, c1, p)) % p;
        return {r0, r1};
    }

    Element potenz(Element basis, U128 n) const {
        // Writing 1 % p keeps the identity reduced even when p is 1.
        Element ergebnis{1 % p, 0};
        while (n > 0) {
            if ((n & 1U) != 0) {
                ergebnis = mal(ergebnis, basis);
            }
            basis = mal(basis, basis);
            n >>= 1U;
        }
        return ergebnis;
    }
};

std::vector<std::uint64_t> primteiler(U128 n) {
    std::vector<std::uint64_t> teiler;
    for (const PrimPotenz& f : primfaktoren(n)) {
        teiler.push_back(f.p);
    }
    return teiler;
}

} // namespace

std::uint64_t inversesModulo(std::uint64_t x, std::uint64_t p) {
    if (x == 0) {
        return 0;
    }
    // Extended Euclid on signed 128-bit values (p below 2^63 fits comfortably).
    I128 r0 = p, r1 = x % p, t0 = 0, t1 = 1;
    while (r1 != 0) {
        const I128 q = r0 / r1;
        const I128 r = r0 - q * r1;
        r0 = r1;
        r1 = r;
        const I128 t = t0 - q * t1;
        t0 = t1;
        t1 = t;
    }
    // The Bézout coefficient can come out negative. For x = 3 and p = 7 the loop ends with t0 =
    // −2, which becomes 5, and 3·5 = 15 ≡ 1.
    if (t0 < 0) {
        t0 += p;
    }
    return static_cast<std::uint64_t>(t0);
}

std::uint64_t ordnungModulo(std::uint64_t a, std::uint64_t m) {
    // The order divides m − 1, so the loop starts there and divides out each prime while the power
    // stays 1. For a = 2 and m = 7: 2³ ≡ 1 cuts 6 to 3, and 2¹ ≠ 1 keeps 3.
    std::uint64_t ordnung = m - 1;
    for (const PrimPotenz& f : primfaktoren(m - 1)) {
        for (int e = 0; e < f.e && potenzMod(a, ordnung / f.p, m) == 1; ++e) {
            ordnung /= f.p;
        }
    }
    return ordnung;
}

bool polynomPrimitiv(std::uint64_t m, std::uint64_t c1, std::uint64_t c0) {
    const Quadratisch ring{m, c1 % m, c0 % m};
    const Element x{0, 1 % m};
    const Element eins{1 % m, 0};
    // m² overflows 64 bits. The group order (m − 1)(m + 1) has exactly the primes of its two
    // factors, so together they give every q; a repeated 2 only repeats a test.
    const U128 gruppe = static_cast<U128>(m) * m - 1;
    if (ring.potenz(x, gruppe) != eins) {
        return false;
    }
    std::vector<std::uint64_t> teiler = primteiler(m - 1);
    for (const std::uint64_t q : primteiler(static_cast<U128>(m) + 1)) {
        teiler.push_back(q);
    }
    for (const std::uint64_t q : teiler) {
        if (ring.potenz(x, gruppe / q) == eins) {
            return false;
        }
    }
    return true;
}

bool inversivMaximal(std::uint64_t p, std::uint64_t a, std::uint64_t b) {
    if (p < 3 || a % p == 0) {
        return false;
    }
    // Irreducible: the discriminant b² + 4a is no square modulo p (Euler's criterion).
    const std::uint64_t diskriminante = (mulMod(b, b, p) + mulMod(4 % p, a, p)) % p;
    // A zero discriminant gives a double root. A result of p − 1 from Euler's criterion marks a
    // non-square.
    if (diskriminante == 0 || potenzMod(diskriminante, (p - 1) / 2, p) != p - 1) {
        return false;
    }
    const Quadratisch koerper{p, b % p, a % p};
    const Element x{0, 1};
    for (const std::uint64_t q : primteiler(static_cast<U128>(p) + 1)) {
        // r1 == 0 means this power lies in F_p, so x is trivial in the quotient at an exponent
        // below p + 1.
        if (koerper.potenz(x, (static_cast<U128>(p) + 1) / q).r1 == 0) {
            return false; // a smaller power already lies in F_p
        }
    }
    return true;
}

std::uint64_t inversivKreislaenge(std::uint64_t p, std::uint64_t a, std::uint64_t b,
                                  std::uint64_t x0) {
    std::uint64_t x = x0, laenge = 0;
    do {
        x = static_cast<std::uint64_t>((static_cast<U128>(a) * inversesModulo(x, p) + b) % p);
        ++laenge;
    } while (x != x0 && laenge <= p);
    return laenge;
}

bool xorshiftVoll(unsigned a, unsigned b, unsigned c) {
    // A 32×32 matrix over F2 by the images of the unit vectors.
    using Matrix = std::array<std::uint32_t, 32>;
    // m[i] is the image of unit vector i, so a matrix is applied by XOR-ing the columns for the
    // set bits of v.
    const auto anwenden = [](const Matrix& m, std::uint32_t v) {
        std::uint32_t bild = 0;
        for (unsigned i = 0; i < 32; ++i) {
            bild ^= ((v >> i) & 1U) != 0 ? m[i] : 0;
        }
        return bild;
    };
    const auto mal = [&](const Matrix& links, const Matrix& rechts) {
        Matrix ergebnis{};
        for (std::size_t i = 0; i < 32; ++i) {
            // Column i of the product is links applied to column i of rechts, so the result is
            // links∘rechts.
            ergebnis[i] = anwenden(links, rechts[i]);
        }
        return ergebnis;
    };
    Matrix einheit{}, schritt{};
    for (unsigned i = 0; i < 32; ++i) {
        einheit[i] = std::uint32_t{1} << i;
        std::uint32_t x = einheit[i];
        x ^= x << a;
        x ^= x >> b;
        x ^= x << c;
        schritt[i] = x;
    }
    const auto potenz = [&](std::uint64_t n) {
        Matrix ergebnis = einheit, basis = schritt;
        while (n > 0) {
            if ((n & 1U) != 0) {
                ergebnis = mal(ergebnis, basis);
            }
            basis = mal(basis, basis);
            n >>= 1U;
        }
        return ergebnis;
    };
    constexpr std::uint64_t gruppe = 0xFFFFFFFFULL; // 3 · 5 · 17 · 257 · 65537
    if (potenz(gruppe) != einheit) {
        return false;
    }
    for (const std::uint64_t q : {3ULL, 5ULL, 17ULL, 257ULL, 65537ULL}) {
        if (potenz(gruppe / q) == einheit) {
            return false;
        }
    }
    return true;
}

std::optional<RhoForm> rhoForm(std::uint64_t start,
                               const std::function<std::uint64_t(std::uint64_t)>& schritt,
                               std::uint64_t grenze) {
    // Brent: the cycle's length by doubling stretches, then its start by two pointers
    // that far apart.
    std::uint64_t potenz = 1, kreis = 1, schritte = 0;
    // hase starts one step ahead. schritte counts only the steps taken inside the loop.
    std::uint64_t schildkroete = start, hase = schritt(start);
    while (schildkroete != hase) {
        if (++schritte > grenze) {
            return std::nullopt;
        }
        // Once a stretch reaches the current power of two, the tortoise jumps to the hare and the
        // stretch doubles. At the meeting, kreis is the cycle length.
        if (potenz == kreis) {
            schildkroete = hase;
            potenz *= 2;
            kreis = 0;
        }
        hase = schritt(hase);
        ++kreis;
    }
    std::uint64_t vorn = start, hinten = start;
    // With hinten kreis steps ahead, the two pointers meet first at the cycle's start. For
    // 0→1→2→3→1 the result is vorlauf 1 and kreis 3.
    for (std::uint64_t i = 0; i < kreis; ++i) {
        hinten = schritt(hinten);
    }
    std::uint64_t vorlauf = 0;
    while (vorn != hinten) {
        vorn = schritt(vorn);
        hinten = schritt(hinten);
        ++vorlauf;
    }
    return RhoForm{vorlauf, kreis};
}

} // namespace tyvarin::familien
