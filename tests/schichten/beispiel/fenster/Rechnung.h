#pragma once
#include "zahl/Zahl.h"
#include "karte/Karte.h" // Fund: the arrow runs the other way
