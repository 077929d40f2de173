// Pictures out of the program by the one flow that the boards and the cube window
// share: the file dialog, the ending, the question before replacing, the failed
// write, the clipboard. Every case runs for both sources.
#include "FensterFixture.h"
#include "Schreibgrenze.h"
#include "bildausgabe/TafelDruckbild.h"
#include "boards/Tafel.h"
#include "oberflaeche/Druckbild.h"
#include "wuerfel/WuerfelAnsicht.h"
#include "wuerfel/WuerfelDruckbild.h"
#include "wuerfel/WuerfelFenster.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tyvarin;
using namespace tyvarin::test;

namespace {

// The pixels of an image in one format, without its screen ratio.
QImage alsRgb32(const QImage& bild) {
    QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    rgb.setDevicePixelRatio(1.0);
    return rgb;
}

// Where a picture comes from, with the commands that save and copy it.
struct Quelle {
    QString titel; // of the messages
    std::function<QImage()> bild;
    std::function<void()> speichern;
    std::function<void()> kopieren;
    // The picture a saved file holds, and the file dialog's filter.
    std::function<QImage()> datei;
    QString filter;
};

} // namespace

class BildSpeichernTest : public QObject, protected FensterFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner;

    QString pfad(const QString& name) const { return ordner->filePath(name); }
    QStringList eintraege() const {
        return QDir(ordner->path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QByteArray inhalt(const QString& name) const {
        QFile datei(pfad(name));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

    // A plot on board 1, saved by the file menu and copied by the board's menu; or
    // the cube window with its own commands.
    Quelle quelle(const QString& name) {
        if (name == QStringLiteral("Tafel")) {
            ctl<QPushButton>("Command1")->click();
            Tafel* tafel = ctl<Tafel>("picQuadrat_0");
            // A board is saved as its print picture, drawn anew at 300 dpi.
            return {QStringLiteral("Bild speichern"),
                    [tafel] { return alsRgb32(tafel->bild()); },
                    [this] { ctl<QAction>("cmdTafelBild")->trigger(); },
                    [this, tafel] { imKontextmenue(*tafel, QStringLiteral("Bild kopieren")); },
                    [tafel] {
                        return alsRgb32(druckbildRaster(TafelDruckbild(tafel->aufzeichnung())));
                    },
                    druckbildFilter()};
        }
        ctl<QAction>("cmdWuerfel")->trigger();
        auto* w = fenster->findChild<WuerfelFenster*>();
        if (!w || !QTest::qWaitForWindowExposed(w)) {
            qFatal("kein Würfelfenster");
        }
        return {QStringLiteral("Würfel – 3D"),
                [w] { return alsRgb32(w->ansicht().bild()); },
                [w] { w->bildSpeichern(); },
                [w] { w->bildKopieren(); },
                // drawn anew for paper at 300 dpi
                [w] { return alsRgb32(druckbildRaster(w->druckbild())); },
                druckbildFilter()};
    }

    // Right click on a board: its menu opens as a popup, and the entry is chosen.
    static void imKontextmenue(Tafel& tafel, const QString& eintrag) {
        const QPoint stelle(tafel.width() / 2, tafel.height() / 2);
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, stelle, tafel.mapToGlobal(stelle));
        QApplication::sendEvent(&tafel, &ereignis);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue);
        for (QAction* a : menue->actions()) {
            if (a->text() == eintrag) {
                menue->hide();
                a->trigger();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("kein Eintrag ") + eintrag));
    }

    static void quellen() {
        QTest::addColumn<QString>("quelle");
        QTest::newRow("Tafel") << QStringLiteral("Tafel");
        QTest::newRow("Würfel") << QStringLiteral("Würfel");
    }

private slots:
    void init() {
        QVERIFY(fensterOeffnen());
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
    }
    void cleanup() {
        fensterSchliessen();
        ordner.reset();
    }

    // The file always holds PNG data and gets the ending .png unless it has it; the
    // dialog opens in the working folder, the next one in the folder of this save.
    void endungUndOrdner_data() {
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("datei");
        for (const QString q : {QStringLiteral("Tafel"), QStringLiteral("Würfel")}) {
            QTest::addRow("%s ohne Endung", qPrintable(q)) << q << "bild"
                                                           << "bild.png";
            QTest::addRow("%s andere Endung", qPrintable(q)) << q << "bild.jpg"
                                                             << "bild.jpg.png";
            QTest::addRow("%s Endung groß", qPrintable(q)) << q << "BILD.PNG"
                                                           << "BILD.PNG";
        }
    }
    void endungUndOrdner() {
        QFETCH(QString, quelle);
        QFETCH(QString, name);
        QFETCH(QString, datei);
        const Quelle q = this->quelle(quelle);
        dialoge->dateinamen.push_back(pfad(name));
        q.speichern();
        QCOMPARE(dialoge->filter, QStringList{q.filter});
        QCOMPARE(dialoge->startOrdner, QStringList{QDir::currentPath()});
        QCOMPARE(eintraege(), QStringList{datei});
        QVERIFY(inhalt(datei).startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)));
        QCOMPARE(alsRgb32(QImage::fromData(inhalt(datei), "PNG")), q.datei());

        q.speichern(); // cancelled
        QCOMPARE(dialoge->startOrdner.last(), ordner->path());
        QCOMPARE(eintraege(), QStringList{datei});
    }

    // A file that is there is replaced only on "Ja"; the question names the file
    // really written, after its ending was appended.
    void ersetzenNurNachFrage_data() { quellen(); }
    void ersetzenNurNachFrage() {
        QFETCH(QString, quelle);
        const Quelle q = this->quelle(quelle);
        const QByteArray alt("ein altes Bild");
        {
            QFile datei(pfad("bild.png"));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(alt);
        }
        dialoge->dateinamen.push_back(pfad("bild"));
        dialoge->antworten.push_back(false);
        q.speichern();
        QCOMPARE(dialoge->fragen,
                 QStringList{"Die Datei " + QDir::toNativeSeparators(pfad("bild.png")) +
                             " gibt es schon.\r\nSoll sie ersetzt werden?"});
        QCOMPARE(inhalt("bild.png"), alt);

        dialoge->dateinamen.push_back(pfad("bild.png"));
        dialoge->antworten.push_back(true);
        q.speichern();
        QCOMPARE(dialoge->fragen.size(), 2);
        QCOMPARE(alsRgb32(QImage::fromData(inhalt("bild.png"), "PNG")), q.datei());
        QCOMPARE(eintraege(), QStringList{"bild.png"});
    }

    // A failed write says so under the source's title and leaves the folder as it
    // was: no cut file, no temporary file, an old file of the name unchanged.
    void schreibfehler_data() {
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("platteVoll");
        for (const QString q : {QStringLiteral("Tafel"), QStringLiteral("Würfel")}) {
            QTest::addRow("%s Ordner fehlt", qPrintable(q)) << q << "fehlt/bild.png" << false;
            QTest::addRow("%s Ordner statt Datei", qPrintable(q)) << q << "ordner.png" << false;
            QTest::addRow("%s Platte voll", qPrintable(q)) << q << "alt.png" << true;
        }
    }
    void schreibfehler() {
        QFETCH(QString, quelle);
        QFETCH(QString, name);
        QFETCH(bool, platteVoll);
        const Quelle q = this->quelle(quelle);
        QVERIFY(QDir(ordner->path()).mkdir("ordner.png"));
        const QByteArray alt("ein altes Bild");
        {
            QFile datei(pfad("alt.png"));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(alt);
        }
        dialoge->meldungenErlaubt = true;
        dialoge->dateinamen.push_back(pfad(name));
        if (platteVoll) {
            dialoge->antworten.push_back(true); // replace the old file
            const SchreibgrenzeFuerDateien grenze(100);
            q.speichern();
        } else {
            q.speichern();
        }
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
        QCOMPARE(dialoge->meldungen[0].symbol, Dialoge::Symbol::Kritisch);
        QCOMPARE(dialoge->meldungen[0].titel, q.titel);
        QCOMPARE(dialoge->meldungen[0].text, "Das Bild konnte nicht gespeichert werden:\r\n" +
                                                 QDir::toNativeSeparators(pfad(name)));
        QCOMPARE(eintraege(), QStringList({"alt.png", "ordner.png"}));
        QCOMPARE(inhalt("alt.png"), alt);
    }

    // The clipboard gets the picture as the source shows it.
    void kopieren_data() { quellen(); }
    void kopieren() {
        QFETCH(QString, quelle);
        const Quelle q = this->quelle(quelle);
        QGuiApplication::clipboard()->clear();
        q.kopieren();
        const QImage kopie = QGuiApplication::clipboard()->image();
        QVERIFY(!kopie.isNull());
        QCOMPARE(alsRgb32(kopie), q.bild());
    }
};

QTEST_MAIN(BildSpeichernTest)
#include "bildspeichern_test.moc"
