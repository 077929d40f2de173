#include "boards/Fortschrittsanzeige.h"

#include <QHideEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace tyvarin {

Fortschrittsanzeige::Fortschrittsanzeige(QWidget* parent)
    : Tafel(Farbschema{QColor::fromRgb(tafelFensterHintergrund), QColor(255, 0, 0), false},
            parent) {}

Fortschrittsanzeige::~Fortschrittsanzeige() = default;

void Fortschrittsanzeige::setFortschritt(int prozent) {
    const int neu = prozent < 0 ? -1 : std::min(prozent, 100);
    if (neu == fortschritt_) {
        return;
    }
    // Asks for a repaint only when the bar changes by a whole pixel or appears or goes.
    const bool sichtbarGeaendert = (neu < 0) != (fortschritt_ < 0);
    const bool breiteGeaendert = gefuellteBreite(neu) != gefuellteBreite(fortschritt_);
    fortschritt_ = neu;
    if (sichtbarGeaendert || breiteGeaendert) {
        update(balkenBereich());
    }
}

QRect Fortschrittsanzeige::balkenBereich() const {
    const int hoehe = std::max(3, height() / 8);
    return {0, height() - hoehe, width(), hoehe};
}

void Fortschrittsanzeige::paintEvent(QPaintEvent* event) {
    Tafel::paintEvent(event);
    if (fortschritt_ < 0 || !event->rect().intersects(balkenBereich())) {
        return;
    }
    QPainter maler(this);
    const QRect balken = balkenBereich();
    maler.fillRect(balken, QColor::fromRgb(tafelHintergrund));
    maler.fillRect(
        QRect(balken.left(), balken.top(), gefuellteBreite(fortschritt_), balken.height()),
        zeichenfarbe());
}

void Fortschrittsanzeige::hideEvent(QHideEvent* event) {
    Tafel::hideEvent(event);
    // The next run begins without the bar of the last one; minimising the window
    // (a spontaneous hide) keeps it.
    if (!event->spontaneous()) {
        fortschritt_ = -1;
    }
}

int Fortschrittsanzeige::gefuellteBreite(int prozent) const {
    return prozent < 0 ? 0 : width() * prozent / 100;
}

} // namespace tyvarin
