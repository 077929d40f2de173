#pragma once

#include "wuerfel/Projektion.h"
#include "wuerfel/Tripel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tyvarin {

// Puts the points into the order of a space-filling curve (Morton order of a
// 1024^3 grid), so that points that follow each other lie close together in the
// cube, and so on the screen in every orientation: a frame then touches its
// pixels in a cache-friendly order. The set of points stays the same.
void raeumlichOrdnen(Punktwolke& punkte);

// A pixel buffer in 32-bit 0xAARRGGBB words, row by row; `zeilenLaenge` words
// from one row to the next.
struct Pixelbild {
    std::uint32_t* pixel = nullptr;
    int breite = 0;
    int hoehe = 0;
    int zeilenLaenge = 0;
};

// Draws a point cloud into a pixel buffer, shaded by depth: near points dark,
// far ones pale, on white. Where points meet in one pixel the nearest one shows.
// The shade of a pixel is kept as one byte, and the shade grows with the depth,
// so the nearest point is simply the smallest byte: the shades are the depth
// buffer, and one pass through a palette turns them into colours.
class Punktmaler {
public:
    Punktmaler();

    // Fills the whole buffer: background and points. `punktGroesse` is the side of
    // a point's square in pixels (1 to 3).
    void zeichnen(const Punktwolke& punkte, const Projektion& projektion, int punktGroesse,
                  const Pixelbild& ziel);

    // The colour of a point at the given depth (-1 nearest, +1 farthest).
    std::uint32_t farbe(double tiefe) const;

    static constexpr std::uint32_t hintergrund = 0xFFFFFFFFU;

private:
    std::array<std::uint32_t, 256> palette_{};
    std::vector<std::uint8_t> schatten_;
};

} // namespace tyvarin
