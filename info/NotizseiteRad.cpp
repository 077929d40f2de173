#include "info/NotizseiteRad.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

namespace tyvarin {

NotizseiteRad::NotizseiteRad(QWidget& panel, QScrollBar& leiste)
    : QObject(&panel), leiste_(leiste) {
    panel.installEventFilter(this);
    for (QWidget* kind : panel.findChildren<QWidget*>()) {
        if (kind != &leiste && !leiste.isAncestorOf(kind)) {
            kind->installEventFilter(this);
        }
    }
}

bool NotizseiteRad::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() != QEvent::Wheel) {
        return QObject::eventFilter(ziel, ereignis);
    }
    // Sent, not posted: the bar takes it at once and passes it to no one else.
    QCoreApplication::sendEvent(&leiste_, ereignis);
    return true;
}

} // namespace tyvarin
