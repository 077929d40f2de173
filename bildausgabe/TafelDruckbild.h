#pragma once

#include "boards/TafelAufzeichnung.h"
#include "oberflaeche/Druckbild.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace tyvarin {

// Draws what a board holds again, mapped onto `ziel` of the painter, at `dpi`: every
// entry of its record in order, each run's dots made anew by the plot's loop. Pens,
// dots and letters keep their size relative to the board; at the board's own size and
// resolution the pixels are the board's. With `vektor`, a run of many dots goes in as
// one raster image, everything else as lines, rectangles and text.
void tafelNeuMalen(QPainter& maler, const TafelAufzeichnung& a, const QRectF& ziel, double dpi,
                   bool vektor);

// The board drawn anew on an image of `pixel` at `dpi`, on its own background.
QImage tafelNeuGezeichnet(const TafelAufzeichnung& a, QSize pixel, double dpi);

// The print picture of a board: with a graphics run, a square plot of 12 cm with its
// axes, tick labels at the sub-cuboid's limits and the caption under it; a board
// without one (a report, a table) as it is, 12 cm wide. Made from a board's record
// alone, so that it needs no window.
class TafelDruckbild final : public Druckbild {
public:
    explicit TafelDruckbild(TafelAufzeichnung aufzeichnung);

    QSizeF groesseMm() const override;
    void malen(QPainter& maler, const QRectF& ziel, double dpi, bool vektor) const override;

    // Where the board's surface (the plot, framed by the axes) lies in `ziel`.
    QRectF zeichenflaeche(const QRectF& ziel) const;

    // The program's name and the settings of the last run.
    QList<QPair<QString, QString>> textAngaben() const override;

private:
    void achsenMalen(QPainter& maler, const QRectF& flaeche, double proMm, double dpi) const;
    void unterschriftMalen(QPainter& maler, const QRectF& ziel, const QRectF& flaeche, double proMm,
                           double dpi) const;

    TafelAufzeichnung aufzeichnung_;
    const GraphikLauf* lauf_;
};

} // namespace tyvarin
