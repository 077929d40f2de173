#include "info/Notizseite.h"
#include "info/NotizseiteLage.h"

#include <QImage>
#include <QSet>
#include <QtTest>

using namespace tyvarin;

namespace {

// Share of the pixels in a band of rows that are dark enough to be text or drawing.
double dunklerAnteil(const QImage& bild, int von, int bis) {
    qsizetype dunkle = 0;
    for (int y = von; y < bis; ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            dunkle += qGray(bild.pixel(x, y)) < 100;
        }
    }
    return static_cast<double>(dunkle) / (static_cast<double>(bis - von) * bild.width());
}

} // namespace

class NotizseiteTest final : public QObject {
    Q_OBJECT

private slots:
    void laedtDieSeiteInIhrerGroesse() {
        const QPixmap seite = notizseite();
        QVERIFY(!seite.isNull());
        QCOMPARE(seite.size(), QSize(948, 1227));
        // Loading a second time must not depend on registering the resource again.
        QCOMPARE(notizseite().size(), QSize(948, 1227));
    }

    void zeigtTextUndBilderAufWeissemGrund() {
        const QImage bild = notizseite().toImage();
        QVERIFY(qGray(bild.pixel(2, 2)) > 245);
        QVERIFY(qGray(bild.pixel(945, 1224)) > 245);

        // Colours beyond grey: the blue cuboid and the orange projection of the sketch.
        QSet<QRgb> farben;
        bool blau = false;
        bool orange = false;
        for (int y = 0; y < bild.height(); y += 3) {
            for (int x = 0; x < bild.width(); x += 3) {
                const QColor farbe = bild.pixelColor(x, y);
                farben.insert(farbe.rgb() & 0xF0F0F0);
                blau = blau || (farbe.blue() > farbe.red() + 60 && farbe.blue() > 150);
                orange = orange || (farbe.red() > 200 && farbe.green() > 120 &&
                                    farbe.green() < 200 && farbe.blue() < 120);
            }
        }
        QVERIFY2(farben.size() > 50, qPrintable(QString::number(farben.size())));
        QVERIFY(blau);
        QVERIFY(orange);
    }

    void fuelltDieSeiteVonObenBisUnten() {
        const QImage bild = notizseite().toImage();
        // Text in every tenth of the page below the title, so no half-empty page slips in.
        for (int zehntel = 1; zehntel < 10; ++zehntel) {
            const int von = zehntel * bild.height() / 10;
            const double anteil = dunklerAnteil(bild, von, von + bild.height() / 10);
            QVERIFY2(anteil > 0.01,
                     qPrintable(QStringLiteral("Zehntel %1: %2").arg(zehntel).arg(anteil)));
        }
    }

    void laesstDieEckeUnterDemKnopfFrei() {
        // The button "ausblenden" lies over the top-left corner of the page; just
        // below and beside that corner the text begins.
        const QImage bild = notizseite().toImage();
        const int breite = notizseiteFreieEckeBreite;
        const int hoehe = notizseiteFreieEckeHoehe;
        QCOMPARE(dunklerAnteil(bild.copy(0, 0, breite, hoehe), 0, hoehe), 0.0);
        QVERIFY(dunklerAnteil(bild.copy(0, hoehe, breite, 20), 0, 20) > 0.01);
        QVERIFY(dunklerAnteil(bild.copy(breite, 0, bild.width() - breite, hoehe), 0, hoehe) > 0.01);
    }
};

QTEST_MAIN(NotizseiteTest)
#include "notizseite_test.moc"
