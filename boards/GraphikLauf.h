#pragma once

#include "generator/GanzGenerator.h"

#include <array>
#include <optional>

namespace tyvarin {

// The settings of a graphics run as they were read at its start: what a board shows
// after the run, for reports and pictures that refer to the plot on it, and what the
// 3D view makes its triples from.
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
};

} // namespace tyvarin
