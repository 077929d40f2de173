/*
 * Vector and quaternion arithmetic for turning the cube view. Quaternions are built from an axis
 * and an angle or from two directions, composed by the Hamilton product and interpolated by slerp.
 * They are turned into a row-major matrix that drehen applies to vectors. The arcball maps cursor
 * positions onto a sphere and turns by the shortest rotation between two such points, and
 * drehungZuEbenen uses the same shortest rotation to stand a direction upright on screen. Most
 * functions that return a quaternion end in normiert, so rounding does not pile up over many
 * compositions.
 */
#include "wuerfel/Drehung.h"

#include <algorithm>
#include <cmath>

namespace tyvarin {

double skalarprodukt(Vektor3 l, Vektor3 r) {
    return l.x * r.x + l.y * r.y + l.z * r.z;
}

Vektor3 kreuzprodukt(Vektor3 l, Vektor3 r) {
    return {l.y * r.z - l.z * r.y, l.z * r.x - l.x * r.z, l.x * r.y - l.y * r.x};
}

double laenge(Vektor3 v) {
    return std::sqrt(skalarprodukt(v, v));
}

Vektor3 normiert(Vektor3 v) {
    const double l = laenge(v);
    return l > 0.0 ? (1.0 / l) * v : v;
}

Quaternion operator*(Quaternion l, Quaternion r) {
    return {l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z,
            l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y,
            l.w * r.y - l.x * r.z + l.y * r.w + l.z * r.x,
            l.w * r.z + l.x * r.y - l.y * r.x + l.z * r.w};
}

Quaternion normiert(Quaternion q) {
    const double l = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    // The negated test also catches NaN: a zero or NaN quaternion becomes the identity, since a
    // default Quaternion has w = 1.
    if (!(l > 0.0)) {
        return {};
    }
    return {q.w / l, q.x / l, q.y / l, q.z / l};
}

Quaternion drehungUmAchse(Vektor3 achse, double winkel) {
    const Vektor3 a = normiert(achse);
    // Example: axis (0, 0, 1) and pi/2 give (cos pi/4, 0, 0, sin pi/4), about (0.707, 0, 0,
    // 0.707).
    const double s = std::sin(winkel / 2.0);
    return normiert(Quaternion{std::cos(winkel / 2.0), s * a.x, s * a.y, s * a.z});
}

Quaternion kuerzesteDrehung(Vektor3 von, Vektor3 nach) {
    const Vektor3 u = normiert(von);
    const Vektor3 v = normiert(nach);
    // A zero von or nach stays zero after normiert, so d and the cross product are 0 and the
    // result is the identity.
    const double d = skalarprodukt(u, v);
    if (d < -1.0 + 1e-12) {
        // Any axis perpendicular to u will do; take the one farthest from the x axis
        // so that the cross product does not vanish.
        const Vektor3 hilfe = std::abs(u.x) < 0.9 ? Vektor3{1, 0, 0} : Vektor3{0, 1, 0};
        return drehungUmAchse(kreuzprodukt(u, hilfe), std::acos(-1.0));
    }
    // The half-angle form: (1 + d, u x v) normalised is the rotation by the angle
    // between u and v, and stays accurate for small angles.
    const Vektor3 k = kreuzprodukt(u, v);
    // Example: u = (1, 0, 0) and v = (0, 1, 0) give d = 0 and k = (0, 0, 1), so (1, 0, 0, 1)/√2, a
    // quarter turn about z.
    return normiert(Quaternion{1.0 + d, k.x, k.y, k.z});
}

Quaternion slerp(Quaternion von, Quaternion nach, double t) {
    double d = von.w * nach.w + von.x * nach.x + von.y * nach.y + von.z * nach.z;
    // q and -q are the same rotation; flipping nach when the dot product is negative keeps the
    // path on the shorter arc.
    if (d < 0.0) {
        nach = {-nach.w, -nach.x, -nach.y, -nach.z};
        d = -d;
    }
    double a = 1.0 - t;
    double b = t;
    // From d = 0.9995 up, sin(winkel) nears zero, so the plain linear weights are kept and
    // normiert puts the result back on the unit sphere.
    if (d < 0.9995) {
        const double winkel = std::acos(std::min(d, 1.0));
        const double s = std::sin(winkel);
        a = std::sin((1.0 - t) * winkel) / s;
        b = std::sin(t * winkel) / s;
    }
    return normiert(Quaternion{a * von.w + b * nach.w, a * von.x + b * nach.x,
                               a * von.y + b * nach.y, a * von.z + b * nach.z});
}

double drehwinkel(Quaternion von, Quaternion nach) {
    // abs makes q and -q give the same angle; a 90° turn about z against the identity gives d ≈
    // 0.707, and 2 acos(0.707) = pi/2.
    const double d = std::abs(von.w * nach.w + von.x * nach.x + von.y * nach.y + von.z * nach.z);
    return 2.0 * std::acos(std::min(d, 1.0));
}

Matrix3 alsMatrix(Quaternion q) {
    // Normalising first keeps a non-unit input from scaling the matrix.
    q = normiert(q);
    const double xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const double xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const double wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy), 2 * (xy + wz),    1 - 2 * (xx + zz),
            2 * (yz - wx),     2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)};
}

Vektor3 drehen(Quaternion q, Vektor3 v) {
    const Matrix3 m = alsMatrix(q);
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

Vektor3 arcballPunkt(double px, double py, double mx, double my, double radius) {
    const double x = (px - mx) / radius;
    const double y = (py - my) / radius;
    // Example: radius 100 about (200, 150) and the point (250, 150) give x = 0.5, y = 0, d2 = 0.25
    // and z = -√0.75 ≈ -0.866; at (350, 150) d2 = 2.25 and the point goes to the rim (1, 0, 0).
    const double d2 = x * x + y * y;
    if (d2 >= 1.0) {
        const double d = std::sqrt(d2);
        return {x / d, y / d, 0.0};
    }
    return {x, y, -std::sqrt(1.0 - d2)};
}

Quaternion arcballDrehung(Vektor3 start, Vektor3 ende) {
    return kuerzesteDrehung(start, ende);
}

Quaternion drehungZuEbenen(Quaternion aktuell, Vektor3 c) {
    if (laenge(c) == 0.0) {
        return aktuell;
    }
    // c is turned into view space, and the target is the vertical direction on the same side as
    // its y, so the turn is at most a quarter turn; y = 0 picks +1.
    const Vektor3 gesehen = drehen(aktuell, c);
    const Vektor3 senkrecht{0.0, gesehen.y < 0.0 ? -1.0 : 1.0, 0.0};
    // The shortest rotation acts in view space, so it is applied after aktuell, as the left
    // factor.
    return normiert(kuerzesteDrehung(gesehen, senkrecht) * aktuell);
}

} // namespace tyvarin
