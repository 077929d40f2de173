#include "bildausgabe/TafelDruckbild.h"

#include "bildausgabe/BildAngaben.h"
#include "lauf/GraphikWiederholung.h"
#include "oberflaeche/Texte.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace tyvarin {

namespace {

// Runs with more dots than this go into SVG and PDF as one raster image: as squares
// they would make files of many megabytes that viewers draw slowly.
constexpr std::size_t hoechstensVektorPunkte = 20000;

// The print picture in millimetres: a square of 12 cm, the plot inside it framed by its
// axes, the caption below.
constexpr double bildMm = 120.0;
constexpr double randMm = 3.0;
constexpr double achsenbandLinksMm = 13.0;
constexpr double achsenbandUntenMm = 8.0;
constexpr double unterschriftMm = 20.0;
constexpr double strichMm = 1.5;
constexpr double schriftMm = 2.9;       // tick labels and caption (about 8 pt)
constexpr double achsenSchriftMm = 3.3; // the axes' names
constexpr double rahmenMm = 0.25;

// A font of the given em height in millimetres on a device of `dpi`, where a millimetre
// is `proMm` device pixels.
QFont schriftInMm(QFont schrift, double mm, double proMm, double dpi) {
    schrift.setPointSizeF(mm * proMm * 72.0 / dpi);
    return schrift;
}

// The painting of one record onto one target: the state the board had at each entry
// (its system, its pen) and the mapping onto the target's pixels.
class Wiedergabe {
public:
    Wiedergabe(QPainter& maler, const TafelAufzeichnung& a, const QRectF& ziel, double dpi,
               bool vektor)
        : maler_(maler), a_(a), ziel_(ziel), dpi_(dpi), vektor_(vektor),
          breite_(std::max(1, static_cast<int>(std::ceil(ziel.width() - 1e-9)))),
          hoehe_(std::max(1, static_cast<int>(std::ceil(ziel.height() - 1e-9)))),
          massstab_(std::min(ziel.width() / std::max(1, a.groesse.width()),
                             ziel.height() / std::max(1, a.groesse.height()))),
          koordinaten_(a.anfangsKoordinaten), stift_(a.anfangsStift) {
        abbildungNeu();
    }

    void alles() {
        for (const TafelAufzeichnung::Eintrag& e : a_.eintraege) {
            std::visit([this](const auto& eintrag) { malen(eintrag); }, e);
        }
        ebeneZeigen();
    }

    // What the plot's loop hands to its board: dots and trace segments in user
    // coordinates, as a Tafel takes them.
    void punkt(double x, double y) {
        const PixelBlock b = raster_.block(abbildung_.zuPixel(x, y));
        if (!b.leer()) {
            punkte_.push_back(b);
        }
    }
    void linie(double x1, double y1, double x2, double y2) {
        laufLinien_.push_back({x1, y1, x2, y2, a_.zeichenfarbe});
    }
    // The row of dots of a stretch (streckeAufTafel).
    bool einzelnePixel() const { return raster_.groesse() == 1; }
    void punktEinzeln(double x, double y) { punkt(x, y); }

private:
    void abbildungNeu() {
        abbildung_ = Abbildung(koordinaten_, breite_, hoehe_);
        raster_ = PunktRaster(breite_, hoehe_, punktPixel());
    }
    int punktPixel() const {
        return std::max(1, static_cast<int>(std::lround(std::max(stift_, 1) * massstab_)));
    }
    QPointF imZiel(PixelPunkt p) const { return ziel_.topLeft() + QPointF(p.x, p.y); }

    void malen(const TafelAufzeichnung::KoordinatenNeu& e) {
        koordinaten_ = e.k;
        abbildungNeu();
    }
    void malen(const TafelAufzeichnung::Stift& e) {
        stift_ = e.breite;
        raster_ = PunktRaster(breite_, hoehe_, punktPixel());
    }
    void malen(const TafelAufzeichnung::Punkt& e) {
        punkt(e.x, e.y);
        punkteZeigen();
    }
    void malen(const TafelAufzeichnung::Linie& e) {
        ebeneZeigen();
        linieMalen(e);
    }
    void malen(const TafelAufzeichnung::Rechteck& e) {
        ebeneZeigen();
        const PixelPunkt p = abbildung_.zuPixel(e.x1, e.y1);
        const PixelPunkt q = abbildung_.zuPixel(e.x2, e.y2);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) ||
            !std::isfinite(q.y)) {
            return;
        }
        // The board's own rule: both corners take the place of a dot of the pen width.
        const int n = raster_.groesse();
        const auto waagrecht = [&](double v) {
            return std::clamp<double>(v, -n - 1, breite_ + n + 1);
        };
        const auto senkrecht = [&](double v) {
            return std::clamp<double>(v, -n - 1, hoehe_ + n + 1);
        };
        const PixelBlock r{std::max(pixelAnfang(waagrecht(std::min(p.x, q.x)), n), 0),
                           std::max(pixelAnfang(senkrecht(std::min(p.y, q.y)), n), 0),
                           std::min(pixelAnfang(waagrecht(std::max(p.x, q.x)), n) + n, breite_),
                           std::min(pixelAnfang(senkrecht(std::max(p.y, q.y)), n) + n, hoehe_)};
        if (!r.leer()) {
            blockFuellen(r, QColor::fromRgb(e.farbe));
        }
    }
    void malen(const TafelAufzeichnung::Text& e) {
        ebeneZeigen();
        const PixelPunkt p = abbildung_.zuPixel(e.x, e.y);
        if (!(std::abs(p.x) < 1e6 && std::abs(p.y) < 1e6)) {
            return;
        }
        QFont schrift = a_.schrift;
        const double faktor = massstab_ * a_.dpi / dpi_;
        if (std::abs(faktor - 1.0) > 1e-12) {
            if (schrift.pointSizeF() > 0) {
                schrift.setPointSizeF(schrift.pointSizeF() * faktor);
            } else {
                schrift.setPixelSize(std::max(1, qRound(schrift.pixelSize() * massstab_)));
            }
        }
        maler_.setFont(schrift);
        maler_.setPen(QColor::fromRgb(a_.zeichenfarbe));
        const QFontMetricsF masse(schrift, maler_.device());
        const QPointF grundlinie = imZiel(p) + QPointF(0, masse.ascent());
        double breiteFaktor = 1.0;
        if (std::abs(faktor - 1.0) > 1e-12) {
            // The screen's font rounds its advances to whole pixels: the text is widened
            // a little to end where it ended on the board, so that the next text of the
            // line follows without a gap.
            const double soll = std::abs(abbildung_.zuPixel(e.x + e.breite, e.y).x - p.x);
            const double ist = masse.horizontalAdvance(e.text);
            if (ist > 0 && soll / ist > 0.8 && soll / ist < 1.25) {
                breiteFaktor = soll / ist;
            }
        }
        if (breiteFaktor == 1.0) {
            maler_.drawText(grundlinie, e.text);
            return;
        }
        maler_.save();
        maler_.translate(grundlinie);
        maler_.scale(breiteFaktor, 1.0);
        maler_.drawText(QPointF(0, 0), e.text);
        maler_.restore();
    }
    void malen(const TafelAufzeichnung::Lauf& e) {
        ebeneZeigen();
        if (e.lauf && e.lauf->start) {
            laufRechnen(*e.lauf);
        }
        punkteZeigen();
        for (const TafelAufzeichnung::Linie& l : laufLinien_) {
            linieMalen(l);
        }
        laufLinien_.clear();
    }

    void laufRechnen(const GraphikLauf& lauf);

    void linieMalen(const TafelAufzeichnung::Linie& e) {
        const PixelPunkt p = abbildung_.zuPixel(e.x1, e.y1);
        const PixelPunkt q = abbildung_.zuPixel(e.x2, e.y2);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) ||
            !std::isfinite(q.y)) {
            return;
        }
        maler_.setPen(QPen(QColor::fromRgb(e.farbe), raster_.groesse(), Qt::SolidLine, Qt::RoundCap,
                           Qt::RoundJoin));
        maler_.drawLine(QLineF(imZiel(p), imZiel(q)));
    }

    void blockFuellen(const PixelBlock& b, const QColor& farbe) {
        maler_.fillRect(QRectF(imZiel({static_cast<double>(b.links), static_cast<double>(b.oben)}),
                               QSizeF(b.rechts - b.links, b.unten - b.oben)),
                        farbe);
    }

    // The dots gathered so far: as squares where few, else into the layer image.
    void punkteZeigen() {
        if (vektor_ && punkte_.size() <= hoechstensVektorPunkte) {
            const QColor farbe = QColor::fromRgb(a_.zeichenfarbe);
            for (const PixelBlock& b : punkte_) {
                blockFuellen(b, farbe);
            }
        } else {
            if (ebene_.isNull()) {
                ebene_ = QImage(breite_, hoehe_, QImage::Format_ARGB32);
                ebene_.fill(Qt::transparent);
            }
            const QRgb farbe = a_.zeichenfarbe | 0xFF000000U;
            for (const PixelBlock& b : punkte_) {
                for (int y = b.oben; y < b.unten; ++y) {
                    auto* zeile = reinterpret_cast<QRgb*>(ebene_.scanLine(y));
                    std::fill(zeile + b.links, zeile + b.rechts, farbe);
                }
            }
        }
        punkte_.clear();
    }
    // The layer of dots goes onto the target before anything that may cover it.
    void ebeneZeigen() {
        punkteZeigen();
        if (!ebene_.isNull()) {
            maler_.drawImage(ziel_.topLeft(), ebene_);
            ebene_ = QImage();
        }
    }

    QPainter& maler_;
    const TafelAufzeichnung& a_;
    QRectF ziel_;
    double dpi_;
    bool vektor_;
    int breite_;
    int hoehe_;
    // Target pixels per logical pixel of the board: pens, dots and letters grow with it.
    double massstab_;
    Koordinaten koordinaten_;
    int stift_;
    Abbildung abbildung_;
    PunktRaster raster_;
    std::vector<PixelBlock> punkte_;
    std::vector<TafelAufzeichnung::Linie> laufLinien_;
    QImage ebene_;
};

// The surroundings of the plot's loop when a run is drawn again: no list, no period,
// no yielding; the dots and the trace go to the painting.
class NeuzeichnenUmgebung {
public:
    NeuzeichnenUmgebung(Wiedergabe& ziel, double m, bool spur) : ziel_(ziel), m_(m), spur_(spur) {}

    bool periodeOffen() const { return false; }
    void periodeMelden(double, bool) {}
    bool einmalWeichen() const { return true; }
    void listenwert(const Zahl&) {}
    bool weichenWennZeit(double) const { return true; }

    void punkt(double xVor2, double xVor1, double x, double spurX, double spurY, double spurZ,
               bool spur) {
        if (spur && spur_) {
            punktMitSpur(ziel_, m_, xVor2, xVor1, x, spurX, spurY, spurZ);
        } else {
            ziel_.punkt(aufTafel(xVor2, m_), aufTafel(xVor1, m_));
        }
    }

    template <typename Strecke, typename Periode>
    void strecke(Strecke& strecke, std::uint64_t von, std::uint64_t bis, bool& wache,
                 Periode& periode) {
        if (spur_) {
            strecke.rechne(
                von, bis, wache,
                [this](double xVor2, double xVor1, double x, double spurX, double spurY,
                       double spurZ) {
                    punktMitSpur(ziel_, m_, xVor2, xVor1, x, spurX, spurY, spurZ);
                },
                periode);
            return;
        }
        streckeAufTafel(strecke, von, bis, wache, ziel_, m_, periode);
    }

private:
    Wiedergabe& ziel_;
    double m_;
    bool spur_;
};

void Wiedergabe::laufRechnen(const GraphikLauf& lauf) {
    NeuzeichnenUmgebung umgebung(*this, lauf.start->mTafel, lauf.start->spur);
    graphikWiederholen(lauf, umgebung);
}

QString text(const std::string& s) {
    return alsQString(s);
}

} // namespace

void tafelNeuMalen(QPainter& maler, const TafelAufzeichnung& a, const QRectF& ziel, double dpi,
                   bool vektor) {
    maler.save();
    maler.setClipRect(ziel);
    Wiedergabe(maler, a, ziel, dpi, vektor).alles();
    maler.restore();
}

QImage tafelNeuGezeichnet(const TafelAufzeichnung& a, QSize pixel, double dpi) {
    QImage bild(pixel.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bild.fill(a.hintergrund);
    const int punkteProMeter = qRound(dpi / 0.0254);
    bild.setDotsPerMeterX(punkteProMeter);
    bild.setDotsPerMeterY(punkteProMeter);
    QPainter maler(&bild);
    tafelNeuMalen(maler, a, QRectF(QPointF(0, 0), QSizeF(bild.size())), dpi, false);
    return bild;
}

TafelDruckbild::TafelDruckbild(TafelAufzeichnung aufzeichnung)
    : aufzeichnung_(std::move(aufzeichnung)), lauf_(aufzeichnung_.letzterLauf()) {}

QSizeF TafelDruckbild::groesseMm() const {
    if (lauf_ != nullptr) {
        return {bildMm, bildMm};
    }
    const QSize g = aufzeichnung_.groesse.expandedTo(QSize(1, 1));
    return {bildMm, bildMm * g.height() / g.width()};
}

QRectF TafelDruckbild::zeichenflaeche(const QRectF& ziel) const {
    if (lauf_ == nullptr) {
        return ziel;
    }
    const double proMm = ziel.width() / bildMm;
    const double seite = std::min(bildMm - achsenbandLinksMm - randMm,
                                  bildMm - randMm - achsenbandUntenMm - unterschriftMm) *
                         proMm;
    // Whole pixels: the dots then sit on the target's own pixel grid.
    const double links = std::round(ziel.left() + (ziel.width() - seite) / 2.0);
    const double oben = std::round(ziel.top() + randMm * proMm);
    return {links, oben, std::round(seite), std::round(seite)};
}

void TafelDruckbild::malen(QPainter& maler, const QRectF& ziel, double dpi, bool vektor) const {
    const QRectF flaeche = zeichenflaeche(ziel);
    const double proMm = ziel.width() / bildMm;
    maler.save();
    maler.fillRect(ziel, Qt::white);
    if (lauf_ == nullptr) {
        maler.fillRect(flaeche, QColor::fromRgb(aufzeichnung_.hintergrund));
    }
    tafelNeuMalen(maler, aufzeichnung_, flaeche, dpi, vektor);
    if (lauf_ != nullptr) {
        achsenMalen(maler, flaeche, proMm, dpi);
        unterschriftMalen(maler, ziel, flaeche, proMm, dpi);
    }
    maler.restore();
}

void TafelDruckbild::achsenMalen(QPainter& maler, const QRectF& f, double proMm, double dpi) const {
    const QColor schwarz(Qt::black);
    maler.setPen(QPen(schwarz, rahmenMm * proMm, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(f);
    const double strich = strichMm * proMm;
    // Ticks at the corners, outwards: x below, y to the left.
    maler.drawLine(QLineF(f.bottomLeft(), f.bottomLeft() + QPointF(0, strich)));
    maler.drawLine(QLineF(f.bottomRight(), f.bottomRight() + QPointF(0, strich)));
    maler.drawLine(QLineF(f.topLeft(), f.topLeft() - QPointF(strich, 0)));
    maler.drawLine(QLineF(f.bottomLeft(), f.bottomLeft() - QPointF(strich, 0)));

    const QFont basis = aufzeichnung_.schrift;
    QFont zahlen = schriftInMm(basis, schriftMm, proMm, dpi);
    zahlen.setBold(false);
    QFont namen = schriftInMm(basis, achsenSchriftMm, proMm, dpi);
    namen.setBold(true);
    const QFontMetricsF zahlMasse(zahlen, maler.device());
    const QFontMetricsF namenMasse(namen, maler.device());
    const std::array<double, 6>& g = lauf_->grenzen;
    const double abstand = 0.6 * proMm;

    // The x axis: its limits at the ends of the frame, within its width, the name
    // centred below them. The board's x grows to the right.
    maler.setFont(zahlen);
    const double zahlZeile = f.bottom() + strich + abstand;
    const QRectF xZahlen(f.left(), zahlZeile, f.width(), zahlMasse.height());
    maler.drawText(xZahlen, Qt::AlignLeft | Qt::AlignTop, text(grenzText(g[0])));
    maler.drawText(xZahlen, Qt::AlignRight | Qt::AlignTop, text(grenzText(g[1])));
    maler.setFont(namen);
    maler.drawText(QRectF(f.left(), zahlZeile, f.width(), namenMasse.height()),
                   Qt::AlignHCenter | Qt::AlignTop, text(achsenNameX(*lauf_)));

    // The y axis grows downwards, as on the board: y min at the top. Its texts turned
    // to read upwards along the frame.
    maler.save();
    maler.translate(f.left() - strich - abstand, f.bottom());
    maler.rotate(-90.0);
    // Now x runs up the frame from its bottom corner, y to the right of the axis.
    const QRectF yZahlen(0, -zahlMasse.height(), f.height(), zahlMasse.height());
    maler.setFont(zahlen);
    maler.drawText(yZahlen, Qt::AlignLeft | Qt::AlignBottom, text(grenzText(g[3])));
    maler.drawText(yZahlen, Qt::AlignRight | Qt::AlignBottom, text(grenzText(g[2])));
    maler.setFont(namen);
    maler.drawText(QRectF(0, -namenMasse.height(), f.height(), namenMasse.height()),
                   Qt::AlignHCenter | Qt::AlignBottom, text(achsenNameY(*lauf_)));
    maler.restore();
}

void TafelDruckbild::unterschriftMalen(QPainter& maler, const QRectF& ziel, const QRectF& f,
                                       double proMm, double dpi) const {
    QFont schrift = schriftInMm(aufzeichnung_.schrift, schriftMm, proMm, dpi);
    schrift.setBold(false);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    QString zeilen;
    for (const std::string& z : druckUnterschrift(*lauf_)) {
        zeilen += (zeilen.isEmpty() ? QString() : QStringLiteral("\n")) + text(z);
    }
    const double oben = f.bottom() + achsenbandUntenMm * proMm;
    const QRectF flaeche(ziel.left() + randMm * proMm, oben, ziel.width() - 2 * randMm * proMm,
                         ziel.bottom() - randMm * proMm - oben);
    maler.drawText(flaeche, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, zeilen);
}

QList<QPair<QString, QString>> TafelDruckbild::textAngaben() const {
    std::optional<GraphikLauf> lauf;
    if (lauf_ != nullptr) {
        lauf = *lauf_;
    }
    QList<QPair<QString, QString>> angaben;
    for (const BildAngabe& angabe : bildAngaben(lauf)) {
        angaben.append({text(angabe.schluessel), text(angabe.wert)});
    }
    return angaben;
}

} // namespace tyvarin
