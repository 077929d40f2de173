#include "generator/GanzLesen.h"

#include "settings/Grenzen.h"
#include "settings/Zahl.h"
#include "settings/ZahlText.h"

#include <cmath>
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
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(wert % 10)));
        wert /= 10;
    } while (wert > 0);
    return ziffern;
}

GeneratorEinstellung generatorLesen(std::string_view a, std::string_view b, std::string_view M,
                                    std::string_view start, StartRegel regel) {
    GeneratorEinstellung e;
    // The corrections of the settings reader: the replaced values are whole.
    const Korrigiert m = modulKorrigieren(ZahlLesen(M));
    const Korrigiert korrA = nichtNegativKorrigieren(ZahlLesen(a));
    const Korrigiert korrB = nichtNegativKorrigieren(ZahlLesen(b));
    e.M = m.wert.wert();
    e.a = korrA.wert.wert();
    e.b = korrB.wert.wert();
    const auto ganz = [](const Korrigiert& k, std::string_view text) -> std::optional<U128> {
        if (k.ersetzt) {
            return static_cast<U128>(k.wert.wert());
        }
        return ganzLesen(text);
    };
    const std::optional<U128> ganzM = ganz(m, M);
    const std::optional<U128> ganzA = ganz(korrA, a);
    const std::optional<U128> ganzB = ganz(korrB, b);

    const double t = ZahlLesen(start);
    std::optional<U128> ganzStart = ganzLesen(start);
    if (regel == StartRegel::gerundet) {
        // The list command's rounding to a 32-bit whole number; a whole text keeps its
        // exact value, so that a run continues from the 20-digit value it wrote back.
        const std::int32_t gerundet = alsGanz32(t);
        e.start = gerundet;
        if (!ganzStart && gerundet >= 0) {
            ganzStart = static_cast<U128>(gerundet);
        }
    } else {
        e.start = t;
    }
    if (ganzM && ganzA && ganzB && ganzStart && *ganzM <= zweiHoch64) {
        e.ganz = GanzGenerator{*ganzA, *ganzB, *ganzM, *ganzStart};
    }
    return e;
}

std::size_t nichtGanzesFeld(std::string_view a, std::string_view b, std::string_view M,
                            std::string_view /*start: the field left when a, b and M are whole*/) {
    const std::array<std::string_view, 3> felder = {a, b, M};
    for (std::size_t k = 0; k < felder.size(); ++k) {
        if (ZahlLesen(felder[k]) > 0.0 && !ganzLesen(felder[k])) {
            return k;
        }
    }
    return 3;
}

} // namespace tyvarin
