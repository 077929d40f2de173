// The print pictures' outputs: a PNG at the chosen resolution with it written into
// the file, an SVG that keeps its text, a PDF page of the picture's size, and the
// save flow that picks the format by the ending typed.
#include "TestDialoge.h"
#include "oberflaeche/Druckbild.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace tyvarin;
using namespace tyvarin::test;

namespace {

// A frame one pixel inside the edge at any resolution, a black square in the
// upper left tenth, and a label.
class Probebild final : public Druckbild {
public:
    QSizeF groesseMm() const override { return {120.0, 60.0}; }
    void malen(QPainter& maler, const QRectF& ziel, double, bool) const override {
        maler.fillRect(QRectF(ziel.topLeft(), ziel.size() / 10.0), Qt::black);
        maler.drawText(ziel, Qt::AlignCenter, QStringLiteral("x(n+1)/M"));
    }
};

} // namespace

class DruckbildTest final : public QObject {
    Q_OBJECT

private slots:
    void pngHatGroesseUndAufloesung_data() {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("punkteProMeter");
        QTest::newRow("300 dpi") << 300.0 << QSize(1417, 709) << 11811;
        QTest::newRow("96 dpi") << 96.0 << QSize(454, 227) << 3780;
    }
    void pngHatGroesseUndAufloesung() {
        QFETCH(double, dpi);
        QFETCH(QSize, groesse);
        QFETCH(int, punkteProMeter);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("b.png"));
        QVERIFY(druckbildSpeichern(Probebild{}, pfad, Bildformat::png, dpi));
        QImageReader leser(pfad);
        const QImage bild = leser.read();
        QCOMPARE(bild.size(), groesse);
        QCOMPARE(bild.dotsPerMeterX(), punkteProMeter);
        QCOMPARE(bild.dotsPerMeterY(), punkteProMeter);
        // Drawn anew at the resolution: the square ends at a tenth of the width.
        const int rand = groesse.width() / 10;
        QCOMPARE(bild.pixelColor(rand - 2, 2), QColor(Qt::black));
        QCOMPARE(bild.pixelColor(rand + 2, 2), QColor(Qt::white));
    }

    void svgIstXmlMitText() {
        const QByteArray svg = druckbildBytes(Probebild{}, Bildformat::svg, 300.0, "Probe");
        QXmlStreamReader xml(svg);
        bool textGefunden = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters() && xml.text().contains(QStringLiteral("x(n+1)/M"))) {
                textGefunden = true;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(textGefunden);
        // The page size in millimetres, from whole pixels at 300 dpi.
        QVERIFY(svg.contains("width=\"119.973mm\" height=\"60.0287mm\""));
    }

    void pdfHatSeiteDerBildgroesse() {
        const QByteArray pdf = druckbildBytes(Probebild{}, Bildformat::pdf, 300.0, "Probe");
        QVERIFY(pdf.startsWith("%PDF-"));
        // 120 mm × 60 mm in whole points.
        QVERIFY(pdf.contains("/MediaBox [0 0 340.000000 170.000000]"));
    }

    void dialogWaehltFormatNachEndung_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("anfang");
        QTest::newRow("png") << "bild"
                             << "bild.png" << QByteArray("\x89PNG");
        QTest::newRow("svg") << "bild.SVG"
                             << "bild.SVG" << QByteArray("<?xml");
        QTest::newRow("pdf") << "bild.pdf"
                             << "bild.pdf" << QByteArray("%PDF-");
    }
    void dialogWaehltFormatNachEndung() {
        QFETCH(QString, getippt);
        QFETCH(QString, datei);
        QFETCH(QByteArray, anfang);
        QTemporaryDir ordner;
        TestDialoge dialoge;
        dialoge.dateinamen.push_back(ordner.filePath(getippt));
        QString merker;
        const QString pfad =
            druckbildSpeichernDialog(dialoge, Probebild{}, "Bild", "vorschlag", &merker);
        QCOMPARE(pfad, ordner.filePath(datei));
        QCOMPARE(dialoge.filter.value(0), druckbildFilter());
        QCOMPARE(merker, QDir(ordner.path()).absolutePath());
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith(anfang));
    }
};

QTEST_MAIN(DruckbildTest)
#include "druckbild_test.moc"
