/*
 * Adds the menu entry that opens the export window and keeps the window in a Werkzeugfenster owned
 * by the main window, reusing an open one. A new window gets a function that reads the current
 * field texts through felder_ each time it is called.
 */
#include "zahlenexport/ZahlenExportSteuerung.h"

#include "oberflaeche/Werkzeugfenster.h"
#include "zahlenexport/ExportGenerator.h"
#include "zahlenexport/ZahlenExportFenster.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace tyvarin {

ZahlenExportSteuerung::ZahlenExportSteuerung(QWidget& hauptfenster, Dialoge& dialoge,
                                             Fenster felder)
    : QObject(&hauptfenster), hauptfenster_(hauptfenster), dialoge_(dialoge),
      felder_(std::move(felder)), platz_(new Werkzeugfenster(hauptfenster)) {
    setObjectName(QStringLiteral("zahlenExportSteuerung"));
}

ZahlenExportSteuerung::~ZahlenExportSteuerung() = default;

// The action belongs to the menu, and each trigger calls oeffnen.
QAction* ZahlenExportSteuerung::eintragEinfuegen(QMenu& menue, QAction* vor) {
    auto* eintrag = new QAction(QStringLiteral("Zahlen exportieren…"), &menue);
    eintrag->setObjectName(QStringLiteral("cmdZahlenExportieren"));
    menue.insertAction(vor, eintrag);
    connect(eintrag, &QAction::triggered, this, &ZahlenExportSteuerung::oeffnen);
    return eintrag;
}

void ZahlenExportSteuerung::oeffnen() {
    // An open window is kept, even while it writes; it only refreshes its generator line and comes
    // to the front.
    if (ZahlenExportFenster* offen = fenster()) {
        offen->generatorZeigen(); // not while it writes
        platz_->nachVorn();
        return;
    }
    // The lambda captures this, so the fields are read at each call rather than at opening, and
    // later edits in the main window reach the export.
    auto lesen = [this] {
        return exportGenerator(felder_.linear(), felder_.texte(), felder_.saatText());
    };
    // Not modal: the main window stays usable while the dialog is open or writes.
    platz_->aufnehmen(new ZahlenExportFenster(dialoge_, std::move(lesen), &hauptfenster_));
    platz_->zeigen();
}

ZahlenExportFenster* ZahlenExportSteuerung::fenster() const {
    return platz_->fenster<ZahlenExportFenster>();
}

} // namespace tyvarin
