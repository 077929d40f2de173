// The multi-line text box: its text as the program holds it (CR LF) and what it
// shows, also when appends arrive faster than the screen and split a line end.
#include "app/Steuerelemente.h"

#include <QtTest>

using namespace tyvarin;

class MehrzeilenfeldTest : public QObject {
    Q_OBJECT

private slots:
    void anhaengenZeigtSichBeimNaechstenDurchlauf() {
        Mehrzeilenfeld feld;
        feld.anhaengen(QStringLiteral(" 10\r\n"));
        feld.anhaengen(QStringLiteral(" 14\r"));
        QCOMPARE(feld.text(), QStringLiteral(" 10\r\n 14\r"));
        QCOMPARE(feld.text().size(), 9); // CR and LF are a character each
        QCoreApplication::processEvents();
        QCOMPARE(feld.toPlainText(), QStringLiteral(" 10\n 14"));
        feld.anhaengen(QStringLiteral("\nusw."));
        feld.anzeigen();
        QCOMPARE(feld.toPlainText(), QStringLiteral(" 10\n 14\nusw."));
        QCOMPARE(feld.text(), QStringLiteral(" 10\r\n 14\r\nusw."));
    }

    void setzenVerwirftAusstehendes() {
        Mehrzeilenfeld feld;
        feld.anhaengen(QStringLiteral(" 1\r\n"));
        feld.setText(QString());
        QCoreApplication::processEvents();
        QCOMPARE(feld.text(), QString());
        QCOMPARE(feld.toPlainText(), QString());
    }

    void tippenAendertDenGehaltenenText() {
        Mehrzeilenfeld feld;
        feld.setText(QStringLiteral(" 11\r\n"));
        feld.moveCursor(QTextCursor::End);
        QTest::keyClicks(&feld, QStringLiteral("22"));
        QCOMPARE(feld.text(), QStringLiteral(" 11\r\n22"));
    }
};

QTEST_MAIN(MehrzeilenfeldTest)
#include "mehrzeilenfeld_test.moc"
