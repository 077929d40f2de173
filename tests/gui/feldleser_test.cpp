// One reader of the generator fields through the real window: the fields a = -3 and
// M = 1 give the generator a = 0, M = 2 in the list, the analysis, the pictures and the
// dialog "Generator eingeben"; the commands beyond the list and the plot leave the
// fields alone and name the correction in one sentence.
#include "FensterFixture.h"
#include "analyse/Lcg.h"
#include "boards/Tafel.h"
#include "generatoreingabe/GeneratorEingabeDialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

using namespace tyvarin;

namespace {

const QString satz = QStringLiteral("a = -3 wird wie bei „Liste“ als 0 gelesen, M = 1 als 2.");

} // namespace

class FeldleserTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    Tafel& tafel(int k) { return *ctl<Tafel>(QStringLiteral("picQuadrat_%1").arg(k)); }
    void ausloesen(const char* name) { fenster->findChild<QAction*>(name)->trigger(); }
    void generator(const QStringList& werte) {
        for (int k = 0; k < 4; ++k) {
            feld(QStringLiteral("Text1_%1").arg(k))->setText(werte[k]);
        }
    }
    QStringList feldTexte() {
        QStringList texte;
        for (int k = 0; k < 5; ++k) {
            texte << feld(QStringLiteral("Text1_%1").arg(k))->text();
        }
        return texte;
    }
    QStringList gedruckt(int k) {
        QStringList z = tafel(k).gedruckt();
        z.removeAll(QString());
        return z;
    }

private slots:
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() {
        QVERIFY(dialoge->meldungen.empty());
        fensterSchliessen();
    }

    void analyseBildUndListeLesenDenselbenGenerator() {
        // As a loaded file leaves them: no focus-lost pass.
        generator({"-3", "7", "1", "1"});
        const QStringList vorher = feldTexte();

        ausloesen("cmdPeriodeTheorie");
        const QStringList analyse = gedruckt(0);
        QCOMPARE(analyse.value(0), satz);
        QCOMPARE(analyse.value(1), QStringLiteral("a = 0, b = 7, M = 2, x(0) = 1"));
        QCOMPARE(feldTexte(), vorher);

        ctl<QRadioButton>("Option1_1")->click();
        ausloesen("cmdBitmuster");
        const QString bild = gedruckt(1).join(QLatin1Char(' '));
        QVERIFY2(bild.contains(QStringLiteral("a = 0, b = 7, M = 2, x(0) = 1")), qPrintable(bild));
        QVERIFY2(bild.contains(satz), qPrintable(bild));
        QCOMPARE(feldTexte(), vorher);

        // The list writes the corrections into the fields and runs the same generator:
        // x(n) = (0·x + 7) mod 2 = 1.
        ctl<QRadioButton>("Option1_0")->click();
        QTest::mouseClick(ctl("Command4"), Qt::LeftButton);
        QCOMPARE(feld("Text1_0")->text(), QStringLiteral("0"));
        QCOMPARE(feld("Text1_2")->text(), QStringLiteral("2"));
        const QStringList liste = ctl<QPlainTextEdit>("txtListe")
                                      ->toPlainText()
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!liste.isEmpty());
        for (const QString& zeile : liste) {
            QCOMPARE(zeile.trimmed(), QStringLiteral("1"));
        }

        // Afterwards the analysis needs no correction and reports the same generator.
        ausloesen("cmdPeriodeTheorie");
        QCOMPARE(gedruckt(0).value(0), QStringLiteral("a = 0, b = 7, M = 2, x(0) = 1"));
        QCOMPARE(gedruckt(0), analyse.mid(1));
    }

    void dialogBeginntMitDemGelesenenGenerator_data() {
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<QStringList>("vorgabe");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("korrigiert")
            << QStringList{"-3", "7", "1", "1"} << QStringList{"0", "7", "2", "1"} << satz;
        QTest::newRow("ganzInJederSchreibweise")
            << QStringList{"7.000", "2.5e1", " 18446744073709551557", "1E3"}
            << QStringList{"7", "25", "18446744073709551557", "1000"} << QString();
        QTest::newRow("nichtGanz")
            << QStringList{"2.5", "1e1", "23", "1"} << QStringList{"2.5", "10", "23", "1"}
            << QStringLiteral("Das Feld a hält „2.5“: „Generator eingeben“ braucht ganze Zahlen "
                              "von 0 bis 2^64.");
    }
    void dialogBeginntMitDemGelesenenGenerator() {
        QFETCH(QStringList, felder);
        QFETCH(QStringList, vorgabe);
        QFETCH(QString, hinweis);
        generator(felder);
        QStringList gezeigt;
        QString befund;
        dialoge->dialogAntworten.push_back([&](QDialog& d) {
            for (int k = 0; k < 4; ++k) {
                gezeigt << d.findChild<QLineEdit*>(QStringLiteral("txtEingabe_%1").arg(k))->text();
            }
            befund = d.findChild<QLabel*>(QStringLiteral("lblMeldung"))->text();
            d.reject();
        });
        ausloesen("cmdGeneratorEingeben");
        QCOMPARE(dialoge->dialogNamen, QStringList{QStringLiteral("dlgGeneratorEingeben")});
        QCOMPARE(gezeigt, vorgabe);
        QCOMPARE(befund, hinweis);
        QCOMPARE(feldTexte().mid(0, 4), felder);
    }

    // The dialog shows the reader's reason until a field changes.
    void dialogZeigtDenBefund() {
        const QString befund = QStringLiteral("Das Feld a hält „2.5“: „Generator eingeben“ braucht "
                                              "ganze Zahlen von 0 bis 2^64.");
        GeneratorEingabeDialog d({"2.5", "7", "23", "1"}, fenster.get(), befund);
        auto* meldung = d.findChild<QLabel*>(QStringLiteral("lblMeldung"));
        QCOMPARE(meldung->text(), befund);
        d.findChild<QLineEdit*>(QStringLiteral("txtEingabe_0"))->setText(QStringLiteral("2"));
        QCOMPARE(meldung->text(), QString());
    }

    // "Graphik" with M = 2^64 - 59, whose double is 2^64: a generator that stays at
    // 2^63 - 29, just above M/2, lies inside x, y and z from 0.5 on; 2^63 - 30 below it.
    void graphikMitExaktenGrenzen_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<float>("prozent");
        QTest::newRow("knappUeberDerMitte") << "9223372036854775779" << 100.0f;
        QTest::newRow("knappUnterDerMitte") << "9223372036854775778" << 0.0f;
    }
    void graphikMitExaktenGrenzen() {
        QFETCH(QString, start);
        QFETCH(float, prozent);
        generator({"1", "0", "18446744073709551557", start});
        feld("txtN")->setText(QStringLiteral("200"));
        for (int k = 0; k < 6; ++k) {
            feld(QStringLiteral("txtGrenze_%1").arg(k))
                ->setText(k % 2 == 0 ? QStringLiteral("0.5") : QStringLiteral("1"));
        }
        QTest::mouseClick(ctl("Command1"), Qt::LeftButton);
        QCOMPARE(fenster->formState().trefferProzent, prozent);
    }
};

QTEST_MAIN(FeldleserTest)
#include "feldleser_test.moc"
