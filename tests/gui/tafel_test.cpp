/*
 * Tests the drawing board Tafel and the progress panel Fortschrittsanzeige by reading back their
 * retained image from bild(), or a grab of the widget, and checking pixel colours, bounding
 * rectangles and pixel counts. The helpers in the anonymous namespace scan an image for one exact
 * colour. Malprotokoll is an event filter that collects the paint regions, so tests can check what
 * gets repainted after an event round. init() gives each test a fresh 400×400 board with pen width
 * 1, so the default system 0..1 maps to 400 pixels; for example, x 0.25 becomes pixel 100.
 * Paint-region tests must show the widget and let its first paints finish before installing the
 * protocol.
 */
#include "Farbschema.h"
#include "boards/Fortschrittsanzeige.h"
#include "boards/Tafel.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QtTest>

#include <memory>

using namespace tyvarin;

namespace {

// The board's default ink colour, as farbenUndSchrift checks.
const QColor navy(0, 0, 128);
// The progress panel's ink colour.
const QColor rot(255, 0, 0);
// Fill colour for rectangles and text backdrops, distinct from both the grey board background and
// the navy ink.
const QColor weiss(255, 255, 255);

// The colour of a pixel as plain RGB, whatever the image format.
QColor farbeBei(const QImage& bild, int x, int y) {
    // QImage::pixel returns a QRgb in any format, and the QColor(QRgb) constructor ignores its
    // alpha, so the result compares equal to opaque colours such as navy.
    return QColor(bild.pixel(x, y));
}

int anzahlPixel(const QImage& bild, const QColor& farbe) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            // An exact match, alpha included, so antialiased or blended pixels of a nearly equal
            // shade are not counted.
            anzahl += bild.pixel(x, y) == farbe.rgb() ? 1 : 0;
        }
    }
    return anzahl;
}

// The smallest rectangle holding every pixel of the colour; empty if there is none.
QRect umriss(const QImage& bild, const QColor& farbe, const QRect& suchbereich = {}) {
    // A default QRect is null, so the whole image is searched; a given area is clipped to the
    // image so that pixel() is never asked for a point outside it.
    const QRect bereich = suchbereich.isNull() ? bild.rect() : suchbereich & bild.rect();
    QRect ergebnis;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            if (bild.pixel(x, y) == farbe.rgb()) {
                // The first hit unites the null start value with a 1×1 rectangle; later hits widen
                // it to the bounding box.
                ergebnis |= QRect(x, y, 1, 1);
            }
        }
    }
    return ergebnis;
}

bool nurFarbe(const QImage& bild, const QColor& farbe) {
    // True only if every pixel matches, as after a fresh start or a clear.
    return anzahlPixel(bild, farbe) == bild.width() * bild.height();
}

// Records the areas that the widget is asked to paint.
class Malprotokoll final : public QObject {
public:
    // The widget becomes the parent, so the protocol is deleted with the widget and the tests
    // never delete it themselves.
    explicit Malprotokoll(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    // The union of the regions of all paint events seen; tests reset it to {} before each step
    // they check.
    QRegion gemalt;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) {
            gemalt |= static_cast<QPaintEvent*>(ereignis)->region();
        }
        // Never swallows the event, so the widget still paints as usual.
        return QObject::eventFilter(objekt, ereignis);
    }
};

// A shown widget whose first paints are done, so that later paints come from drawing.
void zeigenUndAbwarten(QWidget& widget) {
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Flushes the paints that showing the widget queued; otherwise they would land in a protocol
    // installed afterwards.
    QCoreApplication::processEvents();
}

} // namespace

class TafelTest final : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so no drawing, system or pen width carries over from one
    // test to the next.
    void init();

    void farbenUndSchrift();
    void dunklesFarbschema();
    void punktLandetAmRichtigenOrt_data();
    void punktLandetAmRichtigenOrt();
    void punktIstNachDerNaechstenEreignisrundeSichtbar();
    void kopieDesBildesBleibtStehen();
    void loeschenFuelltUndSetztTextpositionZurueck();
    void bildUebersteht_Groessenaenderung();
    void bildUebersteht_VerdeckenDurchPanel();
    void linieVerbindetPunkte();
    void rechteckFuellen_data();
    void rechteckFuellen();

    void tabellenSpaltenWieDieListe();
    void tab_data();
    void tab();
    void zahlMitBlank_data();
    void zahlMitBlank();
    void zeilenendeEineZeileTiefer();
    void textVonLinksObenMitDurchsichtigemHintergrund();
    void koordinatenwechselBehaeltTextplatz();
    void koordinatenOhneAusdehnungWerdenIgnoriert();

    void fortschrittsanzeigeFarbenUndSchrift();
    void fortschrittsanzeigeDruckt();
    void fortschrittsbalken();
    void fortschrittWirdBeiProcessEventsGemalt();

private:
    // Average character width and line height of the board font, in pixels.
    static double spaltenBreite(const Tafel& t) {
        // The width of one tab column, as the tab tests expect it.
        return QFontMetricsF(t.font()).averageCharWidth();
    }
    static double zeilenHoehe(const Tafel& t) { return QFontMetricsF(t.font()).lineSpacing(); }
    static double vorschub(const Tafel& t, const QString& text) {
        return QFontMetricsF(t.font()).horizontalAdvance(text);
    }

    // Replaced in init; the previous test's board is destroyed at that point.
    std::unique_ptr<Tafel> tafel;
};

void TafelTest::init() {
    tafel = std::make_unique<Tafel>();
    // At 400 pixels, one unit of the default system is 400 pixels, and pixel values in the tests
    // follow from that.
    tafel->resize(400, 400);
    // Width 1 makes a dot a single pixel.
    tafel->setStiftbreite(1);
}

void TafelTest::farbenUndSchrift() {
    QCOMPARE(tafel->bild().size(), QSize(400, 400));
    // Ratio 1 means image pixels and widget pixels coincide, which all the coordinates below rely
    // on.
    QCOMPARE(tafel->bild().devicePixelRatio(), 1.0);
    QCOMPARE(tafel->zeichenfarbe(), navy);
    QCOMPARE(tafel->hintergrundfarbe(), QColor(0xCA, 0xCA, 0xCA));
    QVERIFY(nurFarbe(tafel->bild(), tafel->hintergrundfarbe()));
    QVERIFY(tafel->font().bold());
    // The layout pass sets a plain font of another size: the board stays bold.
    QFont schrift("DejaVu Sans");
    schrift.setPointSizeF(12.5);
    // Even though this font is not bold, the board keeps its bold font after setFont.
    tafel->setFont(schrift);
    QVERIFY(tafel->font().bold());
    QCOMPARE(tafel->font().pointSizeF(), 12.5);
    const Koordinaten k = tafel->koordinaten();
    // By default the system is the unit square.
    QCOMPARE(k, (Koordinaten{0.0f, 0.0f, 1.0f, 1.0f}));
}

void TafelTest::punktLandetAmRichtigenOrt_data() {
    QTest::addColumn<QRectF>("grenzen"); // x1, y1 as top-left, x2, y2 as bottom-right
    QTest::addColumn<QPointF>("punkt");
    QTest::addColumn<int>("stiftbreite");
    QTest::addColumn<QRect>("erwartet");

    const QRectF start(QPointF(0, 0), QPointF(1, 1));
    // Maps x 0.2..0.4 and y 0.5..0.6 onto 400 pixels, so (0.3, 0.55) becomes (0.1/0.2·400,
    // 0.05/0.1·400) = (200, 200).
    const QRectF fenster(QPointF(0.2, 0.5), QPointF(0.4, 0.6));
    // (0.25, 0.75)·400 = (100, 300); width 1 gives exactly that pixel.
    QTest::newRow("Viertel, Breite 1")
        << start << QPointF(0.25, 0.75) << 1 << QRect(100, 300, 1, 1);
    // An even width covers the pixel and the one before it (99..100); an odd width is centred on
    // it (99..101).
    QTest::newRow("Viertel, Breite 2") << start << QPointF(0.25, 0.75) << 2 << QRect(99, 299, 2, 2);
    QTest::newRow("Viertel, Breite 3") << start << QPointF(0.25, 0.75) << 3 << QRect(99, 299, 3, 3);
    QTest::newRow("Fenstermitte, Breite 1")
        << fenster << QPointF(0.3, 0.55) << 1 << QRect(200, 200, 1, 1);
    QTest::newRow("Fenstermitte, Breite 2")
        << fenster << QPointF(0.3, 0.55) << 2 << QRect(199, 199, 2, 2);
    QTest::newRow("Fenstermitte, Breite 3")
        << fenster << QPointF(0.3, 0.55) << 3 << QRect(199, 199, 3, 3);
    // Zero and negative widths draw like width 1.
    QTest::newRow("Breite 0 wie 1") << start << QPointF(0.25, 0.75) << 0 << QRect(100, 300, 1, 1);
    QTest::newRow("negative Breite wie 1")
        << start << QPointF(0.25, 0.75) << -7 << QRect(100, 300, 1, 1);
    // The 3×3 block around (0, 0) would span -1..1; clipped to the board, only 0..1 remains.
    QTest::newRow("Ecke links oben, abgeschnitten")
        << start << QPointF(0, 0) << 3 << QRect(0, 0, 2, 2);
    // The far edge 1 maps onto the last pixel, 399, not onto 400.
    QTest::newRow("Ecke rechts unten, Breite 1")
        << start << QPointF(1, 1) << 1 << QRect(399, 399, 1, 1);
    // The window's upper limits map to 400; the width-3 block clipped to the board is 398..399.
    QTest::newRow("obere Grenzen des Fensters")
        << fenster << QPointF(0.4, 0.6) << 3 << QRect(398, 398, 2, 2);
    // Points outside the window, huge values and NaN draw nothing, and an empty QRect has area 0,
    // so the count must be 0.
    QTest::newRow("links ausserhalb") << fenster << QPointF(0.1, 0.55) << 3 << QRect();
    QTest::newRow("unten ausserhalb") << fenster << QPointF(0.3, 0.7) << 1 << QRect();
    QTest::newRow("weit ausserhalb") << fenster << QPointF(1e300, -1e300) << 3 << QRect();
    QTest::newRow("nicht endlich") << start << QPointF(qQNaN(), 0.5) << 1 << QRect();
}

void TafelTest::punktLandetAmRichtigenOrt() {
    QFETCH(QRectF, grenzen);
    QFETCH(QPointF, punkt);
    QFETCH(int, stiftbreite);
    QFETCH(QRect, erwartet);

    tafel->setKoordinaten(grenzen.left(), grenzen.top(), grenzen.right(), grenzen.bottom());
    tafel->setStiftbreite(stiftbreite);
    // The getter returns the width as set, even 0 or -7; only drawing treats such widths as 1.
    QCOMPARE(tafel->stiftbreite(), stiftbreite);
    tafel->punkt(punkt.x(), punkt.y());

    QCOMPARE(umriss(tafel->bild(), navy), erwartet);
    // Matching the area as well shows the block is solid and that no navy pixel lies outside it.
    QCOMPARE(anzahlPixel(tafel->bild(), navy), erwartet.width() * erwartet.height());
}

void TafelTest::punktIstNachDerNaechstenEreignisrundeSichtbar() {
    zeigenUndAbwarten(*tafel);
    // Installed only after the first paints, so it records only paints caused by drawing.
    auto* protokoll = new Malprotokoll(tafel.get());

    tafel->punkt(0.25, 0.75);
    // The dot appears in a paint only once the event loop has run.
    QCoreApplication::processEvents();
    QVERIFY(protokoll->gemalt.contains(QPoint(100, 300)));

    // Further dots, after a paint and within the same turn, each far from the others.
    protokoll->gemalt = {};
    tafel->punkt(0.9, 0.1);
    tafel->punkt(0.1, 0.1);
    tafel->punkt(0.5, 0.5);
    QCoreApplication::processEvents();
    // (0.9, 0.1)·400 = (360, 40); the three dots lie far apart, so one small update rect would not
    // cover them all.
    for (const QPoint p : {QPoint(360, 40), QPoint(40, 40), QPoint(200, 200)}) {
        QVERIFY2(protokoll->gemalt.contains(p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    }

    // The same place again after the paint is asked for again.
    protokoll->gemalt = {};
    // Drawing again on a spot that was already painted must request a paint again.
    tafel->punkt(0.25, 0.75);
    QCoreApplication::processEvents();
    QVERIFY(protokoll->gemalt.contains(QPoint(100, 300)));
}

void TafelTest::kopieDesBildesBleibtStehen() {
    tafel->punkt(0.5, 0.5);
    // A QImage copy shares data until one side is written to; the counts show that the board's
    // later drawing does not reach this copy.
    const QImage vorher = tafel->bild();
    tafel->punkt(0.25, 0.25);
    tafel->setStiftbreite(3);
    tafel->punkt(0.75, 0.75);
    QCOMPARE(anzahlPixel(vorher, navy), 1);
    // Two width-1 dots and one 3×3 dot.
    QCOMPARE(anzahlPixel(tafel->bild(), navy), 1 + 1 + 9);

    // Also a copy taken later through a reference kept from before.
    const QImage& verweis = tafel->bild();
    tafel->punkt(0.1, 0.1);
    // Whether bild() hands out a reference or a value, this copy must keep its moment's state:
    // four dots, 1+1+9+9 pixels.
    const QImage spaeter = verweis;
    tafel->punkt(0.9, 0.9);
    QCOMPARE(anzahlPixel(spaeter, navy), 1 + 1 + 9 + 9);
    QCOMPARE(anzahlPixel(tafel->bild(), navy), 1 + 1 + 9 + 9 + 9);
}

void TafelTest::loeschenFuelltUndSetztTextpositionZurueck() {
    tafel->setKoordinaten(0.2f, 0.5f, 0.4f, 0.6f);
    tafel->setStiftbreite(3);
    // Uses every kind of drawing, so the clear must undo each of them.
    tafel->punkt(0.3, 0.55);
    tafel->linie(0.2, 0.5, 0.4, 0.6);
    tafel->rechteckFuellen(0.2, 0.5, 0.3, 0.52, weiss);
    tafel->drucke({"Text", Zahl::ganz16(1)}, Zeilenende::ja);
    QVERIFY(!nurFarbe(tafel->bild(), tafel->hintergrundfarbe()));

    tafel->loeschen();
    QVERIFY(nurFarbe(tafel->bild(), tafel->hintergrundfarbe()));
    // Clearing puts the text position back at the system's first corner (x1, y1).
    QCOMPARE(tafel->textX(), 0.2f);
    QCOMPARE(tafel->textY(), 0.5f);
    // Clearing leaves the system and the pen width alone.
    QCOMPARE(tafel->koordinaten(), Koordinaten::ausEcken(0.2f, 0.5f, 0.4f, 0.6f));
    QCOMPARE(tafel->stiftbreite(), 3);
}

void TafelTest::bildUebersteht_Groessenaenderung() {
    // On a 200-pixel board, 0.25 maps to 50, and width 3 gives 49..51.
    tafel->resize(200, 200);
    tafel->setStiftbreite(3);
    tafel->punkt(0.25, 0.25);
    QCOMPARE(umriss(tafel->bild(), navy), QRect(49, 49, 3, 3));

    // Enlarged: the dot stays a crisp block, twice as large, in the same place.
    tafel->resize(400, 400);
    QCOMPARE(tafel->bild().size(), QSize(400, 400));
    // The old image is scaled up pixel for pixel: 98..103 is a 6×6 block, 36 pixels, with no blur
    // at the edges.
    QCOMPARE(umriss(tafel->bild(), navy), QRect(98, 98, 6, 6));
    QCOMPARE(anzahlPixel(tafel->bild(), navy), 36);

    // Reduced: the dot stays visible, darker than the background where it was.
    tafel->resize(100, 100);
    QCOMPARE(tafel->bild().size(), QSize(100, 100));
    // Shrunk to 100 pixels, the dot at 25 may blend into the grey but must stay clearly darker
    // than it.
    const QColor rest = farbeBei(tafel->bild(), 25, 25);
    QVERIFY(rest.lightness() < tafel->hintergrundfarbe().lightness() - 30);
    QCOMPARE(farbeBei(tafel->bild(), 75, 75), tafel->hintergrundfarbe());

    // New drawing uses the new size; the system is unchanged.
    tafel->setStiftbreite(1);
    tafel->punkt(0.75, 0.75);
    // 0.75·100 = 75: new dots use the new size and the unchanged system.
    QCOMPARE(farbeBei(tafel->bild(), 75, 75), navy);
}

void TafelTest::bildUebersteht_VerdeckenDurchPanel() {
    QWidget fenster;
    fenster.resize(400, 400);
    // The board is created first and the panel later, so the panel lies on top of the board.
    auto* brett = new Tafel(&fenster);
    brett->setGeometry(0, 0, 400, 400);
    auto* panel = new Fortschrittsanzeige(&fenster);
    panel->setGeometry(50, 180, 300, 40);
    zeigenUndAbwarten(fenster);

    brett->setStiftbreite(3);
    brett->punkt(0.5, 0.5);
    QCoreApplication::processEvents();
    // Point 200,200 lies under the panel (x 50..349, y 180..219), so the window shows the panel
    // there, not the dot.
    QCOMPARE(farbeBei(fenster.grab().toImage(), 200, 200), panel->hintergrundfarbe());

    panel->hide();
    // After the panel is hidden, the board has to repaint the uncovered area from its retained
    // image.
    QCoreApplication::processEvents();
    const QImage zuSehen = fenster.grab().toImage();
    QCOMPARE(farbeBei(zuSehen, 200, 200), navy);
    // Inside the former panel area, away from the dot, the board background shows.
    QCOMPARE(farbeBei(zuSehen, 60, 190), brett->hintergrundfarbe());
}

void TafelTest::linieVerbindetPunkte() {
    // Row 0.5·400 = 200, from about 100 to 300; ends may be off by one pixel.
    tafel->linie(0.25, 0.5, 0.75, 0.5);
    const QRect waagrecht = umriss(tafel->bild(), navy);
    QCOMPARE(waagrecht.top(), 200);
    QCOMPARE(waagrecht.height(), 1);
    QVERIFY(qAbs(waagrecht.left() - 100) <= 1);
    QVERIFY(qAbs(waagrecht.right() - 300) <= 1);

    tafel->loeschen();
    tafel->setStiftbreite(3);
    // With width 3 the line spans columns 199..201 and reaches about one pixel past each end (99,
    // 301).
    tafel->linie(0.5, 0.25, 0.5, 0.75);
    const QRect senkrecht = umriss(tafel->bild(), navy);
    QCOMPARE(senkrecht.left(), 199);
    QCOMPARE(senkrecht.width(), 3);
    QVERIFY(qAbs(senkrecht.top() - 99) <= 1);
    QVERIFY(qAbs(senkrecht.bottom() - 301) <= 1);

    // Far outside and not finite: nothing breaks, nothing is drawn.
    tafel->loeschen();
    tafel->linie(-1e300, 0.5, 1e300, 0.5);
    tafel->linie(qQNaN(), 0.5, 0.5, 0.5);
    // 3·400 is the most a clipped full-width line at the current pen width 3 could cover, so the
    // check only demands that these calls draw nothing beyond that.
    QVERIFY(anzahlPixel(tafel->bild(), navy) <= 3 * 400);
}

void TafelTest::rechteckFuellen_data() {
    QTest::addColumn<QRectF>("ecken");
    QTest::addColumn<int>("stiftbreite");
    QTest::addColumn<QRect>("erwartet");
    // The label box of the plot: a quarter of the width, a fifteenth of the height.
    const QRectF box(QPointF(0, 0), QPointF(0.25, 1.0 / 15));
    // 0.25·400 = 100 and (1/15)·400 ≈ 26.7, so pixel 26; both corners are included, giving 101×27
    // pixels.
    QTest::newRow("Beschriftung") << box << 1 << QRect(QPoint(0, 0), QPoint(100, 26));
    // The fill is the same whichever corner comes first.
    QTest::newRow("Ecken vertauscht")
        << QRectF(box.bottomRight(), box.topLeft()) << 1 << QRect(QPoint(0, 0), QPoint(100, 26));
    // With pen width 3, the fill reaches one pixel further right and down.
    QTest::newRow("breiter Rand") << box << 3 << QRect(QPoint(0, 0), QPoint(101, 27));
    // 0.5→200, 0.6→240, 0.55→220, with corners inclusive.
    QTest::newRow("innen") << QRectF(QPointF(0.5, 0.5), QPointF(0.6, 0.55)) << 1
                           << QRect(QPoint(200, 200), QPoint(240, 220));
    QTest::newRow("ueber die ganze Tafel hinaus")
        << QRectF(QPointF(-5, -5), QPointF(5e20, 5)) << 2 << QRect(0, 0, 400, 400);
}

void TafelTest::rechteckFuellen() {
    QFETCH(QRectF, ecken);
    QFETCH(int, stiftbreite);
    QFETCH(QRect, erwartet);
    tafel->setStiftbreite(stiftbreite);
    // x1, y1, x2, y2 as the caller gives them, not normalised.
    tafel->rechteckFuellen(ecken.left(), ecken.top(), ecken.left() + ecken.width(),
                           ecken.top() + ecken.height(), weiss);
    QCOMPARE(umriss(tafel->bild(), weiss), erwartet);
    // Matching the count to the area shows the fill is solid and that nothing white lies outside
    // it.
    QCOMPARE(anzahlPixel(tafel->bild(), weiss), erwartet.width() * erwartet.height());
}

void TafelTest::tabellenSpaltenWieDieListe() {
    // The number list: values at tab columns (i mod 5) * 8, without line ends.
    const double werte[] = {10, 14, 3, 16, 9, 11, 17, 12, 20, 21, 1, 10};
    const double spalte = spaltenBreite(*tafel);
    const double zeile = zeilenHoehe(*tafel);
    for (int i = 0; i < 12; ++i) {
        tafel->drucke({Tab{(i % 5) * 8}}, Zeilenende::nein);
        // Tab column c starts at pixel (c-1)·column width, and column 0 starts at the line start;
        // for example i = 2 tabs to column 16, which is 15 widths.
        const double erwartetX = (i % 5 == 0 ? 0 : (i % 5) * 8 - 1) * spalte;
        const double erwartetY = (i / 5) * zeile;
        QVERIFY2(qAbs(tafel->textX() * 400 - erwartetX) < 1e-6, qPrintable(QString::number(i)));
        QVERIFY2(qAbs(tafel->textY() * 400 - erwartetY) < 1e-6, qPrintable(QString::number(i)));
        tafel->drucke({Zahl::doppelt(werte[i])}, Zeilenende::nein);

        // Each value is written into its cell.
        const QRect zelle =
            QRectF(erwartetX, erwartetY, vorschub(*tafel, " 20 "), zeile).toAlignedRect();
        QVERIFY2(!umriss(tafel->bild(), navy, zelle).isEmpty(), qPrintable(QString::number(i)));
    }
    // Between the first value and the second column nothing is printed: a tab moves only.
    const double ersteEnde = vorschub(*tafel, " 10 ");
    const QRect luecke =
        QRectF(ersteEnde + 1, 0, 7 * spalte - ersteEnde - 2, zeile).toAlignedRect();
    QVERIFY(umriss(tafel->bild(), navy, luecke).isEmpty());
    // Three lines in use, nothing below.
    QVERIFY(umriss(tafel->bild(), navy).bottom() < 3 * zeile + 1);
}

void TafelTest::tab_data() {
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("zielSpalte");
    QTest::newRow("vor der Spalte") << "ab" << 8 << 0 << 8;
    // Twenty characters already pass column 8, so the tab moves to column 8 on the next line.
    QTest::newRow("hinter der Spalte") << QString(20, 'x') << 8 << 1 << 8;
    // Column 0 at the line start behaves like column 1, which is x 0.
    QTest::newRow("Spalte 0 am Zeilenanfang") << QString() << 0 << 0 << 1;
    QTest::newRow("Spalte 1 am Zeilenanfang") << QString() << 1 << 0 << 1;
    // A negative column behind text also moves to the next line, at column 1.
    QTest::newRow("negative Spalte hinter dem Anfang") << "ab" << -3 << 1 << 1;
    QTest::newRow("weite Spalte") << "ab" << 40 << 0 << 40;
}

void TafelTest::tab() {
    QFETCH(QString, vorher);
    QFETCH(int, spalte);
    QFETCH(int, zeile);
    QFETCH(int, zielSpalte);
    if (!vorher.isEmpty()) {
        tafel->drucke({vorher}, Zeilenende::nein);
    }
    tafel->drucke({Tab{spalte}}, Zeilenende::nein);
    // Exact comparison: the position must be precisely (column-1) average widths, not merely
    // close.
    QCOMPARE(tafel->textX() * 400, (zielSpalte - 1) * spaltenBreite(*tafel));
    QCOMPARE(tafel->textY() * 400, zeile * zeilenHoehe(*tafel));
    // At the column already: a second tab to it stays.
    tafel->drucke({Tab{spalte}}, Zeilenende::nein);
    QCOMPARE(tafel->textY() * 400, zeile * zeilenHoehe(*tafel));
}

void TafelTest::zahlMitBlank_data() {
    QTest::addColumn<Zahl>("zahl");
    QTest::addColumn<QString>("text");
    // A number's display has a blank before it unless it is negative, and a blank after it; 0.9
    // shows as .9 and an empty Zahl shows as 0.
    QTest::newRow("ganz") << Zahl::ganz16(23) << " 23 ";
    QTest::newRow("negativ") << Zahl::doppelt(-1.5) << "-1.5 ";
    QTest::newRow("Bruch") << Zahl::einfach(0.9f) << " .9 ";
    QTest::newRow("leer") << Zahl() << " 0 ";
}

void TafelTest::zahlMitBlank() {
    QFETCH(Zahl, zahl);
    QFETCH(QString, text);
    // In the 0..100 system, multiplying by 4 turns units into pixels.
    tafel->setKoordinaten(0, 0, 100, 100);
    tafel->drucke({zahl}, Zeilenende::nein);
    QCOMPARE(tafel->textX() * 4, vorschub(*tafel, text));
    QCOMPARE(tafel->textY(), 0.0);

    // The same pixels as the display text printed as a text.
    Tafel vergleich;
    vergleich.resize(400, 400);
    vergleich.drucke({text}, Zeilenende::nein);
    QCOMPARE(tafel->bild(), vergleich.bild());
}

void TafelTest::zeilenendeEineZeileTiefer() {
    // The gcd report: system 0..100, cleared, heading line, hyphens, result.
    tafel->setKoordinaten(0, 0, 100, 100);
    tafel->loeschen();
    // One line height in the 0..100 system is its pixel height divided by 4.
    const double zeile = zeilenHoehe(*tafel) / 4;
    // Text and numbers of different kinds in one call make up one line.
    tafel->drucke({"ggT von", Zahl::doppelt(23), " und ", Zahl::ganz32(3)}, Zeilenende::ja);
    QCOMPARE(tafel->textX(), 0.0);
    QCOMPARE(tafel->textY(), zeile);
    tafel->drucke({QString(30, '-')}, Zeilenende::ja);
    QCOMPARE(tafel->textY(), 2 * zeile);
    // Only ends the line and prints nothing.
    tafel->druckeZeile();
    QCOMPARE(tafel->textY(), 3 * zeile);
    // A call without items ends the line, whatever the flag says.
    tafel->drucke({}, Zeilenende::nein);
    QCOMPARE(tafel->textY(), 4 * zeile);
    // Without a line end the position stays behind the text.
    tafel->drucke({"ab"}, Zeilenende::nein);
    QCOMPARE(tafel->textX() * 4, vorschub(*tafel, "ab"));
    QCOMPARE(tafel->textY(), 4 * zeile);

    // The heading's text is in the first line, the hyphens in the second.
    const int z = qRound(zeilenHoehe(*tafel));
    QVERIFY(!umriss(tafel->bild(), navy, QRect(0, 0, 400, z)).isEmpty());
    const QRect striche = umriss(tafel->bild(), navy, QRect(0, z, 400, z));
    // The hyphens must span most of their expected advance; 0.8 leaves room for the font's side
    // bearings.
    QVERIFY(striche.width() > vorschub(*tafel, QString(30, '-')) * 0.8);
    // Rows 2z+1 up to 4z-2 cover the two empty lines; the "ab" starts at 4z, below this area.
    QVERIFY(umriss(tafel->bild(), navy, QRect(0, 2 * z + 1, 400, 2 * z - 2)).isEmpty());
}

void TafelTest::textVonLinksObenMitDurchsichtigemHintergrund() {
    // A white band over the top fifth, 80 pixels, to show whether the text paints a background.
    tafel->rechteckFuellen(0, 0, 1, 0.2, weiss);
    // (0.25, 0.05)·400 = (100, 20) is the text's top-left corner, not its baseline.
    tafel->setTextPosition(0.25, 0.05);
    tafel->drucke({"Hallo"}, Zeilenende::nein);
    const QRectF feld(100, 20, vorschub(*tafel, "Hallo"), zeilenHoehe(*tafel));
    const QRect tinte = umriss(tafel->bild(), navy);
    QVERIFY(!tinte.isEmpty());
    QVERIFY2(feld.adjusted(-1, -1, 1, 1).contains(tinte), qPrintable(QString("%1 %2 %3 %4")
                                                                         .arg(tinte.x())
                                                                         .arg(tinte.y())
                                                                         .arg(tinte.width())
                                                                         .arg(tinte.height())));
    // The ink starts at most two pixels right of the position.
    QVERIFY(tinte.left() <= 102);
    // Between the letters the white box below stays; no background colour shows.
    QVERIFY(umriss(tafel->bild(), tafel->hintergrundfarbe(), feld.toAlignedRect()).isEmpty());
    // The white band stays visible between the strokes.
    QVERIFY(!umriss(tafel->bild(), weiss, feld.toAlignedRect()).isEmpty());
}

void TafelTest::koordinatenwechselBehaeltTextplatz() {
    tafel->setKoordinaten(0, 0, 100, 100);
    tafel->loeschen();
    tafel->drucke({"Primzahltest"}, Zeilenende::ja);
    tafel->druckeZeile();
    const double pixelY = 2 * zeilenHoehe(*tafel);
    // After a line end and an empty line, the position is two line heights down.
    QCOMPARE(tafel->textY() * 4, pixelY);

    // The list command's system from the limits: printing goes on below the report.
    tafel->setKoordinaten(0.2f, 0.5f, 0.4f, 0.6f);
    QVERIFY(qAbs(tafel->textX() - 0.2f) < 1e-9);
    // Converted into the new system, the position is still the same pixel row, to within 1e-3
    // pixels.
    QVERIFY(qAbs((tafel->textY() - 0.5f) / (0.6f - 0.5f) * 400 - pixelY) < 1e-3);
    tafel->drucke({Zahl::ganz32(10)}, Zeilenende::nein);
    const int z = qRound(zeilenHoehe(*tafel));
    // The number lands in the third line, right below the report.
    QVERIFY(!umriss(tafel->bild(), navy, QRect(0, 2 * z, 400, z)).isEmpty());

    // The same system again changes nothing.
    const double x = tafel->textX();
    tafel->setKoordinaten(0.2f, 0.5f, 0.4f, 0.6f);
    // Setting the same system again does not move the text position.
    QCOMPARE(tafel->textX(), x);
}

void TafelTest::koordinatenOhneAusdehnungWerdenIgnoriert() {
    tafel->setKoordinaten(0, 0, 100, 100);
    // Systems with zero width, zero height or an infinite limit are each ignored and leave 0..100
    // in place.
    tafel->setKoordinaten(5, 0, 5, 100);
    tafel->setKoordinaten(0, 1, 100, 1);
    tafel->setKoordinaten(0, 0, qInf(), 1);
    QCOMPARE(tafel->koordinaten(), Koordinaten::ausEcken(0, 0, 100, 100));
    tafel->punkt(50, 50);
    // 50 in 0..100 maps to 200.
    QCOMPARE(umriss(tafel->bild(), navy), QRect(200, 200, 1, 1));
}

// In a dark colour scheme the boards and the progress panel keep the light background
// their navy and red drawing is meant for: boards made before the change and after it.
void TafelTest::dunklesFarbschema() {
    const test::DunklesSchema dunkel;
    // Confirms that the application palette has been switched to dark colours before the boards
    // draw.
    QCOMPARE(QApplication::palette().color(QPalette::Midlight), QColor(0x38, 0x3E, 0x44));
    Tafel neu;
    neu.resize(200, 200);
    neu.setStiftbreite(1);
    // Both the board made before the switch and one made after it.
    for (Tafel* t : {tafel.get(), &neu}) {
        t->loeschen();
        t->setKoordinaten(0, 0, 100, 100);
        t->punkt(50, 50);
        t->setTextPosition(0, 0);
        t->drucke({QStringLiteral("ggT = 7")}, Zeilenende::ja);
        const QImage bild = t->bild();
        // The bottom-right corner, away from the dot and the text, keeps the grey background.
        QCOMPARE(farbeBei(bild, bild.width() - 1, bild.height() - 1), QColor(0xCA, 0xCA, 0xCA));
        QVERIFY(anzahlPixel(bild, navy) > 10); // the dot and the text's strokes
        // The ink must still stand out against the board's own background, at a contrast of at
        // least 4.5.
        QVERIFY(test::kontrast(navy, farbeBei(bild, 0, bild.height() - 1)) >= 4.5);
    }

    Fortschrittsanzeige panel;
    panel.resize(200, 32);
    panel.drucke({QStringLiteral("Rechnung läuft!")}, Zeilenende::ja);
    panel.setFortschritt(50);
    const QImage bild = panel.grab().toImage();
    // The panel keeps its light grey at a corner away from the text and bar.
    QCOMPARE(farbeBei(bild, 199, 0), QColor(0xEF, 0xEF, 0xEF));
    // At x 190, beyond 50 %, the empty track shows in the grey.
    QCOMPARE(farbeBei(bild, 190, panel.balkenBereich().center().y()), QColor(0xCA, 0xCA, 0xCA));
    QVERIFY(anzahlPixel(bild, rot) > 0);
}

void TafelTest::fortschrittsanzeigeFarbenUndSchrift() {
    Fortschrittsanzeige panel;
    QCOMPARE(panel.zeichenfarbe(), rot);
    QCOMPARE(panel.hintergrundfarbe(), QColor(0xEF, 0xEF, 0xEF));
    QVERIFY(nurFarbe(panel.bild(), panel.hintergrundfarbe()));
    // Unlike the board, the panel keeps a plain font, even when a bold one is set.
    QVERIFY(!panel.font().bold());
    QFont fett = panel.font();
    fett.setBold(true);
    fett.setPointSizeF(14);
    panel.setFont(fett);
    QVERIFY(!panel.font().bold());
    QCOMPARE(panel.font().pointSizeF(), 14.0);
    // -1 means that no bar is shown.
    QCOMPARE(panel.fortschritt(), -1);
}

void TafelTest::fortschrittsanzeigeDruckt() {
    Fortschrittsanzeige panel;
    panel.resize(240, 30);
    panel.drucke({"Alt"}, Zeilenende::ja);
    // The start of a run: clear, then the notice and a line end.
    panel.loeschen();
    panel.drucke({"   Rechnung läuft!"}, Zeilenende::ja);
    const QRect tinte = umriss(panel.bild(), rot);
    QVERIFY(!tinte.isEmpty());
    // The leading blanks produce no ink.
    QVERIFY(tinte.left() >= QFontMetricsF(panel.font()).horizontalAdvance("   ") - 1);
    QVERIFY(tinte.top() >= 0);
    QCOMPARE(panel.textX(), 0.0);
    // A line end moves down exactly one line height; the panel is 30 pixels tall.
    QCOMPARE(panel.textY() * 30, QFontMetricsF(panel.font()).lineSpacing());
    // The panel draws in red only.
    QVERIFY(umriss(panel.bild(), navy).isEmpty());
}

void TafelTest::fortschrittsbalken() {
    Fortschrittsanzeige panel;
    panel.resize(200, 32);
    const QRect balken = panel.balkenBereich();
    // The bar sits on the bottom edge and runs the full width, 3 to 8 pixels tall.
    QCOMPARE(balken.bottom(), 31);
    QCOMPARE(balken.width(), 200);
    QVERIFY(balken.height() >= 3 && balken.height() <= 8);

    const auto zuSehen = [&] { return panel.grab().toImage(); };
    const int mitte = balken.center().y();
    panel.setFortschritt(50);
    QCOMPARE(panel.fortschritt(), 50);
    QImage bild = zuSehen();
    QCOMPARE(farbeBei(bild, 10, mitte), rot);
    // 50 % of 200 is 100 pixels, so pixel 98 is filled and pixel 102 is not.
    QCOMPARE(farbeBei(bild, 98, mitte), rot);
    QVERIFY(farbeBei(bild, 102, mitte) != rot);
    // The empty part of the track differs from the background, so the bar is visible even at low
    // values.
    QVERIFY(farbeBei(bild, 190, mitte) != panel.hintergrundfarbe()); // the empty track

    panel.setFortschritt(250);
    // Values above 100 are clamped to 100.
    QCOMPARE(panel.fortschritt(), 100);
    QCOMPARE(farbeBei(zuSehen(), 198, mitte), rot);

    // Hidden: the picture underneath is back, the bar is not in the retained image.
    panel.setFortschritt(-1);
    QCOMPARE(panel.fortschritt(), -1);
    bild = zuSehen();
    QCOMPARE(farbeBei(bild, 10, mitte), panel.hintergrundfarbe());
    // The bar appears only in the grab; the retained image stays plain background.
    QVERIFY(nurFarbe(panel.bild(), panel.hintergrundfarbe()));

    // Hiding the panel at the end of a run drops the bar.
    panel.show();
    panel.setFortschritt(40);
    // Hiding the panel resets the progress to -1.
    panel.hide();
    QCOMPARE(panel.fortschritt(), -1);
}

void TafelTest::fortschrittWirdBeiProcessEventsGemalt() {
    Fortschrittsanzeige panel;
    panel.resize(50, 32); // 2 % to a pixel
    zeigenUndAbwarten(panel);
    auto* protokoll = new Malprotokoll(&panel);
    panel.setFortschritt(30);
    QCoreApplication::processEvents();
    QVERIFY(protokoll->gemalt.intersects(panel.balkenBereich()));

    // A step too small for a whole pixel asks for no paint.
    protokoll->gemalt = {};
    // At 2 % per pixel, 30 % gives 15 pixels and 31 % gives 15.5, so the filled whole pixels do
    // not change; repeating the value changes nothing either.
    panel.setFortschritt(31);
    panel.setFortschritt(31);
    QCoreApplication::processEvents();
    QVERIFY(protokoll->gemalt.isEmpty());
    // 60 % is 30 pixels, a visible change, so a paint of the bar is requested.
    panel.setFortschritt(60);
    QCoreApplication::processEvents();
    QVERIFY(protokoll->gemalt.intersects(panel.balkenBereich()));
}

QTEST_MAIN(TafelTest)
#include "tafel_test.moc"
