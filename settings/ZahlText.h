#pragma once

#include "settings/Zahl.h"

#include <string>
#include <string_view>

namespace tyvarin {

// Reads the number at the start of a text: leading blanks, an optional sign,
// digits, an optional "." with digits and an optional exponent. It stops at the
// first character that does not fit (a comma ends the number) and yields 0 when
// no number stands at the start. The separator is always ".", whatever the locale.
// Blanks inside the number and radix prefixes are not accepted. A value beyond the
// double range yields the largest finite double of its sign, never infinity.
double ZahlLesen(std::string_view text);

// The display text of a number: one leading blank for a value >= 0, a minus sign
// otherwise; no 0 before the point of a value between -1 and 1; whole numbers
// without a point; at most 7 significant digits for a single, 15 for a double.
// Exponent notation ("1.234568E+07", "1E-05") is used when the decimal exponent
// reaches the number of significant digits or lies below -4, so that every whole
// double below 10^15 is written as plain digits. An exact whole value (ZahlTyp::Exakt)
// is written with all its digits.
std::string ZahlText(Zahl z);

// The display text of a double.
inline std::string ZahlText(double v) {
    return ZahlText(Zahl::doppelt(v));
}

// The display text without the blank that stands for a plus sign, for a number inside
// a sentence ("Saat .5", "Saat -3").
inline std::string ZahlTextImSatz(double v) {
    std::string text = ZahlText(v);
    if (!text.empty() && text.front() == ' ') {
        text.erase(0, 1);
    }
    return text;
}

} // namespace tyvarin
