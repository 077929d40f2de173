/*
 * Adds the menu entry and keeps a single "Statistische Tests" window, handed to a Werkzeugfenster
 * that places and raises it. Asking for the window while it is open rereads the generator instead
 * of building a second window. The window receives a closure that calls generatorLesen, so each
 * read takes the main window's fields as they stand at that moment. ergebnisseZeigen relies on
 * oeffnen running first, so that fenster() finds a window.
 */
#include "statistikfenster/StatistikSteuerung.h"

#include "oberflaeche/Werkzeugfenster.h"
#include "statistikfenster/StatistikFenster.h"

#include <QAction>
#include <QMenu>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace tyvarin {

StatistikSteuerung::StatistikSteuerung(QWidget& hauptfenster, Dialoge& dialoge, Fenster felder)
    : QObject(&hauptfenster), hauptfenster_(hauptfenster), dialoge_(dialoge),
      felder_(std::move(felder)), platz_(new Werkzeugfenster(hauptfenster)) {
    setObjectName(QStringLiteral("statistikSteuerung"));
}

StatistikSteuerung::~StatistikSteuerung() = default;

QAction* StatistikSteuerung::eintragAnlegen(QMenu& menue) {
    QAction* eintrag = menue.addAction(QStringLiteral("Statistische Tests…"));
    eintrag->setObjectName(QStringLiteral("cmdStatistischeTests"));
    connect(eintrag, &QAction::triggered, this, &StatistikSteuerung::oeffnen);
    return eintrag;
}

void StatistikSteuerung::oeffnen() {
    if (StatistikFenster* offen = fenster()) {
        offen->neuLesen(); // not while tests run
        platz_->nachVorn();
        return;
    }
    // The closure captures this and reads felder_ only when the window calls it, so "Neu lesen"
    // sees later edits in the main window.
    auto* neues = new StatistikFenster(
        dialoge_, [this] { return generatorLesen(); }, &hauptfenster_);
    // Closing destroys the window rather than hiding it.
    neues->setAttribute(Qt::WA_DeleteOnClose);
    // Wide enough for the table beside the picture, but never wider than the screen.
    const QSize schirm = hauptfenster_.screen()->availableGeometry().size();
    // With a 1366×768 available screen this gives min(1240, 1326) = 1240 by min(740, 708) = 708,
    // leaving room for the screen's edges.
    neues->resize(std::min(1240, schirm.width() - 40), std::min(740, schirm.height() - 60));
    platz_->aufnehmen(neues);
    platz_->zeigen();
}

StatistikFenster* StatistikSteuerung::fenster() const {
    return platz_->fenster<StatistikFenster>();
}

void StatistikSteuerung::ergebnisseZeigen(const statistik::FeldGenerator& generator,
                                          statistik::Batterie batterie,
                                          const std::vector<statistik::TestErgebnis>& ergebnisse) {
    oeffnen();
    // oeffnen has just found or created the window, so fenster() is expected to return it here.
    fenster()->ergebnisseZeigen(generator, batterie, ergebnisse);
}

statistik::FeldGenerator StatistikSteuerung::generatorLesen() const {
    return statistik::feldGeneratorLesen(felder_.linear(), felder_.texte(), felder_.saatText(),
                                         "die Tests brauchen");
}

} // namespace tyvarin
