#pragma once

#include "analyse/Gitter.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tyvarin {

struct Strecke {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// More lines than this are not drawn: they would fill the board, which has fewer pixels
// across. It also bounds the work for any limits, however large.
inline constexpr std::int64_t hoechstensLinien = 2000;

// The lines in which the planes of one family cut a plot of pairs (x(n), x(n+1)) / M.
struct EbenenLinien {
    EbenenFamilie familie;
    bool paare = false;            // the t = 2 family; otherwise the t = 3 family cut at z
    double z = 0;                  // the middle of the z range
    std::int64_t anzahl = 0;       // lines crossing the plot rectangle with a length
    std::vector<Strecke> strecken; // clipped to the rectangle; empty beyond hoechstensLinien
};

// For a plot with the limits x min, x max, y min, y max, z min, z max (fractions of M):
// where the z range is the whole 0 .. 1, the lines of the pairs (the t = 2 family of
// largest distance); otherwise the lines in which the t = 3 family of largest distance
// among those with (c1, c2) != (0, 0) cuts the plane z = the middle of the z range.
EbenenLinien ebenenLinien(const LcgParameter& p, const std::array<double, 6>& grenzen);

} // namespace tyvarin
