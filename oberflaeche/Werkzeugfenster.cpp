/*
 * Keeps one tool window in a QPointer, which turns null once that window is destroyed, so nachVorn
 * and zeigen act only while it lives; a filter on the main window also closes it.
 */
#include "oberflaeche/Werkzeugfenster.h"

#include <QEvent>

namespace tyvarin {

Werkzeugfenster::Werkzeugfenster(QWidget& hauptfenster)
    : QObject(&hauptfenster), hauptfenster_(hauptfenster) {
    hauptfenster_.installEventFilter(this);
}

Werkzeugfenster::~Werkzeugfenster() = default;

bool Werkzeugfenster::nachVorn() {
    if (!fenster_) {
        return false;
    }
    fenster_->raise();
    fenster_->activateWindow();
    return true;
}

void Werkzeugfenster::aufnehmen(QWidget* neues) {
    fenster_ = neues;
}

void Werkzeugfenster::zeigen() {
    if (fenster_) {
        fenster_->show();
        fenster_->activateWindow();
    }
}

bool Werkzeugfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &hauptfenster_ && ereignis->type() == QEvent::Close && fenster_) {
        fenster_->close();
    }
    // Returning the base result lets the main window's own close go on.
    return QObject::eventFilter(objekt, ereignis);
}

} // namespace tyvarin
