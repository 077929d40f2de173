#include "settings/Grenzen.h"

#include <cmath>

namespace tyvarin {

namespace {

// A limit too small to be a normal double (1e-320 from a file) reads as 0: it has no
// scroll bar position and no display text other than 0, so every command that reads
// the text, before and after a run wrote it back, takes the same range.
double normal(double v) {
    return std::fpclassify(v) == FP_SUBNORMAL ? 0.0 : v;
}

} // namespace

AchsenGrenzen grenzenKorrigieren(double unten, double oben) {
    unten = normal(unten);
    oben = normal(oben);
    AchsenGrenzen g{Zahl::doppelt(unten), Zahl::doppelt(oben)};
    if (g.unten.wert() <= 0) {
        g.unten = Zahl::ganz16(0);
    }
    if (g.unten.wert() >= 1) {
        g.unten = Zahl::doppelt(0.9);
    }
    if (g.oben.wert() <= 0) {
        g.oben = Zahl::doppelt(0.1);
    }
    if (g.oben.wert() >= 1) {
        g.oben = Zahl::ganz16(1);
    }
    if (g.oben.wert() <= g.unten.wert()) {
        g.unten = Zahl::ganz16(0);
    }
    return g;
}

Korrigiert modulKorrigieren(double m) {
    if (m < 2) {
        return {Zahl::ganz16(2), true};
    }
    return {Zahl::doppelt(m), false};
}

Korrigiert nichtNegativKorrigieren(double v) {
    if (v <= 0) {
        return {Zahl::ganz16(0), true};
    }
    return {Zahl::doppelt(v), false};
}

} // namespace tyvarin
