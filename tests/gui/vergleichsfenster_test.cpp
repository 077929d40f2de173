/*
 * Drives the generator comparison window through the main window, the way a user would. Each test
 * opens it with the main window's action, ticks the batteries it wants and adds rows from the
 * ready set, a preset or the fields. It then waits on the status label and checks the table's
 * cells, the CSV, picture and printed exports, cancelling, contrast on a dark scheme and the names
 * given to a screen reader. The helpers in the anonymous namespace find a cell by its row header's
 * text and a Spalte value, so the checks do not depend on row positions. File names and the print
 * dialog's answer are put into the fixture's dialoge object before the click that asks for them,
 * because the click only returns after that dialog has been answered.
 */
#include "Farbschema.h"
#include "FensterFixture.h"
#include "statistikfenster/StatistikFenster.h"
#include "vergleich/VergleichsFenster.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace tyvarin;
using namespace tyvarin::test;
using vergleich::Spalte;

namespace {

// Turns a Spalte value into a table column index by its number alone, so the enum's order must
// match the order of the table's columns.
int spalte(Spalte s) {
    return static_cast<int>(s);
}

// Searches the vertical header from the top and returns the first row whose text equals name; a
// row without a header item is skipped, and -1 means no such row.
int zeileNamens(const QTableWidget& tabelle, const QString& name) {
    for (int z = 0; z < tabelle.rowCount(); ++z) {
        if (tabelle.verticalHeaderItem(z) != nullptr &&
            tabelle.verticalHeaderItem(z)->text() == name) {
            return z;
        }
    }
    return -1;
}

// Gives an empty QString when the row or the cell is missing, so a missing cell makes a comparison
// fail instead of dereferencing null.
QString text(const QTableWidget& tabelle, const QString& zeile, Spalte s) {
    const int z = zeileNamens(tabelle, zeile);
    const QTableWidgetItem* item = z < 0 ? nullptr : tabelle.item(z, spalte(s));
    return item == nullptr ? QString() : item->text();
}

// Collects the row header texts from top to bottom, which lets one comparison check both the set
// of rows and their order.
QStringList kopfzeilen(const QTableWidget& tabelle) {
    QStringList namen;
    for (int z = 0; z < tabelle.rowCount(); ++z) {
        namen << tabelle.verticalHeaderItem(z)->text();
    }
    return namen;
}

} // namespace

// Each test gets a fresh main window in init, and cleanup closes it again, so no comparison window
// or queued dialog answer carries over to the next test.
class VergleichsfensterTest final : public QObject, FensterFixture {
    Q_OBJECT

    VergleichsFenster* oeffnen() {
        // Triggering the action a second time must not create another window;
        // vonRanduBisHeuteMitUnterricht checks that both calls return the same one.
        fenster->findChild<QAction*>(QStringLiteral("cmdGeneratorenVergleichen"))->trigger();
        return fenster->findChild<VergleichsFenster*>(QStringLiteral("frmVergleich"));
    }

    // qFatal ends the whole test run with the missing name, so a renamed control shows up by name
    // instead of as a crash on a null pointer.
    template <class T = QWidget> T* im(QWidget* f, const QString& name) {
        auto* w = f->findChild<T*>(name);
        if (w == nullptr) {
            qFatal("Steuerelement fehlt: %s", qPrintable(name));
        }
        return w;
    }

    // Sets all three battery checkboxes, so each test starts from exactly the combination it asks
    // for, whatever was ticked before.
    void batterienWaehlen(QWidget* f, bool unterricht, bool standard, bool linear) {
        im<QCheckBox>(f, QStringLiteral("chkUnterricht"))->setChecked(unterricht);
        im<QCheckBox>(f, QStringLiteral("chkStandard"))->setChecked(standard);
        im<QCheckBox>(f, QStringLiteral("chkLinear"))->setChecked(linear);
    }

private slots:
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    // The ready set with the classroom battery: every row filled, the lessons' facts in
    // the cells, and the CSV, the picture and the printed page made of the same table.
    void vonRanduBisHeuteMitUnterricht() {
        VergleichsFenster* f = oeffnen();
        QVERIFY(f != nullptr);
        QVERIFY(f->isVisible());
        QCOMPARE(oeffnen(), f); // one window, brought to the front
        batterienWaehlen(f, true, false, false);
        QTest::mouseClick(im<QPushButton>(f, QStringLiteral("cmdVonRanduBisHeute")),
                          Qt::LeftButton);
        auto* stand = im<QLabel>(f, QStringLiteral("lblStand"));
        // Polls while the event loop keeps running; all nine rows, each with the classroom
        // battery, get up to 300'000 ms, that is five minutes.
        QTRY_VERIFY_WITH_TIMEOUT(stand->text().startsWith(QStringLiteral("Fertig")), 300'000);
        QVERIFY(!f->laeuft());

        auto* tabelle = im<QTableWidget>(f, QStringLiteral("tblVergleich"));
        QCOMPARE(kopfzeilen(*tabelle),
                 QStringList({"RANDU", "Minimalstandard", "C-Norm", "48 Bit", "MRG32k3a",
                              "Mersenne-Twister", "xorshift32", "inversiv", "intern"}));
        // The lattice cell ends with the plane count; the CSV's tenth field, checked below, must
        // hold the same number 15.
        QVERIFY(text(*tabelle, "RANDU", Spalte::Gitter).endsWith("; 15 Ebenen in 3D"));
        QCOMPARE(text(*tabelle, "RANDU", Spalte::Periode), QStringLiteral("536870912"));
        QVERIFY2(text(*tabelle, "RANDU", Spalte::Unterricht).startsWith("✖ durchgefallen: "),
                 qPrintable(text(*tabelle, "RANDU", Spalte::Unterricht)));
        // Row 0 is RANDU, the first header in the list checked above, so this reads the colour
        // given to its failed verdict.
        QCOMPARE(tabelle->item(0, spalte(Spalte::Unterricht))->background().color(),
                 QColor(244, 176, 176));
        QCOMPARE(text(*tabelle, "inversiv", Spalte::Gitter),
                 QStringLiteral("keine Gitterstruktur"));
        QCOMPARE(text(*tabelle, "MRG32k3a", Spalte::Gitter), QStringLiteral("–"));
        QCOMPARE(text(*tabelle, "Mersenne-Twister", Spalte::Periode),
                 QStringLiteral("2^19937 − 1"));
        QCOMPARE(text(*tabelle, "RANDU", Spalte::Standard), QStringLiteral("nicht gewählt"));
        QVERIFY(text(*tabelle, "intern", Spalte::Tempo).endsWith(" ns"));
        for (int z = 0; z < tabelle->rowCount(); ++z) {
            const QTableWidgetItem* bild = tabelle->item(z, spalte(Spalte::Bild));
            QVERIFY(!bild->data(Qt::DecorationRole).value<QPixmap>().isNull());
            // Every row's picture must carry a description for a screen reader that names the
            // 10000 points it shows.
            QVERIFY2(bild->data(Qt::AccessibleDescriptionRole)
                         .toString()
                         .contains(QStringLiteral(": 10000 Punkte (u(n), u(n+1))")),
                     qPrintable(bild->data(Qt::AccessibleDescriptionRole).toString()));
        }

        // The CSV: one line per row, RANDU's failures as the window counts them.
        QTemporaryDir ordner;
        // Only the bare name is given, and the file read back is vergleich.csv, so the window must
        // add the ending itself.
        dialoge->dateinamen.push_back(ordner.filePath(QStringLiteral("vergleich")));
        QTest::mouseClick(im<QPushButton>(f, QStringLiteral("cmdCsvSpeichern")), Qt::LeftButton);
        QFile csv(ordner.filePath(QStringLiteral("vergleich.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList zeilen = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
        // Ten lines: one header line and one line for each of the nine table rows.
        QCOMPARE(zeilen.size(), 10);
        const QStringList randu = zeilen[1].split(';');
        QCOMPARE(randu[0], QStringLiteral("RANDU"));
        QCOMPARE(randu[9], QStringLiteral("15"));
        const QString unterricht = text(*tabelle, "RANDU", Spalte::Unterricht);
        // The twelfth field holds the number of failures, and the cell's text must start with that
        // same number.
        QVERIFY(unterricht.startsWith("✖ durchgefallen: " + randu[11] + " von "));
        QCOMPARE(randu[12], QString()); // the standard battery was not run

        // The picture file: the table on a landscape page.
        dialoge->dateinamen.push_back(ordner.filePath(QStringLiteral("vergleich.png")));
        QTest::mouseClick(im<QPushButton>(f, QStringLiteral("cmdBildSpeichern")), Qt::LeftButton);
        const QImage png(ordner.filePath(QStringLiteral("vergleich.png")));
        QVERIFY(!png.isNull());
        // A landscape picture is wider than it is high.
        QVERIFY(png.width() > png.height());

        // Printing: A4 in landscape, here into a PDF.
        const QString pdf = ordner.filePath(QStringLiteral("vergleich.pdf"));
        // Instead of showing a print dialog, the fixture calls this with the window's prepared
        // printer; returning true counts as the user confirming the dialog.
        dialoge->druckAntwort = [&](QPrinter& drucker) {
            // QCOMPARE returns from the enclosing function when it fails and can only do so in a
            // function returning void, so the checks run inside a lambda called on the spot, not
            // in the outer one that returns bool.
            [&] {
                QCOMPARE(drucker.pageLayout().orientation(), QPageLayout::Landscape);
                QCOMPARE(drucker.pageLayout().pageSize().id(), QPageSize::A4);
            }();
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
            return true;
        };
        QTest::mouseClick(im<QPushButton>(f, QStringLiteral("cmdDrucken")), Qt::LeftButton);
        // A written file of more than 1000 bytes shows that the page was drawn into the PDF, not
        // just created empty.
        QVERIFY(QFileInfo(pdf).size() > 1000);

        // A click on RANDU's battery shows its stored results in "Statistische Tests".
        const QRect ort = tabelle->visualItemRect(tabelle->item(0, spalte(Spalte::Unterricht)));
        // Clicks at the centre of the cell's rectangle inside the viewport, where the table
        // receives mouse events.
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, ort.center());
        auto* tests = fenster->findChild<StatistikFenster*>(QStringLiteral("frmStatistik"));
        QVERIFY(tests != nullptr);
        // Not running means the statistics window shows the results stored with the comparison,
        // rather than working them out again.
        QVERIFY(!tests->laeuft());
        QVERIFY(!tests->ergebnisse().empty());
        QVERIFY2(
            im<QLabel>(tests, QStringLiteral("lblZusammenfassung"))->text().startsWith("RANDU: "),
            qPrintable(im<QLabel>(tests, QStringLiteral("lblZusammenfassung"))->text()));
        QVERIFY(im<QLabel>(tests, QStringLiteral("lblGenerator"))->text().contains("65539"));
        QCOMPARE(im<QComboBox>(tests, QStringLiteral("cboBatterie"))->currentText(),
                 QStringLiteral("Unterricht"));
    }

    // "Abbrechen" during the standard battery stops it at its next block; "Berechnen"
    // can go on later.
    void abbrechenWaehrendStandard() {
        VergleichsFenster* f = oeffnen();
        batterienWaehlen(f, false, true, false);
        auto* beispiel = im<QComboBox>(f, QStringLiteral("cboBeispiel"));
        // Matches by prefix because the combo box entry may carry more text after the family's
        // name.
        beispiel->setCurrentIndex(beispiel->findText("Minimalstandard", Qt::MatchStartsWith));
        QTest::mouseClick(im<QPushButton>(f, QStringLiteral("cmdBeispielHinzufuegen")),
                          Qt::LeftButton);
        auto* tabelle = im<QTableWidget>(f, QStringLiteral("tblVergleich"));
        QTRY_VERIFY_WITH_TIMEOUT(
            text(*tabelle, "Minimalstandard", Spalte::Standard).startsWith("läuft"), 60'000);
        auto* abbrechen = im<QPushButton>(f, QStringLiteral("cmdAbbrechen"));
        QVERIFY(abbrechen->isEnabled());
        QTest::mouseClick(abbrechen, Qt::LeftButton);
        // Stopping waits for the running block to finish, so the test allows up to 10 seconds for
        // it.
        QTRY_VERIFY_WITH_TIMEOUT(!f->laeuft(), 10'000);
        QCOMPARE(text(*tabelle, "Minimalstandard", Spalte::Standard),
                 QStringLiteral("abgebrochen"));
        QVERIFY(im<QLabel>(f, QStringLiteral("lblStand"))->text().startsWith("Abgebrochen: "));
        QVERIFY(im<QPushButton>(f, QStringLiteral("cmdBerechnen"))->isEnabled());
        QVERIFY(!abbrechen->isEnabled());
        // The lattice result worked out before the cancel stays in its cell.
        QVERIFY(!text(*tabelle, "Minimalstandard", Spalte::Gitter).isEmpty());
    }

    // Rows from the fields and an example, moved and removed, also while a cell runs.
    // On a dark scheme every cell reads: the verdicts' light colours with dark text, the
    // other cells in the scheme's own text on its own ground.
    void dunklesSchemaLesbar() {
        // Made before the window is opened and kept until the test ends.
        const DunklesSchema dunkel;
        VergleichsFenster* f = oeffnen();
        batterienWaehlen(f, true, false, false);
        QTest::mouseClick(im<QPushButton>(f, QStringLiteral("cmdAusFeldern")), Qt::LeftButton);
        auto* stand = im<QLabel>(f, QStringLiteral("lblStand"));
        QTRY_VERIFY_WITH_TIMEOUT(stand->text().startsWith(QStringLiteral("Fertig")), 60'000);
        auto* tabelle = im<QTableWidget>(f, QStringLiteral("tblVergleich"));
        const QPalette palette = tabelle->palette();
        int gelesen = 0;
        for (int sp = 0; sp < tabelle->columnCount(); ++sp) {
            const QTableWidgetItem* item = tabelle->item(0, sp);
            if (item == nullptr || item->text().isEmpty()) {
                continue;
            }
            // A cell with NoBrush is drawn with the view's palette, so that palette colour is the
            // one to measure against.
            const QColor schrift = item->foreground().style() == Qt::NoBrush
                                       ? palette.color(QPalette::Text)
                                       : item->foreground().color();
            const QColor grund = item->background().style() == Qt::NoBrush
                                     ? palette.color(QPalette::Base)
                                     : item->background().color();
            // Each non-empty cell of the first row must reach at least 4.5 by kontrast; the cell's
            // text names the one that fails.
            QVERIFY2(kontrast(schrift, grund) >= 4.5, qPrintable(item->text()));
            ++gelesen;
        }
        QVERIFY(gelesen >= 5); // family, state, period, lattice, the battery's verdict
    }

    void zeilenHinzufuegenVerschiebenEntfernen() {
        VergleichsFenster* f = oeffnen();
        batterienWaehlen(f, false, false, false);
        // These field values must give a row headed "RANDU", as the header check below expects.
        feld(QStringLiteral("Text1_0"))->setText(QStringLiteral("65539"));
        feld(QStringLiteral("Text1_1"))->setText(QStringLiteral("0"));
        feld(QStringLiteral("Text1_2"))->setText(QStringLiteral("2147483648"));
        feld(QStringLiteral("Text1_3"))->setText(QStringLiteral("1"));
        QTest::mouseClick(im<QPushButton>(f, QStringLiteral("cmdAusFeldern")), Qt::LeftButton);
        auto* beispiel = im<QComboBox>(f, QStringLiteral("cboBeispiel"));
        beispiel->setCurrentIndex(beispiel->findText("C-Norm", Qt::MatchStartsWith));
        QTest::mouseClick(im<QPushButton>(f, QStringLiteral("cmdBeispielHinzufuegen")),
                          Qt::LeftButton);
        auto* tabelle = im<QTableWidget>(f, QStringLiteral("tblVergleich"));
        // Rows are placed in the order they were added.
        QCOMPARE(kopfzeilen(*tabelle), QStringList({"RANDU", "C-Norm"}));
        tabelle->selectRow(0);
        QTest::mouseClick(im<QPushButton>(f, QStringLiteral("cmdNachUnten")), Qt::LeftButton);
        QCOMPARE(kopfzeilen(*tabelle), QStringList({"C-Norm", "RANDU"}));
        // The selection moves along with the row, so the following Entfernen click removes RANDU
        // and not C-Norm.
        QCOMPARE(tabelle->currentRow(), 1);
        QTest::mouseClick(im<QPushButton>(f, QStringLiteral("cmdEntfernen")), Qt::LeftButton);
        QCOMPARE(kopfzeilen(*tabelle), QStringList({"C-Norm"}));
        // The remaining row is still being computed, so the test waits for "Fertig" before reading
        // its generator text.
        QTRY_VERIFY_WITH_TIMEOUT(
            im<QLabel>(f, QStringLiteral("lblStand"))->text().startsWith("Fertig"), 60'000);
        QVERIFY(text(*tabelle, "C-Norm", Spalte::Generator).contains("a = 1103515245, b = 12345"));
        // A bad field: a German message, no row.
        feld(QStringLiteral("Text1_2"))->setText(QStringLiteral("2.5"));
        // Allows one message box for this step; the fixture records it in meldungen instead of
        // showing it.
        dialoge->meldungenErlaubt = true;
        QTest::mouseClick(im<QPushButton>(f, QStringLiteral("cmdAusFeldern")), Qt::LeftButton);
        QCOMPARE(dialoge->meldungen.size(), 1U);
        QVERIFY2(dialoge->meldungen[0].text.contains("der Vergleich braucht"),
                 qPrintable(dialoge->meldungen[0].text));
        // The refused input adds no row, so only C-Norm remains.
        QCOMPARE(tabelle->rowCount(), 1);
    }

    // Every control says what it is to a screen reader.
    void zugangsNamen() {
        VergleichsFenster* f = oeffnen();
        // findChildren searches recursively, and only named buttons, combo boxes and item views
        // are checked.
        for (const QWidget* w : f->findChildren<QWidget*>()) {
            if ((qobject_cast<const QAbstractButton*>(w) != nullptr ||
                 qobject_cast<const QComboBox*>(w) != nullptr ||
                 qobject_cast<const QAbstractItemView*>(w) != nullptr) &&
                !w->objectName().isEmpty()) {
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            }
        }
    }
};

QTEST_MAIN(VergleichsfensterTest)
#include "vergleichsfenster_test.moc"
