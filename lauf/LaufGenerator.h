#pragma once

#include "generator/GanzGenerator.h"
#include "generator/GanzSchritt.h"
#include "generator/Generator.h"
#include "settings/Zahl.h"

#include <cstdint>

namespace tyvarin {

// The values a run carries from one iteration to the next: the fields of the window's
// record, which a run writes as it goes and the next run starts from.
struct LaufWerte {
    Zahl& x;
    Zahl& xVor1;
    Zahl& xVor2;
    Zahl& spurX; // the last plotted triple, for the trace
    Zahl& spurY;
    Zahl& spurZ;
    Zahl& i;
};

// The same fields held by value, for runs outside the window (the cube, tests, tools).
struct EigeneLaufWerte {
    Zahl x, xVor1, xVor2, spurX, spurY, spurZ, i;

    LaufWerte werte() { return {x, xVor1, xVor2, spurX, spurY, spurZ, i}; }
};

// The generator of one run as its start left it: linear on doubles, linear and exact on
// whole numbers (`ganz` set), or the built-in one, which the run advances.
struct LaufGenerator {
    bool linear = true;
    double a = 0.0;
    double b = 0.0;
    double M = 1.0;
    const GanzSchritt* ganz = nullptr;
    const GanzGenerator* ganzGenerator = nullptr;
    // The exact path's x(1), which the period watch looks for.
    std::uint64_t ganzBezug = 0;
    InternerGenerator* intern = nullptr;

    // The exact path of a whole generator and its step, which outlive the run.
    void ganzSetzen(const GanzGenerator& generator, const GanzSchritt& schritt) {
        ganz = &schritt;
        ganzGenerator = &generator;
        ganzBezug = schritt.ersterSchritt(generator.start);
    }
};

// The start value of the exact path as the run keeps it: of the list command's 32-bit
// type where it fits and the start is rounded, a double where that holds it, else exact.
Zahl laufStartZahl(U128 start, bool startRunden);

// One iteration of the generator (the window's GeneratorSchritt): shifts the values and
// steps, the exact path exactly.
void laufSchritt(const LaufGenerator& g, LaufWerte& w);

} // namespace tyvarin
