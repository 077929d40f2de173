// The 3D view of the triples: the window connects its controller; the fields of the
// generator as every tool window reads them.
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "wuerfel/WuerfelSteuerung.h"

#include <QMenu>

namespace tyvarin {

GeneratorFelder formZufall::felderFuerWerkzeuge() {
    return {[this] { return Option3[1]->isChecked(); },
            [this] {
                return std::array<QString, 4>{Text1[0]->text(), Text1[1]->text(), Text1[2]->text(),
                                              Text1[3]->text()};
            },
            [this] { return Text1[4]->text(); }};
}

void formZufall::wuerfelAnschliessen() {
    WuerfelSteuerung::Fenster felder{felderFuerWerkzeuge(), [this] { return txtN->text(); },
                                     [this] {
                                         std::array<QString, 6> texte;
                                         for (std::size_t k = 0; k < texte.size(); ++k) {
                                             texte[k] = txtGrenze[k]->text();
                                         }
                                         return texte;
                                     }};
    auto* steuerung = new WuerfelSteuerung(*this, dialoge_, std::move(felder));
    // Set apart from the reports, which print on a board: this entry opens a window.
    cmdAnalyse->addSeparator();
    steuerung->eintragAnlegen(*cmdAnalyse);
}

} // namespace tyvarin
