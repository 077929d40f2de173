#pragma once
#include <QMainWindow>
#include "app/Version.h"
#include "fenster/Fenster.h"
#include "karte/KarteFenster.h"
#include "zahl/Zahl.h"
