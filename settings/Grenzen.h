#pragma once

#include "settings/Zahl.h"

namespace tyvarin {

// The corrected limits of one axis of the sub-cuboid: 0 <= lower < 1,
// 0 < upper <= 1 and lower < upper. A replaced value holds the replacement's own
// type (0 and 1 as 16-bit whole numbers, 0.1 and 0.9 as doubles); a value that
// passed unchanged is the double as read. A subnormal limit counts as 0.
struct AchsenGrenzen {
    Zahl unten;
    Zahl oben;
};
AchsenGrenzen grenzenKorrigieren(double unten, double oben);

// The modulus as the settings reader keeps it: below 2 it becomes the whole number 2.
struct Korrigiert {
    Zahl wert;
    bool ersetzt;
};
Korrigiert modulKorrigieren(double m);
// Multiplier and increment: 0 or below becomes the whole number 0.
Korrigiert nichtNegativKorrigieren(double v);

} // namespace tyvarin
