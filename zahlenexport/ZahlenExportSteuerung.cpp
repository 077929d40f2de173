#include "zahlenexport/ZahlenExportSteuerung.h"

#include "zahlenexport/ExportGenerator.h"
#include "zahlenexport/ZahlenExportFenster.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

#include <utility>

namespace tyvarin {

ZahlenExportSteuerung::ZahlenExportSteuerung(QWidget& hauptfenster, Dialoge& dialoge,
                                             Fenster felder)
    : QObject(&hauptfenster), hauptfenster_(hauptfenster), dialoge_(dialoge),
      felder_(std::move(felder)) {
    setObjectName(QStringLiteral("zahlenExportSteuerung"));
    hauptfenster_.installEventFilter(this);
}

ZahlenExportSteuerung::~ZahlenExportSteuerung() = default;

QAction* ZahlenExportSteuerung::eintragEinfuegen(QMenu& menue, QAction* vor) {
    auto* eintrag = new QAction(QStringLiteral("Zahlen exportieren…"), &menue);
    eintrag->setObjectName(QStringLiteral("cmdZahlenExportieren"));
    menue.insertAction(vor, eintrag);
    connect(eintrag, &QAction::triggered, this, &ZahlenExportSteuerung::oeffnen);
    return eintrag;
}

void ZahlenExportSteuerung::oeffnen() {
    if (fenster_) {
        if (!fenster_->schreibtGerade()) {
            fenster_->generatorZeigen();
        }
        fenster_->raise();
        fenster_->activateWindow();
        return;
    }
    auto lesen = [this] {
        const std::array<QString, 4> g = felder_.generator();
        return exportGenerator(
            felder_.linear(),
            {g[0].toStdString(), g[1].toStdString(), g[2].toStdString(), g[3].toStdString()},
            felder_.saat().toStdString());
    };
    // Not modal: the main window stays usable while the dialog is open or writes.
    fenster_ = new ZahlenExportFenster(dialoge_, std::move(lesen), &hauptfenster_);
    fenster_->show();
    fenster_->activateWindow();
}

ZahlenExportFenster* ZahlenExportSteuerung::fenster() const {
    return fenster_;
}

bool ZahlenExportSteuerung::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &hauptfenster_ && ereignis->type() == QEvent::Close && fenster_) {
        fenster_->close();
    }
    return QObject::eventFilter(objekt, ereignis);
}

} // namespace tyvarin
