/*
 * Paints the picture of one statistic. statistikMalen lays out the title, caption, axes, columns
 * and either the expected lines or the observed mark in screen pixels on any painter; its helpers
 * share one Flaeche that maps a column index and a value to pixels. StatistikDruckbild scales that
 * same layout onto a target rectangle. statistikBildMalen rasters a Druckbild of the widget's size
 * at 96 dpi, and StatistikBildAnsicht shows that image, so the window, a copy and a saved file all
 * come from one drawing path.
 */
#include "statistikfenster/StatistikBild.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tyvarin {

using namespace statistik;

namespace {

const QColor saeulenFarbe(70, 120, 190);
const QColor verteilungFarbe(160, 160, 160);
const QColor linienFarbe(0, 0, 0);
const QColor markeFarbe(200, 30, 30);

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// A round step for the value axis: 1, 2 or 5 times a power of ten.
double rundeSchritt(double hoechster, int teile) {
    // roh must be above 0 for the logarithm; the caller passes 1.0 when every value is 0. For
    // hoechster 37 and 5 parts: roh 7.4, zehner 1, and 1, 2 and 5 are too small, so 10 is chosen;
    // for hoechster 12, roh 2.4 gives 5.
    const double roh = hoechster / teile;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    for (const double f : {1.0, 2.0, 5.0, 10.0}) {
        if (f * zehner >= roh) {
            return f * zehner;
        }
    }
    return 10.0 * zehner;
}

QString achsenZahl(double wert) {
    return QString::number(wert, 'g', 6);
}

// The plot area: the columns side by side, the value axis on the left.
struct Flaeche {
    QRectF rechteck;
    double hoechster = 1.0;
    double breite = 1.0; // of one column

    // The centre of a column; spalte -0.5 is the left edge of the area, and the number of columns
    // less 0.5 is its right edge.
    double x(double spalte) const { return rechteck.left() + (spalte + 0.5) * breite; }
    double y(double wert) const {
        // Values beyond the top are cut at 1.05 of the height, so they end just above the area
        // rather than over the title; negative values sit on the bottom line.
        return rechteck.bottom() - std::clamp(wert / hoechster, 0.0, 1.05) * rechteck.height();
    }
};

void achsenMalen(QPainter& p, const Flaeche& f, const BildDaten& d, double schritt) {
    const QFontMetrics fm(p.font());
    p.setPen(QColor(225, 225, 225));
    // The factor 1.0001 keeps the top line when repeated additions of the step land a hair above
    // hoechster.
    for (double w = schritt; w <= f.hoechster * 1.0001; w += schritt) {
        p.drawLine(QPointF(f.rechteck.left(), f.y(w)), QPointF(f.rechteck.right(), f.y(w)));
    }
    p.setPen(linienFarbe);
    p.drawLine(f.rechteck.bottomLeft(), f.rechteck.bottomRight());
    p.drawLine(f.rechteck.bottomLeft(), f.rechteck.topLeft());
    for (double w = 0.0; w <= f.hoechster * 1.0001; w += schritt) {
        const QString t = achsenZahl(w);
        p.drawText(
            QPointF(f.rechteck.left() - fm.horizontalAdvance(t) - 6, f.y(w) + fm.ascent() / 2.5),
            t);
    }
    // Labels under every k-th column, so that they do not overlap.
    int breitester = 1;
    for (const auto& s : d.saeulen) {
        breitester = std::max(breitester, fm.horizontalAdvance(q(s.beschriftung)));
    }
    // A widest label of 40 px plus 8 px room, over columns 12 px wide, gives ceil(48 / 12) = 4:
    // every fourth column is labelled.
    const int jede = std::max(1, static_cast<int>(std::ceil((breitester + 8) / f.breite)));
    for (std::size_t i = 0; i < d.saeulen.size(); i += static_cast<std::size_t>(jede)) {
        const QString t = q(d.saeulen[i].beschriftung);
        const double x = f.x(static_cast<double>(i));
        p.drawLine(QPointF(x, f.rechteck.bottom()), QPointF(x, f.rechteck.bottom() + 4));
        p.drawText(
            QPointF(x - fm.horizontalAdvance(t) / 2.0, f.rechteck.bottom() + 4 + fm.ascent()), t);
    }
    // Axis titles: x under the labels, y turned along the axis.
    const QString xt = q(d.xTitel);
    p.drawText(QPointF(f.rechteck.center().x() - fm.horizontalAdvance(xt) / 2.0,
                       f.rechteck.bottom() + 6 + fm.height() + fm.ascent()),
               xt);
    p.save();
    // Moved down by half the text's width and turned by -90°, the title reads from bottom to top,
    // centred on the axis.
    p.translate(14, f.rechteck.center().y() + fm.horizontalAdvance(q(d.yTitel)) / 2.0);
    p.rotate(-90);
    p.drawText(QPointF(0, fm.ascent() - 10), q(d.yTitel));
    p.restore();
}

void legendeMalen(QPainter& p, const Flaeche& f, const BildDaten& d) {
    const QFontMetrics fm(p.font());
    double x = f.rechteck.right();
    const double y = f.rechteck.top() - fm.height() + 2;
    // Entries are placed from right to left: each moves x left by its text plus 30 px (an 18 px
    // swatch, a 6 px gap and spare room), then 12 px more before the next one. The line entry is
    // drawn first and so stands rightmost.
    auto eintrag = [&](const QString& text, auto zeichnen) {
        x -= fm.horizontalAdvance(text) + 30;
        zeichnen(QRectF(x, y, 18, fm.ascent()));
        p.setPen(linienFarbe);
        p.drawText(QPointF(x + 24, y + fm.ascent()), text);
        x -= 12;
    };
    if (!d.legendeLinie.empty()) {
        eintrag(q(d.legendeLinie), [&](QRectF r) {
            p.setPen(QPen(linienFarbe, 2));
            p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        });
    }
    if (!d.legendeSaeulen.empty()) {
        eintrag(q(d.legendeSaeulen), [&](QRectF r) {
            p.fillRect(r, d.art == BildArt::Verteilung ? verteilungFarbe : saeulenFarbe);
        });
    }
}

void markeMalen(QPainter& p, const Flaeche& f, const BildDaten& d) {
    const QFontMetrics fm(p.font());
    // marke is in column coordinates, like Flaeche::x; letzte is the right edge of the last column
    // in those coordinates.
    const double letzte = static_cast<double>(d.saeulen.size()) - 0.5;
    const bool links = d.marke < -0.5;
    const bool rechts = d.marke > letzte;
    // A mark beyond either edge is drawn 2 px inside that edge.
    const double x = links ? f.x(-0.5) + 2 : rechts ? f.x(letzte) - 2 : f.x(d.marke);
    p.setPen(QPen(markeFarbe, 2));
    // The mark's text stands a line below the legend.
    const double oben = f.rechteck.top() + 2 * fm.height() + 4;
    p.drawLine(QPointF(x, f.rechteck.bottom()), QPointF(x, oben));
    QString text = q(d.markeText);
    if (links || rechts) {
        // Far outside the distribution: an arrow at the edge points to it.
        const double pfeil = rechts ? 8 : -8;
        const double yp = oben;
        p.drawLine(QPointF(x, yp), QPointF(x - pfeil, yp - 5));
        p.drawLine(QPointF(x, yp), QPointF(x - pfeil, yp + 5));
        text += rechts ? QStringLiteral(" →") : QString();
        text = links ? QStringLiteral("← ") + text : text;
    }
    const double breite = fm.horizontalAdvance(text);
    // The text is centred on the mark but is pushed back inside the plot area near either edge.
    const double tx = std::clamp(x - breite / 2.0, f.rechteck.left(), f.rechteck.right() - breite);
    p.drawText(QPointF(tx, f.rechteck.top() + fm.height() + fm.ascent()), text);
}

// The picture on a painter in screen pixels of a picture `breite` × `hoehe`.
void statistikMalen(QPainter& p, const BildDaten& d, double breite, double hoehe) {
    p.fillRect(QRectF(0, 0, breite, hoehe), Qt::white);
    p.setPen(linienFarbe);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont schrift = p.font();
    schrift.setPixelSize(12);
    p.setFont(schrift);
    const QFontMetrics fm(schrift);

    QFont fett = schrift;
    fett.setBold(true);
    p.setFont(fett);
    p.drawText(
        QRectF(8, 4, breite - 16, fm.height() + 2), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(fett).elidedText(q(d.titel), Qt::ElideRight, static_cast<int>(breite) - 16));
    p.setFont(schrift);
    const QRectF unten(8, hoehe - 2 * fm.height() - 6, breite - 16, 2 * fm.height() + 4);
    p.drawText(unten, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, q(d.unterschrift));

    // Without columns, only the title and the caption are drawn.
    if (d.art == BildArt::Keins || d.saeulen.empty()) {
        return;
    }
    double hoechster = 0.0;
    for (const auto& s : d.saeulen) {
        hoechster = std::max({hoechster, s.hoehe, s.erwartet});
    }
    const double schritt = rundeSchritt(hoechster > 0.0 ? hoechster : 1.0, 5);
    Flaeche f;
    // The top of the axis is rounded up to a whole step: hoechster 37 with step 10 gives 40.
    f.hoechster = std::ceil((hoechster > 0.0 ? hoechster : 1.0) / schritt) * schritt;
    int zahlBreite = 0;
    for (double w = 0.0; w <= f.hoechster * 1.0001; w += schritt) {
        zahlBreite = std::max(zahlBreite, fm.horizontalAdvance(achsenZahl(w)));
    }
    // The left margin is 24 px for the turned y title, then the widest axis number, then an 8 px
    // gap.
    const double links = 24 + zahlBreite + 8;
    const double oben = 2.5 * fm.height() + 8;
    const double untenRand = unten.height() + 2 * fm.height() + 16;
    f.rechteck = QRectF(links, oben, breite - links - 16, hoehe - oben - untenRand);
    // Too small a picture keeps only its title and caption.
    if (f.rechteck.width() < 20 || f.rechteck.height() < 20) {
        return;
    }
    f.breite = f.rechteck.width() / static_cast<double>(d.saeulen.size());

    achsenMalen(p, f, d, schritt);
    // Columns wider than 6 px get a gap of 15% of their width, at least 1 px; narrower columns
    // touch.
    const double luecke = f.breite > 6 ? std::max(1.0, f.breite * 0.15) : 0.0;
    for (std::size_t i = 0; i < d.saeulen.size(); ++i) {
        const Saeule& s = d.saeulen[i];
        const double x0 = f.rechteck.left() + static_cast<double>(i) * f.breite + luecke / 2.0;
        const QRectF saeule(QPointF(x0, f.y(s.hoehe)),
                            QPointF(x0 + f.breite - luecke, f.rechteck.bottom()));
        p.fillRect(saeule, d.art == BildArt::Verteilung ? verteilungFarbe : saeulenFarbe);
    }
    // A distribution shows the observed mark; the other kinds draw a line at the expected height
    // across each column.
    if (d.art != BildArt::Verteilung) {
        p.setPen(QPen(linienFarbe, 2));
        for (std::size_t i = 0; i < d.saeulen.size(); ++i) {
            const double x0 = f.rechteck.left() + static_cast<double>(i) * f.breite;
            const double y = f.y(d.saeulen[i].erwartet);
            p.drawLine(QPointF(x0, y), QPointF(x0 + f.breite, y));
        }
    } else {
        markeMalen(p, f, d);
    }
    // Drawn last, so the legend lies over the columns.
    legendeMalen(p, f, d);
}

// The smallest picture: below it the axes would not fit.
constexpr QSize kleinstesBild(200, 150);
// Millimetres per screen pixel (96 per inch).
constexpr double mmJePixel = 25.4 / 96.0;

} // namespace

QImage statistikBildMalen(const BildDaten& d, QSize groesse) {
    // Sizes below 200 × 150 are raised to that size.
    const QSize g = groesse.expandedTo(kleinstesBild);
    // The size in millimetres, rastered at 96 dpi, gives one device pixel per screen pixel, so the
    // image matches the widget pixel for pixel.
    return druckbildRaster(StatistikDruckbild(d, QSizeF(g) * mmJePixel), 96.0);
}

StatistikDruckbild::StatistikDruckbild(BildDaten daten, QSizeF groesseMm)
    : daten_(std::move(daten)), groesseMm_(groesseMm) {}

void StatistikDruckbild::malen(QPainter& maler, const QRectF& ziel, double /*dpi*/,
                               bool /*vektor*/) const {
    // Laid out in screen pixels and scaled onto the device: text and lines stay text and
    // lines, sharp at any resolution, and at one device pixel per screen pixel this is the
    // window's picture.
    const double skala = ziel.width() / (groesseMm_.width() / mmJePixel);
    maler.save();
    maler.translate(ziel.topLeft());
    maler.scale(skala, skala);
    statistikMalen(maler, daten_, ziel.width() / skala, ziel.height() / skala);
    maler.restore();
}

StatistikBildAnsicht::StatistikBildAnsicht(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 240);
}

StatistikBildAnsicht::~StatistikBildAnsicht() = default;

void StatistikBildAnsicht::setDaten(BildDaten daten) {
    daten_ = std::move(daten);
    // hatDaten_ separates a shown picture from the empty state, since a defaulted BildDaten still
    // holds data to paint.
    hatDaten_ = true;
    // Screen readers get the title and the caption as the description.
    setAccessibleDescription(q(daten_.titel + ". " + daten_.unterschrift));
    update();
}

void StatistikBildAnsicht::leeren() {
    daten_ = {};
    hatDaten_ = false;
    setAccessibleDescription(QString());
    update();
}

QImage StatistikBildAnsicht::bild() const {
    return statistikBildMalen(daten_, size());
}

void StatistikBildAnsicht::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter p(this);
    if (!hatDaten_) {
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::darkGray);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Eine Zeile der Tabelle wählen: hier erscheint ihr Bild."));
        return;
    }
    // The image is rebuilt at the current size on every paint, so it follows each resize.
    p.drawImage(0, 0, bild());
}

} // namespace tyvarin
