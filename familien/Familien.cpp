/*
 * Builds the table of selectable random number generator families and turns named settings into
 * running generators. Each family lists its parameters with ranges and defaults, plus optional
 * functions that cross-check a value set, create the generator, give bit counts and describe the
 * period. einstellungLesen finds a family by name, starts from its defaults, applies NAME=WERT
 * assignments, range-checks each one and then runs the family's check, so the creating functions
 * can rely on valid values. Each generator is a small kernel struct whose naechste() advances its
 * state and returns a number below 1; verpackt wraps it in the virtual FamilienGenerator
 * interface.
 */
#include "familien/Familien.h"

#include "analyse/Faktorisierung.h"
#include "familien/Periodenkriterien.h"
#include "generator/GanzLesen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <sstream>

namespace tyvarin::familien {

namespace {

constexpr std::uint64_t max64 = ~std::uint64_t{0};
constexpr std::uint64_t max32 = 0xFFFFFFFFULL;
// Below 2^53 every integer converts to double exactly, so this is the upper bound for moduli and
// values that naechste() divides as doubles.
constexpr std::uint64_t zweiHoch53 = std::uint64_t{1} << 53U;

// The number of bits needed to write v, never less than 1: bitBreite(0) = 1, and
// bitBreite(2147483646) = 31.
int bitBreite(std::uint64_t v) {
    return std::max(1, static_cast<int>(std::bit_width(v)));
}

// The generators: each a small copyable kernel with naechste(), wrapped once, so
// that a block is filled by one virtual call and an inlined loop.
template <class Kern> class Modell final : public FamilienGenerator {
public:
    explicit Modell(Kern kern) : kern_(std::move(kern)) {}
    // The copy takes the kernel's current state, so it goes on from the same point in the
    // sequence, independently of the original.
    std::unique_ptr<FamilienGenerator> kopie() const override {
        return std::make_unique<Modell>(*this);
    }
    double naechste() override { return kern_.naechste(); }
    void fuellen(std::span<double> ziel) override {
        for (double& u : ziel) {
            u = kern_.naechste();
        }
    }

private:
    Kern kern_;
};

// Moves the kernel into a heap-allocated Modell. Every creating function in this file returns
// through here.
template <class Kern> std::unique_ptr<FamilienGenerator> verpackt(Kern kern) {
    return std::make_unique<Modell<Kern>>(std::move(kern));
}

// ---- multiple recursive: x(n) = (a1·x(n-1) + … + ak·x(n-k)) mod m --------------

struct Mrg {
    int k = 2;
    std::uint64_t m = 2;
    std::array<std::uint64_t, 4> a{};
    std::array<std::uint64_t, 4> x{}; // x[i] = x(n-1-i)
    // m is held as a double so that naechste() does not convert it on each call.
    double mAlsZahl = 2.0;

    bool klein = false; // m <= 2^31: k products below 2^62 add up below 2^64

    // Takes the weighted sum of the k newest values modulo m, moves the history one place towards
    // older indices and puts the new value at x[0]. Example with k = 2, m = 7, a = {3, 2} and x =
    // {5, 4}: 3·5 + 2·4 = 23, 23 mod 7 = 2, x becomes {2, 5}, and the result is 2/7.
    double naechste() {
        std::uint64_t neu = 0;
        if (klein) {
            std::uint64_t summe = 0;
            for (int i = 0; i < k; ++i) {
                summe += a[static_cast<std::size_t>(i)] * x[static_cast<std::size_t>(i)];
            }
            neu = summe % m;
        } else {
            // Above 2^31, a and x can each come close to 2^53, so one product can reach 2^106 and
            // the sum is kept in 128 bits.
            U128 summe = 0;
            for (int i = 0; i < k; ++i) {
                summe += static_cast<U128>(a[static_cast<std::size_t>(i)]) *
                         x[static_cast<std::size_t>(i)];
            }
            neu = static_cast<std::uint64_t>(summe % m);
        }
        for (int i = k - 1; i > 0; --i) {
            x[static_cast<std::size_t>(i)] = x[static_cast<std::size_t>(i - 1)];
        }
        x[0] = neu;
        return static_cast<double>(neu) / mAlsZahl; // m <= 2^53: exact operands, one rounding
    }
};

// Parameters: k, m, a1 … a4, x1 … x4 (the start values x(1) … x(k)).
const std::array mrgParameter{
    Parameter{"k", "Ordnung k", 1, 4, 2},
    Parameter{"m", "Modul m", 2, zweiHoch53, 2147483647},
    Parameter{"a1", "Koeffizient a1", 0, zweiHoch53 - 1, 271828183},
    Parameter{"a2", "Koeffizient a2", 0, zweiHoch53 - 1, 1833324378},
    Parameter{"a3", "Koeffizient a3", 0, zweiHoch53 - 1, 0},
    Parameter{"a4", "Koeffizient a4", 0, zweiHoch53 - 1, 0},
    Parameter{"x1", "Startwert x(1)", 0, zweiHoch53 - 1, 12345},
    Parameter{"x2", "Startwert x(2)", 0, zweiHoch53 - 1, 12345},
    Parameter{"x3", "Startwert x(3)", 0, zweiHoch53 - 1, 0},
    Parameter{"x4", "Startwert x(4)", 0, zweiHoch53 - 1, 0},
};

// Cross-checks values that have already passed their parameter ranges. Every coefficient and start
// value, used or not, must be a residue below m, and the first k start values must not all be 0.
// Returns the message of the first violation, or an empty string.
std::string mrgPruefen(const Werte& w) {
    const auto k = static_cast<std::size_t>(w[0]);
    const std::uint64_t m = w[1];
    for (std::size_t i = 0; i < 4; ++i) {
        if (w[2 + i] >= m) {
            return "Der Koeffizient a" + ganzText(std::uint64_t{i + 1}) +
                   " muss kleiner als m = " + ganzText(m) + " sein (ein Rest modulo m).";
        }
        if (w[6 + i] >= m) {
            return "Der Startwert x" + ganzText(std::uint64_t{i + 1}) +
                   " muss kleiner als m = " + ganzText(m) + " sein.";
        }
    }
    // Only x1 … xk are checked, because mrgErzeugen reads no others. The range of k (1 to 4) keeps
    // this span inside the four start values.
    if (std::all_of(w.begin() + 6, w.begin() + 6 + static_cast<std::ptrdiff_t>(k),
                    [](std::uint64_t v) { return v == 0; })) {
        return "Die Startwerte x1 bis x" + ganzText(std::uint64_t{k}) +
               " dürfen nicht alle 0 sein: Die Folge bliebe bei 0.";
    }
    return {};
}

std::unique_ptr<FamilienGenerator> mrgErzeugen(const Werte& w) {
    Mrg g;
    g.k = static_cast<int>(w[0]);
    g.m = w[1];
    g.mAlsZahl = static_cast<double>(g.m);
    g.klein = g.m <= (std::uint64_t{1} << 31U);
    for (std::size_t i = 0; i < 4; ++i) {
        g.a[i] = w[2 + i];
    }
    // The newest start value first: x[0] = x(k).
    for (std::size_t i = 0; i < static_cast<std::size_t>(g.k); ++i) {
        // With k = 2 this gives x[0] = w[7] (x2) and x[1] = w[6] (x1), so the first output is
        // a1·x(2) + a2·x(1) mod m, which is x(3).
        g.x[i] = w[6 + static_cast<std::size_t>(g.k) - 1 - i];
    }
    return verpackt(g);
}

// Gives the strongest statement the checks allow: m² − 1 for order 2 with a prime m and a
// primitive polynomial, the order of a1 for order 1 with a prime m, and otherwise only the bound,
// written as a power rather than evaluated.
std::string mrgPeriode(const Werte& w) {
    const std::uint64_t m = w[1];
    if (w[0] == 2 && istPrimzahl(m) && m < (std::uint64_t{1} << 62U) &&
        polynomPrimitiv(m, w[2], w[3])) {
        return "m² − 1 = " + ganzText(static_cast<U128>(m) * m - 1) +
               " (das Polynom x² − a1·x − a2 ist primitiv)";
    }
    // With a1 = 0 every value after the first is 0, so that case gets only the bound.
    if (w[0] == 1 && istPrimzahl(m) && w[2] != 0) {
        return ganzText(ordnungModulo(w[2], m)) + " (die Ordnung von a1 modulo m)";
    }
    return "höchstens m^k − 1 = " + ganzText(m) + "^" + ganzText(w[0]) + " − 1";
}

// ---- MRG32k3a (L'Ecuyer 1999) ------------------------------------------------------

struct Mrg32k3a {
    static constexpr std::int64_t m1 = 4294967087;
    static constexpr std::int64_t m2 = 4294944443;
    static constexpr std::int64_t a12 = 1403580, a13n = 810728;
    static constexpr std::int64_t a21 = 527612, a23n = 1370589;
    // 1/(m1 + 1) as L'Ecuyer's code writes it.
    static constexpr double norm = 2.328306549295727688e-10;
    // s10 is the oldest and s12 the newest value of the first recursion, and s20 … s22 the same
    // for the second. Each call shifts both triples by one place.
    std::int64_t s10, s11, s12, s20, s21, s22;

    double naechste() {
        // Each product stays below about 6·10^15, well inside 64 bits. C++ % keeps the sign of a
        // negative difference, so the next line lifts the result into [0, m1).
        std::int64_t p1 = (a12 * s11 - a13n * s10) % m1;
        p1 += p1 < 0 ? m1 : 0;
        s10 = s11;
        s11 = s12;
        s12 = p1;
        // Same bounds as for the first recursion: a23n·s20 also stays below about 6·10^15.
        std::int64_t p2 = (a21 * s22 - a23n * s20) % m2;
        p2 += p2 < 0 ? m2 : 0;
        s20 = s21;
        s21 = s22;
        s22 = p2;
        // (p1 - p2) mod m1, with 0 read as m1: u lies in (0, 1).
        return static_cast<double>(p1 > p2 ? p1 - p2 : p1 - p2 + m1) * norm;
    }
};

const std::array mrg32k3aParameter{
    Parameter{"s10", "Startwert x1(0)", 0, Mrg32k3a::m1 - 1, 12345},
    Parameter{"s11", "Startwert x1(1)", 0, Mrg32k3a::m1 - 1, 12345},
    Parameter{"s12", "Startwert x1(2)", 0, Mrg32k3a::m1 - 1, 12345},
    Parameter{"s20", "Startwert x2(0)", 0, Mrg32k3a::m2 - 1, 12345},
    Parameter{"s21", "Startwert x2(1)", 0, Mrg32k3a::m2 - 1, 12345},
    Parameter{"s22", "Startwert x2(2)", 0, Mrg32k3a::m2 - 1, 12345},
};

// A recursion whose three start values are all 0 yields 0 for ever, so each triple is checked on
// its own.
std::string mrg32k3aPruefen(const Werte& w) {
    if (w[0] == 0 && w[1] == 0 && w[2] == 0) {
        return "Die Startwerte s10, s11, s12 dürfen nicht alle 0 sein.";
    }
    if (w[3] == 0 && w[4] == 0 && w[5] == 0) {
        return "Die Startwerte s20, s21, s22 dürfen nicht alle 0 sein.";
    }
    return {};
}

// The parameter ranges keep every start value below its modulus, so the casts to signed 64 bits
// are exact.
std::unique_ptr<FamilienGenerator> mrg32k3aErzeugen(const Werte& w) {
    Mrg32k3a g{};
    g.s10 = static_cast<std::int64_t>(w[0]);
    g.s11 = static_cast<std::int64_t>(w[1]);
    g.s12 = static_cast<std::int64_t>(w[2]);
    g.s20 = static_cast<std::int64_t>(w[3]);
    g.s21 = static_cast<std::int64_t>(w[4]);
    g.s22 = static_cast<std::int64_t>(w[5]);
    return verpackt(g);
}

// ---- Wichmann–Hill (1982) ----------------------------------------------------------

struct WichmannHill {
    std::uint32_t x, y, z;
    // Steps three small multiplicative generators and returns the fractional part of the sum of
    // their scaled values. Every product such as 171·30268 stays far below 2^32. Example from x =
    // 1, y = 2, z = 3: x = 171, y = 344 and z = 510, and the sum is about 0.0338.
    double naechste() {
        x = 171 * x % 30269;
        y = 172 * y % 30307;
        z = 170 * z % 30323;
        const double summe = static_cast<double>(x) / 30269.0 + static_cast<double>(y) / 30307.0 +
                             static_cast<double>(z) / 30323.0;
        return summe - std::floor(summe);
    }
};

const std::array wichmannHillParameter{
    Parameter{"x", "Startwert x (mod 30269)", 1, 30268, 1},
    Parameter{"y", "Startwert y (mod 30307)", 1, 30306, 2},
    Parameter{"z", "Startwert z (mod 30323)", 1, 30322, 3},
};

// The ranges start at 1 because a component that starts at 0 stays at 0.
std::unique_ptr<FamilienGenerator> wichmannHillErzeugen(const Werte& w) {
    return verpackt(WichmannHill{static_cast<std::uint32_t>(w[0]), static_cast<std::uint32_t>(w[1]),
                                 static_cast<std::uint32_t>(w[2])});
}

// ---- lagged Fibonacci (24, 55): x(n) = x(n-24) + x(n-55) mod 2^32 --------------------

struct VerzoegerterFibonacci {
    std::array<std::uint32_t, 55> ring{}; // x(n-55) at `alt`
    std::uint32_t alt = 0;

    // The slot at alt holds x(n−55). It is overwritten with the new value, which becomes the
    // newest, and alt moves on, so no values are shifted. The sum wraps modulo 2^32 through
    // unsigned overflow.
    double naechste() {
        // 31 slots past the oldest value is x(n−55+31) = x(n−24), wrapping around the 55 slots.
        const std::uint32_t kurz = alt + 31 < 55 ? alt + 31 : alt + 31 - 55; // x(n-24)
        const std::uint32_t neu = ring[alt] + ring[kurz];
        ring[alt] = neu;
        alt = alt + 1 < 55 ? alt + 1 : 0;
        return static_cast<double>(neu) * 0x1p-32;
    }
};

// Shared by lfib and xoshiro256ss: one seed over the whole 64-bit range.
const std::array saatParameter64{Parameter{"saat", "Saat", 0, max64, 1}};

// Each of the 55 start words is the upper 32 bits of splitMix64 applied to zustand.
std::unique_ptr<FamilienGenerator> lfibErzeugen(const Werte& w) {
    VerzoegerterFibonacci g;
    std::uint64_t zustand = w[0];
    for (std::uint32_t& wort : g.ring) {
        wort = static_cast<std::uint32_t>(splitMix64(zustand) >> 32U);
    }
    g.ring[0] |= 1U; // one odd start word gives the full period
    return verpackt(g);
}

// ---- the standard library's engines ------------------------------------------------

template <class Engine, int WortBits> struct Standard {
    Engine engine;
    // 64-bit engines keep their upper 53 bits, which a double holds exactly. Narrower engines are
    // scaled by 2^−WortBits; for example, a ranlux24_base word of 2^23 gives 0.5.
    double naechste() {
        const auto w = static_cast<std::uint64_t>(engine());
        if constexpr (WortBits == 64) {
            return static_cast<double>(w >> 11U) * 0x1p-53;
        } else {
            constexpr double skala = 1.0 / static_cast<double>(std::uint64_t{1} << WortBits);
            return static_cast<double>(w) * skala;
        }
    }
};

// The defaults are the standard engines' default seeds, so a default setting reproduces their
// default sequences.
const std::array ranluxParameter{Parameter{"saat", "Saat", 0, max32, 19780503}};
const std::array mt32Parameter{Parameter{"saat", "Saat", 0, max32, 5489}};
const std::array mt64Parameter{Parameter{"saat", "Saat", 0, max64, 5489}};

template <class Engine, int WortBits>
std::unique_ptr<FamilienGenerator> standardErzeugen(const Werte& w) {
    return verpackt(
        Standard<Engine, WortBits>{Engine(static_cast<typename Engine::result_type>(w[0]))});
}

// ---- inversive congruential: x(n+1) = (a·x(n)^(-1) + b) mod p -----------------------

struct Inversiv {
    std::uint64_t p, a, b, x;
    double pAlsZahl;
    // a is below p ≤ 2^53, so a times the inverse stays below 2^106 and fits in 128 bits together
    // with b.
    double naechste() {
        x = static_cast<std::uint64_t>((static_cast<U128>(a) * inversesModulo(x, p) + b) % p);
        return static_cast<double>(x) / pAlsZahl;
    }
};

const std::array inversivParameter{
    Parameter{"p", "Primzahl p", 3, zweiHoch53, 2147483647},
    Parameter{"a", "Multiplikator a", 1, zweiHoch53 - 1, 1288490188},
    Parameter{"b", "Summand b", 0, zweiHoch53 - 1, 1},
    Parameter{"x0", "Startwert x(0)", 0, zweiHoch53 - 1, 0},
};

// Primality is checked first, and then a, b and x0 must be residues below p. Returns the first
// message, or an empty string.
std::string inversivPruefen(const Werte& w) {
    if (!istPrimzahl(w[0])) {
        return "p = " + ganzText(w[0]) + " ist keine Primzahl.";
    }
    const std::array<std::string_view, 3> namen{"a", "b", "x0"};
    for (std::size_t i = 0; i < 3; ++i) {
        if (w[1 + i] >= w[0]) {
            return std::string(namen[i]) + " muss kleiner als p = " + ganzText(w[0]) + " sein.";
        }
    }
    return {};
}

std::unique_ptr<FamilienGenerator> inversivErzeugen(const Werte& w) {
    // p converts to double exactly, because its range ends at 2^53.
    return verpackt(Inversiv{w[0], w[1], w[2], w[3], static_cast<double>(w[0])});
}

// For p up to 2^20, the cycle starting from x0 is measured by inversivKreislaenge. Above that, a
// non-maximal setting only gets the bound.
std::string inversivPeriode(const Werte& w) {
    if (inversivMaximal(w[0], w[1], w[2])) {
        return ganzText(w[0]) + " = p (maximal: x² − b·x − a ist ein IMP-Polynom)";
    }
    if (w[0] <= (std::uint64_t{1} << 20U)) {
        return ganzText(inversivKreislaenge(w[0], w[1], w[2], w[3])) +
               " ab diesem Startwert (kleiner als p)";
    }
    return "kleiner als p = " + ganzText(w[0]) + " (nicht maximal)";
}

// ---- xorshift32 (Marsaglia 2003) ---------------------------------------------------

struct Xorshift32 {
    std::uint32_t x;
    unsigned a, b, c;
    // Three shift-and-XOR steps on 32 bits. A state of 0 stays 0, which the seed range (starting
    // at 1) excludes.
    double naechste() {
        x ^= x << a;
        x ^= x >> b;
        x ^= x << c;
        return static_cast<double>(x) * 0x1p-32;
    }
};

const std::array xorshiftParameter{
    Parameter{"a", "Linksverschiebung a", 1, 31, 13},
    Parameter{"b", "Rechtsverschiebung b", 1, 31, 17},
    Parameter{"c", "Linksverschiebung c", 1, 31, 5},
    Parameter{"saat", "Saat (nicht 0)", 1, max32, 2463534242},
};

// The seed is the fourth parameter but the first field of the kernel, so w[3] comes first.
std::unique_ptr<FamilienGenerator> xorshiftErzeugen(const Werte& w) {
    return verpackt(Xorshift32{static_cast<std::uint32_t>(w[3]), static_cast<unsigned>(w[0]),
                               static_cast<unsigned>(w[1]), static_cast<unsigned>(w[2])});
}

// Whether the period is full depends only on the three shifts, as xorshiftVoll judges them. The
// seed does not enter.
std::string xorshiftPeriode(const Werte& w) {
    if (xorshiftVoll(static_cast<unsigned>(w[0]), static_cast<unsigned>(w[1]),
                     static_cast<unsigned>(w[2]))) {
        return "2^32 − 1 = 4294967295 (für jede Saat ungleich 0)";
    }
    return "kleiner als 2^32 − 1 (diese Verschiebungen geben keine volle Periode)";
}

// ---- LFSR113 (L'Ecuyer 1999) -------------------------------------------------------

struct Lfsr113 {
    std::uint32_t z1, z2, z3, z4;
    // Steps four independent shift-register words. Each gets a feedback value b from XORs and
    // shifts, and the AND clears its lowest bits before the left shift. The output is the XOR of
    // all four words.
    double naechste() {
        std::uint32_t b = ((z1 << 6U) ^ z1) >> 13U;
        z1 = ((z1 & 4294967294U) << 18U) ^ b;
        b = ((z2 << 2U) ^ z2) >> 27U;
        z2 = ((z2 & 4294967288U) << 2U) ^ b;
        b = ((z3 << 13U) ^ z3) >> 21U;
        z3 = ((z3 & 4294967280U) << 7U) ^ b;
        b = ((z4 << 3U) ^ z4) >> 12U;
        z4 = ((z4 & 4294967168U) << 13U) ^ b;
        return static_cast<double>(z1 ^ z2 ^ z3 ^ z4) * 0x1p-32;
    }
};

// Each seed has its own lower bound, which the parameter range enforces, so no check function is
// needed.
const std::array lfsr113Parameter{
    Parameter{"z1", "Saat z1 (ab 2)", 2, max32, 987654321},
    Parameter{"z2", "Saat z2 (ab 8)", 8, max32, 987654321},
    Parameter{"z3", "Saat z3 (ab 16)", 16, max32, 987654321},
    Parameter{"z4", "Saat z4 (ab 128)", 128, max32, 987654321},
};

std::unique_ptr<FamilienGenerator> lfsr113Erzeugen(const Werte& w) {
    return verpackt(Lfsr113{static_cast<std::uint32_t>(w[0]), static_cast<std::uint32_t>(w[1]),
                            static_cast<std::uint32_t>(w[2]), static_cast<std::uint32_t>(w[3])});
}

// ---- xoshiro256** (Blackman and Vigna 2018) ------------------------------------------

struct Xoshiro256ss {
    std::array<std::uint64_t, 4> s{};
    double naechste() {
        // The output comes from s[1] before the update. The update itself only XORs, shifts and
        // rotates, while the multiplications act on the output alone.
        const std::uint64_t ergebnis = std::rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17U;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = std::rotl(s[3], 45);
        return static_cast<double>(ergebnis >> 11U) * 0x1p-53;
    }
};

// Each of the four state words comes from splitMix64 applied to zustand.
std::unique_ptr<FamilienGenerator> xoshiroErzeugen(const Werte& w) {
    Xoshiro256ss g;
    std::uint64_t zustand = w[0];
    for (std::uint64_t& wort : g.s) {
        wort = splitMix64(zustand);
    }
    return verpackt(g);
}

// ---- middle-square (von Neumann 1949) -----------------------------------------------

struct Mittelquadrat {
    std::uint64_t x, teiler, modul; // 10^(k/2), 10^k
    double modulAlsZahl;
    // Example with k = 4 and x = 1234: x² = 1522756, divided by 100 gives 15227, and mod 10000
    // that is 5227, so u = 0.5227.
    double naechste() {
        // x is below 10^10, so x² can exceed 2^64 (about 1.8·10^19); hence the 128-bit product.
        x = static_cast<std::uint64_t>(static_cast<U128>(x) * x / teiler % modul);
        return static_cast<double>(x) / modulAlsZahl;
    }
};

const std::array mittelquadratParameter{
    Parameter{"k", "Stellen k (2, 4 oder 10)", 2, 10, 10},
    Parameter{"x0", "Startwert x(0)", 0, 9999999999, 5772156649},
};

// Computes 10^k by repeated multiplication. Callers pass k from 2 to 10, so the result is at most
// 10^10.
std::uint64_t zehnHoch(std::uint64_t k) {
    std::uint64_t p = 1;
    for (std::uint64_t i = 0; i < k; ++i) {
        p *= 10;
    }
    return p;
}

// The range of k admits 2 to 10, but only 2, 4 and 10 pass here. x0 must have at most k digits;
// for example, k = 4 rejects 12345.
std::string mittelquadratPruefen(const Werte& w) {
    if (w[0] != 2 && w[0] != 4 && w[0] != 10) {
        return "k muss 2, 4 oder 10 sein, nicht " + ganzText(w[0]) + ".";
    }
    if (w[1] >= zehnHoch(w[0])) {
        return "Der Startwert x0 hat mehr als k = " + ganzText(w[0]) + " Stellen.";
    }
    return {};
}

// teiler is 10^(k/2) and modul is 10^k; for example, k = 10 gives 10^5 and 10^10.
Mittelquadrat mittelquadrat(const Werte& w) {
    const std::uint64_t modul = zehnHoch(w[0]);
    return {w[1], zehnHoch(w[0] / 2), modul, static_cast<double>(modul)};
}

std::unique_ptr<FamilienGenerator> mittelquadratErzeugen(const Werte& w) {
    return verpackt(mittelquadrat(w));
}

// Walks the sequence from x0 with rhoForm, passing 100'000'000. If rhoForm returns no form, only
// the bound 10^k is named.
std::string mittelquadratPeriode(const Werte& w) {
    Mittelquadrat g = mittelquadrat(w);
    // Each step sets the state, advances once and reads the state back, so rhoForm works on the
    // integers rather than on the outputs below 1.
    const auto schritt = [&g](std::uint64_t x) {
        g.x = x;
        g.naechste();
        return g.x;
    };
    const std::optional<RhoForm> form = rhoForm(w[1], schritt, 100'000'000);
    if (!form) {
        return "höchstens 10^k = " + ganzText(g.modul);
    }
    return ganzText(form->kreis) + " (ein Kreis nach " + ganzText(form->vorlauf) +
           " Werten Vorlauf ab diesem Startwert)";
}

// ---- the table ---------------------------------------------------------------------

std::string ohnePruefung(const Werte&) {
    return {};
}

// A bit count for the table that does not depend on the values.
template <std::uint64_t n> std::uint64_t festeBits(const Werte&) {
    return n;
}

// A resolution in bits for the table that does not depend on the values.
template <int n> int festeAufloesung(const Werte&) {
    return n;
}

// Fifteen families in the order that familien() and familienListe() show them. Each entry holds
// the name, the German name, a history text, the formula, the parameters, whether the generator
// comes from a file, and then the check, create, bit-count, period and resolution functions. The
// two file-based families, linear and intern, leave all of these functions null.
const std::array<Familie, 15> tabelle{{
    {"linear",
     "Linearer Kongruenzgenerator",
     "Lehmer schlug 1949 x(n+1) = a·x(n) mod M vor; mit Summand b ist er der Generator dieses "
     "Programms, RANDU und der Minimalstandard sind seine bekanntesten Beispiele.",
     "x(n+1) = (a·x(n) + b) mod M, aus den Feldern oder der Datei (DATEI.rnd)",
     {},
     true,
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {"intern",
     "Eingebauter Generator (PCG32)",
     "O'Neill veröffentlichte 2014 die Familie PCG: ein 64-Bit-Kongruenzgenerator, dessen "
     "Zustand durch Verschieben und Drehen zu 32 Bit gemischt wird.",
     "PCG32, mit der Saat aus dem Feld oder der Datei (DATEI.rnd)",
     {},
     true,
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {"mrg", "Mehrfach rekursiver Generator",
     "Knuth und später L'Ecuyer (1993) zeigten, dass eine Rekursion über k frühere Werte mit "
     "einer Primzahl m die Periode m^k − 1 erreicht, wenn ihr Polynom primitiv ist.",
     "x(n) = (a1·x(n−1) + … + ak·x(n−k)) mod m", mrgParameter, false, mrgPruefen, mrgErzeugen,
     [](const Werte& w) { return static_cast<std::uint64_t>(bitBreite(w[1] - 1)) * w[0]; },
     mrgPeriode, [](const Werte& w) { return bitBreite(w[1] - 1); }},
    {"mrg32k3a", "MRG32k3a (L'Ecuyer 1999)",
     "L'Ecuyer fand 1999 durch eine Suche nach guten Gittern zwei Rekursionen der Ordnung 3, "
     "deren Differenz eine Periode von etwa 2^191 hat; er ist der Generator vieler "
     "Simulationsprogramme.",
     "x1(n) = (1403580·x1(n−2) − 810728·x1(n−3)) mod (2^32 − 209), x2(n) = (527612·x2(n−1) − "
     "1370589·x2(n−3)) mod (2^32 − 22853), u = ((x1 − x2) mod m1)/(m1 + 1)",
     mrg32k3aParameter, false, mrg32k3aPruefen, mrg32k3aErzeugen, festeBits<192>,
     [](const Werte&) { return std::string("(m1³ − 1)(m2³ − 1)/2 ≈ 3,1·10^57 ≈ 2^191"); },
     festeAufloesung<32>},
    {"wichmann-hill", "Wichmann–Hill (1982)",
     "Wichmann und Hill addierten 1982 drei kleine Kongruenzgeneratoren für 16-Bit-Rechner; "
     "Zeisel zeigte 1986, dass die Summe ein einziger Kongruenzgenerator mit a = "
     "16555425264690 modulo 27817185604309 ist und darum ein Gitter hat.",
     "x = 171·x mod 30269, y = 172·y mod 30307, z = 170·z mod 30323, u = frac(x/30269 + y/30307 "
     "+ z/30323)",
     wichmannHillParameter, false, ohnePruefung, wichmannHillErzeugen, festeBits<45>,
     [](const Werte&) { return std::string("6953607871644"); }, festeAufloesung<44>},
    {"lfib", "Verzögerter Fibonacci-Generator (24, 55)",
     "Mitchell und Moore schlugen 1958 die Summe zweier früherer Werte vor; Knuth nahm die "
     "Abstände 24 und 55 in sein Buch, und ihre niedrigen Bits sind linear über F2.",
     "x(n) = (x(n−24) + x(n−55)) mod 2^32, Startwörter aus SplitMix64(saat)", saatParameter64,
     false, ohnePruefung, lfibErzeugen, festeBits<1760>,
     [](const Werte&) {
         // 2^31·(2^55 − 1) exceeds 64 bits, so both factors are built as U128.
         return "2^31·(2^55 − 1) = " + ganzText((U128{1} << 31U) * ((U128{1} << 55U) - 1));
     },
     festeAufloesung<32>},
    {"ranlux24-base", "Subtrahieren mit Übertrag (24 Bit)",
     "Marsaglia und Zaman stellten 1991 das Subtrahieren mit Übertrag vor; Lüscher zeigte 1994 "
     "das Chaos dahinter und verwarf Teile der Ausgabe, was RANLUX ergab.",
     "x(n) = (x(n−10) − x(n−24) − c) mod 2^24, std::ranlux24_base", ranluxParameter, false,
     ohnePruefung, standardErzeugen<std::ranlux24_base, 24>, festeBits<577>,
     [](const Werte&) { return std::string("höchstens m^k − 1 = (2^24)^24 − 1"); },
     festeAufloesung<24>},
    {"ranlux48-base", "Subtrahieren mit Übertrag (48 Bit)",
     "Dieselbe Idee von Marsaglia und Zaman (1991) mit 48-Bit-Wörtern, wie sie die C++-Norm "
     "2011 als ranlux48_base aufnahm.",
     "x(n) = (x(n−5) − x(n−12) − c) mod 2^48, std::ranlux48_base", ranluxParameter, false,
     ohnePruefung, standardErzeugen<std::ranlux48_base, 48>, festeBits<577>,
     [](const Werte&) { return std::string("höchstens m^k − 1 = (2^48)^12 − 1"); },
     festeAufloesung<48>},
    {"inversiv", "Inversiver Kongruenzgenerator",
     "Eichenauer und Lehn schlugen 1986 vor, statt mit x mit seinem Inversen modulo p zu "
     "rechnen; die Tripel liegen dann auf keinem Gitter.",
     "x(n+1) = (a·x(n)^(−1) + b) mod p, 0^(−1) = 0, u = x/p", inversivParameter, false,
     inversivPruefen, inversivErzeugen,
     [](const Werte& w) { return static_cast<std::uint64_t>(bitBreite(w[0] - 1)); },
     inversivPeriode, [](const Werte& w) { return bitBreite(w[0] - 1); }},
    {"xorshift32", "Xorshift (32 Bit)",
     "Marsaglia zeigte 2003, dass drei Verschiebungen mit Exklusiv-Oder ein schneller "
     "Generator über F2 sind; (13, 17, 5) ist eine seiner vollperiodischen Wahlen.",
     "x ^= x << a; x ^= x >> b; x ^= x << c", xorshiftParameter, false, ohnePruefung,
     xorshiftErzeugen, festeBits<32>, xorshiftPeriode, festeAufloesung<32>},
    {"lfsr113", "Tausworthe-Generator LFSR113",
     "Tausworthe schlug 1965 Schieberegister über F2 vor; L'Ecuyer kombinierte 1999 vier von "
     "ihnen zu LFSR113 mit einer Periode von etwa 2^113.",
     "vier Schieberegister-Schritte, ihre Wörter mit Exklusiv-Oder verbunden", lfsr113Parameter,
     false, ohnePruefung, lfsr113Erzeugen, festeBits<113>,
     [](const Werte&) {
         // The factors lie below 2^31, 2^29, 2^28 and 2^25, so the product stays below 2^113. The
         // first cast makes the whole chain multiply in 128 bits.
         const U128 p = static_cast<U128>((std::uint64_t{1} << 31U) - 1) *
                        ((std::uint64_t{1} << 29U) - 1) * ((std::uint64_t{1} << 28U) - 1) *
                        ((std::uint64_t{1} << 25U) - 1);
         return "(2^31 − 1)(2^29 − 1)(2^28 − 1)(2^25 − 1) = " + ganzText(p);
     },
     festeAufloesung<32>},
    {"mt19937", "Mersenne-Twister (32 Bit)",
     "Matsumoto und Nishimura veröffentlichten 1998 den Mersenne-Twister mit der Periode "
     "2^19937 − 1; er besteht die kleinen Batterien, aber nicht die Tests auf lineare "
     "Komplexität.",
     "std::mt19937", mt32Parameter, false, ohnePruefung, standardErzeugen<std::mt19937, 32>,
     festeBits<19937>, [](const Werte&) { return std::string("2^19937 − 1"); },
     festeAufloesung<32>},
    {"mt19937-64", "Mersenne-Twister (64 Bit)",
     "Nishimura gab 2000 die 64-Bit-Fassung des Mersenne-Twisters an, mit derselben Periode "
     "2^19937 − 1.",
     "std::mt19937_64, u aus den oberen 53 Bit", mt64Parameter, false, ohnePruefung,
     standardErzeugen<std::mt19937_64, 64>, festeBits<19937>,
     [](const Werte&) { return std::string("2^19937 − 1"); }, festeAufloesung<53>},
    {"xoshiro256ss", "xoshiro256**",
     "Blackman und Vigna veröffentlichten 2018 die xoshiro-Generatoren: 256 Bit Zustand, "
     "linear über F2, mit einer nichtlinearen Ausgabe durch Multiplizieren.",
     "xoshiro256** auf vier SplitMix64-Wörtern der Saat, u aus den oberen 53 Bit", saatParameter64,
     false, ohnePruefung, xoshiroErzeugen, festeBits<256>,
     [](const Werte&) { return std::string("2^256 − 1"); }, festeAufloesung<53>},
    {"mittelquadrat", "Mittelquadratmethode (von Neumann)",
     "Von Neumann schlug 1949 vor, die mittleren Ziffern des Quadrats zu nehmen; die Folge "
     "fällt bald in einen kurzen Kreis oder auf 0.",
     "x(n+1) = ⌊x(n)²/10^(k/2)⌋ mod 10^k, u = x/10^k", mittelquadratParameter, false,
     mittelquadratPruefen, mittelquadratErzeugen,
     [](const Werte& w) { return static_cast<std::uint64_t>(bitBreite(zehnHoch(w[0]) - 1)); },
     mittelquadratPeriode, [](const Werte& w) { return bitBreite(zehnHoch(w[0]) - 1); }},
}};

std::span<const Familie> alleFamilien() {
    return tabelle;
}

// Wraps a text in German low and high quotation marks for messages.
std::string zitat(std::string_view text) {
    return "„" + std::string(text) + "“";
}

} // namespace

// Accepts only a non-empty run of decimal digits, so signs, blanks and an empty text are rejected
// before parsing. Leading zeros are allowed. A value above 2^64 − 1, such as
// "18446744073709551616", makes from_chars fail and gives nullopt.
std::optional<std::uint64_t> ziffernLesen(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    return wert;
}

std::span<const Familie> familien() {
    return alleFamilien();
}

// Searches the table for an exact name. Returns nullptr if no family has that name.
const Familie* familieNamens(std::string_view name) {
    const auto liste = alleFamilien();
    const auto gefunden =
        std::find_if(liste.begin(), liste.end(), [&](const Familie& f) { return f.name == name; });
    return gefunden == liste.end() ? nullptr : &*gefunden;
}

// The defaults in parameter order. This is the index layout every check and create function reads,
// and it is empty for families without parameters.
Werte vorgaben(const Familie& familie) {
    Werte w;
    for (const Parameter& p : familie.parameter) {
        w.push_back(p.vorgabe);
    }
    return w;
}

// With its defaults, xorshift32 gives "xorshift32 (a = 13, b = 17, c = 5, saat = 2463534242)",
// while a family without parameters gives its bare name. werte must hold one entry for each
// parameter.
std::string Einstellung::beschreibung() const {
    std::string text(familie->name);
    for (std::size_t i = 0; i < familie->parameter.size(); ++i) {
        text += (i == 0 ? " (" : ", ") + std::string(familie->parameter[i].name) + " = " +
                ganzText(werte[i]);
    }
    return familie->parameter.empty() ? text : text + ")";
}

// Checks in a fixed order: the family name, then each assignment in turn (form, parameter name,
// digits, range), then the family's cross-check. This way pruefen only ever sees values inside
// their ranges. The first problem sets fehler and returns without an einstellung.
EinstellungGelesen einstellungLesen(std::string_view name,
                                    std::span<const std::string> zuweisungen) {
    EinstellungGelesen ergebnis;
    const Familie* familie = familieNamens(name);
    if (familie == nullptr) {
        ergebnis.fehler = "Einen Generator " + zitat(name) +
                          " gibt es nicht; die Namen zeigt „tyvarin --generatoren“.";
        return ergebnis;
    }
    Werte werte = vorgaben(*familie);
    // A later assignment to the same parameter overwrites an earlier one. Parameters that are not
    // named keep their defaults.
    for (const std::string& zuweisung : zuweisungen) {
        const auto gleich = zuweisung.find('=');
        const std::string_view pname = std::string_view(zuweisung).substr(0, gleich);
        const auto p = std::find_if(familie->parameter.begin(), familie->parameter.end(),
                                    [&](const Parameter& q) { return q.name == pname; });
        // Without '=', the whole text is taken as the name. Even if it matches a parameter, the
        // message then asks for NAME=WERT.
        if (gleich == std::string::npos || p == familie->parameter.end()) {
            std::string namen;
            for (const Parameter& q : familie->parameter) {
                namen += (namen.empty() ? "" : ", ") + std::string(q.name);
            }
            ergebnis.fehler =
                gleich == std::string::npos
                    ? "--parameter erwartet NAME=WERT, nicht " + zitat(zuweisung) + "."
                    : "Der Generator " + zitat(name) + " hat keinen Parameter " + zitat(pname) +
                          (namen.empty() ? std::string(" (er hat keine Parameter).")
                                         : "; seine Parameter: " + namen + ".");
            return ergebnis;
        }
        const std::string_view text = std::string_view(zuweisung).substr(gleich + 1);
        const std::optional<std::uint64_t> wert = ziffernLesen(text);
        // Example: mrg with k=5 is refused here, because k ranges from 1 to 4.
        if (!wert || *wert < p->kleinster || *wert > p->groesster) {
            ergebnis.fehler = "Der Parameter " + std::string(p->name) + " (" +
                              std::string(p->beschriftung) + ") erwartet eine ganze Zahl von " +
                              ganzText(p->kleinster) + " bis " + ganzText(p->groesster) +
                              ", nicht " + zitat(text) + ".";
            return ergebnis;
        }
        // A parameter's position in the family's list is its index in werte.
        werte[static_cast<std::size_t>(p - familie->parameter.begin())] = *wert;
    }
    // Families with a null check, such as the two file-based ones, skip the cross-check.
    if (familie->pruefen) {
        if (std::string falsch = familie->pruefen(werte); !falsch.empty()) {
            ergebnis.fehler = std::move(falsch);
            return ergebnis;
        }
    }
    ergebnis.einstellung = Einstellung{familie, std::move(werte)};
    return ergebnis;
}

// For each family, lists the name, German name and formula. The file-based families only note that
// they need DATEI.rnd and are skipped before the parameter and period lines, since their period
// function is null.
std::string familienListe() {
    std::string text = "Generatoren für --generator NAME [--parameter NAME=WERT …]:\n";
    for (const Familie& f : alleFamilien()) {
        text += "\n" + std::string(f.name) + " – " + std::string(f.deutscherName) + "\n  " +
                std::string(f.definition) + "\n";
        if (f.ausDatei) {
            text += "  braucht DATEI.rnd\n";
            continue;
        }
        for (const Parameter& p : f.parameter) {
            text += "  " + std::string(p.name) + ": " + std::string(p.beschriftung) + ", " +
                    ganzText(p.kleinster) + " bis " + ganzText(p.groesster) + ", Vorgabe " +
                    ganzText(p.vorgabe) + "\n";
        }
        text += "  Periode (Vorgabe): " + f.periode(vorgaben(f)) + "\n";
    }
    return text;
}

// Builds xoshiro256** directly from four given state words, without the splitMix64 seeding.
std::unique_ptr<FamilienGenerator> xoshiroAusZustand(const std::array<std::uint64_t, 4>& zustand) {
    return verpackt(Xoshiro256ss{zustand});
}

// Fills the 624 state words from a fixed start value and mixes the key words in over max(624, key
// length) steps, with the key index wrapping around. It then runs 623 further mixing steps and
// sets the first word.
std::unique_ptr<FamilienGenerator> mt19937AusFeld(std::span<const std::uint32_t> schluessel) {
    // init_by_array of the authors' mt19937ar.c; the state then goes into the engine
    // by its text form, the one standard way to set it word by word.
    constexpr std::size_t n = 624;
    std::array<std::uint32_t, n> mt{};
    mt[0] = 19650218U;
    for (std::size_t i = 1; i < n; ++i) {
        mt[i] = 1812433253U * (mt[i - 1] ^ (mt[i - 1] >> 30U)) + static_cast<std::uint32_t>(i);
    }
    std::size_t i = 1, j = 0;
    const std::size_t laenge = schluessel.size();
    // i runs from 1 to 623. When it passes the end, the last word is copied to mt[0] and i
    // restarts at 1, so mt[i − 1] is always the word just before mt[i].
    for (std::size_t k = std::max(n, laenge); k > 0; --k) {
        mt[i] = (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30U)) * 1664525U)) + schluessel[j] +
                static_cast<std::uint32_t>(j);
        ++i;
        ++j;
        if (i >= n) {
            mt[0] = mt[n - 1];
            i = 1;
        }
        if (j >= laenge) {
            j = 0;
        }
    }
    for (std::size_t k = n - 1; k > 0; --k) {
        mt[i] = (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30U)) * 1566083941U)) -
                static_cast<std::uint32_t>(i);
        ++i;
        if (i >= n) {
            mt[0] = mt[n - 1];
            i = 1;
        }
    }
    // Only the top bit of the first word is set, so the state is never all zero, whatever the key.
    mt[0] = 0x80000000U;
    std::ostringstream zustand;
    // The classic locale writes and reads plain digits without group separators, whatever the
    // global locale is.
    zustand.imbue(std::locale::classic());
    for (const std::uint32_t wort : mt) {
        zustand << wort << ' ';
    }
    zustand << n; // the next word is made from a fresh twist
    Standard<std::mt19937, 32> g;
    std::istringstream lesen(zustand.str());
    lesen.imbue(std::locale::classic());
    lesen >> g.engine;
    return verpackt(g);
}

} // namespace tyvarin::familien
