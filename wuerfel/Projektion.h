#pragma once

#include "wuerfel/Drehung.h"

#include <array>
#include <utility>

namespace tyvarin {

// What the 3D view shows: the cube's orientation and the zoom on a view of
// breite x hoehe pixels.
struct Ansicht {
    Quaternion drehung; // the start view: x to the right, y downwards, z away
    double zoom = 1.0;
    int breite = 0;
    int hoehe = 0;
};

// The zoom stays in this range.
inline constexpr double kleinsterZoom = 0.2;
inline constexpr double groessterZoom = 25.0;

// A point of the view in pixels and its depth: -1 nearest to the viewer that any
// point of the cube can be, +1 farthest.
struct Bildpunkt {
    double x = 0.0;
    double y = 0.0;
    double tiefe = 0.0;
};

// The orthographic projection of the unit cube, turned about its centre: the
// centre lies in the middle of the view, and zoom only scales the picture, the
// eye stays where it is. At zoom 1 the cube fits the view in every orientation.
class Projektion {
public:
    explicit Projektion(const Ansicht& ansicht);

    // A point of the cube, with coordinates in [0, 1].
    Bildpunkt abbilden(Vektor3 u) const;

    // Pixels per unit of the cube.
    double massstab() const { return massstab_; }
    const Matrix3& matrix() const { return matrix_; }
    double mitteX() const { return mitteX_; }
    double mitteY() const { return mitteY_; }

private:
    Matrix3 matrix_;
    double massstab_;
    double mitteX_;
    double mitteY_;
};

// The cube's eight corners, numbered by their bits (bit 0: x, bit 1: y, bit 2: z),
// and its twelve edges as pairs of corner numbers.
Vektor3 wuerfelEcke(int nummer);
const std::array<std::pair<int, int>, 12>& wuerfelKanten();

} // namespace tyvarin
