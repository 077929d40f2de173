#pragma once

#include <QByteArrayView>
#include <QString>

namespace tyvarin {

// Writes the whole file or nothing: the bytes go to a temporary file that
// replaces the old one only when everything was written, so a failed save
// neither leaves a cut file nor destroys the one that was there. Only where the
// folder refuses a temporary file (no write permission on it, yet a writable
// file) the bytes go straight into the file, which a failed write then leaves cut.
bool dateiErsetzen(const QString& pfad, QByteArrayView bytes);

} // namespace tyvarin
