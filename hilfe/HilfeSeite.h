#pragma once

#include "analyse/Gitter.h"
#include "analyse/Lcg.h"
#include "analyse/PeriodeTheorie.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tyvarin {

// The worked examples of the help pages, each computed by the program's own core
// when the pages are made, so that the text cannot drift from the reports.
struct HilfeZahlen {
    // The start settings a = 3, b = 7, M = 23, start 1.
    LcgParameter start;
    PeriodeBericht startPeriode;
    std::uint64_t fixpunkt = 0;    // c with a·c + b ≡ c (mod M)
    std::uint64_t ordnungA = 0;    // order of a modulo M
    std::uint64_t wurzelAusA = 0;  // w with w² ≡ a (mod M), 0 if none
    PeriodeBericht vorlauf;        // a small generator with a tail
    PeriodeBericht vollZweiHoch32; // b odd, a ≡ 1 (mod 4), M = 2^32
    PeriodeBericht randuPeriode;   // a = 65539, b = 0, M = 2^31, start 1
    GitterBericht randu;           // its lattice
    GitterBericht minimal;         // a = 16807, M = 2^31 - 1
    GitterBericht minimalNeu;      // a = 48271, M = 2^31 - 1
    // RANDU's S for t = 3 when M' is replaced by the number of points of its cycle.
    double randuSNachPunkten = 0;
    // The figure: the pairs of a small full-period generator and its line family.
    LcgParameter bildGenerator;
    GitterZeile bildZeile; // t = 2
};

HilfeZahlen hilfeZahlenBerechnen();

// The pages as one HTML document with headings, contents links and the figure
// "bild:paare" (alt text included). Numbers in German notation.
std::string hilfeHtml(const HilfeZahlen& zahlen);

// A number with four significant digits and a decimal comma, as the pages print
// distances and figures of merit: 0,09206; 1861; 4,316·10<sup>−5</sup> below 0.001.
std::string vierStellenHtml(double wert);

// A dual vector as the pages print it: (9, −6, 1).
std::string vektorHtml(const std::vector<std::int64_t>& c);

// Groups of three digits with a narrow space from five digits on: 2 147 483 648.
std::string ganzeZahl(U128 wert);

} // namespace tyvarin
