#include "tools/Zahlentheorie.h"

#include "analyse/Faktorisierung.h"
#include "generator/GanzGenerator.h"
#include "settings/Zahl.h"

#include <array>
#include <cmath>

namespace tyvarin {

namespace {

constexpr std::array<std::string_view, 2> modulFehlerZeilen = {
    "M muss eine ganze Zahl von",
    "1 bis 2^64 sein.",
};

constexpr std::array<std::string_view, 2> multiplikatorFehlerZeilen = {
    "a muss zwischen 0 und",
    "2147483647 liegen.",
};

// Whole, at least 1 and at most 2^53 - 1; NaN fails every comparison.
bool istGueltigerModul(double m) {
    return m >= 1.0 && m <= groessterModul && std::floor(m) == m;
}

bool istGueltigerMultiplikator(double aGerundet) {
    return aGerundet >= kleinsterMultiplikator && aGerundet <= groessterMultiplikator;
}

// The same quotient test as the trial loop: both quotients in double
// arithmetic. Exact for m below 2^53, where a non-whole quotient m / t lies at
// least 1 / t away from every whole number.
bool teilt(double m, std::int32_t t) {
    const double quotient = m / t;
    return std::floor(quotient) == quotient;
}

// The smallest divisor t with 2 <= t <= round(sqrt(m)), or 0 if there is none.
std::int32_t kleinsterTeiler(double m) {
    const auto w = static_cast<std::int32_t>(rundeGerade(std::sqrt(m)));
    for (std::int32_t t = 2; t <= w; ++t) {
        if (teilt(m, t)) {
            return t;
        }
    }
    return 0;
}

} // namespace

std::span<const std::string_view> fehlerZeilen(ZahlentheorieFehler fehler) {
    switch (fehler) {
    case ZahlentheorieFehler::ModulUngueltig:
        return modulFehlerZeilen;
    case ZahlentheorieFehler::MultiplikatorUngueltig:
        return multiplikatorFehlerZeilen;
    case ZahlentheorieFehler::Keiner:
        break;
    }
    return {};
}

GgtErgebnis ggT(double aGelesen, double mGelesen) {
    GgtErgebnis ergebnis;
    ergebnis.m = mGelesen;
    ergebnis.a = rundeGerade(aGelesen);
    if (!istGueltigerModul(mGelesen)) {
        ergebnis.fehler = ZahlentheorieFehler::ModulUngueltig;
        return ergebnis;
    }
    if (!istGueltigerMultiplikator(ergebnis.a)) {
        ergebnis.fehler = ZahlentheorieFehler::MultiplikatorUngueltig;
        return ergebnis;
    }
    // From here on m >= 1 and 0 <= a < 2^31 are whole, so each step is an exact
    // remainder and the pair shrinks until one of them is 0.
    std::int32_t a = alsGanz32(ergebnis.a);
    ergebnis.a = a; // drops the sign of a rounded -0
    double m = mGelesen;
    do {
        if (m <= a) {
            a = alsGanz32(a - std::floor(a / m) * m);
        }
        if (a != 0 && a <= m) {
            m = m - std::floor(m / a) * a;
        }
    } while (a * m != 0.0);
    ergebnis.ggt = a + m;
    return ergebnis;
}

std::vector<double> Faktorzerlegung::faktoren() const {
    std::vector<double> alle = teiler;
    if (restDrucken()) {
        alle.push_back(rest);
    }
    return alle;
}

Faktorzerlegung zerlegeInFaktoren(double mGelesen) {
    Faktorzerlegung zerlegung;
    zerlegung.m = mGelesen;
    if (!istGueltigerModul(mGelesen)) {
        zerlegung.fehler = ZahlentheorieFehler::ModulUngueltig;
        return zerlegung;
    }
    double m = mGelesen;
    // Each pass finds the smallest divisor of what is left, which is prime, and
    // starts again at 2 on the quotient.
    for (std::int32_t t = kleinsterTeiler(m); t != 0; t = kleinsterTeiler(m)) {
        zerlegung.teiler.push_back(t);
        zerlegung.zerlegbar = true;
        m = m / t;
    }
    zerlegung.rest = m;
    return zerlegung;
}

GanzerGgt ganzGgT(U128 a, U128 m) {
    GanzerGgt ergebnis{a, m, std::nullopt, ZahlentheorieFehler::Keiner};
    if (m < 1 || m > zweiHoch64) {
        ergebnis.fehler = ZahlentheorieFehler::ModulUngueltig;
        return ergebnis;
    }
    if (a > zweiHoch64) {
        ergebnis.fehler = ZahlentheorieFehler::MultiplikatorUngueltig;
        return ergebnis;
    }
    // The alternating remainders of the double loop, exact: their survivor is gcd(a, m),
    // with gcd(0, m) = m.
    while (a != 0 && m != 0) {
        if (m <= a) {
            a %= m;
        } else {
            m %= a;
        }
    }
    ergebnis.ggt = a + m;
    return ergebnis;
}

GanzeZerlegung ganzZerlegen(U128 m) {
    GanzeZerlegung zerlegung;
    zerlegung.m = m;
    if (m < 1 || m > zweiHoch64) {
        zerlegung.fehler = ZahlentheorieFehler::ModulUngueltig;
        return zerlegung;
    }
    for (const PrimPotenz& p : primfaktoren(m)) {
        for (int k = 0; k < p.e; ++k) {
            zerlegung.teiler.push_back(p.p);
        }
    }
    // Trial division ends each run on the largest factor, which it prints as the rest.
    zerlegung.rest = 1;
    if (!zerlegung.teiler.empty()) {
        zerlegung.rest = zerlegung.teiler.back();
        zerlegung.teiler.pop_back();
    }
    zerlegung.zerlegbar = !zerlegung.teiler.empty();
    return zerlegung;
}

} // namespace tyvarin
