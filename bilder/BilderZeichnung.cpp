/*
 * Paints the pictures Bitmuster and Zyklusgraph through the abstract Bildflaeche, so one drawing
 * routine serves the live board (TafelFlaeche) and any QPainter (MalerFlaeche). bitmusterBild and
 * zyklusgraphBild wrap a picture's data in a closure. Each run of that closure computes the whole
 * layout from the surface's size and font measures, prints header and footer lines through
 * Bildflaeche's helpers, then paints the body. BilderDruckbild keeps such a closure with the
 * board's pixel size and font and repaints it scaled onto any target. For vector output it runs
 * the closure twice: first for the rectangles into an image, then for the rest or for all of it.
 */
#include "bilder/BilderZeichnung.h"

#include "bilder/BildGeometrie.h"
#include "bilder/BildText.h"
#include "boards/Tafel.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tyvarin {

namespace {

// The free edge round a picture, in pixels.
constexpr double randPixel = 4.0;
// Millimetres per screen pixel (96 per inch).
constexpr double mmJePixel = 25.4 / 96.0;

const QColor wegFarbe(220, 0, 0);      // the way of the start value
const QColor baumFarbe(120, 120, 150); // edges of the trees
const QColor hellFarbe(Qt::white);     // a 0 bit

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The font's measures on a picture of screen resolution, as the board takes them.
QFontMetricsF schirmMasse(const QFont& schrift) {
    // Built once; MalerFlaeche measures on it rather than on the device it paints, so a layout's
    // widths do not depend on that device's resolution.
    static const QImage schirm(1, 1, QImage::Format_RGB32);
    return QFontMetricsF(schrift, &schirm);
}

// Which of the picture's parts a surface paints: filled rectangles, or text and lines.
enum class Teile { alle, flaechen, striche };

// A painter whose units are the pixels of the layout; the font keeps its size in those
// units whatever resolution the device has.
class MalerFlaeche final : public Bildflaeche {
public:
    MalerFlaeche(QPainter& maler, QSizeF groesse, const QFont& schrift, QColor zeichen,
                 QColor hintergrund, Teile teile = Teile::alle)
        : maler_(maler), groesse_(groesse), masse_(schirmMasse(schrift)), zeichen_(zeichen),
          hintergrund_(hintergrund), teile_(teile) {
        // The point size is scaled by 96 / dpi, so that after the painter's scale the text keeps
        // its size at 96 dpi. Example: 9 pt on a 300 dpi device becomes 2.88 pt, which is 12
        // device pixels; the scale of 3.125 turns these into 37.5, that is 12 layout pixels. Fonts
        // sized in pixels (pointSizeF ≤ 0) are left as they are.
        QFont auf = schrift;
        const double dpi = maler.device() != nullptr ? maler.device()->logicalDpiY() : 96.0;
        if (schrift.pointSizeF() > 0) {
            auf.setPointSizeF(schrift.pointSizeF() * 96.0 / dpi);
        }
        maler_.setFont(auf);
        maler_.setRenderHint(QPainter::Antialiasing, false);
    }

    double breite() const override { return groesse_.width(); }
    double hoehe() const override { return groesse_.height(); }
    const QFontMetricsF& masse() const override { return masse_; }
    QColor zeichenfarbe() const override { return zeichen_; }
    QColor hintergrundfarbe() const override { return hintergrund_; }
    void textBei(const std::string& s, double x, double y) override {
        if (teile_ == Teile::flaechen) {
            return;
        }
        maler_.setPen(zeichen_);
        // y is the top of the line, while drawText wants the base line, hence the ascent.
        maler_.drawText(QPointF(x, y + masse_.ascent()), text(s));
    }
    void pixelFuellen(double x0, double y0, double x1, double y1, const QColor& farbe) override {
        // Counted before the filter, so every pass over the same picture counts the same number.
        ++flaechen_;
        if (teile_ == Teile::striche) {
            return;
        }
        // The corners are inclusive pixels, so the far edge moves one pixel on: x0 = 2 and x1 = 4
        // fill 3 pixels.
        maler_.fillRect(QRectF(QPointF(x0, y0), QPointF(x1 + 1, y1 + 1)), farbe);
    }
    void linie(double x1, double y1, double x2, double y2, const QColor& farbe) override {
        if (teile_ == Teile::flaechen) {
            return;
        }
        // A one-unit pen in layout pixels, scaled along with the painter.
        maler_.setPen(QPen(farbe, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        maler_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }

    // How many rectangles the picture filled.
    std::size_t flaechen() const { return flaechen_; }

private:
    QPainter& maler_;
    QSizeF groesse_;
    QFontMetricsF masse_;
    QColor zeichen_;
    QColor hintergrund_;
    Teile teile_;
    std::size_t flaechen_ = 0;
};

// Above this many rectangles a vector file takes them as one raster image at its
// resolution, under text and lines that stay such: a bit pattern's runs of 1s, already
// some thousand on a small board, but not the cycle graph's nodes (at most zyklusGrenze).
constexpr std::size_t rasterAb = zyklusGrenze;

void striche(Bildflaeche& f, const std::vector<Strecke>& s, const QColor& farbe) {
    for (const Strecke& st : s) {
        f.linie(st.a.x, st.a.y, st.b.x, st.b.y, farbe);
    }
}

// ---- Bitmuster ----

void bitmusterZeichnen(Bildflaeche& f, const std::string& kopfzeile, const std::string& hinweis,
                       const std::function<BitFolge(std::size_t)>& folge,
                       const std::string& fusszeile) {
    double y = randPixel;
    f.kopfDrucken("Bitmuster: " + kopfzeile, hinweis, y);
    const double kopfY = y;
    // The pattern starts one line below the bit numbers, rounded to a whole pixel.
    const double oben = std::round(y + f.zeile());
    const std::vector<std::string> fuss = f.umbrechen(fusszeile);
    const double unten =
        std::round(f.hoehe() - randPixel - f.zeile() * static_cast<double>(fuss.size()));
    // One row per step: as many steps as the picture has rows of pixels.
    const auto schritte = static_cast<std::size_t>(std::max(1.0, unten - 2 - oben));
    const BitFolge bits = folge(schritte);
    const BitSpalten spalten = bitSpalten(f.breite(), bits.bits, randPixel);
    const double band = spalten.band;
    const double links = spalten.links;
    const double luecke = spalten.luecke;
    // The widest number is the highest bit's, plus 3 pixels of space.
    const double breitester = f.textBreite(std::to_string(bits.bits - 1)) + 3;
    for (const int bit : kopfBits(bits.bits, band, breitester)) {
        const std::string s = std::to_string(bit);
        // Bit 0 stands rightmost: the highest bit takes the first column, centred half a band from
        // links.
        const double mitte = links + (bits.bits - 1 - bit + 0.5) * band;
        f.textBei(s, mitte - f.textBreite(s) / 2, kopfY);
    }
    const double letzteZeile = oben + static_cast<double>(schritte) - 1;
    // The whole field is painted light first, so only the 1 bits need rectangles.
    f.pixelFuellen(links, oben, links + band * bits.bits - 1 - luecke, letzteZeile, hellFarbe);
    const QColor dunkel = f.zeichenfarbe();
    for (int bit = 0; bit < bits.bits; ++bit) {
        const double x0 = spalten.anfang(bit, bits.bits);
        const double x1 = x0 + band - 1 - luecke;
        // The gap after each column is painted in the background colour, which separates the
        // columns.
        if (luecke > 0) {
            f.pixelFuellen(x1 + 1, oben, x1 + 1, letzteZeile, f.hintergrundfarbe());
        }
        // One dark rectangle per run of 1s, spanning the rows of its steps.
        for (const BitLauf& lauf : einsenLaeufe(bits.werte, bit)) {
            f.pixelFuellen(x0, oben + static_cast<double>(lauf.von), x1,
                           oben + static_cast<double>(lauf.bis), dunkel);
        }
    }
    double fussY = unten;
    f.zeilenDrucken(fuss, fussY);
}

// ---- Zyklusgraph ----

// A node as a box of breite × hoehe pixels with a frame of `rahmen` pixels.
void kastenZeichnen(Bildflaeche& f, Punkt p, double breite, double hoehe, int rahmen,
                    const QColor& farbe) {
    // Rounded so the box sits on whole pixels; the light inner rectangle leaves a frame `rahmen`
    // pixels wide in the node's colour.
    const double x0 = std::round(p.x - breite / 2);
    const double y0 = std::round(p.y - hoehe / 2);
    f.pixelFuellen(x0, y0, x0 + breite - 1, y0 + hoehe - 1, farbe);
    f.pixelFuellen(x0 + rahmen, y0 + rahmen, x0 + breite - 1 - rahmen, y0 + hoehe - 1 - rahmen,
                   hellFarbe);
}

void zyklusgraphZeichnen(Bildflaeche& f, const ZyklusGraph& graph, const std::string& kopf,
                         const std::string& hinweis) {
    double y = randPixel;
    f.kopfDrucken(kopf, hinweis, y);
    // startweg must not be empty: its first value names the start, and startAusserhalb decides
    // whether that value is x(0) or the first step x(1).
    const std::string weg =
        graph.startAusserhalb ? "rot: der Weg ab x(1) = " + std::to_string(graph.startweg.front())
                              : "rot: der Weg von x(0) = " + std::to_string(graph.startweg.front());
    std::vector<std::string> fuss = f.umbrechen(zyklusZeile(graph));
    for (const std::string& z : f.umbrechen(weg)) {
        fuss.push_back(z);
    }
    // The footer's height is known before the graph is laid out, so the graph can end 2 pixels
    // above it.
    double fussY = std::round(f.hoehe() - randPixel - f.zeile() * static_cast<double>(fuss.size()));
    // The unit square of the layout stretched onto the free rectangle between the lines:
    // on a square board a ring becomes a slightly wider ellipse, with room for more nodes.
    const double oben = y + 2;
    // At least one pixel each way, so a board too small for its lines still gives the layout a
    // non-empty surface.
    const Flaeche flaeche{randPixel, oben, std::max(1.0, f.breite() - 2 * randPixel),
                          std::max(1.0, fussY - 2 - oben)};
    f.zeilenDrucken(fuss, fussY);

    const std::size_t m = graph.groesse();
    std::vector<double> textBreiten;
    // Above beschriftungsGrenze no widths are measured, which leads zyklusgraphPlanen to plan
    // neither boxes nor labels.
    for (std::size_t x = 0; x < m && m <= beschriftungsGrenze; ++x) {
        textBreiten.push_back(f.textBreite(std::to_string(x)));
    }
    const double ziffern = f.ziffernHoehe();
    const ZyklusgraphPlan plan = zyklusgraphPlanen(graph, flaeche, textBreiten, ziffern, f.zeile());
    const QColor zyklusFarbe = f.zeichenfarbe();
    const auto farbe = [&](std::size_t x) {
        // Red on the start's way, the drawing colour on cycles (depth 0), grey in the trees.
        return plan.aufWeg[x] ? wegFarbe : graph.tiefe[x] == 0 ? zyklusFarbe : baumFarbe;
    };
    // Edges come first, so nodes painted afterwards cover the arrows' ends.
    for (const ZyklusgraphPlan::Kante& k : plan.kanten) {
        striche(f, k.striche, farbe(k.von));
    }
    const std::vector<Punkt>& px = plan.knoten;
    if (plan.kaesten) {
        for (std::size_t x = 0; x < m; ++x) {
            // The start gets a frame two pixels wide, only where it is a value of the graph. Its
            // digits' base line lies at the centre plus half the digit height; the ascent is then
            // taken off for the top that textBei expects.
            const bool start = !graph.startAusserhalb && x == graph.startweg.front();
            kastenZeichnen(f, px[x], plan.kastenBreite, plan.kastenHoehe, start ? 2 : 1, farbe(x));
            // The digits, not the line with its descent, centred in the box.
            f.textBei(std::to_string(x), px[x].x - textBreiten[x] / 2,
                      px[x].y + ziffern / 2 - f.masse().ascent());
        }
        return;
    }
    const double seite = plan.knotenSeite;
    for (std::size_t x = 0; x < m; ++x) {
        const double x0 = std::round(px[x].x - seite / 2);
        const double y0 = std::round(px[x].y - seite / 2);
        // Squares take only red or the drawing colour; tree nodes are not greyed.
        f.pixelFuellen(x0, y0, x0 + seite - 1, y0 + seite - 1,
                       plan.aufWeg[x] ? wegFarbe : zyklusFarbe);
    }
    if (!graph.startAusserhalb) {
        // x(0) framed.
        const Punkt p = px[graph.startweg.front()];
        // The frame lies 2 pixels outside the square.
        const double r = seite / 2 + 2;
        f.linie(p.x - r, p.y - r, p.x + r, p.y - r, wegFarbe);
        f.linie(p.x + r, p.y - r, p.x + r, p.y + r, wegFarbe);
        f.linie(p.x + r, p.y + r, p.x - r, p.y + r, wegFarbe);
        f.linie(p.x - r, p.y + r, p.x - r, p.y - r, wegFarbe);
    }
    for (std::size_t x = 0; x < m; ++x) {
        if (plan.beschriftungen[x]) {
            f.textBei(std::to_string(x), plan.beschriftungen[x]->x, plan.beschriftungen[x]->y);
        }
    }
}

} // namespace

double Bildflaeche::textBreite(const std::string& s) const {
    return masse().horizontalAdvance(text(s));
}

double Bildflaeche::ziffernHoehe() const {
    // The tight box's top lies above the base line and so is negative; negated, it is the digits'
    // height.
    return -masse().tightBoundingRect(QStringLiteral("0123456789")).top();
}

std::vector<std::string> Bildflaeche::umbrechen(const std::string& zeile) const {
    // Lines may be as wide as the surface without its two margins.
    return zeilenUmbrechen(
        zeile, [this](const std::string& s) { return textBreite(s); }, breite() - 2 * randPixel);
}

// y is advanced one line per printed line and handed back, so the caller continues below.
void Bildflaeche::zeilenDrucken(const std::vector<std::string>& zeilen, double& y) {
    for (const std::string& z : zeilen) {
        textBei(z, randPixel, y);
        y += zeile();
    }
}

void Bildflaeche::kopfDrucken(const std::string& kopf, const std::string& hinweis, double& y) {
    zeilenDrucken(umbrechen(kopf), y);
    // An empty hint adds no line.
    if (!hinweis.empty()) {
        zeilenDrucken(umbrechen(hinweis), y);
    }
}

TafelFlaeche::TafelFlaeche(Tafel& tafel) : tafel_(tafel), masse_(tafel.druckMasse()) {
    // The board's coordinates become its own pixels, at least 1 × 1, before it is cleared. The pen
    // width is saved and set to 1 until the destructor restores it.
    tafel_.setKoordinaten(0, 0, static_cast<float>(std::max(1, tafel.width())),
                          static_cast<float>(std::max(1, tafel.height())));
    tafel_.loeschen();
    stift_ = tafel_.stiftbreite();
    tafel_.setStiftbreite(1);
}

TafelFlaeche::~TafelFlaeche() {
    tafel_.setStiftbreite(stift_);
}

double TafelFlaeche::breite() const {
    return std::max(1, tafel_.width());
}

double TafelFlaeche::hoehe() const {
    return std::max(1, tafel_.height());
}

QColor TafelFlaeche::zeichenfarbe() const {
    return tafel_.zeichenfarbe();
}

QColor TafelFlaeche::hintergrundfarbe() const {
    return tafel_.hintergrundfarbe();
}

void TafelFlaeche::textBei(const std::string& s, double x, double y) {
    tafel_.setTextPosition(x, y);
    tafel_.drucke({text(s)}, Zeilenende::ja);
}

void TafelFlaeche::pixelFuellen(double x0, double y0, double x1, double y1, const QColor& farbe) {
    tafel_.rechteckFuellen(x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, farbe);
}

void TafelFlaeche::linie(double x1, double y1, double x2, double y2, const QColor& farbe) {
    tafel_.linie(x1, y1, x2, y2, farbe);
}

BildZeichnen bitmusterBild(std::string kopfzeile, std::string hinweis,
                           std::function<BitFolge(std::size_t)> folge, std::string fusszeile) {
    // The data are moved into the closure by value, so it can run again for printing after the
    // caller's values are gone.
    return [kopfzeile = std::move(kopfzeile), hinweis = std::move(hinweis),
            folge = std::move(folge), fusszeile = std::move(fusszeile)](Bildflaeche& f) {
        bitmusterZeichnen(f, kopfzeile, hinweis, folge, fusszeile);
    };
}

BildZeichnen zyklusgraphBild(ZyklusGraph graph, std::string kopf, std::string hinweis) {
    return [graph = std::move(graph), kopf = std::move(kopf), hinweis = std::move(hinweis)](
               Bildflaeche& f) { zyklusgraphZeichnen(f, graph, kopf, hinweis); };
}

// The pixel size is at least 1 × 1, so malen's scales never divide by zero.
BilderDruckbild::BilderDruckbild(BildZeichnen zeichnen, QSize pixel, QFont schrift,
                                 QColor zeichenfarbe, QColor hintergrund)
    : zeichnen_(std::move(zeichnen)), pixel_(pixel.expandedTo(QSize(1, 1))),
      schrift_(std::move(schrift)), zeichenfarbe_(zeichenfarbe), hintergrund_(hintergrund) {}

QSizeF BilderDruckbild::groesseMm() const {
    // Example: a board 400 pixels wide prints 400 × 25.4 / 96 ≈ 105.8 mm wide.
    return QSizeF(pixel_) * mmJePixel;
}

void BilderDruckbild::malen(QPainter& maler, const QRectF& ziel, double /*dpi*/,
                            bool vektor) const {
    // Layout pixels onto the target: 400 pixels onto a target 1250 wide give sx = 3.125. dpi goes
    // unused, as ziel fixes the scale.
    const double sx = ziel.width() / pixel_.width();
    const double sy = ziel.height() / pixel_.height();
    maler.save();
    maler.translate(ziel.topLeft());
    maler.scale(sx, sy);
    // The background is filled first, under both passes.
    maler.fillRect(QRectF(QPointF(0, 0), QSizeF(pixel_)), hintergrund_);
    Teile teile = Teile::alle;
    if (vektor) {
        // The picture drawn twice is the same picture: first its rectangles into an image
        // of the device's pixels, if they are many, then its text and lines over them.
        QImage raster(std::max(1, static_cast<int>(std::lround(ziel.width()))),
                      std::max(1, static_cast<int>(std::lround(ziel.height()))),
                      QImage::Format_ARGB32_Premultiplied);
        // Transparent, so the background already on maler shows through wherever no rectangle
        // lies.
        raster.fill(Qt::transparent);
        QPainter rasterMaler(&raster);
        // Scaled so the whole layout fills the image, which has as many pixels as ziel has units.
        rasterMaler.scale(raster.width() / static_cast<double>(pixel_.width()),
                          raster.height() / static_cast<double>(pixel_.height()));
        MalerFlaeche flaechen(rasterMaler, QSizeF(pixel_), schrift_, zeichenfarbe_, hintergrund_,
                              Teile::flaechen);
        zeichnen_(flaechen);
        rasterMaler.end();
        // The image is used only above rasterAb rectangles, and the second pass then leaves the
        // rectangles out. Otherwise it is dropped and everything is drawn as vectors.
        if (flaechen.flaechen() > rasterAb) {
            maler.drawImage(QRectF(QPointF(0, 0), QSizeF(pixel_)), raster);
            teile = Teile::striche;
        }
    }
    MalerFlaeche flaeche(maler, QSizeF(pixel_), schrift_, zeichenfarbe_, hintergrund_, teile);
    zeichnen_(flaeche);
    maler.restore();
}

} // namespace tyvarin
