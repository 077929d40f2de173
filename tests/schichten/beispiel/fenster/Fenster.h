#pragma once
#include <QWidget>
#include "fenster/Rechnung.h"
#include "hilfen/Hilfe.h"
#include "karte/KarteFenster.h" // Fund: sideways among the widgets without an arrow
#include "app/Version.h" // Fund: only app/ includes app/
