#include "rechner/Rechner.h"
#include "fenster/Anzeige.h" // Fund: a core file reaching a widgets half
