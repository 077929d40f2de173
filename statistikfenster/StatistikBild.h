#pragma once

#include "statistik/Bilddaten.h"

#include <QImage>
#include <QSize>
#include <QWidget>

namespace tyvarin {

// Paints the picture of a statistic: columns, the expected line or the observed
// mark, German axis titles, a legend and the statistic's line under it.
QImage statistikBildMalen(const statistik::BildDaten& daten, QSize groesse);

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
    // The picture as it is shown (for copying and saving).
    QImage bild() const;

    QSize sizeHint() const override { return {520, 360}; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    statistik::BildDaten daten_;
    bool hatDaten_ = false;
};

} // namespace tyvarin
