// The information menu: the credit message and the notes panel with its
// scrollable page, through the real window.
#include "FensterFixture.h"
#include "befehlszeile/ProgrammVersion.h"
#include "app/formZufall.h"
#include "info/NotizseiteLage.h"
#include "layout/LayoutTabelle.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace tyvarin;

class InfoTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    void menue(const char* name) { fenster->findChild<QAction*>(name)->trigger(); }
    QScrollBar* rollbalken() { return ctl<QScrollBar>("VScroll1"); }
    int seitenOben() { return ctl("Image1")->y(); }

    // The height of a control in twips, as the layout pass scales its table row
    // for the current screen and view size.
    float hoeheTwips(std::string_view name) {
        const FormState& s = fenster->formState();
        const QSizeF bildschirm = fenster->bildschirmTwips();
        const LayoutSkalen skalen =
            layoutSkalen(bildschirm.width(), bildschirm.height(),
                         LayoutDivisoren{s.faktorBreite.wert(), s.faktorHoehe});
        const auto& tabelle = layoutTabelle();
        const auto zeile = std::find_if(tabelle.begin(), tabelle.end(),
                                        [&](const LayoutZeile& z) { return z.name == name; });
        return skaliere(*zeile, skalen).height;
    }
    // Where the page's top must stand in pixels for a scroll value.
    int erwartetOben(int wert) {
        const float twips = notizseiteOben(hoeheTwips("Image1"), hoeheTwips("Picture4"), wert);
        return static_cast<int>(std::lround(twips / fenster->twipsProPixelY()));
    }

private slots:
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    void creditMeldung() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        menue("cmdCR");
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
        QCOMPARE(dialoge->meldungen[0].symbol, Dialoge::Symbol::Information);
        QCOMPARE(dialoge->meldungen[0].titel, QStringLiteral("Programmiert von"));
        QCOMPARE(dialoge->meldungen[0].text,
                 QStringLiteral("Tyvarin %1 – ein Lehrprogramm zu Pseudozufallszahlen.\n"
                                "Entwickelt vom Tyvarin-Team.")
                     .arg(QLatin1String(programmVersion)));
    }

    void panelZeigenUndAusblenden() {
        dialoge->meldungenErlaubt = false;
        QWidget* panel = ctl("Picture4");
        QVERIFY(!panel->isVisible());
        menue("cmdMathe");
        QVERIFY(panel->isVisible());
        menue("cmdMathe"); // showing it again changes nothing
        QVERIFY(panel->isVisible());
        QTest::mouseClick(ctl<QPushButton>("Command6"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        menue("cmdMathe");
        QVERIFY(panel->isVisible());
    }

    // The open panel covers the boards, the lists and both frames, and the
    // button lies over the page.
    void panelLiegtVorAllem_data() {
        QTest::addColumn<QString>("darunter");
        QTest::newRow("Tafel") << "picQuadrat_0";
        QTest::newRow("Tafel4") << "picQuadrat_3";
        QTest::newRow("Liste") << "txtListe";
        QTest::newRow("Periode") << "txtPeriode";
        QTest::newRow("Rahmen1") << "Frame1";
        QTest::newRow("Rahmen2") << "Frame2";
    }
    void panelLiegtVorAllem() {
        QFETCH(QString, darunter);
        ctl(darunter)->raise(); // whatever came to the front before
        menue("cmdMathe");
        QWidget* panel = ctl("Picture4");
        QWidget* flaeche = panel->parentWidget();
        // The layout follows the screen, not the window: the window must hold it all.
        const QPoint fehlt = panel->geometry().bottomRight() - flaeche->rect().bottomRight();
        fenster->resize(fenster->width() + std::max(fehlt.x(), 0) + 20,
                        fenster->height() + std::max(fehlt.y(), 0) + 20);
        QWidget* unten = ctl(darunter);
        const QRect gemeinsam = unten->geometry() & panel->geometry();
        QVERIFY(!gemeinsam.isEmpty());
        QWidget* sichtbar = flaeche->childAt(gemeinsam.center());
        QVERIFY(sichtbar == panel || panel->isAncestorOf(sichtbar));

        QWidget* knopf = ctl("Command6");
        QCOMPARE(panel->childAt(knopf->geometry().center()), knopf);
    }

    void seitenlage_data() {
        QTest::addColumn<float>("image1");
        QTest::addColumn<float>("picture4");
        QTest::addColumn<int>("wert");
        QTest::addColumn<float>("oben");
        QTest::newRow("designOben") << 16000.0f << 7812.0f << 0 << 0.0f;
        QTest::newRow("designMitte") << 16000.0f << 7812.0f << 5 << -4094.0f;
        QTest::newRow("designUnten") << 16000.0f << 7812.0f << 10 << -8188.0f;
        // Rounded at each step in single precision; in double it would give -3717.6709.
        QTest::newRow("einfacheGenauigkeit") << 11862.6016f << 6551.64307f << 7 << -3717.67114f;
        QTest::newRow("bildKleinerAlsPanel") << 5000.0f << 7812.0f << 10 << 2812.0f;
    }
    void seitenlage() {
        QFETCH(float, image1);
        QFETCH(float, picture4);
        QFETCH(int, wert);
        QFETCH(float, oben);
        const float ist = notizseiteOben(image1, picture4, wert);
        QVERIFY2(ist == oben, qPrintable(QString::number(ist, 'g', 9)));
    }

    void rollenVerschiebtDieSeite_data() {
        QTest::addColumn<int>("wert");
        QTest::newRow("5") << 5;
        QTest::newRow("10") << 10;
        QTest::newRow("1") << 1;
    }
    void rollenVerschiebtDieSeite() {
        QFETCH(int, wert);
        menue("cmdMathe");
        QCOMPARE(seitenOben(), 0);
        rollbalken()->setValue(wert);
        QCOMPARE(seitenOben(), erwartetOben(wert));
        // The same by the widgets' own pixel heights, to a pixel.
        const int h = ctl("Image1")->height();
        const int p = ctl("Picture4")->height();
        QVERIFY(std::abs(seitenOben() + (h - p) * wert / 10.0) <= 1.0);
        QVERIFY(seitenOben() < 0);
    }

    void tasteNachUntenRolltEinenSchritt() {
        menue("cmdMathe");
        rollbalken()->setFocus();
        QTest::keyClick(rollbalken(), Qt::Key_Down);
        QCOMPARE(rollbalken()->value(), 1);
        QCOMPARE(seitenOben(), erwartetOben(1));
    }

    // The wheel over the page, the button or the panel moves the scroll bar a
    // step per notch, as the bar itself would; it stops at the bar's ends.
    void radUeberDerSeiteRollt_data() {
        QTest::addColumn<QString>("ueber");
        QTest::addColumn<QList<int>>("rasten"); // wheel notches, down positive
        QTest::addColumn<int>("wert");
        QTest::newRow("seite") << "Image1" << QList<int>{1, 1, 1} << 3;
        QTest::newRow("knopf") << "Command6" << QList<int>{1} << 1;
        QTest::newRow("panel") << "Picture4" << QList<int>{1, 1} << 2;
        QTest::newRow("leiste") << "VScroll1" << QList<int>{1} << 1;
        QTest::newRow("zurueck") << "Image1" << QList<int>{1, 1, 1, -1} << 2;
        QTest::newRow("amEnde") << "Image1" << QList<int>(14, 1) << 10;
        QTest::newRow("amAnfang") << "Image1" << QList<int>{-1} << 0;
    }
    void radUeberDerSeiteRollt() {
        QFETCH(QString, ueber);
        QFETCH(QList<int>, rasten);
        QFETCH(int, wert);
        menue("cmdMathe");
        QWidget* ziel = ctl(ueber);
        const QPointF mitte = QRectF(ziel->rect()).center();
        for (const int rast : rasten) {
            QWheelEvent rad(mitte, ziel->mapToGlobal(mitte), {}, {0, -120 * rast}, Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(ziel, &rad);
        }
        QCOMPARE(rollbalken()->value(), wert);
        QCOMPARE(seitenOben(), erwartetOben(wert));
    }

    void lageBleibtBeimAusblenden() {
        menue("cmdMathe");
        rollbalken()->setValue(7);
        QTest::mouseClick(ctl<QPushButton>("Command6"), Qt::LeftButton);
        menue("cmdMathe");
        QCOMPARE(rollbalken()->value(), 7);
        QCOMPARE(seitenOben(), erwartetOben(7));
    }

    void kleinerZeigtDieSeiteVonOben() {
        menue("cmdMathe");
        rollbalken()->setValue(6);
        const int panelHoehe = ctl("Picture4")->height();
        menue("cmdKleiner");
        QVERIFY(ctl("Picture4")->height() < panelHoehe);
        QVERIFY(ctl("Picture4")->isVisible());
        QCOMPARE(seitenOben(), 0);
        QCOMPARE(rollbalken()->value(), 6);
        // The next change computes with the new heights.
        rollbalken()->setValue(5);
        QCOMPARE(seitenOben(), erwartetOben(5));
        menue("cmdVoll");
        QCOMPARE(seitenOben(), 0);
        QCOMPARE(rollbalken()->value(), 5);
    }

    // The page sits at the top-left corner of Image1, unstretched.
    void seiteUngestreckt() {
        menue("cmdMathe");
        auto* bild = ctl<QLabel>("Image1");
        QVERIFY(!bild->hasScaledContents());
        QCOMPARE(bild->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(!bild->pixmap().isNull());
        QCOMPARE(bild->pixmap().size(), QSize(948, 1227));
    }

    // A run started while the notes are open shows its progress panel under them.
    void panelBleibtVorDerRechnung() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        menue("cmdMathe");
        QWidget* panel = ctl("Picture4");
        QWidget* fortschritt = ctl("Picture3");
        QWidget* flaeche = panel->parentWidget();
        QWidget* oben = nullptr;
        QTimer uhr;
        uhr.setInterval(0);
        connect(&uhr, &QTimer::timeout, this, [&] {
            if (fenster->laufAktiv() && fortschritt->isVisible() && !oben) {
                oben = flaeche->childAt(fortschritt->geometry().center());
                fenster->close(); // ends the run
            }
        });
        uhr.start();
        // Full period 2^29: the list run is long enough to look at.
        feld("Text1_0")->setText("5");
        feld("Text1_1")->setText("1");
        feld("Text1_2")->setText("536870912");
        feld("txtN")->setText("999999999");
        QTest::keyClick(fenster.get(), Qt::Key_L, Qt::AltModifier);
        uhr.stop();
        QVERIFY(oben);
        QVERIFY(oben == panel || panel->isAncestorOf(oben));
    }
};

QTEST_MAIN(InfoTest)
#include "info_test.moc"
