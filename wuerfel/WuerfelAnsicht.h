#pragma once

#include "wuerfel/Projektion.h"
#include "wuerfel/Punktmaler.h"
#include "wuerfel/Tripel.h"

#include <QImage>
#include <QWidget>

class QVariantAnimation;

namespace tyvarin {

// The turning cube: the points, shaded by depth, with the cube's edges and the
// labelled axes, rendered in software into an image that paintEvent only copies.
// Left-button drag turns it (an arcball), the wheel zooms, the arrow keys turn it
// in steps and "0" brings back the start view.
class WuerfelAnsicht final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WuerfelAnsicht)

public:
    explicit WuerfelAnsicht(QWidget* parent = nullptr);
    ~WuerfelAnsicht() override;

    void setPunkte(Punktwolke punkte);
    const Punktwolke& punkte() const { return punkte_; }

    Quaternion drehung() const { return ansicht_.drehung; }
    void setDrehung(Quaternion q);
    double zoom() const { return ansicht_.zoom; }
    void setZoom(double zoom);
    // The start view at zoom 1; a turn under way stops.
    void startansicht();

    // Turns smoothly to the orientation `ziel` along the shortest way, in well
    // under a second; drehungFertig() follows at the end.
    void drehenZu(Quaternion ziel);
    bool drehtSich() const;

    // The picture as shown, for copying, saving and tests.
    const QImage& bild();
    // The projection of the current view.
    Projektion projektion() const;

    QSize sizeHint() const override { return {560, 560}; }

signals:
    void drehungFertig();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void neuZeichnen();
    void bildAufbauen();
    Vektor3 kugelPunkt(QPointF position) const;
    void drehungAnhalten();

    Punktwolke punkte_;
    Ansicht ansicht_;
    Punktmaler maler_;
    QImage bild_;
    bool bildVeraltet_ = true;

    bool zieht_ = false;
    Vektor3 zugStart_;
    Quaternion drehungBeiZugStart_;

    QVariantAnimation* animation_ = nullptr;
    Quaternion animationVon_;
    Quaternion animationNach_;
};

} // namespace tyvarin
