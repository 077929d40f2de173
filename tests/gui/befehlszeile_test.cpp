// The command line: help, version, the generator file to load, and what is refused.
#include "app/Befehlszeile.h"
#include "app/ProgrammVersion.h"

#include <QtTest>

using namespace tyvarin;
using Aktion = Befehlszeile::Aktion;

// Registering the enum as a metatype lets it serve as a column type in lesen_data and be read back
// with QFETCH in lesen.
Q_DECLARE_METATYPE(Befehlszeile::Aktion)

class BefehlszeileTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the arguments after the program name, the action expected, the file expected
    // to be handed on, and a piece of text the output must contain.
    void lesen_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<Aktion>("aktion");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("ausgabeEnthaelt");

        // Both version rows expect this whole line, with its trailing newline, in the output.
        const QString version = QStringLiteral("Tyvarin %1\n").arg(QLatin1String(programmVersion));
        QTest::newRow("nichts") << QStringList{} << Aktion::Fenster << QString() << QString();
        QTest::newRow("datei") << QStringList{"a b.rnd"} << Aktion::Fenster << "a b.rnd"
                               << QString();
        // Handed over as given: the loader itself refuses what does not end in ".rnd".
        QTest::newRow("datei ohne .rnd")
            << QStringList{"x.RND"} << Aktion::Fenster << "x.RND" << QString();
        // After "--" a word starting with a minus is taken as the file, not read as an option.
        QTest::newRow("datei mit Minus nach --")
            << QStringList{"--", "-x.rnd"} << Aktion::Fenster << "-x.rnd" << QString();
        QTest::newRow("--help") << QStringList{"--help"} << Aktion::Hilfe << QString()
                                << "Generatordatei (.rnd), die nach dem Start geladen wird";
        // Help wins over a file given before it: the file is dropped, and the help text is
        // expected to include the line about the version option.
        QTest::newRow("-h mit Datei") << QStringList{"d.rnd", "-h"} << Aktion::Hilfe << QString()
                                      << "Zeigt die Versionsnummer an.";
        QTest::newRow("--version")
            << QStringList{"--version"} << Aktion::Version << QString() << version;
        // Options of the platform are still in the list before QApplication takes them.
        QTest::newRow("-v neben Plattformoption")
            << QStringList{"-platform", "xcb", "-v"} << Aktion::Version << QString() << version;
        // Though it holds a "v", "-reverse" must not be read as the version flag; it is refused,
        // and the message names it.
        QTest::newRow("-reverse ist kein -v")
            << QStringList{"-reverse"} << Aktion::Fehler << QString() << "reverse";
        QTest::newRow("unbekannte Option")
            << QStringList{"--farbe"} << Aktion::Fehler << QString() << "farbe";
        QTest::newRow("zwei Dateien") << QStringList{"a.rnd", "b.rnd"} << Aktion::Fehler
                                      << QString() << "nur eine Generatordatei";
    }
    // The parser gets the list as the application would, with the program name in front of the
    // row's arguments.
    void lesen() {
        QFETCH(QStringList, argumente);
        QFETCH(Aktion, aktion);
        QFETCH(QString, datei);
        QFETCH(QString, ausgabeEnthaelt);

        const Befehlszeile zeile =
            befehlszeileLesen(QStringList{QStringLiteral("tyvarin")} + argumente);
        QCOMPARE(zeile.aktion, aktion);
        QCOMPARE(zeile.datei, datei);
        // On failure the whole output is printed, so a changed help or error text is easy to see.
        QVERIFY2(zeile.ausgabe.contains(ausgabeEnthaelt), qPrintable(zeile.ausgabe));
        // Every refusal must also point the user to the help command.
        if (aktion == Aktion::Fehler) {
            QVERIFY(zeile.ausgabe.contains(QStringLiteral("tyvarin --help")));
        }
    }
};

QTEST_MAIN(BefehlszeileTest)
#include "befehlszeile_test.moc"
