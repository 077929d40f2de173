// The statistical tests and the comparison of generators: the window connects their
// controllers.
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "statistikfenster/StatistikSteuerung.h"
#include "vergleich/VergleichsSteuerung.h"

#include <QMenu>

namespace tyvarin {

void formZufall::statistikAnschliessen() {
    auto* steuerung = new StatistikSteuerung(*this, dialoge_, felderFuerWerkzeuge());
    steuerung->eintragAnlegen(*cmdAnalyse);
    auto* vergleich = new VergleichsSteuerung(*this, dialoge_, felderFuerWerkzeuge(), *steuerung);
    vergleich->eintragAnlegen(*cmdAnalyse);
}

} // namespace tyvarin
