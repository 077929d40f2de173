// Information: the credit message and the notes panel.
#include "app/formZufall.h"

#include <QScrollBar>

namespace tyvarin {

void formZufall::cmdCR_Click() {}

void formZufall::cmdMathe_Click() {
    Picture4->show();
    Picture4->raise();
}

void formZufall::Command6_Click() {
    Picture4->hide();
}

void formZufall::VScroll1_Change() {}

} // namespace tyvarin
