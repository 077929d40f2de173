// Generator files through the real window: the bytes written, what a load puts
// into the fields, the messages, the dialogs' start folder, name and filter.
#include "FensterFixture.h"
#include "Schreibgrenze.h"
#include "app/formZufall.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <functional>

#include <unistd.h>

using namespace tyvarin;

namespace {

const QByteArray startDatei = "10\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n3\r\n7\r\n23\r\n1\r\n0.5\r\n"
                              "kein Kommentar\r\n";

// The 12 fields of a generator file, in file order.
const QStringList dateiFelder{"txtN",        "txtGrenze_0", "txtGrenze_1", "txtGrenze_2",
                              "txtGrenze_3", "txtGrenze_4", "txtGrenze_5", "Text1_0",
                              "Text1_1",     "Text1_2",     "Text1_3",     "Text1_4"};

// Texts unlike the start texts, to see whether a load changed a field.
QStringList andereTexte() {
    QStringList texte;
    for (int k = 0; k < dateiFelder.size(); ++k) {
        texte << QStringLiteral("alt%1").arg(k);
    }
    return texte;
}

QByteArray zeilen(const QList<QByteArray>& texte) {
    QByteArray datei;
    for (const QByteArray& t : texte) {
        datei += t + "\r\n";
    }
    return datei;
}

// A file of the start lines, cut after the given number of lines.
QByteArray startZeilen(int anzahl) {
    QList<QByteArray> z = startDatei.split('\n');
    QByteArray datei;
    for (int k = 0; k < anzahl; ++k) {
        datei += z[k] + '\n';
    }
    return datei;
}

// The bytes of an ASCII text in UTF-16.
QByteArray utf16(const QByteArray& ascii, bool bigEndian) {
    QByteArray bytes;
    for (const char c : ascii) {
        bytes += bigEndian ? QByteArray(1, '\0') + c : QByteArray(1, c) + '\0';
    }
    return bytes;
}

QByteArray zufallsBytes(qsizetype anzahl) {
    QRandomGenerator zufall(14);
    QByteArray bytes(anzahl, '\0');
    for (char& b : bytes) {
        b = static_cast<char>(zufall.bounded(256));
    }
    return bytes;
}

// Drag data whose files cannot be read any more at the drop, as X11 gives them
// at times, though they are still listed.
class VergesslicheDaten final : public QMimeData {
public:
    bool vergessen = false;

protected:
    QVariant retrieveData(const QString& typ, QMetaType art) const override {
        return vergessen ? QVariant() : QMimeData::retrieveData(typ, art);
    }
};

} // namespace

class DateienTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> ordner;
    QString alterOrdner;

    QLineEdit* feld(const QString& name) {
        auto* w = fenster->findChild<QLineEdit*>(name);
        if (!w) {
            qFatal("Steuerelement fehlt: %s", qPrintable(name));
        }
        return w;
    }
    QStringList feldTexte() {
        QStringList texte;
        for (const QString& name : dateiFelder) {
            texte << feld(name)->text();
        }
        return texte;
    }
    void feldTexteSetzen(const QStringList& texte) {
        for (int k = 0; k < dateiFelder.size(); ++k) {
            feld(dateiFelder[k])->setText(texte[k]);
        }
    }
    QString pfad(const QString& name) const { return ordner->filePath(name); }
    void dateiAnlegen(const QString& name, const QByteArray& inhalt) {
        QFile f(pfad(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(inhalt), inhalt.size());
    }
    QByteArray inhalt(const QString& name) const {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A save through the menu; an empty comment is a cancelled prompt.
    void speichern(const QString& gewaehlt, const QString& kommentar = {}) {
        dialoge->dateinamen.push_back(gewaehlt);
        dialoge->eingaben.push_back(kommentar);
        fenster->findChild<QAction*>("cmdSpeichern")->trigger();
    }
    void laden(const QString& gewaehlt) {
        dialoge->dateinamen.push_back(gewaehlt);
        fenster->findChild<QAction*>("cmdLaden")->trigger();
    }
    // A drag over the control and, if it is taken, the drop, sent as the window
    // system does: to the first of the control and its parents that takes drops.
    // The file manager offers to copy or move, and Shift asks for a move; the
    // window must copy all the same, or the file manager would delete the file.
    // Gives whether the drop was taken, after the load it started.
    bool ablegen(QWidget* ueber, const QMimeData& daten,
                 const std::function<void()>& vorDemAblegen = {}) {
        QWidget* ziel = ueber;
        while (ziel && !ziel->acceptDrops()) {
            ziel = ziel->parentWidget();
        }
        if (!ziel) {
            return false;
        }
        const QPoint pos = ueber->mapTo(ziel->window(), ueber->rect().center());
        const QPoint zielPos = ziel->mapFrom(ziel->window(), pos);
        const Qt::DropActions angeboten = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent eintritt(zielPos, angeboten, &daten, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(ziel, &eintritt);
        if (!eintritt.isAccepted()) {
            return false;
        }
        QDragMoveEvent bewegung(zielPos, angeboten, &daten, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(ziel, &bewegung);
        if (vorDemAblegen) {
            vorDemAblegen();
        }
        QDropEvent ablage(QPointF(zielPos), angeboten, &daten, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(ziel, &ablage);
        QCoreApplication::processEvents();
        return bewegung.isAccepted() && ablage.isAccepted() &&
               ablage.dropAction() == Qt::CopyAction;
    }
    // What a file manager puts into a drag: the files' addresses, and their paths as text.
    static void dateienEinpacken(QMimeData& daten, const QList<QUrl>& urls) {
        daten.setUrls(urls);
        QStringList pfade;
        for (const QUrl& url : urls) {
            pfade << (url.isLocalFile() ? url.toLocalFile() : url.toString());
        }
        daten.setText(pfade.join('\n'));
    }

    void keineMeldung() { QVERIFY2(dialoge->meldungen.empty(), "unerwartete Meldung"); }
    void eineMeldung(Dialoge::Symbol symbol, const QString& titel, const QString& text) {
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
        QCOMPARE(dialoge->meldungen[0].symbol, symbol);
        QCOMPARE(dialoge->meldungen[0].titel, titel);
        QCOMPARE(dialoge->meldungen[0].text, text);
    }

private slots:
    void init() {
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        // The dialogs start in the working directory: the test's own folder.
        alterOrdner = QDir::currentPath();
        QVERIFY(QDir::setCurrent(ordner->path()));
        QVERIFY(fensterOeffnen());
    }
    void cleanup() {
        fensterSchliessen();
        QDir::setCurrent(alterOrdner);
        ordner.reset();
    }

    void speichernNachDemStart() {
        speichern(pfad("start.rnd"));
        keineMeldung();
        QCOMPARE(inhalt("start.rnd"), startDatei);
        QCOMPARE(inhalt("start.rnd").size(), 56);
        QCOMPARE(fenster->formState().i.wert(), 5.0);
    }

    void ladenDerStartdateiOhneMeldung() {
        dateiAnlegen("start.rnd", startDatei);
        const QStringList start = feldTexte();
        feldTexteSetzen(andereTexte());
        laden(pfad("start.rnd"));
        keineMeldung();
        QCOMPARE(feldTexte(), start);
        QCOMPARE(fenster->formState().i.wert(), 5.0);
    }

    // Characters that Windows-1252 cannot hold are named before the save; "Nein"
    // goes back to the comment, which the prompt then offers as it was typed.
    void zeichenOhneWindows1252_data() {
        QTest::addColumn<QString>("feldText"); // for Text1_4; empty: as at start
        QTest::addColumn<QStringList>("kommentare");
        QTest::addColumn<QList<bool>>("antworten");
        QTest::addColumn<QStringList>("vorgaben");
        QTest::addColumn<QString>("genannt");    // in every question
        QTest::addColumn<QByteArray>("zeile13"); // empty: no file written
        const QString kein = QStringLiteral("kein Kommentar");
        QTest::newRow("trotzdem") << QString() << QStringList{"a ≡ b → c ≡"} << QList<bool>{true}
                                  << QStringList{kein} << "„≡“, „→“" << QByteArray("a ? b ? c ?");
        QTest::newRow("zurueckUndGeaendert")
            << QString() << QStringList{"x ≡ y", "x = y (mod 7)"} << QList<bool>{false}
            << QStringList{kein, "x ≡ y"} << "„≡“" << QByteArray("x = y (mod 7)");
        QTest::newRow("zurueckUndAbgebrochen")
            << QString() << QStringList{"→", ""} << QList<bool>{false} << QStringList{kein, "→"}
            << "„→“" << QByteArray("kein Kommentar");
        QTest::newRow("zweimalZurueck")
            << QString() << QStringList{"→", "→ ≡", "ok"} << QList<bool>{false, false}
            << QStringList{kein, "→", "→ ≡"} << "„→“" << QByteArray("ok");
        QTest::newRow("imFeld") << QStringLiteral("0.5→") << QStringList{"gut"}
                                << QList<bool>{false} << QStringList{kein} << "„→“. An ihrer Stelle"
                                << QByteArray();
        QTest::newRow("nurWindows1252") << QString() << QStringList{"Größe 5 € ½"} << QList<bool>{}
                                        << QStringList{kein} << QString()
                                        << QByteArray("Gr\xF6\xDF"
                                                      "e 5 \x80 \xBD");
    }
    void zeichenOhneWindows1252() {
        QFETCH(QString, feldText);
        QFETCH(QStringList, kommentare);
        QFETCH(QList<bool>, antworten);
        QFETCH(QStringList, vorgaben);
        QFETCH(QString, genannt);
        QFETCH(QByteArray, zeile13);
        if (!feldText.isEmpty()) {
            feld("Text1_4")->setText(feldText);
        }
        dialoge->eingaben.assign(kommentare.begin(), kommentare.end());
        dialoge->antworten.assign(antworten.begin(), antworten.end());
        dialoge->dateinamen.push_back(pfad("gen.rnd"));
        fenster->findChild<QAction*>("cmdSpeichern")->trigger();
        keineMeldung();
        QCOMPARE(dialoge->eingabeVorgaben, vorgaben);
        QCOMPARE(dialoge->fragen.size(), antworten.size());
        QVERIFY(dialoge->antworten.empty());
        for (const QString& frage : dialoge->fragen) {
            QVERIFY2(frage.contains(genannt), qPrintable(frage));
        }
        if (zeile13.isEmpty()) {
            QVERIFY(!QFile::exists(pfad("gen.rnd")));
        } else {
            QVERIFY2(inhalt("gen.rnd").endsWith("\r\n" + zeile13 + "\r\n"),
                     inhalt("gen.rnd").constData());
        }
    }

    void kommentarNachDemLaden_data() {
        QTest::addColumn<QByteArray>("zeile13");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("text") << QByteArray("LCG nach Lehrbuch") << "LCG nach Lehrbuch";
        QTest::newRow("leer") << QByteArray() << "";
        QTest::newRow("blankDahinter") << QByteArray("kein Kommentar ") << "kein Kommentar ";
        QTest::newRow("grossGeschrieben") << QByteArray("Kein Kommentar") << "Kein Kommentar";
        // A comment beyond what a text box holds is shown cut to that length.
        QTest::newRow("megabyteZeile")
            << QByteArray(900'000, 'k') << QString(32767, QLatin1Char('k'));
    }
    void kommentarNachDemLaden() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        QFETCH(QByteArray, zeile13);
        QFETCH(QString, gezeigt);
        dateiAnlegen("k.rnd", startZeilen(12) + zeile13 + "\r\n");
        laden(pfad("k.rnd"));
        eineMeldung(Dialoge::Symbol::Information, "Information zum Generator", gezeigt);
    }

    void rundreiseBehaeltFuehrendeBlanks() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        feld("Text1_3")->setText(" 14");
        feld("txtGrenze_1")->setText(" .5");
        feld("Text1_4")->setText("  7 ");
        const QStringList gespeichert = feldTexte();
        speichern(pfad("blank.rnd"), "mit Blanks");
        QVERIFY(inhalt("blank.rnd").contains("\r\n .5\r\n"));
        QVERIFY(inhalt("blank.rnd").contains("\r\n 14\r\n  7 \r\n"));

        feldTexteSetzen(andereTexte());
        laden(pfad("blank.rnd"));
        QCOMPARE(feldTexte(), gespeichert);
        eineMeldung(Dialoge::Symbol::Information, "Information zum Generator", "mit Blanks");
        // No field event runs: the limit's scroll bar keeps its old position.
        QCOMPARE(fenster->findChild<QScrollBar*>("vscGrenze_1")->value(), 100);
    }

    void ungeprueftUebernommen() {
        dateiAnlegen("roh.rnd", zeilen({"abc", "-3", "7", "", "1", "0", "1", "3", "7", "0", "2.5",
                                        "0.5", "kein Kommentar", "Zeile 14 bleibt ungelesen"}));
        laden(pfad("roh.rnd"));
        keineMeldung();
        QCOMPARE(feldTexte(),
                 (QStringList{"abc", "-3", "7", "", "1", "0", "1", "3", "7", "0", "2.5", "0.5"}));
    }

    // Every failed load shows one message and leaves every field as it was.
    void misslungenesLadenAendertKeinFeld_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<qint64>("groesse"); // zero bytes appended up to this size
        QTest::newRow("leer") << "leer.rnd" << QByteArray() << qint64(0);
        QTest::newRow("zwoelfZeilen") << "zwoelf.rnd" << startZeilen(12) << qint64(0);
        QTest::newRow("hundertMBNullen") << "gross.rnd" << QByteArray() << qint64(100'000'000);
        QTest::newRow("zwoelfZeilenDannHundertMB")
            << "gross12.rnd" << startZeilen(12) << qint64(100'000'000);
        QTest::newRow("zehnMBZeile") << "lang.rnd" << QByteArray(10'000'000, 'x') + "\r\n"
                                     << qint64(0);
        // Not text: control characters in the lines read, or an encoding that
        // cannot be read.
        QTest::newRow("zufallsbytes") << "zufall.rnd" << zufallsBytes(200'000) << qint64(0);
        QTest::newRow("nullbytesMitZeilenenden")
            << "null.rnd" << (QByteArray(15, '\0') + "\n").repeated(13) << qint64(0);
        QTest::newRow("steuerzeichenImKommentar")
            << "steuer.rnd" << startZeilen(12) + "a\x1B[0m\r\n"
            << qint64(0);
        QTest::newRow("utf32") << "utf32.rnd"
                               << QByteArray("\xFF\xFE\0\0", 4) + utf16(startDatei, false)
                               << qint64(0);
        QTest::newRow("utf16Defekt")
            << "defekt16.rnd"
            << "\xFF\xFE" + utf16(startZeilen(12) + "x", false) + QByteArray("\x3D\xD8\r\0\n\0", 6)
            << qint64(0);
        QTest::newRow("fehlt") << "fehlt.rnd" << QByteArray() << qint64(-1);
        QTest::newRow("verzeichnis") << "ordner.rnd" << QByteArray() << qint64(-2);
    }
    void misslungenesLadenAendertKeinFeld() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(qint64, groesse);
        if (groesse == -2) {
            QVERIFY(QDir(ordner->path()).mkdir(name));
        } else if (groesse >= 0) {
            dateiAnlegen(name, inhalt);
            if (groesse > 0) {
                QVERIFY(QFile::resize(pfad(name), groesse)); // sparse: no disk space used
            }
        }
        feldTexteSetzen(andereTexte());
        laden(pfad(name));
        eineMeldung(Dialoge::Symbol::Kritisch, "Fehler", "Ungültiger Dateiname!");
        QCOMPARE(feldTexte(), andereTexte());
    }

    // Files an editor saved as "Unicode" or as UTF-8 with a mark load by their
    // mark; a file without one is UTF-8 where all its bytes beyond ASCII are,
    // and Windows-1252 otherwise.
    void kodierungenLaden_data() {
        QTest::addColumn<QByteArray>("datei");
        const QByteArray zeilen12 = startZeilen(10) + " 1\r\n0.5\r\n";
        QTest::newRow("utf16Le") << "\xFF\xFE" + utf16(zeilen12, false) +
                                        QByteArray("\xFC\0b\0e\0r\0 \0\xAC\x20\r\0\n\0", 16);
        QTest::newRow("utf16Be") << "\xFE\xFF" + utf16(zeilen12, true) +
                                        QByteArray("\0\xFC\0b\0e\0r\0 \x20\xAC\0\r\0\n", 16);
        QTest::newRow("utf8") << "\xEF\xBB\xBF" + zeilen12 +
                                     "\xC3\xBC"
                                     "ber \xE2\x82\xAC\r\n";
        QTest::newRow("utf8OhneMarke") << zeilen12 + "\xC3\xBC"
                                                     "ber \xE2\x82\xAC\r\n";
        QTest::newRow("windows1252") << zeilen12 + "\xFC"
                                                   "ber \x80\r\n";
    }
    void kodierungenLaden() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        QFETCH(QByteArray, datei);
        dateiAnlegen("kodiert.rnd", datei);
        feldTexteSetzen(andereTexte());
        laden(pfad("kodiert.rnd"));
        QStringList erwartet{"10", "0", "1", "0", "1", "0", "1", "3", "7", "23", " 1", "0.5"};
        QCOMPARE(feldTexte(), erwartet);
        eineMeldung(Dialoge::Symbol::Information, "Information zum Generator",
                    QStringLiteral("über €"));
        // Saved again, it is Windows-1252 with CR LF.
        speichern(pfad("wieder.rnd"), dialoge->meldungen[0].text);
        QCOMPARE(inhalt("wieder.rnd"),
                 zeilen({"10", "0", "1", "0", "1", "0", "1", "3", "7", "23", " 1", "0.5",
                         "\xFC"
                         "ber \x80"}));
    }

    // One generator file dropped anywhere on the window loads as through the menu;
    // anything else is ignored without a message, and no text box takes the path.
    void ablegen_data() {
        QTest::addColumn<QString>("ueber");
        QTest::addColumn<QStringList>("dateien"); // in the test folder, or addresses
        QTest::addColumn<bool>("angenommen");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("feld") << "Text1_2" << QStringList{"gen.rnd"} << true << "abgelegt";
        QTest::newRow("anzahlFeld") << "txtN" << QStringList{"gen.rnd"} << true << "abgelegt";
        QTest::newRow("tafel") << "picQuadrat_1" << QStringList{"gen.rnd"} << true << "abgelegt";
        QTest::newRow("liste") << "txtListe" << QStringList{"gen.rnd"} << true << "abgelegt";
        QTest::newRow("knopf") << "Command1" << QStringList{"gen.rnd"} << true << "abgelegt";
        QTest::newRow("kurzeDatei")
            << "Text1_0" << QStringList{"kurz.rnd"} << true << "Ungültiger Dateiname!";
        QTest::newRow("zweiDateien")
            << "Text1_2" << QStringList{"gen.rnd", "kurz.rnd"} << false << "";
        QTest::newRow("andereEndung") << "picQuadrat_1" << QStringList{"gen.txt"} << false << "";
        QTest::newRow("grossRND") << "Text1_2" << QStringList{"gen.RND"} << false << "";
        QTest::newRow("ordner") << "Text1_2" << QStringList{"ordner.rnd"} << false << "";
        QTest::newRow("webadresse")
            << "Text1_2" << QStringList{"https://example.org/gen.rnd"} << false << "";
    }
    void ablegen() {
        QFETCH(QString, ueber);
        QFETCH(QStringList, dateien);
        QFETCH(bool, angenommen);
        QFETCH(QString, meldung);
        const QByteArray gen = startZeilen(12) + "abgelegt\r\n";
        for (const char* name : {"gen.rnd", "gen.txt", "gen.RND"}) {
            dateiAnlegen(name, gen);
        }
        dateiAnlegen("kurz.rnd", startZeilen(12));
        QVERIFY(QDir(ordner->path()).mkdir("ordner.rnd"));
        QList<QUrl> urls;
        for (const QString& datei : dateien) {
            urls << (datei.contains(':') ? QUrl(datei) : QUrl::fromLocalFile(pfad(datei)));
        }
        QMimeData daten;
        dateienEinpacken(daten, urls);
        const QStringList start = feldTexte();
        feldTexteSetzen(andereTexte());
        dialoge->meldungenErlaubt = !meldung.isEmpty();

        QCOMPARE(ablegen(ctl(ueber), daten), angenommen);
        if (meldung == "abgelegt") {
            eineMeldung(Dialoge::Symbol::Information, "Information zum Generator", "abgelegt");
            QCOMPARE(feldTexte(), start);
        } else {
            if (!meldung.isEmpty()) {
                eineMeldung(Dialoge::Symbol::Kritisch, "Fehler", meldung);
            }
            QCOMPARE(feldTexte(), andereTexte());
        }
        QVERIFY(dialoge->startOrdner.isEmpty()); // no dialog
    }

    // A drop whose file list comes back empty loads the file the drag offered
    // while it moved over the window.
    void ablegenMitVerlorenenDaten() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        dateiAnlegen("gen.rnd", startZeilen(12) + "abgelegt\r\n");
        VergesslicheDaten daten;
        dateienEinpacken(daten, {QUrl::fromLocalFile(pfad("gen.rnd"))});
        feldTexteSetzen(andereTexte());
        QVERIFY(ablegen(ctl("picQuadrat_3"), daten, [&] { daten.vergessen = true; }));
        QCOMPARE(feld("Text1_4")->text(), QStringLiteral("0.5"));
        eineMeldung(Dialoge::Symbol::Information, "Information zum Generator", "abgelegt");
    }

    // While a run goes on, loading is disabled, and drops are ignored.
    void ablegenWaehrendEinesLaufs() {
        dateiAnlegen("gen.rnd", startZeilen(12) + "abgelegt\r\n");
        QMimeData daten;
        dateienEinpacken(daten, {QUrl::fromLocalFile(pfad("gen.rnd"))});
        feld("txtN")->setText("500");
        dialoge->meldungenErlaubt = false;
        bool imLauf = false;
        bool angenommen = true;
        // At the run's first yield.
        QTimer::singleShot(0, fenster.get(), [&] {
            imLauf = fenster->laufAktiv();
            angenommen = ablegen(ctl("picQuadrat_0"), daten) || ablegen(ctl("Text1_0"), daten);
        });
        ctl<QPushButton>("Command1")->click();
        QVERIFY(imLauf);
        QVERIFY(!angenommen);
        QCoreApplication::processEvents();
        QCOMPARE(feld("txtN")->text(), QStringLiteral("500"));
        // Afterwards a drop loads again.
        dialoge->meldungenErlaubt = true;
        QVERIFY(ablegen(ctl("picQuadrat_0"), daten));
        QCOMPARE(feld("txtN")->text(), QStringLiteral("10"));
    }

    // Both dialogs start in the folder of the file last loaded or saved, at first
    // in the working directory; a failed load or save changes nothing.
    void dialogOrdnerFolgtDerLetztenDatei() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        for (const char* unter : {"eins", "zwei", "drei", "vier"}) {
            QVERIFY(QDir(ordner->path()).mkdir(unter));
        }
        dateiAnlegen("eins/a.rnd", startDatei);
        dateiAnlegen("zwei/kurz.rnd", startZeilen(12));
        dateiAnlegen("vier/d.rnd", startDatei);
        const auto naechsterOrdner = [this](const char* befehl) {
            fenster->findChild<QAction*>(befehl)->trigger(); // cancelled
            return dialoge->startOrdner.constLast();
        };
        QCOMPARE(naechsterOrdner("cmdLaden"), QDir::currentPath());
        laden(pfad("eins/a.rnd"));
        QCOMPARE(naechsterOrdner("cmdSpeichern"), pfad("eins"));
        laden(pfad("zwei/kurz.rnd")); // "Ungültiger Dateiname!"
        laden(pfad("zwei/kurz.txt")); // not a generator file: nothing happens
        QCOMPARE(naechsterOrdner("cmdLaden"), pfad("eins"));
        speichern(pfad("drei/b"));
        QCOMPARE(naechsterOrdner("cmdLaden"), pfad("drei"));
        speichern(pfad("fehlt/c.rnd")); // "Speichern abgebrochen!"
        QCOMPARE(naechsterOrdner("cmdSpeichern"), pfad("drei"));
        QMimeData daten;
        dateienEinpacken(daten, {QUrl::fromLocalFile(pfad("vier/d.rnd"))});
        QVERIFY(ablegen(ctl("picQuadrat_2"), daten));
        QCOMPARE(naechsterOrdner("cmdSpeichern"), pfad("vier"));
        QCOMPARE(dialoge->vorgabeNamen.constLast(), QStringLiteral("d.rnd"));
        // A folder removed since gives way to the working directory.
        QVERIFY(QDir(pfad("vier")).removeRecursively());
        QCOMPARE(naechsterOrdner("cmdLaden"), QDir::currentPath());
        QCOMPARE(dialoge->meldungen.size(), std::size_t{2});
    }

    void dreizehnZeilenVorHundertMB() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        dateiAnlegen("vorne.rnd", startZeilen(12) + "Kommentar\r\n");
        QVERIFY(QFile::resize(pfad("vorne.rnd"), 100'000'000));
        feldTexteSetzen(andereTexte());
        laden(pfad("vorne.rnd"));
        QCOMPARE(feld("txtN")->text(), QStringLiteral("10"));
        QCOMPARE(feld("Text1_4")->text(), QStringLiteral("0.5"));
        eineMeldung(Dialoge::Symbol::Information, "Information zum Generator", "Kommentar");
    }

    // Bytes of the code page that have no character, and the euro sign, come
    // back unchanged from a load and a save.
    void sonderbytesUeberstehenLadenUndSpeichern() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        const QByteArray datei =
            zeilen({"10", "0", "1", "0", "1", "0", "1", "3", "7", "23", "\x81\x8D\x8F\x90\x9D",
                    "\x80 5", "Gr\xFC\xDF\x65 \x96 \xBD"});
        dateiAnlegen("sonder.rnd", datei);
        laden(pfad("sonder.rnd"));
        QCOMPARE(feld("Text1_4")->text(), QStringLiteral("€ 5"));
        eineMeldung(Dialoge::Symbol::Information, "Information zum Generator",
                    QStringLiteral("Grüße – ½"));
        speichern(pfad("wieder.rnd"), dialoge->meldungen[0].text);
        QCOMPARE(inhalt("wieder.rnd"), datei);
    }

    void umlautImKommentarAlsWindows1252() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        speichern(pfad("umlaut.rnd"), QStringLiteral("Prüfung mit ä"));
        QVERIFY(inhalt("umlaut.rnd").endsWith("\r\nPr\xFC\x66ung mit \xE4\r\n"));
        laden(pfad("umlaut.rnd"));
        eineMeldung(Dialoge::Symbol::Information, "Information zum Generator",
                    QStringLiteral("Prüfung mit ä"));
    }

    void namensEndung_data() {
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QString>("geschrieben");
        QTest::newRow("ohneEndung") << "gen"
                                    << "gen.rnd";
        QTest::newRow("rnd") << "gen.rnd"
                             << "gen.rnd";
        QTest::newRow("RND") << "gen.RND"
                             << "gen.RND.rnd";
        QTest::newRow("ohnePunkt") << "genrnd"
                                   << "genrnd.rnd";
        QTest::newRow("andereEndung") << "gen.txt"
                                      << "gen.txt.rnd";
    }
    void namensEndung() {
        QFETCH(QString, gewaehlt);
        QFETCH(QString, geschrieben);
        speichern(pfad(gewaehlt));
        keineMeldung();
        QCOMPARE(QDir(ordner->path()).entryList(QDir::Files), QStringList{geschrieben});
        QCOMPARE(inhalt(geschrieben), startDatei);
    }

    void grossesRndWirdNichtGeladen() {
        dateiAnlegen("gen.RND", startDatei);
        feldTexteSetzen(andereTexte());
        dialoge->meldungenErlaubt = false;
        laden(pfad("gen.RND"));
        laden(pfad("genrnd"));
        QCOMPARE(feldTexte(), andereTexte());
        keineMeldung();
    }

    void speichernScheitert_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("ordnerFehlt") << "fehlt/gen.rnd";
        QTest::newRow("verzeichnis") << "ordner.rnd";
    }
    void speichernScheitert() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        QFETCH(QString, name);
        QVERIFY(QDir(ordner->path()).mkdir("ordner.rnd"));
        speichern(pfad(name));
        eineMeldung(Dialoge::Symbol::Kritisch, "Eingabeproblem", "Speichern abgebrochen!");
        QCOMPARE(QDir(ordner->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"ordner.rnd"});
        QVERIFY(QFileInfo(pfad("ordner.rnd")).isDir());
    }

    // A write that fails half-way leaves the old file as it was, and no cut file.
    void schreibfehlerLaesstAlteDateiStehen() {
        dialoge->meldungenErlaubt = true; // this test drives messages
        const QByteArray alt = "eine alte Datei, die nicht verloren gehen darf\r\n";
        dateiAnlegen("alt.rnd", alt);
        {
            const test::SchreibgrenzeFuerDateien grenze(10);
            dialoge->antworten.push_back(true);
            speichern(pfad("alt.rnd"));
        }
        eineMeldung(Dialoge::Symbol::Kritisch, "Eingabeproblem", "Speichern abgebrochen!");
        QCOMPARE(inhalt("alt.rnd"), alt);
        QCOMPARE(QDir(ordner->path()).entryList(QDir::Files), QStringList{"alt.rnd"});
    }

    // The question is asked about the name that is written, only when that one
    // exists; "Nein" ends the save without a message.
    void ueberschreibenFragen_data() {
        QTest::addColumn<QString>("vorhanden");
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<bool>("gefragt");
        QTest::addColumn<bool>("antwort");
        QTest::addColumn<QString>("geschrieben"); // empty: nothing written
        QTest::newRow("txtVorhandenRndNicht") << "gen.txt"
                                              << "gen.txt" << false << false << "gen.txt.rnd";
        QTest::newRow("rndVorhandenJa") << "gen.rnd"
                                        << "gen" << true << true << "gen.rnd";
        QTest::newRow("rndVorhandenNein") << "gen.rnd"
                                          << "gen.rnd" << true << false << "";
    }
    void ueberschreibenFragen() {
        QFETCH(QString, vorhanden);
        QFETCH(QString, gewaehlt);
        QFETCH(bool, gefragt);
        QFETCH(bool, antwort);
        QFETCH(QString, geschrieben);
        const QByteArray alt = "alt\r\n";
        dateiAnlegen(vorhanden, alt);
        if (gefragt) {
            dialoge->antworten.push_back(antwort);
        }
        dialoge->meldungenErlaubt = false;
        speichern(pfad(gewaehlt));
        QCOMPARE(dialoge->fragen.size(), gefragt ? 1 : 0);
        if (gefragt) {
            QVERIFY(dialoge->fragen[0].contains(QDir::toNativeSeparators(pfad(vorhanden))));
        }
        if (vorhanden != geschrieben) {
            QCOMPARE(inhalt(vorhanden), alt);
        }
        if (!geschrieben.isEmpty()) {
            QCOMPARE(inhalt(geschrieben), startDatei);
        }
    }

    // A folder without write permission refuses the temporary file; a writable
    // file in it is written directly.
    void ordnerOhneSchreibrecht() {
        if (geteuid() == 0) {
            QSKIP("Für root gelten keine Schreibrechte.");
        }
        QVERIFY(QDir(ordner->path()).mkdir("fest"));
        const QString name = pfad("fest/gen.rnd");
        dateiAnlegen("fest/gen.rnd", "alt\r\n");
        QVERIFY(QFile::setPermissions(pfad("fest"), QFile::ReadOwner | QFile::ExeOwner));
        dialoge->antworten.push_back(true);
        speichern(name);
        QVERIFY(QFile::setPermissions(pfad("fest"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        keineMeldung();
        QCOMPARE(inhalt("fest/gen.rnd"), startDatei);
    }

    void abgebrocheneDialoge() {
        dialoge->meldungenErlaubt = false;
        feldTexteSetzen(andereTexte());
        dialoge->eingaben.push_back("nie gefragt");
        fenster->findChild<QAction*>("cmdSpeichern")->trigger();
        fenster->findChild<QAction*>("cmdLaden")->trigger();
        QCOMPARE(dialoge->vorgabeNamen.size(), 2);
        QCOMPARE(dialoge->eingaben.size(), std::size_t{1}); // no comment prompt
        QVERIFY(QDir(ordner->path()).isEmpty());
        QCOMPARE(feldTexte(), andereTexte());
    }

    void startOrdnerFilterUndName() {
        dateiAnlegen("a.rnd", startDatei);
        QVERIFY(QDir(ordner->path()).mkdir("unter"));
        fenster->findChild<QAction*>("cmdSpeichern")->trigger(); // nothing chosen yet
        laden(pfad("a.rnd"));
        fenster->findChild<QAction*>("cmdSpeichern")->trigger(); // cancelled
        fenster->findChild<QAction*>("cmdLaden")->trigger();     // cancelled
        speichern(pfad("unter/b"));
        fenster->findChild<QAction*>("cmdSpeichern")->trigger(); // cancelled
        QCOMPARE(dialoge->vorgabeNamen, (QStringList{"", "*rnd", "a.rnd", "*rnd", "a.rnd", "b"}));
        QCOMPARE(dialoge->startOrdner,
                 (QStringList{QDir::currentPath(), QDir::currentPath(), ordner->path(),
                              ordner->path(), ordner->path(), pfad("unter")}));
        QCOMPARE(QDir::currentPath(), QDir(ordner->path()).canonicalPath());
        QCOMPARE(dialoge->filter, QStringList(6, "Tyvarin(*rnd)"));
        QVERIFY(QFile::exists(pfad("unter/b.rnd")));
    }

    // What Qt's own file dialog makes of the filter: the type is named
    // "Tyvarin(*rnd)" and the pattern *rnd selects the files.
    void qtDialogZeigtDenFilter() {
        fenster->findChild<QAction*>("cmdLaden")->trigger(); // cancelled; shows the filter
        QCOMPARE(dialoge->filter.size(), 1);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilter(dialoge->filter[0]);
        auto* typen = dialog.findChild<QComboBox*>("fileTypeCombo");
        QVERIFY(typen);
        QCOMPARE(typen->currentText(), QStringLiteral("Tyvarin(*rnd)"));
        auto* modell = dialog.findChild<QFileSystemModel*>();
        QVERIFY(modell);
        QCOMPARE(modell->nameFilters(), QStringList{"*rnd"});
    }
};

QTEST_MAIN(DateienTest)
#include "dateien_test.moc"
