// The input fields while the user edits: key filters, focus-lost checks, the
// limit scroll bars and the option groups.
#include "FensterFixture.h"
#include "app/formZufall.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace tyvarin;
using Symbol = Dialoge::Symbol;

// Runs the main window's input fields through real key, mouse and focus events and checks what
// they show afterwards. Each test opens a fresh active window and closes it afterwards. The
// fixture supplies feld, ctl, fenster and dialoge. feld and ctl look controls up by object name,
// and dialoge records each message box instead of showing it. A message fails a test unless the
// test sets meldungenErlaubt first, so tests that expect silence just check that the recorded list
// is empty. Most checks run when a field loses the focus, so the helpers always finish by moving
// the focus to Command2.
class EingabenTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    // Types into a field as a user would, then moves the focus on with Tab.
    void tippenUndVerlassen(const QString& name, const QString& text) {
        // The old text is selected and deleted rather than cleared with setText, so every
        // character, including the replacement, passes the field's key filter as typing would.
        QLineEdit* f = feld(name);
        f->setFocus(Qt::MouseFocusReason);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClicks(f, text);
        verlassen(name);
    }
    // Makes sure the named field holds the focus before passing it on, so that its focus-lost
    // check really runs even if something else had the focus.
    void verlassen(const QString& name) {
        QLineEdit* f = feld(name);
        if (!f->hasFocus()) {
            f->setFocus(Qt::MouseFocusReason);
        }
        // Command2 is only a neutral target here. Taking the focus from the field with Tab as the
        // reason is what fires the check being tested.
        ctl("Command2")->setFocus(Qt::TabFocusReason);
    }

private slots:
    // Focus and key events reach a widget only in the active window, so a test that cannot open
    // one fails at once.
    void init() { QVERIFY(fensterAktivOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    // Each row types into one field and expects the filtered text. Text1_0 to Text1_3 drop
    // letters, minus signs and blanks and turn a comma into a point. Text1_4 keeps several points,
    // and txtN drops both comma and point.
    void tastenfilter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("generatorBuchstabe") << "Text1_0"
                                            << "1x2"
                                            << "12";
        QTest::newRow("generatorMinus") << "Text1_1"
                                        << "-5"
                                        << "5";
        QTest::newRow("generatorBlank") << "Text1_2"
                                        << "2 3"
                                        << "23";
        QTest::newRow("generatorKomma") << "Text1_3"
                                        << "2,5"
                                        << "2.5";
        QTest::newRow("generatorZweiPunkte") << "Text1_4"
                                             << "1.2.3"
                                             << "1.2.3";
        QTest::newRow("anzahlKomma") << "txtN"
                                     << "1,5"
                                     << "15";
        QTest::newRow("anzahlPunkt") << "txtN"
                                     << "1.5"
                                     << "15";
        QTest::newRow("anzahlBuchstabe") << "txtN"
                                         << "a7"
                                         << "7";
        // The limits take every character, a typed comma as the point (a German
        // keyboard's decimal key).
        QTest::newRow("grenzeKommaAlsPunkt") << "txtGrenze_1"
                                             << "0,5x"
                                             << "0.5x";
    }
    // After the filter check, Backspace must still remove exactly one character. For example,
    // "2,5" shows "2.5" and then "2.".
    void tastenfilter() {
        QFETCH(QString, name);
        QFETCH(QString, getippt);
        QFETCH(QString, ergebnis);
        QLineEdit* f = feld(name);
        f->setFocus();
        f->clear();
        QTest::keyClicks(f, getippt);
        QCOMPARE(f->text(), ergebnis);
        QTest::keyClick(f, Qt::Key_Backspace);
        QCOMPARE(f->text(), ergebnis.chopped(1));
    }

    // The defaults are 3, 7, 23 and 1, as the bBleibt row shows. A value of 25 typed into Text1_0
    // with M 23 becomes 2, and a start value of 30 becomes 7, the remainder by 23. Fractions are
    // cut off, so 3.7 gives 3 and 23.9 gives 23. An M of 0 or an empty M sets the four fields to
    // 0, 0, 1 and 0.
    void fokusVerlustNormalisiert_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("danach"); // Text1_0 .. Text1_3
        QTest::newRow("aUeberM") << "Text1_0"
                                 << "25" << QStringList{"2", "7", "23", "1"};
        QTest::newRow("startUeberM") << "Text1_3"
                                     << "30" << QStringList{"3", "7", "23", "7"};
        QTest::newRow("bBleibt") << "Text1_1"
                                 << "7" << QStringList{"3", "7", "23", "1"};
        QTest::newRow("aGebrochen") << "Text1_0"
                                    << "3.7" << QStringList{"3", "7", "23", "1"};
        QTest::newRow("mGebrochen") << "Text1_2"
                                    << "23.9" << QStringList{"3", "7", "23", "1"};
        QTest::newRow("mNull") << "Text1_2"
                               << "0" << QStringList{"0", "0", "1", "0"};
        QTest::newRow("mLeer") << "Text1_2"
                               << "" << QStringList{"0", "0", "1", "0"};
        QTest::newRow("mGrenze99999") << "Text1_2"
                                      << "99999" << QStringList{"3", "7", "99999", "1"};
    }
    void fokusVerlustNormalisiert() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QStringList, danach);
        tippenUndVerlassen(name, text);
        for (int j = 0; j < 4; ++j) {
            QCOMPARE(feld(QStringLiteral("Text1_%1").arg(j))->text(), danach[j]);
        }
        // The fifth field, which is not part of the list, must keep its default, written without a
        // leading zero.
        QCOMPARE(feld("Text1_4")->text(), QStringLiteral(".5"));
        QVERIFY(dialoge->meldungen.empty());
    }

    // An M of 100000 leaves 250000 unreduced. Lowering M to 99999 afterwards reduces the first
    // field as well: 250000 minus 2 × 99999 gives 50002.
    void restNurUnterHunderttausend() {
        tippenUndVerlassen("Text1_2", "100000");
        tippenUndVerlassen("Text1_0", "250000");
        QCOMPARE(feld("Text1_0")->text(), QStringLiteral("250000"));
        tippenUndVerlassen("Text1_2", "99999");
        QCOMPARE(feld("Text1_0")->text(), QStringLiteral("50002"));
    }

    // The meldung column holds the expected message text, and the danach column the first field's
    // value after leaving. Ten digits are capped at 999999999 and then reduced by 23, giving 19,
    // since 23 × 43478260 = 999999980. With M at 100000 there is no reduction. A fraction after
    // nine digits is only cut off, while ten digits before the point get a different message.
    void zahlZuGross_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("M");
        QTest::addColumn<QString>("meldung"); // empty: none
        QTest::addColumn<QString>("danach");
        QTest::newRow("zehnZiffern") << "1234567890"
                                     << "23"
                                     << "999999999 ist die Obergrenze!"
                                     << "19";
        QTest::newRow("neunZiffernMitBruch") << "123456789.5"
                                             << "100000"
                                             << ""
                                             << "123456789";
        QTest::newRow("zehnVorDemPunkt") << "1234567890.5"
                                         << "100000"
                                         << "eine Milliarde ist die Obergrenze!"
                                         << "999999999";
        QTest::newRow("tausendZiffern") << QString(1000, '9') << "23"
                                        << "999999999 ist die Obergrenze!"
                                        << "19";
    }
    // M is set straight into Text1_2 without leaving that field, so only the first field's check
    // runs.
    void zahlZuGross() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        QFETCH(QString, text);
        QFETCH(QString, M);
        QFETCH(QString, meldung);
        QFETCH(QString, danach);
        feld("Text1_2")->setText(M);
        tippenUndVerlassen("Text1_0", text);
        if (meldung.isEmpty()) {
            QVERIFY(dialoge->meldungen.empty());
        } else {
            // An overflow gives exactly one message, marked critical and titled "Zahl zu groß".
            QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
            QCOMPARE(dialoge->meldungen[0].symbol, Symbol::Kritisch);
            QCOMPARE(dialoge->meldungen[0].titel, QStringLiteral("Zahl zu groß"));
            QCOMPARE(dialoge->meldungen[0].text, meldung);
        }
        QCOMPARE(feld("Text1_0")->text(), danach);
    }

    // Pasted text passes no key filter: it is capped, and the field shows the value in use.
    void eingefuegterText_data() {
        // In these rows, 1e300 in the first field is capped to 999999999 and then reduced by 23 to
        // 19, with one message. The start field takes 1e9 without a message and shows 20, which is
        // 1000000000 mod 23. A pasted "-5" stays as it is, and letters give 0.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<int>("meldungen");
        QTest::newRow("exponentA") << "Text1_0"
                                   << "1e300"
                                   << "19" << 1;
        QTest::newRow("neunE18M") << "Text1_2"
                                  << "9e18"
                                  << "999999999" << 1;
        QTest::newRow("minus") << "Text1_3"
                               << "-5"
                               << "-5" << 0;
        QTest::newRow("buchstaben") << "Text1_1"
                                    << "abc"
                                    << "0" << 0;
        QTest::newRow("startExponent") << "Text1_3"
                                       << "1e9"
                                       << "20" << 0;
    }
    // Each row counts the messages it expects, from none to one.
    void eingefuegterText() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, danach);
        QFETCH(int, meldungen);
        QLineEdit* f = feld(name);
        f->setFocus();
        f->setText(text); // as a paste would leave it
        // verlassen, not tippenUndVerlassen, is used here, so the pasted text reaches the
        // focus-lost check unchanged.
        verlassen(name);
        QCOMPARE(f->text(), danach);
        QCOMPARE(static_cast<int>(dialoge->meldungen.size()), meldungen);
    }

    // A start value of 1 or more is replaced by a newly drawn value in [0, 1). A value already in
    // range is kept, written without its leading zero.
    void startwertUeberEinsWirdNeuGezogen() {
        tippenUndVerlassen("Text1_4", "5");
        const double saat = feld("Text1_4")->text().toDouble();
        QVERIFY(saat >= 0.0 && saat < 1.0);
        QVERIFY(feld("Text1_4")->text() != QStringLiteral("5"));
        tippenUndVerlassen("Text1_4", "0.25");
        QCOMPARE(feld("Text1_4")->text(), QStringLiteral(".25"));
    }

    // The typed ten digits arrive as nine in the field. Above one million the value is kept, but
    // an information message is shown. An empty field becomes 0, and leading zeros are dropped.
    void anzahl_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<QStringList>("meldungen");
        // The message text contains a carriage return and line feed, which must match exactly.
        const QString million =
            QStringLiteral("1 Million ist die Obergrenze für die graphische Darstellung!\r\n"
                           "ggf. mehrfach laufen lassen.");
        QTest::newRow("zehnZiffern") << "1234567890"
                                     << "123456789" << QStringList{million};
        QTest::newRow("eineMillion") << "1000000"
                                     << "1000000" << QStringList{};
        QTest::newRow("ueberMillion") << "1000001"
                                      << "1000001" << QStringList{million};
        QTest::newRow("leer") << ""
                              << "0" << QStringList{};
        QTest::newRow("fuehrendeNullen") << "007"
                                         << "7" << QStringList{};
    }
    // Every message here must carry the exclamation symbol and the title "Information". Their
    // texts are collected in order, so both the count and the order are compared.
    void anzahl() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        QFETCH(QString, text);
        QFETCH(QString, danach);
        QFETCH(QStringList, meldungen);
        tippenUndVerlassen("txtN", text);
        QCOMPARE(feld("txtN")->text(), danach);
        QStringList ist;
        for (const auto& m : dialoge->meldungen) {
            QCOMPARE(m.symbol, Symbol::Ausrufezeichen);
            QCOMPARE(m.titel, QStringLiteral("Information"));
            ist << m.text;
        }
        QCOMPARE(ist, meldungen);
    }

    // A pasted 1e300 ends at the nine-digit cap and produces two messages. Only the second, the
    // billion limit, is checked by its text.
    void anzahlEingefuegtRiesig() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        feld("txtN")->setFocus();
        feld("txtN")->setText("1e300");
        verlassen("txtN");
        QCOMPARE(feld("txtN")->text(), QStringLiteral("999999999"));
        QCOMPARE(dialoge->meldungen.size(), std::size_t{2});
        QCOMPARE(dialoge->meldungen[1].text, QStringLiteral("eine Milliarde ist die Obergrenze"));
    }

    void fokusVerlustVorDemKlick() {
        // The check runs when the button takes the focus, before its click.
        feld("Text1_0")->setFocus();
        feld("Text1_0")->setText("25");
        QString beimKlick;
        // The text is read when the button is pressed, so it shows the state before any click
        // handler runs. The check has already turned 25 into 2, the remainder by 23.
        connect(ctl<QPushButton>("Command3"), &QPushButton::pressed, this,
                [&] { beimKlick = feld("Text1_0")->text(); });
        QTest::mouseClick(ctl("Command3"), Qt::LeftButton);
        QCOMPARE(beimKlick, QStringLiteral("2"));
    }

    void zugriffstasteLoestFokusVerlustAus() {
        feld("Text1_3")->setFocus();
        feld("Text1_3")->setText("30");
        // Alt+W moves the focus to Command2, which is checked below. That move alone must trigger
        // the start field's check, turning 30 into 7.
        QTest::keyClick(fenster.get(), Qt::Key_W, Qt::AltModifier);
        QCOMPARE(feld("Text1_3")->text(), QStringLiteral("7"));
        QCOMPARE(QApplication::focusWidget(), ctl("Command2"));
    }

    // Frame2's geometry is recorded so that the effect of the two shortcuts can be measured
    // against it.
    void menueTastenAuchImTextfeld() {
        const QRect start = ctl("Frame2")->geometry();
        feld("Text1_0")->setFocus();
        feld("Text1_0")->setText("123");
        // With the cursor in mid-text, any editing that the line edit did with Ctrl+K would change
        // the text. The unchanged "123" shows that the window's shortcut received the key.
        feld("Text1_0")->setCursorPosition(1);
        QTest::keyClick(feld("Text1_0"), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(feld("Text1_0")->text(), QStringLiteral("123"));
        QVERIFY(ctl("Frame2")->geometry().width() < start.width());
        // Ctrl+G must restore exactly the geometry recorded at the start.
        QTest::keyClick(feld("Text1_0"), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(ctl("Frame2")->geometry(), start);
    }

    // A menu opened by the mouse or by Alt takes the keyboard but not the focus
    // of a control: the field keeps its unchecked value.
    void menueBewegtDenFokusNicht_data() {
        // The data column chooses between opening the menu with the mouse and opening it with the
        // Alt key.
        QTest::addColumn<bool>("perAlt");
        QTest::newRow("maus") << false;
        QTest::newRow("alt") << true;
    }
    void menueBewegtDenFokusNicht() {
        QFETCH(bool, perAlt);
        QLineEdit* a = feld("Text1_0");
        a->setFocus();
        a->setText("25");
        auto* leiste = fenster->menuBar();
        auto* ansicht = fenster->findChild<QMenu*>("cmdAnsicht");
        if (perAlt) {
            // Pressing and releasing Alt alone gives the keyboard to the menu bar. Right then Down
            // opens the second menu, which the test expects to be the one named cmdAnsicht.
            QTest::keyClick(a, Qt::Key_Alt, Qt::AltModifier);
            QTRY_VERIFY(leiste->hasFocus());
            QTest::keyClick(leiste, Qt::Key_Right);
            QTest::keyClick(leiste, Qt::Key_Down);
        } else {
            // The click lands in the middle of the menu's own entry in the bar.
            QTest::mouseClick(leiste, Qt::LeftButton, {},
                              leiste->actionGeometry(ansicht->menuAction()).center());
        }
        QTRY_VERIFY(ansicht->isVisible());
        // While the menu is open, the field's value is still unchecked.
        QCOMPARE(a->text(), QStringLiteral("25"));
        // "Vollbild", the last entry, by the keyboard.
        QTest::keyClick(ansicht, Qt::Key_Up);
        QTest::keyClick(ansicht, Qt::Key_Return);
        // Triggering the entry closes the menu. Even after that action, the field has not been
        // checked and no message has appeared.
        QTRY_VERIFY(!ansicht->isVisible());
        QCOMPARE(a->text(), QStringLiteral("25"));
        QVERIFY(dialoge->meldungen.empty());
    }

    // A real message box during the mouse press that moved the focus takes the
    // release; the click still takes effect once the box is confirmed, and the
    // control is not left pressed.
    void klickNachMeldung_data() {
        // Each row puts an over-limit value into a field, then presses a button or option whose
        // focus change brings up the message.
        QTest::addColumn<QString>("feldName");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("anzahlDannGgt") << "txtN"
                                       << "2000000"
                                       << "Command3";
        QTest::newRow("aDannGgt") << "Text1_0"
                                  << "1234567890"
                                  << "Command3";
        QTest::newRow("aDannPrim") << "Text1_0"
                                   << "1234567890"
                                   << "Command5";
        QTest::newRow("tafelWahl") << "Text1_0"
                                   << "1234567890"
                                   << "Option1_2";
        QTest::newRow("generatorWahl") << "Text1_1"
                                       << "1234567890"
                                       << "Option3_0";
        QTest::newRow("punktstaerke") << "txtN"
                                      << "2000000"
                                      << "Option2_2";
        QTest::newRow("spur") << "Text1_3"
                              << "1234567890"
                              << "Check1";
    }
    void klickNachMeldung() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        QFETCH(QString, feldName);
        QFETCH(QString, wert);
        QFETCH(QString, ziel);
        // A real modal dialog runs its own event loop, which would swallow the release. The
        // zero-delay timer closes the box as soon as that loop starts.
        dialoge->beiMeldung = [] {
            QDialog box;
            QTimer::singleShot(0, &box, &QDialog::accept);
            box.exec();
        };
        auto* knopf = ctl<QAbstractButton>(ziel);
        // The earlier check state is kept so that a checkable target can be shown to have toggled
        // exactly once.
        const bool warAn = knopf->isChecked();
        QSignalSpy klicks(knopf, &QAbstractButton::clicked);
        feld(feldName)->setFocus();
        feld(feldName)->setText(wert);
        // Only a press is sent, close to the left edge and halfway down, where an option or check
        // box also reacts. The press moves the focus, and that runs the field's check.
        QTest::mousePress(knopf, Qt::LeftButton, {}, QPoint(5, knopf->height() / 2));
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
        // The click arrives only after the box has closed, so the test waits for it instead of
        // checking at once.
        QTRY_COMPARE(klicks.size(), 1);
        QVERIFY(!knopf->isDown());
        if (knopf->isCheckable()) {
            QCOMPARE(knopf->isChecked(), !warAn);
        }
        // The release of that press, had the user held the button through the box,
        // clicks nothing more.
        QTest::mouseRelease(knopf, Qt::LeftButton, {}, QPoint(5, knopf->height() / 2));
        // Any queued events are handled before counting, so a late second click would be seen.
        QCoreApplication::processEvents();
        QCOMPARE(klicks.size(), 1);
    }

    // Each arrow click moves the bar by 10. The field shows the value divided by 100 with a
    // leading blank and no leading zero, so 90 gives " .9".
    void rollbalkenPfeile() {
        auto* bar = ctl<QScrollBar>("vscGrenze_1");
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
        QCOMPARE(bar->value(), 90);
        QCOMPARE(feld("txtGrenze_1")->text(), QStringLiteral(" .9"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
        QCOMPARE(bar->value(), 100);
        QCOMPARE(feld("txtGrenze_1")->text(), QStringLiteral(" 1"));
        // At the end of the range a click changes nothing and writes nothing.
        feld("txtGrenze_1")->setText("1");
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
        QCOMPARE(bar->value(), 100);
        QCOMPARE(feld("txtGrenze_1")->text(), QStringLiteral("1"));
    }

    // tafelIndex in the form state follows the number of the option clicked in the first group.
    void tafelWahl() {
        ctl<QRadioButton>("Option1_2")->click();
        QCOMPARE(fenster->formState().tafelIndex, 2);
        QVERIFY(!ctl<QRadioButton>("Option1_0")->isChecked());
        ctl<QRadioButton>("Option1_0")->click();
        QVERIFY(ctl<QRadioButton>("Option1_0")->isChecked());
        QCOMPARE(fenster->formState().tafelIndex, 0);
        // The three option groups are independent of each other.
        QVERIFY(ctl<QRadioButton>("Option2_1")->isChecked());
        QVERIFY(ctl<QRadioButton>("Option3_1")->isChecked());
        ctl<QRadioButton>("Option2_0")->click();
        QVERIFY(ctl<QRadioButton>("Option1_0")->isChecked());
        QVERIFY(ctl<QRadioButton>("Option3_1")->isChecked());
    }

    // The first generator option labels the three fields as plain variables, while the second
    // divides each by M.
    void generatorWahlBeschriftet() {
        ctl<QRadioButton>("Option3_0")->click();
        QCOMPARE(ctl<QLabel>("Label1_0")->text(), QStringLiteral("  x"));
        QCOMPARE(ctl<QLabel>("Label1_5")->text(), QStringLiteral("  y"));
        QCOMPARE(ctl<QLabel>("Label1_2")->text(), QStringLiteral("  z"));
        ctl<QRadioButton>("Option3_1")->click();
        QCOMPARE(ctl<QLabel>("Label1_0")->text(), QStringLiteral("x/M"));
        QCOMPARE(ctl<QLabel>("Label1_5")->text(), QStringLiteral("y/M"));
        QCOMPARE(ctl<QLabel>("Label1_2")->text(), QStringLiteral("z/M"));
    }
};

// Creates the application object that the widget tests need and runs every private slot in turn,
// with init and cleanup around each.
QTEST_MAIN(EingabenTest)
#include "eingaben_test.moc"
