#pragma once

#include "generator/Generator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace tyvarin {

// A double rounded to a single. GCC 12 at -O3 otherwise drops the rounding where it
// vectorises two such conversions (C++ there allows excess precision), which moves dots
// that lie on pixel borders; the empty asm makes the single a value of its own.
inline float alsEinfach(double wert) {
    float einfach = static_cast<float>(wert);
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    __asm__("" : "+x"(einfach));
#else
    const volatile float gerundet = einfach;
    einfach = gerundet;
#endif
    return einfach;
}

// A value as a board coordinate: the double quotient by M, rounded to a single, as the
// plot defines it -- mostly without a division, which would hold up the divider that
// the double step needs. Where M is a power of two its reciprocal is exact, and the
// product is the quotient for every value: both round the same real number. Elsewhere
// the product with the rounded reciprocal is within three units of the last place of
// the quotient; rounded to a single both give the same unless they lie near the middle
// between two singles, and there (and for zero, tiny, huge or non-finite values) it
// divides.
class TafelMassstab {
public:
    explicit TafelMassstab(double M)
        : m_(M), kehrwert_(1.0 / M),
          schnell_(std::isfinite(M) && std::abs(M) > 0x1p-1000 && std::abs(M) < 0x1p1000),
          // A normal M without mantissa bits: a power of two, with a normal reciprocal.
          exakt_(schnell_ &&
                 (std::bit_cast<std::uint64_t>(M) & ((std::uint64_t{1} << 52U) - 1)) == 0) {}

    // M is a power of two: alsProdukt() gives what operator() gives, without its tests,
    // for a loop that picks its path once.
    bool zweierPotenz() const { return exakt_; }
    float alsProdukt(double wert) const { return alsEinfach(wert * kehrwert_); }

    float operator()(double wert) const {
        const double naehe = wert * kehrwert_;
        const auto bits = std::bit_cast<std::uint64_t>(naehe);
        // The bits below a single's mantissa: 2^28 is the middle between two singles.
        const std::uint64_t unten = bits & ((std::uint64_t{1} << 29U) - 1);
        const std::uint64_t exponent = (bits >> 52U) & 0x7FFU;
        const bool weitVonMitte = unten - (mitte - spiel) > 2 * spiel;
        // Normal singles, away from the ends of their range.
        const bool normal = exponent - (1023 - 125) <= 125 + 126;
        if (schnell_ && weitVonMitte && normal) [[likely]] {
            return alsEinfach(naehe);
        }
        return alsEinfach(wert / m_);
    }

private:
    static constexpr std::uint64_t mitte = std::uint64_t{1} << 28U;
    static constexpr std::uint64_t spiel = 16;
    double m_;
    double kehrwert_;
    bool schnell_;
    bool exakt_;
};

// The sub-cuboid as the plot test compares it: each limit times M, bounds inclusive.
struct GraphikGrenzen {
    double xUnten, xOben, yUnten, yOben, zUnten, zOben;
    // For a whole generator beyond 2^53, where the double M is no longer M: the same
    // bounds exact (ganzeGrenzen), in the order above.
    std::optional<std::array<U128, 6>> ganz = std::nullopt;
};

// What the plot's loop carries from one iteration to the next.
struct GraphikWerte {
    double xVor2 = 0.0;
    double xVor1 = 0.0;
    double x = 0.0;
    // The triple of the last dot; valid once `gezeichnet` is set.
    double spurX = 0.0;
    double spurY = 0.0;
    double spurZ = 0.0;
    bool gezeichnet = false;
    std::int32_t treffer = 0;
};

// The plot's loop over the linear generator past the listed iterations: the step, the
// period watch against x(1) and the test of the triple against the sub-cuboid, with
// results equal to the double loop in every value and every dot.
//
// Where LcgSchritt is exact and the two values that start the next triple are whole in
// [0, M), the loop runs on integers: the step needs no conversion, a value is its own
// remainder, and the limits become whole bounds (for a whole v, lower <= v is
// ceil(lower) <= v), so the plot test is three unsigned comparisons. A value turns
// into a double only for a dot. Elsewhere it runs the double step as it stands.
//
// The caller passes two callables: `punkt(xVor2, xVor1, x, spurX, spurY, spurZ)` for
// a triple inside (the spur still the previous dot's), and `periode(i)` for a return
// of x(1) at iteration i while the watch is on; it answers whether to go on watching.
class GraphikStrecke {
public:
    GraphikStrecke(const LcgSchritt& schritt, double a, double b, double M,
                   const GraphikGrenzen& grenzen, double bezug, const GraphikWerte& werte)
        : schritt_(schritt), a_(a), b_(b), m_(M), grenzen_(grenzen), bezug_(bezug),
          schnellerRest_(M), werte_(werte) {
        if (schritt_.exakt()) {
            ganzeGrenzen();
        }
    }

    const GraphikWerte& werte() const { return werte_; }

    // Iterations von to bis - 1, complete.
    template <typename Punkt, typename Periode>
    void rechne(std::uint64_t von, std::uint64_t bis, bool& wache, Punkt&& punkt,
                Periode&& periode) {
        if (schritt_.exaktAb(werte_.x) && schritt_.exaktAb(werte_.xVor1)) {
            const bool alleDrin = ganzerWuerfel();
            schritt_.ganz().mitArt([&](auto art) {
                alleDrin ? rechneGanz<art(), true>(von, bis, wache, punkt, periode)
                         : rechneGanz<art(), false>(von, bis, wache, punkt, periode);
            });
        } else {
            rechneDoppelt(von, bis, wache, punkt, periode);
        }
    }

    // The first half of iteration i: the step and the period watch.
    template <typename Periode>
    void schrittMitWache(std::uint64_t i, bool& wache, Periode&& periode) {
        schrittMitWache(werte_, i, wache, periode);
    }

    // The second half: the plot test of the triple and its dot.
    template <typename Punkt> void pruefen(Punkt&& punkt) { pruefen(werte_, punkt); }

private:
    // The double loop on a copy of the values, which stays in registers: on the
    // members, every step would wait for its value to go to memory and back.
    template <typename Punkt, typename Periode>
    [[gnu::noinline]] void rechneDoppelt(std::uint64_t von, std::uint64_t bis, bool& wache,
                                         Punkt& punkt, Periode& periode) {
        GraphikWerte w = werte_;
        for (std::uint64_t i = von; i < bis; ++i) {
            schrittMitWache(w, i, wache, periode);
            pruefen(w, punkt);
        }
        werte_ = w;
    }

    template <typename Periode>
    void schrittMitWache(GraphikWerte& w, std::uint64_t i, bool& wache, Periode& periode) const {
        w.xVor2 = w.xVor1;
        w.xVor1 = w.x;
        w.x = linearerSchritt(a_, b_, m_, w.xVor1);
        const double rest = schnellerRest_(w.x);
        if (rest == bezug_ && wache) [[unlikely]] {
            wache = periode(i);
        }
    }

    template <typename Punkt> void pruefen(GraphikWerte& w, Punkt& punkt) const {
        const GraphikGrenzen& g = grenzen_;
        if (g.zUnten <= w.x && w.x <= g.zOben && g.xUnten <= w.xVor2 && w.xVor2 <= g.xOben &&
            g.yUnten <= w.xVor1 && w.xVor1 <= g.yOben) {
            punkt(w.xVor2, w.xVor1, w.x, w.spurX, w.spurY, w.spurZ);
            ++w.treffer;
            w.spurX = w.xVor2;
            w.spurY = w.xVor1;
            w.spurZ = w.x;
            w.gezeichnet = true;
        }
    }

    // Whole values v in [0, M) with unten <= v <= oben: (v - ab) <= spanne, unsigned.
    struct GanzBereich {
        std::uint64_t ab = 1;
        std::uint64_t spanne = 0;
        bool leer = true;
    };

    GanzBereich ganzBereich(double unten, double oben) const {
        const double ab = std::max(std::ceil(unten), 0.0);
        const double bis = std::min(std::floor(oben), m_ - 1.0);
        if (!(ab <= bis)) { // also NaN
            return {};
        }
        return {static_cast<std::uint64_t>(ab),
                static_cast<std::uint64_t>(bis) - static_cast<std::uint64_t>(ab), false};
    }

    // Every value of the integer path lies inside on all three axes.
    bool ganzerWuerfel() const {
        const auto ganz = [this](const GanzBereich& g) {
            return !g.leer && g.ab == 0 && g.spanne == schritt_.modul() - 1;
        };
        return ganz(x_) && ganz(y_) && ganz(z_);
    }

    void ganzeGrenzen() {
        x_ = ganzBereich(grenzen_.xUnten, grenzen_.xOben);
        y_ = ganzBereich(grenzen_.yUnten, grenzen_.yOben);
        z_ = ganzBereich(grenzen_.zUnten, grenzen_.zOben);
        // The remainder of a whole value in [0, M) is the value; any other reference
        // never comes back. M itself stands for "never".
        bezugGanz_ = bezug_ >= 0.0 && bezug_ < m_ && bezug_ == std::floor(bezug_)
                         ? static_cast<std::uint64_t>(bezug_)
                         : schritt_.modul();
    }

    // A function of its own: inlined into a large caller, the chain of the step went
    // through memory at every iteration.
    // With `alleDrin` every whole value in [0, M) lies inside on all three axes, as with
    // the whole cube.
    template <GanzSchritt::Art art, bool alleDrin, typename Punkt, typename Periode>
    [[gnu::noinline]] void rechneGanz(std::uint64_t von, std::uint64_t bis, bool& wache,
                                      Punkt& punkt, Periode& periode) {
        GraphikWerte& w = werte_;
        // Below 2^53, through the signed conversions: single instructions.
        const auto ganz = [](double v) {
            return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
        };
        const auto doppelt = [](std::uint64_t v) {
            return static_cast<double>(static_cast<std::int64_t>(v));
        };
        if (von >= bis) {
            return;
        }
        std::uint64_t vor2 = 0;
        std::uint64_t vor1 = ganz(w.xVor1);
        std::uint64_t x = ganz(w.x);
        const bool keinPunkt = x_.leer || y_.leer || z_.leer;
        const GanzSchritt schritt = schritt_.ganz();
        const std::uint64_t bezug = bezugGanz_;
        const GanzBereich bx = x_;
        const GanzBereich by = y_;
        const GanzBereich bz = z_;
        std::int32_t treffer = w.treffer;
        // The last dot of the stretch, as integers: a plot that needs no trace never
        // turns them into doubles inside the loop.
        bool gezeichnet = false;
        std::uint64_t letzt2 = 0;
        std::uint64_t letzt1 = 0;
        std::uint64_t letzt0 = 0;
        for (std::uint64_t i = von; i < bis; ++i) {
            vor2 = vor1;
            vor1 = x;
            x = schritt.naechsterAuf<art>(vor1);
            if (x == bezug && wache) [[unlikely]] {
                wache = periode(i);
            }
            const bool drin = alleDrin || (x - bz.ab <= bz.spanne) & (vor2 - bx.ab <= bx.spanne) &
                                              (vor1 - by.ab <= by.spanne);
            if (drin && !keinPunkt) {
                punkt(doppelt(vor2), doppelt(vor1), doppelt(x),
                      gezeichnet ? doppelt(letzt2) : w.spurX,
                      gezeichnet ? doppelt(letzt1) : w.spurY,
                      gezeichnet ? doppelt(letzt0) : w.spurZ);
                ++treffer;
                letzt2 = vor2;
                letzt1 = vor1;
                letzt0 = x;
                gezeichnet = true;
            }
        }
        if (gezeichnet) {
            w.spurX = doppelt(letzt2);
            w.spurY = doppelt(letzt1);
            w.spurZ = doppelt(letzt0);
            w.gezeichnet = true;
        }
        w.treffer = treffer;
        w.xVor2 = doppelt(vor2);
        w.xVor1 = doppelt(vor1);
        w.x = doppelt(x);
    }

    LcgSchritt schritt_;
    double a_;
    double b_;
    double m_;
    GraphikGrenzen grenzen_;
    double bezug_;
    SchnellerRest schnellerRest_;
    GanzBereich x_;
    GanzBereich y_;
    GanzBereich z_;
    std::uint64_t bezugGanz_ = 0;
    GraphikWerte werte_;
};

} // namespace tyvarin
