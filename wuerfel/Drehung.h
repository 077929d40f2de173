#pragma once

#include <array>

namespace tyvarin {

// A vector of the view space: x to the right, y downwards, z away from the viewer
// (a right-handed frame, the board's axes with the depth added).
struct Vektor3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    friend Vektor3 operator+(Vektor3 l, Vektor3 r) { return {l.x + r.x, l.y + r.y, l.z + r.z}; }
    friend Vektor3 operator-(Vektor3 l, Vektor3 r) { return {l.x - r.x, l.y - r.y, l.z - r.z}; }
    friend Vektor3 operator*(double s, Vektor3 v) { return {s * v.x, s * v.y, s * v.z}; }
};

double skalarprodukt(Vektor3 l, Vektor3 r);
Vektor3 kreuzprodukt(Vektor3 l, Vektor3 r);
double laenge(Vektor3 v);
// The vector scaled to length 1; the zero vector stays zero.
Vektor3 normiert(Vektor3 v);

// A rotation as a unit quaternion w + xi + yj + zk. Orientations are kept as
// quaternions because they compose without drift and interpolate evenly (slerp).
struct Quaternion {
    double w = 1.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    // First r, then l.
    friend Quaternion operator*(Quaternion l, Quaternion r);
};

Quaternion normiert(Quaternion q);
// The rotation by `winkel` (radians) about `achse`, counterclockwise seen from its tip.
Quaternion drehungUmAchse(Vektor3 achse, double winkel);
// The smallest rotation that turns the direction of `von` into that of `nach`.
// Opposite directions turn by half a turn about an axis perpendicular to both.
Quaternion kuerzesteDrehung(Vektor3 von, Vektor3 nach);
// The interpolation along the shorter great arc: t = 0 gives `von`, t = 1 a
// quaternion equal to `nach` or to -`nach` (the same rotation).
Quaternion slerp(Quaternion von, Quaternion nach, double t);
// The angle (radians, 0 to pi) of the rotation that leads from `von` to `nach`.
double drehwinkel(Quaternion von, Quaternion nach);

Vektor3 drehen(Quaternion q, Vektor3 v);

// The 3x3 matrix of a rotation, row by row: (m[0] m[1] m[2]) is the first row.
using Matrix3 = std::array<double, 9>;
Matrix3 alsMatrix(Quaternion q);

// The arcball: a point of the view in pixels, seen as a point of the sphere of
// radius `radius` about the centre (mx, my) of the view; its front half faces the
// viewer (negative z). Points outside the circle go to its rim.
Vektor3 arcballPunkt(double px, double py, double mx, double my, double radius);
// The rotation of a drag from one arcball point to another: the point under the
// cursor follows the cursor.
Quaternion arcballDrehung(Vektor3 start, Vektor3 ende);

// The orientation reached from `aktuell` by the smallest rotation that turns the
// direction c (in cube coordinates) onto the screen's vertical axis, upwards or
// downwards, whichever is nearer: the planes c.u = const are then seen edge-on and
// run horizontally. A zero c leaves the orientation as it is.
Quaternion drehungZuEbenen(Quaternion aktuell, Vektor3 c);

} // namespace tyvarin
