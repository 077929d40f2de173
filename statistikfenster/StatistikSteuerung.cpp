#include "statistikfenster/StatistikSteuerung.h"

#include "statistikfenster/StatistikFenster.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

#include <utility>

namespace tyvarin {

StatistikSteuerung::StatistikSteuerung(QWidget& hauptfenster, Dialoge& dialoge, Fenster felder)
    : QObject(&hauptfenster), hauptfenster_(hauptfenster), dialoge_(dialoge),
      felder_(std::move(felder)) {
    setObjectName(QStringLiteral("statistikSteuerung"));
    hauptfenster_.installEventFilter(this);
}

StatistikSteuerung::~StatistikSteuerung() = default;

QAction* StatistikSteuerung::eintragAnlegen(QMenu& menue) {
    QAction* eintrag = menue.addAction(QStringLiteral("Statistische Tests…"));
    eintrag->setObjectName(QStringLiteral("cmdStatistischeTests"));
    connect(eintrag, &QAction::triggered, this, &StatistikSteuerung::oeffnen);
    return eintrag;
}

void StatistikSteuerung::oeffnen() {
    if (fenster_) {
        fenster_->raise();
        fenster_->activateWindow();
        return;
    }
    // A window of its own, but the main window's child: it stays in front of it and
    // goes with it.
    fenster_ = new StatistikFenster(
        dialoge_, [this] { return generatorLesen(); }, &hauptfenster_);
    fenster_->setAttribute(Qt::WA_DeleteOnClose);
    fenster_->resize(1240, 740);
    fenster_->show();
    fenster_->activateWindow();
}

StatistikFenster* StatistikSteuerung::fenster() const {
    return fenster_;
}

bool StatistikSteuerung::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &hauptfenster_ && ereignis->type() == QEvent::Close && fenster_) {
        fenster_->close();
    }
    return QObject::eventFilter(objekt, ereignis);
}

statistik::FeldGenerator StatistikSteuerung::generatorLesen() const {
    const std::array<QString, 4> g = felder_.generator();
    return statistik::feldGeneratorLesen(
        felder_.linear(),
        {g[0].toStdString(), g[1].toStdString(), g[2].toStdString(), g[3].toStdString()},
        felder_.saat().toStdString(), "die Tests brauchen");
}

} // namespace tyvarin
