#pragma once

#include "statistik/Ergebnis.h"
#include "statistik/Strom.h"
#include "statistik/ZahlenSchreiben.h"

#include <QString>

#include <cstdint>

namespace tyvarin {

// Writes the numbers of an export into the file `pfad`: the job the export window runs
// off its thread (by a Hintergrundarbeit). The bytes go to a QSaveFile: the file
// appears whole when every number is written, and a cancelled or failed export leaves
// no file (and an old file of the name as it was). A cancel ends with
// statistik::Abgebrochen; a failure with statistik::Fehler, whose text says why in
// German (a full disk, a missing folder, no right to write).
void zahlenExportSchreiben(const QString& pfad, const statistik::Strom& strom,
                           statistik::ZahlenFormat format, std::uint64_t anzahl,
                           const statistik::Steuerung& steuerung);

} // namespace tyvarin
