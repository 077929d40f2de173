// The help window: opened with F1 from a text box, not modal, and the worked
// numbers it shows are those of the analysis core.
#include "FensterFixture.h"
#include "analyse/PeriodeTheorie.h"
#include "app/formZufall.h"
#include "hilfe/HilfeSeite.h"
#include "hilfe/Hilfefenster.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

using namespace tyvarin;

class HilfeTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    Hilfefenster* hilfe() const {
        return fenster->findChild<Hilfefenster*>(QStringLiteral("Hilfefenster"));
    }
    QString hilfeText() const { return hilfe()->browser()->toPlainText(); }
    void oeffnen() {
        feld("Text1_0")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(feld("Text1_0"), Qt::Key_F1);
        QVERIFY(hilfe());
        QVERIFY(hilfe()->isVisible());
    }

private slots:
    void init() { QVERIFY(fensterAktivOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    void f1AusEinemTextfeld() {
        QVERIFY(!hilfe());
        oeffnen();
        QVERIFY(!hilfe()->isModal());
        QCOMPARE(hilfe()->windowTitle(), QStringLiteral("Tyvarin – Anleitung und Theorie"));
        // The text box kept its text: F1 typed nothing.
        QCOMPARE(feld("Text1_0")->text(), QStringLiteral("3"));
        // A second F1 brings back the same window.
        Hilfefenster* erstes = hilfe();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        feld("Text1_1")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(feld("Text1_1"), Qt::Key_F1);
        QCOMPARE(fenster->findChildren<Hilfefenster*>().size(), 1);
        QCOMPARE(hilfe(), erstes);
        // The main window stays usable beside it.
        QVERIFY(fenster->isEnabled());
    }

    // Worked numbers: the core's results, which are also the values known from the
    // literature, stand in the text.
    void zahlenVomKern() {
        oeffnen();
        const QString seite = hilfeText();

        const PeriodeBericht start = periodeAnalysieren({3, 7, 23, 1});
        QVERIFY(start.bahn.periode == 11);
        QVERIFY(seite.contains(QStringLiteral("Periode 11.")));
        QVERIFY(seite.contains(QStringLiteral("1, 10, 14, 3, 16, 9, 11, 17, 12, 20, 21, 1, …")));
        QVERIFY(seite.contains(QStringLiteral("Bedingung 2: nein, 23 teilt a − 1 = 2 nicht")));
        const PeriodeBericht vorlauf = periodeAnalysieren({22, 6, 56, 1});
        QVERIFY(seite.contains(QStringLiteral("Vorlauf %1 Werte, Periode %2.")
                                   .arg(vorlauf.bahn.vorperiode)
                                   .arg(static_cast<qulonglong>(vorlauf.bahn.periode))));

        // The lattice examples as a reader sees them: the core's numbers (also the values
        // known from the literature) in the page's own notation.
        const QStringList erwartet{
            QStringLiteral("M′ = 1073741824. Paare (t = 2): "
                           "Abstand 4.316E-05, c = (16387, 16383), S = .6581."),
            QStringLiteral("Alle Tripel liegen auf nur 15 Ebenen der Schar c = (9, -6, 1)."),
            QStringLiteral("c = (9, -6, 1), Abstand 1/√118 = .09206; Marsaglias Schranke wäre "
                           "1861 Ebenen, und S = .009451."),
            QStringLiteral("sie geben für RANDU S ≈ .01191 statt .009451 an."),
            QStringLiteral("a = 16807 hat S = .3375 (t = 2) und .4412 (t = 3), "
                           "a = 48271 hat S = .896 und .8269."),
        };
        for (const QString& stelle : erwartet) {
            QVERIFY2(seite.contains(stelle), qPrintable(stelle));
        }
    }

    // The figure: red lines and navy points on white, as its alt text says.
    void bildUndKleinerBildschirm() {
        oeffnen();
        const QImage bild =
            hilfe()
                ->browser()
                ->document()
                ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("bild:paare")))
                .value<QImage>();
        QVERIFY(!bild.isNull());
        bool rot = false;
        bool navy = false;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                rot = rot || (c.red() > 150 && c.green() < 80 && c.blue() < 80);
                navy = navy || c == QColor(0, 0, 128);
            }
        }
        QVERIFY(rot);
        QVERIFY(navy);
        // Every pair lies on a drawn line: red shows right beside each dot.
        const HilfeZahlen zahlen = hilfeZahlenBerechnen();
        const LcgParameter& p = zahlen.bildGenerator;
        for (std::uint64_t x = 1; x < p.M; ++x) {
            const std::uint64_t y = (p.a * x + p.b) % p.M;
            const QPointF mitte = paareBildPunkt(static_cast<double>(x) / static_cast<double>(p.M),
                                                 static_cast<double>(y) / static_cast<double>(p.M));
            bool rotDaneben = false;
            for (int dy = -5; dy <= 5; ++dy) {
                for (int dx = -5; dx <= 5; ++dx) {
                    const QColor c = bild.pixelColor(static_cast<int>(mitte.x()) + dx,
                                                     static_cast<int>(mitte.y()) + dy);
                    rotDaneben = rotDaneben || (c.red() > 150 && c.green() < 80 && c.blue() < 80);
                }
            }
            QVERIFY2(
                rotDaneben,
                qPrintable(QStringLiteral("Paar (%1, %2) neben keiner Geraden").arg(x).arg(y)));
        }

        // On a small screen the window shrinks and the text scrolls.
        hilfe()->resize(320, 240);
        QCoreApplication::processEvents();
        QCOMPARE(hilfe()->size(), QSize(320, 240));
        QVERIFY(hilfe()->browser()->verticalScrollBar()->maximum() > 0);
        QVERIFY(hilfeText().contains(
            QStringLiteral("Warum die Starteinstellungen die Periode 11 haben")));
    }
};

QTEST_MAIN(HilfeTest)
#include "hilfe_test.moc"
