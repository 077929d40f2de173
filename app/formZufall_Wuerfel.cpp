// The 3D view of the triples: the window connects its controller.
#include "app/formZufall.h"
#include "wuerfel/WuerfelSteuerung.h"

#include <QMenu>

namespace tyvarin {

void formZufall::wuerfelAnschliessen() {
    auto* steuerung = new WuerfelSteuerung(*this, dialoge_);
    // Set apart from the reports, which print on a board: this entry opens a window.
    cmdAnalyse->addSeparator();
    steuerung->eintragAnlegen(*cmdAnalyse);
}

} // namespace tyvarin
