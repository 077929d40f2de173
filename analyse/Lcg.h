#pragma once

#include "boards/GraphikLauf.h"
#include "generator/GanzGenerator.h"
#include "generator/GanzLesen.h"
#include "generator/GanzSchritt.h"
#include "generator/Modular.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tyvarin {

// The analysis reads the generator as the exact whole-number record: 1 <= M <= 2^64,
// a, b and the start up to 2^64, not yet reduced below M.
using LcgParameter = GanzGenerator;

// Arithmetic modulo m for 1 <= m <= 2^64: every residue fits 64 bits, m itself need not
// (2^64). Products of two residues plus a residue stay below 2^128.
class Restklassen {
public:
    explicit constexpr Restklassen(U128 m) : m_(m) {}

    constexpr U128 modul() const { return m_; }
    constexpr std::uint64_t rest(U128 x) const { return static_cast<std::uint64_t>(x % m_); }
    // Operands are residues, below m.
    constexpr std::uint64_t summe(std::uint64_t x, std::uint64_t y) const {
        return rest(static_cast<U128>(x) + y);
    }
    constexpr std::uint64_t differenz(std::uint64_t x, std::uint64_t y) const {
        return rest(static_cast<U128>(x) + m_ - y);
    }
    constexpr std::uint64_t produkt(std::uint64_t x, std::uint64_t y) const {
        return rest(static_cast<U128>(x) * y);
    }
    std::uint64_t potenz(std::uint64_t basis, U128 exponent) const;
    // x -> (faktor*x + summand) mod m; faktor and summand are residues.
    constexpr std::uint64_t anwenden(AffineAbbildung f, std::uint64_t x) const {
        return rest(static_cast<U128>(f.faktor) * x + f.summand);
    }
    // The map applied n times: the generator step's jump ahead.
    AffineAbbildung affinePotenz(AffineAbbildung f, U128 n) const {
        return GanzSchritt(f.faktor, f.summand, m_).potenz(n);
    }

private:
    U128 m_;
};

// gcd of two whole numbers, gcd(0, y) = y.
U128 ggT(U128 x, U128 y);

// The analysis reads the fields by generator/FeldLesen; a plot's settings, read at its
// start, are checked here. The analysis takes whole a, b, start >= 0 and 1 <= M, each up
// to 2^64; on failure `fehler` holds the one German line to print.
struct LcgLesen {
    std::optional<GanzGenerator> parameter;
    std::string fehler;
};
// The checks on values already read as doubles (a plot's settings): a whole double
// stands for its exact value.
LcgLesen lcgAusWerten(double a, double b, double M, double start);
// The generator of a graphics run: its exact values where the run held them (beyond
// 2^53 the doubles are no longer the generator's), else its double values as above.
LcgLesen lcgAusLauf(const GraphikLauf& lauf);

// The texts of the failures.
inline constexpr std::string_view nurGanzzahlig = "nur für ganzzahlige a, b und M";
inline constexpr std::string_view modulBereich = "M muss ganz sein, von 1 bis 2^64";
inline constexpr std::string_view nichtNegativ = "a, b und Start müssen ganz und >= 0 sein";
inline constexpr std::string_view hoechstensZweiHoch64 = "a, b und Start höchstens 2^64";

// x(n) of the generator for any n: x(0) is the start itself, every later value lies
// in 0 .. M-1.
U128 folgenglied(const GanzGenerator& p, std::uint64_t n);

} // namespace tyvarin
