/*
 * Chooses the form in which a run keeps its exact start value, and advances one iteration by
 * shifting x, xVor1 and xVor2.
 */
#include "lauf/LaufGenerator.h"

namespace tyvarin {

Zahl laufStartZahl(U128 start, bool startRunden) {
    if (startRunden && start <= 2147483647U) {
        return Zahl::ganz32(static_cast<std::int32_t>(start));
    }
    // A double holds every whole number below 2^53 exactly. For example, 2^60, or a rounded start
    // above 2147483647, falls through to exakt.
    if (start < (U128{1} << 53U) || start == zweiHoch64) {
        return Zahl::doppelt(static_cast<double>(start));
    }
    return Zahl::exakt(static_cast<std::uint64_t>(start));
}

void laufSchritt(const LaufGenerator& g, LaufWerte& w) {
    if (g.linear && g.ganz != nullptr) {
        w.xVor2 = w.xVor1;
        w.xVor1 = w.x;
        // Steps from the previous x, which was just moved into xVor1.
        w.x = Zahl::exakt(g.ganz->ersterSchritt(ganzWert(w.xVor1)));
        return;
    }
    Zustand z{w.x, w.xVor1, w.xVor2};
    if (g.linear) {
        GeneratorSchrittLinear(z, g.a, g.b, g.M);
    } else {
        GeneratorSchrittIntern(z, *g.intern);
    }
    w.x = z.x;
    w.xVor1 = z.xVor1;
    w.xVor2 = z.xVor2;
}

} // namespace tyvarin
