// The one-page profile of the fields' generator: the window connects its controller.
#include "befehlszeile/ProgrammVersion.h"
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "steckbrief/SteckbriefSteuerung.h"

#include <QMenu>

namespace tyvarin {

void formZufall::steckbriefAnschliessen() {
    auto* steuerung = new SteckbriefSteuerung(*this, dialoge_, felderFuerWerkzeuge(),
                                              QString::fromLatin1(programmVersion));
    // After the generator's file entries, before "Programm beenden".
    steuerung->eintragEinfuegen(*cmdDatei, cmdBeenden);
}

} // namespace tyvarin
