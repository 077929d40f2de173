#pragma once

namespace tyvarin {

// The user coordinate system of a board: its left and top edge and its extent, held
// as singles because the commands compute them in single precision. x grows to the
// right and y downwards as long as width and height are positive; a negative extent
// turns its axis round.
struct Koordinaten {
    float links = 0.0f;
    float oben = 0.0f;
    float breite = 1.0f;
    float hoehe = 1.0f;

    // The system with (x1, y1) at the top-left and (x2, y2) at the bottom-right corner.
    static constexpr Koordinaten ausEcken(float x1, float y1, float x2, float y2) {
        return {x1, y1, x2 - x1, y2 - y1};
    }

    // A system can be mapped onto pixels only with finite values and a non-zero extent.
    bool abbildbar() const;

    friend constexpr bool operator==(const Koordinaten&, const Koordinaten&) = default;
};

// A position in pixels, continuous: pixel (i, j) covers [i, i+1) x [j, j+1), so the
// top-left corner of the surface is (0, 0) and its bottom-right corner (breite, hoehe).
struct PixelPunkt {
    double x = 0.0;
    double y = 0.0;
};

// The mapping of user coordinates onto a surface of a given size in pixels. The factors
// are worked out once per coordinate system and size, so that a point costs one
// subtraction and one multiplication per axis.
class Abbildung {
public:
    constexpr Abbildung() = default;

    // The system must be abbildbar(); the pixel size should be positive.
    constexpr Abbildung(const Koordinaten& k, double pixelBreite, double pixelHoehe)
        : links_(k.links), oben_(k.oben), pixelProEinheitX_(pixelBreite / k.breite),
          pixelProEinheitY_(pixelHoehe / k.hoehe) {}

    constexpr PixelPunkt zuPixel(double x, double y) const {
        return {(x - links_) * pixelProEinheitX_, (y - oben_) * pixelProEinheitY_};
    }

    // Lengths in pixels as user units, such as a line height or a column width. The
    // result has the sign of the axis: on a turned axis it is negative.
    constexpr double breiteInEinheiten(double pixel) const { return pixel / pixelProEinheitX_; }
    constexpr double hoeheInEinheiten(double pixel) const { return pixel / pixelProEinheitY_; }

private:
    double links_ = 0.0;
    double oben_ = 0.0;
    double pixelProEinheitX_ = 1.0;
    double pixelProEinheitY_ = 1.0;
};

// The first whole pixel of a run of `anzahl` pixels centred on the continuous position
// `mitte` (one axis of a dot or of a rectangle's corner): 1 pixel is the pixel that
// holds the position, 2 pixels straddle the nearest pixel border, 3 pixels are the
// holding pixel and its two neighbours. A position less than 1/128 pixel before a
// border counts as on it, so that limits held as singles do not shift a dot that lies
// on a border by a whole pixel. Valid for |mitte| below 2^30; callers leave out positions beyond
// the surface.
constexpr double pixelFang = 1.0 / 128.0;

constexpr int pixelAnfang(double mitte, int anzahl) {
    const double anfang = mitte - 0.5 * (anzahl - 1) + pixelFang;
    const int abgeschnitten = static_cast<int>(anfang);
    // Rounding downwards without a library call: truncation rounds negatives up.
    return abgeschnitten - (abgeschnitten > anfang ? 1 : 0);
}

// A position on the far edge of a surface `pixelAnzahl` pixels long (an inclusive upper
// limit) as the middle of the last pixel, so that a dot there is seen like one on the
// near edge. Every other position stays as it is.
constexpr double randEinschliessen(double mitte, int pixelAnzahl) {
    const bool aufRand = mitte >= pixelAnzahl - pixelFang && mitte < pixelAnzahl + pixelFang;
    return aufRand ? pixelAnzahl - 0.5 : mitte;
}

} // namespace tyvarin
