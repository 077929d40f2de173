#include "wuerfel/WuerfelAnsicht.h"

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
// An axis reaches this far beyond the cube, its label a little farther.
constexpr double achsenLaenge = 1.12;
constexpr double beschriftungsAbstand = 1.2;

QPointF punktAuf(const Projektion& p, Vektor3 u) {
    const Bildpunkt b = p.abbilden(u);
    return {b.x, b.y};
}

} // namespace

WuerfelAnsicht::WuerfelAnsicht(QWidget* parent)
    : QWidget(parent), animation_(new QVariantAnimation(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 120);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setEasingCurve(QEasingCurve::InOutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& wert) {
        ansicht_.drehung = slerp(animationVon_, animationNach_, wert.toDouble());
        neuZeichnen();
    });
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        ansicht_.drehung = animationNach_;
        neuZeichnen();
        emit drehungFertig();
    });
}

WuerfelAnsicht::~WuerfelAnsicht() = default;

void WuerfelAnsicht::setPunkte(Punktwolke punkte) {
    punkte_ = std::move(punkte);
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
    drehungAnhalten();
    ansicht_.drehung = {};
    ansicht_.zoom = 1.0;
    neuZeichnen();
}

void WuerfelAnsicht::drehenZu(Quaternion ziel) {
    drehungAnhalten();
    animationVon_ = ansicht_.drehung;
    animationNach_ = normiert(ziel);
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
    if (bild_.isNull()) {
        return;
    }
    // Many points: one pixel each, so that the structure is not smeared.
    const int punktGroesse = punkte_.size() > 20000 ? 1 : 2;
    maler_.zeichnen(punkte_, projektion(), punktGroesse,
                    Pixelbild{reinterpret_cast<std::uint32_t*>(bild_.bits()), bild_.width(),
                              bild_.height(), static_cast<int>(bild_.bytesPerLine() / 4)});
    rahmenZeichnen();
}

void WuerfelAnsicht::rahmenZeichnen() {
    const Projektion p = projektion();
    QPainter maler(&bild_);
    maler.setRenderHint(QPainter::Antialiasing);

    // The three edges that meet at the farthest corner lie behind the cube: dashed.
    int hintersteEcke = 0;
    for (int e = 1; e < 8; ++e) {
        if (p.abbilden(wuerfelEcke(e)).tiefe > p.abbilden(wuerfelEcke(hintersteEcke)).tiefe) {
            hintersteEcke = e;
        }
    }
    for (const auto& [von, nach] : wuerfelKanten()) {
        const bool hinten = von == hintersteEcke || nach == hintersteEcke;
        maler.setPen(QPen(QColor(120, 120, 120), 1, hinten ? Qt::DashLine : Qt::SolidLine));
        maler.drawLine(punktAuf(p, wuerfelEcke(von)), punktAuf(p, wuerfelEcke(nach)));
    }

    // The axes start at the corner 0 and run along the edges, a little beyond the cube.
    struct Achse {
        Vektor3 richtung;
        QString name;
        QColor farbe;
    };
    const std::array<Achse, 3> achsen{{{{1, 0, 0}, QStringLiteral("x"), QColor(190, 30, 30)},
                                       {{0, 1, 0}, QStringLiteral("y"), QColor(20, 130, 40)},
                                       {{0, 0, 1}, QStringLiteral("z"), QColor(30, 60, 200)}}};
    QFont schrift = maler.font();
    schrift.setPointSizeF(std::max(9.0, std::min(width(), height()) / 45.0));
    schrift.setBold(true);
    maler.setFont(schrift);
    const QPointF ursprung = punktAuf(p, {0, 0, 0});
    const QFontMetricsF masse(schrift);
    auto beschriften = [&](QPointF mitte, const QString& text) {
        const QRectF rahmen = masse.boundingRect(text);
        maler.drawText(mitte - rahmen.center(), text);
    };
    for (const Achse& a : achsen) {
        maler.setPen(QPen(a.farbe, 2));
        maler.drawLine(ursprung, punktAuf(p, achsenLaenge * a.richtung));
        beschriften(punktAuf(p, beschriftungsAbstand * a.richtung), a.name);
    }
    maler.setPen(QColor(60, 60, 60));
    beschriften(punktAuf(p, {-0.08, -0.08, -0.08}), QStringLiteral("0"));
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
    const double radius =
        std::max(p.massstab() * std::sqrt(3.0) / 2.0, std::min(width(), height()) / 4.0);
    return arcballPunkt(position.x(), position.y(), p.mitteX(), p.mitteY(), radius);
}

void WuerfelAnsicht::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    drehungAnhalten();
    zieht_ = true;
    zugStart_ = kugelPunkt(event->position());
    drehungBeiZugStart_ = ansicht_.drehung;
}

void WuerfelAnsicht::mouseMoveEvent(QMouseEvent* event) {
    if (!zieht_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const Quaternion zug = arcballDrehung(zugStart_, kugelPunkt(event->position()));
    setDrehung(zug * drehungBeiZugStart_);
}

void WuerfelAnsicht::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        zieht_ = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void WuerfelAnsicht::wheelEvent(QWheelEvent* event) {
    const double rasten = event->angleDelta().y() / 120.0;
    if (rasten != 0.0) {
        setZoom(ansicht_.zoom * std::pow(zoomSchritt, rasten));
    }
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
    setDrehung(drehungUmAchse(achse, pfeilSchritt) * ansicht_.drehung);
}

} // namespace tyvarin
