#include "zahlenexport/ZahlenExportLauf.h"

#include "zahlenexport/Schreibfehler.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace tyvarin {

namespace {

[[noreturn]] void scheitern(const QFileDevice& datei, int fehlernummer, Schreibschritt schritt) {
    if (datei.error() == QFileDevice::ResourceError) {
        fehlernummer = ENOSPC; // Qt's name for a full disk
    }
    throw statistik::Fehler(schreibfehlerText(fehlernummer, schritt));
}

} // namespace

void zahlenExportSchreiben(const QString& pfad, const statistik::Strom& strom,
                           statistik::ZahlenFormat format, std::uint64_t anzahl,
                           const statistik::Steuerung& steuerung) {
    // QSaveFile refuses a folder without a system error to name.
    if (QFileInfo(pfad).isDir()) {
        throw statistik::Fehler(schreibfehlerText(EISDIR, Schreibschritt::anlegen));
    }
    QSaveFile datei(pfad);
    // No direct write as a fallback: a cancelled export must not leave a cut file.
    // Unbuffered, so that a write cut short by a full disk shows at once.
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        scheitern(datei, errno, Schreibschritt::anlegen);
    }
    int fehlernummer = 0;
    const auto ende = statistik::zahlenSchreiben(
        strom, format, anzahl,
        [&datei, &fehlernummer](std::string_view stueck) {
            const auto groesse = static_cast<qint64>(stueck.size());
            errno = 0;
            if (datei.write(stueck.data(), groesse) == groesse) {
                return true;
            }
            fehlernummer = errno; // before anything else may change it
            return false;
        },
        steuerung);
    // On every way out the QSaveFile removes its temporary file unless committed.
    if (ende != statistik::ZahlenEnde::fertig) {
        scheitern(datei, fehlernummer, Schreibschritt::schreiben);
    }
    errno = 0;
    if (!datei.commit()) {
        scheitern(datei, errno, Schreibschritt::abschliessen);
    }
}

} // namespace tyvarin
