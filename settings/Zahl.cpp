/*
 * Implements Zahl's arithmetic and whole-number conversions. +, - and * go through rechne, which
 * takes the result type from breiter and sends whole results to ganzesErgebnis to keep or widen
 * their type; division always gives a double. alsGanz16 builds on alsGanz32's rounding and
 * capping.
 */
#include "settings/Zahl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tyvarin {

namespace {

ZahlTyp breiter(ZahlTyp l, ZahlTyp r) {
    const ZahlTyp t = std::max(l, r);
    // An Exakt operand makes the result Doppelt, computed from its nearest double rather than its
    // integer.
    if (t == ZahlTyp::Exakt) {
        return ZahlTyp::Doppelt;
    }
    // Two empty operands compute as Ganz16, so Leer + Leer gives the int16 0.
    return t == ZahlTyp::Leer ? ZahlTyp::Ganz16 : t;
}

// A whole-number result keeps its type if it fits, otherwise it widens.
Zahl ganzesErgebnis(ZahlTyp typ, double exakt) {
    // Ganz16 30000 + Ganz16 30000 = 60000 exceeds 32767 and comes back as Ganz32 60000.
    if (typ == ZahlTyp::Ganz16 && exakt >= std::numeric_limits<std::int16_t>::min() &&
        exakt <= std::numeric_limits<std::int16_t>::max()) {
        return Zahl::ganz16(static_cast<std::int16_t>(exakt));
    }
    if (exakt >= std::numeric_limits<std::int32_t>::min() &&
        exakt <= std::numeric_limits<std::int32_t>::max()) {
        return Zahl::ganz32(static_cast<std::int32_t>(exakt));
    }
    return Zahl::doppelt(exakt);
}

template <typename Op> Zahl rechne(Zahl l, Zahl r, Op op) {
    const ZahlTyp typ = breiter(l.typ(), r.typ());
    switch (typ) {
    case ZahlTyp::Doppelt:
        return Zahl::doppelt(op(l.wert(), r.wert()));
    case ZahlTyp::Einfach:
        // Converting both operands to float makes the operation run in single precision.
        return Zahl::einfach(op(static_cast<float>(l.wert()), static_cast<float>(r.wert())));
    default:
        // Sums, differences and products of two int32 values are exact in a double
        // only up to 2^53; products may exceed that, and then the double result is used.
        return ganzesErgebnis(typ, op(l.wert(), r.wert()));
    }
}

} // namespace

Zahl operator+(Zahl l, Zahl r) {
    return rechne(l, r, [](auto x, auto y) { return x + y; });
}
Zahl operator-(Zahl l, Zahl r) {
    return rechne(l, r, [](auto x, auto y) { return x - y; });
}
Zahl operator*(Zahl l, Zahl r) {
    return rechne(l, r, [](auto x, auto y) { return x * y; });
}
Zahl operator/(Zahl l, Zahl r) {
    return Zahl::doppelt(l.wert() / r.wert());
}

Zahl abrunden(Zahl z) {
    switch (z.typ()) {
    case ZahlTyp::Doppelt:
        return Zahl::doppelt(std::floor(z.wert()));
    case ZahlTyp::Einfach:
        return Zahl::einfach(std::floor(static_cast<float>(z.wert())));
    case ZahlTyp::Leer:
        // An empty value floors to the int16 0.
        return Zahl::ganz16(0);
    default: // whole already
        return z;
    }
}

double rundeGerade(double v) {
    return std::nearbyint(v); // the default rounding mode rounds halves to even
}

std::int32_t alsGanz32(double v) {
    // NaN yields 0.
    if (std::isnan(v)) {
        return 0;
    }
    const double r = rundeGerade(v);
    // Clamping on the rounded double keeps out-of-range values and infinities away from the cast,
    // e.g. 3e9 gives 2147483647.
    if (r <= std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (r >= std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(r);
}

std::int16_t alsGanz16(double v) {
    const std::int32_t r = alsGanz32(v);
    // E.g. 40000.5 rounds to 40000 in alsGanz32, then clamps to 32767.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(
        r, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

} // namespace tyvarin
