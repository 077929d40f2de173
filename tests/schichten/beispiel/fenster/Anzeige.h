#pragma once
// No Qt of its own: on the widgets side through the header it includes.
#include "fenster/Fenster.h"
