#pragma once

#include "wuerfel/Drehung.h"
#include "wuerfel/Tripel.h"

#include <optional>
#include <string>

namespace tyvarin {

// What "Ebenen zeigen" turns to and prints: the t = 3 family of the spectral
// test's largest distance (the shortest dual vector c), and the line under the
// picture with its number of planes meeting the cube and their distance. Without
// a c (built-in generator, parameters the lattice cannot take) only the line.
struct WuerfelEbenen {
    std::optional<Vektor3> c;
    std::string text;
};

// Above this many planes the view cannot show them apart.
inline constexpr long long sichtbareEbenen = 100;

// The planes of the triples made with `e`: its generator, a, b, M and start as
// the points were computed from them, already corrected.
WuerfelEbenen wuerfelEbenen(const GraphikLauf& e);

// A family has no lattice analysis: the line says why no planes are turned to, and
// for Wichmann–Hill where its lattice lies after all.
WuerfelEbenen familienEbenen(const familien::Einstellung& einstellung);

} // namespace tyvarin
