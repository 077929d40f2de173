// The number-theory reports: gcd of a and M, primality of M.
#include "app/formZufall.h"

namespace tyvarin {

void formZufall::Command3_Click() {}

void formZufall::Command5_Click() {}

} // namespace tyvarin
