#include "wuerfel/WuerfelDruckbild.h"

#include "wuerfel/Punktmaler.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace tyvarin {

namespace {

// An axis reaches this far beyond the cube, its label a little farther.
constexpr double achsenLaenge = 1.12;
constexpr double beschriftungsAbstand = 1.2;
// The lines under a printed cube: their size in points, the gap above them in millimetres.
constexpr double zeilenPunkte = 9.0;
constexpr double zeilenAbstandMm = 3.0;
// Millimetres per screen pixel (96 per inch).
constexpr double mmJePixel = 25.4 / 96.0;

QPointF punktAuf(const Projektion& p, Vektor3 u) {
    const Bildpunkt b = p.abbilden(u);
    return {b.x, b.y};
}

// A font of `punkte` points on the screen, as large on the device at `skala` device
// pixels per screen pixel, whatever resolution the device reports.
void schriftSetzen(QPainter& maler, QFont schrift, double punkte, double skala) {
    const double geraeteDpi = maler.device() != nullptr ? maler.device()->logicalDpiY() : 96.0;
    schrift.setPointSizeF(punkte * skala * 96.0 / geraeteDpi);
    maler.setFont(schrift);
}

void punkteMalen(const Punktwolke& punkte, const Projektion& projektion, double skala,
                 Punktmaler& punktmaler, QImage& bild) {
    // Many points: one screen pixel each, so that the structure is not smeared.
    const int aufDemSchirm = punkte.size() > 20000 ? 1 : 2;
    const int groesse = std::clamp(static_cast<int>(std::lround(aufDemSchirm * skala)), 1, 3);
    punktmaler.zeichnen(punkte, projektion, groesse,
                        Pixelbild{reinterpret_cast<std::uint32_t*>(bild.bits()), bild.width(),
                                  bild.height(), static_cast<int>(bild.bytesPerLine() / 4)});
}

void rahmenMalen(QPainter& maler, const Projektion& p, double breite, double hoehe, double skala) {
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
        maler.setPen(QPen(QColor(120, 120, 120), skala, hinten ? Qt::DashLine : Qt::SolidLine));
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
    schrift.setBold(true);
    schriftSetzen(maler, schrift, std::max(9.0, std::min(breite, hoehe) / skala / 45.0), skala);
    const QPointF ursprung = punktAuf(p, {0, 0, 0});
    const QFontMetricsF masse(maler.font(), maler.device());
    auto beschriften = [&](QPointF mitte, const QString& text) {
        const QRectF rahmen = masse.boundingRect(text);
        maler.drawText(mitte - rahmen.center(), text);
    };
    for (const Achse& a : achsen) {
        maler.setPen(QPen(a.farbe, 2 * skala));
        maler.drawLine(ursprung, punktAuf(p, achsenLaenge * a.richtung));
        beschriften(punktAuf(p, beschriftungsAbstand * a.richtung), a.name);
    }
    maler.setPen(QColor(60, 60, 60));
    beschriften(punktAuf(p, {-0.08, -0.08, -0.08}), QStringLiteral("0"));
}

// The lines' font at 10 device pixels per millimetre, for their height on paper.
QFontMetricsF zeilenMasseJeZehntelMm() {
    static QImage referenz = [] {
        QImage bild(1, 1, QImage::Format_RGB32);
        bild.setDotsPerMeterX(10000);
        bild.setDotsPerMeterY(10000);
        return bild;
    }();
    QFont schrift;
    schrift.setPointSizeF(zeilenPunkte);
    return QFontMetricsF(schrift, &referenz);
}

} // namespace

void wuerfelMalen(QPainter& maler, const QRectF& ziel, const Punktwolke& punkte,
                  const Ansicht& ansicht, double skala, Punktmaler& punktmaler) {
    QImage bild(std::max(1, ansicht.breite), std::max(1, ansicht.hoehe), QImage::Format_RGB32);
    const Projektion projektion(ansicht);
    punkteMalen(punkte, projektion, skala, punktmaler, bild);
    maler.save();
    maler.translate(ziel.topLeft());
    maler.scale(ziel.width() / bild.width(), ziel.height() / bild.height());
    maler.drawImage(QPointF(0, 0), bild);
    rahmenMalen(maler, projektion, bild.width(), bild.height(), skala);
    maler.restore();
}

QString wuerfelAchsenZeile() {
    return QStringLiteral("Achsen: x = u(k), y = u(k+1), z = u(k+2) mit u(k) = x(k)/M");
}

WuerfelDruckbild::WuerfelDruckbild(Punktwolke punkte, Quaternion drehung, double zoom,
                                   QStringList zeilen, double seiteMm)
    : punkte_(std::move(punkte)), drehung_(drehung), zoom_(zoom), zeilen_(std::move(zeilen)),
      seiteMm_(seiteMm) {
    zeilen_.removeAll(QString());
}

double WuerfelDruckbild::zeilenHoeheMm() const {
    if (zeilen_.isEmpty()) {
        return 0.0;
    }
    const QFontMetricsF masse = zeilenMasseJeZehntelMm();
    const QRectF breite(0, 0, seiteMm_ * 10.0, 1e6);
    double hoehe = zeilenAbstandMm;
    for (const QString& z : zeilen_) {
        hoehe += masse.boundingRect(breite, Qt::TextWordWrap, z).height() / 10.0;
    }
    return std::ceil(hoehe);
}

QSizeF WuerfelDruckbild::groesseMm() const {
    return {seiteMm_, seiteMm_ + zeilenHoeheMm()};
}

void WuerfelDruckbild::malen(QPainter& maler, const QRectF& ziel, double /*dpi*/,
                             bool /*vektor*/) const {
    // Device pixels per millimetre as the picture lands, also where a page shrinks it.
    const double proMm = ziel.width() / seiteMm_;
    const double skala = proMm * mmJePixel;
    const QRectF quadrat(ziel.topLeft(), QSizeF(ziel.width(), ziel.width()));
    Ansicht ansicht;
    ansicht.drehung = drehung_;
    ansicht.zoom = zoom_;
    ansicht.breite = static_cast<int>(std::lround(quadrat.width()));
    ansicht.hoehe = static_cast<int>(std::lround(quadrat.height()));
    Punktmaler punktmaler;
    wuerfelMalen(maler, quadrat, punkte_, ansicht, skala, punktmaler);
    if (zeilen_.isEmpty()) {
        return;
    }
    maler.save();
    maler.setPen(Qt::black);
    schriftSetzen(maler, QFont(), zeilenPunkte, skala);
    QRectF text(quadrat.left(), quadrat.bottom() + zeilenAbstandMm * proMm, quadrat.width(),
                ziel.bottom() - quadrat.bottom());
    for (const QString& z : zeilen_) {
        const QRectF belegt = maler.boundingRect(text, Qt::TextWordWrap, z);
        maler.drawText(text, Qt::TextWordWrap, z);
        text.setTop(text.top() + belegt.height());
    }
    maler.restore();
}

} // namespace tyvarin
