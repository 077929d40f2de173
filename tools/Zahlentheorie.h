#pragma once

#include "generator/Modular.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tyvarin {

// The largest modulus the double path of the gcd and the factorisation accepts: 2^53 - 1.
// Every whole double up to it is exact, so every remainder, quotient test and product
// stays exact, and the trial bound round(sqrt(M)) stays below 94,906,267. A whole text
// takes the exact path (ganzGgT, ganzZerlegen) up to 2^64.
inline constexpr double groessterModul = 9007199254740991.0;

// The multiplier is a 32-bit whole number; below 0 the Euclidean loop never ends.
inline constexpr double kleinsterMultiplikator = 0.0;
inline constexpr double groessterMultiplikator = 2147483647.0;

// Why a number-theory report cannot be computed from the field texts.
enum class ZahlentheorieFehler : std::uint8_t {
    Keiner,
    // M is not a whole number from 1 to 2^64 (on the double path: to groessterModul):
    // 0, negative, fractional, NaN or too large (only a loaded generator file brings
    // such a text here).
    ModulUngueltig,
    // a, rounded halves to even, lies outside 0 .. 2^31 - 1 and its text is not a whole
    // number up to 2^64.
    MultiplikatorUngueltig,
};

// The board lines that stand in place of the result, each short enough for one
// board line. Empty for ZahlentheorieFehler::Keiner.
std::span<const std::string_view> fehlerZeilen(ZahlentheorieFehler fehler);

// Fixed texts of the two reports.
inline constexpr std::string_view ggtUeberschrift = "ggT von";
inline constexpr std::string_view ggtUnd = " und ";
inline constexpr std::string_view ggtTrennlinie = "------------------------------";
inline constexpr std::string_view primzahltestUeberschrift = "Primzahltest für";
inline constexpr std::string_view primzahltestTrennlinie = "-----------------------------";
inline constexpr std::string_view zerlegungUeberschrift = "Zerlegung in Faktoren:";
inline constexpr std::string_view urteilPrimzahl = "ist eine Primzahl";
inline constexpr std::string_view urteilZerlegbar = "ist zerlegbar";

// The factor line wraps once the print position is beyond this board unit.
inline constexpr double faktorZeilenUmbruch = 70.0;

inline std::string_view primzahlUrteil(bool zerlegbar) {
    return zerlegbar ? urteilZerlegbar : urteilPrimzahl;
}

// The gcd report: the heading prints m and a, then the result or the error lines.
struct GgtErgebnis {
    double a = 0.0;            // the multiplier rounded halves to even
    double m = 0.0;            // the modulus as read, not rounded
    std::optional<double> ggt; // the survivor a + m of the Euclidean loop; empty on an error
    ZahlentheorieFehler fehler = ZahlentheorieFehler::Keiner;
};

// gcd(a, M) by the Euclidean loop of alternating remainders in double
// arithmetic. aGelesen and mGelesen are the values read from the two field texts
// (ZahlLesen); a is rounded here. Invalid inputs give an error, never a division
// by zero or an endless loop.
GgtErgebnis ggT(double aGelesen, double mGelesen);

// The primality report: the passes of trial division and what they print.
struct Faktorzerlegung {
    double m = 0.0; // the modulus as read
    // The divisors found by the passes, ascending, repeated ones repeated. Each is
    // printed without ending the line; the line ends when the print position
    // passes faktorZeilenUmbruch.
    std::vector<double> teiler;
    // What is left of m after the last pass; when it is above 1 it is the last
    // prime factor, printed with a line end.
    double rest = 0.0;
    // At least one divisor was found; selects the verdict.
    bool zerlegbar = false;
    ZahlentheorieFehler fehler = ZahlentheorieFehler::Keiner;

    bool restDrucken() const { return fehler == ZahlentheorieFehler::Keiner && rest > 1.0; }
    // All prime factors in the order printed: the divisors, then the rest if printed.
    std::vector<double> faktoren() const;
};

// Factorises M by trial division: divisors from 2 up to round(sqrt(m)), halves
// to even, starting again at 2 after each divisor found. M = 1 has no factor
// and counts as not composite. Invalid inputs give ModulUngueltig.
Faktorzerlegung zerlegeInFaktoren(double mGelesen);

// The same two reports on exact whole values, for whole field texts up to 2^64: the
// digits beyond 2^53 stay exact. m is M's text read exactly; a is a's text read exactly,
// or where that text is not whole, a rounded as on the double path (if within 0 .. 2^31-1).
struct GanzerGgt {
    U128 a = 0;
    U128 m = 0;
    std::optional<U128> ggt; // empty on an error
    ZahlentheorieFehler fehler = ZahlentheorieFehler::Keiner;
};
GanzerGgt ganzGgT(U128 a, U128 m);

struct GanzeZerlegung {
    U128 m = 0;
    std::vector<U128> teiler; // every prime factor but the largest, ascending
    U128 rest = 0;            // the largest prime factor (1 for m = 1)
    bool zerlegbar = false;
    ZahlentheorieFehler fehler = ZahlentheorieFehler::Keiner;

    bool restDrucken() const { return fehler == ZahlentheorieFehler::Keiner && rest > 1; }
};
// The factors in the order the trial division prints them, found by the analysis's
// factorisation (milliseconds, also for 2^64 - 59).
GanzeZerlegung ganzZerlegen(U128 m);

} // namespace tyvarin
