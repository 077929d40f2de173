// A board drawn anew from what it recorded: at the board's size the pixels are the
// screen's; as a print picture at 300 dpi the dots lie where the plot's loop puts them,
// with axes and caption in PNG, SVG and PDF.
#include "FensterFixture.h"
#include "app/formZufall.h"
#include "bildausgabe/TafelDruckbild.h"
#include "boards/Tafel.h"
#include "lauf/GraphikWiederholung.h"

#include <QAction>
#include <QCheckBox>
#include <QImageReader>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <vector>

using namespace tyvarin;

namespace {

const QRgb navy = qRgb(0, 0, 128);

QImage alsRgb32(const QImage& bild) {
    QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    rgb.setDevicePixelRatio(1.0);
    return rgb;
}

// The output of a poppler tool on a PDF given as bytes.
QString poppler(const QString& werkzeug, QStringList argumente, const QByteArray& pdf) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("b.pdf"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(pdf) != pdf.size()) {
        return {};
    }
    datei.close();
    QProcess p;
    argumente << pfad << QStringLiteral("-");
    p.start(werkzeug, argumente);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every text of an SVG, in document order.
QStringList svgTexte(const QByteArray& svg, bool* gueltig) {
    QXmlStreamReader leser(svg);
    QStringList texte;
    while (!leser.atEnd()) {
        if (leser.readNext() == QXmlStreamReader::Characters && !leser.isWhitespace()) {
            texte << leser.text().toString().trimmed();
        }
    }
    *gueltig = !leser.hasError();
    return texte;
}

} // namespace

class TafelDruckbildTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    Tafel& tafel(int k = 0) const { return *ctl<Tafel>(QStringLiteral("picQuadrat_%1").arg(k)); }

    void generator(const QString& a, const QString& b, const QString& M, const QString& start) {
        feld("Text1_0")->setText(a);
        feld("Text1_1")->setText(b);
        feld("Text1_2")->setText(M);
        feld("Text1_3")->setText(start);
    }
    void grenzen(const QStringList& g) {
        for (int k = 0; k < 6; ++k) {
            feld(QStringLiteral("txtGrenze_%1").arg(k))->setText(g[k]);
        }
    }
    void klick(const char* name) { QTest::mouseClick(ctl(name), Qt::LeftButton); }

    // RANDU in the thin slab where its 15 planes show as stripes.
    void randuStreifen(const QString& n) {
        generator("65539", "0", "2147483648", "1");
        grenzen({"0", "1", "0", "1", ".5", ".51"});
        feld("txtN")->setText(n);
        klick("Command1");
    }

    // The dots the plot's loop puts on a board of the run's record, in user coordinates.
    static std::vector<QPointF> kernPunkte(const GraphikLauf& lauf) {
        std::vector<QPointF> punkte;
        const double m = lauf.start->mTafel;
        TripelSammler sammler([&](double xVor2, double xVor1, double) {
            punkte.emplace_back(aufTafel(xVor2, m), aufTafel(xVor1, m));
        });
        graphikWiederholen(lauf, sammler);
        return punkte;
    }

private slots:
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    // Whatever a board holds, drawn anew at its own size it has the board's pixels.
    void neuGezeichnetWieAufDemSchirm_data() {
        QTest::addColumn<QString>("fall");
        QTest::newRow("kleiner Plot") << "klein";
        QTest::newRow("RANDU 100000 Punkte, Stärke 1") << "randu";
        QTest::newRow("Spur und Punktstärke 3") << "spur";
        QTest::newRow("intern") << "intern";
        QTest::newRow("zwei Läufe, dann Ebenen") << "ebenen";
        QTest::newRow("ggT-Bericht") << "ggt";
        QTest::newRow("Liste") << "liste";
        QTest::newRow("M über 2^53") << "gross";
    }
    void neuGezeichnetWieAufDemSchirm() {
        QFETCH(QString, fall);
        if (fall == "klein") {
            klick("Command1");
        } else if (fall == "randu") {
            ctl<QRadioButton>("Option2_0")->setChecked(true);
            randuStreifen("100000");
        } else if (fall == "spur") {
            ctl<QRadioButton>("Option2_2")->setChecked(true);
            ctl<QCheckBox>("Check1")->setChecked(true);
            feld("txtN")->setText("200");
            generator("137", "187", "256", "3");
            klick("Command1");
        } else if (fall == "intern") {
            ctl<QRadioButton>("Option3_0")->click();
            feld("Text1_4")->setText("0.25");
            feld("txtN")->setText("5000");
            klick("Command1");
        } else if (fall == "ebenen") {
            randuStreifen("3000");
            klick("Command1"); // goes on from where the first run stopped
            ctl<QAction>("cmdEbenen")->trigger();
        } else if (fall == "ggt") {
            klick("Command1");
            klick("Command3");
        } else if (fall == "liste") {
            feld("txtN")->setText("40");
            klick("Command4");
        } else if (fall == "gross") {
            generator("6364136223846793005", "1442695040888963407", "18446744073709551616", "7");
            feld("txtN")->setText("20000");
            klick("Command1");
        }
        const Tafel& t = tafel();
        const TafelAufzeichnung a = t.aufzeichnung();
        const QImage schirm = alsRgb32(t.bild());
        const QImage neu = tafelNeuGezeichnet(a, schirm.size(), a.dpi);
        QCOMPARE(alsRgb32(neu), schirm);
    }

    // 300 dpi on 12 cm: the size, the resolution in the file, and the dots where the
    // plot's loop puts them, scaled onto the plot square; no dot elsewhere.
    void pngPunkteWieDerKern() {
        randuStreifen("20000");
        const TafelDruckbild bild(tafel().aufzeichnung());
        QImage png;
        const QByteArray bytes = druckbildBytes(bild, Bildformat::png);
        QVERIFY(png.loadFromData(bytes, "png"));
        QCOMPARE(png.size(), QSize(1417, 1417));
        QCOMPARE(png.dotsPerMeterX(), 11811);
        QCOMPARE(png.dotsPerMeterY(), 11811);
        QCOMPARE(png.text("a"), QStringLiteral("65539"));

        const QRect f = bild.zeichenflaeche(QRectF(0, 0, 1417, 1417)).toRect();
        QVERIFY(f.width() > 1000 && f.width() == f.height());
        const std::vector<QPointF> punkte = kernPunkte(*tafel().letzterGraphikLauf());
        QVERIFY(punkte.size() > 100);
        QImage erwartet(f.size(), QImage::Format_Grayscale8);
        erwartet.fill(0);
        for (const QPointF& p : punkte) {
            // The limits 0 .. 1 on both axes: the square's pixels in proportion.
            const int x = static_cast<int>(p.x() * f.width());
            const int y = static_cast<int>(p.y() * f.height());
            const bool unterDemAnteil = x < f.width() / 3 && y < f.height() / 15 + 4;
            if (x > 4 && y > 4 && x < f.width() - 4 && y < f.height() - 4 && !unterDemAnteil) {
                // Off the frame's line over the plot's edge and the share's white box.
                QCOMPARE(png.pixel(f.left() + x, f.top() + y), navy);
            }
            // A dot is as large on paper as on the board: some pixels across.
            for (int dy = -8; dy <= 8; ++dy) {
                for (int dx = -8; dx <= 8; ++dx) {
                    if (QRect(QPoint(0, 0), f.size()).contains(x + dx, y + dy)) {
                        erwartet.setPixel(x + dx, y + dy, 255);
                    }
                }
            }
        }
        // Inside the frame (its line aside), navy only near a dot of the loop; the
        // share's label in the corner is the board's text.
        int fremd = 0;
        for (int y = 4; y < f.height() - 4; ++y) {
            for (int x = 4; x < f.width() - 4; ++x) {
                if (png.pixel(f.left() + x, f.top() + y) == navy &&
                    qGray(erwartet.pixel(x, y)) == 0 &&
                    (x >= f.width() / 3 || y > f.height() / 15 + 4)) {
                    ++fremd;
                }
            }
        }
        QCOMPARE(fremd, 0);
    }

    // The SVG parses and names its axes, their limits and the caption's values.
    void svgTraegtAchsen_data() {
        QTest::addColumn<bool>("linear");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("linear") << true << QStringList{"x(n)/M", "x(n+1)/M", ".25",  ".75",
                                                       "0",      ".5",       "65539"};
        QTest::newRow("intern") << false << QStringList{"x(n)", "x(n+1)", ".25", ".75", "0", ".5"};
    }
    void svgTraegtAchsen() {
        QFETCH(bool, linear);
        QFETCH(QStringList, erwartet);
        if (!linear) {
            ctl<QRadioButton>("Option3_0")->click();
        } else {
            generator("65539", "0", "2147483648", "1");
        }
        grenzen({".25", ".75", "0", ".5", "0", "1"});
        feld("txtN")->setText("3000");
        klick("Command1");
        bool gueltig = false;
        const QStringList texte = svgTexte(
            druckbildBytes(TafelDruckbild(tafel().aufzeichnung()), Bildformat::svg), &gueltig);
        QVERIFY(gueltig);
        for (const QString& e : erwartet) {
            QVERIFY2(texte.contains(e) || texte.join(' ').contains(e), qPrintable(e));
        }
        QVERIFY(!texte.contains(linear ? "x(n)" : "x(n)/M"));
    }

    // The PDF's text holds the caption's numbers, and every word lies on the page.
    void pdfTextUndRaender() {
        ctl<QRadioButton>("Option2_0")->setChecked(true);
        randuStreifen("200000");
        const QByteArray pdf =
            druckbildBytes(TafelDruckbild(tafel().aufzeichnung()), Bildformat::pdf);
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.contains("/Image")); // the many dots as one raster image
        const QString text = poppler("pdftotext", {}, pdf);
        for (const char* e : {"65539", "2147483648", "n = 200000", "x(n)/M", "x(n+1)/M",
                              "Punkte im Teilquader", ".51"}) {
            QVERIFY2(text.contains(QLatin1String(e)), e);
        }
        const QString prozent = tafel().gedruckt().first().trimmed();
        QVERIFY2(text.contains(prozent), qPrintable(prozent)); // the board's label
        QXmlStreamReader bbox(poppler("pdftotext", {"-bbox"}, pdf));
        double breite = 0;
        double hoehe = 0;
        int woerter = 0;
        while (!bbox.atEnd()) {
            if (bbox.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            const auto a = bbox.attributes();
            if (bbox.name() == QLatin1String("page")) {
                breite = a.value("width").toDouble();
                hoehe = a.value("height").toDouble();
            } else if (bbox.name() == QLatin1String("word")) {
                ++woerter;
                const QString wort = bbox.readElementText();
                QVERIFY2(a.value("xMin").toDouble() >= 0 && a.value("yMin").toDouble() >= 0 &&
                             a.value("xMax").toDouble() <= breite &&
                             a.value("yMax").toDouble() <= hoehe,
                         qPrintable(wort));
            }
        }
        QVERIFY(breite > 300 && qAbs(breite - hoehe) < 1); // 12 cm square: 340 pt
        QVERIFY(woerter > 20);
    }

    // A report alone keeps the board's shape, without axes.
    void berichtOhneAchsen() {
        klick("Command3");
        const TafelAufzeichnung a = tafel().aufzeichnung();
        const TafelDruckbild bild(a);
        QCOMPARE(bild.groesseMm().width(), 120.0);
        QCOMPARE(bild.groesseMm().height(), 120.0 * a.groesse.height() / a.groesse.width());
        bool gueltig = false;
        const QStringList texte = svgTexte(druckbildBytes(bild, Bildformat::svg), &gueltig);
        QVERIFY(gueltig);
        QVERIFY(!texte.join(' ').contains("x(n)"));
        QVERIFY(texte.join(' ').contains(tafel().gedruckt().first().left(10)));
    }
};

QTEST_MAIN(TafelDruckbildTest)
#include "tafeldruckbild_test.moc"
