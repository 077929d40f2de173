// "Datei → Generator eingeben…": the dialog with its values shown while typing and its
// refusals, and the window putting the values into the fields as loading a file does.
#include "Farbschema.h"
#include "FensterFixture.h"
#include "analyse/Lcg.h"
#include "app/formZufall.h"
#include "boards/Tafel.h"
#include "generatoreingabe/GeneratorEingabeDialog.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace tyvarin;

namespace {

const GanzGenerator knuth{6364136223846793005ULL, 1442695040888963407ULL, zweiHoch64, 1};

} // namespace

class GeneratorEingabeTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    static QLineEdit* eingabe(QDialog& d, int k) {
        return d.findChild<QLineEdit*>(QStringLiteral("txtEingabe_%1").arg(k));
    }
    static QString wert(QDialog& d, int k) {
        return d.findChild<QLabel*>(QStringLiteral("lblWert_%1").arg(k))->text();
    }
    static void tippen(QDialog& d, int k, const QString& text) {
        QLineEdit* f = eingabe(d, k);
        f->setFocus(Qt::MouseFocusReason);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        // Character by character with its text, as a keyboard types "³" or "−" too.
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

private slots:
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    // Beside each field its value as typed, or the reason it is refused.
    void wertBeimTippen_data() {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("angezeigt");
        QTest::newRow("zweiHoch64") << 2 << "2^64"
                                    << "= 18446744073709551616";
        QTest::newRow("mersenne") << 2 << "2^31-1"
                                  << "= 2147483647";
        QTest::newRow("produkt") << 0 << "16807*3"
                                 << "= 50421";
        QTest::newRow("zuGross") << 2 << "2^64+1"
                                 << "Wert größer als 2^64";
        QTest::newRow("komma") << 3 << "1.5"
                               << "nur ganze Zahlen";
        QTest::newRow("zeichen") << 1 << "7x"
                                 << "unerlaubtes Zeichen „x“";
        // What the keys 2 ^ 3 1 - 1 type on a German keyboard, where ^ is a dead key.
        QTest::newRow("deutscheTastatur") << 2 << "2³1-1"
                                          << "= 2147483647";
        QTest::newRow("minuszeichen") << 2 << "2³²−5"
                                      << "= 4294967291";
    }
    void wertBeimTippen() {
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(QString, angezeigt);
        GeneratorEingabeDialog d({" 3", " 7", " 23", " 1"}, fenster.get());
        d.show();
        QCOMPARE(wert(d, 2), QStringLiteral("= 23"));
        tippen(d, feld, text);
        QCOMPARE(wert(d, feld), angezeigt);
    }

    // A pasted text of thousands of brackets is cut to 100 characters and refused at once.
    void langerTextWirdGekuerzt() {
        GeneratorEingabeDialog d({" 3", " 7", " 23", " 1"}, fenster.get());
        d.show();
        eingabe(d, 2)->setFocus();
        eingabe(d, 2)->selectAll();
        eingabe(d, 2)->insert(QString(24000, QLatin1Char('(')));
        QCOMPARE(eingabe(d, 2)->text(), QString(100, QLatin1Char('(')));
        QCOMPARE(wert(d, 2), QStringLiteral("Ausdruck unvollständig"));
        tippen(d, 0, QString(98, QLatin1Char('-')) + QLatin1Char('1'));
        QCOMPARE(wert(d, 0), QStringLiteral("= 1"));

        // A longer text from the window's field is taken over whole, not cut to another
        // value (120 zeros and a 1 cut to 100 characters would read as 0).
        const QString lang = QString(120, QLatin1Char('0')) + QLatin1Char('1');
        GeneratorEingabeDialog mitLangem({" 3", " 7", " 23", lang}, fenster.get());
        QCOMPARE(eingabe(mitLangem, 3)->text(), lang);
        QCOMPARE(wert(mitLangem, 3), QStringLiteral("= 1"));
    }

    // The red of the refusals reads in a light and a dark colour scheme (contrast at least
    // 4.5:1 to the dialog's background); in the light one it is the dark red as before.
    void fehlerfarbeLesbar_data() {
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("hell") << false;
        QTest::newRow("dunkel") << true;
    }
    void fehlerfarbeLesbar() {
        QFETCH(bool, dunkel);
        const test::DunklesSchema schema(dunkel);
        GeneratorEingabeDialog d({" 3", " 7", " 23", " 1"}, fenster.get());
        d.show();
        tippen(d, 1, QStringLiteral("7x"));
        d.findChild<QPushButton*>(QStringLiteral("cmdUebernehmen"))->click();
        const QColor hintergrund = d.palette().color(QPalette::Window);
        for (const char* name : {"lblWert_1", "lblMeldung"}) {
            auto* l = d.findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY(!l->text().isEmpty());
            // The colour as drawn: the darkest or lightest pixel of the text.
            const QImage bild = l->grab().toImage();
            QColor schrift = hintergrund;
            for (int y = 0; y < bild.height(); ++y) {
                for (int x = 0; x < bild.width(); ++x) {
                    const QColor c = bild.pixelColor(x, y);
                    if (test::kontrast(c, hintergrund) > test::kontrast(schrift, hintergrund)) {
                        schrift = c;
                    }
                }
            }
            QVERIFY2(test::kontrast(schrift, hintergrund) >= 4.5, name);
            QVERIFY2(schrift.red() > schrift.green() + 60, name); // still red
            if (!dunkel) {
                QCOMPARE(schrift, QColor(0xB0, 0x00, 0x00));
            }
        }
    }

    // "Übernehmen" with a wrong field keeps the dialog open, names the field and puts the
    // cursor there; once right, the dialog closes with the exact values.
    void uebernehmenNurWennAllesStimmt() {
        GeneratorEingabeDialog d({" 3", " 7", " 23", " 1"}, fenster.get());
        d.show();
        QCOMPARE(eingabe(d, 0)->text(), QStringLiteral("3")); // the window's texts, trimmed
        tippen(d, 0, QStringLiteral("6364136223846793005"));
        tippen(d, 1, QStringLiteral("1442695040888963407"));
        tippen(d, 2, QStringLiteral("0"));
        tippen(d, 3, QStringLiteral("1")); // the cursor elsewhere than in the wrong field
        QTest::mouseClick(d.findChild<QPushButton*>("cmdUebernehmen"), Qt::LeftButton);
        QVERIFY(d.isVisible());
        QCOMPARE(d.findChild<QLabel*>("lblMeldung")->text(),
                 QStringLiteral("M: muss mindestens 1 sein"));
        QCOMPARE(d.focusWidget(), static_cast<QWidget*>(eingabe(d, 2)));
        QVERIFY(!d.ergebnis());
        QTest::keyClicks(eingabe(d, 2), "2^64");
        QVERIFY(d.findChild<QLabel*>("lblMeldung")->text().isEmpty());
        QTest::mouseClick(d.findChild<QPushButton*>("cmdUebernehmen"), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(d.ergebnis() == knuth);
    }

    void abbrechenGibtNichts() {
        GeneratorEingabeDialog d({" 3", " 7", " 23", " 1"}, fenster.get());
        d.show();
        QTest::mouseClick(d.findChild<QPushButton*>("cmdAbbrechen"), Qt::LeftButton);
        QVERIFY(!d.ergebnis());
    }

    // Every control of the dialog has a name for scripts and one for screen readers.
    void namen() {
        GeneratorEingabeDialog d({"", "", "", ""}, fenster.get());
        for (int k = 0; k < 4; ++k) {
            QVERIFY(!eingabe(d, k)->accessibleName().isEmpty());
            QVERIFY(!d.findChild<QLabel*>(QStringLiteral("lblWert_%1").arg(k))
                         ->accessibleName()
                         .isEmpty());
        }
        QCOMPARE(eingabe(d, 3)->accessibleName(), QStringLiteral("Startwert"));
        QCOMPARE(d.findChild<QPushButton*>("cmdUebernehmen")->text(), QStringLiteral("Übernehmen"));
    }

    // The menu entry: the dialog starts from the fields, and its values stand in a, b, M
    // and the start with all their digits; the seed of "intern" stays, nothing is shown.
    void wertInDieFelder() {
        feld("Text1_4")->setText(QStringLiteral("0.25"));
        dialoge->meldungenErlaubt = false;
        QString vorgabeM;
        dialoge->dialogAntworten.push_back([&](QDialog& d) {
            vorgabeM = eingabe(d, 2)->text();
            const QStringList werte{"6364136223846793005", "1442695040888963407", "2^64", "1"};
            for (int k = 0; k < 4; ++k) {
                tippen(d, k, werte[k]);
            }
            d.findChild<QPushButton*>("cmdUebernehmen")->click();
        });
        fenster->findChild<QAction*>("cmdGeneratorEingeben")->trigger();
        QCOMPARE(dialoge->dialogNamen.size(), 1);
        QCOMPARE(vorgabeM, QStringLiteral("23"));
        QCOMPARE(feld("Text1_0")->text(), QStringLiteral("6364136223846793005"));
        QCOMPARE(feld("Text1_1")->text(), QStringLiteral("1442695040888963407"));
        QCOMPARE(feld("Text1_2")->text(), QStringLiteral("18446744073709551616"));
        QCOMPARE(feld("Text1_3")->text(), QStringLiteral("1"));
        QCOMPARE(feld("Text1_4")->text(), QStringLiteral("0.25"));

        // The analysis reads them exactly: the full period 2^64.
        fenster->findChild<QAction*>("cmdPeriodeTheorie")->trigger();
        QVERIFY(ctl<Tafel>("picQuadrat_0")
                    ->gedruckt()
                    .contains(QStringLiteral("Periode: 18446744073709551616 ")));

        // Cancelled: nothing changes.
        QString vorgabeA;
        dialoge->dialogAntworten.push_back([&](QDialog& d) {
            vorgabeA = eingabe(d, 0)->text();
            tippen(d, 0, QStringLiteral("5"));
            d.findChild<QPushButton*>("cmdAbbrechen")->click();
        });
        fenster->findChild<QAction*>("cmdGeneratorEingeben")->trigger();
        QCOMPARE(vorgabeA, QStringLiteral("6364136223846793005"));
        QCOMPARE(feld("Text1_0")->text(), QStringLiteral("6364136223846793005"));
        QCOMPARE(feld("Text1_2")->text(), QStringLiteral("18446744073709551616"));
    }
};

QTEST_MAIN(GeneratorEingabeTest)
#include "generatoreingabe_test.moc"
