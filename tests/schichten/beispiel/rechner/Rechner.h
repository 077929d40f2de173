#pragma once
#include "zahl/Zahl.h"
#include "karte/Karte.h" // Fund: sideways without an arrow
#include "rechner/Hilfsrechnung.h"
