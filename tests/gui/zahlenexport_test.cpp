/*
 * Tests the number export window. A Datei menu entry opens it beside the main window, it names the
 * generator the main window's fields describe, and Speichern… writes the chosen count of numbers
 * as text, roh32 or dieharder. minstd and erwarteteBytes compute the expected bytes independently
 * of the program, so each format is compared byte for byte. The export keeps running after the
 * click returns, so tests poll schreibtGerade before checking files. All files go to one temporary
 * folder that is emptied after every slot, and the error tests check that nothing is left in it.
 */
#include "FensterFixture.h"
#include "Schreibgrenze.h"
#include "zahlenexport/ZahlenExportFenster.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <optional>
#include <unistd.h>

using namespace tyvarin;
using namespace tyvarin::test;

namespace {

// MINSTD from 12345, stepped here in plain integers: u = x/M.
std::vector<double> minstd(int anzahl) {
    std::vector<double> u;
    // Uses 64 bits because 16807 × x, with x up to 2147483646, exceeds 32 bits. The first step
    // gives 16807 × 12345 = 207482415, which is below the modulus, so u ≈ 0.0966.
    std::uint64_t x = 12345;
    for (int k = 0; k < anzahl; ++k) {
        x = 16807 * x % 2147483647;
        // x stays below the modulus, so every u is below 1.
        u.push_back(static_cast<double>(x) / 2147483647.0);
    }
    return u;
}

QByteArray erwarteteBytes(const QString& format, int anzahl) {
    QByteArray bytes;
    for (const double u : minstd(anzahl)) {
        // ldexp(u, 32) is u × 2^32 and floor keeps its integer part. The first value, 207482415 /
        // 2147483647, gives 414964830, slightly more than twice x before flooring, and u < 1 keeps
        // every word within 32 bits.
        const auto wort = static_cast<quint32>(std::floor(std::ldexp(u, 32)));
        if (format == QLatin1String("roh32")) {
            // roh32 stores each word as four little-endian bytes with no separator, so five
            // numbers make 20 bytes.
            const quint32 le = qToLittleEndian(wort);
            bytes.append(reinterpret_cast<const char*>(&le), 4);
        } else if (format == QLatin1String("dieharder")) {
            // dieharder writes each word as a decimal line.
            bytes += QByteArray::number(wort) + '\n';
        } else {
            // Any other format, here text, writes u with 17 significant digits, enough to read
            // back the same double.
            bytes += QString::asprintf("%.17g\n", u).toLatin1();
        }
    }
    // The dieharder header comes before the numbers: a # line of 66 equals signs, the generator
    // formula, another such line, then type d, the count and numbit 32.
    if (format == QLatin1String("dieharder")) {
        const QByteArray linie(66, '=');
        bytes = "#" + linie + "\n# generator x(n+1) = (16807·x(n) + 0) mod 2147483647\n#" + linie +
                "\ntype: d\ncount: " + QByteArray::number(anzahl) + "\nnumbit: 32\n" + bytes;
    }
    return bytes;
}

} // namespace

// All slots share ordner_, created with the object and emptied in cleanup. init opens the main
// window and sets the MINSTD fields, so every export starts from that generator unless a slot
// changes the fields.
class ZahlenExportTest final : public QObject, FensterFixture {
    Q_OBJECT

    QTemporaryDir ordner_;

    // Option3_1 selects the linear generator. The fields then hold a = 16807, b = 0, M =
    // 2147483647 and seed 12345, the same steps minstd computes.
    void minstdEinstellen() {
        QTest::mouseClick(ctl<QRadioButton>(QStringLiteral("Option3_1")), Qt::LeftButton);
        feld(QStringLiteral("Text1_0"))->setText(QStringLiteral("16807"));
        feld(QStringLiteral("Text1_1"))->setText(QStringLiteral("0"));
        feld(QStringLiteral("Text1_2"))->setText(QStringLiteral("2147483647"));
        feld(QStringLiteral("Text1_3"))->setText(QStringLiteral("12345"));
    }

    ZahlenExportFenster* oeffnen() {
        fenster->findChild<QAction*>(QStringLiteral("cmdZahlenExportieren"))->trigger();
        auto* w = fenster->findChild<ZahlenExportFenster*>();
        // Returns nullptr if no window appears or it is never exposed.
        return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

    template <typename T> static T* in(ZahlenExportFenster* w, const char* name) {
        auto* c = w->findChild<T*>(QLatin1String(name));
        if (!c) {
            // qFatal ends the whole test run, so a renamed control stops it at once with its name
            // instead of dereferencing null.
            qFatal("Steuerelement fehlt: %s", name);
        }
        return c;
    }

    // Sets count and format and clicks "Speichern…" with the file name queued.
    static void speichern(ZahlenExportFenster* w, int anzahl, const QString& format) {
        in<QSpinBox>(w, "spnAnzahl")->setValue(anzahl);
        // The radio button's name is opt plus the format with its first letter upper-case: roh32
        // gives optRoh32 and text gives optText.
        const QString name = QStringLiteral("opt") + format.left(1).toUpper() + format.mid(1);
        in<QRadioButton>(w, qPrintable(name))->click();
        QTest::mouseClick(in<QPushButton>(w, "cmdSpeichern"), Qt::LeftButton);
    }

    QStringList dateien() const {
        // Hidden files are listed too, so a hidden partial file left by a cancelled or failed
        // write would show up.
        return QDir(ordner_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    // Without the folder every path below would be unusable, so the run stops here.
    void initTestCase() { QVERIFY(ordner_.isValid()); }
    void init() {
        QVERIFY(fensterOeffnen());
        minstdEinstellen();
    }
    void cleanup() {
        fensterSchliessen();
        // Only files are removed here; fehlerNenntDenGrund removes the folders it makes itself.
        for (const QString& name : dateien()) {
            QFile::remove(ordner_.filePath(name));
        }
    }

    // In "Datei" before the picture and quit entries; a window beside the main one,
    // naming the generator of the fields, the built-in one with its seed.
    void eintragUndGenerator() {
        QStringList texte;
        for (const QAction* a : ctl<QMenu>(QStringLiteral("cmdDatei"))->actions()) {
            texte << a->text();
        }
        const auto eintrag = texte.indexOf(QStringLiteral("Zahlen exportieren…"));
        // The entry must sit directly after Generator eingeben… and before Programm beenden, and
        // it must carry no shortcut.
        QCOMPARE(eintrag, texte.indexOf(QStringLiteral("Generator eingeben…")) + 1);
        QVERIFY(eintrag < texte.indexOf(QStringLiteral("Programm beenden")));
        QVERIFY(fenster->findChild<QAction*>(QStringLiteral("cmdZahlenExportieren"))
                    ->shortcut()
                    .isEmpty());

        ZahlenExportFenster* w = oeffnen();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Zahlen exportieren"));
        QCOMPARE(w->windowModality(), Qt::NonModal);
        QCOMPARE(in<QLabel>(w, "lblGenerator")->text(),
                 QStringLiteral("x(n+1) = (16807·x(n) + 0) mod 2147483647, Startwert 12345"));
        QCOMPARE(in<QSpinBox>(w, "spnAnzahl")->value(), 1000000);
        // The spin box starts at 1,000,000 and allows at least 1,000,000,000, the count
        // abbrechenHinterlaesstKeineDatei uses.
        QVERIFY(in<QSpinBox>(w, "spnAnzahl")->maximum() >= 1000000000);
        // Every focusable control must have an accessible name, and a failure reports the control
        // by its object name.
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // Qt's own parts (the spin box's line edit) speak through their control.
            if (c->focusPolicy() != Qt::NoFocus && !c->objectName().startsWith("qt_")) {
                QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
            }
        }

        QTest::mouseClick(ctl<QRadioButton>(QStringLiteral("Option3_0")), Qt::LeftButton);
        feld(QStringLiteral("Text1_4"))->setText(QStringLiteral("7"));
        // With the built-in generator and seed 7, triggering the entry again reuses the open
        // window and updates its generator label.
        fenster->findChild<QAction*>(QStringLiteral("cmdZahlenExportieren"))->trigger();
        QCOMPARE(fenster->findChildren<ZahlenExportFenster*>().size(), 1);
        QCOMPARE(in<QLabel>(w, "lblGenerator")->text(), QStringLiteral("intern, Saat 7"));

        QPointer<ZahlenExportFenster> offen(w);
        fenster->close();
        QTRY_VERIFY(!offen || !offen->isVisible());
    }

    // The export reads the fields as the list does and names the correction in one
    // sentence; the fields stay as they are.
    void nenntDieKorrekturDerFelder() {
        // a = -3 is read as 0 and M = 1 as 2. The formula therefore shows 0·x(n) and mod 2, and
        // one sentence after a line break names both corrections.
        feld(QStringLiteral("Text1_0"))->setText(QStringLiteral("-3"));
        feld(QStringLiteral("Text1_2"))->setText(QStringLiteral("1"));
        ZahlenExportFenster* w = oeffnen();
        QVERIFY(w);
        const QString text = in<QLabel>(w, "lblGenerator")->text();
        QVERIFY2(text.startsWith(QStringLiteral("x(n+1) = (0·x(n) + ")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(") mod 2, Startwert ")), qPrintable(text));
        QVERIFY2(text.endsWith(
                     QStringLiteral("\na = -3 wird wie bei „Liste“ als 0 gelesen, M = 1 als 2.")),
                 qPrintable(text));
        QCOMPARE(feld(QStringLiteral("Text1_0"))->text(), QStringLiteral("-3"));
        QCOMPARE(feld(QStringLiteral("Text1_2"))->text(), QStringLiteral("1"));
    }

    // The file holds the numbers computed here, byte for byte; a name without an
    // ending gets the format's.
    void dateiHaeltDieZahlen_data() {
        // vorschlag is the name the file dialog is offered. A chosen name without an ending, such
        // as w, is written as w.bin for roh32.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QString>("geschrieben");
        QTest::addColumn<QString>("vorschlag");
        QTest::newRow("text") << "text"
                              << "u.txt"
                              << "u.txt"
                              << "zahlen.txt";
        QTest::newRow("roh32 ohne Endung") << "roh32"
                                           << "w"
                                           << "w.bin"
                                           << "zahlen.bin";
        QTest::newRow("dieharder") << "dieharder"
                                   << "d.txt"
                                   << "d.txt"
                                   << "zahlen.txt";
    }
    void dateiHaeltDieZahlen() {
        QFETCH(QString, format);
        QFETCH(QString, gewaehlt);
        QFETCH(QString, geschrieben);
        QFETCH(QString, vorschlag);
        ZahlenExportFenster* w = oeffnen();
        QVERIFY(w);
        dialoge->dateinamen.push_back(ordner_.filePath(gewaehlt));
        speichern(w, 5, format);
        QCOMPARE(dialoge->vorgabeNamen, QStringList{vorschlag});
        // Writing ends asynchronously, so the check polls schreibtGerade before reading the
        // folder.
        QTRY_VERIFY(!w->schreibtGerade());
        // Exactly one file must remain, with hidden files counted, so no temporary file is left
        // beside it.
        QCOMPARE(dateien(), QStringList{geschrieben});
        QFile datei(ordner_.filePath(geschrieben));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), erwarteteBytes(format, 5));
        QVERIFY(
            in<QLabel>(w, "lblStatus")->text().startsWith(QStringLiteral("5 Zahlen gespeichert")));
    }

    // A long export shows its progress while the window goes on; "Abbrechen" ends it
    // without a file, and an old file of the name stays as it was.
    void abbrechenHinterlaesstKeineDatei() {
        const QString pfad = ordner_.filePath(QStringLiteral("gross.bin"));
        // Runs twice: first with no file at the path, then with an old file holding alt, where a
        // yes answer is queued for the replace question.
        for (const bool vorhanden : {false, true}) {
            if (vorhanden) {
                QFile alt(pfad);
                QVERIFY(alt.open(QIODevice::WriteOnly));
                alt.write("alt");
                alt.close();
                dialoge->antworten.push_back(true); // replace it
            }
            ZahlenExportFenster* w = oeffnen();
            QVERIFY(w);
            dialoge->dateinamen.push_back(pfad);
            // A billion roh32 numbers make 4,000,000,000 bytes, so the write is still running when
            // the progress bar first moves and Abbrechen is clicked.
            speichern(w, 1000000000, QStringLiteral("roh32"));
            QVERIFY(w->schreibtGerade());
            auto* abbrechen = in<QPushButton>(w, "cmdAbbrechen");
            QVERIFY(abbrechen->isVisible());
            QTRY_VERIFY(in<QProgressBar>(w, "barFortschritt")->value() > 0);
            QTest::mouseClick(abbrechen, Qt::LeftButton);
            QTRY_VERIFY(!w->schreibtGerade());
            QVERIFY(!abbrechen->isVisible());
            QCOMPARE(in<QLabel>(w, "lblStatus")->text(),
                     QStringLiteral("Abgebrochen: keine Datei geschrieben."));
            if (vorhanden) {
                // The old file is still the only file and still holds its three bytes.
                QCOMPARE(dateien(), QStringList{QStringLiteral("gross.bin")});
                QFile alt(pfad);
                QVERIFY(alt.open(QIODevice::ReadOnly));
                QCOMPARE(alt.readAll(), QByteArray("alt"));
            } else {
                QCOMPARE(dateien(), QStringList());
            }
        }
        // The empty answer queue shows that the replace question was asked and used the queued
        // yes.
        QVERIFY(dialoge->antworten.empty());
    }

    // A field that is not whole stops the export before the file dialog; a file that
    // cannot be written gets a message. Neither leaves a file.
    void fehlerMelden_data() {
        // dateidialoge is the number of file dialogs opened: 0 when the non-whole M stops the
        // export at once, and 1 when the missing folder makes the write fail after the dialog.
        QTest::addColumn<QString>("feldM");
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dateidialoge");
        QTest::newRow("M nicht ganz")
            << "2147483647.5"
            << "" << static_cast<int>(Dialoge::Symbol::Ausrufezeichen)
            << "Das Feld M hält „2147483647.5“: der Export braucht ganze Zahlen von 0 bis 2^64."
            << 0;
        QTest::newRow("Ordner fehlt")
            << "2147483647"
            << "fehlt/z.txt" << static_cast<int>(Dialoge::Symbol::Kritisch)
            << "Die Zahlen konnten nicht gespeichert werden:" << 1;
    }
    void fehlerMelden() {
        QFETCH(QString, feldM);
        QFETCH(QString, gewaehlt);
        QFETCH(int, symbol);
        QFETCH(QString, text);
        QFETCH(int, dateidialoge);
        feld(QStringLiteral("Text1_2"))->setText(feldM);
        ZahlenExportFenster* w = oeffnen();
        QVERIFY(w);
        dialoge->meldungenErlaubt = true;
        dialoge->dateinamen.push_back(ordner_.filePath(gewaehlt));
        speichern(w, 5, QStringLiteral("text"));
        // Polls until the write is over and a message has arrived, then requires exactly one
        // message carrying the export's title.
        QTRY_VERIFY(!w->schreibtGerade() && !dialoge->meldungen.empty());
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
        QCOMPARE(static_cast<int>(dialoge->meldungen[0].symbol), symbol);
        QCOMPARE(dialoge->meldungen[0].titel, QStringLiteral("Zahlen exportieren"));
        QVERIFY2(dialoge->meldungen[0].text.startsWith(text),
                 qPrintable(dialoge->meldungen[0].text));
        // vorgabeNamen records one entry per file dialog opened.
        QCOMPARE(dialoge->vorgabeNamen.size(), dateidialoge);
        QCOMPARE(dateien(), QStringList());
        // Neither case may create the missing folder or any other directory.
        QCOMPARE(QDir(ordner_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    // A write that fails says why, in German, in the message and in the window's status
    // line; no file is left behind.
    void fehlerNenntDenGrund_data() {
        // Each row gives the chosen path, a folder to make beforehand and the German reason
        // expected after the path.
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QString>("ordner"); // made before, read-only where "nurLesen"
        QTest::addColumn<bool>("platteVoll");
        QTest::addColumn<QString>("grund");
        QTest::newRow("Ordner fehlt") << "fehlt/z.txt"
                                      << "" << false << "Den Ordner gibt es nicht.";
        QTest::newRow("Ordner als Ziel")
            << "ziel.txt"
            << "ziel.txt" << false << "Unter diesem Namen steht ein Ordner.";
        QTest::newRow("Platte voll")
            << "z.txt"
            << "" << true << "Die Datei würde größer, als das System hier erlaubt.";
        QTest::newRow("ohne Schreibrecht")
            << "nurLesen/z.txt"
            << "nurLesen" << false << "Hier fehlt das Recht zu schreiben.";
    }
    void fehlerNenntDenGrund() {
        QFETCH(QString, gewaehlt);
        QFETCH(QString, ordner);
        QFETCH(bool, platteVoll);
        QFETCH(QString, grund);
        const bool nurLesen = ordner == QLatin1String("nurLesen");
        // root is not bound by the missing write right, so the read-only row is skipped for it.
        if (nurLesen && geteuid() == 0) {
            QSKIP("Für root gelten keine Schreibrechte.");
        }
        if (!ordner.isEmpty()) {
            QVERIFY(QDir(ordner_.path()).mkdir(ordner));
        }
        if (nurLesen) {
            // The owner keeps only read and execute: the folder can be entered, but nothing can be
            // created in it.
            QVERIFY(QFile::setPermissions(ordner_.filePath(ordner),
                                          QFile::ReadOwner | QFile::ExeOwner));
        }
        ZahlenExportFenster* w = oeffnen();
        QVERIFY(w);
        dialoge->meldungenErlaubt = true;
        const QString pfad = ordner_.filePath(gewaehlt);
        dialoge->dateinamen.push_back(pfad);
        // The Schreibgrenze exists only for the Platte voll row. It is built with 100 and reset
        // once the write has ended, before the checks and cleanup run.
        std::optional<SchreibgrenzeFuerDateien> grenze;
        if (platteVoll) {
            grenze.emplace(100);
        }
        speichern(w, 1000, QStringLiteral("text"));
        QTRY_VERIFY(!w->schreibtGerade());
        grenze.reset();
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
        QCOMPARE(dialoge->meldungen[0].symbol, Dialoge::Symbol::Kritisch);
        // The message joins its three parts with \r\n and shows the path with the platform's
        // separators.
        QCOMPARE(dialoge->meldungen[0].text,
                 QStringLiteral("Die Zahlen konnten nicht gespeichert werden:\r\n") +
                     QDir::toNativeSeparators(pfad) + QStringLiteral("\r\n") + grund);
        QCOMPARE(in<QLabel>(w, "lblStatus")->text(), QStringLiteral("Nicht gespeichert: ") + grund);
        if (!ordner.isEmpty()) {
            // Write permission is restored before listing so the folder can be checked for
            // leftovers and removed, since cleanup removes files only.
            QVERIFY(QFile::setPermissions(ordner_.filePath(ordner),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QCOMPARE(QDir(ordner_.filePath(ordner))
                         .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList());
            QVERIFY(QDir(ordner_.path()).rmdir(ordner));
        }
        // No file may remain in the temporary folder itself.
        QCOMPARE(dateien(), QStringList());
    }
};

QTEST_MAIN(ZahlenExportTest)
#include "zahlenexport_test.moc"
