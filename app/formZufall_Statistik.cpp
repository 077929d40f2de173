// The statistical tests: the window connects their controller.
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "statistikfenster/StatistikSteuerung.h"

#include <QMenu>

namespace tyvarin {

void formZufall::statistikAnschliessen() {
    auto* steuerung = new StatistikSteuerung(*this, dialoge_, felderFuerWerkzeuge());
    steuerung->eintragAnlegen(*cmdAnalyse);
}

} // namespace tyvarin
