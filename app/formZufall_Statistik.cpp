// The statistical tests: the window connects their controller.
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "statistikfenster/StatistikSteuerung.h"

#include <QMenu>

namespace tyvarin {

void formZufall::statistikAnschliessen() {
    StatistikSteuerung::Fenster felder{[this] { return Option3[1]->isChecked(); },
                                       [this] {
                                           return std::array<QString, 4>{
                                               Text1[0]->text(), Text1[1]->text(), Text1[2]->text(),
                                               Text1[3]->text()};
                                       },
                                       [this] { return Text1[4]->text(); }};
    auto* steuerung = new StatistikSteuerung(*this, dialoge_, std::move(felder));
    steuerung->eintragAnlegen(*cmdAnalyse);
}

} // namespace tyvarin
