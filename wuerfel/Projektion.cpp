#include "wuerfel/Projektion.h"

#include <algorithm>
#include <cmath>

namespace tyvarin {

namespace {

// Half the cube's space diagonal: no point of the cube lies farther from its centre.
const double halbeDiagonale = std::sqrt(3.0) / 2.0;
// The share of the shorter side of the view that the cube's diagonal takes at zoom 1,
// leaving room for the axes and their labels.
constexpr double anteil = 0.88;

} // namespace

Projektion::Projektion(const Ansicht& ansicht)
    : matrix_(alsMatrix(ansicht.drehung)),
      massstab_(std::clamp(ansicht.zoom, kleinsterZoom, groessterZoom) * anteil *
                std::min(ansicht.breite, ansicht.hoehe) / (2.0 * halbeDiagonale)),
      mitteX_(ansicht.breite / 2.0), mitteY_(ansicht.hoehe / 2.0) {}

Bildpunkt Projektion::abbilden(Vektor3 u) const {
    const Vektor3 v{u.x - 0.5, u.y - 0.5, u.z - 0.5};
    const Matrix3& m = matrix_;
    const double x = m[0] * v.x + m[1] * v.y + m[2] * v.z;
    const double y = m[3] * v.x + m[4] * v.y + m[5] * v.z;
    const double z = m[6] * v.x + m[7] * v.y + m[8] * v.z;
    return {mitteX_ + massstab_ * x, mitteY_ + massstab_ * y, z / halbeDiagonale};
}

Vektor3 wuerfelEcke(int nummer) {
    return {static_cast<double>(nummer & 1), static_cast<double>((nummer >> 1) & 1),
            static_cast<double>((nummer >> 2) & 1)};
}

const std::array<std::pair<int, int>, 12>& wuerfelKanten() {
    static const std::array<std::pair<int, int>, 12> kanten{{{0, 1},
                                                             {2, 3},
                                                             {4, 5},
                                                             {6, 7},
                                                             {0, 2},
                                                             {1, 3},
                                                             {4, 6},
                                                             {5, 7},
                                                             {0, 4},
                                                             {1, 5},
                                                             {2, 6},
                                                             {3, 7}}};
    return kanten;
}

} // namespace tyvarin
