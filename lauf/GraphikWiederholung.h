#pragma once

// A graphics run again from its record, for a picture drawn anew: the same loop on the
// same values gives the same dots.

#include "boards/GraphikLauf.h"
#include "generator/GanzSchritt.h"
#include "lauf/Graphiklauf.h"

#include <cstdint>
#include <optional>

namespace tyvarin {

// Runs the plot's loop of the record on surroundings `u` (as graphikRechnen takes them).
// A record without its start values runs nothing and returns false.
template <typename Umgebung> bool graphikWiederholen(const GraphikLauf& lauf, Umgebung& u) {
    if (!lauf.start) {
        return false;
    }
    const GraphikLauf::Start& s = *lauf.start;
    LaufGenerator g;
    g.linear = lauf.linear;
    g.a = lauf.a;
    g.b = lauf.b;
    g.M = s.mTafel;
    std::optional<GanzSchritt> ganzSchritt;
    if (lauf.linear && lauf.ganz) {
        ganzSchritt.emplace(*lauf.ganz);
        g.ganzSetzen(*lauf.ganz, *ganzSchritt);
    }
    // A copy: the record's generator stays as seeded.
    InternerGenerator intern = s.intern;
    g.intern = &intern;
    EigeneLaufWerte werte{s.x, s.xVor1, s.xVor2, s.spurX, s.spurY, s.spurZ, s.i};
    LaufWerte w = werte.werte();
    std::int32_t treffer = 0;
    return graphikRechnen(GraphikAuftrag{g, s.grenzenMalM, lauf.n}, w, treffer, u);
}

} // namespace tyvarin
