// The two long-running commands: the projection plot and the number list.
#include "app/formZufall.h"

namespace tyvarin {

void formZufall::Command1_Click() {}

void formZufall::Command4_Click() {}

} // namespace tyvarin
