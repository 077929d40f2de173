#include "FensterFixture.h"
#include "statistikfenster/StatistikBild.h"
#include "statistikfenster/StatistikFenster.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace tyvarin;
using namespace tyvarin::test;

namespace {

int zeileMit(const QTableWidget& tabelle, int spalte, const QString& text) {
    for (int z = 0; z < tabelle.rowCount(); ++z) {
        if (tabelle.item(z, spalte) != nullptr && tabelle.item(z, spalte)->text() == text) {
            return z;
        }
    }
    return -1;
}

// Pixels of one colour in a picture.
int pixel(const QImage& bild, QColor farbe) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            anzahl += bild.pixelColor(x, y) == farbe ? 1 : 0;
        }
    }
    return anzahl;
}

} // namespace

class StatistikFensterTest final : public QObject, FensterFixture {
    Q_OBJECT

    void generatorSetzen(const QString& a, const QString& b, const QString& M,
                         const QString& start) {
        feld(QStringLiteral("Text1_0"))->setText(a);
        feld(QStringLiteral("Text1_1"))->setText(b);
        feld(QStringLiteral("Text1_2"))->setText(M);
        feld(QStringLiteral("Text1_3"))->setText(start);
    }

    StatistikFenster* oeffnen() {
        fenster->findChild<QAction*>(QStringLiteral("cmdStatistischeTests"))->trigger();
        auto* f = fenster->findChild<StatistikFenster*>(QStringLiteral("frmStatistik"));
        if (f != nullptr) {
            f->resize(1200, 720);
        }
        return f;
    }

    template <class T = QWidget> T* im(StatistikFenster* f, const QString& name) {
        auto* w = f->findChild<T*>(name);
        if (w == nullptr) {
            qFatal("Steuerelement fehlt: %s", qPrintable(name));
        }
        return w;
    }

    // Chooses a single test by name and sets its parameters in order.
    void einzeltest(StatistikFenster* f, const QString& name, const QList<double>& werte,
                    int wiederholungen = 1) {
        im<QRadioButton>(f, QStringLiteral("optEinzeltest"))->setChecked(true);
        auto* wahl = im<QComboBox>(f, QStringLiteral("cboTest"));
        wahl->setCurrentIndex(wahl->findText(name));
        for (int k = 0; k < werte.size(); ++k) {
            im<QDoubleSpinBox>(f, QStringLiteral("spnParameter_%1").arg(k))->setValue(werte[k]);
        }
        im<QSpinBox>(f, QStringLiteral("spnWiederholungen"))->setValue(wiederholungen);
    }

    static bool fertig(StatistikFenster* f) {
        return QTest::qWaitFor([f] { return !f->laeuft(); }, 120'000);
    }

private slots:
    // A statistic's picture for paper keeps its words as text: the title, both axes'
    // titles, the columns' labels and the legend, in SVG and at every scale.
    void druckbildTraegtSeineBeschriftung() {
        statistik::BildDaten d;
        d.art = statistik::BildArt::Klassen;
        d.titel = "Gleichverteilung";
        d.xTitel = "Klasse";
        d.yTitel = "Anzahl";
        d.saeulen = {{"0–9", 12, 10}, {"10–19", 8, 10}, {"20–29", 10, 10}};
        d.legendeSaeulen = "beobachtet";
        d.legendeLinie = "erwartet";
        d.unterschrift = "Chi-Quadrat = 0.8, 2 Freiheitsgrade";
        QXmlStreamReader svg(druckbildBytes(StatistikDruckbild(d), Bildformat::svg));
        QStringList texte;
        while (!svg.atEnd()) {
            if (svg.readNext() == QXmlStreamReader::Characters && !svg.isWhitespace()) {
                texte << svg.text().toString();
            }
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        for (const char* wort : {"Gleichverteilung", "Klasse", "Anzahl", "10–19", "beobachtet",
                                 "erwartet", "Chi-Quadrat = 0.8, 2 Freiheitsgrade"}) {
            QVERIFY2(texte.contains(QString::fromUtf8(wort)), wort);
        }
    }

    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    // RANDU's 637 equal spacings in three dimensions: a red row, its word, the
    // summary, the Poisson picture with the observed count marked; and the run keeps
    // the generator it started with while the fields change.
    void geburtstagsabstaendeVonRandu() {
        generatorSetzen(QStringLiteral("65539"), QStringLiteral("0"), QStringLiteral("2147483648"),
                        QStringLiteral("12345"));
        StatistikFenster* f = oeffnen();
        QVERIFY(f != nullptr);
        QCOMPARE(im<QLabel>(f, QStringLiteral("lblGenerator"))->text(),
                 QStringLiteral("Getestet wird: x(n+1) = (65539·x(n) + 0) mod 2147483648, "
                                "Startwert 12345"));
        einzeltest(f, QStringLiteral("Geburtstagsabstände"), {10000, 0, 4096, 3});
        f->starten();
        feld(QStringLiteral("Text1_0"))->setText(QStringLiteral("16807"));
        QVERIFY(fertig(f));
        auto* tabelle = im<QTableWidget>(f, QStringLiteral("tblErgebnisse"));
        QCOMPARE(tabelle->rowCount(), 1);
        QCOMPARE(tabelle->item(0, 0)->text(), QStringLiteral("Geburtstagsabstände"));
        QCOMPARE(tabelle->item(0, 1)->text(), QStringLiteral("n = 10000, r = 0, d = 2^12, t = 3"));
        QCOMPARE(tabelle->item(0, 3)->text(), QStringLiteral("637"));
        QCOMPARE(tabelle->item(0, 6)->text(), QStringLiteral("✖ durchgefallen"));
        QCOMPARE(tabelle->item(0, 6)->background().color(), QColor(244, 176, 176));
        QCOMPARE(im<QLabel>(f, QStringLiteral("lblZusammenfassung"))->text(),
                 QStringLiteral("RANDU: 1 durchgefallen, 0 auffällig, 0 bestanden (1 Statistik)"));

        tabelle->selectRow(0);
        auto* bild = im<StatistikBildAnsicht>(f, QStringLiteral("bildStatistik"));
        QVERIFY(bild->hatBild());
        const QImage gemalt = bild->bild();
        // What the window shows is the drawing for paper at one pixel per screen pixel.
        QCOMPARE(bild->grab().toImage().convertToFormat(QImage::Format_RGB32), gemalt);
        QVERIFY(pixel(gemalt, QColor(200, 30, 30)) > 50);   // the observed count, marked
        QVERIFY(pixel(gemalt, QColor(160, 160, 160)) > 50); // the Poisson distribution
        // Saved for paper: the picture shown drawn anew at 300 dpi on 14 cm × 9.7 cm.
        QTemporaryDir ordner;
        dialoge->dateinamen.push_back(ordner.filePath(QStringLiteral("randu")));
        im<QPushButton>(f, QStringLiteral("cmdBildSpeichern"))->click();
        QCOMPARE(dialoge->filter.value(0), druckbildFilter());
        const QImage gespeichert(ordner.filePath(QStringLiteral("randu.png")));
        QCOMPARE(gespeichert.size(), QSize(1654, 1146));
        QCOMPARE(gespeichert.dotsPerMeterX(), 11811);
        QVERIFY(pixel(gespeichert, QColor(200, 30, 30)) > 500);
        QVERIFY(pixel(gespeichert, QColor(160, 160, 160)) > 500);

        // The window keeps the generator it read until "Neu lesen" takes the changed field;
        // the results stay until the next start.
        QVERIFY(im<QLabel>(f, QStringLiteral("lblGenerator"))
                    ->text()
                    .contains(QStringLiteral("(65539·x(n) + 0)")));
        im<QPushButton>(f, QStringLiteral("cmdNeuLesen"))->click();
        QVERIFY(im<QLabel>(f, QStringLiteral("lblGenerator"))
                    ->text()
                    .contains(QStringLiteral("(16807·x(n) + 0)")));
        QCOMPARE(tabelle->item(0, 3)->text(), QStringLiteral("637"));
    }

    // The CSV has the command line's columns; the text names the generator.
    void ergebnisseAlsCsvUndText() {
        generatorSetzen(QStringLiteral("16807"), QStringLiteral("0"), QStringLiteral("2147483647"),
                        QStringLiteral("12345"));
        StatistikFenster* f = oeffnen();
        einzeltest(f, QStringLiteral("Geburtstagsabstände"), {10000, 0, 262144, 2});
        f->starten();
        QVERIFY(fertig(f));
        QTemporaryDir ordner;
        dialoge->dateinamen.push_back(ordner.filePath(QStringLiteral("minstd")));
        im<QPushButton>(f, QStringLiteral("cmdCsvSpeichern"))->click();
        QFile datei(ordner.filePath(QStringLiteral("minstd.csv")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray bytes = datei.readAll();
        QVERIFY2(bytes.startsWith("Nr;Test;Statistik;Wert;p-Wert\n1;Geburtstagsabstände;"
                                  "Poisson;34;"),
                 bytes.constData());
        QCOMPARE(bytes.count('\n'), 2);
        const QString text = f->ergebnisText();
        QVERIFY(text.startsWith(QStringLiteral(
            "Statistische Tests, Generator x(n+1) = (16807·x(n) + 0) mod 2147483647, "
            "Startwert 12345\n")));
        QVERIFY(text.contains(QStringLiteral(
            "Minimalstandard: 1 durchgefallen, 0 auffällig, 0 bestanden (1 Statistik)")));
    }

    // A second level: N p-values, the KS row, and their histogram with the uniform line.
    void zweiteStufeZeigtHistogramm() {
        generatorSetzen(QStringLiteral("48271"), QStringLiteral("0"), QStringLiteral("2147483647"),
                        QStringLiteral("1"));
        StatistikFenster* f = oeffnen();
        einzeltest(f, QStringLiteral("Gleichverteilung"), {1000, 0, 10, 100}, 100);
        f->starten();
        QVERIFY(fertig(f));
        const auto ergebnisse = f->ergebnisse();
        QCOMPARE(ergebnisse.size(), std::size_t{1});
        QCOMPARE(ergebnisse[0].statistiken.size(), std::size_t{2});
        QCOMPARE(ergebnisse[0].statistiken[0].klassen.size(), std::size_t{100});
        auto* tabelle = im<QTableWidget>(f, QStringLiteral("tblErgebnisse"));
        const int zeile =
            zeileMit(*tabelle, 2, QStringLiteral("Chi-Quadrat (KS der p-Werte), exakt"));
        QVERIFY(zeile >= 0);
        QCOMPARE(tabelle->item(zeile, 4)->text(), QStringLiteral("n = 100"));
        tabelle->selectRow(zeile);
        const QImage gemalt = im<StatistikBildAnsicht>(f, QStringLiteral("bildStatistik"))->bild();
        QVERIFY(pixel(gemalt, QColor(70, 120, 190)) > 500); // the histogram's columns
        QVERIFY(pixel(gemalt, QColor(0, 0, 0)) > 100);      // the uniform line and the axes
    }

    // RANDU's classroom battery: the summary names the two failures, and the window
    // selects the first failed row (below the visible ones), scrolls to it and
    // draws it. Each row names the law of its p-value.
    void batterieZeigtDasErsteDurchgefallene() {
        generatorSetzen(QStringLiteral("65539"), QStringLiteral("0"), QStringLiteral("2147483648"),
                        QStringLiteral("12345"));
        StatistikFenster* f = oeffnen();
        f->starten();
        QVERIFY(fertig(f));
        QCOMPARE(
            im<QLabel>(f, QStringLiteral("lblZusammenfassung"))->text(),
            QStringLiteral("RANDU: 2 durchgefallen, 0 auffällig, 14 bestanden (16 Statistiken)"));
        auto* tabelle = im<QTableWidget>(f, QStringLiteral("tblErgebnisse"));
        const int erste = zeileMit(*tabelle, 6, QStringLiteral("✖ durchgefallen"));
        QVERIFY(erste >= 0);
        QCOMPARE(tabelle->item(erste, 0)->text(), QStringLiteral("Geburtstagsabstände"));
        QCOMPARE(tabelle->currentRow(), erste);
        QVERIFY(tabelle->item(erste, 0)->isSelected());
        QCOMPARE(tabelle->item(zeileMit(*tabelle, 0, QStringLiteral("Kollisionen")), 2)->text(),
                 QStringLiteral("Anzahl, exakt"));
        QCOMPARE(
            tabelle->item(zeileMit(*tabelle, 0, QStringLiteral("Maximum von t")) + 1, 2)->text(),
            QStringLiteral("Anderson-Darling, asymptotisch"));
        auto* bild = im<StatistikBildAnsicht>(f, QStringLiteral("bildStatistik"));
        QVERIFY(bild->hatBild());
        QVERIFY(pixel(bild->bild(), QColor(160, 160, 160)) > 50); // the law's columns
    }

    // A second level of a count: the sum of the N counts before its law, not a
    // histogram of discrete p-values.
    void zweiteStufeEinerAnzahlZeigtDieSumme() {
        ctl<QRadioButton>(QStringLiteral("Option3_0"))->setChecked(true);
        StatistikFenster* f = oeffnen();
        einzeltest(f, QStringLiteral("Geburtstagsabstände"), {10000, 0, 2097152, 2}, 100);
        f->starten();
        QVERIFY(fertig(f));
        auto* tabelle = im<QTableWidget>(f, QStringLiteral("tblErgebnisse"));
        QCOMPARE(tabelle->rowCount(), 1);
        QCOMPARE(tabelle->item(0, 2)->text(), QStringLiteral("Summe der Anzahlen, Poisson"));
        QCOMPARE(tabelle->item(0, 6)->text().contains(QStringLiteral("bestanden")), true);
        tabelle->selectRow(0);
        const QImage gemalt = im<StatistikBildAnsicht>(f, QStringLiteral("bildStatistik"))->bild();
        QVERIFY(pixel(gemalt, QColor(160, 160, 160)) > 50); // the law of the sum
        QVERIFY(pixel(gemalt, QColor(200, 30, 30)) > 50);   // the observed sum
        QCOMPARE(pixel(gemalt, QColor(70, 120, 190)), 0);   // no histogram of p-values
    }

    // The third battery: RANDU's low bits are linear, so bit 1 (r = 29) and the
    // 1000 x 1000 matrices fail, while its leading bit passes; the picture of the
    // jump sizes shows their classes.
    void lineareStrukturenVonRandu() {
        generatorSetzen(QStringLiteral("65539"), QStringLiteral("0"), QStringLiteral("2147483648"),
                        QStringLiteral("12345"));
        StatistikFenster* f = oeffnen();
        auto* batterie = im<QComboBox>(f, QStringLiteral("cboBatterie"));
        batterie->setCurrentIndex(batterie->findText(QStringLiteral("Lineare Strukturen")));
        QCOMPARE(batterie->currentIndex(), 2);
        f->starten();
        QVERIFY(fertig(f));
        auto* tabelle = im<QTableWidget>(f, QStringLiteral("tblErgebnisse"));
        QCOMPARE(tabelle->rowCount(), 5);
        QCOMPARE(tabelle->item(0, 0)->text(), QStringLiteral("Lineare Komplexität"));
        QCOMPARE(tabelle->item(0, 1)->text(), QStringLiteral("n = 120000, r = 0, s = 1"));
        QCOMPARE(tabelle->item(0, 2)->text(), QStringLiteral("Sprünge, normal"));
        QCOMPARE(tabelle->item(0, 6)->text(), QStringLiteral("✔ bestanden"));
        QCOMPARE(tabelle->item(2, 1)->text(), QStringLiteral("n = 120000, r = 29, s = 1"));
        QCOMPARE(tabelle->item(2, 6)->text(), QStringLiteral("✖ durchgefallen"));
        QCOMPARE(tabelle->item(4, 0)->text(), QStringLiteral("Matrixrang"));
        QCOMPARE(tabelle->item(4, 1)->text(),
                 QStringLiteral("n = 100, r = 0, s = 30, 1000 × 1000"));
        QCOMPARE(tabelle->item(4, 6)->text(), QStringLiteral("✖ durchgefallen"));
        QCOMPARE(
            im<QLabel>(f, QStringLiteral("lblZusammenfassung"))->text(),
            QStringLiteral("RANDU: 2 durchgefallen, 0 auffällig, 3 bestanden (5 Statistiken)"));
        tabelle->selectRow(1);
        const QImage gemalt = im<StatistikBildAnsicht>(f, QStringLiteral("bildStatistik"))->bild();
        QVERIFY(pixel(gemalt, QColor(70, 120, 190)) > 500); // the sizes' columns
    }

    // "Abbrechen" stops the long battery and keeps what was done.
    void abbrechenHaeltDieBatterieAn() {
        generatorSetzen(QStringLiteral("16807"), QStringLiteral("0"), QStringLiteral("2147483647"),
                        QStringLiteral("12345"));
        StatistikFenster* f = oeffnen();
        im<QComboBox>(f, QStringLiteral("cboBatterie"))->setCurrentIndex(1);
        f->starten();
        QVERIFY(f->laeuft());
        QCOMPARE(f->findChildren<QProgressBar*>().size(), 10);
        QVERIFY(!im<QPushButton>(f, QStringLiteral("cmdStart"))->isEnabled());
        QVERIFY(!im<QPushButton>(f, QStringLiteral("cmdNeuLesen"))->isEnabled());
        QTest::qWait(200);
        im<QPushButton>(f, QStringLiteral("cmdAbbrechen"))->click();
        QVERIFY(QTest::qWaitFor([f] { return !f->laeuft(); }, 10'000));
        QVERIFY(im<QLabel>(f, QStringLiteral("lblZusammenfassung"))
                    ->text()
                    .startsWith(QStringLiteral("Abgebrochen nach ")));
        QVERIFY(im<QPushButton>(f, QStringLiteral("cmdStart"))->isEnabled());
    }

    // Asked for again, the open window reads the fields anew, as the export does; not
    // while tests run, whose generator the line keeps naming.
    void zweitesOeffnenLiestNeu() {
        generatorSetzen(QStringLiteral("16807"), QStringLiteral("0"), QStringLiteral("2147483647"),
                        QStringLiteral("12345"));
        StatistikFenster* f = oeffnen();
        auto* zeile = im<QLabel>(f, QStringLiteral("lblGenerator"));
        im<QComboBox>(f, QStringLiteral("cboBatterie"))->setCurrentIndex(1);
        f->starten();
        QVERIFY(f->laeuft());
        feld(QStringLiteral("Text1_0"))->setText(QStringLiteral("48271"));
        QCOMPARE(oeffnen(), f);
        QVERIFY2(zeile->text().contains(QStringLiteral("(16807·x(n) + 0)")),
                 qPrintable(zeile->text()));
        f->abbrechen();
        QVERIFY(fertig(f));
        QCOMPARE(oeffnen(), f);
        QCOMPARE(zeile->text(),
                 QStringLiteral("Getestet wird: x(n+1) = (48271·x(n) + 0) mod 2147483647, "
                                "Startwert 12345"));
        QCOMPARE(fenster->findChildren<StatistikFenster*>().size(), 1);
    }

    // Tab goes from the test's choice through its parameters to N and "Start", also
    // after another test brought other fields.
    void tabFolgtDenParametern() {
        StatistikFenster* f = oeffnen();
        einzeltest(f, QStringLiteral("Sammler"), {});
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto* wahl = im<QComboBox>(f, QStringLiteral("cboTest"));
        wahl->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), wahl);
        QStringList reihe;
        for (int k = 0; k < 5; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reihe << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reihe, (QStringList{"spnParameter_0", "spnParameter_1", "spnParameter_2",
                                     "spnWiederholungen", "cmdStart"}));
    }

    // A German keyboard's decimal key types ",": the shares take it as the program's
    // point, typed on its own or in a text, and show the point.
    void kommaInAnteilen_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<double>("wert");
        QTest::newRow("komma") << "0,25" << 0.25;
        QTest::newRow("kommaAmAnfang") << ",125" << 0.125;
        QTest::newRow("punkt") << "0.5" << 0.5;
    }
    void kommaInAnteilen() {
        QFETCH(QString, getippt);
        QFETCH(double, wert);
        StatistikFenster* f = oeffnen();
        einzeltest(f, QStringLiteral("Lücken"), {});
        auto* beta = im<QDoubleSpinBox>(f, QStringLiteral("spnParameter_3"));
        beta->setFocus();
        beta->selectAll();
        QTest::keyClicks(beta, getippt);
        QCOMPARE(beta->text(), QString(getippt).replace(QLatin1Char(','), QLatin1Char('.')));
        QCOMPARE(beta->value(), wert);
    }

    // Fields the tests cannot read say which field, and "Start" waits for whole numbers.
    void ganzeZahlenNoetig() {
        generatorSetzen(QStringLiteral("2.5"), QStringLiteral("0"), QStringLiteral("23"),
                        QStringLiteral("1"));
        StatistikFenster* f = oeffnen();
        QCOMPARE(im<QLabel>(f, QStringLiteral("lblGenerator"))->text(),
                 QStringLiteral("Das Feld a hält „2.5“: die Tests brauchen ganze Zahlen von 0 bis "
                                "2^64."));
        QVERIFY(!im<QPushButton>(f, QStringLiteral("cmdStart"))->isEnabled());
        feld(QStringLiteral("Text1_0"))->setText(QStringLiteral("5"));
        im<QPushButton>(f, QStringLiteral("cmdNeuLesen"))->click();
        QVERIFY(im<QPushButton>(f, QStringLiteral("cmdStart"))->isEnabled());
    }

    // "intern" passes the classroom battery; every control has an accessible name;
    // the window is one and goes with the main window.
    void internBestehtUndFensterGehtMit() {
        ctl<QRadioButton>(QStringLiteral("Option3_0"))->setChecked(true);
        StatistikFenster* f = oeffnen();
        QVERIFY(im<QLabel>(f, QStringLiteral("lblGenerator"))
                    ->text()
                    .startsWith(QStringLiteral("Getestet wird: intern, Saat ")));
        f->starten();
        QVERIFY(fertig(f));
        const auto ergebnisse = f->ergebnisse();
        QCOMPARE(ergebnisse.size(), std::size_t{14});
        auto* tabelle = im<QTableWidget>(f, QStringLiteral("tblErgebnisse"));
        QCOMPARE(zeileMit(*tabelle, 6, QStringLiteral("✖ durchgefallen")), -1);
        QVERIFY(im<QLabel>(f, QStringLiteral("lblZusammenfassung"))
                    ->text()
                    .startsWith(QStringLiteral("intern: ")));

        QStringList ohneNamen;
        for (QWidget* w : f->findChildren<QWidget*>()) {
            const bool bedienbar = qobject_cast<QAbstractButton*>(w) ||
                                   qobject_cast<QComboBox*>(w) ||
                                   qobject_cast<QAbstractSpinBox*>(w) ||
                                   qobject_cast<QTableWidget*>(w) || qobject_cast<QProgressBar*>(w);
            // The table's corner button is Qt's own, not a control of the window.
            const bool eigen = qstrcmp(w->metaObject()->className(), "QTableCornerButton") != 0;
            if (bedienbar && eigen && w->accessibleName().isEmpty()) {
                ohneNamen << w->objectName() + QLatin1Char('/') + w->metaObject()->className();
            }
        }
        QVERIFY2(ohneNamen.isEmpty(), qPrintable(ohneNamen.join(QStringLiteral(", "))));

        QCOMPARE(oeffnen(), f);
        QCOMPARE(fenster->findChildren<StatistikFenster*>().size(), 1);
        const QPointer<StatistikFenster> offen(f);
        fenster->close();
        QTRY_VERIFY(offen.isNull() || !offen->isVisible());
    }
};

QTEST_MAIN(StatistikFensterTest)
#include "statistikfenster_test.moc"
