// The help window: opened with F1 from a text box, not modal, and the worked
// numbers it shows are those of the analysis core.
#include "FensterFixture.h"
#include "analyse/Gitter.h"
#include "analyse/PeriodeTheorie.h"
#include "app/formZufall.h"
#include "hilfe/HilfeSeite.h"
#include "hilfe/Hilfefenster.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

#include <cmath>

using namespace tyvarin;

namespace {

QString text(const std::string& html) {
    // The pages' plain text shows a power of ten as "·10−5".
    QString t = QString::fromStdString(html);
    return t.remove(QStringLiteral("<sup>")).remove(QStringLiteral("</sup>"));
}

const GitterZeile& zeile(const GitterBericht& b, int t) {
    return b.zeilen.at(static_cast<std::size_t>(t - 2));
}

} // namespace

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
    void init() {
        QVERIFY(fensterOeffnen());
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }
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
        QCOMPARE(start.bahn.periode, std::uint64_t{11});
        QVERIFY(seite.contains(QStringLiteral("Periode %1.").arg(start.bahn.periode)));
        QVERIFY(seite.contains(QStringLiteral("1, 10, 14, 3, 16, 9, 11, 17, 12, 20, 21, 1, …")));
        QVERIFY(seite.contains(QStringLiteral("Bedingung 2: nein, 23 teilt a − 1 = 2 nicht")));
        const PeriodeBericht vorlauf = periodeAnalysieren({22, 6, 56, 1});
        QVERIFY(seite.contains(QStringLiteral("Vorlauf %1 Werte, Periode %2.")
                                   .arg(vorlauf.bahn.vorperiode)
                                   .arg(vorlauf.bahn.periode)));

        const std::uint64_t zweiHoch31 = std::uint64_t{1} << 31U;
        const GitterBericht randu = gitterAnalysieren({65539, 0, zweiHoch31, 1});
        const GitterZeile& r2 = zeile(randu, 2);
        const GitterZeile& r3 = zeile(randu, 3);
        QCOMPARE(randu.modulGitter, zweiHoch31 / 2);
        QCOMPARE(r3.wenigsteEbenen.ebenen, std::int64_t{15});
        QCOMPARE(r3.kuerzester.c, (std::vector<std::int64_t>{9, -6, 1}));
        QCOMPARE(r2.kuerzester.c, (std::vector<std::int64_t>{16387, 16383}));
        struct Zahl {
            double kern;
            double bekannt; // computed independently, to the digits given
            double genauigkeit;
        };
        const double punkteS = r3.s * std::cbrt(2.0);
        for (const Zahl& z :
             {Zahl{r2.kuerzester.abstand, 4.316e-5, 5e-9}, Zahl{r2.s, 0.658, 5e-4},
              Zahl{r3.kuerzester.abstand, 0.09206, 5e-6}, Zahl{r3.schranke, 1861, 0.5},
              Zahl{r3.s, 0.00945, 5e-6}, Zahl{punkteS, 0.012, 5e-4}}) {
            QVERIFY2(std::fabs(z.kern - z.bekannt) < z.genauigkeit,
                     qPrintable(QString::number(z.kern)));
        }
        const QStringList erwartet{
            QStringLiteral("Abstand %1, c = (16387, 16383), S = %2")
                .arg(text(vierStellenHtml(r2.kuerzester.abstand)), text(vierStellenHtml(r2.s))),
            QStringLiteral("auf nur 15 Ebenen der Schar c = (9, −6, 1)"),
            QStringLiteral("Abstand 1/√118 = %1").arg(text(vierStellenHtml(r3.kuerzester.abstand))),
            QStringLiteral("Schranke wäre %1 Ebenen").arg(text(vierStellenHtml(r3.schranke))),
            QStringLiteral("S ≈ %1 statt %2")
                .arg(text(vierStellenHtml(punkteS)), text(vierStellenHtml(r3.s))),
        };
        for (const QString& stelle : erwartet) {
            QVERIFY2(seite.contains(stelle), qPrintable(stelle));
        }

        const std::uint64_t mersenne = zweiHoch31 - 1;
        const GitterBericht minimal = gitterAnalysieren({16807, 0, mersenne, 1});
        const GitterBericht neu = gitterAnalysieren({48271, 0, mersenne, 1});
        for (const Zahl& z :
             {Zahl{zeile(minimal, 2).s, 0.3375, 5e-5}, Zahl{zeile(minimal, 3).s, 0.4412, 5e-5},
              Zahl{zeile(neu, 2).s, 0.896, 5e-4}, Zahl{zeile(neu, 3).s, 0.8269, 5e-5}}) {
            QVERIFY2(std::fabs(z.kern - z.bekannt) < z.genauigkeit,
                     qPrintable(QString::number(z.kern)));
        }
        const QString vergleich =
            QStringLiteral(
                "a = 16807 hat S = %1 (t = 2) und %2 (t = 3), a = 48271 hat S = %3 und %4.")
                .arg(text(vierStellenHtml(zeile(minimal, 2).s)),
                     text(vierStellenHtml(zeile(minimal, 3).s)),
                     text(vierStellenHtml(zeile(neu, 2).s)),
                     text(vierStellenHtml(zeile(neu, 3).s)));
        QVERIFY2(seite.contains(vergleich), qPrintable(vergleich));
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
