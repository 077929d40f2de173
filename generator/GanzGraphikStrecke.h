#pragma once

#include "generator/GanzSchritt.h"
#include "generator/GraphikStrecke.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tyvarin {

// Whole values v in [0, M) with unten <= v <= oben for double bounds: (v - ab) <= spanne,
// unsigned. For a whole v, unten <= v is ceil(unten) <= v, and v <= oben is v <= floor(oben).
struct GanzerBereich {
    std::uint64_t ab = 1;
    std::uint64_t spanne = 0;
    bool leer = true;

    GanzerBereich() = default;
    GanzerBereich(double unten, double oben, U128 M) {
        if (!(unten <= oben)) { // also NaN
            return;
        }
        const double ganzUnten = std::max(std::ceil(unten), 0.0);
        if (!(ganzUnten < static_cast<double>(M))) {
            return;
        }
        const auto von = static_cast<U128>(ganzUnten);
        const double ganzOben = std::floor(oben);
        if (ganzOben < 0.0) {
            return;
        }
        // 2^64 as a double is the largest bound that matters: values lie below M <= 2^64.
        const U128 bis = ganzOben >= 0x1p64 ? M - 1 : std::min(static_cast<U128>(ganzOben), M - 1);
        if (von > bis) {
            return;
        }
        ab = static_cast<std::uint64_t>(von);
        spanne = static_cast<std::uint64_t>(bis - von);
        leer = false;
    }

    // Whole bounds: von <= v <= bis.
    static GanzerBereich exakt(U128 von, U128 bis, U128 M) {
        GanzerBereich b;
        bis = std::min(bis, M - 1);
        if (von <= bis) {
            b.ab = static_cast<std::uint64_t>(von);
            b.spanne = static_cast<std::uint64_t>(bis - von);
            b.leer = false;
        }
        return b;
    }

    bool enthaelt(std::uint64_t v) const { return !leer && v - ab <= spanne; }
};

// A limit times M, exact: a double limit is a binary fraction f·2^(e-53) with a 53-bit
// f, so f·M fits 117 bits. Rounded up for a lower bound (a whole v is at least
// limit·M when it is at least its ceiling), down for an upper one. Limits lie in [0, 1].
inline U128 grenzeMalModul(double grenze, U128 M, bool aufrunden) {
    if (!(grenze > 0.0)) { // also NaN
        return 0;
    }
    int exponent = 0;
    const double anteil = std::frexp(std::min(grenze, 1.0), &exponent); // in [0.5, 1)
    const auto ziffern = static_cast<std::uint64_t>(std::ldexp(anteil, 53));
    const U128 produkt = static_cast<U128>(ziffern) * M;
    const int schiebung = 53 - exponent;
    if (schiebung >= 128) {
        return aufrunden ? 1 : 0;
    }
    U128 wert = produkt >> static_cast<unsigned>(schiebung);
    if (aufrunden && (wert << static_cast<unsigned>(schiebung)) != produkt) {
        ++wert;
    }
    return wert;
}

// The whole bounds of the sub-cuboid for limits x min, x max, y min, y max, z min, z max
// (fractions of M), for M beyond 2^53.
inline std::array<U128, 6> ganzeGrenzen(const std::array<double, 6>& grenzen, U128 M) {
    std::array<U128, 6> ganz{};
    for (std::size_t k = 0; k < grenzen.size(); ++k) {
        ganz[k] = grenzeMalModul(grenzen[k], M, k % 2 == 0);
    }
    return ganz;
}

// Beyond 2^53 the double M is no longer M; at or below, the plot compares in doubles.
inline constexpr U128 exakteGrenzenAb = U128{1} << 53U;

// The values of one axis (0 x, 1 y, 2 z) inside the sub-cuboid.
inline GanzerBereich achsenBereich(const GraphikGrenzen& g, int achse, U128 M) {
    if (g.ganz) {
        const auto k = static_cast<std::size_t>(2 * achse);
        return GanzerBereich::exakt((*g.ganz)[k], (*g.ganz)[k + 1], M);
    }
    switch (achse) {
    case 0:
        return {g.xUnten, g.xOben, M};
    case 1:
        return {g.yUnten, g.yOben, M};
    default:
        return {g.zUnten, g.zOben, M};
    }
}

// d <= v and v <= d for a whole v, exactly (the nearest double of v may differ from v).
inline bool hoechstens(double d, std::uint64_t v) {
    if (!(d < 0x1p64)) { // also NaN
        return false;
    }
    return d <= 0.0 || static_cast<std::uint64_t>(std::ceil(d)) <= v;
}
inline bool hoechstens(std::uint64_t v, double d) {
    if (d >= 0x1p64) {
        return true;
    }
    return d >= 0.0 && v <= static_cast<std::uint64_t>(std::floor(d));
}

// A whole value of the exact path as a double: the nearest one.
inline double alsDoppelt(std::uint64_t v) {
    return static_cast<double>(v);
}

// What the exact plot loop carries from one iteration to the next.
struct GanzGraphikWerte {
    std::uint64_t xVor2 = 0;
    std::uint64_t xVor1 = 0;
    std::uint64_t x = 0;
    // The triple of the last dot, as the trace draws from it (also a previous run's).
    double spurX = 0.0;
    double spurY = 0.0;
    double spurZ = 0.0;
    bool gezeichnet = false;
    std::int32_t treffer = 0;
};

// The plot's loop past the listed iterations for a whole generator (GanzSchritt, M up to
// 2^64), on values in [0, M): the step, the period watch against x(1) and the test of the
// triple against the sub-cuboid as integer comparisons. The same interface as
// GraphikStrecke: `punkt(xVor2, xVor1, x, spurX, spurY, spurZ)` gets the values as
// doubles (their nearest), `periode(i)` a return of x(1) while the watch is on.
class GanzGraphikStrecke {
public:
    GanzGraphikStrecke(const GanzSchritt& schritt, const GraphikGrenzen& grenzen,
                       std::uint64_t bezug, const GanzGraphikWerte& werte)
        : schritt_(schritt), x_(achsenBereich(grenzen, 0, schritt.modul())),
          y_(achsenBereich(grenzen, 1, schritt.modul())),
          z_(achsenBereich(grenzen, 2, schritt.modul())), bezug_(bezug), werte_(werte) {}

    const GanzGraphikWerte& werte() const { return werte_; }

    // Iterations von to bis - 1, complete.
    template <typename Punkt, typename Periode>
    void rechne(std::uint64_t von, std::uint64_t bis, bool& wache, Punkt&& punkt,
                Periode&& periode) {
        const bool alleDrin = ganzerWuerfel();
        // Values of 2^63 and more need the slower unsigned conversion to double; a
        // modulus up to 2^63 keeps every value below it.
        const bool unter63 = schritt_.modul() <= (U128{1} << 63U);
        schritt_.mitArt([&](auto art) {
            // The one-word paths need M below 2^63.
            constexpr bool einWort =
                art() == GanzSchritt::Art::Klein || art() == GanzSchritt::Art::Mersenne;
            if (einWort || unter63) {
                alleDrin ? rechneGanz<art(), true>(von, bis, wache, punkt, periode)
                         : rechneGanz<art(), false>(von, bis, wache, punkt, periode);
            } else if constexpr (!einWort) {
                alleDrin ? rechneGanz<art(), true, false>(von, bis, wache, punkt, periode)
                         : rechneGanz<art(), false, false>(von, bis, wache, punkt, periode);
            }
        });
    }

    // The first half of iteration i: the step and the period watch.
    template <typename Periode>
    void schrittMitWache(std::uint64_t i, bool& wache, Periode&& periode) {
        GanzGraphikWerte& w = werte_;
        w.xVor2 = w.xVor1;
        w.xVor1 = w.x;
        w.x = schritt_.naechster(w.xVor1);
        if (w.x == bezug_ && wache) {
            wache = periode(i);
        }
    }

    // The second half: the plot test of the triple and its dot.
    template <typename Punkt> void pruefen(Punkt&& punkt) {
        GanzGraphikWerte& w = werte_;
        if (z_.enthaelt(w.x) && x_.enthaelt(w.xVor2) && y_.enthaelt(w.xVor1)) {
            punkt(alsDoppelt(w.xVor2), alsDoppelt(w.xVor1), alsDoppelt(w.x), w.spurX, w.spurY,
                  w.spurZ);
            ++w.treffer;
            w.spurX = alsDoppelt(w.xVor2);
            w.spurY = alsDoppelt(w.xVor1);
            w.spurZ = alsDoppelt(w.x);
            w.gezeichnet = true;
        }
    }

private:
    bool ganzerWuerfel() const {
        const U128 groesster = schritt_.modul() - 1;
        const auto ganz = [groesster](const GanzerBereich& g) {
            return !g.leer && g.ab == 0 && g.spanne == groesster;
        };
        return ganz(x_) && ganz(y_) && ganz(z_);
    }

    // A function of its own, with the step's path and the whole cube fixed, so that the
    // chain of the step stays in registers.
    // With `unter63` every value lies below 2^63 and converts to double as a signed one: a
    // single instruction.
    template <GanzSchritt::Art art, bool alleDrin, bool unter63 = true, typename Punkt,
              typename Periode>
    [[gnu::noinline]] void rechneGanz(std::uint64_t von, std::uint64_t bis, bool& wache,
                                      Punkt& punkt, Periode& periode) {
        if (von >= bis) {
            return;
        }
        const auto alsDoppelt = [](std::uint64_t v) {
            if constexpr (unter63) {
                return static_cast<double>(static_cast<std::int64_t>(v));
            } else {
                return static_cast<double>(v);
            }
        };
        GanzGraphikWerte& w = werte_;
        const GanzSchritt schritt = schritt_;
        const std::uint64_t bezug = bezug_;
        const GanzerBereich bx = x_;
        const GanzerBereich by = y_;
        const GanzerBereich bz = z_;
        const bool keinPunkt = bx.leer || by.leer || bz.leer;
        std::uint64_t vor2 = w.xVor2;
        std::uint64_t vor1 = w.xVor1;
        std::uint64_t x = w.x;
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
                punkt(alsDoppelt(vor2), alsDoppelt(vor1), alsDoppelt(x),
                      gezeichnet ? alsDoppelt(letzt2) : w.spurX,
                      gezeichnet ? alsDoppelt(letzt1) : w.spurY,
                      gezeichnet ? alsDoppelt(letzt0) : w.spurZ);
                ++treffer;
                letzt2 = vor2;
                letzt1 = vor1;
                letzt0 = x;
                gezeichnet = true;
            }
        }
        if (gezeichnet) {
            w.spurX = alsDoppelt(letzt2);
            w.spurY = alsDoppelt(letzt1);
            w.spurZ = alsDoppelt(letzt0);
            w.gezeichnet = true;
        }
        w.treffer = treffer;
        w.xVor2 = vor2;
        w.xVor1 = vor1;
        w.x = x;
    }

    GanzSchritt schritt_;
    GanzerBereich x_;
    GanzerBereich y_;
    GanzerBereich z_;
    std::uint64_t bezug_;
    GanzGraphikWerte werte_;
};

} // namespace tyvarin
