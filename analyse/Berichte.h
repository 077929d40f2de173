#pragma once

#include "analyse/Gitter.h"
#include "analyse/PeriodeTheorie.h"
#include "generator/GanzLesen.h"
#include "generator/Modular.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tyvarin {

// One item of a report line: a text as it stands, a number as the program prints numbers
// (its display text and one blank), or a tab to a column (counted from 1).
struct BerichtSpalte {
    int spalte = 1;
    friend bool operator==(const BerichtSpalte&, const BerichtSpalte&) = default;
};
using BerichtElement = std::variant<std::string, double, BerichtSpalte>;
using BerichtZeile = std::vector<BerichtElement>;

// Report lines stay within this many characters: a board line holds about 40.
inline constexpr std::size_t berichtBreite = 38;

// Fixed texts of the analysis reports.
inline constexpr std::string_view nurLinear = "nur für den linearen Generator";
inline constexpr std::string_view gitterFehler = "Gitter nicht berechenbar";
inline constexpr std::string_view keinGraphikLauf = "keine Graphik auf dieser Tafel";

// The generator a report or a board picture is about, as its first line(s):
// "a = 65539, b = 0, M = 2147483648, x(0) = 1". Broken after a comma wherever a line
// would hold more than `breite` characters, so that a board or a caption can print it.
// Every analysis report and picture starts with it, so a sheet printed from a board
// always says what it shows.
std::vector<std::string> generatorKopf(const LcgParameter& p, std::size_t breite = berichtBreite);

// A value rounded to four significant digits, for distances and figures of merit.
double vierStellen(double v);

// Marsaglia's bound (t!·M')^(1/t) on the fewest planes, as the nearest whole number,
// computed in whole numbers: it never reads below a plane count that it bounds.
std::uint64_t marsagliaSchranke(int t, U128 modulGitter);

// Carmichael's λ(M) from the factorisation of M: the longest period of x -> a·x mod M
// over all a.
U128 carmichael(const std::vector<PrimPotenz>& faktoren);

// A dual vector as the reports print it: (9, -6, 1).
std::string vektorText(const std::vector<std::int64_t>& c);

// The lines of the spectral-test report: the generator, heading and rule, one row per t
// for the family of largest distance (the spectral test) and, where another family has
// fewer planes, a row for that one, then the vectors of every row. A cycle of one value
// gets a line saying it has no lattice; a cycle with fewer points than its lattice gets
// a note that the planes are counted of the lattice. Every line holds at most about
// 40 characters.
std::vector<BerichtZeile> gitterZeilen(const LcgParameter& p, const GitterBericht& bericht);

// The lines of the period report: the generator, heading and rule first; for b = 0 the
// rule on the longest period that applies to this M, with its numbers.
std::vector<BerichtZeile> periodeZeilen(const PeriodeBericht& bericht);

// A line as plain text: numbers by ZahlText with their blank, a tab as "\t".
std::string alsText(const BerichtZeile& zeile);

} // namespace tyvarin
