// The 3D view of the triples: the window connects its controller.
#include "app/formZufall.h"
#include "wuerfel/WuerfelSteuerung.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tyvarin {

void formZufall::wuerfelAnschliessen() {
    auto* steuerung = new WuerfelSteuerung(*this, dialoge_);
    // The entry goes into the menu "Analyse", between "Ansicht" and "Information".
    QMenu* analyse = nullptr;
    for (QAction* a : menuBar()->actions()) {
        if (a->menu() && a->text() == QStringLiteral("Analyse")) {
            analyse = a->menu();
        }
    }
    if (!analyse) {
        analyse = new QMenu(QStringLiteral("Analyse"), this);
        analyse->setObjectName(QStringLiteral("cmdAnalyse"));
        menuBar()->insertMenu(cmdInfo->menuAction(), analyse);
    }
    steuerung->eintragAnlegen(*analyse);
}

} // namespace tyvarin
