// Information: the credit message and the notes panel.
#include "befehlszeile/ProgrammVersion.h"
#include "app/formZufall.h"
#include "hilfe/Hilfefenster.h"
#include "info/Notizseite.h"
#include "info/NotizseiteLage.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

#include <cmath>

namespace tyvarin {

void formZufall::cmdCR_Click() {
    dialoge_.meldung(Dialoge::Symbol::Information, QStringLiteral("Programmiert von"),
                     QStringLiteral("Tyvarin %1 – ein Lehrprogramm zu Pseudozufallszahlen.\n"
                                    "Entwickelt vom Tyvarin-Team.")
                         .arg(QLatin1String(programmVersion)));
}

// The page is drawn at its own pixel size from the top-left corner of Image1,
// whose bounds clip it. Without the picture the panel stays empty.
void formZufall::notizseiteAnzeigen() {
    Image1->setPixmap(notizseite());
}

void formZufall::cmdMathe_Click() {
    if (Image1->pixmap().isNull()) {
        notizseiteAnzeigen(); // decoded once, when first needed
    }
    Picture4->show();
    Picture4->raise();
}

// The help window stays open beside the program; F1 brings it to the front again.
void formZufall::cmdHilfe_Click() {
    if (!hilfe_) {
        hilfe_ = new Hilfefenster(this);
        hilfe_->setAttribute(Qt::WA_DeleteOnClose);
        hilfe_->setAttribute(Qt::WA_QuitOnClose, false); // the program ends with its main window
    }
    hilfe_->show();
    hilfe_->raise();
    hilfe_->activateWindow();
}

void formZufall::Command6_Click() {
    Picture4->hide();
}

void formZufall::VScroll1_Change() {
    const float oben = notizseiteOben(image1HoeheTwips_, picture4HoeheTwips_, VScroll1->value());
    Image1->move(Image1->x(), static_cast<int>(std::lround(oben / twipsProPixelY())));
}

} // namespace tyvarin
