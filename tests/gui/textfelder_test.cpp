// The text boxes with the key events, clipboards and input methods a real X
// server delivers: Delete carries U+007F, Alt combinations carry their letter,
// the clipboard may be empty, text may arrive with line breaks.
#include "FensterFixture.h"
#include "app/formZufall.h"
#include "files/Beispiele.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest>

using namespace tyvarin;

class TextfelderTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    // A key press and release with the text an X server gives the key.
    static void taste(QWidget* w, Qt::Key key, const QString& text,
                      Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QKeyEvent druck(QEvent::KeyPress, key, mod, text);
        QSpontaneKeyEvent::setSpontaneous(&druck);
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, key, mod, text);
        QApplication::sendEvent(w, &los);
    }
    static QString inhalt(QWidget* w) {
        if (auto* liste = qobject_cast<QPlainTextEdit*>(w)) {
            return liste->toPlainText();
        }
        return qobject_cast<QLineEdit*>(w)->text();
    }

private slots:
    void init() { QVERIFY(fensterAktivOeffnen()); }
    void cleanup() {
        fensterSchliessen();
        QGuiApplication::clipboard()->clear();
    }

    void startFokusAufDemErstenKnopf() { QCOMPARE(QApplication::focusWidget(), ctl("Command2")); }

    // An empty clipboard, or one without text, pastes nothing in any text box.
    void einfuegenOhneText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("mitBild");
        QTest::addColumn<int>("taste"); // with its modifier
        const int strgV = Qt::ControlModifier | Qt::Key_V;
        const int umschaltEinfg = Qt::ShiftModifier | Qt::Key_Insert;
        for (const char* name : {"txtListe", "txtPeriode", "Text1_0", "txtGrenze_0"}) {
            QTest::addRow("%s_leer", name) << name << false << strgV;
            QTest::addRow("%s_leerUmschalt", name) << name << false << umschaltEinfg;
            QTest::addRow("%s_nurBild", name) << name << true << strgV;
        }
    }
    void einfuegenOhneText() {
        QFETCH(QString, name);
        QFETCH(bool, mitBild);
        QFETCH(int, taste);
        if (mitBild) {
            auto* daten = new QMimeData;
            daten->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
            QGuiApplication::clipboard()->setMimeData(daten);
        } else {
            QGuiApplication::clipboard()->clear();
        }
        QWidget* w = ctl(name);
        w->setFocus();
        const QString vorher = inhalt(w);
        QTest::keyClick(w, static_cast<Qt::Key>(taste & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(taste & Qt::KeyboardModifierMask));
        QCOMPARE(inhalt(w), vorher);
    }

    // Keys as an X server sends them: editing keys edit, every character typed
    // passes the field's filter, Alt with a letter that is no access key types nothing.
    void tastenWieVomXServer_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("danach"); // start "23", cursor after the "2"
        const int alt = Qt::AltModifier;
        for (const char* name : {"Text1_2", "txtN"}) {
            QTest::addRow("%s_entf", name) << name << int(Qt::Key_Delete) << "\x7f" << 0 << "2";
            QTest::addRow("%s_rueck", name) << name << int(Qt::Key_Backspace) << "\b" << 0 << "3";
            QTest::addRow("%s_altX", name) << name << int(Qt::Key_X) << "x" << alt << "23";
            QTest::addRow("%s_altMinus", name) << name << int(Qt::Key_Minus) << "-" << alt << "23";
            QTest::addRow("%s_altZiffer", name) << name << int(Qt::Key_5) << "5" << alt << "23";
            QTest::addRow("%s_emoji", name)
                << name << int(Qt::Key_unknown) << QString::fromUtf8("\U0001F600") << 0 << "23";
            QTest::addRow("%s_ziffer", name) << name << int(Qt::Key_5) << "5" << 0 << "253";
        }
        QTest::newRow("Text1_2_komma") << "Text1_2" << int(Qt::Key_Comma) << "," << 0 << "2.3";
        QTest::newRow("txtN_komma") << "txtN" << int(Qt::Key_Comma) << "," << 0 << "23";
        QTest::newRow("grenzeEmoji")
            << "txtGrenze_0" << int(Qt::Key_unknown) << QString::fromUtf8("\U0001F600") << 0
            << QString::fromUtf8("2\U0001F6003");
        QTest::newRow("grenzeEntf") << "txtGrenze_0" << int(Qt::Key_Delete) << "\x7f" << 0 << "2";
        // A German keyboard's decimal key, on the main block and the keypad, types ",":
        // the limits take it as the point; every other character goes in as typed.
        QTest::newRow("grenzeKomma") << "txtGrenze_0" << int(Qt::Key_Comma) << "," << 0 << "2.3";
        QTest::newRow("grenzeZiffernblockKomma")
            << "txtGrenze_3" << int(Qt::Key_Comma) << "," << int(Qt::KeypadModifier) << "2.3";
        QTest::newRow("grenzePunkt") << "txtGrenze_5" << int(Qt::Key_Period) << "." << 0 << "2.3";
        QTest::newRow("grenzeBuchstabe") << "txtGrenze_1" << int(Qt::Key_X) << "x" << 0 << "2x3";
        QTest::newRow("grenzeRueck") << "txtGrenze_2" << int(Qt::Key_Backspace) << "\b" << 0 << "3";
    }
    void tastenWieVomXServer() {
        QFETCH(QString, name);
        QFETCH(int, taste);
        QFETCH(QString, text);
        QFETCH(int, mod);
        QFETCH(QString, danach);
        QLineEdit* f = feld(name);
        f->setFocus();
        f->setText(QStringLiteral("23"));
        f->setCursorPosition(1);
        TextfelderTest::taste(f, static_cast<Qt::Key>(taste), text, Qt::KeyboardModifiers(mod));
        QCOMPARE(f->text(), danach);
    }

    // A character composed by an input method is typed as well.
    void eingabemethodeGehtDurchDenFilter() {
        QLineEdit* f = feld("Text1_0");
        f->setFocus();
        f->clear();
        QInputMethodEvent zusammengesetzt(QString(), {});
        zusammengesetzt.setCommitString(QString::fromUtf8("1é,x2"));
        QApplication::sendEvent(f, &zusammengesetzt);
        QCOMPARE(f->text(), QStringLiteral("1.2"));
    }

    // A single-line field never holds a CR or LF, whichever way the text came in.
    void keinZeilenumbruch_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("danach");
        for (const char* weg :
             {"strgV", "umschaltEinfg", "mittlereTaste", "eingabemethode", "setText"}) {
            QTest::addRow("grenze_%s", weg) << "txtGrenze_0" << weg << "0.25\n"
                                            << "0.25";
            QTest::addRow("generator_%s", weg) << "Text1_0" << weg << "1\r\n2\r"
                                               << "12";
        }
    }
    void keinZeilenumbruch() {
        QFETCH(QString, name);
        QFETCH(QString, weg);
        QFETCH(QString, text);
        QFETCH(QString, danach);
        QLineEdit* f = feld(name);
        f->setFocus();
        f->clear();
        QClipboard* ablage = QGuiApplication::clipboard();
        if (weg == "strgV") {
            ablage->setText(text);
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        } else if (weg == "umschaltEinfg") {
            ablage->setText(text);
            QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (weg == "mittlereTaste") {
            if (!ablage->supportsSelection()) {
                QSKIP("Keine Auswahl-Zwischenablage auf dieser Plattform");
            }
            ablage->setText(text, QClipboard::Selection);
            QTest::mouseClick(f, Qt::MiddleButton);
        } else if (weg == "eingabemethode") {
            QInputMethodEvent e(QString(), {});
            e.setCommitString(text);
            QApplication::sendEvent(f, &e);
        } else {
            f->setText(text);
        }
        QCOMPARE(f->text(), danach);
    }

    // A long value the program writes into a field shows from its first digits, also
    // where it writes the same text again; a field being typed into keeps its cursor
    // where the typing is.
    void langerWertZeigtSeinenAnfang() {
        const auto liste = beispiele();
        const auto knuth = std::find_if(liste.begin(), liste.end(), [](const Beispiel& b) {
            return b.zeilen[7] == "6364136223846793005";
        });
        QVERIFY(knuth != liste.end());
        dialoge->meldungenErlaubt = true; // the example's comment
        fenster->cmdBeispiel_Click(static_cast<std::size_t>(knuth - liste.begin()));
        dialoge->meldungenErlaubt = false;
        const auto amAnfang = [this] {
            return feld("Text1_0")->cursorPosition() == 0 &&
                   feld("Text1_1")->cursorPosition() == 0 && feld("Text1_2")->cursorPosition() == 0;
        };
        QVERIFY(amAnfang());
        // Leaving a field writes every generator field back, most with the same text.
        feld("Text1_0")->setFocus();
        feld("Text1_3")->setFocus();
        QCOMPARE(QApplication::focusWidget(), feld("Text1_3"));
        QVERIFY(amAnfang());
        feld("txtN")->setText("10");
        QTest::mouseClick(ctl("Command1"), Qt::LeftButton);
        QVERIFY(amAnfang());
        QLineEdit* start = feld("Text1_3");
        QVERIFY(start->text().size() > 15);
        QCOMPARE(start->cursorPosition(), 0);

        QLineEdit* a = feld("Text1_0");
        a->setFocus();
        QTest::keyClick(a, Qt::Key_End);
        QTest::keyClicks(a, "7");
        QCOMPARE(a->text(), QStringLiteral("63641362238467930057"));
        QCOMPARE(a->cursorPosition(), a->text().size());
    }
};

QTEST_MAIN(TextfelderTest)
#include "textfelder_test.moc"
