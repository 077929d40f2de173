#pragma once

// The list command's loop: the first values one by one into the list and onto the board,
// the rest by the period watch, which only counts the returns of x(1).

#include "lauf/LaufGenerator.h"
#include "tools/Periode.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tyvarin {

// The values of a list run that the list box and the board show, one by one.
inline constexpr double listenEnde = 1000;

// Iterations of the period watch between two looks at the clock.
inline constexpr std::uint64_t periodenScheibe = std::uint64_t{1} << 18U;

namespace liste_detail {

// Runs a period watch past the listed values to its end, looking at the clock between
// slices; its reports join the period text, its last values the run's.
template <typename Lauf, typename Umgebung>
bool zuEndeRechnen(Lauf& lauf, LaufWerte& w, Umgebung& u) {
    const std::size_t vorher = u.periodenLaenge();
    while (!lauf.fertig()) {
        lauf.rechne(periodenScheibe);
        if (!u.weichenWennZeit(lauf.fortschritt())) {
            return false;
        }
    }
    u.periodeAnhaengen(lauf.periodenText().substr(vorher));
    w.x = lauf.zustand().x;
    w.xVor1 = lauf.zustand().xVor1;
    w.xVor2 = lauf.zustand().xVor2;
    return true;
}

// The period text's stand-in: text positions depend on the length only.
inline std::string platzhalter(std::size_t laenge) {
    return std::string(laenge, '.');
}

template <typename Umgebung>
bool listeLinear(const LaufGenerator& g, LaufWerte& w, double n, Umgebung& u) {
    // The double path's start is a 32-bit whole number; the exact path's may be larger.
    const double bezug =
        g.ganz != nullptr
            ? 0.0
            : periodenBezugLinear(g.a, g.b, g.M, static_cast<std::int32_t>(w.x.wert()));
    const auto zurueck = [&] {
        return g.ganz != nullptr ? w.x.ganz() == g.ganzBezug
                                 : periodenRest(w.x.wert(), g.M) == bezug;
    };
    const double iBis = n + 2;
    double i = 0;
    for (; i <= iBis && i < listenEnde; ++i) {
        w.i = Zahl::doppelt(i);
        laufSchritt(g, w);
        if (u.periodeOffen() && i >= 1 && zurueck()) {
            u.zeilenende();
            u.zeilenende();
            u.periodeMelden(i, false);
        }
        if (!u.einmalWeichen()) {
            return false;
        }
        u.listenwert(w.x, static_cast<int>(std::fmod(i, 5.0)) * 8);
    }
    if (i <= iBis) {
        const Zustand zustand{w.x, w.xVor1, w.xVor2};
        const std::string text = platzhalter(u.periodenLaenge());
        PeriodenLauf lauf =
            g.ganz != nullptr ? PeriodenLauf(*g.ganzGenerator, zustand, i, iBis, g.ganzBezug, text)
                              : PeriodenLauf(g.a, g.b, g.M, zustand, i, iBis, bezug, text);
        if (!zuEndeRechnen(lauf, w, u)) {
            return false;
        }
        for (int k = 0; k < lauf.treffer(); ++k) {
            u.zeilenende();
            u.zeilenende();
        }
        i = lauf.zaehler();
    }
    w.i = Zahl::doppelt(i);
    return true;
}

template <typename Umgebung>
bool listeIntern(const LaufGenerator& g, LaufWerte& w, double n, Umgebung& u) {
    const float bezug = g.intern->NaechsteZahl();
    const double iBis = n + 2;
    double i = 0;
    for (; i <= iBis && i < listenEnde; ++i) {
        w.i = Zahl::doppelt(i);
        laufSchritt(g, w);
        if (!u.einmalWeichen()) {
            return false;
        }
        u.listenwert(w.x, static_cast<int>(std::fmod(i, 3.0)) * 14);
        if (u.periodeOffen() && static_cast<float>(w.x.wert()) == bezug) {
            u.periodeMelden(i + 1, false);
        }
    }
    if (i <= iBis) {
        PeriodenLaufIntern lauf(*g.intern, Zustand{w.x, w.xVor1, w.xVor2}, i, iBis, bezug,
                                platzhalter(u.periodenLaenge()));
        if (!zuEndeRechnen(lauf, w, u)) {
            return false;
        }
        *g.intern = lauf.generator();
        i = lauf.zaehler();
    }
    w.i = Zahl::doppelt(i);
    return true;
}

} // namespace liste_detail

// The list command's loop over iterations 0 to n + 2 from the values in `w`, which it
// leaves there. Returns false when the surroundings end the run.
//
// The surroundings `u` answer:
//   u.periodeOffen(), u.periodenLaenge()    the period text takes reports; its length
//   u.periodeMelden(zaehler, false)         one report
//   u.periodeAnhaengen(text)                the reports of the period watch
//   u.einmalWeichen()                       after the step of each listed value
//   u.listenwert(x, spalte)                 a listed value, on the board at a tab column
//   u.zeilenende()                          an empty line on the board
//   u.weichenWennZeit(anteil)               between slices of the period watch
template <typename Umgebung>
bool listeRechnen(const LaufGenerator& g, LaufWerte& w, double n, Umgebung& u) {
    return g.linear ? liste_detail::listeLinear(g, w, n, u) : liste_detail::listeIntern(g, w, n, u);
}

} // namespace tyvarin
