// The gcd and primality reports and the wipe button, through the real window:
// what stands on the active board.
#include "FensterFixture.h"
#include "app/formZufall.h"
#include "boards/Tafel.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace tyvarin;

// Runs the gcd and primality reports and the wipe button on the real main window and reads back
// the lines printed on the boards.
class WerkzeugeTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    // Boards are found by index in their name, picQuadrat_0, picQuadrat_1 and so on.
    Tafel* tafel(int k) { return ctl<Tafel>(QStringLiteral("picQuadrat_%1").arg(k)); }
    void klick(const char* name) { QTest::mouseClick(ctl(QLatin1String(name)), Qt::LeftButton); }
    // The printed lines without the empty one that the last line end opens.
    static QStringList zeilen(const Tafel* t) {
        // After the last line end a new, empty line starts, and it is dropped here so the expected
        // lists need no trailing "".
        QStringList z = t->gedruckt();
        if (!z.isEmpty() && z.last().isEmpty()) {
            z.removeLast();
        }
        return z;
    }

private slots:
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() {
        // Every test must end without a message box; a test that expects none fails here if one
        // appeared.
        QVERIFY(dialoge->meldungen.empty());
        fensterSchliessen();
    }

    void ggT_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("M");
        QTest::addColumn<QStringList>("bericht");
        const QString linie(30, '-');
        // The report names M first and a second: a = 3, M = 23 prints "ggT von 23  und  3 ".
        QTest::newRow("start") << "3"
                               << "23" << QStringList{"ggT von 23  und  3 ", linie, " 1 "};
        QTest::newRow("zwoelfAchtzehn")
            << "12"
            << "18" << QStringList{"ggT von 18  und  12 ", linie, " 6 "};
        QTest::newRow("achtzehnZwoelf")
            << "18"
            << "12" << QStringList{"ggT von 12  und  18 ", linie, " 6 "};
        // With a = 0 the result is M itself.
        QTest::newRow("aNull") << "0"
                               << "23" << QStringList{"ggT von 23  und  0 ", linie, " 23 "};
        QTest::newRow("aGleichM") << "23"
                                  << "23" << QStringList{"ggT von 23  und  23 ", linie, " 23 "};
        QTest::newRow("mEins") << "3"
                               << "1" << QStringList{"ggT von 1  und  3 ", linie, " 1 "};
        QTest::newRow("gross") << "999999999"
                               << "999999998"
                               << QStringList{"ggT von 999999998  und  999999999 ", linie, " 1 "};
        // Whole texts beyond 2^53 keep every digit; 2^53 - 111 is prime.
        QTest::newRow("jenseitsZweiHoch53")
            << "27021597764222643"
            << "9007199254740881"
            << QStringList{"ggT von 9007199254740881  und  27021597764222643 ", linie,
                           " 9007199254740881 "};
        // The M of this row is above 2^63, so reading it as a signed 64-bit value would not work.
        QTest::newRow("zweiHoch64Minus59")
            << "6364136223846793005"
            << "18446744073709551557"
            << QStringList{"ggT von 18446744073709551557  und  6364136223846793005 ", linie, " 1 "};
        // M = 0 and M = 2.5 both lead to the range message in place of a result.
        QTest::newRow("mNullAusDatei")
            << "3"
            << "0"
            << QStringList{"ggT von 0  und  3 ", linie, "M muss eine ganze Zahl von",
                           "1 bis 2^64 sein."};
        QTest::newRow("mGebrochenAusDatei")
            << "3"
            << "2.5"
            << QStringList{"ggT von 2.5  und  3 ", linie, "M muss eine ganze Zahl von",
                           "1 bis 2^64 sein."};
    }
    void ggT() {
        QFETCH(QString, a);
        QFETCH(QString, M);
        QFETCH(QStringList, bericht);
        // As a loaded file leaves them: no focus-lost check runs.
        ctl<QLineEdit>("Text1_0")->setText(a);
        ctl<QLineEdit>("Text1_2")->setText(M);
        // Selects board 1 as the active one; the report must appear there while board 0 stays
        // empty.
        ctl<QRadioButton>("Option1_1")->click();
        fenster->Command3_Click();
        QCOMPARE(zeilen(tafel(1)), bericht);
        // The report leaves board 1's coordinate width at 100.
        QCOMPARE(tafel(1)->koordinaten().breite, 100.0f);
        QVERIFY(zeilen(tafel(0)).isEmpty());
    }

    void primzahl_data() {
        QTest::addColumn<QString>("M");
        QTest::addColumn<QStringList>("faktorZeilen");
        QTest::addColumn<QString>("urteil");
        QTest::newRow("start") << "23" << QStringList{" 23 "} << " 23 ist eine Primzahl";
        QTest::newRow("zwoelf") << "12" << QStringList{" 2  2  3 "} << " 12 ist zerlegbar";
        QTest::newRow("zwei") << "2" << QStringList{" 2 "} << " 2 ist eine Primzahl";
        QTest::newRow("acht") << "8" << QStringList{" 2  2  2 "} << " 8 ist zerlegbar";
        QTest::newRow("eins") << "1" << QStringList{} << " 1 ist eine Primzahl";
        QTest::newRow("grossePrimzahl")
            << "999999937" << QStringList{" 999999937 "} << " 999999937 ist eine Primzahl";
        QTest::newRow("jenseitsZweiHoch53")
            << "9007199254740881" << QStringList{" 9007199254740881 "}
            << " 9007199254740881 ist eine Primzahl";
        QTest::newRow("dreimalJenseitsZweiHoch53")
            << "27021597764222643" << QStringList{" 3  9007199254740881 "}
            << " 27021597764222643 ist zerlegbar";
        QTest::newRow("zweiHoch64Minus59")
            << "18446744073709551557" << QStringList{" 18446744073709551557 "}
            << " 18446744073709551557 ist eine Primzahl";
        QTest::newRow("neunNeunen")
            << "999999999" << QStringList{" 3  3  3  3  37  333667 "} << " 999999999 ist zerlegbar";
    }
    void primzahl() {
        QFETCH(QString, M);
        QFETCH(QStringList, faktorZeilen);
        QFETCH(QString, urteil);
        ctl<QLineEdit>("Text1_2")->setText(M);
        klick("Command5");
        // The heading has one space between "für" and the number; for M = 23 it reads
        // "Primzahltest für 23 ", followed by a row of 29 dashes.
        QStringList erwartet{"Primzahltest für " + M + " ", QString(29, '-'),
                             "Zerlegung in Faktoren:", ""};
        erwartet << faktorZeilen << ""
                 << "" << urteil;
        QCOMPARE(zeilen(tafel(0)), erwartet);
    }

    // 2^29 prints 29 factors; a line ends right after the factor that takes the
    // text position past 70 units of the 100 wide board, and not before.
    void vieleFaktorenBrechenBei70Um() {
        ctl<QLineEdit>("Text1_2")->setText("536870912");
        klick("Command5");
        const QStringList z = zeilen(tafel(0));
        QCOMPARE(z.last(), QStringLiteral(" 536870912 ist zerlegbar"));
        // Drops the four lines before the factors and the three after them: two empty lines and
        // the verdict. With 3 factor lines the report has 10 lines, and mid(4, 3) takes exactly
        // those three.
        const QStringList faktoren = z.mid(4, z.size() - 7);
        QVERIFY2(faktoren.size() >= 2, qPrintable(z.join('|')));
        // Each factor prints as the three characters " 2 ", so the joined lines must give 29
        // copies of them and nothing more.
        QCOMPARE(faktoren.join(QString()), QStringLiteral(" 2 ").repeated(29));
        // Each line printed again factor by factor on the cleared board.
        Tafel* t = tafel(0);
        for (int k = 0; k < faktoren.size(); ++k) {
            // Starts each line again from the report's first position, so textX counts only the
            // factors of that line.
            t->berichtBeginnen();
            const auto anzahl = faktoren[k].size() / 3;
            for (qsizetype f = 1; f <= anzahl; ++f) {
                t->drucke({Zahl::doppelt(2.0)}, Zeilenende::nein);
                const bool letzteZeile = k + 1 == faktoren.size();
                // The position passes 70 exactly after the last factor of every line except the
                // final one, and at no other factor.
                QVERIFY2(
                    (t->textX() > 70.0) == (f == anzahl && !letzteZeile),
                    qPrintable(
                        QStringLiteral("Zeile %1, Faktor %2: %3").arg(k).arg(f).arg(t->textX())));
            }
        }
    }

    void mNullAusDateiOhneEndlosschleife() {
        ctl<QLineEdit>("Text1_2")->setText("-5");
        klick("Command5");
        const QStringList z = zeilen(tafel(0));
        // A negative number takes the space after "für" for its minus sign.
        QCOMPARE(z.first(), QStringLiteral("Primzahltest für-5 "));
        // The range message must still end the report, so the command stops instead of looping.
        QCOMPARE(z.last(), QStringLiteral("1 bis 2^64 sein."));
    }

    void wischenLeertNurDieAktiveTafel() {
        klick("Command5"); // a report on board 0
        ctl<QRadioButton>("Option1_2")->click();
        klick("Command3"); // and one on board 2
        // A copy is kept, so the later drawing on board 2 cannot alter the image compared at the
        // end.
        const QImage vorher = tafel(0)->bild().copy();
        klick("Command4"); // lists and a table on board 2
        QVERIFY(!ctl<QPlainTextEdit>("txtListe")->toPlainText().isEmpty());
        // Wiping must empty both text lists and board 2, which is the active board.
        klick("Command2");
        QVERIFY(ctl<QPlainTextEdit>("txtListe")->toPlainText().isEmpty());
        QVERIFY(ctl<QPlainTextEdit>("txtPeriode")->toPlainText().isEmpty());
        QCOMPARE(zeilen(tafel(2)), QStringList{});
        const QImage leer = tafel(2)->bild();
        // Every third pixel in both directions must show the board's background colour.
        for (int y = 0; y < leer.height(); y += 3) {
            for (int x = 0; x < leer.width(); x += 3) {
                QCOMPARE(leer.pixelColor(x, y), tafel(2)->hintergrundfarbe());
            }
        }
        // Board 0 is not the active board, so its report must stay exactly as it was.
        QCOMPARE(tafel(0)->bild(), vorher);
        QCOMPARE(ctl<QLineEdit>("Text1_3")->text(), QStringLiteral(" 14"));
        QVERIFY(ctl<QRadioButton>("Option2_1")->isChecked());
    }

    void berichtBeginntObenLinks() {
        klick("Command4"); // a table that moves the print position down
        klick("Command3");
        const QImage bild = tafel(0)->bild();
        // Ink in the top rows: the heading starts at the top-left corner.
        bool tinte = false;
        // Looks for the exact ink colour in the top 8 rows and the left 40 columns, where the
        // heading must start even after the table moved the print position down.
        for (int y = 0; y < 8 && !tinte; ++y) {
            for (int x = 0; x < 40 && !tinte; ++x) {
                tinte = bild.pixelColor(x, y) == tafel(0)->zeichenfarbe();
            }
        }
        QVERIFY(tinte);
    }
};

QTEST_MAIN(WerkzeugeTest)
#include "werkzeuge_test.moc"
