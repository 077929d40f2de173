#pragma once

#include <optional>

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

// A position less than this before a pixel border counts as on it, so that limits held
// as singles do not shift a dot that lies on a border by a whole pixel.
constexpr double pixelFang = 1.0 / 128.0;

// How far before its position a run of `anzahl` pixels centred on it begins.
constexpr double pixelVersatz(int anzahl) {
    return 0.5 * (anzahl - 1) - pixelFang;
}

// The largest whole number not above v, for |v| below 2^31, without a library call.
constexpr int abrundenAufPixel(double v) {
    const int abgeschnitten = static_cast<int>(v);
    // Truncation rounds negatives up.
    return abgeschnitten - (abgeschnitten > v ? 1 : 0);
}

// The first whole pixel of a run of `anzahl` pixels centred on the continuous position
// `mitte` (one axis of a dot or of a rectangle's corner): 1 pixel is the pixel that
// holds the position, 2 pixels straddle the nearest pixel border, 3 pixels are the
// holding pixel and its two neighbours. Valid for |mitte| below 2^30.
constexpr int pixelAnfang(double mitte, int anzahl) {
    return abrundenAufPixel(mitte - pixelVersatz(anzahl));
}

// A rectangle of whole pixels, right and bottom exclusive.
struct PixelBlock {
    int links = 0;
    int oben = 0;
    int rechts = 0;
    int unten = 0;

    constexpr bool leer() const { return links >= rechts || oben >= unten; }
    constexpr bool enthaelt(const PixelBlock& b) const {
        return b.links >= links && b.oben >= oben && b.rechts <= rechts && b.unten <= unten;
    }
    friend constexpr bool operator==(const PixelBlock&, const PixelBlock&) = default;
};

// A whole pixel.
struct PixelPosition {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const PixelPosition&, const PixelPosition&) = default;
};

// Where square dots of one size land on a surface of whole pixels: centred on their
// position as pixelAnfang says, cut at the edges of the surface. A position on the far
// edge (an inclusive upper limit) counts as the middle of the last pixel, so that a dot
// there is seen like one on the near edge. What does not change from dot to dot is
// worked out once, because a plot draws up to a million dots.
class PunktRaster {
public:
    constexpr PunktRaster() = default;

    // A surface of breite x hoehe pixels (at least 1 each), dots of `groesse` pixels.
    constexpr PunktRaster(int breite, int hoehe, int groesse)
        : breite_(breite), hoehe_(hoehe), groesse_(groesse), x_(breite, groesse),
          y_(hoehe, groesse) {}

    constexpr int breite() const { return breite_; }
    constexpr int hoehe() const { return hoehe_; }
    constexpr int groesse() const { return groesse_; }

    // The pixels of the surface that the dot at `mitte` covers; empty if it is off the
    // surface or not a number.
    constexpr PixelBlock block(PixelPunkt mitte) const {
        const double x = x_.amRand(mitte.x);
        const double y = y_.amRand(mitte.y);
        // Written this way round, NaN is left out too, before any conversion to int.
        if (!(x_.sichtbar(x) && y_.sichtbar(y))) {
            return {};
        }
        const int x0 = abrundenAufPixel(x - x_.versatz);
        const int y0 = abrundenAufPixel(y - y_.versatz);
        return {x0 < 0 ? 0 : x0, y0 < 0 ? 0 : y0, x0 + groesse_ > breite_ ? breite_ : x0 + groesse_,
                y0 + groesse_ > hoehe_ ? hoehe_ : y0 + groesse_};
    }

    // The first pixel of a dot whose block lies wholly on the surface and away from the
    // far edge, which is nearly every dot of a plot: it needs no cutting. Nothing for
    // every other dot; block() gives its pixels then.
    constexpr std::optional<PixelPosition> ganzInnen(PixelPunkt mitte) const {
        if (!(x_.innen(mitte.x) && y_.innen(mitte.y))) {
            return std::nullopt;
        }
        // Not negative here, so truncation rounds down.
        return PixelPosition{static_cast<int>(mitte.x - x_.versatz),
                             static_cast<int>(mitte.y - y_.versatz)};
    }

private:
    struct Achse {
        constexpr Achse() = default;
        constexpr Achse(int laenge, int groesse)
            : versatz(pixelVersatz(groesse)), letzteMitte(laenge - 0.5),
              randEnde(laenge + pixelFang), sichtbarAb(versatz - groesse + 1),
              sichtbarBis(laenge + versatz), innenBis(laenge - groesse + 1 + versatz) {}

        constexpr double amRand(double v) const {
            return v >= letzteMitte && v < randEnde ? letzteMitte : v;
        }
        // At least one pixel of the run lies in [0, laenge).
        constexpr bool sichtbar(double v) const { return v >= sichtbarAb && v < sichtbarBis; }
        // The whole run lies in [0, laenge), short of where amRand would change the run.
        constexpr bool innen(double v) const { return v >= versatz && v < innenBis; }

        double versatz = 0.0;
        double letzteMitte = 0.5;
        double randEnde = 1.0;
        double sichtbarAb = 0.0;
        double sichtbarBis = 1.0;
        double innenBis = 1.0;
    };

    int breite_ = 1;
    int hoehe_ = 1;
    int groesse_ = 1;
    Achse x_;
    Achse y_;
};

} // namespace tyvarin
