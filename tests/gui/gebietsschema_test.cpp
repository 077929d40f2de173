// The program on a German desktop: Qt takes the C library's locale from the desktop,
// where printf writes "0,5" and strtod stops at "0.5". Every number the window shows,
// prints or writes must be the text of the C locale all the same; the expected texts
// here are those of the C locale, and the test sets the German locale itself, so it
// checks the same in every run.
#include "FensterFixture.h"
#include "app/Steuerelemente.h"
#include "boards/Tafel.h"
#include "statistik/Bilddaten.h"
#include "statistikfenster/StatistikFenster.h"
#include "zahlenexport/ZahlenExportFenster.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstring>

using namespace tyvarin;

namespace {

// Returns an empty array when the file cannot be opened, so a file that was never written fails
// the byte comparison instead of aborting.
QByteArray dateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Files written by save commands land in ordner_; the save-file and text-input dialogs are
// answered from the fixture's queues dateinamen and eingaben, filled before each command.
class GebietsschemaTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

    QTemporaryDir ordner_;

    Tafel* tafel(int k) { return ctl<Tafel>(QStringLiteral("picQuadrat_%1").arg(k)); }
    void klick(const char* name) { QTest::mouseClick(ctl(QLatin1String(name)), Qt::LeftButton); }
    void generator(const QString& a, const QString& b, const QString& M, const QString& start) {
        feld("Text1_0")->setText(a);
        feld("Text1_1")->setText(b);
        feld("Text1_2")->setText(M);
        feld("Text1_3")->setText(start);
    }
    void grenzen(const QStringList& g) {
        for (int k = 0; k < 6; ++k) {
            feld(QStringLiteral("txtGrenze_%1").arg(k))->setText(g[k]);
        }
    }
    QStringList grenzTexte() {
        QStringList texte;
        for (int k = 0; k < 6; ++k) {
            texte << feld(QStringLiteral("txtGrenze_%1").arg(k))->text();
        }
        return texte;
    }
    // A click into the field and out again, as a user moves on.
    void hineinUndHinaus(const QString& name) {
        // Focus into the field and then onto Command2 makes the field lose focus, which runs its
        // focus-out reading just as a user would.
        feld(name)->setFocus(Qt::MouseFocusReason);
        ctl("Command2")->setFocus(Qt::MouseFocusReason);
    }
    // The printed lines without the empty one that the last line end opens.
    static QStringList zeilen(const Tafel* t) {
        QStringList z = t->gedruckt();
        if (!z.isEmpty() && z.last().isEmpty()) {
            z.removeLast();
        }
        return z;
    }

    StatistikFenster* statistikOeffnen() {
        fenster->findChild<QAction*>(QStringLiteral("cmdStatistischeTests"))->trigger();
        return fenster->findChild<StatistikFenster*>(QStringLiteral("frmStatistik"));
    }
    // qFatal stops the whole run when a control is missing, instead of dereferencing a null
    // pointer later.
    template <class T = QWidget> static T* im(QWidget* w, const QString& name) {
        auto* c = w->findChild<T*>(name);
        if (c == nullptr) {
            qFatal("Steuerelement fehlt: %s", qPrintable(name));
        }
        return c;
    }
    // Joins the cells of each row with '|'; a cell without an item counts as an empty text, so the
    // column positions stay visible.
    static QStringList tabellenZeilen(const QTableWidget& tabelle) {
        QStringList zeilen;
        for (int z = 0; z < tabelle.rowCount(); ++z) {
            QStringList zellen;
            for (int s = 0; s < tabelle.columnCount(); ++s) {
                zellen << (tabelle.item(z, s) != nullptr ? tabelle.item(z, s)->text() : QString());
            }
            zeilen << zellen.join(QLatin1Char('|'));
        }
        return zeilen;
    }
    // The texts of a statistic's picture: titles, marks, legends and column labels.
    static QStringList bildTexte(const statistik::Statistik& s) {
        // The picture texts come from bildDaten, the same data the window draws, so number formats
        // are checked without rendering.
        const statistik::BildDaten b = statistik::bildDaten(s);
        QStringList texte{QString::fromStdString(b.titel), QString::fromStdString(b.xTitel),
                          QString::fromStdString(b.markeText),
                          QString::fromStdString(b.unterschrift)};
        QStringList saeulen;
        for (const auto& saeule : b.saeulen) {
            saeulen << QString::fromStdString(saeule.beschriftung);
        }
        return texte << saeulen.join(QLatin1Char(' '));
    }

private slots:
    // QTEST_MAIN has already created the QApplication, so the C locale set here is the one in
    // force for the rest of the run. decimal_point being "," proves the switch took effect, and
    // Qt's default locale is set to German as well, so both number paths are under test.
    void initTestCase() {
        QVERIFY(ordner_.isValid());
        // After QApplication, as the desktop's locale is in force from then on.
        QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr,
                 "Das Gebietsschema de_DE.UTF-8 fehlt (scripts/setup.sh erzeugt es).");
        QCOMPARE(std::localeconv()->decimal_point, ",");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void init() { QVERIFY(fensterAktivOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    // A field left twice keeps the text the first focus change made.
    void feldNachFokuswechseln_data() {
        // Worked cases: the seed 0.5 becomes ".5"; a long seed is cut to 15 significant digits; a
        // small one switches to "1.234E-05". Limits keep their text on focus change. M "23.9"
        // drops to "23". Start "1e3" becomes "11", which is 1000 mod 23. txtN "12.5" becomes "12".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("danach");
        QTest::newRow("saatIntern") << "Text1_4"
                                    << "0.5"
                                    << ".5";
        QTest::newRow("saatLang") << "Text1_4"
                                  << "0.123456789012345678"
                                  << ".123456789012346";
        QTest::newRow("saatKlein") << "Text1_4"
                                   << "0.00001234"
                                   << "1.234E-05";
        QTest::newRow("grenze") << "txtGrenze_0"
                                << "0.33"
                                << "0.33";
        QTest::newRow("grenzeExponent") << "txtGrenze_1"
                                        << "9E-1"
                                        << "9E-1";
        QTest::newRow("mGebrochen") << "Text1_2"
                                    << "23.9"
                                    << "23";
        QTest::newRow("startGross") << "Text1_3"
                                    << "1e3"
                                    << "11";
        QTest::newRow("listenlaenge") << "txtN"
                                      << "12.5"
                                      << "12";
    }
    void feldNachFokuswechseln() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, danach);
        // The seed field only takes part under the built-in generator, so that option is selected
        // first.
        if (name == QLatin1String("Text1_4")) {
            ctl<QRadioButton>("Option3_0")->click();
        }
        feld(name)->setText(text);
        hineinUndHinaus(name);
        // The first focus change produces the corrected text; the second one must leave it
        // unchanged, so the correction is stable when applied again.
        const QString einmal = feld(name)->text();
        hineinUndHinaus(name);
        QCOMPARE(feld(name)->text(), einmal);
        QCOMPARE(einmal, danach);
    }

    // "Graphik" corrects the limits into the fields and writes the period.
    void graphikGrenzenUndPeriode() {
        // Unlike a focus change, "Graphik" writes the limits back in the corrected form, with a
        // leading space and a point, and the period as " 11" with a CRLF line end.
        grenzen({"0.33", "0.9", "0.1", "0.7", "0", "1"});
        klick("Command1");
        QCOMPARE(grenzTexte(), (QStringList{" .33", " .9", " .1", " .7", " 0", " 1"}));
        QCOMPARE(ctl<Mehrzeilenfeld>("txtPeriode")->text(), QStringLiteral(" 11\r\n"));
    }

    // "Liste" of the built-in generator: its numbers and the seed written back.
    void listeIntern() {
        // The list has 13 lines for the start list length of 10; its last number is written back
        // into the seed field as the next seed, printed with a point and not a comma.
        ctl<QRadioButton>("Option3_0")->click();
        feld("Text1_4")->setText("0.5");
        klick("Command4");
        QCOMPARE(ctl<Mehrzeilenfeld>("txtListe")->text(),
                 QStringLiteral(" .2764168\r\n .3049769\r\n .2706339\r\n .68573\r\n .03553951\r\n"
                                " .3180988\r\n .7557968\r\n .3317239\r\n .8368183\r\n .1100933\r\n"
                                " .2693337\r\n .6090386\r\n .7592868\r\n"));
        QCOMPARE(feld("Text1_4")->text(), QStringLiteral(" .7592868"));
    }

    // The gcd and primality reports on the boards.
    void berichteAufDenTafeln_data() {
        // Worked gcd: 1071 = 2·462 + 147, 462 = 3·147 + 21, 147 = 7·21, hence 21. Worked
        // factorisation: 1071 = 3·3·7·17. A fractional M is echoed with a point and answered with
        // the range message instead of a result.
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("M");
        QTest::addColumn<QStringList>("bericht");
        QTest::newRow("ggT") << "Command3"
                             << "462"
                             << "1071"
                             << QStringList{"ggT von 1071  und  462 ", QString(30, '-'), " 21 "};
        QTest::newRow("ggTGebrochen")
            << "Command3"
            << "3"
            << "2.5"
            << QStringList{"ggT von 2.5  und  3 ", QString(30, '-'), "M muss eine ganze Zahl von",
                           "1 bis 2^64 sein."};
        QTest::newRow("prim") << "Command5"
                              << "3"
                              << "1071" << QStringList{"Primzahltest für 1071 ",
                                                       QString(29, '-'),
                                                       "Zerlegung in Faktoren:",
                                                       "",
                                                       " 3  3  7  17 ",
                                                       "",
                                                       "",
                                                       " 1071 ist zerlegbar"};
        QTest::newRow("primGebrochen")
            << "Command5"
            << "3"
            << "7.25" << QStringList{"Primzahltest für 7.25 ",     QString(29, '-'),
                                     "Zerlegung in Faktoren:",     "",
                                     "M muss eine ganze Zahl von", "1 bis 2^64 sein."};
    }
    void berichteAufDenTafeln() {
        QFETCH(QString, knopf);
        QFETCH(QString, a);
        QFETCH(QString, M);
        QFETCH(QStringList, bericht);
        feld("Text1_0")->setText(a);
        feld("Text1_2")->setText(M);
        klick(qPrintable(knopf));
        QCOMPARE(zeilen(tafel(0)), bericht);
    }

    // The spectral test's report: distances and the figure of merit.
    void analyseBericht() {
        // a = 65539, b = 0, M = 2^31 from start 1; every distance and figure must print with a
        // point, in short form such as " .6581" or " 4.316E-05", and the report is compared line
        // by line from board 0.
        generator("65539", "0", "2147483648", "1");
        fenster->findChild<QAction*>("cmdGitter")->trigger();
        QCOMPARE(
            zeilen(tafel(0)),
            (QStringList{"a = 65539, b = 0, M = 2147483648,", "x(0) = 1",
                         "Spektraltest, M' = 1073741824 ", "------------------------------",
                         "t\tAbstand\tEbenen\tSchranke\tS", "2\t 4.316E-05\t 32770\t 46341\t .6581",
                         "3\t .09206\t 15\t 1861\t .009451", "4\t .09285\t 17\t 401\t .05003",
                         "\t .09206\t 15\tweniger Ebenen", "5\t .09285\t 17\t 167\t .1367",
                         "\t .09206\t 15\tweniger Ebenen", "6\t .09285\t 17\t 96\t .2608",
                         "\t .09206\t 15\tweniger Ebenen", "Vektoren c: t=2 (16387, 16383)",
                         "t=3 (9, -6, 1)", "t=4 (9, 3, -5, 1) / (9, -6, 1, 0)",
                         "t=5 (9, 3, -5, 1, 0) / (9, -6, 1, 0, 0)", "t=6 (9, 3, -5, 1, 0, 0) /",
                         "    (9, -6, 1, 0, 0, 0)"}));
    }

    // The statistics window: a run's rows, its summary, its picture, its CSV.
    void statistikFenster() {
        generator("16807", "0", "2147483647", "12345");
        StatistikFenster* f = statistikOeffnen();
        QVERIFY(f != nullptr);
        im<QRadioButton>(f, "optEinzeltest")->setChecked(true);
        // Selects a single test by its visible name, so renaming "Lücken" in the list breaks this
        // line.
        auto* wahl = im<QComboBox>(f, "cboTest");
        wahl->setCurrentIndex(wahl->findText(QStringLiteral("Lücken")));
        QStringList parameter;
        for (const QDoubleSpinBox* feld : f->findChildren<QDoubleSpinBox*>()) {
            parameter << feld->objectName() + '=' + feld->text();
        }
        parameter.sort();
        // Counts grouped in German on every desktop, shares with the program's point.
        QCOMPARE(parameter, (QStringList{"spnParameter_0=10.000", "spnParameter_1=0",
                                         "spnParameter_2=0.000000", "spnParameter_3=0.062500"}));
        f->starten();
        // The run is asynchronous; the slot polls laeuft() for up to two minutes before reading
        // any result.
        QVERIFY(QTest::qWaitFor([f] { return !f->laeuft(); }, 120'000));
        auto* tabelle = im<QTableWidget>(f, "tblErgebnisse");
        QCOMPARE(tabellenZeilen(*tabelle),
                 QStringList{
                     "Lücken|n = 10000, r = 0, alpha = 0, beta = 0.0625|Chi-Quadrat, asymptotisch|"
                     "53.9623|65 FG|0.83|✔ bestanden"});
        QCOMPARE(im<QLabel>(f, "lblZusammenfassung")->text(),
                 QStringLiteral(
                     "Minimalstandard: 0 durchgefallen, 0 auffällig, 1 bestanden (1 Statistik)"));
        QCOMPARE(f->ergebnisText(),
                 QStringLiteral(
                     "Statistische Tests, Generator x(n+1) = (16807·x(n) + 0) mod "
                     "2147483647, Startwert 12345\nJeder Test beginnt beim Startwert.\n\n"
                     "1   Lücken                    Chi-Quadrat, asymptotisch       53.9623"
                     "               Chi-Quadrat, 65 Freiheitsgrade        p = 0.83\n\n"
                     "Minimalstandard: 0 durchgefallen, 0 auffällig, 1 bestanden (1 Statistik)\n"));
        QCOMPARE(bildTexte(f->ergebnisse().at(0).statistiken.at(0)),
                 (QStringList{"Lücken – Chi-Quadrat", "Klassen, je 2 zusammengefasst", "",
                              "Chi-Quadrat = 53.9623, 65 Freiheitsgrade, p = 0.83",
                              "0–1 2–3 4–5 6–7 8–9 10–11 12–13 14–15 16–17 18–19 20–21 22–23 "
                              "24–25 26–27 28–29 30–31 32–33 34–35 36–37 38–39 40–41 42–43 "
                              "44–45 46–47 48–49 50–51 52–53 54–55 56–57 58–59 60–61 62–63 "
                              "64–65"}));
        // The name is queued without an extension, and the window appends ".csv". The file uses
        // ';' between fields and full-precision values with a point.
        dialoge->dateinamen.push_back(ordner_.filePath("luecken"));
        im<QPushButton>(f, "cmdCsvSpeichern")->click();
        QCOMPARE(
            dateiInhalt(ordner_.filePath("luecken.csv")),
            QByteArray(
                "Nr;Test;Statistik;Wert;p-Wert\n"
                "1;Lücken;Chi-Quadrat, asymptotisch;53.962323392120894;0.83388802221578462\n"));
    }

    // The export's text format, byte for byte.
    void exportAlsText() {
        // Worked first value: 16807·12345 = 207482415, divided by 2147483647 ≈ 0.0966165, the
        // first exported number. Values are written at full precision with a point and a bare LF
        // line end.
        generator("16807", "0", "2147483647", "12345");
        fenster->findChild<QAction*>("cmdZahlenExportieren")->trigger();
        auto* w = fenster->findChild<ZahlenExportFenster*>();
        QVERIFY(w != nullptr);
        im<QSpinBox>(w, "spnAnzahl")->setValue(5);
        im<QRadioButton>(w, "optText")->click();
        dialoge->dateinamen.push_back(ordner_.filePath("zahlen.txt"));
        QTest::mouseClick(im<QPushButton>(w, "cmdSpeichern"), Qt::LeftButton);
        // Writing runs in the background; QTRY_VERIFY polls until it is finished before the file
        // is read.
        QTRY_VERIFY(!w->schreibtGerade());
        QCOMPARE(dateiInhalt(ordner_.filePath("zahlen.txt")),
                 QByteArray("0.09661652850760917\n0.83399462738726038\n0.94770249768518955\n"
                            "0.035878594981449935\n0.011545853229028104\n"));
    }

    // A generator file saved after "Graphik" corrected its limits.
    void gespeicherteDatei() {
        // The limits go through "Graphik" first, so the saved file holds their corrected texts ("
        // .1", " .25", " 0").
        grenzen({"0.1", "0.9", "0.25", "0.75", "0", "1"});
        klick("Command1");
        dialoge->dateinamen.push_back(ordner_.filePath("grenzen.rnd"));
        // The text-input dialog is answered with "Grenzen", which appears as the last line of the
        // file. Before it come the list length, the six limits, a, b and M, the start value " 14"
        // and the seed "0.5", each ending in CRLF.
        dialoge->eingaben.push_back(QStringLiteral("Grenzen"));
        fenster->findChild<QAction*>("cmdSpeichern")->trigger();
        QCOMPARE(dateiInhalt(ordner_.filePath("grenzen.rnd")),
                 QByteArray("10\r\n .1\r\n .9\r\n .25\r\n .75\r\n 0\r\n 1\r\n3\r\n7\r\n23\r\n"
                            " 14\r\n0.5\r\nGrenzen\r\n"));
    }
};

QTEST_MAIN(GebietsschemaTest)
#include "gebietsschema_test.moc"
