// "Analyse → Bitmuster" and "Analyse → Zyklusgraph" through the real window: the bits on
// the board against the core's values pixel by pixel, the lines printed above and beneath,
// the highlighted way of the start, the messages, and that no field changes.
#include "FensterFixture.h"
#include "analyse/Berichte.h"
#include "bilder/BilderZeichnung.h"
#include "bilder/Bitmuster.h"
#include "boards/Tafel.h"
#include "generator/FeldLesen.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

using namespace tyvarin;

namespace {

// The first four fields take a, b, M and x(0) in that order, as the headers of the rows below
// show; Text1_4 holds the start value of the built-in generator. feldTexte reads all five, so
// changes to that one are caught too.
const QStringList generatorFelder{"Text1_0", "Text1_1", "Text1_2", "Text1_3", "Text1_4"};
// The highlighted way of the start is drawn in this exact colour: a drawn cycle graph must show
// more than 20 such pixels, and a refused one none.
const QRgb wegRot = qRgb(220, 0, 0);
// A 0 bit leaves its pixel this light colour, and bitsVergleichen finds the first row of the
// picture by looking for it.
const QRgb weiss = qRgb(255, 255, 255);

} // namespace

// Each slot gets a freshly opened window from the fixture in init, and cleanup closes it again.
class BilderTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    // Boards are found by object name; with Option1_2 the bit pattern lands on board 2, otherwise
    // the pictures go to board 0.
    Tafel& tafel(int k) { return *ctl<Tafel>(QStringLiteral("picQuadrat_%1").arg(k)); }
    // The action is triggered directly by its object name, without opening its menu.
    void ausloesen(const char* name) { fenster->findChild<QAction*>(name)->trigger(); }
    // Only a, b, M and x(0) are written; Text1_4 keeps what it had.
    void generator(const QStringList& werte) {
        for (int k = 0; k < 4; ++k) {
            feld(generatorFelder[k])->setText(werte[k]);
        }
    }
    QStringList feldTexte() {
        QStringList texte;
        for (const QString& name : generatorFelder) {
            texte << feld(name)->text();
        }
        return texte;
    }
    // Joined with newlines, the text serves for failure output and for checks on how a line
    // starts.
    static QString gedruckt(const Tafel& t) { return t.gedruckt().join(QLatin1Char('\n')); }
    // The printed lines joined with blanks, as a reader reads wrapped lines.
    static QString fliesstext(const Tafel& t) { return t.gedruckt().join(QLatin1Char(' ')); }

    // Every band of the picture against the bits of the values, over its first rows: the
    // rows of the picture are those that show a light pixel (a 0 bit).
    static void bitsVergleichen(const Tafel& t, const BitFolge& erwartet, std::size_t zeilen) {
        const QImage bild = t.bild();
        // The scan stops at the first row that has any light pixel; that row is taken as the one
        // for step 1.
        int oben = -1;
        for (int y = 0; y < bild.height() && oben < 0; ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (bild.pixel(x, y) == weiss) {
                    oben = y;
                    break;
                }
            }
        }
        // A row above the picture must exist, which is where the printed header sits.
        QVERIFY(oben > 0);
        // The picture must have room for every row compared below its top row.
        QVERIFY(oben + static_cast<int>(zeilen) < bild.height());
        // The expected bands come from the same layout function, given the picture's width and the
        // bit count.
        const BitSpalten spalten = bitSpalten(bild.width(), erwartet.bits, 4.0);
        const QRgb dunkel = t.zeichenfarbe().rgb();
        for (std::size_t n = 0; n < zeilen; ++n) {
            for (int bit = 0; bit < erwartet.bits; ++bit) {
                // Each band is sampled at its middle: its start plus half of the band less the
                // gap. For example, a band of 10 px with a 2 px gap is sampled 4 px after its
                // start.
                const auto x = static_cast<int>(spalten.anfang(bit, erwartet.bits) +
                                                (spalten.band - spalten.luecke) / 2);
                // Row n shows the value of step n + 1, and bit 0 is its lowest bit.
                const bool gesetzt = ((erwartet.werte[n] >> bit) & 1U) != 0;
                const QRgb pixel = bild.pixel(x, oben + static_cast<int>(n));
                // A set bit must be exactly the board's drawing colour and a clear one exactly
                // white; a failure names the step, counted from 1, and the bit.
                QVERIFY2(pixel == (gesetzt ? dunkel : weiss),
                         qPrintable(QStringLiteral("Schritt %1, Bit %2").arg(n + 1).arg(bit)));
            }
        }
    }
    // Counts the pixels exactly equal to the given colour, with no tolerance for shades.
    static int pixelDerFarbe(const Tafel& t, QRgb farbe) {
        const QImage bild = t.bild();
        int anzahl = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                anzahl += bild.pixel(x, y) == farbe ? 1 : 0;
            }
        }
        return anzahl;
    }

private slots:
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() {
        // Every test here must run without a message box; output of the analyses goes onto the
        // boards instead.
        QVERIFY(dialoge->meldungen.empty());
        fensterSchliessen();
    }

    // Header lines are checked in the text joined with blanks, since a long header wraps onto
    // several printed lines.
    void bitmuster_data() {
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<QStringList>("kopf"); // texts of the lines above the picture
        QTest::addColumn<QString>("fuss");     // text beneath it
        QTest::newRow("randu") << QStringList{"65539", "0", "2147483648", "1"}
                               << QStringList{"Bitmuster: a = 65539, b = 0,", "M = 2147483648"}
                               << "Bit 0: Periode 1, Bit 1: Periode 2, Bit 2: Periode 1, Bit 3: "
                                  "Periode 4,";
        QTest::newRow("volle Periode") << QStringList{"1664525", "1013904223", "4294967296", "1"}
                                       << QStringList{"Bitmuster: a = 1664525,", "M = 4294967296"}
                                       << "Bit 0: Periode 2, Bit 1: Periode 4, Bit 2: Periode 8,";
        QTest::newRow("zweiHoch64")
            << QStringList{"6364136223846793005", "1442695040888963407", "18446744073709551616",
                           "1"}
            << QStringList{"Bitmuster: a = 6364136223846793005,", "M = 18446744073709551616"}
            << "Bit 0: Periode 2, Bit 1: Periode 4,";
        // With M = 23 the header fits on one line, and the footnote gives the reason in place of
        // bit periods; the bits are still compared below.
        QTest::newRow("keine Zweierpotenz")
            << QStringList{"3", "7", "23", "1"}
            << QStringList{"Bitmuster: a = 3, b = 7, M = 23, x(0) = 1"}
            << "M ist keine Zweierpotenz";
    }
    // The picture must appear on board 2, with board 0 left without text, and no generator field
    // may change.
    void bitmuster() {
        QFETCH(QStringList, felder);
        QFETCH(QStringList, kopf);
        QFETCH(QString, fuss);
        generator(felder);
        const QStringList vorher = feldTexte();
        ctl<QRadioButton>("Option1_2")->setChecked(true);
        ausloesen("cmdBitmuster");
        const Tafel& t = tafel(2);
        for (const QString& k : kopf) {
            QVERIFY2(fliesstext(t).contains(k), qPrintable(gedruckt(t)));
        }
        QVERIFY2(fliesstext(t).contains(fuss), qPrintable(gedruckt(t)));
        const std::array<std::string, 4> texte{felder[0].toStdString(), felder[1].toStdString(),
                                               felder[2].toStdString(), felder[3].toStdString()};
        // The fields go through the same reader the program uses, and must give an integer
        // generator before its first 120 values are compared pixel by pixel.
        const GelesenerGenerator g =
            generatorFelderLesen({{texte[0], texte[1], texte[2], texte[3]}, {}, true});
        QVERIFY(g.ganz());
        bitsVergleichen(t, bitFolgeLinear(*g.ganz(), 120), 120);
        QCOMPARE(feldTexte(), vorher);
        QVERIFY(tafel(0).gedruckt().join(QString()).isEmpty());
    }

    // For the built-in generator the header names the start value from Text1_4, and there is no
    // period line, only the fixed line for its bits.
    void bitmusterIntern() {
        ctl<QRadioButton>("Option3_0")->setChecked(true);
        feld("Text1_4")->setText(QStringLiteral("0.25"));
        ausloesen("cmdBitmuster");
        const Tafel& t = tafel(0);
        QVERIFY2(gedruckt(t).startsWith("Bitmuster: intern, Startwert 0.25\n"),
                 qPrintable(gedruckt(t)));
        QVERIFY(fliesstext(t).contains(QString::fromUtf8(internBitsZeile)));
        QVERIFY(!fliesstext(t).contains(QStringLiteral("Periode ")));
        bitsVergleichen(t, bitFolgeIntern(0.25, 120), 120);
    }

    // In "startUeberM" x(0) = 30 is not below M = 23, so the way starts at x(1) = (3·30 + 7) mod
    // 23 = 97 mod 23 = 5.
    void zyklusgraph_data() {
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("vorlauf") << QStringList{"22", "6", "56", "1"}
                                 << QStringList{"Zyklusgraph: a = 22, b = 6, M = 56, x(0) = 1",
                                                "1 Zyklus, Länge 7; längste Vorperiode 3",
                                                "rot: der Weg von x(0) = 1"};
        QTest::newRow("fixpunkte") << QStringList{"5", "0", "16", "3"}
                                   << QStringList{"8 Zyklen, Längen 4 (2-mal), 2 (2-mal), 1 "
                                                  "(4-mal); längste Vorperiode 0",
                                                  "rot: der Weg von x(0) = 3"};
        QTest::newRow("startUeberM")
            << QStringList{"3", "7", "23", "30"} << QStringList{"rot: der Weg ab x(1) = 5"};
        QTest::newRow("tausend") << QStringList{"21", "1", "1000", "0"}
                                 << QStringList{"1 Zyklus, Länge 1000; längste Vorperiode 0"};
    }
    void zyklusgraph() {
        QFETCH(QStringList, felder);
        QFETCH(QStringList, zeilen);
        generator(felder);
        const QStringList vorher = feldTexte();
        ausloesen("cmdZyklusgraph");
        const Tafel& t = tafel(0);
        for (const QString& z : zeilen) {
            QVERIFY2(fliesstext(t).contains(z), qPrintable(gedruckt(t)));
        }
        // At least 20 red pixels show that the way of the start was drawn.
        QVERIFY(pixelDerFarbe(t, wegRot) > 20);
        QCOMPARE(feldTexte(), vorher);
        // The same generator, the same picture.
        const QImage erstes = t.bildKopie();
        // A second run with the same generator must give an identical image.
        ausloesen("cmdZyklusgraph");
        QCOMPARE(t.bildKopie(), erstes);
    }

    // A picture on the board draws itself anew for paper: at the board's size and in its
    // colour it is the board's very pixels; at 300 dpi its resolution is in the file; in
    // SVG its lines stay text. Clearing the board forgets it.
    void druckbild_data() {
        QTest::addColumn<QByteArray>("befehl");
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<QString>("zeile");
        // True when the SVG is expected to embed the picture as an image rather than as vector
        // shapes.
        QTest::addColumn<bool>("raster"); // many rectangles: one image inside the SVG
        QTest::newRow("Bitmuster")
            << QByteArray("cmdBitmuster") << QStringList{"65539", "0", "2147483648", "1"}
            << "Bitmuster: a = 65539, b = 0," << true;
        QTest::newRow("Zyklusgraph in Kästen")
            << QByteArray("cmdZyklusgraph") << QStringList{"22", "6", "56", "1"}
            << "rot: der Weg von x(0) = 1" << false;
        QTest::newRow("Zyklusgraph beschriftet")
            << QByteArray("cmdZyklusgraph") << QStringList{"21", "1", "100", "7"}
            << "rot: der Weg von x(0) = 7" << false;
        QTest::newRow("Zyklusgraph aus Punkten")
            << QByteArray("cmdZyklusgraph") << QStringList{"21", "1", "1000", "0"}
            << "rot: der Weg von x(0) = 0" << false;
    }
    void druckbild() {
        QFETCH(QByteArray, befehl);
        QFETCH(QStringList, felder);
        QFETCH(QString, zeile);
        QFETCH(bool, raster);
        generator(felder);
        ausloesen(befehl.constData());
        Tafel& t = tafel(0);
        // The board's print picture must be of the pictures' own type, or the checks below would
        // have nothing to render.
        const auto* bild = dynamic_cast<const BilderDruckbild*>(t.druckbild().get());
        QVERIFY(bild);

        // Rendered at 96 dpi with the board's background, the copy must match the board's pixels
        // exactly.
        BilderDruckbild aufDerTafel = *bild;
        aufDerTafel.setHintergrund(t.hintergrundfarbe());
        QCOMPARE(druckbildRaster(aufDerTafel, 96.0),
                 t.bildKopie().convertToFormat(QImage::Format_RGB32));

        // Without a resolution the picture is rendered at 300 dpi: a board 480 px wide gives
        // round(480·300/96) = 1500 px, and 11811 dots per metre is 300 dpi.
        const QImage druck = druckbildRaster(*bild);
        QCOMPARE(druck.width(), static_cast<int>(std::lround(t.width() * 300.0 / 96.0)));
        QCOMPARE(druck.dotsPerMeterX(), 11811);

        // "Tafel als Bild speichern…" writes it as SVG.
        QTemporaryDir ordner;
        dialoge->dateinamen.push_back(ordner.filePath(QStringLiteral("bild.svg")));
        ctl<QAction>("cmdTafelBild")->trigger();
        QCOMPARE(dialoge->filter.value(0), druckbildFilter());
        QFile datei(ordner.filePath(QStringLiteral("bild.svg")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        // An embedded image must appear exactly when the row expects raster output.
        QCOMPARE(inhalt.contains("<image"), raster);
        QXmlStreamReader svg(inhalt);
        QStringList texte;
        // Only non-blank character data is collected, so the expected line must come out as one
        // text node of the SVG.
        while (!svg.atEnd()) {
            if (svg.readNext() == QXmlStreamReader::Characters && !svg.isWhitespace()) {
                texte << svg.text().toString();
            }
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QVERIFY2(texte.contains(zeile), qPrintable(texte.join(QLatin1Char('|'))));

        // Clearing the board drops its print picture as well.
        t.loeschen();
        QVERIFY(!t.druckbild());
    }

    // Up to M = 100 the values stand at their nodes; above, the dots carry none.
    void beschriftung() {
        generator({"22", "6", "56", "1"});
        ausloesen("cmdZyklusgraph");
        const QStringList klein = tafel(0).gedruckt();
        for (int x = 0; x < 56; ++x) {
            QVERIFY2(klein.contains(QString::number(x)), qPrintable(QString::number(x)));
        }
        // With M = 200, above 100, no node carries its value, so "17" must not appear as a label.
        generator({"21", "1", "200", "0"});
        ausloesen("cmdZyklusgraph");
        QVERIFY(!tafel(0).gedruckt().contains(QStringLiteral("17")));
    }

    // Both rows use the linear generator; each refusal is printed on board 0 rather than shown in
    // a box, and no way is drawn.
    void zyklusgraphMeldungen_data() {
        QTest::addColumn<bool>("intern");
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("zuGross") << false << QStringList{"3", "7", "1001", "1"}
                                 << "Zyklusgraph nur bis M = 1000";
        QTest::newRow("mGebrochen")
            << false << QStringList{"3", "7", "2.5", "1"}
            << "Das Feld M hält „2.5“: die Bilder brauchen ganze Zahlen von 0 bis 2^64.";
    }
    void zyklusgraphMeldungen() {
        QFETCH(bool, intern);
        QFETCH(QStringList, felder);
        QFETCH(QString, zeile);
        generator(felder);
        ctl<QRadioButton>(intern ? "Option3_0" : "Option3_1")->setChecked(true);
        ausloesen("cmdZyklusgraph");
        QVERIFY2(tafel(0).gedruckt().contains(zeile), qPrintable(gedruckt(tafel(0))));
        QCOMPARE(pixelDerFarbe(tafel(0), wegRot), 0);
    }

    // With "intern" the cycle graph, which steps the linear generator, is disabled and
    // says why; the bit pattern takes the built-in generator too.
    void internSperrtNurDenZyklusgraph() {
        // Selecting the built-in generator disables only the cycle graph, whose status tip gives
        // the reason; the bit pattern stays available. Choosing the linear generator enables the
        // cycle graph again.
        ctl<QRadioButton>("Option3_0")->click();
        const QAction* zyklus = fenster->findChild<QAction*>("cmdZyklusgraph");
        QVERIFY(!zyklus->isEnabled());
        QVERIFY(zyklus->statusTip().startsWith(QStringLiteral("Nur für den linearen Generator")));
        QVERIFY(fenster->findChild<QAction*>("cmdBitmuster")->isEnabled());
        ctl<QRadioButton>("Option3_1")->click();
        QVERIFY(zyklus->isEnabled());
    }
};

QTEST_MAIN(BilderTest)
#include "bilder_fenster_test.moc"
