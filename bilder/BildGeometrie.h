#pragma once

#include "bilder/Zyklusgraph.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tyvarin {

// The geometry of the pictures "Bitmuster" and "Zyklusgraph" in the pixels of the
// surface they are laid out for: what the drawing paints, computed without a painter.

struct Punkt {
    double x = 0.0;
    double y = 0.0;
};

struct Strecke {
    Punkt a;
    Punkt b;
};

// The bits whose numbers stand above their columns: every `jede`-th from bit 0 on,
// `jede` the least power of two at which a label `breitester` wide fits its bands, and
// the highest bit where it keeps that distance to the last one.
std::vector<int> kopfBits(int bits, double band, double breitester);

// A run of steps n = von … bis (both included) in which a bit is 1.
struct BitLauf {
    std::size_t von = 0;
    std::size_t bis = 0;
    friend bool operator==(const BitLauf&, const BitLauf&) = default;
};
// The runs of 1s of bit `bit` through the values: one rectangle each in the picture.
std::vector<BitLauf> einsenLaeufe(std::span<const std::uint64_t> werte, int bit);

// An arrow from p to q, held off p by `vonP` and off q by `vorQ` pixels, and moved
// `versatz` pixels to its right, so that the two arrows of a cycle of two lie apart: the
// shaft, then the two strokes of its head where there is room. None where p and q lie
// too close.
std::vector<Strecke> pfeil(Punkt p, Punkt q, double vonP, double vorQ, double versatz);

// The loop of a fixed point: a polygon round a centre that lies `abstand + r` pixels
// outward (ux, uy) of p, so that it touches the node `abstand` pixels from its centre.
std::vector<Strecke> schleife(Punkt p, double ux, double uy, double abstand, double r);

// The rectangle a picture is laid into.
struct Flaeche {
    double links = 0.0;
    double oben = 0.0;
    double breite = 1.0;
    double hoehe = 1.0;
};

// The cycle graph laid out on a rectangle in pixels. Small graphs put every value in a
// box just large enough for its digits where all boxes stand apart; otherwise nodes are
// small squares, labelled beside them where a label fits.
struct ZyklusgraphPlan {
    std::vector<Punkt> knoten; // centres, per value
    bool kaesten = false;
    double kastenBreite = 0.0;
    double kastenHoehe = 0.0;
    double knotenSeite = 0.0; // of a square node
    // The edges in drawing order, the start's way last; `von` names the value whose edge
    // it is (its colour).
    struct Kante {
        std::size_t von = 0;
        std::vector<Strecke> striche;
    };
    std::vector<Kante> kanten;
    std::vector<bool> aufWeg; // per value: on the start's way
    // The top-left corner of each value's label beside a square node; none where no place
    // is free (and none at all for boxes, whose digits stand in them).
    std::vector<std::optional<Punkt>> beschriftungen;
};
// `textBreiten`: the width of each value's digits (none above beschriftungsGrenze);
// `ziffernHoehe`: the digits' height above the base line; `zeile`: a line's height.
ZyklusgraphPlan zyklusgraphPlanen(const ZyklusGraph& graph, const Flaeche& flaeche,
                                  const std::vector<double>& textBreiten, double ziffernHoehe,
                                  double zeile);

} // namespace tyvarin
