// The decimal reader and the display text. The input is read as a text, and its
// first bytes also as the bit pattern of a double, a single and whole numbers.
#include "Pruefen.h"
#include "settings/Zahl.h"
#include "settings/ZahlText.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

using namespace tyvarin;

namespace {

template <typename T> T bitmuster(const std::uint8_t* daten) {
    T wert;
    std::memcpy(&wert, daten, sizeof(T));
    return wert;
}

// The value rounded to the given number of significant digits by the C library,
// as the reader should give it back; beyond the double range the reader caps.
double aufStellenGerundet(double v, int stellen) {
    std::array<char, 64> puffer{};
    std::snprintf(puffer.data(), puffer.size(), "%.*e", stellen - 1, v);
    const double gerundet = std::strtod(puffer.data(), nullptr);
    if (std::isinf(gerundet)) {
        return std::copysign(std::numeric_limits<double>::max(), gerundet);
    }
    return gerundet;
}

// The shape of a display text: a blank or "-", then digits with at most one point
// and an optional exponent; no 0 before the point; at most `stellen` significant
// digits; no trailing zeros after a point.
void formPruefen(const std::string& text, double v, int stellen) {
    FUZZ_PRUEFEN(text.size() >= 2);
    FUZZ_PRUEFEN(text[0] == (v < 0 ? '-' : ' '));
    if (v == 0) {
        FUZZ_PRUEFEN(text == " 0");
        return;
    }
    const std::string_view betrag = std::string_view(text).substr(1);
    const std::size_t e = betrag.find('E');
    const std::string_view mantisse = betrag.substr(0, e);
    FUZZ_PRUEFEN(!mantisse.empty() && mantisse[0] != '0');
    FUZZ_PRUEFEN(mantisse.find_first_not_of("0123456789.") == std::string_view::npos);
    const std::size_t punkt = mantisse.find('.');
    if (punkt != std::string_view::npos) {
        FUZZ_PRUEFEN(mantisse.find('.', punkt + 1) == std::string_view::npos);
        FUZZ_PRUEFEN(mantisse.back() != '0' && mantisse.back() != '.');
    }
    int signifikant = 0;
    bool begonnen = false;
    for (const char c : mantisse) {
        begonnen = begonnen || (c >= '1' && c <= '9');
        signifikant += begonnen && c != '.' ? 1 : 0;
    }
    FUZZ_PRUEFEN(signifikant >= 1 && signifikant <= stellen);
    if (e != std::string_view::npos) {
        const std::string_view exponent = betrag.substr(e + 1);
        FUZZ_PRUEFEN(exponent.size() >= 3 && (exponent[0] == '+' || exponent[0] == '-'));
        FUZZ_PRUEFEN(exponent.find_first_not_of("0123456789", 1) == std::string_view::npos);
    }
}

void doppeltPruefen(double v) {
    if (!std::isfinite(v)) {
        return;
    }
    const std::string text = ZahlText(Zahl::doppelt(v));
    formPruefen(text, v, 15);
    FUZZ_PRUEFEN(ZahlLesen(text) == aufStellenGerundet(v, 15));
    // The text of the value read back is the same text.
    FUZZ_PRUEFEN(ZahlText(Zahl::doppelt(ZahlLesen(text))) == text);
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        FUZZ_PRUEFEN(text.find_first_of(".E") == std::string::npos);
    }
}

void einfachPruefen(float f) {
    if (!std::isfinite(f)) {
        return;
    }
    const double v = f;
    const std::string text = ZahlText(Zahl::einfach(f));
    formPruefen(text, v, 7);
    FUZZ_PRUEFEN(ZahlLesen(text) == aufStellenGerundet(v, 7));
}

void ganzPruefen(std::int32_t v) {
    const std::string erwartet = (v < 0 ? "-" : " ") + std::to_string(std::abs(std::int64_t{v}));
    FUZZ_PRUEFEN(ZahlText(Zahl::ganz32(v)) == erwartet);
    FUZZ_PRUEFEN(ZahlLesen(erwartet) == v);
    const auto kurz = static_cast<std::int16_t>(v);
    FUZZ_PRUEFEN(ZahlLesen(ZahlText(Zahl::ganz16(kurz))) == kurz);
}

// The C library reads the same numbers where the text holds nothing it would read
// differently (other white space, hexadecimal, "inf", "nan").
bool nurDezimalZeichen(std::string_view text) {
    return text.find_first_not_of(" \t+-.0123456789eE") == std::string_view::npos;
}

void lesenPruefen(std::string_view text) {
    const double v = ZahlLesen(text);
    FUZZ_PRUEFEN(std::isfinite(v));
    // The number ends before a character that cannot belong to it.
    FUZZ_PRUEFEN(ZahlLesen(std::string(text) + ",") == v);
    if (nurDezimalZeichen(text)) {
        const std::string kopie(text);
        double erwartet = std::strtod(kopie.c_str(), nullptr);
        if (std::isinf(erwartet)) {
            erwartet = std::copysign(std::numeric_limits<double>::max(), erwartet);
        }
        FUZZ_PRUEFEN(v == erwartet);
    }
    doppeltPruefen(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    lesenPruefen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    if (groesse >= sizeof(double)) {
        doppeltPruefen(bitmuster<double>(daten));
    }
    if (groesse >= sizeof(float)) {
        einfachPruefen(bitmuster<float>(daten));
        ganzPruefen(bitmuster<std::int32_t>(daten));
    }
    return 0;
}
