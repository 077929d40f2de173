#include "settings/ZahlText.h"

#include "settings/Zahlformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tyvarin {

namespace {

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

std::size_t ziffernEnde(std::string_view t, std::size_t pos) {
    while (pos < t.size() && istZiffer(t[pos])) {
        ++pos;
    }
    return pos;
}

// For a number text as ZahlLesen scans it (digits, an optional point with digits,
// an optional exponent with digits): the decimal exponent of its leading digit plus
// one, so positive exactly for a value of 1 or more. The exponent saturates far
// beyond the double range.
long long groessenordnung(std::string_view zahl) {
    const std::size_t e = zahl.find_first_of("eE");
    const std::string_view mantisse = zahl.substr(0, e);
    const std::size_t punkt = std::min(mantisse.find('.'), mantisse.size());
    const std::size_t erste = mantisse.find_first_of("123456789");
    if (erste == std::string_view::npos) {
        return 0; // zero is never out of range
    }
    const auto stellen = erste < punkt ? static_cast<long long>(punkt - erste)
                                       : -static_cast<long long>(erste - punkt - 1);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        constexpr long long obergrenze = 1'000'000'000'000'000LL;
        std::size_t p = e + 1;
        const bool minus = zahl[p] == '-';
        if (zahl[p] == '+' || zahl[p] == '-') {
            ++p;
        }
        for (; p < zahl.size(); ++p) {
            exponent = std::min(exponent * 10 + (zahl[p] - '0'), obergrenze);
        }
        if (minus) {
            exponent = -exponent;
        }
    }
    return stellen + exponent;
}

void nullenAbschneiden(std::string& s) {
    if (s.find('.') == std::string::npos) {
        return;
    }
    while (!s.empty() && s.back() == '0') {
        s.pop_back();
    }
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
}

// Digits of |v| with `stellen` significant digits, without sign and without the
// 0 before the point.
std::string betragText(double betrag, int stellen) {
    // The decimal exponent after rounding to the given number of digits.
    const std::string wissenschaftlich = zahlExponent(betrag, stellen - 1, true);
    const auto e = wissenschaftlich.find('E');
    const std::string_view hochzahl = std::string_view(wissenschaftlich).substr(e + 2);
    int exponent = 0;
    std::from_chars(hochzahl.data(), hochzahl.data() + hochzahl.size(), exponent);
    if (wissenschaftlich[e + 1] == '-') {
        exponent = -exponent;
    }

    if (exponent < -4 || exponent >= stellen) {
        std::string mantisse = wissenschaftlich.substr(0, e);
        nullenAbschneiden(mantisse);
        return mantisse + wissenschaftlich.substr(e);
    }
    std::string fest = zahlFest(betrag, stellen - 1 - exponent);
    nullenAbschneiden(fest);
    if (fest.size() > 1 && fest[0] == '0' && fest[1] == '.') {
        fest.erase(0, 1);
    }
    return fest;
}

} // namespace

double ZahlLesen(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    bool negativ = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negativ = text[pos] == '-';
        ++pos;
    }
    const std::size_t anfang = pos;
    std::size_t ende = ziffernEnde(text, pos);
    std::size_t ziffern = ende - anfang;
    if (ende < text.size() && text[ende] == '.') {
        const std::size_t bruchEnde = ziffernEnde(text, ende + 1);
        ziffern += bruchEnde - (ende + 1);
        ende = bruchEnde;
    }
    if (ziffern == 0) {
        return 0.0;
    }
    if (ende < text.size() && (text[ende] == 'e' || text[ende] == 'E')) {
        std::size_t p = ende + 1;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
            ++p;
        }
        const std::size_t expEnde = ziffernEnde(text, p);
        if (expEnde > p) {
            ende = expEnde;
        }
    }
    double wert = 0.0;
    const auto [ptr, ec] =
        std::from_chars(text.data() + anfang, text.data() + ende, wert, std::chars_format::general);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here: tell overflow from underflow by the
        // size of the number, not by the exponent's sign alone, since many leading
        // zeros after the point, or many digits before it, outweigh the exponent.
        const bool klein = groessenordnung(text.substr(anfang, ende - anfang)) <= 0;
        wert = klein ? 0.0 : std::numeric_limits<double>::max();
    } else if (ec != std::errc()) {
        wert = 0.0;
    }
    return negativ ? -wert + 0.0 : wert + 0.0;
}

std::string ZahlText(Zahl z) {
    if (z.typ() == ZahlTyp::Exakt) {
        // Every digit: an exact value must read back as itself.
        return z.ganz() == 0 ? " 0" : " " + std::to_string(z.ganz());
    }
    double v = z.wert();
    if (v == 0.0 || std::isnan(v)) {
        return " 0";
    }
    const char* vorzeichen = v < 0 ? "-" : " ";
    v = std::fabs(v);
    if (std::isinf(v)) {
        return std::string(vorzeichen) + "1.#INF";
    }
    switch (z.typ()) {
    case ZahlTyp::Einfach:
        return vorzeichen + betragText(v, 7);
    case ZahlTyp::Doppelt:
        return vorzeichen + betragText(v, 15);
    default:
        return vorzeichen + zahlFest(v, 0);
    }
}

} // namespace tyvarin
