#include "oberflaeche/DateiErsetzen.h"

#include <QSaveFile>

namespace tyvarin {

bool dateiErsetzen(const QString& pfad, QByteArrayView bytes) {
    QSaveFile datei(pfad);
    datei.setDirectWriteFallback(true);
    // Unbuffered, so that a short write shows at write(): through the buffer a
    // write cut short by a full disk went unnoticed, and commit() put the cut
    // file in place of the old one.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    if (datei.write(bytes.data(), bytes.size()) != bytes.size()) {
        return false; // QSaveFile removes its temporary file
    }
    return datei.commit();
}

} // namespace tyvarin
