#pragma once

#include "statistik/Ergebnis.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tyvarin::statistik {

// A colour as red, green and blue from 0 to 255; the widgets make their QColor of it.
struct Rgb {
    int rot = 0;
    int gruen = 0;
    int blau = 0;
};

// Everything a verdict shows, in one row: the window's word and sign, the row's
// colour, the command line's and the CSV's word, and the help's prose of its
// threshold.
struct UrteilAngabe {
    Urteil urteil;
    std::string_view wort;     // "bestanden", "auffällig", "durchgefallen"
    std::string_view zeichen;  // "✔", "⚠", "✖": the colour is never the only mark
    Rgb farbe;                 // a pale background under dark text
    std::string_view farbwort; // "grün": the colour named in the help
    double grenze;             // p outside [grenze, 1 - grenze] reaches at least this verdict
    std::string_view schwelle; // "p außerhalb [0,001; 0,999]"; powers as "10^−10"
};

// The verdicts, mildest first.
std::span<const UrteilAngabe> urteile();
const UrteilAngabe& urteilAngabe(Urteil u);

// "⚠ auffällig": sign and word, as the window's table shows a verdict.
std::string urteilMitZeichen(Urteil u);

// How many statistics of the results reached each verdict.
struct UrteilZaehlung {
    int durchgefallen = 0;
    int auffaellig = 0;
    int bestanden = 0;
    int gesamt() const { return durchgefallen + auffaellig + bestanden; }
};
UrteilZaehlung urteileZaehlen(const std::vector<TestErgebnis>& ergebnisse);

} // namespace tyvarin::statistik
