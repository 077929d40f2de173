// The pictures "Bitmuster" and "Zyklusgraph": the window connects their controller.
#include "analyse/NurLinear.h"
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "bilder/BilderSteuerung.h"

#include <QMenu>

namespace tyvarin {

void formZufall::bilderAnschliessen() {
    // After the reports, which print on a board as these pictures draw on one.
    bilder_ = new BilderSteuerung(
        *cmdAnalyse,
        {[this] { return Option3[1]->isChecked(); },
         [this] {
             return std::array<QString, 4>{Text1[0]->text(), Text1[1]->text(), Text1[2]->text(),
                                           Text1[3]->text()};
         },
         [this] { return Text1[4]->text(); }, [this]() -> Tafel& { return aktiveTafel(); }},
        this);
    // The cycle graph steps the linear generator; the bit pattern takes "intern" too.
    nurFuerLinearenGenerator(*bilder_->zyklusgraphEintrag());
}

} // namespace tyvarin
