/*
 * Carries out the overwrite question and the CSV save flow through the Dialoge interface alone;
 * csvSpeichernDialog asks ersetzenErlaubt only after adding the ending, so the question concerns
 * the name really written.
 */
#include "oberflaeche/Dialoge.h"

#include "oberflaeche/DateiErsetzen.h"

#include <QDir>
#include <QFileInfo>

namespace tyvarin {

bool ersetzenErlaubt(Dialoge& dialoge, const QString& titel, const QString& pfad) {
    const QFileInfo vorhanden(pfad);
    // Short-circuits: a missing path or a folder returns true before frage is reached, so the
    // question appears only for an existing entry that is not a folder.
    return !vorhanden.exists() || vorhanden.isDir() ||
           dialoge.frage(titel,
                         QStringLiteral("Die Datei %1 gibt es schon.\r\nSoll sie ersetzt werden?")
                             .arg(QDir::toNativeSeparators(pfad)));
}

void csvSpeichernDialog(Dialoge& dialoge, const QString& titel, const QString& vorschlag,
                        const QByteArray& bytes, QString& ordner) {
    QString pfad =
        dialoge.dateiSpeichern(ordner.isEmpty() ? QDir::currentPath() : ordner, vorschlag,
                               QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)"));
    if (pfad.isEmpty()) {
        return;
    }
    // Only a name with no suffix at all gets the ending: "daten" becomes "daten.csv", while
    // "daten.txt" stays as typed.
    if (QFileInfo(pfad).suffix().isEmpty()) {
        pfad += QStringLiteral(".csv");
    }
    if (!ersetzenErlaubt(dialoge, titel, pfad)) {
        return;
    }
    if (!dateiErsetzen(pfad, bytes)) {
        dialoge.meldung(Dialoge::Symbol::Kritisch, titel,
                        QStringLiteral("Die Datei „%1“ ließ sich nicht schreiben.")
                            .arg(QDir::toNativeSeparators(pfad)));
        return;
    }
    // Reached only after a successful write, so a cancel, a refused replace or a failed write
    // leave `ordner` unchanged.
    ordner = QFileInfo(pfad).absolutePath();
}

} // namespace tyvarin
