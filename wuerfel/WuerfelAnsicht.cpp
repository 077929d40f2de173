/*
 * A widget that shows a point cloud in the unit cube. The user turns it by arcball drag or arrow
 * keys, zooms with the wheel, and drehenZu animates it to a target orientation. Every change goes
 * through neuZeichnen, which only marks the cached image stale. The image is rebuilt once, on the
 * next paint or bild() call, through wuerfelMalen with the current Ansicht. The animation slerps
 * between two stored orientations; drags, arrow keys and the reset stop it first, so a later
 * animation step cannot overwrite their orientation.
 */
#include "wuerfel/WuerfelAnsicht.h"

#include "wuerfel/WuerfelDruckbild.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tyvarin {

namespace {

// One arrow key turns by this angle.
constexpr double pfeilSchritt = std::numbers::pi / 36.0; // 5 degrees
// One notch of the wheel zooms by this factor.
constexpr double zoomSchritt = 1.15;
// A turn to the planes takes this long at most (for half a turn), and at least:
constexpr int laengsteDrehungMs = 800;
constexpr int kuerzesteDrehungMs = 250;

} // namespace

WuerfelAnsicht::WuerfelAnsicht(QWidget* parent)
    : QWidget(parent), animation_(new QVariantAnimation(this)) {
    // paintEvent covers every pixel with the image, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Strong focus lets the view receive the arrow and 0 keys after a click or a tab.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 120);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    // The animation runs a fraction from 0 to 1 with an eased start and end; valueChanged maps it
    // onto the arc between animationVon_ and animationNach_.
    animation_->setEasingCurve(QEasingCurve::InOutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& wert) {
        ansicht_.drehung = slerp(animationVon_, animationNach_, wert.toDouble());
        neuZeichnen();
    });
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        // slerp at 1 may give -animationNach_; setting the target itself leaves exactly the
        // requested quaternion.
        ansicht_.drehung = animationNach_;
        neuZeichnen();
        emit drehungFertig();
    });
}

WuerfelAnsicht::~WuerfelAnsicht() = default;

void WuerfelAnsicht::setPunkte(Punktwolke punkte) {
    punkte_ = std::move(punkte);
    // Ordered once here, not per frame, so each repaint walks the points in Morton order.
    raeumlichOrdnen(punkte_);
    neuZeichnen();
}

void WuerfelAnsicht::setDrehung(Quaternion q) {
    ansicht_.drehung = normiert(q);
    neuZeichnen();
}

void WuerfelAnsicht::setZoom(double zoom) {
    ansicht_.zoom = std::clamp(zoom, kleinsterZoom, groessterZoom);
    neuZeichnen();
}

void WuerfelAnsicht::startansicht() {
    // Stopping first keeps a running turn from overwriting the reset on its next step.
    drehungAnhalten();
    ansicht_.drehung = {};
    ansicht_.zoom = 1.0;
    neuZeichnen();
}

void WuerfelAnsicht::drehenZu(Quaternion ziel) {
    drehungAnhalten();
    animationVon_ = ansicht_.drehung;
    animationNach_ = normiert(ziel);
    // Example: half a turn takes 800 ms and a quarter turn 400 ms; a 30° turn would take 133 ms
    // but is raised to 250 ms.
    const double anteil = drehwinkel(animationVon_, animationNach_) / std::numbers::pi;
    animation_->setDuration(
        std::max(kuerzesteDrehungMs, static_cast<int>(std::lround(laengsteDrehungMs * anteil))));
    animation_->start();
}

bool WuerfelAnsicht::drehtSich() const {
    return animation_->state() == QAbstractAnimation::Running;
}

void WuerfelAnsicht::drehungAnhalten() {
    // Stopping leaves the cube where the turn has brought it; no drehungFertig().
    animation_->stop();
}

Projektion WuerfelAnsicht::projektion() const {
    Ansicht a = ansicht_;
    a.breite = width();
    a.hoehe = height();
    return Projektion(a);
}

const QImage& WuerfelAnsicht::bild() {
    // Built lazily: several neuZeichnen calls before a paint cost one rebuild, and a size change
    // forces one even without the flag.
    if (bildVeraltet_ || bild_.size() != size()) {
        bildAufbauen();
    }
    return bild_;
}

void WuerfelAnsicht::neuZeichnen() {
    bildVeraltet_ = true;
    update();
}

void WuerfelAnsicht::bildAufbauen() {
    if (bild_.size() != size()) {
        bild_ = QImage(size(), QImage::Format_RGB32);
    }
    bildVeraltet_ = false;
    // An empty widget size gives a null image, which cannot be painted into.
    if (bild_.isNull()) {
        return;
    }
    Ansicht a = ansicht_;
    a.breite = bild_.width();
    a.hoehe = bild_.height();
    QPainter maler(&bild_);
    wuerfelMalen(maler, QRectF(bild_.rect()), punkte_, a, 1.0, maler_);
}

void WuerfelAnsicht::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.drawImage(0, 0, bild());
}

void WuerfelAnsicht::resizeEvent(QResizeEvent* event) {
    bildVeraltet_ = true;
    QWidget::resizeEvent(event);
}

Vektor3 WuerfelAnsicht::kugelPunkt(QPointF position) const {
    // The sphere covers the cube at the current zoom, but never less than a
    // quarter of the view, so that a zoomed-in cube still turns evenly.
    const Projektion p = projektion();
    // Example at zoom 1 on a shorter side of 400: massstab = 0.88 · 400 / √3 ≈ 203 and the radius
    // ≈ 176; at zoom 0.2 the cube's radius ≈ 35, so the quarter, 100, is used instead.
    const double radius =
        std::max(p.massstab() * std::sqrt(3.0) / 2.0, std::min(width(), height()) / 4.0);
    return arcballPunkt(position.x(), position.y(), p.mitteX(), p.mitteY(), radius);
}

void WuerfelAnsicht::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A running turn is stopped so that the drag starts from the orientation on screen.
    drehungAnhalten();
    zieht_ = true;
    zugStart_ = kugelPunkt(event->position());
    drehungBeiZugStart_ = ansicht_.drehung;
}

void WuerfelAnsicht::mouseMoveEvent(QMouseEvent* event) {
    if (!zieht_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    // Each move recomputes the whole turn from the press point and the orientation at the press.
    // Small steps never accumulate rounding, and bringing the cursor back to the press point gives
    // the identity and restores the start.
    const Quaternion zug = arcballDrehung(zugStart_, kugelPunkt(event->position()));
    // The drag acts in view space, so it is the left factor.
    setDrehung(zug * drehungBeiZugStart_);
}

void WuerfelAnsicht::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        zieht_ = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void WuerfelAnsicht::wheelEvent(QWheelEvent* event) {
    // A notch reports 120: one notch up multiplies the zoom by 1.15, one down divides by it, and
    // finer deltas such as those of touchpads give fractional powers.
    const double rasten = event->angleDelta().y() / 120.0;
    if (rasten != 0.0) {
        setZoom(ansicht_.zoom * std::pow(zoomSchritt, rasten));
    }
    // Accepted even at zero delta, so the wheel event does not reach a parent.
    event->accept();
}

void WuerfelAnsicht::keyPressEvent(QKeyEvent* event) {
    // The arrow keys turn as a drag in their direction would: the front of the
    // cube follows the arrow.
    Vektor3 achse;
    switch (event->key()) {
    case Qt::Key_Left:
        achse = {0, 1, 0};
        break;
    case Qt::Key_Right:
        achse = {0, -1, 0};
        break;
    case Qt::Key_Up:
        achse = {-1, 0, 0};
        break;
    case Qt::Key_Down:
        achse = {1, 0, 0};
        break;
    case Qt::Key_0:
        startansicht();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    drehungAnhalten();
    // As the left factor the key turns about a view axis, whatever the current orientation; any
    // running animation is stopped first so it cannot undo the step.
    setDrehung(drehungUmAchse(achse, pfeilSchritt) * ansicht_.drehung);
}

} // namespace tyvarin
