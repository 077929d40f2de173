#include "bilder/GeneratorLesen.h"

#include "generator/GanzLesen.h"
#include "settings/ZahlText.h"

#include <cmath>

namespace tyvarin {

namespace {

// Beyond every value the pictures take, and still far from the end of U128.
constexpr U128 zuGross = zweiHoch64 + 1;

// The value of a field text by the generator's one rule for exact whole values, or
// nothing when it is not a whole number >= 0; values above 2^64 come back as zuGross.
std::optional<U128> ganzWert(std::string_view text) {
    if (const std::optional<U128> wert = ganzLesen(text)) {
        return wert;
    }
    const double v = ZahlLesen(text);
    if (!std::isfinite(v) || v < 0.0 || v != std::floor(v)) {
        return std::nullopt;
    }
    return zuGross;
}

} // namespace

GanzLesen ganzGeneratorLesen(std::string_view a, std::string_view b, std::string_view M,
                             std::string_view start) {
    GanzLesen ergebnis;
    const std::optional<U128> m = ganzWert(M);
    if (!m || *m < 1 || *m > zweiHoch64) {
        ergebnis.fehler = "M muss ganz sein, von 1 bis 2^64";
        return ergebnis;
    }
    const std::optional<U128> wa = ganzWert(a);
    const std::optional<U128> wb = ganzWert(b);
    const std::optional<U128> ws = ganzWert(start);
    if (!wa || !wb || !ws) {
        ergebnis.fehler = "a, b und Start müssen ganz und >= 0 sein";
        return ergebnis;
    }
    if (*wa > zweiHoch64 || *wb > zweiHoch64 || *ws > zweiHoch64) {
        ergebnis.fehler = "a, b und Start dürfen höchstens 2^64 sein";
        return ergebnis;
    }
    ergebnis.generator = GanzGenerator{*wa, *wb, *m, *ws};
    return ergebnis;
}

} // namespace tyvarin
