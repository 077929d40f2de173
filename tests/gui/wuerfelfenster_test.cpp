/*
 * Drives the main window's cube window through Qt Test: each slot opens the main window in init,
 * sets generator fields, opens the cube through the cmdWuerfel action, then checks the labels, the
 * view's rendered image and the saved pictures. Pixel checks rest on punktBaender, which counts
 * horizontal bands of point-coloured rows, so a view that shows the generator's planes edge-on
 * gives a fixed band count. Drags, keys, wheel and context-menu events go straight to the view
 * through QApplication::sendEvent. File and message dialogs pass through the fixture's dialoge,
 * whose queued names and recorded calls the tests inspect.
 */
#include "FensterFixture.h"
#include "oberflaeche/Druckbild.h"
#include "wuerfel/Punktmaler.h"
#include "wuerfel/WuerfelAnsicht.h"
#include "wuerfel/WuerfelDruckbild.h"
#include "wuerfel/WuerfelFenster.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <set>

using namespace tyvarin;
using namespace tyvarin::test;

namespace {

// Every colour that the raster gives a point.
std::set<QRgb> punktFarben() {
    const Punktmaler maler;
    std::set<QRgb> farben;
    // Samples farbe at 401 evenly spaced values from -1 to 1 in steps of 1/200, so k = 200 gives
    // 0.0. OR-ing 0xFF000000 sets full alpha, so the entries compare equal to what QImage::pixel
    // returns for opaque pixels.
    for (int k = 0; k <= 400; ++k) {
        farben.insert(maler.farbe(-1.0 + k / 200.0) | 0xFF000000U);
    }
    return farben;
}

// Runs of consecutive pixel rows that hold at least `mindestens` point pixels:
// the planes of a turned cube seen edge-on.
int punktBaender(const QImage& bild, int mindestens) {
    // The colour set is built once per call and each pixel is looked up in it, so a pixel counts
    // only if it matches one of the sampled colours exactly.
    const std::set<QRgb> farben = punktFarben();
    int baender = 0;
    bool imBand = false;
    for (int y = 0; y < bild.height(); ++y) {
        int anzahl = 0;
        for (int x = 0; x < bild.width(); ++x) {
            anzahl += farben.count(bild.pixel(x, y)) > 0 ? 1 : 0;
        }
        const bool voll = anzahl >= mindestens;
        // A band is counted only on the row where a run starts. For rows with 0, 50, 45, 3 and 60
        // point pixels and mindestens 40, the result is 2.
        baender += voll && !imBand ? 1 : 0;
        imBand = voll;
    }
    return baender;
}

// Sends a left-button drag to ziel: a press at von, four moves at the quarter points towards nach
// with the button held, and a release at nach with no button left pressed. Global positions come
// from mapToGlobal of each local point.
void mausZiehen(QWidget* ziel, QPoint von, QPoint nach) {
    auto senden = [ziel](QEvent::Type typ, QPoint p, Qt::MouseButtons knoepfe) {
        QMouseEvent e(typ, p, ziel->mapToGlobal(p), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(ziel, &e);
    };
    senden(QEvent::MouseButtonPress, von, Qt::LeftButton);
    for (int k = 1; k <= 4; ++k) {
        senden(QEvent::MouseMove, von + (nach - von) * k / 4, Qt::LeftButton);
    }
    senden(QEvent::MouseButtonRelease, nach, Qt::NoButton);
}

} // namespace

// Each slot gets a freshly opened main window from init and closes it in cleanup, so windows
// opened in one slot do not carry over to the next.
class WuerfelTest final : public QObject, FensterFixture {
    Q_OBJECT

    // Every field's text, to see that reading the settings changes none.
    QStringList feldTexte() const {
        QStringList texte;
        // Pairs each line edit's object name with its text, so comparing two lists also notices a
        // text that moved from one field to another.
        for (const QLineEdit* f : fenster->findChildren<QLineEdit*>()) {
            texte << f->objectName() + QLatin1Char('=') + f->text();
        }
        return texte;
    }

    // Returns the cube window once cmdWuerfel has been triggered and the window is exposed. It
    // returns nullptr if the action is missing or exposure times out, so callers guard with
    // QVERIFY(w).
    WuerfelFenster* oeffnen() {
        ctl<QWidget>(QStringLiteral("Text1_0")); // the window is there
        auto* eintrag = fenster->findChild<QAction*>(QStringLiteral("cmdWuerfel"));
        if (!eintrag) {
            return nullptr;
        }
        eintrag->trigger();
        auto* w = fenster->findChild<WuerfelFenster*>();
        if (w && !QTest::qWaitForWindowExposed(w)) {
            return nullptr;
        }
        return w;
    }

    QString text(WuerfelFenster* w, const char* name) const {
        // Finds the label by object name below the cube window and returns its text; the label
        // must exist.
        return w->findChild<QLabel*>(QLatin1String(name))->text();
    }

    // Puts a = 65539, b = 0, M = 2147483648, seed 1 and n = 100000 into the main window's fields.
    // The tests expect these values to give 100002 tested triples that lie on 15 planes.
    void randuEinstellen() {
        feld(QStringLiteral("Text1_0"))->setText(QStringLiteral("65539"));
        feld(QStringLiteral("Text1_1"))->setText(QStringLiteral("0"));
        feld(QStringLiteral("Text1_2"))->setText(QStringLiteral("2147483648"));
        feld(QStringLiteral("Text1_3"))->setText(QStringLiteral("1"));
        feld(QStringLiteral("txtN"))->setText(QStringLiteral("100000"));
    }

private slots:
    // Every slot starts from a main window the fixture has just opened and ends with it closed.
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    void eintragImMenueAnalyseOeffnetEinFenster() {
        const QList<QAction*> menues = fenster->menuBar()->actions();
        QStringList titel;
        for (const QAction* a : menues) {
            titel << a->text();
        }
        const auto analyse = titel.indexOf(QStringLiteral("Analyse"));
        QVERIFY(analyse > titel.indexOf(QStringLiteral("Ansicht")));
        QVERIFY(analyse < titel.indexOf(QStringLiteral("Information")));
        auto* eintrag = fenster->findChild<QAction*>(QStringLiteral("cmdWuerfel"));
        QVERIFY(eintrag);
        QCOMPARE(eintrag->text(), QStringLiteral("Würfel drehen (3D)"));
        QVERIFY(menues[analyse]->menu()->actions().contains(eintrag));

        const QStringList vorher = feldTexte();
        WuerfelFenster* w = oeffnen();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Würfel – 3D"));
        QVERIFY(w->isWindow());
        QCOMPARE(w->windowModality(), Qt::NonModal);
        // A fresh window with unchanged fields reports 12 triples, the same count the data rows
        // below give for n = 10.
        QCOMPARE(text(w, "lblPunkte"), QStringLiteral("12 von 12 Tripeln im Teilquader"));
        // The main window stays usable while the cube is open.
        QVERIFY(ctl<QWidget>(QStringLiteral("Command1"))->isEnabled());

        // A second call brings the same window to the front.
        eintrag->trigger();
        // Triggering the action again must neither add a second WuerfelFenster child nor change
        // any field.
        QCOMPARE(fenster->findChildren<WuerfelFenster*>().size(), 1);
        QCOMPARE(feldTexte(), vorher);

        // Closed, it opens afresh.
        QPointer<WuerfelFenster> geschlossen(w);
        w->close();
        // QTRY_VERIFY polls, so this passes only once the closed window has been deleted and the
        // QPointer reads null.
        QTRY_VERIFY(!geschlossen);
        w = oeffnen();
        QVERIFY(w);

        // Closing the main window closes the cube too.
        QPointer<WuerfelFenster> offen(w);
        fenster->close();
        // Either deletion or hiding of the cube counts as closed.
        QTRY_VERIFY(!offen || !offen->isVisible());
    }

    // The cube holds the triples that the graphics command would plot with the
    // same fields: their number is checked against the command's percentage.
    void neuBerechnenLiestDieFelderOhneSieZuAendern_data() {
        // getestet is the number of triples the view tests. The rows show n plus 2, with n above
        // 1,000,000 counted as 1,000,000, so 5000000 gives 1000002.
        QTest::addColumn<QString>("n");
        QTest::addColumn<QStringList>("grenzen");
        QTest::addColumn<double>("getestet");
        const QStringList ganz{"0", "1", "0", "1", "0", "1"};
        QTest::newRow("n 20") << "20" << ganz << 22.0;
        QTest::newRow("z-Scheibe") << "10" << QStringList{"0", "1", "0", "1", "0", "0.5"} << 12.0;
        // Limits that the settings reader corrects: the fields keep what was typed.
        QTest::newRow("vertauschte Grenzen")
            << "10" << QStringList{"0", "1", "0.7", "0.2", "0.5", "0"} << 12.0;
        QTest::newRow("n ueber 1000000")
            << "5000000" << QStringList{"0", "1", "0", "0.01", "0", "1"} << 1000002.0;
    }
    void neuBerechnenLiestDieFelderOhneSieZuAendern() {
        QFETCH(QString, n);
        QFETCH(QStringList, grenzen);
        QFETCH(double, getestet);
        WuerfelFenster* w = oeffnen();
        QVERIFY(w);
        // The fields are set after the window opened, so only the Neu berechnen click can bring
        // them into the view.
        feld(QStringLiteral("txtN"))->setText(n);
        for (int k = 0; k < 6; ++k) {
            feld(QStringLiteral("txtGrenze_%1").arg(k))->setText(grenzen[k]);
        }
        const QStringList vorher = feldTexte();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdNeuBerechnen")),
                          Qt::LeftButton);
        // Reading the settings may correct the limits internally, but the typed texts must survive
        // and the main window's list must stay empty.
        QCOMPARE(feldTexte(), vorher);
        QCOMPARE(ctl<QPlainTextEdit>(QStringLiteral("txtListe"))->toPlainText(), QString());

        // Beyond 100,000 the command gives notice of the point size.
        dialoge->meldungenErlaubt = true;
        fenster->Command1_Click();
        // The expected hit count scales the command's trefferProzent to the tested triples and
        // rounds. With 22 tested and a value of 50 it is 11 of 22.
        const double treffer = std::round(fenster->formState().trefferProzent * getestet / 100.0);
        QCOMPARE(text(w, "lblPunkte"), QStringLiteral("%1 von %2 Tripeln im Teilquader")
                                           .arg(treffer, 0, 'f', 0)
                                           .arg(getestet, 0, 'f', 0));
    }

    void randuStehtNachEbenenZeigenInFuenfzehnLinien() {
        randuEinstellen();
        WuerfelFenster* w = oeffnen();
        QVERIFY(w);
        // The count is already in place when the window opens, before any click, taken from the
        // fields randuEinstellen set.
        QCOMPARE(text(w, "lblPunkte"), QStringLiteral("100002 von 100002 Tripeln im Teilquader"));
        WuerfelAnsicht* ansicht = w->findChild<WuerfelAnsicht*>(QStringLiteral("picWuerfel"));
        // copy() takes a deep copy, so later repaints of the view cannot alter the reference
        // image.
        const QImage start = ansicht->bild().copy();

        // A drag turns the cube.
        mausZiehen(ansicht, ansicht->rect().center(), ansicht->rect().center() + QPoint(60, 25));
        QVERIFY(ansicht->bild() != start);
        // From the dragged angle the planes are not edge-on, so fewer than 15 dense bands appear.
        QVERIFY(punktBaender(ansicht->bild(), 40) < 15);

        // The spy must exist before the click, or the drehungFertig emitted at the end of the turn
        // would be missed.
        QSignalSpy fertig(ansicht, &WuerfelAnsicht::drehungFertig);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdEbenenZeigen")),
                          Qt::LeftButton);
        QCOMPARE(text(w, "lblEbenen"),
                 QStringLiteral("c = (9, -6, 1): 15 Ebenen schneiden den Würfel, Abstand .09206"));
        QVERIFY(ansicht->drehtSich());
        // wait returns true only if drehungFertig arrives within 1000 ms.
        QVERIFY(fertig.wait(1000)); // smoothly, in under a second
        QCOMPARE(punktBaender(ansicht->bild(), 40), 15);

        // Pressed again in that view it stays where it is.
        const QImage gedreht = ansicht->bild().copy();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdEbenenZeigen")),
                          Qt::LeftButton);
        QVERIFY(fertig.wait(1000));
        // A second press in the edge-on view still ends with drehungFertig and leaves the picture
        // identical, pixel for pixel.
        QCOMPARE(punktBaender(ansicht->bild(), 40), 15);
        QCOMPARE(ansicht->bild(), gedreht);

        // "0" brings back the start view.
        QTest::keyClick(ansicht, Qt::Key_0);
        // Key 0 resets the turn, and the image equals the copy taken before the drag.
        QCOMPARE(ansicht->bild(), start);
    }

    // A field that the settings reader corrects gives the planes of the corrected
    // value, the one the points were computed with, not of what was typed.
    void ebenenZeigenNimmtDieKorrigiertenWerte_data() {
        // Each row gives a field, a value the settings reader corrects and the value it reads
        // instead: a negative a or b is read as 0, and an M below 2 is read as 2.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gelesen");
        QTest::newRow("a negativ") << "Text1_0"
                                   << "-3"
                                   << "0";
        QTest::newRow("b negativ") << "Text1_1"
                                   << "-7"
                                   << "0";
        QTest::newRow("M unter 2") << "Text1_2"
                                   << "1"
                                   << "2";
    }
    void ebenenZeigenNimmtDieKorrigiertenWerte() {
        QFETCH(QString, name);
        QFETCH(QString, getippt);
        QFETCH(QString, gelesen);
        WuerfelFenster* w = oeffnen();
        QVERIFY(w);
        auto* ebenenZeigen = w->findChild<QPushButton*>(QStringLiteral("cmdEbenenZeigen"));
        // Sets the field, recomputes, presses Ebenen zeigen and returns the planes label, so the
        // corrected value and the typed value go through the same steps.
        auto ebenenFuer = [&](const QString& wert) {
            feld(name)->setText(wert);
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdNeuBerechnen")),
                              Qt::LeftButton);
            QTest::mouseClick(ebenenZeigen, Qt::LeftButton);
            return text(w, "lblEbenen");
        };
        // The corrected value is run first to give the reference text, which must be a plane
        // description starting with c = (.
        const QString korrigiert = ebenenFuer(gelesen);
        QVERIFY2(korrigiert.startsWith(QStringLiteral("c = (")), qPrintable(korrigiert));
        QCOMPARE(ebenenFuer(getippt), korrigiert);
        // The field keeps the typed text even though the planes use the corrected value.
        QCOMPARE(feld(name)->text(), getippt);
        // Recomputed, the view names the correction in one sentence.
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdNeuBerechnen")),
                          Qt::LeftButton);
        // For the row a negativ, the label must end with " = -3 wird wie bei „Liste“ als 0
        // gelesen."
        QVERIFY2(
            text(w, "lblEbenen")
                .endsWith(" = " + getippt + " wird wie bei „Liste“ als " + gelesen + " gelesen."),
            qPrintable(text(w, "lblEbenen")));
    }

    void tastenUndMausrad() {
        WuerfelAnsicht* ansicht = oeffnen()->findChild<WuerfelAnsicht*>();
        const QImage start = ansicht->bild().copy();
        // The front of the cube follows the arrow.
        QTest::keyClick(ansicht, Qt::Key_Right);
        // Right must move the cube's front, the rotated (0, 0, -1), to positive x, and Up must
        // move it to negative y. Left and Down then undo both, as the comparison with the start
        // image confirms.
        QVERIFY(drehen(ansicht->drehung(), {0, 0, -1}).x > 0.05);
        QTest::keyClick(ansicht, Qt::Key_Left);
        QTest::keyClick(ansicht, Qt::Key_Up);
        QVERIFY(drehen(ansicht->drehung(), {0, 0, -1}).y < -0.05);
        QTest::keyClick(ansicht, Qt::Key_Down);
        QCOMPARE(ansicht->bild(), start);

        const QPointF mitte = ansicht->rect().center();
        // A wheel delta of 240 is two 120-unit notches. The zoom must become 1.15 squared, so each
        // notch multiplies it by 1.15.
        QWheelEvent rad(mitte, ansicht->mapToGlobal(mitte), {}, {0, 240}, Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ansicht, &rad);
        // The comparison uses a tolerance because the product is floating point.
        QVERIFY(qAbs(ansicht->zoom() - 1.15 * 1.15) < 1e-9);
        QVERIFY(ansicht->bild() != start);
        QTest::keyClick(ansicht, Qt::Key_0);
        QCOMPARE(ansicht->zoom(), 1.0);
        QCOMPARE(ansicht->bild(), start);
    }

    void internZeigtKeineEbenen() {
        // Option3_0 selects the built-in generator. The view still shows the 12 triples but offers
        // no planes.
        QTest::mouseClick(ctl<QRadioButton>(QStringLiteral("Option3_0")), Qt::LeftButton);
        WuerfelFenster* w = oeffnen();
        QVERIFY(w);
        QCOMPARE(text(w, "lblPunkte"), QStringLiteral("12 von 12 Tripeln im Teilquader"));
        WuerfelAnsicht* ansicht = w->findChild<WuerfelAnsicht*>();
        const QImage start = ansicht->bild().copy();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdEbenenZeigen")),
                          Qt::LeftButton);
        QCOMPARE(text(w, "lblEbenen"), QStringLiteral("nur für den linearen Generator"));
        // No turn starts, so the image stays the start image.
        QVERIFY(!ansicht->drehtSich());
        QCOMPARE(ansicht->bild(), start);
    }

    // The context menu offers what a board's does and saves under the picture's own name;
    // the flow itself (ending, question, errors, clipboard) is bildspeichern_test's.
    void kontextmenueSpeichertUnterEigenemNamen() {
        WuerfelFenster* w = oeffnen();
        QVERIFY(w);
        WuerfelAnsicht* ansicht = w->findChild<WuerfelAnsicht*>();
        QTemporaryDir ordner;
        dialoge->dateinamen.push_back(ordner.filePath(QStringLiteral("wuerfel")));

        QStringList eintraege;
        // The checks run from a zero-delay timer because the menu is open while the event is being
        // delivered. The timer reads the open popup's entries, triggers the second entry, Bild
        // speichern…, and closes the menu.
        QTimer::singleShot(0, this, [&eintraege] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menue);
            for (QAction* a : menue->actions()) {
                eintraege << a->text();
            }
            menue->actions().at(1)->trigger();
            menue->close();
        });
        QContextMenuEvent klick(QContextMenuEvent::Mouse, ansicht->rect().center());
        QApplication::sendEvent(ansicht, &klick);
        QCOMPARE(eintraege, (QStringList{"Bild kopieren", "Bild speichern…"}));
        QCOMPARE(dialoge->filter, QStringList{druckbildFilter()});
        // The boards' start folder, and the picture's own name.
        QCOMPARE(dialoge->startOrdner, QStringList{QDir::currentPath()});
        // The dialog is offered wuerfel.png in the current directory. The queued name, which has
        // no ending, is written as wuerfel.png, the file read below.
        QCOMPARE(dialoge->vorgabeNamen, QStringList{"wuerfel.png"});

        // Drawn anew for paper: a 12 cm square at 300 dpi and the lines under it.
        const QImage gelesen(ordner.filePath(QStringLiteral("wuerfel.png")), "PNG");
        // 1417 pixels is 12 cm at 300 dpi (12 / 2.54 × 300 ≈ 1417.3), and 11811 dots per metre is
        // 300 dpi (300 / 0.0254 ≈ 11811). The extra height holds the lines below the square.
        QCOMPARE(gelesen.width(), 1417);
        QVERIFY(gelesen.height() > 1417);
        QCOMPARE(gelesen.dotsPerMeterX(), 11811);
    }

    // The picture for paper keeps what the window shows: the planes seen edge-on at
    // 300 dpi, the axes and the lines under the cube as text in an SVG, and at the
    // window's size and resolution the window's very pixels.
    void druckbildZeigtDieAnsicht() {
        randuEinstellen();
        WuerfelFenster* w = oeffnen();
        QVERIFY(w);
        WuerfelAnsicht* ansicht = w->findChild<WuerfelAnsicht*>(QStringLiteral("picWuerfel"));
        QSignalSpy fertig(ansicht, &WuerfelAnsicht::drehungFertig);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdEbenenZeigen")),
                          Qt::LeftButton);
        QVERIFY(fertig.wait(1000));

        const QImage druck = druckbildRaster(w->druckbild());
        // Only the top 1417 × 1417 square, the cube itself, is searched for bands.
        QCOMPARE(punktBaender(druck.copy(0, 0, 1417, 1417), 40), 15);

        QXmlStreamReader svg(druckbildBytes(w->druckbild(), Bildformat::svg));
        QStringList texte;
        // Collects every non-blank character run in the SVG, trimmed, so the axis letters and
        // label lines can be found as text.
        while (!svg.atEnd()) {
            if (svg.readNext() == QXmlStreamReader::Characters && !svg.isWhitespace()) {
                texte << svg.text().toString().trimmed();
            }
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        for (const QString& erwartet :
             {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), wuerfelAchsenZeile(),
              QStringLiteral("100002 von 100002 Tripeln im Teilquader")}) {
            QVERIFY2(texte.contains(erwartet), qPrintable(erwartet));
        }
        // The planes line is matched in the joined text because it need not sit in a single text
        // node.
        QVERIFY(texte.join(QLatin1Char(' ')).contains(QStringLiteral("15 Ebenen")));

        // At 300 × 300 pixels and 96 dpi, a picture 300 × 25.4 / 96 = 79.375 mm wide rasters back
        // to exactly 300 pixels, so it must equal the view's own image.
        ansicht->resize(300, 300);
        const WuerfelDruckbild schirm(ansicht->punkte(), ansicht->drehung(), ansicht->zoom(), {},
                                      300 * 25.4 / 96);
        QCOMPARE(druckbildRaster(schirm, 96), ansicht->bild());
    }

    // The name offered next is the one really written, ending included.
    void bildSpeichernBietetDenLetztenNamenAn() {
        WuerfelFenster* w = oeffnen();
        QVERIFY(w);
        QTemporaryDir ordner;
        // The chosen bild.jpg is written as bild.jpg.png, as the check on the folder shows.
        dialoge->dateinamen.push_back(ordner.filePath(QStringLiteral("bild.jpg")));
        w->bildSpeichern();
        QVERIFY(QFileInfo::exists(ordner.filePath(QStringLiteral("bild.jpg.png"))));
        // The queue of names is now empty, so this dialog comes back cancelled. The name it was
        // offered is the one last written.
        w->bildSpeichern(); // cancelled
        QCOMPARE(dialoge->vorgabeNamen,
                 QStringList({QStringLiteral("wuerfel.png"), QStringLiteral("bild.jpg.png")}));
    }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order.
QTEST_MAIN(WuerfelTest)
#include "wuerfelfenster_test.moc"
