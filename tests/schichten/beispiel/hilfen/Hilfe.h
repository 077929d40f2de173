#pragma once
#include <QString>
#include "karte/Karte.h"
#include "rechner/Rechner.h"
#include "fenster/Anzeige.h" // Fund: the bottom of the widgets reaching a subsystem
