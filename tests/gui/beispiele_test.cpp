// The examples of the menu "Datei" and the ten-digit values that files and
// examples bring: what the fields show, the comment, and what a focus loss keeps.
#include "FensterFixture.h"
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "files/Beispiele.h"
#include "files/GeneratorDatei.h"
#include "oberflaeche/Texte.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tyvarin;
using Symbol = Dialoge::Symbol;

namespace {

const QStringList dateiFelder{"txtN",        "txtGrenze_0", "txtGrenze_1", "txtGrenze_2",
                              "txtGrenze_3", "txtGrenze_4", "txtGrenze_5", "Text1_0",
                              "Text1_1",     "Text1_2",     "Text1_3",     "Text1_4"};

} // namespace

class BeispieleTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    QTemporaryDir ordner_;

    QStringList felderTexte() const {
        QStringList texte;
        for (const QString& name : dateiFelder) {
            texte << feld(name)->text();
        }
        return texte;
    }
    QAction* aktion(const QString& name) const {
        auto* a = fenster->findChild<QAction*>(name);
        if (!a) {
            qFatal("Menüeintrag fehlt: %s", qPrintable(name));
        }
        return a;
    }
    // Loads a generator file of the given lines through the menu and the file dialog.
    void dateiLaden(const GeneratorDateiTexte& zeilen) {
        const QString pfad = ordner_.filePath(QStringLiteral("beispiel.rnd"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const std::string bytes = generatorDateiSchreiben(zeilen);
        datei.write(bytes.data(), static_cast<qint64>(bytes.size()));
        datei.close();
        dialoge->dateinamen.push_back(pfad);
        aktion("cmdLaden")->trigger();
    }
    void beispielLaden(int nummer) {
        aktion(QStringLiteral("cmdBeispiel_%1").arg(nummer))->trigger();
    }
    void tippenUndVerlassen(const QString& name, const QString& text) {
        QLineEdit* f = feld(name);
        f->setFocus(Qt::MouseFocusReason);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, text);
        verlassen(name);
    }
    void verlassen(const QString& name) {
        feld(name)->setFocus(Qt::TabFocusReason);
        ctl("Command2")->setFocus(Qt::TabFocusReason);
    }

private slots:
    void initTestCase() { QVERIFY(ordner_.isValid()); }
    void init() { QVERIFY(fensterAktivOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    void menueNachSpeichern() {
        const QList<QAction*> eintraege = ctl<QMenu>("cmdDatei")->actions();
        QStringList texte;
        for (const QAction* a : eintraege) {
            texte << a->text();
        }
        QCOMPARE(texte, (QStringList{"Tyvarin laden", "Tyvarin speichern", "Beispiele",
                                     "Generator eingeben…", "Zahlen exportieren…",
                                     "Steckbrief als PDF…", "Tafel als Bild speichern…",
                                     "Programm beenden"}));
        const QList<QAction*> liste = ctl<QMenu>("cmdBeispiele")->actions();
        QCOMPARE(liste.size(), static_cast<qsizetype>(beispiele().size()));
        for (const QAction* a : liste) {
            QVERIFY(a->shortcut().isEmpty());
        }
    }

    // An example and the file with its lines give the same fields and the same box.
    void wieEineDatei_data() {
        QTest::addColumn<int>("nummer");
        for (std::size_t k = 0; k < beispiele().size(); ++k) {
            QTest::newRow(beispiele()[k].eintrag.data()) << static_cast<int>(k);
        }
    }
    void wieEineDatei() {
        QFETCH(int, nummer);
        const Beispiel& b = beispiele()[static_cast<std::size_t>(nummer)];
        dialoge->meldungenErlaubt = true; // the comment, once from the file, once from the menu
        dateiLaden(b.zeilen);
        const QStringList ausDatei = felderTexte();
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
        const auto dateiMeldung = dialoge->meldungen.back();

        for (const QString& name : dateiFelder) {
            feld(name)->setText(QStringLiteral("alt"));
        }
        beispielLaden(nummer);
        QCOMPARE(felderTexte(), ausDatei);
        QStringList erwartet;
        for (std::size_t k = 0; k < 12; ++k) {
            erwartet << alsQString(b.zeilen[k]);
        }
        QCOMPARE(felderTexte(), erwartet);
        QCOMPARE(dialoge->meldungen.size(), std::size_t{2});
        const auto& meldung = dialoge->meldungen.back();
        QCOMPARE(meldung.symbol, Symbol::Information);
        QCOMPARE(meldung.titel, QStringLiteral("Information zum Generator"));
        QCOMPARE(meldung.text, dateiMeldung.text);
        QCOMPARE(meldung.text, alsQString(b.zeilen[12]));
        // Loading starts nothing: the lists stay empty.
        QVERIFY(ctl<QPlainTextEdit>("txtListe")->toPlainText().isEmpty());
        QVERIFY(!fenster->laufAktiv());
    }

    // An example is a linear generator: with "intern" selected it selects the
    // linear one, before its comment comes up. A file does not: the choice of
    // generator is not part of it.
    void beispielWaehltDenLinearenGenerator() {
        dialoge->meldungenErlaubt = true; // the example shows its comment
        auto* intern = ctl<QRadioButton>("Option3_0");
        auto* linear = ctl<QRadioButton>("Option3_1");
        intern->click();
        bool linearBeiMeldung = false;
        dialoge->beiMeldung = [&] { linearBeiMeldung = linear->isChecked(); };
        beispielLaden(1); // RANDU
        QVERIFY(linear->isChecked() && !intern->isChecked());
        QVERIFY(linearBeiMeldung);
        QCOMPARE(ctl<QLabel>("Label1_0")->text(), QStringLiteral("x/M"));
        QVERIFY(aktion("cmdGitter")->isEnabled());

        intern->click();
        dateiLaden(beispiele()[1].zeilen);
        QVERIFY(intern->isChecked());
        QCOMPARE(dialoge->meldungen.size(), std::size_t{2});
    }

    // A loaded value keeps its ten digits through focus losses; typed text is checked.
    void zehnStellenBleiben_data() {
        QTest::addColumn<bool>("ausDatei");
        QTest::newRow("Beispiel") << false;
        QTest::newRow("Datei") << true;
    }
    void zehnStellenBleiben() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        QFETCH(bool, ausDatei);
        const Beispiel& randu = beispiele()[1];
        QCOMPARE(randu.zeilen[9], std::string("2147483648"));
        if (ausDatei) {
            dateiLaden(randu.zeilen);
        } else {
            beispielLaden(1);
        }
        dialoge->meldungen.clear();
        dialoge->meldungenErlaubt = false;
        for (const QString& name : {"Text1_2", "Text1_0", "Text1_2", "Text1_3"}) {
            verlassen(name);
        }
        QCOMPARE(feld("Text1_2")->text(), QStringLiteral("2147483648"));
        QCOMPARE(feld("Text1_0")->text(), QStringLiteral("65539"));

        // Typing into another field leaves the loaded modulus alone.
        tippenUndVerlassen("Text1_0", "16807");
        verlassen("Text1_2");
        QCOMPARE(feld("Text1_2")->text(), QStringLiteral("2147483648"));

        // The same ten digits typed by the user meet the limit.
        dialoge->meldungenErlaubt = true;
        tippenUndVerlassen("Text1_2", "2147483648");
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
        QCOMPARE(dialoge->meldungen[0].text, QStringLiteral("999999999 ist die Obergrenze!"));
        QCOMPARE(feld("Text1_2")->text(), QStringLiteral("999999999"));
    }

    // One typed character makes the whole text the user's.
    void einZeichenGetipptPrueft() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        beispielLaden(4);                 // M = 4294967296
        dialoge->meldungen.clear();
        QLineEdit* m = feld("Text1_2");
        m->setFocus(Qt::MouseFocusReason);
        m->end(false);
        QTest::keyClick(m, Qt::Key_Backspace);
        QTest::keyClicks(m, "7");
        verlassen("Text1_2");
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
        QCOMPARE(m->text(), QStringLiteral("999999999"));
    }

    void gesperrtWaehrendEinesLaufs() {
        feld("txtN")->setText(QStringLiteral("1000"));
        QAction* menue = ctl<QMenu>("cmdBeispiele")->menuAction();
        bool waehrendGesperrt = false;
        QTimer::singleShot(0, this,
                           [&] { waehrendGesperrt = fenster->laufAktiv() && !menue->isEnabled(); });
        QTest::mouseClick(ctl<QPushButton>("Command4"), Qt::LeftButton);
        QVERIFY(waehrendGesperrt);
        QVERIFY(menue->isEnabled());
    }
};

QTEST_MAIN(BeispieleTest)
#include "beispiele_test.moc"
