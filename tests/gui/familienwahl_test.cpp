// The chooser "Generator" in the tool windows through the real window: a family picked
// as a user picks it, and what each window then shows — the statistics window's
// generator line and a short run, the export's bytes, the cube's caption and its
// missing planes beside RANDU's 15, the cycle graph of middle-square with two digits.
#include "FensterFixture.h"
#include "boards/Tafel.h"
#include "statistikfenster/StatistikFenster.h"
#include "wuerfel/WuerfelFenster.h"
#include "zahlenexport/ZahlenExportFenster.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace tyvarin;
using namespace tyvarin::test;

class FamilienWahlTest final : public QObject, FensterFixture {
    Q_OBJECT

    template <typename T> static T* in(QWidget* w, const char* name) {
        auto* c = w->findChild<T*>(QLatin1String(name));
        if (!c) {
            qFatal("Steuerelement fehlt: %s", name);
        }
        return c;
    }

    // Picks the family as a user does, by the arrow keys on the focused list, stepping
    // over greyed-out entries as the keys do; the example by its position.
    static void waehlen(QWidget* w, const QString& familie, int beispiel = 0) {
        auto* cbo = in<QComboBox>(w, "cboGeneratorFamilie");
        const int index = cbo->findText(familie);
        QVERIFY2(index > 0, qPrintable(familie));
        cbo->setFocus();
        while (cbo->currentIndex() != index) {
            QTest::keyClick(cbo, cbo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        }
        QCOMPARE(cbo->currentText(), familie);
        in<QComboBox>(w, "cboGeneratorBeispiel")->setCurrentIndex(beispiel);
    }

    void aktion(const char* name) { fenster->findChild<QAction*>(QLatin1String(name))->trigger(); }

    void randuInDieFelder() {
        QTest::mouseClick(ctl<QRadioButton>(QStringLiteral("Option3_1")), Qt::LeftButton);
        const QStringList werte{"65539", "0", "2147483648", "1"};
        for (int k = 0; k < 4; ++k) {
            feld(QStringLiteral("Text1_%1").arg(k))->setText(werte[k]);
        }
    }

private slots:
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    // "aus den Feldern" first and chosen; the Mersenne Twister then names itself, passes
    // the short battery and fails the linear complexity; a wrong parameter stops the start.
    void statistikMitFamilie() {
        aktion("cmdStatistischeTests");
        auto* f = fenster->findChild<StatistikFenster*>(QStringLiteral("frmStatistik"));
        QVERIFY(f && QTest::qWaitForWindowExposed(f));
        auto* cbo = in<QComboBox>(f, "cboGeneratorFamilie");
        QCOMPARE(cbo->itemText(0), QStringLiteral("aus den Feldern"));
        QCOMPARE(cbo->currentIndex(), 0);
        const QString ausFeldern = in<QLabel>(f, "lblGenerator")->text();

        waehlen(f, QStringLiteral("Mersenne-Twister (32 Bit)"));
        QCOMPARE(in<QLabel>(f, "lblGenerator")->text(),
                 QStringLiteral("Getestet wird: Mersenne-Twister (32 Bit): mt19937 (saat = 5489)"));
        QVERIFY(!in<QPushButton>(f, "cmdNeuLesen")->isEnabled());
        in<QRadioButton>(f, "optBatterie")->setChecked(true);
        in<QComboBox>(f, "cboBatterie")->setCurrentIndex(0); // "Unterricht"
        QTest::mouseClick(in<QPushButton>(f, "cmdStart"), Qt::LeftButton);
        QVERIFY(!cbo->isEnabled()); // the generator stays while the tests run
        QTRY_VERIFY_WITH_TIMEOUT(!f->laeuft(), 120000);
        const QString zusammenfassung = in<QLabel>(f, "lblZusammenfassung")->text();
        QVERIFY2(zusammenfassung.startsWith(QStringLiteral("mt19937: 0 durchgefallen")),
                 qPrintable(zusammenfassung));
        // Its bits obey a linear recursion: bit 0 fails the linear complexity.
        auto* batterie = in<QComboBox>(f, "cboBatterie");
        batterie->setCurrentIndex(batterie->findText(QStringLiteral("Lineare Strukturen")));
        QTest::mouseClick(in<QPushButton>(f, "cmdStart"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!f->laeuft(), 300000);
        auto* tabelle = in<QTableWidget>(f, "tblErgebnisse");
        QCOMPARE(tabelle->item(0, 1)->text(), QStringLiteral("n = 120000, r = 0, s = 1"));
        QCOMPARE(tabelle->item(0, 6)->text(), QStringLiteral("✖ durchgefallen"));

        waehlen(f, QStringLiteral("Xorshift (32 Bit)"));
        auto* saat = in<QLineEdit>(f, "txtParameter_saat");
        saat->selectAll();
        QTest::keyClicks(saat, QStringLiteral("0"));
        QCOMPARE(in<QLabel>(f, "lblGenerator")->text(),
                 QStringLiteral("Der Parameter saat (Saat (nicht 0)) erwartet eine ganze Zahl von "
                                "1 bis 4294967295, nicht „0“."));
        QVERIFY(!in<QPushButton>(f, "cmdStart")->isEnabled());

        cbo->setCurrentIndex(0);
        QCOMPARE(in<QLabel>(f, "lblGenerator")->text(), ausFeldern);
        for (QWidget* c : in<QWidget>(f, "generatorWahl")->findChildren<QWidget*>()) {
            if (c->focusPolicy() != Qt::NoFocus && !c->objectName().startsWith("qt_")) {
                QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
            }
        }
    }

    // The export of mt19937 from seed 5489 starts with the standard's first words.
    void exportMersenneTwister() {
        QTemporaryDir ordner;
        aktion("cmdZahlenExportieren");
        auto* w = fenster->findChild<ZahlenExportFenster*>();
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        waehlen(w, QStringLiteral("Mersenne-Twister (32 Bit)"));
        QCOMPARE(in<QLabel>(w, "lblGenerator")->text(),
                 QStringLiteral("Mersenne-Twister (32 Bit): mt19937 (saat = 5489)"));
        in<QSpinBox>(w, "spnAnzahl")->setValue(5);
        in<QRadioButton>(w, "optDieharder")->click();
        dialoge->dateinamen.push_back(ordner.filePath(QStringLiteral("mt.txt")));
        QTest::mouseClick(in<QPushButton>(w, "cmdSpeichern"), Qt::LeftButton);
        QTRY_VERIFY(!w->schreibtGerade());
        QFile datei(ordner.filePath(QStringLiteral("mt.txt")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        QVERIFY2(inhalt.endsWith("numbit: 32\n3499211612\n581869302\n3890346734\n3586334585\n"
                                 "545404204\n"),
                 inhalt.constData());
    }

    // RANDU from the fields turns to its 15 planes; the inversive generator with
    // p = 2^31 − 1 is captioned with its name and has none.
    void wuerfelInversivOhneEbenen() {
        randuInDieFelder();
        aktion("cmdWuerfel");
        auto* w = fenster->findChild<WuerfelFenster*>();
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(in<QPushButton>(w, "cmdEbenenZeigen"), Qt::LeftButton);
        QVERIFY2(in<QLabel>(w, "lblEbenen")->text().contains(QStringLiteral("15 Ebenen schneiden")),
                 qPrintable(in<QLabel>(w, "lblEbenen")->text()));

        waehlen(w, QStringLiteral("Inversiver Kongruenzgenerator"));
        QCOMPARE(in<QLineEdit>(w, "txtParameter_p")->text(), QStringLiteral("2147483647"));
        const QString punkte = in<QLabel>(w, "lblPunkte")->text();
        QVERIFY2(punkte.startsWith(QStringLiteral("Inversiver Kongruenzgenerator: ")) &&
                     punkte.endsWith(QStringLiteral("Tripeln im Teilquader")),
                 qPrintable(punkte));
        QVERIFY(in<QLabel>(w, "lblEbenen")->text().isEmpty());
        QTest::mouseClick(in<QPushButton>(w, "cmdEbenenZeigen"), Qt::LeftButton);
        QVERIFY2(in<QLabel>(w, "lblEbenen")->text().startsWith(QStringLiteral("Keine Ebenen")),
                 qPrintable(in<QLabel>(w, "lblEbenen")->text()));
    }

    // Middle-square with two digits shows its five cycles and the way of 42 down to 0;
    // the large families are greyed out, a large p is refused with the reason.
    void zyklusgraphMittelquadrat() {
        aktion("cmdZyklusgraphFamilie");
        auto* d = fenster->findChild<QDialog*>(QStringLiteral("ZyklusgraphFamilie"));
        QVERIFY(d && QTest::qWaitForWindowExposed(d));
        auto* cbo = in<QComboBox>(d, "cboGeneratorFamilie");
        auto* modell = qobject_cast<QStandardItemModel*>(cbo->model());
        QVERIFY(
            !modell->item(cbo->findText(QStringLiteral("Mersenne-Twister (32 Bit)")))->isEnabled());

        waehlen(d, QStringLiteral("Inversiver Kongruenzgenerator"));
        QVERIFY(!in<QPushButton>(d, "cmdZyklusZeichnen")->isEnabled());
        QVERIFY(in<QLabel>(d, "lblGeneratorFehler")->text().contains(QStringLiteral("p bis 1000")));

        waehlen(d, QStringLiteral("Mittelquadratmethode (von Neumann)"));
        QCOMPARE(in<QLineEdit>(d, "txtParameter_k")->text(), QStringLiteral("2"));
        QTest::mouseClick(in<QPushButton>(d, "cmdZyklusZeichnen"), Qt::LeftButton);
        const Tafel& t = *ctl<Tafel>(QStringLiteral("picQuadrat_0"));
        const QString text = t.gedruckt().join(QLatin1Char(' '));
        QVERIFY2(text.contains(QStringLiteral("Zyklusgraph: Mittelquadratmethode (von Neumann), "
                                              "mittelquadrat (k = 2, x0 = 42)")),
                 qPrintable(text));
        QVERIFY2(
            text.contains(QStringLiteral("5 Zyklen, Längen 2, 1 (4-mal); längste Vorperiode 14")),
            qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("rot: der Weg von x(0) = 42")), qPrintable(text));
    }
};

QTEST_MAIN(FamilienWahlTest)
#include "familienwahl_test.moc"
