#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tyvarin {

// Number texts that never follow a locale: always "." as the decimal point and no
// grouping, on every desktop. Each writer gives the bytes that printf gives in the C
// locale for the named conversion (std::to_chars is defined that way), including
// "inf" and "nan"; the C library's own printf follows LC_NUMERIC, which the window
// sets from the desktop when it starts.

// As "%.*f": `nachkomma` digits after the point.
std::string zahlFest(double v, int nachkomma);

// As "%.*e", or "%.*E" with `gross`: one digit before the point, `nachkomma` after it,
// and an exponent of at least two digits ("1.50e-03").
std::string zahlExponent(double v, int nachkomma, bool gross = false);

// As "%.*g": `stellen` significant digits, plain or with an exponent, without
// trailing zeros.
std::string zahlKurz(double v, int stellen);

// Reads a whole text as a number with "." as its point (an optional sign, digits,
// an optional exponent; also "inf" and "nan"). Nothing is skipped: blanks, a comma
// or anything after the number give no value, as does a value beyond the double range.
std::optional<double> zahlAusText(std::string_view text);

} // namespace tyvarin
