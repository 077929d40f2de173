#pragma once

#include "oberflaeche/Druckbild.h"
#include "wuerfel/Drehung.h"
#include "wuerfel/Projektion.h"
#include "wuerfel/Tripel.h"

#include <QStringList>

class QPainter;

namespace tyvarin {

class Punktmaler;

// The cube of the triples as it stands in a view: the points shaded by depth, the
// edges (the three behind dashed) and the labelled axes. `skala` is the device's
// pixels per screen pixel, which pens and the font follow; at 1 this is the window's
// picture. The points go in as one raster image of the view's pixels.
void wuerfelMalen(QPainter& maler, const QRectF& ziel, const Punktwolke& punkte,
                  const Ansicht& ansicht, double skala, Punktmaler& punktmaler);

// The axes' key under a printed cube: what x, y and z stand for.
QString wuerfelAchsenZeile();

// The cube's picture for paper: the view of the window (or any orientation and zoom)
// drawn anew at the output's resolution, the lines under it as the window shows them.
// Made from the points alone, so that it needs no window: a profile of a generator
// builds it from tripelErzeugen and the orientation that shows its planes edge-on.
class WuerfelDruckbild final : public Druckbild {
public:
    // `seiteMm`: the side of the cube's square on paper.
    WuerfelDruckbild(Punktwolke punkte, Quaternion drehung, double zoom, QStringList zeilen = {},
                     double seiteMm = 120.0);

    QSizeF groesseMm() const override;
    void malen(QPainter& maler, const QRectF& ziel, double dpi, bool vektor) const override;

private:
    // The height of the lines under the square, in millimetres.
    double zeilenHoeheMm() const;

    Punktwolke punkte_;
    Quaternion drehung_;
    double zoom_;
    QStringList zeilen_;
    double seiteMm_;
};

} // namespace tyvarin
