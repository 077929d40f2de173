// The export of numbers into a file: the window connects its controller.
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "zahlenexport/ZahlenExportSteuerung.h"

#include <QMenu>

namespace tyvarin {

void formZufall::zahlenExportAnschliessen() {
    ZahlenExportSteuerung::Fenster felder{[this] { return Option3[1]->isChecked(); },
                                          [this] {
                                              return std::array<QString, 4>{
                                                  Text1[0]->text(), Text1[1]->text(),
                                                  Text1[2]->text(), Text1[3]->text()};
                                          },
                                          [this] { return Text1[4]->text(); }};
    auto* steuerung = new ZahlenExportSteuerung(*this, dialoge_, std::move(felder));
    // After the generator's file entries, before "Programm beenden".
    steuerung->eintragEinfuegen(*cmdDatei, cmdBeenden);
}

} // namespace tyvarin
