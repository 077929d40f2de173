#pragma once
#include "fenster/Rechnung.h"
#include "zahl/Zahl.h"
