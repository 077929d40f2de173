#include "settings/Zahlformat.h"

#include <charconv>

namespace tyvarin {

namespace {

// printf reads a negative precision as none given: six digits.
int genauigkeit(int angegeben) {
    return angegeben < 0 ? 6 : angegeben;
}

std::string schreiben(double v, std::chars_format art, int genau) {
    // The widest text: 309 digits before the point of the largest double, the point,
    // the asked digits, sign and exponent.
    std::string text(static_cast<std::size_t>(genau) + 330, '\0');
    const auto [ende, fehler] =
        std::to_chars(text.data(), text.data() + text.size(), v, art, genau);
    text.resize(fehler == std::errc() ? static_cast<std::size_t>(ende - text.data()) : 0);
    return text;
}

} // namespace

std::string zahlFest(double v, int nachkomma) {
    return schreiben(v, std::chars_format::fixed, genauigkeit(nachkomma));
}

std::string zahlExponent(double v, int nachkomma, bool gross) {
    std::string text = schreiben(v, std::chars_format::scientific, genauigkeit(nachkomma));
    if (gross) {
        for (char& c : text) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
    }
    return text;
}

std::string zahlKurz(double v, int stellen) {
    return schreiben(v, std::chars_format::general, genauigkeit(stellen));
}

std::optional<double> zahlAusText(std::string_view text) {
    std::string_view rest = text;
    // from_chars takes no plus sign; printf never writes one for these texts, but a
    // reader of "%g" (strtod) does.
    if (!rest.empty() && rest.front() == '+') {
        rest.remove_prefix(1);
        if (!rest.empty() && rest.front() == '-') {
            return std::nullopt;
        }
    }
    double wert = 0.0;
    const auto [ende, fehler] =
        std::from_chars(rest.data(), rest.data() + rest.size(), wert, std::chars_format::general);
    if (fehler != std::errc() || ende != rest.data() + rest.size()) {
        return std::nullopt;
    }
    return wert;
}

} // namespace tyvarin
