// The export of numbers into a file: the window connects its controller.
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "zahlenexport/ZahlenExportSteuerung.h"

#include <QMenu>

namespace tyvarin {

void formZufall::zahlenExportAnschliessen() {
    auto* steuerung = new ZahlenExportSteuerung(*this, dialoge_, felderFuerWerkzeuge());
    // After the generator's file entries, before "Programm beenden".
    steuerung->eintragEinfuegen(*cmdDatei, cmdBeenden);
}

} // namespace tyvarin
