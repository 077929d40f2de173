#pragma once

#include "settings/Zahl.h"

#include <cstdint>

namespace tyvarin {

// The working record of the main window, shared by all its handlers. Every field
// starts empty or zero; Form_Load sets the layout divisors, the first handler that
// writes a field gives it its first value, and nothing resets it afterwards.
struct FormState {
    Zahl i;                      // loop counter shared by the looping handlers
    Zahl n;                      // count of the list and the plot
    std::int32_t tafelIndex = 0; // index of the active board
    float trefferProzent = 0.0f; // share of plotted points of the last run
    Zahl a;
    Zahl b;
    Zahl M;
    double punktStaerke = 0.0; // point size 1, 2 or 3
    Zahl spurX;                // last plotted triple, for the trace
    Zahl spurY;
    Zahl spurZ;
    Zahl faktorBreite;        // horizontal layout divisor
    float faktorHoehe = 0.0f; // vertical layout divisor
    Zahl grenze4;             // lower limit of z
    Zahl grenze5;             // upper limit of z
    Zahl xVor2;               // generator value x(k-2)
    Zahl xVor1;               // generator value x(k-1)
    Zahl x;                   // current generator value x(k)
    Zahl grenze0;             // lower limit of x
    Zahl grenze1;             // upper limit of x
    Zahl grenze2;             // lower limit of y
    double grenze3 = 0.0;     // upper limit of y
};

} // namespace tyvarin
