#pragma once

#include "generator/GanzGenerator.h"
#include "generator/Generator.h"
#include "generator/GraphikStrecke.h"
#include "settings/Zahl.h"

#include <array>
#include <optional>

namespace tyvarin {

// The settings of a graphics run as they were read at its start: what a board shows
// after the run, for reports and pictures that refer to the plot on it, and what the
// 3D view makes its triples from. With the values the run started from it is enough to
// draw its dots again at any resolution: the plot's loop is cheap beside a picture.
struct GraphikLauf {
    bool linear = true;
    // The linear generator's parameters after the settings reader's clamping.
    double a = 0.0;
    double b = 0.0;
    double M = 0.0;
    // x(0) of the linear generator, or the seed of the built-in one, as read.
    double startwert = 0.0;
    // The linear generator held exactly, where it is whole (generatorLesen): then its
    // steps are exact integer arithmetic.
    std::optional<GanzGenerator> ganz;
    double n = 0.0;
    // x min, x max, y min, y max, z min, z max as fractions of M; the whole cube unless set.
    std::array<double, 6> grenzen{0.0, 1.0, 0.0, 1.0, 0.0, 1.0};

    // The share of triples inside as the board's label shows it, once the run has ended.
    std::optional<float> trefferProzent;

    // What the plot's loop starts from: the values carried in from the run before (the
    // trace goes on from its last dot), the limits times M as the loop compares them,
    // the M that maps values onto the board (1 for the built-in generator), whether
    // the trace was drawn, and the built-in generator as seeded.
    struct Start {
        Zahl x, xVor1, xVor2, spurX, spurY, spurZ, i;
        GraphikGrenzen grenzenMalM{0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        double mTafel = 1.0;
        bool spur = false;
        InternerGenerator intern;
    };
    // Set by the window's runs; a record without it cannot be drawn again.
    std::optional<Start> start;
};

} // namespace tyvarin
