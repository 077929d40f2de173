#pragma once

#include "generator/GanzSchritt.h"
#include "generator/Modular.h"
#include "settings/Zahl.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tyvarin {

// The last three values of a generator run: x(k), x(k-1), x(k-2), each with the
// number type of the value last stored in it.
struct Zustand {
    Zahl x;
    Zahl xVor1;
    Zahl xVor2;
};

// One step of the linear congruential generator in IEEE double arithmetic:
// s = a*xVor1 + b, q = floor(s / M), x = s - q*M, each operation rounded to double.
// It is exact modular arithmetic only while a*xVor1 + b stays below 2^53; above
// that, the rounding of the product decides and the result is kept as it is.
// (The library is built with -ffp-contract=off, so no fused multiply-add changes
// the rounding.)
inline double linearerSchritt(double a, double b, double M, double xVor1) {
    const double s = a * xVor1 + b;
    const double q = std::floor(s / M);
    return s - q * M;
}

// x - floor(x / M)*M in double arithmetic: the value the period watch compares.
inline double periodenRest(double x, double M) {
    return x - std::floor(x / M) * M;
}

// periodenRest(x, M) for a loop that takes it at every step: a value already in [0, M)
// is its own remainder, which spares the division. For 0 <= x < M the largest double
// below M is at most M*(1 - 2^-53), so x / M rounds to at most 1 - 2^-53 and its floor
// is 0. (Not for a subnormal or infinite M, where the quotient misbehaves.)
class SchnellerRest {
public:
    explicit SchnellerRest(double M)
        : m_(M),
          schwelle_(M > 1e-290 && std::isfinite(M) ? M : -std::numeric_limits<double>::infinity()) {
    }

    double operator()(double x) const {
        return x >= 0.0 && x < schwelle_ ? x : periodenRest(x, m_);
    }

private:
    double m_;
    double schwelle_;
};

// Shifts the values and makes one linear step; x is a double afterwards.
inline void GeneratorSchrittLinear(Zustand& z, double a, double b, double M) {
    z.xVor2 = z.xVor1;
    z.xVor1 = z.x;
    z.x = Zahl::doppelt(linearerSchritt(a, b, M, z.xVor1.wert()));
}

// The program's built-in generator: PCG32 (a 64-bit LCG state with a permuted
// 32-bit output), a sound generator to set against the user's own LCG.
// Reset followed by seeding makes the sequence a function of every bit of the
// seed, and of nothing else.
class InternerGenerator final {
public:
    InternerGenerator() { Zuruecksetzen(); }

    // Puts the generator into one fixed state, the same on every call.
    void Zuruecksetzen() { zustand_ = grundZustand; }

    // Seeds from the bit pattern of the double: seeds that differ in one bit give
    // different sequences. The previous state plays no part.
    void Saeen(double saat);

    // The next value: a single in [0, 1) with 24 random bits, never 1.
    float NaechsteZahl() { return static_cast<float>(NaechstesWort() >> 8U) * 0x1p-24F; }

    // The next full 32-bit output word; NaechsteZahl keeps its upper 24 bits. The
    // statistical tests and the number export read all 32.
    std::uint32_t NaechstesWort() {
        const std::uint64_t alt = zustand_;
        zustand_ = alt * multiplikator + inkrement;
        const auto gemischt = static_cast<std::uint32_t>(((alt >> 18U) ^ alt) >> 27U);
        const auto drehung = static_cast<int>(alt >> 59U);
        return std::rotr(gemischt, drehung);
    }

    // The same as `anzahl` calls of NaechsteZahl, in O(log anzahl) steps.
    void Ueberspringen(std::uint64_t anzahl);

    friend bool operator==(const InternerGenerator&, const InternerGenerator&) = default;

private:
    static constexpr std::uint64_t multiplikator = 6364136223846793005ULL;
    static constexpr std::uint64_t inkrement = 1442695040888963407ULL;
    static constexpr std::uint64_t grundZustand = 0x853c49e6748fea9bULL;

    std::uint64_t zustand_ = grundZustand;
};

// Shifts the values and draws the next built-in value; x is a single afterwards.
inline void GeneratorSchrittIntern(Zustand& z, InternerGenerator& generator) {
    z.xVor2 = z.xVor1;
    z.xVor1 = z.x;
    z.x = Zahl::einfach(generator.NaechsteZahl());
}

// The linear step for long loops. Where every double operation of the step is
// exact -- a, b, M whole, a, b >= 0, 1 <= M <= 2^53, a*(M-1) + b < 2^53, and the
// value whole in [0, M) -- the step is plain modular arithmetic, and the exact integer
// step (GanzSchritt) gives the same values without a hardware division. Everywhere else
// it takes the double step, so `naechster` always returns exactly what linearerSchritt
// returns.
class LcgSchritt final {
public:
    LcgSchritt(double a, double b, double M);

    // The parameters allow the integer path.
    bool exakt() const { return exakt_; }

    // The integer path applies to the value x: exakt() and x whole in [0, M).
    bool exaktAb(double x) const {
        return exakt_ && x >= 0.0 && x < mDoppelt_ && x == std::floor(x);
    }

    // linearerSchritt(a, b, M, x), for every x.
    double naechster(double x) const {
        if (exaktAb(x)) {
            // Values below 2^53 pass the signed conversions, which are single instructions.
            const auto ganz = static_cast<std::uint64_t>(static_cast<std::int64_t>(x));
            return static_cast<double>(static_cast<std::int64_t>(naechsterGanz(ganz)));
        }
        return linearerSchritt(aDoppelt_, bDoppelt_, mDoppelt_, x);
    }

    // The exact step; only where exakt(). Its path is the mask, the Mersenne fold or the
    // one-word reciprocal: a*(M-1) + b < 2^53 never needs two words.
    const GanzSchritt& ganz() const { return ganz_; }
    // The step on a value x in [0, M); only where exakt().
    std::uint64_t naechsterGanz(std::uint64_t x) const { return ganz_.naechster(x); }
    // n steps at once from a value x in [0, M) (n = 0 gives x); only where exakt().
    std::uint64_t sprung(std::uint64_t x, std::uint64_t n) const { return ganz_.sprung(x, n); }

    std::uint64_t modul() const { return static_cast<std::uint64_t>(ganz_.modul()); }

private:
    double aDoppelt_;
    double bDoppelt_;
    double mDoppelt_;
    bool exakt_ = false;
    GanzSchritt ganz_{0, 0, 1};
};

} // namespace tyvarin
