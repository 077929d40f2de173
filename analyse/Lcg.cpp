/*
 * Reads a generator's a, b, M and start into exact whole numbers and checks them, and supplies
 * modular powers, gcd and the sequence term. ausDouble sorts each double into a kind. pruefen then
 * tests the kinds in a fixed order, so the first failing rule picks the one message. lcgAusLauf
 * prefers a run's exact values and sends them through the same checks.
 */
#include "analyse/Lcg.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tyvarin {

namespace {

// A field value as the analysis reads it.
struct FeldWert {
    enum class Art { ganz, nichtGanz, negativ, zuGross };
    Art art = Art::ganz;
    U128 wert = 0;
};

FeldWert ausDouble(double v) {
    // NaN and infinities count as not whole.
    if (!std::isfinite(v) || v != std::floor(v)) {
        return {FeldWert::Art::nichtGanz, 0};
    }
    if (v < 0.0) {
        return {FeldWert::Art::negativ, 0};
    }
    // 2^64 itself passes; its cast below is exact.
    if (v > 18446744073709551616.0) { // 2^64, exact as a double
        return {FeldWert::Art::zuGross, 0};
    }
    return {FeldWert::Art::ganz, static_cast<U128>(v)};
}

// a, b, M, start in this order.
LcgLesen pruefen(const std::array<FeldWert, 4>& w) {
    using Art = FeldWert::Art;
    LcgLesen ergebnis;
    // Only a, b and M are tested here; a fractional start falls to the nichtNegativ message.
    if (std::any_of(w.begin(), w.begin() + 3,
                    [](const FeldWert& f) { return f.art == Art::nichtGanz; })) {
        ergebnis.fehler = nurGanzzahlig;
        return ergebnis;
    }
    // A negative, oversized or zero M all give modulBereich.
    if (w[2].art != Art::ganz || w[2].wert < 1) {
        ergebnis.fehler = modulBereich;
        return ergebnis;
    }
    const std::array<FeldWert, 3> uebrige{w[0], w[1], w[3]};
    if (std::any_of(uebrige.begin(), uebrige.end(), [](const FeldWert& f) {
            return f.art == Art::negativ || f.art == Art::nichtGanz;
        })) {
        ergebnis.fehler = nichtNegativ;
        return ergebnis;
    }
    // Negative values are reported before oversized ones.
    if (std::any_of(uebrige.begin(), uebrige.end(),
                    [](const FeldWert& f) { return f.art == Art::zuGross; })) {
        ergebnis.fehler = hoechstensZweiHoch64;
        return ergebnis;
    }
    ergebnis.parameter = GanzGenerator{w[0].wert, w[1].wert, w[2].wert, w[3].wert};
    return ergebnis;
}

} // namespace

// Square and multiply: exponent 5 = 101b multiplies in basis and basis^4. Starting from rest(1)
// makes every power 0 when m = 1.
std::uint64_t Restklassen::potenz(std::uint64_t basis, U128 exponent) const {
    std::uint64_t ergebnis = rest(1);
    basis = rest(basis);
    while (exponent > 0) {
        if ((exponent & 1U) != 0) {
            ergebnis = produkt(ergebnis, basis);
        }
        basis = produkt(basis, basis);
        exponent >>= 1U;
    }
    return ergebnis;
}

// Euclid's algorithm; gcd(0, 0) is 0.
U128 ggT(U128 x, U128 y) {
    while (y != 0) {
        const U128 r = x % y;
        x = y;
        y = r;
    }
    return x;
}

LcgLesen lcgAusWerten(double a, double b, double M, double start) {
    return pruefen({ausDouble(a), ausDouble(b), ausDouble(M), ausDouble(start)});
}

LcgLesen lcgAusLauf(const GraphikLauf& lauf) {
    if (const std::optional<GanzGenerator>& g = lauf.ganz) {
        const auto ganz = [](U128 w) { return FeldWert{FeldWert::Art::ganz, w}; };
        // Exact values are all of kind ganz, so only M below 1 can fail here.
        return pruefen({ganz(g->a), ganz(g->b), ganz(g->M), ganz(g->start)});
    }
    return lcgAusWerten(lauf.a, lauf.b, lauf.M, lauf.startwert);
}

U128 folgenglied(const GanzGenerator& p, std::uint64_t n) {
    if (n == 0) {
        return p.start;
    }
    // The first step works on the start as it is; it may lie beyond M - 1, and modulo M
    // it steps as its residue does.
    const GanzSchritt schritt(p);
    // The start is reduced before the jump: with M = 10 and start 23 the n steps start from 3.
    return schritt.sprung(static_cast<std::uint64_t>(p.start % schritt.modul()), n);
}

} // namespace tyvarin
