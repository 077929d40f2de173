/*
 * Reads a decimal text (leading blanks, a sign, digits, a point, an exponent) as an exact whole
 * number from 0 to 2^64, or nullopt where it is negative, keeps a fraction or exceeds 2^64;
 * ganzText writes such a value back as plain digits.
 */
#include "generator/GanzLesen.h"

#include <algorithm>
#include <string>

namespace tyvarin {

namespace {

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<U128> ganzLesen(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    bool negativ = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negativ = text[pos] == '-';
        ++pos;
    }
    // The digits without the point, and how many of them stand after it.
    std::string ziffern;
    // The power of ten on the collected digits: each digit after the point lowers it by one, so
    // "2.5e1" gives digits "25" with exponent -1 + 1 = 0, that is 25.
    long long exponent = 0;
    while (pos < text.size() && istZiffer(text[pos])) {
        ziffern += text[pos++];
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && istZiffer(text[pos])) {
            ziffern += text[pos++];
            --exponent;
        }
    }
    if (ziffern.empty()) {
        return U128{0}; // no number: ZahlLesen reads 0
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t p = pos + 1;
        const bool minus = p < text.size() && text[p] == '-';
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
            ++p;
        }
        long long e = 0;
        bool gelesen = false;
        for (; p < text.size() && istZiffer(text[p]); ++p) {
            constexpr long long obergrenze = 1'000'000'000LL; // far beyond any whole value here
            // The cap keeps e * 10 from overflowing long long on a very long exponent.
            e = std::min(e * 10 + (text[p] - '0'), obergrenze);
            gelesen = true;
        }
        if (gelesen) {
            exponent += minus ? -e : e;
        }
    }
    const std::size_t erste = ziffern.find_first_not_of('0');
    if (erste == std::string::npos) {
        return U128{0}; // zero, whatever its sign and exponent
    }
    if (negativ) {
        return std::nullopt;
    }
    ziffern.erase(0, erste);
    // Trailing zeros move into the exponent: "7.000" gives "7000" with -3, then "7" with 0, a
    // whole 7.
    while (ziffern.back() == '0') {
        ziffern.pop_back();
        ++exponent;
    }
    if (exponent < 0) {
        return std::nullopt; // a fraction remains
    }
    // 2^64 has 20 digits: anything longer is too large.
    if (static_cast<long long>(ziffern.size()) + exponent > 20) {
        return std::nullopt;
    }
    U128 wert = 0;
    for (const char c : ziffern) {
        wert = wert * 10 + static_cast<unsigned>(c - '0');
    }
    for (long long k = 0; k < exponent; ++k) {
        wert *= 10;
    }
    if (wert > zweiHoch64) {
        return std::nullopt;
    }
    return wert;
}

std::string ganzText(U128 wert) {
    std::string ziffern;
    do {
        // The do-while writes "0" for zero.
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(wert % 10)));
        wert /= 10;
    } while (wert > 0);
    return ziffern;
}

} // namespace tyvarin
