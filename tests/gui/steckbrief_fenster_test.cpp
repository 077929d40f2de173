// "Datei → Steckbrief als PDF…" on the real window: the file's text as pdftotext reads
// it, and the messages where the fields give no whole linear generator.
#include "FensterFixture.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tyvarin;
using namespace tyvarin::test;

class SteckbriefTest final : public QObject, FensterFixture {
    Q_OBJECT

    QTemporaryDir ordner_;

    void felderSetzen(bool linear, const QStringList& werte) {
        QTest::mouseClick(
            ctl<QRadioButton>(linear ? QStringLiteral("Option3_1") : QStringLiteral("Option3_0")),
            Qt::LeftButton);
        for (int i = 0; i < werte.size(); ++i) {
            feld(QStringLiteral("Text1_%1").arg(i))->setText(werte[i]);
        }
    }

    QAction* eintrag() const {
        auto* datei = ctl<QMenu>(QStringLiteral("cmdDatei"));
        const QList<QAction*> eintraege = datei->actions();
        for (QAction* a : eintraege) {
            if (a->objectName() == QLatin1String("cmdSteckbrief")) {
                return a;
            }
        }
        return nullptr;
    }

    static QString pdfText(const QString& pfad) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            return {};
        }
        // pdftotext guesses the blanks between narrow glyphs: compared without them.
        return QString::fromUtf8(p.readAllStandardOutput()).remove(QLatin1Char(' '));
    }

private slots:
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() { fensterSchliessen(); }

    // The entry stands in "Datei" and writes the page of the
    // fields' generator under the chosen name, ".pdf" appended.
    void schreibtDenSteckbriefDerFelder_data() {
        QTest::addColumn<QStringList>("werte");
        QTest::addColumn<QString>("vorschlag");
        QTest::addColumn<QStringList>("woerter");
        QTest::newRow("RANDU") << QStringList{"65539", "0", "2147483648", "1"}
                               << "Steckbrief RANDU.pdf"
                               << QStringList{"Steckbrief: RANDU",  "a = 65539", "M = 2^31",
                                              "Periode: 536870912", "15 Ebenen", "durchgefallen"};
        // A whole number in any notation is read exactly; no example has these values.
        QTest::newRow("ohne Namen, in anderer Schreibweise")
            << QStringList{"21.0", "1", "1e3", "7"} << "Steckbrief.pdf"
            << QStringList{"Steckbrief eines linearen Kongruenzgenerators",
                           "x(n+1) = (21·x(n) + 1) mod 1000",
                           "x(0) = 7",
                           "M = 2^3·5^3",
                           "=> volle Periode M",
                           "Periode: 1000",
                           "durchgefallen"};
    }
    void schreibtDenSteckbriefDerFelder() {
        QFETCH(QStringList, werte);
        QFETCH(QString, vorschlag);
        QFETCH(QStringList, woerter);
        QAction* a = eintrag();
        QVERIFY(a);
        QCOMPARE(a->text(), QStringLiteral("Steckbrief als PDF…"));
        const QList<QAction*> eintraege = ctl<QMenu>(QStringLiteral("cmdDatei"))->actions();
        // After the export of numbers, before "Programm beenden".
        const auto stelle = [&](const char* name) {
            return eintraege.indexOf(fenster->findChild<QAction*>(QLatin1String(name)));
        };
        QCOMPARE(eintraege.indexOf(a), stelle("cmdZahlenExportieren") + 1);
        QVERIFY(eintraege.indexOf(a) < stelle("cmdBeenden"));

        felderSetzen(true, werte);
        const QString pfad = ordner_.filePath(QStringLiteral("blatt"));
        dialoge->dateinamen.push_back(pfad);
        a->trigger();
        QCOMPARE(dialoge->vorgabeNamen, QStringList{vorschlag});
        QCOMPARE(dialoge->filter, QStringList{QStringLiteral("PDF-Dokument (*.pdf)")});
        QVERIFY(QFile::exists(pfad + QStringLiteral(".pdf")));
        const QString text = pdfText(pfad + QStringLiteral(".pdf"));
        for (const QString& wort : woerter) {
            QVERIFY2(text.contains(QString(wort).remove(QLatin1Char(' '))), qPrintable(wort));
        }
        // The fields stay as they were.
        QCOMPARE(feld(QStringLiteral("Text1_0"))->text(), werte[0]);
        QFile::remove(pfad + QStringLiteral(".pdf"));
    }

    // A generator the profile cannot describe: a message, no file dialog, no file.
    void meldetUnbrauchbareFelder_data() {
        QTest::addColumn<bool>("linear");
        QTest::addColumn<QStringList>("werte");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("M gebrochen") << true << QStringList{"65539", "0", "2.5", "1"}
                                     << "Das Feld M hält „2.5“: der Steckbrief braucht";
        QTest::newRow("a zu groß")
            << true << QStringList{"1e30", "0", "2147483648", "1"} << "Das Feld a";
        QTest::newRow("intern") << false << QStringList{} << "nur für den linearen Generator";
    }
    void meldetUnbrauchbareFelder() {
        QFETCH(bool, linear);
        QFETCH(QStringList, werte);
        QFETCH(QString, meldung);
        felderSetzen(linear, werte);
        dialoge->meldungenErlaubt = true;
        eintrag()->trigger();
        QCOMPARE(dialoge->meldungen.size(), 1U);
        QCOMPARE(dialoge->meldungen[0].titel, QStringLiteral("Steckbrief als PDF"));
        QVERIFY2(dialoge->meldungen[0].text.contains(meldung),
                 qPrintable(dialoge->meldungen[0].text));
        QVERIFY(dialoge->vorgabeNamen.isEmpty());
    }

    // Cancelling the file dialog writes nothing and says nothing.
    void abbrechenSchreibtNichts() {
        const QTemporaryDir leer;
        QDir::setCurrent(leer.path()); // where the dialog starts
        felderSetzen(true, {"65539", "0", "2147483648", "1"});
        eintrag()->trigger(); // no name queued: the dialog is cancelled
        QCOMPARE(dialoge->startOrdner, QStringList{leer.path()});
        QVERIFY(QDir(leer.path()).isEmpty());
    }
};

QTEST_MAIN(SteckbriefTest)
#include "steckbrief_fenster_test.moc"
