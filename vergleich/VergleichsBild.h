#pragma once

#include "oberflaeche/Druckbild.h"
#include "vergleich/Vergleich.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace tyvarin {

// The colour of a verdict, as the tests window shows it.
QColor urteilFarbe(statistik::Urteil urteil);

// The thumbnail: the dots (u(n), u(n+1)) on a white square of `seite` pixels, framed,
// u(n) to the right and u(n+1) upwards.
QImage vorschaubild(const vergleich::Zelle& zelle, int seite);

// What a screen reader says of a thumbnail.
QString bildBeschreibung(const vergleich::Kandidat& kandidat, const vergleich::Zelle& zelle);

// The table with its thumbnails on an A4 page in landscape, drawn anew for every
// output (PNG, SVG, PDF, printer).
class VergleichsDruckbild final : public Druckbild {
public:
    explicit VergleichsDruckbild(const vergleich::Tabelle& tabelle) : tabelle_(tabelle) {}
    QSizeF groesseMm() const override { return {277.0, 190.0}; }
    void malen(QPainter& maler, const QRectF& ziel, double dpi, bool vektor) const override;

private:
    const vergleich::Tabelle& tabelle_;
};

} // namespace tyvarin
