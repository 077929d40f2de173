/*
 * Decides whether a board's coordinate system can be turned into an Abbildung.
 */
#include "boards/Koordinaten.h"

#include <cmath>

namespace tyvarin {

bool Koordinaten::abbildbar() const {
    // A zero width or height would put a division by zero into Abbildung's pixel-per-unit factors.
    return std::isfinite(links) && std::isfinite(oben) && std::isfinite(breite) &&
           std::isfinite(hoehe) && breite != 0.0f && hoehe != 0.0f;
}

} // namespace tyvarin
