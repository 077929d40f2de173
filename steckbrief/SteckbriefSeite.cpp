/*
 * Lays out the one-page A4 profile with QPainter and turns it into PDF bytes, for the window and
 * for the command line. SteckbriefSeite::malen first places the title and formula, then the left
 * column (parameters, divisors, lattice table) and the right column (period). It then measures the
 * battery table and the captions without drawing them, sizes the two pictures to the room that is
 * left, and draws SchichtBild and WuerfelBild side by side, followed by the captions, the table
 * and the foot. The helpers each take a top `oben` and return a height or a new top, so their
 * calls chain down the page. All lengths pass through Massstab, so the same code serves any target
 * resolution.
 */
#include "steckbrief/SteckbriefSeite.h"

#include "files/GeneratorDatei.h"
#include "oberflaeche/DateiErsetzen.h"
#include "oberflaeche/Texte.h"
#include "wuerfel/Projektion.h"
#include "wuerfel/Punktmaler.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <ostream>

namespace tyvarin {

namespace {

// Page margin on every side in millimetres, which leaves 210 − 2·15 = 180 mm of usable width.
constexpr double randMm = 15.0;
constexpr double seiteBreiteMm = 210.0;
constexpr double seiteHoeheMm = 297.0;
// Millimetres per typographic point: 25.4/72 ≈ 0.353.
constexpr double punktInMm = 25.4 / 72.0;

// Lengths on the page in millimetres, turned into the painter's device pixels; fonts
// by their size in points, so that the page reads the same at any resolution.
struct Massstab {
    // Device units per millimetre. The page sets it to target width / 210, so a 2480-pixel-wide
    // target gives about 11.8.
    double proMm = 1.0;

    double operator()(double mm) const { return mm * proMm; }

    QFont schrift(double punkte, bool fett = false) const {
        QFont f(QStringLiteral("DejaVu Sans"));
        // Fonts are set by pixel size, so they follow proMm rather than the device's own dpi. For
        // example, 10.5 pt at 11.8 px/mm is 10.5·0.353·11.8 ≈ 43.7, which rounds to 44 pixels; the
        // max keeps at least one pixel on a tiny target.
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(punkte * punktInMm * proMm))));
        f.setBold(fett);
        return f;
    }
};

QString q(const std::string& text) {
    return alsQString(text);
}

// Writes wrapped text into the column from `oben`; returns the height it took.
// While `nurMessen` is set, the functions below only measure: the page measures the
// battery table first and gives the pictures what room is left above it.
thread_local bool nurMessen = false;

double textBlock(QPainter& maler, const QRectF& spalte, double oben, const QString& text,
                 const QFont& schrift) {
    maler.setFont(schrift);
    // The region is 1e6 tall, so wrapping is limited only by the column's width and the text is
    // never clipped at the bottom.
    const QRectF bereich(spalte.left(), oben, spalte.width(), 1e6);
    const QRectF belegt =
        maler.boundingRect(bereich, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    if (!nurMessen) {
        maler.drawText(bereich, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    }
    return belegt.height();
}

// A section: its heading, then one wrapped block per line; returns the new top.
double abschnitt(QPainter& maler, const Massstab& mm, const QRectF& spalte, double oben,
                 const QString& ueberschrift, const std::vector<std::string>& zeilen) {
    oben += textBlock(maler, spalte, oben, ueberschrift, mm.schrift(10.5, true)) + mm(0.8);
    for (const std::string& z : zeilen) {
        oben += textBlock(maler, spalte, oben, q(z), mm.schrift(8.5));
    }
    return oben + mm(3.0);
}

// A table row: each text in its column, clipped to it; returns the row's height.
double tabellenZeile(QPainter& maler, const QRectF& spalte, double oben,
                     const std::vector<double>& breiten, const QStringList& texte,
                     const QFont& schrift, const std::vector<bool>& rechts = {}) {
    maler.setFont(schrift);
    // Each row is one line high: texts do not wrap, they are clipped to their cell.
    const double hoehe = QFontMetricsF(schrift, maler.device()).lineSpacing();
    double links = spalte.left();
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const double breite = breiten[static_cast<std::size_t>(i)] * spalte.width();
        // `rechts` may be shorter than the texts or empty; a column without an entry is
        // left-aligned.
        const bool rechtsbuendig = static_cast<std::size_t>(i) < rechts.size() && rechts[i];
        // Each cell is narrower than its column by 0.3 of a line height, which leaves a gap
        // between a right-aligned text and the next column's left-aligned one.
        const QRectF feld(links, oben, breite - hoehe * 0.3, hoehe);
        if (!nurMessen) {
            maler.drawText(feld, (rechtsbuendig ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop,
                           texte[i]);
        }
        links += breite;
    }
    return hoehe;
}

// Draws nothing in the measuring pass. A line takes no height, so callers add their own gap.
void linie(QPainter& maler, const Massstab& mm, const QRectF& spalte, double y) {
    if (nurMessen) {
        return;
    }
    maler.setPen(QPen(Qt::black, mm(0.2)));
    maler.drawLine(QPointF(spalte.left(), y), QPointF(spalte.right(), y));
}

double gitterTabelle(QPainter& maler, const Massstab& mm, const QRectF& spalte, double oben,
                     const Steckbrief& s) {
    oben += textBlock(maler, spalte, oben, QStringLiteral("Gitter (Spektraltest)"),
                      mm.schrift(10.5, true)) +
            mm(0.8);
    if (!s.gitter.empty()) {
        // Shares of the column width, adding up to 1.0: t, distance, planes, bound, S_t.
        const std::vector<double> breiten{0.08, 0.27, 0.2, 0.25, 0.2};
        const std::vector<bool> rechts{false, true, true, true, true};
        oben +=
            tabellenZeile(maler, spalte, oben, breiten,
                          {QStringLiteral("t"), QStringLiteral("Abstand"), QStringLiteral("Ebenen"),
                           QStringLiteral("Schranke"), QStringLiteral("S_t")},
                          mm.schrift(8.5, true), rechts);
        // The rule lies on the new top, right under the header row.
        linie(maler, mm, spalte, oben);
        for (const SteckbriefGitterZeile& z : s.gitter) {
            oben += tabellenZeile(
                maler, spalte, oben, breiten,
                {QString::number(z.t), q(z.abstand), q(z.ebenen), q(z.schranke), q(z.s)},
                mm.schrift(8.5), rechts);
        }
        oben += mm(1.0);
    }
    // These lines are drawn whether or not there are rows, so a generator without a lattice still
    // gets its explanation under the heading.
    for (const std::string& z : s.gitterText) {
        oben += textBlock(maler, spalte, oben, q(z), mm.schrift(8.5));
    }
    oben += textBlock(maler, spalte, oben,
                      QStringLiteral("Abstand: der Ebenen im Abstand größter Weite; Ebenen: "
                                     "die wenigsten, die alle t-Tupel tragen; Schranke nach "
                                     "Marsaglia; S_t: Gütemaß, 1 ist ideal."),
                      mm.schrift(7.0));
    return oben + mm(3.0);
}

double testTabelle(QPainter& maler, const Massstab& mm, const QRectF& spalte, double oben,
                   const Steckbrief& s) {
    oben +=
        textBlock(maler, spalte, oben,
                  QStringLiteral("Statistische Tests (") + q(s.batterieText) + QStringLiteral(")"),
                  mm.schrift(10.5, true)) +
        mm(0.8);
    // The shares add up to 0.3 + 0.37 + 0.13 + 0.2 = 1.0. Each row below reuses the first three
    // (0.8 in all) for its cells and the last 0.2 for the verdict.
    const std::vector<double> breiten{0.3, 0.37, 0.13, 0.2};
    oben += tabellenZeile(maler, spalte, oben, breiten,
                          {QStringLiteral("Test"), QStringLiteral("Statistik"),
                           QStringLiteral("p-Wert"), QStringLiteral("Urteil")},
                          mm.schrift(8.5, true));
    linie(maler, mm, spalte, oben);
    for (const SteckbriefTestZeile& z : s.tests) {
        // A verdict other than "bestanden" in bold: it must stand out without colour.
        const bool auffallend = z.urteil != "bestanden";
        // The first three cells are drawn without advancing `oben`; the verdict cell drawn next on
        // the same top supplies the row's height.
        tabellenZeile(maler, spalte, oben, {0.3, 0.37, 0.13}, {q(z.test), q(z.statistik), q(z.p)},
                      mm.schrift(8.0));
        // The verdict gets a rectangle of its own, starting at 0.8 of the width, so its font can
        // be bold without affecting the other cells. Its zero height is unused, because
        // tabellenZeile takes the row height from the font.
        const QRectF urteilSpalte(spalte.left() + 0.8 * spalte.width(), oben, 0.2 * spalte.width(),
                                  0);
        oben += tabellenZeile(maler, urteilSpalte, oben, {1.0}, {q(z.urteil)},
                              mm.schrift(8.0, auffallend));
    }
    // The closing rule sits 0.3 mm under the last row, before the 0.8 mm gap to the summary.
    linie(maler, mm, spalte, oben + mm(0.3));
    oben += mm(0.8);
    oben += textBlock(maler, spalte, oben, QStringLiteral("Zusammen: ") + q(s.testUrteil),
                      mm.schrift(8.5, true));
    return oben + mm(3.0);
}

// An axis label in a box around a point, in the given alignment; `grund` clears the
// dots behind it.
void beschriftung(QPainter& maler, QPointF punkt, const QString& text, Qt::Alignment ausrichtung,
                  double weite, bool grund = false) {
    // The box is weite square and centred on the point. AlignRight then moves its right edge onto
    // the point and AlignTop its top edge, so a tick label hangs left of its tick or below it.
    QRectF feld(0, 0, weite, weite);
    feld.moveCenter(punkt);
    if (ausrichtung & Qt::AlignRight) {
        feld.moveRight(punkt.x());
    }
    if (ausrichtung & Qt::AlignTop) {
        feld.moveTop(punkt.y());
    }
    if (grund) {
        // The white ground covers only the text's own extent in the painter's current font,
        // widened by 3 % of weite on each side.
        const QRectF belegt = maler.boundingRect(feld, static_cast<int>(ausrichtung), text);
        maler.fillRect(belegt.adjusted(-weite * 0.03, 0, weite * 0.03, 0), Qt::white);
    }
    maler.drawText(feld, static_cast<int>(ausrichtung), text);
}

} // namespace

void SchichtBild::malen(QPainter& maler, const QRectF& ziel, double dpi, bool /*vektor*/) const {
    // Millimetres are scaled against the picture's own width seiteMm_, so the picture keeps its
    // proportions at any target size.
    const Massstab mm{ziel.width() / seiteMm_};
    // Room for the tick labels and axis names left and below.
    const double seite = std::min(ziel.width() - mm(12.0), ziel.height() - mm(10.0));
    const QRectF feld(ziel.left() + mm(10.0), ziel.top() + mm(2.0), seite, seite);

    // The dots as one raster at the device's resolution: sharp stripes on paper, and a
    // PDF that holds one image instead of ten thousand little squares.
    const int pixel = std::clamp(static_cast<int>(std::lround(feld.width())), 16, 6000);
    QImage raster(pixel, pixel, QImage::Format_Grayscale8);
    raster.fill(255);
    // The dot's edge in raster pixels grows with the dpi passed in: 300 dpi gives 2 pixels, 600
    // dpi gives 4, and anything below 225 dpi gives 1.
    const int punkt = std::max(1, static_cast<int>(std::lround(dpi / 150.0)));
    for (std::size_t i = 0; i < punkte_.size(); ++i) {
        // Scaling by pixel − punkt keeps a dot that starts at x inside the raster for u up to 1. y
        // is flipped because raster rows run downwards while u(n+1) rises.
        const int x = static_cast<int>(punkte_.x[i] * static_cast<float>(pixel - punkt));
        const int y = static_cast<int>((1.0F - punkte_.y[i]) * static_cast<float>(pixel - punkt));
        for (int dy = 0; dy < punkt; ++dy) {
            for (int dx = 0; dx < punkt; ++dx) {
                // The clamps keep every write inside the raster, whatever coordinates a point
                // yields.
                const int px = std::clamp(x + dx, 0, pixel - 1);
                const int py = std::clamp(y + dy, 0, pixel - 1);
                raster.scanLine(py)[px] = 0;
            }
        }
    }
    maler.drawImage(feld, raster);

    maler.setPen(QPen(Qt::black, mm(0.2)));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(feld);
    maler.setFont(mm.schrift(7.0));
    for (const double wert : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        // 0 and 1 print as plain digits. The other values go through the C locale, so "0.25"
        // always uses a point, whatever the system locale's separator.
        const QString text = wert == 0.0   ? QStringLiteral("0")
                             : wert == 1.0 ? QStringLiteral("1")
                                           : QLocale::c().toString(wert, 'g', 3);
        const double x = feld.left() + wert * feld.width();
        const double y = feld.bottom() - wert * feld.height();
        maler.drawLine(QPointF(x, feld.bottom()), QPointF(x, feld.bottom() + mm(1.0)));
        maler.drawLine(QPointF(feld.left() - mm(1.0), y), QPointF(feld.left(), y));
        // The bottom label is centred under its tick; the label in the next call is right-aligned
        // to the left of its tick.
        beschriftung(maler, QPointF(x, feld.bottom() + mm(1.2)), text,
                     Qt::AlignHCenter | Qt::AlignTop, mm(10.0));
        beschriftung(maler, QPointF(feld.left() - mm(1.5), y), text,
                     Qt::AlignRight | Qt::AlignVCenter, mm(10.0));
    }
    maler.setFont(mm.schrift(8.0));
    beschriftung(maler, QPointF(feld.center().x(), feld.bottom() + mm(4.5)), QStringLiteral("u(n)"),
                 Qt::AlignHCenter | Qt::AlignTop, mm(20.0));
    // The text is turned by −90° about a point left of the plot's middle, so u(n+1) reads from
    // bottom to top; restore undoes the turn.
    maler.save();
    maler.translate(feld.left() - mm(8.5), feld.center().y());
    maler.rotate(-90.0);
    beschriftung(maler, QPointF(0, 0), QStringLiteral("u(n+1)"), Qt::AlignCenter, mm(20.0));
    maler.restore();
}

void WuerfelBild::malen(QPainter& maler, const QRectF& ziel, double dpi, bool /*vektor*/) const {
    const Massstab mm{ziel.width() / seiteMm_};
    // The cube is drawn as a square centred in the target, its side the shorter of width and
    // height.
    const double seite = std::min(ziel.width(), ziel.height());
    const QRectF feld(ziel.left() + (ziel.width() - seite) / 2.0,
                      ziel.top() + (ziel.height() - seite) / 2.0, seite, seite);
    const int pixel = std::clamp(static_cast<int>(std::lround(seite)), 16, 6000);
    Ansicht ansicht;
    // Edge-on where the planes can be told apart; else an oblique view that shows the
    // cube as a solid rather than a flat square.
    ansicht.drehung =
        c_ ? drehungZuEbenen(Quaternion{}, *c_)
           : drehungUmAchse({1.0, 0.0, 0.0}, -0.45) * drehungUmAchse({0.0, 1.0, 0.0}, 0.6);
    ansicht.zoom = 0.85; // room for the axis names at the corners
    ansicht.breite = pixel;
    ansicht.hoehe = pixel;
    // The same projection first places the dots in the pixel×pixel raster and later the edges and
    // axes, so lines and dots line up.
    const Projektion projektion(ansicht);
    QImage raster(pixel, pixel, QImage::Format_RGB32);
    Punktmaler punktmaler;
    // Points of about a quarter millimetre: pale far points still print.
    punktmaler.zeichnen(punkte_, projektion, std::clamp(static_cast<int>(dpi / 100.0), 1, 3),
                        {reinterpret_cast<std::uint32_t*>(raster.bits()), pixel, pixel,
                         static_cast<int>(raster.bytesPerLine() / 4)});
    maler.drawImage(feld, raster);

    // Converts raster pixels back to page units, because the raster is stretched onto feld.
    const double faktor = feld.width() / pixel;
    const auto bild = [&](int ecke) {
        const Bildpunkt p = projektion.abbilden(wuerfelEcke(ecke));
        return QPointF(feld.left() + p.x * faktor, feld.top() + p.y * faktor);
    };
    maler.setPen(QPen(QColor(60, 60, 60), mm(0.2)));
    // The thin grey edges come first, so the heavier black axes drawn next lie over them.
    for (const auto& [von, nach] : wuerfelKanten()) {
        maler.drawLine(bild(von), bild(nach));
    }
    // The three axes leave corner 0 as heavier lines; each name stands past its end.
    maler.setPen(QPen(Qt::black, mm(0.45)));
    const QPointF null = bild(0);
    // Corners 1, 2 and 4 are the far ends of the three axes from corner 0, named u(n), u(n+1) and
    // u(n+2) in that order.
    const std::array<std::pair<int, QString>, 3> achsen{std::pair{1, QStringLiteral("u(n)")},
                                                        std::pair{2, QStringLiteral("u(n+1)")},
                                                        std::pair{4, QStringLiteral("u(n+2)")}};
    for (const auto& [ecke, name] : achsen) {
        maler.drawLine(null, bild(ecke));
    }
    maler.setFont(mm.schrift(7.0));
    // The names are drawn in a second loop, after all axis lines, so no later line crosses their
    // white ground.
    for (const auto& [ecke, name] : achsen) {
        const QPointF ende = bild(ecke);
        QPointF richtung = ende - null;
        const double laenge = std::hypot(richtung.x(), richtung.y());
        // An axis seen end-on has no direction on the page: its name goes below.
        richtung = laenge > mm(1.0) ? richtung / laenge : QPointF(0, 1);
        beschriftung(maler, ende + richtung * mm(4.0), name, Qt::AlignCenter, mm(14.0), true);
    }
}

void SteckbriefSeite::malen(QPainter& maler, const QRectF& ziel, double /*dpi*/,
                            bool vektor) const {
    // One millimetre of the A4 page in device units, taken from the target's width.
    const Massstab mm{ziel.width() / seiteBreiteMm};
    maler.save();
    // From here on, coordinates count from the page's top-left corner; the restore at the end
    // undoes this.
    maler.translate(ziel.topLeft());
    maler.setPen(Qt::black);
    // Only the left edge and the width of these rectangles are used. Their zero height clips
    // nothing, because the helpers build their own rectangles from the top they are given.
    const QRectF seite(mm(randMm), 0, mm(seiteBreiteMm - 2 * randMm), 0);
    double oben = mm(randMm);
    oben += textBlock(maler, seite, oben, q(s_.titel), mm.schrift(17.0, true)) + mm(1.0);
    oben += textBlock(maler, seite, oben, q(s_.formel), mm.schrift(10.0));
    if (!s_.korrektur.empty()) {
        oben += textBlock(maler, seite, oben, q(s_.korrektur), mm.schrift(8.5));
    }
    oben += mm(4.0);

    const double spaltenAbstand = mm(8.0);
    // Two columns of (180 − 8) / 2 = 86 mm each.
    const double spalte = (seite.width() - spaltenAbstand) / 2.0;
    const QRectF links(seite.left(), 0, spalte, 0);
    const QRectF rechts(seite.left() + spalte + spaltenAbstand, 0, spalte, 0);
    // Parameters and divisors are short, the period's reasons longer: the lattice goes
    // under the short ones.
    double untenLinks =
        abschnitt(maler, mm, links, oben, QStringLiteral("Parameter"), s_.parameter);
    untenLinks =
        abschnitt(maler, mm, links, untenLinks, QStringLiteral("ggT und Zerlegung"), s_.teiler);
    untenLinks = gitterTabelle(maler, mm, links, untenLinks, s_);
    const double untenRechts =
        abschnitt(maler, mm, rechts, oben, QStringLiteral("Periode aus der Theorie"), s_.periode);
    // The pictures start under whichever column ended lower.
    oben = std::max(untenLinks, untenRechts);

    // The pictures take the room between the texts above and the battery table, which
    // is as long as the battery has statistics; at most 84 mm square.
    const double fussOben = mm(seiteHoeheMm - randMm - 4.0);
    nurMessen = true;
    // The table is measured at top 0, so the returned top is its height, including the 3 mm gap
    // after it.
    const double tabelle = testTabelle(maler, mm, seite, 0.0, s_);
    // The captions stand side by side, so the taller one sets the height.
    const double unterschrift =
        std::max(textBlock(maler, links, 0.0, q(s_.schichtText), mm.schrift(7.5)),
                 textBlock(maler, rechts, 0.0, q(s_.wuerfelText), mm.schrift(7.5)));
    // Cleared before any drawing; while it is set, every helper only measures.
    nurMessen = false;
    // The room for a picture runs from the texts' bottom to the foot rule, less the table, the
    // captions, the 1 mm under the pictures and the 4 mm under the captions.
    const double platz = fussOben - oben - tabelle - unterschrift - mm(1.0 + 4.0);
    // Converted back to millimetres and kept between 40 and 84 mm; 84 mm fits inside an 86 mm
    // column. For example, 100 mm of room gives 84 and 60 mm gives 60.
    const double bildMm = std::clamp(platz / mm.proMm, 40.0, 84.0);
    // Both pictures hold references into s_, which stays alive for this whole call.
    const SchichtBild schicht(s_.schicht, bildMm);
    const WuerfelBild wuerfel(s_.wuerfel, s_.ebenenNormale, bildMm);
    const QRectF bildLinks(links.left(), oben, mm(bildMm), mm(bildMm));
    const QRectF bildRechts(rechts.left(), oben, mm(bildMm), mm(bildMm));
    // mm(25.4) is device units per inch: the dpi from which the pictures size their dots.
    schicht.malen(maler, bildLinks, mm(25.4), vektor);
    wuerfel.malen(maler, bildRechts, mm(25.4), vektor);
    // The pictures leave their own pens set, and the captions need black.
    maler.setPen(Qt::black);
    oben += mm(bildMm + 1.0);
    textBlock(maler, links, oben, q(s_.schichtText), mm.schrift(7.5));
    textBlock(maler, rechts, oben, q(s_.wuerfelText), mm.schrift(7.5));
    // Advances by the height measured earlier, so the table starts under the taller caption.
    oben += unterschrift + mm(4.0);

    // Now drawn at its final place, with the same layout as in the measuring pass.
    testTabelle(maler, mm, seite, oben, s_);

    maler.setFont(mm.schrift(7.5));
    linie(maler, mm, seite, fussOben);
    maler.setPen(Qt::black);
    // The foot text sits in the 3.5 mm band right under the rule, ending 15 mm above the paper's
    // edge.
    maler.drawText(QRectF(seite.left(), mm(seiteHoeheMm - randMm - 3.5), seite.width(), mm(3.5)),
                   Qt::AlignLeft | Qt::AlignTop, fuss_);
    maler.restore();
}

// The program name, the version and today's date in ISO form (year-month-day).
QString steckbriefFuss(const QString& version) {
    return QStringLiteral("Tyvarin ") + version + QStringLiteral(" · erstellt am ") +
           QDate::currentDate().toString(Qt::ISODate);
}

QByteArray steckbriefPdf(const Steckbrief& steckbrief, const QString& fuss) {
    const SteckbriefSeite seite(steckbrief, fuss);
    // Renders the page as a PDF at druckDpi, passing the profile's title along.
    return druckbildBytes(seite, Bildformat::pdf, druckDpi, q(steckbrief.titel));
}

int steckbriefSchreiben(const std::string& pdfPfad, const std::string& rndPfad,
                        const QString& version, std::ostream& fehler) {
    std::ifstream datei(rndPfad, std::ios::binary);
    if (!datei) {
        fehler << "tyvarin: Die Datei „" << rndPfad << "“ lässt sich nicht lesen.\n";
        return 2;
    }
    // Reads at most maximaleDateiGroesse bytes. Resizing to gcount keeps exactly what was read, so
    // a longer file is cut to that length.
    std::string bytes(maximaleDateiGroesse, '\0');
    datei.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(datei.gcount()));
    const SteckbriefGenerator gelesen = steckbriefGeneratorAusDatei(bytes);
    if (!gelesen.generator) {
        fehler << "tyvarin: „" << rndPfad << "“: " << gelesen.fehler << "\n";
        return 2;
    }
    // Corrections are reported but are not a failure: the PDF is still made and the status stays
    // 0.
    if (!gelesen.korrektur.empty()) {
        fehler << "tyvarin: „" << rndPfad << "“: " << gelesen.korrektur << "\n";
    }
    Steckbrief steckbrief = steckbriefRechnen(*gelesen.generator, gelesen.name);
    // Copied into the profile so the page prints the same correction sentence.
    steckbrief.korrektur = gelesen.korrektur;
    const QByteArray pdf = steckbriefPdf(steckbrief, steckbriefFuss(version));
    // An empty PDF counts as a write failure and is never passed to dateiErsetzen, so no existing
    // file is replaced by it.
    if (pdf.isEmpty() || !dateiErsetzen(QString::fromLocal8Bit(pdfPfad), pdf)) {
        fehler << "tyvarin: Die Datei „" << pdfPfad << "“ lässt sich nicht schreiben.\n";
        return 2;
    }
    return 0;
}

} // namespace tyvarin
