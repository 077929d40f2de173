// The window's separator lines show at every scale factor: the test runs once for
// each of 1, 1.25, 1.5 and 2 (QT_SCALE_FACTOR, set by ctest), where a line of one
// pixel at a fractional device position was once clipped away.
#include "FensterFixture.h"
#include "app/formZufall.h"

#include <QtTest>

using namespace tyvarin;

class TrennlinieTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    // Along each line, on the window as drawn, a pixel of the text colour in every
    // column checked: the line between "intern" and "x(n+1) = …" (Line3), the one
    // above the limits (Line2) and the upright one beside the fields (Line1).
    void linienSichtbar_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Line1") << "Line1";
        QTest::newRow("Line2") << "Line2";
        QTest::newRow("Line3") << "Line3";
    }
    void linienSichtbar() {
        QFETCH(QString, name);
        QWidget* linie = ctl(name);
        QVERIFY(linie->isVisible());
        // The frame that holds the line, drawn whole whatever the window's size.
        QWidget* rahmen = linie->parentWidget();
        const QImage bild = rahmen->grab().toImage();
        const qreal dpr = bild.devicePixelRatio();
        const QRect flaeche(linie->pos(), linie->size());
        const QRect geraet(
            QPoint(qFloor(flaeche.left() * dpr) - 1, qFloor(flaeche.top() * dpr) - 1),
            QPoint(qCeil((flaeche.right() + 1) * dpr), qCeil((flaeche.bottom() + 1) * dpr)));
        const bool waagerecht = flaeche.width() > flaeche.height();
        const QColor tinte = linie->palette().color(QPalette::WindowText);
        const auto dunkel = [&](int x, int y) {
            return bild.rect().contains(x, y) &&
                   qAbs(bild.pixelColor(x, y).lightness() - tinte.lightness()) < 60;
        };
        const int laenge = waagerecht ? geraet.width() : geraet.height();
        QVERIFY(laenge > 20);
        for (int k = laenge / 10; k < laenge - laenge / 10; k += laenge / 10) {
            bool gefunden = false;
            for (int q = 0; q <= (waagerecht ? geraet.height() : geraet.width()) && !gefunden;
                 ++q) {
                gefunden = waagerecht ? dunkel(geraet.left() + k, geraet.top() + q)
                                      : dunkel(geraet.left() + q, geraet.top() + k);
            }
            QVERIFY2(
                gefunden,
                qPrintable(QStringLiteral("%1 fehlt bei %2 (Skala %3)").arg(name).arg(k).arg(dpr)));
        }
    }
};

QTEST_MAIN(TrennlinieTest)
#include "trennlinie_test.moc"
