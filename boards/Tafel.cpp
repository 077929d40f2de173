#include "boards/Tafel.h"

#include "oberflaeche/Texte.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tyvarin {

namespace {

// Text further off the surface than this is not drawn: the glyph positions of the
// text engine would overflow long before, and nothing of it could be seen.
constexpr double textReichweitePixel = 1e6;

// Positions closer than this to a column count as at the column.
constexpr double spaltenToleranzPixel = 1.0 / 1024.0;

bool endlich(PixelPunkt p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

Tafel::Tafel(QWidget* parent)
    : Tafel(Farbschema{QColor::fromRgb(tafelHintergrund), QColor(0, 0, 128), true}, parent) {}

Tafel::Tafel(const Farbschema& schema, QWidget* parent)
    : QWidget(parent), hintergrund_(schema.hintergrund.rgb()),
      zeichenfarbe_(schema.zeichenfarbe.rgb()), zeichenRgb_(schema.zeichenfarbe.rgb()),
      fett_(schema.fett) {
    // The picture is copied from the image: Qt neither clears the background first nor
    // repaints what a resize leaves in place.
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont schrift = font();
    schrift.setBold(fett_);
    setFont(schrift);
    bildAnpassen();
}

Tafel::~Tafel() = default;

const QImage& Tafel::bild() const {
    // The image is the board's picture at its current size; a board resized while hidden
    // has had no resize event yet. Boards are never const objects, so this is defined.
    const_cast<Tafel*>(this)->groesseNachfuehren();
    bildHerausgegeben_ = true;
    return bild_;
}

QImage Tafel::bildKopie() const {
    const_cast<Tafel*>(this)->groesseNachfuehren();
    return bild_.copy();
}

void Tafel::setKoordinaten(float x1, float y1, float x2, float y2) {
    const Koordinaten neu = Koordinaten::ausEcken(x1, y1, x2, y2);
    if (!neu.abbildbar() || neu == koordinaten_) {
        return;
    }
    groesseNachfuehren();
    // The text position keeps its place on the board: a table printed after a report in
    // another system goes on below it instead of landing off the board.
    const PixelPunkt text = abbildung_.zuPixel(textX_, textY_);
    koordinaten_ = neu;
    abbildungNeu();
    aufzeichnung_.eintraege.push_back(TafelAufzeichnung::KoordinatenNeu{neu});
    if (endlich(text)) {
        textX_ = koordinaten_.links + abbildung_.breiteInEinheiten(text.x);
        textY_ = koordinaten_.oben + abbildung_.hoeheInEinheiten(text.y);
    }
}

void Tafel::loeschen() {
    groesseNachfuehren();
    bild_.fill(hintergrund_);
    pixelZeigerHolen();
    textX_ = koordinaten_.links;
    textY_ = koordinaten_.oben;
    gedruckt_ = QStringList{QString()};
    graphikLauf_.reset();
    druckbild_.reset();

    aufzeichnung_.eintraege.clear();
    aufzeichnung_.anfangsKoordinaten = koordinaten_;
    aufzeichnung_.anfangsStift = stiftbreite_;
    imGraphikLauf_ = false;
    allesGeaendert();
    emit gedrucktGeaendert();
}

void Tafel::setStiftbreite(int breite) {
    const int neu = std::clamp<int>(breite, std::numeric_limits<std::int16_t>::min(),
                                    std::numeric_limits<std::int16_t>::max());
    if (neu != stiftbreite_) {
        aufzeichnung_.eintraege.push_back(TafelAufzeichnung::Stift{neu});
    }
    stiftbreite_ = neu;
    const int punktPixel = std::max(1, qRound(std::max(stiftbreite_, 1) * pixelVerhaeltnis_));
    raster_ = PunktRaster(bild_.width(), bild_.height(), punktPixel);
}

void Tafel::graphikLaufBeginnt(const GraphikLauf& lauf) {
    graphikLauf_ = lauf;
    aufzeichnung_.eintraege.push_back(
        TafelAufzeichnung::Lauf{std::make_shared<const GraphikLauf>(lauf)});
    imGraphikLauf_ = true;
}

void Tafel::graphikLaufBeendet(std::optional<float> trefferProzent) {
    imGraphikLauf_ = false;
    if (!graphikLauf_) {
        return;
    }
    graphikLauf_->trefferProzent = trefferProzent;
    for (auto e = aufzeichnung_.eintraege.rbegin(); e != aufzeichnung_.eintraege.rend(); ++e) {
        if (auto* l = std::get_if<TafelAufzeichnung::Lauf>(&*e)) {
            l->lauf = std::make_shared<const GraphikLauf>(*graphikLauf_);
            break;
        }
    }
}

TafelAufzeichnung Tafel::aufzeichnung() const {
    TafelAufzeichnung a = aufzeichnung_;
    a.groesse = size().expandedTo(QSize(1, 1));
    a.dpi = logicalDpiY();
    a.schrift = font();
    a.hintergrund = hintergrund_.rgb();
    a.zeichenfarbe = zeichenRgb_;
    return a;
}

Tafel::Punktreihe::Punktreihe(Tafel& tafel)
    : tafel_(tafel), pixel_(nullptr), zeilenPixel_(0), groesse_(1), farbe_(tafel.zeichenRgb_) {
    tafel_.groesseNachfuehren();
    // Unshared from here on: punkt() on the board keeps the same pixels.
    tafel_.pixelZeigerHolen();
    pixel_ = tafel_.pixel_;
    zeilenPixel_ = tafel_.zeilenPixel_;
    abbildung_ = tafel_.abbildung_;
    raster_ = tafel_.raster_;
    groesse_ = raster_.groesse();
}

Tafel::Punktreihe::~Punktreihe() {
    if (gezeichnet_ && !tafel_.allesAngefordert_) {
        tafel_.allesGeaendert();
    }
}

void Tafel::punktAmRand(PixelPunkt mitte) {
    const PixelBlock block = raster_.block(mitte);
    if (!block.leer()) {
        blockFuellen(block, zeichenRgb_);
        anfordern(block);
    }
}

void Tafel::linie(double x1, double y1, double x2, double y2) {
    linie(x1, y1, x2, y2, zeichenfarbe_);
}

void Tafel::linie(double x1, double y1, double x2, double y2, const QColor& farbe) {
    groesseNachfuehren();
    const PixelPunkt a = abbildung_.zuPixel(x1, y1);
    const PixelPunkt b = abbildung_.zuPixel(x2, y2);
    if (!endlich(a) || !endlich(b)) {
        return;
    }
    const qreal dpr = pixelVerhaeltnis_;
    if (!imGraphikLauf_) {
        aufzeichnung_.eintraege.push_back(TafelAufzeichnung::Linie{x1, y1, x2, y2, farbe.rgb()});
    }
    const QLineF strecke(a.x / dpr, a.y / dpr, b.x / dpr, b.y / dpr);
    const qreal stift = raster_.groesse() / dpr;
    {
        QPainter maler(&bild_);
        maler.setPen(QPen(farbe, stift, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        maler.drawLine(strecke);
    }
    pixelZeigerHolen();
    geaendert(
        QRectF(strecke.p1(), strecke.p2()).normalized().adjusted(-stift, -stift, stift, stift));
}

void Tafel::rechteckFuellen(double x1, double y1, double x2, double y2, const QColor& farbe) {
    groesseNachfuehren();
    const PixelPunkt a = abbildung_.zuPixel(x1, y1);
    const PixelPunkt b = abbildung_.zuPixel(x2, y2);
    if (!endlich(a) || !endlich(b)) {
        return;
    }
    const int n = raster_.groesse();
    const int breite = raster_.breite();
    const int hoehe = raster_.hoehe();
    // For an upright rectangle, pulling far corners in to just beyond the surface
    // changes nothing that can be seen, and keeps the conversion to int defined.
    const auto waagrecht = [&](double v) { return std::clamp<double>(v, -n - 1, breite + n + 1); };
    const auto senkrecht = [&](double v) { return std::clamp<double>(v, -n - 1, hoehe + n + 1); };
    // Both corners take the place of a dot of the pen width: the outline is that wide.
    const PixelBlock rechteck{std::max(pixelAnfang(waagrecht(std::min(a.x, b.x)), n), 0),
                              std::max(pixelAnfang(senkrecht(std::min(a.y, b.y)), n), 0),
                              std::min(pixelAnfang(waagrecht(std::max(a.x, b.x)), n) + n, breite),
                              std::min(pixelAnfang(senkrecht(std::max(a.y, b.y)), n) + n, hoehe)};
    if (rechteck.leer()) {
        return;
    }
    aufzeichnung_.eintraege.push_back(TafelAufzeichnung::Rechteck{x1, y1, x2, y2, farbe.rgb()});
    pixelZeigerHolen();
    blockFuellen(rechteck, farbe.rgb());
    geaendert(rechteck);
}

void Tafel::setTextPosition(double x, double y) {
    if (std::isfinite(x) && std::isfinite(y)) {
        textX_ = x;
        textY_ = y;
    }
}

void Tafel::drucke(std::initializer_list<DruckElement> elemente, Zeilenende ende) {
    drucke(std::span<const DruckElement>(elemente.begin(), elemente.size()), ende);
}

void Tafel::drucke(std::span<const DruckElement> elemente, Zeilenende ende) {
    groesseNachfuehren();
    // Metrics of the image, the device the text is painted on.
    const QFontMetricsF masse = druckMasse();
    if (!elemente.empty()) {
        QPainter maler(&bild_);
        maler.setFont(font());
        maler.setPen(zeichenfarbe_);
        for (const DruckElement& element : elemente) {
            druckeElement(maler, masse, element);
        }
        maler.end();
        pixelZeigerHolen();
    }
    if (elemente.empty() || ende == Zeilenende::ja) {
        zeilenende(masse);
    }
    emit gedrucktGeaendert();
}

void Tafel::druckeZeile() {
    drucke({}, Zeilenende::ja);
}

QFontMetricsF Tafel::druckMasse() const {
    return QFontMetricsF(font(), &bild_);
}

void Tafel::druckeElement(QPainter& maler, const QFontMetricsF& masse,
                          const DruckElement& element) {
    if (const auto* text = std::get_if<QString>(&element)) {
        druckeText(maler, masse, *text);
    } else if (const auto* zahl = std::get_if<Zahl>(&element)) {
        druckeText(maler, masse, zahlText(*zahl) + QLatin1Char(' '));
    } else {
        tabulieren(masse, std::get<Tab>(element).spalte);
    }
}

void Tafel::druckeText(QPainter& maler, const QFontMetricsF& masse, const QString& text) {
    const qreal dpr = pixelVerhaeltnis_;
    const PixelPunkt anfang = abbildung_.zuPixel(textX_, textY_);
    const qreal vorschub = masse.horizontalAdvance(text);
    if (std::abs(anfang.x) < textReichweitePixel && std::abs(anfang.y) < textReichweitePixel) {
        aufzeichnung_.eintraege.push_back(TafelAufzeichnung::Text{
            textX_, textY_, text, abbildung_.breiteInEinheiten(vorschub * dpr)});
        const QPointF grundlinie(anfang.x / dpr, anfang.y / dpr + masse.ascent());
        maler.drawText(grundlinie, text);
        const QRectF zeile(anfang.x / dpr, anfang.y / dpr, vorschub, masse.height());
        geaendert(zeile.united(masse.boundingRect(text).translated(grundlinie)));
    }
    textX_ += abbildung_.breiteInEinheiten(vorschub * dpr);
    gedruckt_.last() += text;
}

void Tafel::tabulieren(const QFontMetricsF& masse, int spalte) {
    const double spaltePixel =
        (std::max(spalte, 1) - 1.0) * masse.averageCharWidth() * pixelVerhaeltnis_;
    // Compared in pixels, so that "beyond" means to the right also on a turned axis.
    if (abbildung_.zuPixel(textX_, textY_).x > spaltePixel + spaltenToleranzPixel) {
        zeilenende(masse);
    }
    textX_ = koordinaten_.links + abbildung_.breiteInEinheiten(spaltePixel);
    gedruckt_.last() += QLatin1Char('\t');
}

void Tafel::zeilenende(const QFontMetricsF& masse) {
    gedruckt_.append(QString());
    textX_ = koordinaten_.links;
    textY_ += abbildung_.hoeheInEinheiten(masse.lineSpacing() * pixelVerhaeltnis_);
}

void Tafel::paintEvent(QPaintEvent* event) {
    if (!qFuzzyCompare(devicePixelRatioF(), pixelVerhaeltnis_)) {
        // Moved to a screen of another pixel density: rebuild the image for it first.
        bildAnpassen();
    }
    angefordert_ = {};
    allesAngefordert_ = false;
    const QRect ziel = event->rect();
    const qreal dpr = pixelVerhaeltnis_;
    QPainter maler(this);
    maler.drawImage(
        ziel, bild_,
        QRectF(ziel.x() * dpr, ziel.y() * dpr, ziel.width() * dpr, ziel.height() * dpr));
}

void Tafel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    groesseNachfuehren();
}

void Tafel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && font().bold() != fett_) {
        // A layout pass sets the size only; the weight belongs to the board.
        QFont schrift = font();
        schrift.setBold(fett_);
        setFont(schrift);
    }
}

void Tafel::bildAnpassen() {
    const qreal dpr = devicePixelRatioF();
    const QSize logisch = size().expandedTo(QSize(1, 1));
    const QSize geraet(qCeil(logisch.width() * dpr), qCeil(logisch.height() * dpr));
    if (bild_.isNull()) {
        bild_ = QImage(geraet, QImage::Format_RGB32);
        bild_.fill(hintergrund_);
    } else if (bild_.size() != geraet) {
        // Enlarged by whole pixels a dot stays a crisp block; reduced, smoothing keeps
        // every dot as a lighter speck where picking pixels would drop some of them.
        const bool groesser = geraet.width() >= bild_.width() && geraet.height() >= bild_.height();
        bild_ = bild_
                    .scaled(geraet, Qt::IgnoreAspectRatio,
                            groesser ? Qt::FastTransformation : Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
    }
    bild_.setDevicePixelRatio(dpr);
    // Text is painted into the image: its point sizes must come out as on the widget.
    bild_.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    bild_.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    bildLogisch_ = size();
    pixelVerhaeltnis_ = dpr;
    pixelZeigerHolen();
    setStiftbreite(stiftbreite_);
    abbildungNeu();
    allesGeaendert();
}

void Tafel::abbildungNeu() {
    const QSize logisch = bildLogisch_.expandedTo(QSize(1, 1));
    abbildung_ = Abbildung(koordinaten_, logisch.width() * pixelVerhaeltnis_,
                           logisch.height() * pixelVerhaeltnis_);
}

void Tafel::zeichnenVorbereiten() {
    groesseNachfuehren();
    if (bildHerausgegeben_) {
        pixelZeigerHolen();
    }
}

void Tafel::pixelZeigerHolen() {
    // bits() detaches the image if a copy shares it.
    pixel_ = reinterpret_cast<QRgb*>(bild_.bits());
    zeilenPixel_ = bild_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
}

void Tafel::geaendert(const PixelBlock& b) {
    if (angefordert_.leer()) {
        angefordert_ = b;
    } else {
        angefordert_ = {std::min(angefordert_.links, b.links), std::min(angefordert_.oben, b.oben),
                        std::max(angefordert_.rechts, b.rechts),
                        std::max(angefordert_.unten, b.unten)};
    }
    allesAngefordert_ = angefordert_.enthaelt({0, 0, raster_.breite(), raster_.hoehe()});
    // The whole requested area again: Qt then holds at least what angefordert_ says.
    const qreal dpr = pixelVerhaeltnis_;
    const int links = qFloor(angefordert_.links / dpr);
    const int oben = qFloor(angefordert_.oben / dpr);
    update(QRect(QPoint(links, oben), QPoint(qCeil(angefordert_.rechts / dpr) - 1,
                                             qCeil(angefordert_.unten / dpr) - 1)));
}

void Tafel::geaendert(const QRectF& logisch) {
    update(logisch.toAlignedRect());
}

void Tafel::allesGeaendert() {
    angefordert_ = {0, 0, bild_.width(), bild_.height()};
    allesAngefordert_ = true;
    update();
}

} // namespace tyvarin
