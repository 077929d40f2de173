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

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

// The field-reading rule of the analysis, in this one place: the number ZahlLesen would
// read at the start of the text (blanks, sign, digits, point, digits, exponent), taken
// exactly. A whole value up to 2^64 comes back as it is; 1e9 and 2.50e1 are whole.
FeldWert ganzzahlLesen(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    bool negativ = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negativ = text[pos] == '-';
        ++pos;
    }
    std::string ziffern;
    long long exponent = 0; // of the last digit in `ziffern`
    for (; pos < text.size() && istZiffer(text[pos]); ++pos) {
        ziffern += text[pos];
    }
    if (pos < text.size() && text[pos] == '.') {
        for (++pos; pos < text.size() && istZiffer(text[pos]); ++pos) {
            ziffern += text[pos];
            --exponent;
        }
    }
    if (ziffern.empty()) {
        return {}; // no number: 0, as ZahlLesen reads it
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t p = pos + 1;
        const bool minus = p < text.size() && text[p] == '-';
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
            ++p;
        }
        long long e = 0;
        for (; p < text.size() && istZiffer(text[p]); ++p) {
            e = std::min(e * 10 + (text[p] - '0'), 1'000'000'000LL); // saturates far out
        }
        exponent += minus ? -e : e;
    }
    ziffern.erase(0, std::min(ziffern.find_first_not_of('0'), ziffern.size()));
    if (ziffern.empty()) {
        return {}; // zero, also -0
    }
    while (ziffern.back() == '0') {
        ziffern.pop_back();
        ++exponent;
    }
    if (exponent < 0) {
        return {FeldWert::Art::nichtGanz, 0};
    }
    if (negativ) {
        return {FeldWert::Art::negativ, 0};
    }
    // 2^64 has 20 digits.
    if (static_cast<long long>(ziffern.size()) + exponent > 20) {
        return {FeldWert::Art::zuGross, 0};
    }
    U128 wert = 0;
    for (const char c : ziffern) {
        wert = wert * 10 + static_cast<unsigned>(c - '0');
    }
    for (long long k = 0; k < exponent; ++k) {
        wert *= 10;
    }
    if (wert > zweiHoch64) {
        return {FeldWert::Art::zuGross, 0};
    }
    return {FeldWert::Art::ganz, wert};
}

FeldWert ausDouble(double v) {
    if (!std::isfinite(v) || v != std::floor(v)) {
        return {FeldWert::Art::nichtGanz, 0};
    }
    if (v < 0.0) {
        return {FeldWert::Art::negativ, 0};
    }
    if (v > 18446744073709551616.0) { // 2^64, exact as a double
        return {FeldWert::Art::zuGross, 0};
    }
    return {FeldWert::Art::ganz, static_cast<U128>(v)};
}

// a, b, M, start in this order.
LcgLesen pruefen(const std::array<FeldWert, 4>& w) {
    using Art = FeldWert::Art;
    LcgLesen ergebnis;
    if (std::any_of(w.begin(), w.begin() + 3,
                    [](const FeldWert& f) { return f.art == Art::nichtGanz; })) {
        ergebnis.fehler = nurGanzzahlig;
        return ergebnis;
    }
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
    if (std::any_of(uebrige.begin(), uebrige.end(),
                    [](const FeldWert& f) { return f.art == Art::zuGross; })) {
        ergebnis.fehler = hoechstensZweiHoch64;
        return ergebnis;
    }
    ergebnis.parameter = GanzGenerator{w[0].wert, w[1].wert, w[2].wert, w[3].wert};
    return ergebnis;
}

} // namespace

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

AffineAbbildung Restklassen::affinePotenz(AffineAbbildung f, U128 n) const {
    AffineAbbildung ergebnis{rest(1), 0};
    f = {rest(f.faktor), rest(f.summand)};
    while (n > 0) {
        if ((n & 1U) != 0) {
            // ergebnis after f: the maps commute, since both are powers of the same map.
            ergebnis = {produkt(f.faktor, ergebnis.faktor), anwenden(f, ergebnis.summand)};
        }
        f = {produkt(f.faktor, f.faktor), anwenden(f, f.summand)};
        n >>= 1U;
    }
    return ergebnis;
}

U128 ggT(U128 x, U128 y) {
    while (y != 0) {
        const U128 r = x % y;
        x = y;
        y = r;
    }
    return x;
}

LcgLesen lcgAusTexten(std::string_view a, std::string_view b, std::string_view M,
                      std::string_view start) {
    return pruefen({ganzzahlLesen(a), ganzzahlLesen(b), ganzzahlLesen(M), ganzzahlLesen(start)});
}

LcgLesen lcgAusWerten(double a, double b, double M, double start) {
    return pruefen({ausDouble(a), ausDouble(b), ausDouble(M), ausDouble(start)});
}

U128 folgenglied(const GanzGenerator& p, std::uint64_t n) {
    if (n == 0) {
        return p.start;
    }
    // The first step works on the start as it is; it may lie beyond M - 1, and modulo M
    // it steps as its residue does.
    const Restklassen r(p.M);
    const AffineAbbildung schritt{r.rest(p.a), r.rest(p.b)};
    return r.anwenden(r.affinePotenz(schritt, n), r.rest(p.start));
}

} // namespace tyvarin
