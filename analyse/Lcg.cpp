#include "analyse/Lcg.h"

#include "settings/ZahlText.h"

#include <cmath>

namespace tyvarin {

namespace {

bool ganzUndNichtNegativ(double v) {
    return std::isfinite(v) && v >= 0.0 && v == std::floor(v);
}

} // namespace

LcgLesen lcgAusTexten(std::string_view a, std::string_view b, std::string_view M,
                      std::string_view start) {
    return lcgAusWerten(ZahlLesen(a), ZahlLesen(b), ZahlLesen(M), ZahlLesen(start));
}

LcgLesen lcgAusWerten(double aWert, double bWert, double mWert, double startWert) {
    LcgLesen ergebnis;
    if (!ganzUndNichtNegativ(mWert) || mWert < 1.0 || mWert >= exakteGrenzeDoppelt) {
        ergebnis.fehler = "M muss ganz sein, von 1 bis 2^53 - 1";
        return ergebnis;
    }
    if (!ganzUndNichtNegativ(aWert) || !ganzUndNichtNegativ(bWert) ||
        !ganzUndNichtNegativ(startWert)) {
        ergebnis.fehler = "a, b und Start müssen ganz und >= 0 sein";
        return ergebnis;
    }
    if (aWert >= exakteGrenzeDoppelt || bWert >= exakteGrenzeDoppelt ||
        startWert >= exakteGrenzeDoppelt) {
        ergebnis.fehler = "a, b und Start müssen unter 2^53 liegen";
        return ergebnis;
    }
    LcgParameter p;
    p.a = static_cast<std::uint64_t>(aWert);
    p.b = static_cast<std::uint64_t>(bWert);
    p.M = static_cast<std::uint64_t>(mWert);
    p.start = static_cast<std::uint64_t>(startWert);
    const auto schritt = [&](std::uint64_t x) { return static_cast<U128>(p.a) * x + p.b; };
    if (!schrittExakt(p.a, p.b, p.M)) {
        ergebnis.fehler = "a·(M - 1) + b muss unter 2^53 liegen";
        return ergebnis;
    }
    if (p.start >= p.M && schritt(p.start) >= exakteGrenze) {
        ergebnis.fehler = "a·Start + b muss unter 2^53 liegen";
        return ergebnis;
    }
    ergebnis.parameter = p;
    return ergebnis;
}

std::uint64_t folgenglied(const LcgParameter& p, std::uint64_t n) {
    if (n == 0) {
        return p.start;
    }
    // The first step works on the start as it is; it may lie beyond M - 1.
    const auto erster = static_cast<std::uint64_t>((static_cast<U128>(p.a) * p.start + p.b) % p.M);
    return anwenden(affinePotenz({p.a, p.b}, n - 1, p.M), erster, p.M);
}

} // namespace tyvarin
