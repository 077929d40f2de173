// The boards: wiping the active board.
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "boards/Tafel.h"

namespace tyvarin {

void formZufall::Command2_Click() {
    aktiveTafel().loeschen();
    txtListe->setText(QString());
    txtPeriode->setText(QString());
}

} // namespace tyvarin
