/*
 * Turns results into text: p-values in the reference's notation, a statistic's label with its law,
 * and numbers for CSV export.
 */
#include "statistik/Ergebnis.h"

#include "settings/Zahlformat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tyvarin::statistik {

namespace {

// "%.1e" with a short exponent: 4.0e-3.
std::string kurzExponent(double v) {
    std::string text = zahlExponent(v, 1);
    // "4.0e-03" -> "4.0e-3"
    const auto e = text.find('e');
    // Drops one zero right after the exponent's sign, so a three-digit exponent such as e-120
    // stays whole.
    if (e != std::string::npos && e + 2 < text.size() && text[e + 2] == '0') {
        text.erase(e + 2, 1);
    }
    return text;
}

} // namespace

std::string pText(double p) {
    // NaN is tested first, since every comparison below is false for it.
    if (std::isnan(p)) {
        return "-";
    }
    if (p < 1e-300) {
        return "eps";
    }
    if (p > 1.0 - 1e-15) {
        return "1 - eps1";
    }
    if (p >= 0.01 && p <= 0.99) {
        return zahlFest(p, 2);
    }
    if (p < 0.01) {
        return kurzExponent(p);
    }
    // What remains lies above 0.99: p = 0.99975 gives "1 - 2.5e-4".
    return "1 - " + kurzExponent(1.0 - p);
}

std::string statistikText(const Statistik& s) {
    auto klein = [](std::string t) {
        for (char& c : t) {
            // Only ASCII letters are lowered, so umlauts must match exactly.
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        return t;
    };
    if (s.gesetz.empty() || klein(s.gesetz) == klein(s.name)) {
        return s.name;
    }
    return s.name + ", " + s.gesetz;
}

std::string csvZahl(double v) {
    std::array<char, 64> puffer{};
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), v,
                                              std::chars_format::general, 17);
    (void)fehler;
    return {puffer.data(), ende};
}

} // namespace tyvarin::statistik
