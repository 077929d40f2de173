#include "app/Befehlszeile.h"
#include "app/ProgrammVersion.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace tyvarin {

Befehlszeile befehlszeileLesen(const QStringList& argumente) {
    QCommandLineParser parser;
    // "-reverse" and the like are the platform's options, not a bundle of -r -e -v ….
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Tyvarin – ein Lehrprogramm zu Pseudozufallszahlen: lineare "
                       "Kongruenzgeneratoren,\nPeriodenlänge, ggT, Primzahltest und die "
                       "Gitterstruktur der Zahlentripel."));
    const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Zeigt diese Hilfe an."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Versionsnummer an."));
    parser.addOption(hilfe);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("datei"),
                                 QStringLiteral("Generatordatei (.rnd), die nach dem Start "
                                                "geladen wird, wie mit „Tyvarin laden“."),
                                 QStringLiteral("[datei]"));

    const bool fehlerfrei = parser.parse(argumente);
    Befehlszeile ergebnis;
    if (parser.isSet(hilfe)) {
        ergebnis.aktion = Befehlszeile::Aktion::Hilfe;
        ergebnis.ausgabe = parser.helpText();
    } else if (parser.isSet(version)) {
        ergebnis.aktion = Befehlszeile::Aktion::Version;
        ergebnis.ausgabe = QStringLiteral("Tyvarin %1\n").arg(QLatin1String(programmVersion));
    } else if (!fehlerfrei) {
        ergebnis.aktion = Befehlszeile::Aktion::Fehler;
        ergebnis.ausgabe = parser.errorText();
    } else if (parser.positionalArguments().size() > 1) {
        ergebnis.aktion = Befehlszeile::Aktion::Fehler;
        ergebnis.ausgabe = QStringLiteral("Tyvarin lädt nur eine Generatordatei.");
    } else if (!parser.positionalArguments().isEmpty()) {
        ergebnis.datei = parser.positionalArguments().constFirst();
    }
    if (ergebnis.aktion == Befehlszeile::Aktion::Fehler) {
        ergebnis.ausgabe += QStringLiteral("\nMehr mit „tyvarin --help“.\n");
    }
    return ergebnis;
}

} // namespace tyvarin
