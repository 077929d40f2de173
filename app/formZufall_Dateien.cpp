// Generator files: save and load.
#include "app/formZufall.h"

namespace tyvarin {

void formZufall::cmdLaden_Click() {}

void formZufall::cmdSpeichern_Click() {}

} // namespace tyvarin
