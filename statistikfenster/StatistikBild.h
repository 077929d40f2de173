#pragma once

#include "oberflaeche/Druckbild.h"
#include "statistik/Bilddaten.h"

#include <QImage>
#include <QSize>
#include <QWidget>

namespace tyvarin {

// Paints the picture of a statistic: columns, the expected line or the observed
// mark, German axis titles, a legend and the statistic's line under it.
QImage statistikBildMalen(const statistik::BildDaten& daten, QSize groesse);

// The same picture for paper, drawn anew at any resolution: lines and text stay such in
// SVG and PDF. At one device pixel per screen pixel it is statistikBildMalen's.
class StatistikDruckbild final : public Druckbild {
public:
    explicit StatistikDruckbild(statistik::BildDaten daten, QSizeF groesseMm = {140.0, 97.0});

    QSizeF groesseMm() const override { return groesseMm_; }
    void malen(QPainter& maler, const QRectF& ziel, double dpi, bool vektor) const override;

private:
    statistik::BildDaten daten_;
    QSizeF groesseMm_;
};

// Shows the picture of the selected statistic at the widget's size.
class StatistikBildAnsicht final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatistikBildAnsicht)

public:
    explicit StatistikBildAnsicht(QWidget* parent);
    ~StatistikBildAnsicht() override;

    void setDaten(statistik::BildDaten daten);
    void leeren();
    bool hatBild() const { return hatDaten_; }
    // The picture as it is shown (for copying).
    QImage bild() const;
    // The picture shown, for paper.
    StatistikDruckbild druckbild() const { return StatistikDruckbild(daten_); }

    QSize sizeHint() const override { return {520, 360}; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    statistik::BildDaten daten_;
    bool hatDaten_ = false;
};

} // namespace tyvarin
