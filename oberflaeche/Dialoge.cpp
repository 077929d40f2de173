#include "oberflaeche/Dialoge.h"

#include <QDir>
#include <QFileInfo>

namespace tyvarin {

bool ersetzenErlaubt(Dialoge& dialoge, const QString& titel, const QString& pfad) {
    const QFileInfo vorhanden(pfad);
    return !vorhanden.exists() || vorhanden.isDir() ||
           dialoge.frage(titel,
                         QStringLiteral("Die Datei %1 gibt es schon.\r\nSoll sie ersetzt werden?")
                             .arg(QDir::toNativeSeparators(pfad)));
}

} // namespace tyvarin
