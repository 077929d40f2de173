#pragma once

#include "statistik/Ergebnis.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tyvarin::statistik {

// What the picture of one statistic shows, ready to paint.
enum class BildArt {
    Klassen,    // observed counts per class as columns, the expected count as a line on each
    Verteilung, // the reference distribution as columns, the observed value marked
    PWerte,     // second level: a histogram of the p-values, the uniform count as a line
    Keins,      // nothing to draw: the caption says why
};

struct Saeule {
    std::string beschriftung; // "3", "10–19"
    double hoehe = 0.0;
    double erwartet = 0.0; // the expected height (Klassen, PWerte)
};

struct BildDaten {
    BildArt art = BildArt::Keins;
    std::string titel;
    std::string xTitel;
    std::string yTitel;
    std::vector<Saeule> saeulen;
    // Verteilung: where the observed value lies, in columns (0 is the middle of the
    // first); it may lie outside, left of -0.5 or right of the last.
    double marke = 0.0;
    std::string markeText;
    std::string legendeSaeulen;
    std::string legendeLinie;
    std::string unterschrift;
};

// The picture of a statistic with at most `hoechstens` columns: neighbouring
// classes are summed where there are more.
BildDaten bildDaten(const Statistik& statistik, std::size_t hoechstens = 48);

// "Chi-Quadrat = 29.19, 19 Freiheitsgrade, p = 0.06": the statistic in a line.
std::string statistikZeile(const Statistik& statistik);

// The reference distribution's parameter for a table: "19 FG", "Mittel 27.1051", …
std::string verteilungKurz(const Statistik& statistik);

} // namespace tyvarin::statistik
