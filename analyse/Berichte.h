#pragma once

#include "analyse/Gitter.h"
#include "analyse/PeriodeTheorie.h"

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

// Fixed texts of the analysis reports.
inline constexpr std::string_view nurLinear = "nur für den linearen Generator";
inline constexpr std::string_view gitterFehler = "Gitter nicht berechenbar";
inline constexpr std::string_view keinGraphikLauf = "keine Graphik auf dieser Tafel";

// A value rounded to four significant digits, for distances and figures of merit.
double vierStellen(double v);

// A dual vector as the reports print it: (9, -6, 1).
std::string vektorText(const std::vector<std::int64_t>& c);

// The lines of the spectral-test report, heading and rule first; every line holds at
// most about 40 characters.
std::vector<BerichtZeile> gitterZeilen(const LcgParameter& p, const GitterBericht& bericht);

// The lines of the period report, heading and rule first.
std::vector<BerichtZeile> periodeZeilen(const PeriodeBericht& bericht);

// A line as plain text: numbers by ZahlText with their blank, a tab as "\t".
std::string alsText(const BerichtZeile& zeile);

} // namespace tyvarin
