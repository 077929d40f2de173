#pragma once
#include <QWidget>
#include "karte/Karte.h"
#include "fenster/Fenster.h"
#include "hilfen/Hilfe.h"
