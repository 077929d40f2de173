// The main window: inventory, start state, menus, tab order, layout pass and the
// settings reader, driven through the real controls.
#include "FensterFixture.h"
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "boards/Tafel.h"
#include "layout/LayoutTabelle.h"
#include "oberflaeche/Texte.h"
#include "settings/ZahlText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace tyvarin;

class FensterTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
private slots:
    // Opens a fresh main window before every slot and closes it after, so no slot sees fields,
    // options or geometry changed by another; QVERIFY fails the slot at once if the window does
    // not open.
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    // Pins the defaults every other slot starts from: generator a = 3, b = 7, M = 23, start 1,
    // seed 0.5, list length 10, and the limits 0/1 with their bars at 0/100. The generator fields
    // and txtN are bold, the limit fields are not.
    void startZustand() {
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Tyvarin"));
        const QStringList text1{"3", "7", "23", "1", "0.5"};
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(feld(QStringLiteral("Text1_%1").arg(k))->text(), text1[k]);
            QVERIFY(feld(QStringLiteral("Text1_%1").arg(k))->font().bold());
        }
        QCOMPARE(feld("txtN")->text(), QStringLiteral("10"));
        QVERIFY(feld("txtN")->font().bold());
        // Even indices are lower limits and odd indices are upper limits, so the texts alternate
        // 0, 1 and the bars 0, 100. A bar value is the limit times 100 (1 → 100), with a step of
        // 10, that is 0.1.
        for (int k = 0; k < 6; ++k) {
            QCOMPARE(feld(QStringLiteral("txtGrenze_%1").arg(k))->text(),
                     k % 2 ? QStringLiteral("1") : QStringLiteral("0"));
            QVERIFY(!feld(QStringLiteral("txtGrenze_%1").arg(k))->font().bold());
            auto* bar = ctl<QScrollBar>(QStringLiteral("vscGrenze_%1").arg(k));
            QCOMPARE(bar->value(), k % 2 ? 100 : 0);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
            QCOMPARE(bar->singleStep(), 10);
        }
        QVERIFY(!ctl("Picture3")->isVisible());
        QVERIFY(!ctl("Picture4")->isVisible());
        QVERIFY(ctl<QRadioButton>("Option1_0")->isChecked());
        QVERIFY(ctl<QRadioButton>("Option2_1")->isChecked());
        QVERIFY(ctl<QRadioButton>("Option3_1")->isChecked());
        QVERIFY(!ctl<QCheckBox>("Check1")->isChecked());
        QVERIFY(ctl<QPlainTextEdit>("txtListe")->toPlainText().isEmpty());
        QVERIFY(ctl<QPlainTextEdit>("txtPeriode")->toPlainText().isEmpty());
        // The expected maximum of 10 is the same number as the start text of txtN.
        QCOMPARE(ctl<QScrollBar>("VScroll1")->maximum(), 10);
        // Compared exactly as a float; 1.02f is also the height divisor that layoutTabelleGreift
        // scales the design table with, so a different start factor moves every control.
        QCOMPARE(fenster->formState().faktorHoehe, 1.02f);
        QCOMPARE(fenster->formState().faktorBreite.wert(), 1.0);
        QCOMPARE(fenster->formState().tafelIndex, 0);
    }

    void beschriftungen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Command4") << "Command4"
                                  << "&Liste von Zufallszahlen";
        QTest::newRow("Command1") << "Command1"
                                  << "&Graphik";
        QTest::newRow("Command2") << "Command2"
                                  << "Tafel &wischen";
        QTest::newRow("Command3") << "Command3"
                                  << "ggT(a,M)";
        QTest::newRow("Command5") << "Command5"
                                  << "M prim?";
        QTest::newRow("Command6") << "Command6"
                                  << "ausblenden";
        QTest::newRow("Check1") << "Check1"
                                << "mit Spur";
        QTest::newRow("Option3_0") << "Option3_0"
                                   << "intern";
        QTest::newRow("Option3_1") << "Option3_1"
                                   << "x(n+1) = (ax(n)+b) mod M";
        QTest::newRow("Label1_0") << "Label1_0"
                                  << " x/M";
        QTest::newRow("Label1_1") << "Label1_1"
                                  << "min          max";
        QTest::newRow("Label1_2") << "Label1_2"
                                  << " z/M";
        QTest::newRow("Label1_3") << "Label1_3"
                                  << "Listenlänge -3";
        QTest::newRow("Label1_4") << "Label1_4"
                                  << "Punktstärke";
        QTest::newRow("Label1_5") << "Label1_5"
                                  << " y/M";
        QTest::newRow("Label2_0") << "Label2_0"
                                  << "a  =";
        QTest::newRow("Label2_1") << "Label2_1"
                                  << "b  =";
        QTest::newRow("Label2_2") << "Label2_2"
                                  << "M =";
        QTest::newRow("Label3") << "Label3"
                                << "Periodenlänge";
        QTest::newRow("Label4") << "Label4"
                                << "für die graphische Darstellung:";
        QTest::newRow("Label6_0") << "Label6_0"
                                  << "Startwert";
        QTest::newRow("Label6_1") << "Label6_1"
                                  << "Startwert";
        QTest::newRow("Frame1") << "Frame1"
                                << "allgemeine Einstellungen";
        QTest::newRow("Frame2") << "Frame2"
                                << "Tyvarin";
    }
    // Reads the caption by the kind of control: buttons (push, check and radio) by text, labels by
    // text, group boxes by title. Any other kind leaves ist empty, so the comparison fails. The
    // data keep the '&' of the mnemonics, because text() returns it unchanged.
    void beschriftungen() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget* w = ctl(name);
        QString ist;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            ist = b->text();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            ist = l->text();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            ist = g->title();
        }
        QCOMPARE(ist, text);
    }

    // Checks the parent of each control, not its position: a control moved into another frame or
    // panel would still pass the geometry slots and fail here. The four boards must be found both
    // by type and by name.
    void verschachtelung() {
        QCOMPARE(ctl("txtN")->parentWidget(), ctl("Frame1"));
        QCOMPARE(ctl("vscGrenze_5")->parentWidget(), ctl("Frame1"));
        QCOMPARE(ctl("Text1_4")->parentWidget(), ctl("Frame2"));
        QCOMPARE(ctl("Command3")->parentWidget(), ctl("Frame2"));
        QCOMPARE(ctl("Image1")->parentWidget(), ctl("Picture4"));
        QCOMPARE(ctl("Command6")->parentWidget(), ctl("Picture4"));
        QCOMPARE(ctl("VScroll1")->parentWidget(), ctl("Picture4"));
        for (int k = 0; k < 4; ++k) {
            QVERIFY(fenster->findChild<Tafel*>(QStringLiteral("picQuadrat_%1").arg(k)));
        }
    }

    void menue_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("taste");
        QTest::newRow("cmdLaden") << "cmdLaden"
                                  << "Tyvarin laden" << QKeySequence("Ctrl+L");
        QTest::newRow("cmdSpeichern") << "cmdSpeichern"
                                      << "Tyvarin speichern" << QKeySequence("Ctrl+S");
        QTest::newRow("cmdBeenden") << "cmdBeenden"
                                    << "Programm beenden" << QKeySequence("Ctrl+E");
        QTest::newRow("cmdGroesser") << "cmdGroesser"
                                     << "größer" << QKeySequence("Ctrl+G");
        QTest::newRow("cmdKleiner") << "cmdKleiner"
                                    << "kleiner" << QKeySequence("Ctrl+K");
        QTest::newRow("cmdVoll") << "cmdVoll"
                                 << "Vollbild" << QKeySequence("Ctrl+V");
        QTest::newRow("cmdCR") << "cmdCR"
                               << "copyright" << QKeySequence("Ctrl+C");
        QTest::newRow("cmdMathe") << "cmdMathe"
                                  << "Mathematisches" << QKeySequence("Ctrl+M");
        QTest::newRow("cmdEnde") << "cmdEnde"
                                 << "Programm beenden" << QKeySequence();
    }
    // cmdBeenden and cmdEnde share the text "Programm beenden"; only the first carries Ctrl+E, and
    // the empty QKeySequence expected for cmdEnde means it has no shortcut at all.
    void menue() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, taste);
        auto* a = fenster->findChild<QAction*>(name);
        QVERIFY(a);
        QCOMPARE(a->text(), text);
        QCOMPARE(a->shortcut(), taste);
    }

    // The menu bar lists its menus by title, followed by one entry with the quit text directly on
    // the bar; adding or moving a menu changes this list.
    void menueleisteInDieserReihenfolge() {
        QStringList texte;
        for (QAction* a : fenster->menuBar()->actions()) {
            texte << a->text();
        }
        QCOMPARE(texte,
                 (QStringList{"Datei", "Ansicht", "Analyse", "Information", "Programm beenden"}));
    }

    // The Tab key walks the buttons, text boxes and option groups; Option1 and
    // Option2 are one stop each, at their selected button; the two generator
    // options stand apart in the order and are a stop each, whichever is
    // selected; the hidden notes panel is skipped. Shift+Tab walks back.
    void tabReihenfolge_data() {
        // Runs the whole walk once with each generator option selected, because the expected order
        // is the same in both cases.
        QTest::addColumn<QString>("gewaehlt");
        QTest::newRow("linear") << "Option3_1";
        QTest::newRow("intern") << "Option3_0";
    }
    void tabReihenfolge() {
        QFETCH(QString, gewaehlt);
        const QStringList erwartet{"Command2",    "Command4",    "Command1",    "Check1",
                                   "txtN",        "txtGrenze_0", "txtGrenze_1", "txtGrenze_2",
                                   "txtGrenze_3", "txtGrenze_4", "txtGrenze_5", "Option2_1",
                                   "Option3_0",   "Text1_4",     "Option3_1",   "Text1_0",
                                   "Text1_1",     "Text1_2",     "Text1_3",     "Command5",
                                   "Option1_0",   "Command3",    "txtListe",    "txtPeriode"};
        // Key clicks only move focus in an active window, hence the wait before any Tab.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        // The click at (5, 5) lands near the radio indicator and selects the option, which the
        // next line confirms before focus is placed on the first stop.
        QTest::mouseClick(ctl(gewaehlt), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(ctl<QRadioButton>(gewaehlt)->isChecked());
        ctl("Command2")->setFocus(Qt::TabFocusReason);
        // Starts at the current focus widget and presses Tab one time fewer than there are stops,
        // recording each name; a lost focus is recorded as an empty name, so the list comparison
        // reports where the walk broke.
        auto laufen = [&](Qt::KeyboardModifiers mod) {
            QStringList weg{QApplication::focusWidget()->objectName()};
            for (int k = 1; k < erwartet.size(); ++k) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, mod);
                weg << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                    : QString());
            }
            return weg;
        };
        QCOMPARE(laufen(Qt::NoModifier), erwartet);
        // The forward walk ends with focus on txtPeriode, the last stop, so the Shift+Tab walk
        // starts there and must yield exactly the reversed list; the order of these two calls
        // matters.
        QStringList zurueck = erwartet;
        std::reverse(zurueck.begin(), zurueck.end());
        QCOMPARE(laufen(Qt::ShiftModifier), zurueck);
    }

    // Triggering the action must hide the window without raising any message dialog.
    void beendenSchliesstDasFenster() {
        QVERIFY(fenster->isVisible());
        fenster->findChild<QAction*>("cmdBeenden")->trigger();
        QVERIFY(!fenster->isVisible());
        QVERIFY(dialoge->meldungen.empty());
    }

    // Ctrl+E is sent to the window itself, so the shortcut must work without opening the menu.
    void strgEBeendet() {
        QTest::keyClick(fenster.get(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(!fenster->isVisible());
    }

    // The boards form a 2×2 grid: 0 and 1 in the top row, 2 and 3 in the bottom row, with left
    // columns aligned, no overlap between neighbours and a width above 100 pixels.
    void tafelnBildenEinGitter() {
        const QRect t0 = ctl("picQuadrat_0")->geometry();
        const QRect t1 = ctl("picQuadrat_1")->geometry();
        const QRect t2 = ctl("picQuadrat_2")->geometry();
        const QRect t3 = ctl("picQuadrat_3")->geometry();
        QCOMPARE(t0.top(), t1.top());
        QCOMPARE(t2.top(), t3.top());
        QCOMPARE(t0.left(), t2.left());
        QCOMPARE(t1.left(), t3.left());
        QVERIFY(t0.right() < t1.left());
        QVERIFY(t0.bottom() < t2.top());
        QVERIFY(t0.width() > 100);
    }

    // Every row of the design table places its control: the geometry equals the
    // row scaled to this screen at the start divisors, in whole pixels.
    void layoutTabelleGreift_data() {
        // One data row per table entry, named after the control, so a failure names the control;
        // the row index k is passed as zeile.
        QTest::addColumn<int>("zeile");
        int k = 0;
        for (const LayoutZeile& z : layoutTabelle()) {
            QTest::newRow(std::string(z.name).c_str()) << k++;
        }
    }
    // Scales the design row in twips, then rounds the left and right edges to pixels separately
    // and takes the width as their difference. For example, left 100.4 and right 150.6 give 100
    // and 151, so the width is 51, where rounding the width of 50.2 alone would give 50. This
    // keeps adjacent controls edge to edge.
    void layoutTabelleGreift() {
        QFETCH(int, zeile);
        const LayoutZeile& z = layoutTabelle()[static_cast<std::size_t>(zeile)];
        const QString name = alsQString(z.name);
        auto* w = fenster->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        const QSizeF schirm = fenster->bildschirmTwips();
        const SkalierteGeometrie g =
            skaliere(z, layoutSkalen(schirm.width(), schirm.height(), LayoutDivisoren{1.0, 1.02f}));
        const double x = fenster->twipsProPixelX();
        const double y = fenster->twipsProPixelY();
        const auto px = [](double twips, double proPixel) {
            return static_cast<int>(std::lround(twips / proPixel));
        };
        const int links = px(g.left, x);
        const int oben = px(g.top, y);
        QCOMPARE(w->geometry(), QRect(links, oben, px(g.left + g.width, x) - links,
                                      px(g.top + g.height, y) - oben));
        // Only rows that define a font size are checked for one; the others keep whatever font the
        // window gives them.
        if (g.schrift) {
            QCOMPARE(w->font().pointSizeF(), static_cast<qreal>(*g.schrift));
        }
    }

    void kleinerVerkleinertVollbildStelltHer() {
        // Every control of the design table, with its geometry and font size.
        const auto layout = [this] {
            QHash<QString, std::pair<QRect, qreal>> l;
            for (const LayoutZeile& z : layoutTabelle()) {
                const QString name = alsQString(z.name);
                l[name] = {ctl(name)->geometry(), ctl(name)->font().pointSizeF()};
            }
            return l;
        };
        const auto start = layout();
        const QRect frame2 = ctl("Frame2")->geometry();
        const qreal schrift = ctl("Command4")->font().pointSizeF();
        // A single "kleiner" must shrink both the frame and the button font; the second one stacks
        // on top, and "Vollbild" must still restore every geometry, every font size and the height
        // factor of 1.02 exactly.
        fenster->findChild<QAction*>("cmdKleiner")->trigger();
        QVERIFY(ctl("Frame2")->geometry().width() < frame2.width());
        QVERIFY(ctl("Command4")->font().pointSizeF() < schrift);
        fenster->findChild<QAction*>("cmdKleiner")->trigger();
        fenster->findChild<QAction*>("cmdVoll")->trigger();
        QCOMPARE(layout(), start);
        QCOMPARE(fenster->formState().faktorHoehe, 1.02f);
    }

    // At the start state "größer" is expected to leave the lower-right board exactly where it is.
    void groesserAmStartLaesstAllesGleich() {
        const QRect start = ctl("picQuadrat_3")->geometry();
        fenster->findChild<QAction*>("cmdGroesser")->trigger();
        QCOMPARE(ctl("picQuadrat_3")->geometry(), start);
    }

    // Controls keep their design geometry when the window is resized; processEvents delivers the
    // resize before the comparison.
    void fensterGroesseBewegtKeinSteuerelement() {
        const QRect start = ctl("Frame1")->geometry();
        fenster->resize(fenster->width() - 50, fenster->height() - 40);
        QCoreApplication::processEvents();
        QCOMPARE(ctl("Frame1")->geometry(), start);
    }

    // The settings reader: text in, text and form state out.
    void eingabenLesenModul_data() {
        // Worked cases for M: "1", "0", an empty text and letters all become "2" with M = 2. "2.5"
        // stays as it was typed. "1e400" keeps its text, but the state holds the largest double.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<double>("M");
        QTest::newRow("eins") << "1"
                              << "2" << 2.0;
        QTest::newRow("null") << "0"
                              << "2" << 2.0;
        QTest::newRow("leer") << ""
                              << "2" << 2.0;
        QTest::newRow("buchstaben") << "abc"
                                    << "2" << 2.0;
        QTest::newRow("gebrochen") << "2.5"
                                   << "2.5" << 2.5;
        QTest::newRow("gross") << "1e400"
                               << "1e400" << std::numeric_limits<double>::max();
    }
    // Calls the reader directly, without any focus change, so only EingabenLesen rewrites the
    // field.
    void eingabenLesenModul() {
        QFETCH(QString, text);
        QFETCH(QString, danach);
        QFETCH(double, M);
        feld("Text1_2")->setText(text);
        fenster->EingabenLesen();
        QCOMPARE(feld("Text1_2")->text(), danach);
        QCOMPARE(fenster->formState().M.wert(), M);
    }

    // Whole texts give an integer type (a = "0" → Ganz16) and "3.7" gives Doppelt, keeping its
    // text; an empty b is written back as "0" with the value 0.
    void eingabenLesenAundB() {
        feld("Text1_0")->setText("0");
        feld("Text1_1")->setText("");
        fenster->EingabenLesen();
        QCOMPARE(feld("Text1_0")->text(), QStringLiteral("0"));
        QCOMPARE(feld("Text1_1")->text(), QStringLiteral("0"));
        QCOMPARE(fenster->formState().a.typ(), ZahlTyp::Ganz16);
        QCOMPARE(fenster->formState().b.wert(), 0.0);
        feld("Text1_0")->setText("3.7");
        fenster->EingabenLesen();
        QCOMPARE(feld("Text1_0")->text(), QStringLiteral("3.7"));
        QCOMPARE(fenster->formState().a.typ(), ZahlTyp::Doppelt);
        QCOMPARE(fenster->formState().a.wert(), 3.7);
    }

    // Worked rules read from the rows. The upper limit ends between 0.1 and 1: 0, -1, an empty
    // text and "0,9" (the comma is not read as a decimal point) all give .1. The lower limit is
    // capped at .9, and if it is not below the upper limit it becomes 0, as with .95 over .5 or .9
    // against .9. Texts show two places without the leading zero: 0.125 shows as " .12", while the
    // state keeps 0.125 and the bar 12.
    void eingabenLesenGrenzen_data() {
        QTest::addColumn<int>("achse"); // index of the lower field
        QTest::addColumn<QString>("unten");
        QTest::addColumn<QString>("oben");
        QTest::addColumn<QString>("untenDanach");
        QTest::addColumn<QString>("obenDanach");
        QTest::addColumn<double>("untenWert");
        QTest::addColumn<double>("obenWert");
        QTest::addColumn<int>("balkenUnten");
        QTest::addColumn<int>("balkenOben");
        QTest::newRow("untenEins") << 0 << "1"
                                   << "1"
                                   << " .9"
                                   << " 1" << 0.9 << 1.0 << 90 << 100;
        QTest::newRow("untenUeberOben") << 2 << "0.95"
                                        << "0.5"
                                        << " 0"
                                        << " .5" << 0.0 << 0.5 << 0 << 50;
        QTest::newRow("obenNull") << 4 << "0"
                                  << "0"
                                  << " 0"
                                  << " .1" << 0.0 << 0.1 << 0 << 10;
        QTest::newRow("obenLeer") << 0 << "0"
                                  << ""
                                  << " 0"
                                  << " .1" << 0.0 << 0.1 << 0 << 10;
        QTest::newRow("gleich") << 2 << "0.9"
                                << "0.9"
                                << " 0"
                                << " .9" << 0.0 << 0.9 << 0 << 90;
        QTest::newRow("komma") << 4 << "0"
                               << "0,9"
                               << " 0"
                               << " .1" << 0.0 << 0.1 << 0 << 10;
        QTest::newRow("drittel") << 0 << "0.333"
                                 << "1"
                                 << " .33"
                                 << " 1" << 0.333 << 1.0 << 33 << 100;
        QTest::newRow("achtel") << 2 << "0.125"
                                << "1"
                                << " .12"
                                << " 1" << 0.125 << 1.0 << 12 << 100;
        QTest::newRow("untenGross") << 4 << "7"
                                    << "1"
                                    << " .9"
                                    << " 1" << 0.9 << 1.0 << 90 << 100;
        QTest::newRow("negativ") << 0 << "-3"
                                 << "-1"
                                 << " 0"
                                 << " .1" << 0.0 << 0.1 << 0 << 10;
        QTest::newRow("riesig") << 2 << "1e400"
                                << "9e18"
                                << " .9"
                                << " 1" << 0.9 << 1.0 << 90 << 100;
        QTest::newRow("tausendZiffern") << 4 << QString(1000, '7') << QString(1000, '1') << " .9"
                                        << " 1" << 0.9 << 1.0 << 90 << 100;
    }
    // Each row changes only one axis pair; the slot then checks texts, bars and state values, and
    // requires that no message was raised.
    void eingabenLesenGrenzen() {
        QFETCH(int, achse);
        QFETCH(QString, unten);
        QFETCH(QString, oben);
        QFETCH(QString, untenDanach);
        QFETCH(QString, obenDanach);
        QFETCH(double, untenWert);
        QFETCH(double, obenWert);
        QFETCH(int, balkenUnten);
        QFETCH(int, balkenOben);
        feld(QStringLiteral("txtGrenze_%1").arg(achse))->setText(unten);
        feld(QStringLiteral("txtGrenze_%1").arg(achse + 1))->setText(oben);
        fenster->EingabenLesen();
        QCOMPARE(feld(QStringLiteral("txtGrenze_%1").arg(achse))->text(), untenDanach);
        QCOMPARE(feld(QStringLiteral("txtGrenze_%1").arg(achse + 1))->text(), obenDanach);
        QCOMPARE(ctl<QScrollBar>(QStringLiteral("vscGrenze_%1").arg(achse))->value(), balkenUnten);
        QCOMPARE(ctl<QScrollBar>(QStringLiteral("vscGrenze_%1").arg(achse + 1))->value(),
                 balkenOben);
        const FormState& s = fenster->formState();
        const double u = achse == 0   ? s.grenze0.wert()
                         : achse == 2 ? s.grenze2.wert()
                                      : s.grenze4.wert();
        const double o = achse == 0 ? s.grenze1.wert() : achse == 2 ? s.grenze3 : s.grenze5.wert();
        QCOMPARE(u, untenWert);
        QCOMPARE(o, obenWert);
        QVERIFY(dialoge->meldungen.empty());
    }

    // 0.501 also maps to bar 50, so the bar again fires no change and the text keeps three places
    // as " .501". A value that moves the bar gets two places instead, as 0.125 → " .12" shows.
    void unveraenderterBalkenLaesstDenText() {
        // 0.5 with the bar at 50 already: no change event, the written text stays.
        ctl<QScrollBar>("vscGrenze_1")->setValue(50);
        feld("txtGrenze_1")->setText("0.5");
        fenster->EingabenLesen();
        QCOMPARE(feld("txtGrenze_1")->text(), QStringLiteral(" .5"));
        feld("txtGrenze_1")->setText("0.501");
        fenster->EingabenLesen();
        QCOMPARE(feld("txtGrenze_1")->text(), QStringLiteral(" .501"));
    }

    // Option1_3 selects board 3 and Option2_2 a point width of 3; only the active board's pen
    // takes the width, and board 0 keeps its own. The state then reads i = 3 while the list length
    // n stays 10.
    void eingabenLesenPunktstaerkeNurAufDerAktivenTafel() {
        ctl<QRadioButton>("Option1_3")->click();
        ctl<QRadioButton>("Option2_2")->click();
        fenster->EingabenLesen();
        QCOMPARE(fenster->formState().punktStaerke, 3.0);
        QCOMPARE(fenster->findChild<Tafel*>("picQuadrat_3")->stiftbreite(), 3);
        QVERIFY(fenster->findChild<Tafel*>("picQuadrat_0")->stiftbreite() != 3);
        QCOMPARE(fenster->formState().i.wert(), 3.0);
        QCOMPARE(fenster->formState().n.wert(), 10.0);
    }

    void eingabenLesenOhneMeldungBeiUnsinn_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("leer") << "";
        QTest::newRow("buchstaben") << "xyz";
        QTest::newRow("komma") << ",";
        QTest::newRow("riesig") << "1e400";
        QTest::newRow("tausendZiffern") << QString(1000, '9');
    }
    // Every input field gets the same nonsense text at once; the reader must answer without any
    // message and still leave M ≥ 2 and the lower x limit below the upper one.
    void eingabenLesenOhneMeldungBeiUnsinn() {
        QFETCH(QString, text);
        for (const char* name :
             {"txtN", "Text1_0", "Text1_1", "Text1_2", "Text1_3", "Text1_4", "txtGrenze_0",
              "txtGrenze_1", "txtGrenze_2", "txtGrenze_3", "txtGrenze_4", "txtGrenze_5"}) {
            feld(name)->setText(text);
        }
        fenster->EingabenLesen();
        QVERIFY(dialoge->meldungen.empty());
        QVERIFY(fenster->formState().M.wert() >= 2);
        QVERIFY(fenster->formState().grenze0 < fenster->formState().grenze1);
    }
};

QTEST_MAIN(FensterTest)
#include "fenster_test.moc"
