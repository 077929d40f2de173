/*
 * Adds the menu entry that opens the comparison window and manages that window through the
 * Werkzeugfenster place. When nachVorn reports true, oeffnen returns before building anything.
 * Otherwise it creates a new window with two callbacks that capture this controller. One reads a
 * row from the generator fields at the moment the window asks for it. The other converts a
 * candidate with testGenerator and passes it, with a battery and its results, to the statistics
 * controller.
 */
#include "vergleich/VergleichsSteuerung.h"

#include "oberflaeche/Werkzeugfenster.h"
#include "statistikfenster/StatistikSteuerung.h"
#include "vergleich/VergleichsFenster.h"

#include <QAction>
#include <QMenu>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace tyvarin {

VergleichsSteuerung::VergleichsSteuerung(QWidget& hauptfenster, Dialoge& dialoge,
                                         GeneratorFelder felder, StatistikSteuerung& statistik)
    : QObject(&hauptfenster), hauptfenster_(hauptfenster), dialoge_(dialoge),
      felder_(std::move(felder)), statistik_(statistik), platz_(new Werkzeugfenster(hauptfenster)) {
    setObjectName(QStringLiteral("vergleichsSteuerung"));
}

VergleichsSteuerung::~VergleichsSteuerung() = default;

QAction* VergleichsSteuerung::eintragAnlegen(QMenu& menue) {
    QAction* eintrag = menue.addAction(QStringLiteral("Generatoren vergleichen…"));
    eintrag->setObjectName(QStringLiteral("cmdGeneratorenVergleichen"));
    connect(eintrag, &QAction::triggered, this, &VergleichsSteuerung::oeffnen);
    return eintrag;
}

void VergleichsSteuerung::oeffnen() {
    if (platz_->nachVorn()) {
        return;
    }
    auto* neues = new VergleichsFenster(
        dialoge_,
        [this] {
            return vergleich::kandidatAusFeldern(felder_.linear(), felder_.texte(),
                                                 felder_.saatText());
        },
        [this](const vergleich::Kandidat& kandidat, statistik::Batterie batterie,
               const std::vector<statistik::TestErgebnis>& ergebnisse) {
            statistik_.ergebnisseZeigen(vergleich::testGenerator(kandidat), batterie, ergebnisse);
        },
        &hauptfenster_);
    // Qt deletes the window and everything it holds once it is closed, so its rows do not outlive
    // it.
    neues->setAttribute(Qt::WA_DeleteOnClose);
    const QSize schirm = hauptfenster_.screen()->availableGeometry().size();
    // Capped at 1500 x 900 and kept 40 and 60 pixels inside the available screen area: on 1366 x
    // 768 available this gives 1326 x 708.
    neues->resize(std::min(1500, schirm.width() - 40), std::min(900, schirm.height() - 60));
    platz_->aufnehmen(neues);
    platz_->zeigen();
}

VergleichsFenster* VergleichsSteuerung::fenster() const {
    return platz_->fenster<VergleichsFenster>();
}

} // namespace tyvarin
