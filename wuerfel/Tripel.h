#pragma once

#include "boards/GraphikLauf.h"
#include "familien/Familien.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tyvarin {

// Points of the unit cube, one coordinate per array, so that drawing a frame
// streams through memory.
struct Punktwolke {
    std::vector<float> x;
    std::vector<float> y;
    std::vector<float> z;

    std::size_t size() const { return x.size(); }
    void hinzufuegen(float px, float py, float pz) {
        x.push_back(px);
        y.push_back(py);
        z.push_back(pz);
    }
};

struct Tripel {
    Punktwolke punkte;     // (x(k), x(k+1), x(k+2)) / M inside the sub-cuboid
    double getestet = 0.0; // the number of triples tested
};

// The triples of one graphics run, from its settings as the graphics command uses them
// after its settings reader (a, b >= 0, M >= 2, the limits corrected per axis, as
// fractions of M): the graphics command's own loop (graphikRechnen) with the generator
// started as that command starts it (n + 3 steps, n lowered to graphikHoechstesN, the
// triples from the second step on); a triple is kept where every coordinate lies
// within its limits times M, bounds included.
Tripel tripelErzeugen(const GraphikLauf& e);

// The triples (u(k), u(k+1), u(k+2)), k = 1 … n, of a family's numbers, n lowered to
// graphikHoechstesN as for the fields; a triple is kept where every coordinate lies
// within its limits (x min, x max, y min, …, fractions of 1), bounds included.
Tripel tripelAusFamilie(const familien::Einstellung& einstellung, double n,
                        const std::array<double, 6>& grenzen);

} // namespace tyvarin
