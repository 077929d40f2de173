// What a screen reader gets from the window: every control's accessible name and
// role, and a board's printed text as its description.
#include "FensterFixture.h"
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "barrierefreiheit/ZugangsNamen.h"
#include "boards/Tafel.h"
#include "oberflaeche/Texte.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace tyvarin;

namespace {

// Looks up the accessibility interface Qt gives a widget. A widget without one ends the whole run
// through qFatal rather than failing one test, so callers use the result without checking it.
QAccessibleInterface* zugang(QObject* objekt) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(objekt);
    if (!iface) {
        qFatal("keine Schnittstelle für %s", qPrintable(objekt->objectName()));
    }
    return iface;
}

} // namespace

// Each test function gets a fresh window from init and has it closed in cleanup, so a board chosen
// or a field typed in one test never carries into the next.
class BarrierefreiheitTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    // The Description text is read out beside the name; for a board it is the text printed on it,
    // for a button an explanation of what it does.
    QString beschreibung(const QString& name) {
        return zugang(ctl(name))->text(QAccessible::Description);
    }

private slots:
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    // Each row pairs an objectName with the accessible name and role the control must report; the
    // names are compared whole, so a name that differs only in a word fails.
    void namenUndRollen_data() {
        QTest::addColumn<QString>("objekt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("rolle");
        QTest::newRow("a") << "Text1_0"
                           << "a" << QAccessible::EditableText;
        QTest::newRow("M") << "Text1_2"
                           << "M" << QAccessible::EditableText;
        QTest::newRow("Startwert") << "Text1_3"
                                   << "Startwert" << QAccessible::EditableText;
        QTest::newRow("Startwert intern") << "Text1_4"
                                          << "Startwert intern" << QAccessible::EditableText;
        QTest::newRow("Listenlänge") << "txtN"
                                     << "Listenlänge" << QAccessible::EditableText;
        QTest::newRow("y min") << "txtGrenze_2"
                               << "y min" << QAccessible::EditableText;
        QTest::newRow("z max") << "txtGrenze_5"
                               << "z max" << QAccessible::EditableText;
        QTest::newRow("Pfeile x min") << "vscGrenze_0"
                                      << "x min verstellen" << QAccessible::ScrollBar;
        QTest::newRow("Graphik") << "Command1"
                                 << "Graphik" << QAccessible::Button;
        QTest::newRow("Tafel wischen") << "Command2"
                                       << "Tafel wischen" << QAccessible::Button;
        QTest::newRow("ggT") << "Command3"
                             << "ggT(a,M)" << QAccessible::Button;
        QTest::newRow("mit Spur") << "Check1"
                                  << "mit Spur" << QAccessible::CheckBox;
        QTest::newRow("intern") << "Option3_0"
                                << "intern" << QAccessible::RadioButton;
        QTest::newRow("Punktstärke") << "Option2_2"
                                     << "Punktstärke 3" << QAccessible::RadioButton;
        QTest::newRow("Tafelwahl") << "Option1_2"
                                   << "Tafel 3 wählen" << QAccessible::RadioButton;
        QTest::newRow("Tafel 1") << "picQuadrat_0"
                                 << "Tafel 1" << QAccessible::Graphic;
        QTest::newRow("Tafel 4") << "picQuadrat_3"
                                 << "Tafel 4" << QAccessible::Graphic;
        QTest::newRow("Zufallszahlen") << "txtListe"
                                       << "Zufallszahlen" << QAccessible::EditableText;
        QTest::newRow("Periodenlänge") << "txtPeriode"
                                       << "Periodenlänge" << QAccessible::EditableText;
    }
    void namenUndRollen() {
        QFETCH(QString, objekt);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, rolle);
        // ctl ends the run if the object is missing, so a row with a wrong objectName stops
        // everything rather than failing alone.
        QAccessibleInterface* iface = zugang(ctl(objekt));
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->role(), rolle);
    }

    // Every control a user reaches with the keyboard or reads has a name of its own,
    // and every row of the table names a control of the window.
    void jedesSteuerelementHatEinenNamen() {
        // First direction: every row of the name table must match a child widget by objectName; a
        // row naming no control fails and prints that name.
        for (const ZugangsName& eintrag : zugangsNamen()) {
            const QString name = alsQString(eintrag.objektName);
            QVERIFY2(fenster->findChild<QWidget*>(name), qPrintable(name));
        }
        QHash<QString, QString> vergeben;
        // Second direction: only widgets that take focus and are buttons, line edits, plain text
        // edits or scroll bars count as operable, plus every board even without focus; inherits by
        // class name needs no header for those types.
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            const bool bedienbar =
                w->focusPolicy() != Qt::NoFocus &&
                (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                 w->inherits("QPlainTextEdit") || w->inherits("QScrollBar"));
            if (!bedienbar && !qobject_cast<Tafel*>(w)) {
                continue;
            }
            const QString name = zugang(w)->text(QAccessible::Name);
            // A name must not be empty and must hold no '&', the mnemonic marker of a caption.
            QVERIFY2(!name.isEmpty() && !name.contains('&'), qPrintable(w->objectName()));
            // vergeben maps each name to the first widget that had it, so a duplicate reports both
            // objectNames.
            QVERIFY2(!vergeben.contains(name),
                     qPrintable(name + ": " + w->objectName() + ", " + vergeben.value(name)));
            vergeben.insert(name, w->objectName());
        }
    }

    // Buttons whose caption does not say what they do tell it in their description.
    void beschreibungenDerKnoepfe() {
        // Only substrings are checked; the full descriptions may say more.
        QVERIFY(beschreibung("Command2").contains("aktive Tafel"));
        QVERIFY(beschreibung("Command5").contains("Primzahl"));
        QVERIFY(beschreibung("Option1_3").contains("Tafel 4"));
    }

    // A board reads out what is printed on it, current after every print and wipe.
    void tafelBeschreibungIstDerGedruckteText() {
        // Board 2 starts with no text. Clicking Option1_1 makes it the active board, so the ggT
        // report for M = 18 and a = 12, giving 6, lands there while board 1 stays empty.
        QCOMPARE(beschreibung("picQuadrat_1"), QString());
        ctl<QRadioButton>("Option1_1")->click();
        feld("Text1_0")->setText("12");
        feld("Text1_2")->setText("18");
        ctl<QPushButton>("Command3")->click();
        QCOMPARE(beschreibung("picQuadrat_1"),
                 QStringLiteral("ggT von 18 und 12\n------------------------------\n6"));
        QCOMPARE(beschreibung("picQuadrat_0"), QString());

        // The prime test replaces the ggT text rather than adding to it: it factors M = 18 into 2
        // 3 3.
        ctl<QPushButton>("Command5")->click();
        QCOMPARE(beschreibung("picQuadrat_1"),
                 QStringLiteral("Primzahltest für 18\n-----------------------------\n"
                                "Zerlegung in Faktoren:\n2 3 3\n18 ist zerlegbar"));

        // Wiping the active board empties its description at once.
        ctl<QPushButton>("Command2")->click();
        QCOMPARE(beschreibung("picQuadrat_1"), QString());

        // The list's table, the columns as single blanks; then the percentage label.
        feld("Text1_0")->setText("3");
        // With a = 3, M = 23 and b and start at 7 and 1, x(n+1) = 3x(n) + 7 mod 23 runs 10, 14, 3,
        // 16, 9, 11, 17, 12, 20, 21, 1 and then 10, 14 again; the description joins each row's
        // columns with single blanks.
        feld("Text1_2")->setText("23");
        ctl<QPushButton>("Command4")->click();
        QCOMPARE(beschreibung("picQuadrat_1"),
                 QStringLiteral("10 14 3 16 9\n11 17 12 20 21\n1\n10 14"));
        ctl<QPushButton>("Command2")->click();
        ctl<QPushButton>("Command1")->click();
        // After a wipe the plot adds no dots to the text, so only the percentage label remains.
        QCOMPARE(beschreibung("picQuadrat_1"), QStringLiteral("100 %"));
    }
};

// QTEST_MAIN creates the application and runs every private slot in order. The moc include is
// needed because this Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(BarrierefreiheitTest)
#include "barrierefreiheit_test.moc"
