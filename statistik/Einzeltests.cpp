/*
 * Holds the catalogue of tests that can be run alone. Each entry pairs the form's description of a
 * test (its name, a one-line explanation, and parameters with ranges and defaults) with a builder.
 * The builder turns a list of values into the test's parameter record, its text and a run on a
 * stream. einzeltests() hands out the descriptions in catalogue order. einzeltest() takes a place
 * in that order, cleans the values against the ranges, appends the repetitions and builds that
 * entry. The catalogue is built once, on the first call of eintraege(), and both functions read
 * it, so a place means the same test in each.
 */
#include "statistik/Einzeltests.h"

#include "statistik/Batterie.h"
#include "statistik/LineareTests.h"
#include "statistik/Tests.h"
#include "statistik/Unterricht.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace tyvarin::statistik {

namespace {

// Upper bound of every count made by anzahl(); the linear-complexity test's count has its own,
// smaller bound.
constexpr double nGross = 50'000'000.0;
// The tables of the serial test (d² cells) and of the Hamming test ((L+1)² cells) travel
// to the window with every cell: at most about a million of them.

ParameterAngabe anzahl(double vorgabe, double minimum = 1.0) {
    // A whole-number count "n" from minimum to nGross; the minimum stays 1 unless a test passes
    // more (7 for the ascending runs, 30 for the random walk).
    return {"n", minimum, nGross, vorgabe, 0};
}
ParameterAngabe verworfen(double vorgabe) {
    // The whole-number parameter "r", always limited to 0..63.
    return {"r", 0.0, 63.0, vorgabe, 0};
}
ParameterAngabe ganz(std::string name, double minimum, double maximum, double vorgabe) {
    return {std::move(name), minimum, maximum, vorgabe, 0};
}
ParameterAngabe anteil(std::string name, double vorgabe) {
    // A fraction in [0, 1] shown with 6 decimals; because nachkomma is not 0, einzeltest clamps it
    // without rounding it down.
    return {std::move(name), 0.0, 1.0, vorgabe, 6};
}

// A test made from the values of its parameters, in the order of its list: the
// record of its parameters, read by the run and by the text alike.
struct Gebaut {
    std::string text;
    // Runs the test with its own copy of the record, so it stays valid after the span the values
    // were read from is gone.
    EinzelTest lauf;
};
using Bauen = std::function<Gebaut(std::span<const double>)>;

struct Eintrag {
    EinzeltestAngabe angabe;
    Bauen bauen;
};

// Parameter must be named, while Test and Aus are deduced. The builder reads the values once
// through aus, then captures test and the record p by value. This matters because w points at
// einzeltest's local vector, which ends when einzeltest returns, while the returned run is called
// afterwards.
template <class Parameter, class Test, class Aus>
Eintrag eintrag(EinzeltestAngabe angabe, Test test, Aus aus) {
    return {std::move(angabe), [test, aus](std::span<const double> w) {
                const Parameter p = aus(w);
                return Gebaut{parameterText(p), [test, p](const Strom& s, const Steuerung& st) {
                                  return test(s, p, st);
                              }};
            }};
}

// These casts cut toward zero; einzeltest has already floored and clamped each whole-number value,
// so they receive in-range whole numbers.
std::int64_t n64(double v) {
    return static_cast<std::int64_t>(v);
}
int i32(double v) {
    return static_cast<int>(v);
}
std::uint64_t u64(double v) {
    return static_cast<std::uint64_t>(v);
}
// The repetitions of a second level, which einzeltest appends after the
// parameters (a test whose validity depends on them reads them there).
int wiederholungenNach(std::span<const double> w, std::size_t parameter) {
    // einzeltest always appends at least 1, so from there the value exists; the fallback 1 covers
    // a span holding only the parameters.
    return w.size() > parameter ? static_cast<int>(w[parameter]) : 1;
}

using W = std::span<const double>;

// The references give the defaults of tests in the "Unterricht" battery, and the
// default-constructed records gw to lk give those of the other tests. Both are read only while the
// static list below is first built.
const std::vector<Eintrag>& eintraege() {
    constexpr auto& gv = unterrichtGleichverteilung;
    constexpr auto& se = unterrichtSerien;
    constexpr auto& lu = unterrichtLuecken;
    constexpr auto& po = unterrichtPoker;
    constexpr auto& sa = unterrichtSammler;
    constexpr auto& pe = unterrichtPermutationen;
    constexpr auto& ma = unterrichtMaximum;
    constexpr auto& ko = unterrichtKollisionen;
    constexpr auto& gb = unterrichtGeburtstage;
    const GewichtParameter gw;
    const MatrixrangParameter mr;
    const HammingParameter ha;
    const ZufallswegParameter zw;
    const LineareKomplexitaetParameter lk;
    // Each builder reads w by position in the order of its own parameter list, and an entry's
    // place is the number einzeltest takes: moving a parameter or an entry means changing list and
    // builder together.
    static const std::vector<Eintrag> liste = {
        eintrag<GleichverteilungParameter>(
            {"Gleichverteilung",
             "Zählt die Zahlen in d gleich breiten Klassen (Chi-Quadrat) und vergleicht die "
             "Verteilung der ersten n(KS) mit der Geraden (Kolmogorov-Smirnov).",
             {anzahl(gv.n), verworfen(gv.r), ganz("d", 2, 1'000'000, gv.d),
              ganz("n(KS)", 1, 100'000, gv.nKs)}},
            gleichverteilung,
            [](W w) { return GleichverteilungParameter{n64(w[0]), i32(w[1]), i32(w[2]), i32(w[3])}; }),
        eintrag<SerienParameter>(
            {"Serientest", "Zählt nicht überlappende Paare aufeinanderfolgender Werte in d² Zellen.",
             {anzahl(se.n), verworfen(se.r), ganz("d", 2, 1024, se.d)}},
            serientest, [](W w) { return SerienParameter{n64(w[0]), i32(w[1]), i32(w[2])}; }),
        eintrag<LueckenParameter>(
            {"Lücken",
             "Misst, wie viele Zahlen zwischen zwei Treffern des Intervalls [alpha, beta) "
             "liegen; n ist die Zahl der Lücken.",
             {anzahl(lu.n), verworfen(lu.r), anteil("alpha", lu.alpha), anteil("beta", lu.beta)}},
            luecken, [](W w) { return LueckenParameter{n64(w[0]), i32(w[1]), w[2], w[3]}; }),
        eintrag<PokerParameter>(
            {"Poker",
             "Zählt in n Händen von k Werten unter d, wie viele verschiedene Werte vorkommen.",
             {anzahl(po.n), verworfen(po.r), ganz("d", 2, 128, po.d), ganz("k", 2, 128, po.k)}},
            poker, [](W w) { return PokerParameter{n64(w[0]), i32(w[1]), i32(w[2]), i32(w[3])}; }),
        eintrag<SammlerParameter>(
            {"Sammler",
             "Zählt, wie viele Werte man ziehen muss, bis jeder der d Werte einmal kam.",
             {anzahl(sa.n), verworfen(sa.r), ganz("d", 2, 61, sa.d)}},
            sammler, [](W w) { return SammlerParameter{n64(w[0]), i32(w[1]), i32(w[2])}; }),
        eintrag<PermutationsParameter>(
            {"Permutationen",
             "Zählt, in welcher der t! Reihenfolgen je t aufeinanderfolgende Zahlen stehen.",
             {anzahl(pe.n), verworfen(pe.r), ganz("t", 2, 8, pe.t)}},
            permutationen,
            [](W w) { return PermutationsParameter{n64(w[0]), i32(w[1]), i32(w[2])}; }),
        eintrag<LaeufeParameter>(
            {"Aufwärtsläufe", "Zählt die Längen der aufsteigenden Läufe in n Zahlen (Knuths V).",
             {anzahl(unterrichtLaeufe.n, 7)}},
            aufwaertslaeufe, [](W w) { return LaeufeParameter{n64(w[0])}; }),
        eintrag<MaximumParameter>(
            {"Maximum von t",
             "Nimmt das Größte von je t Zahlen hoch t und zählt es in d Klassen (Chi-Quadrat); "
             "dazu Anderson-Darling.",
             {anzahl(ma.n), verworfen(ma.r), ganz("d", 2, 1'000'000, ma.d),
              ganz("t", 1, 64, ma.t)}},
            maximumVonT,
            [](W w) { return MaximumParameter{n64(w[0]), i32(w[1]), i32(w[2]), i32(w[3])}; }),
        eintrag<KollisionsParameter>(
            {"Kollisionen",
             "Wirft n Punkte aus je t Werten in d^t Zellen und zählt, wie oft eine Zelle schon "
             "besetzt ist.",
             {anzahl(ko.n), verworfen(ko.r), ganz("d", 2, 1'073'741'824, ko.d),
              ganz("t", 1, 64, ko.t)}},
            kollisionen,
            [](W w) { return KollisionsParameter{n64(w[0]), i32(w[1]), u64(w[2]), i32(w[3])}; }),
        eintrag<GeburtstagsParameter>(
            {"Geburtstagsabstände",
             "Wirft n Punkte in d^t Zellen, sortiert sie und zählt gleiche Abstände zwischen "
             "Nachbarn (Poisson).",
             {anzahl(gb.n, 2), verworfen(gb.r), ganz("d", 2, 1'073'741'824, gb.d),
              ganz("t", 1, 64, gb.t)}},
            geburtstagsabstaende,
            [](W w) {
                // w[4] is the repetition count that einzeltest appended after the four parameters.
                return GeburtstagsParameter{n64(w[0]), i32(w[1]), u64(w[2]), i32(w[3]),
                                            wiederholungenNach(w, 4)};
            }),
        eintrag<KorrelationsParameter>(
            {"Serielle Korrelation",
             "Misst die Korrelation jeder Zahl mit der nächsten (Knuths C, normal beurteilt).",
             {anzahl(unterrichtKorrelation.n, 3)}},
            serielleKorrelation, [](W w) { return KorrelationsParameter{n64(w[0])}; }),
        eintrag<GewichtParameter>(
            {"Gewichtsverteilung",
             "Zählt in n Gruppen von k Zahlen, wie viele in [alpha, beta) fallen (binomial).",
             {anzahl(gw.n), verworfen(gw.r), ganz("k", 1, 4096, gw.k), anteil("alpha", gw.alpha),
              anteil("beta", gw.beta)}},
            gewichtsverteilung,
            [](W w) {
                // alpha and beta pass as read, without a cast, since anteil keeps their decimals.
                return GewichtParameter{n64(w[0]), i32(w[1]), i32(w[2]), w[3], w[4]};
            }),
        eintrag<MatrixrangParameter>(
            {"Matrixrang", "Baut Bitmatrizen aus s Bits je Zahl und zählt ihren Rang über GF(2).",
             {anzahl(mr.n), verworfen(mr.r), ganz("s", 1, 64, mr.s),
              ganz("Zeilen", 1, matrixrangGroesste, mr.zeilen),
              ganz("Spalten", 1, matrixrangGroesste, mr.spalten)}},
            matrixrang,
            [](W w) {
                return MatrixrangParameter{n64(w[0]), i32(w[1]), i32(w[2]), i32(w[3]), i32(w[4])};
            }),
        eintrag<HammingParameter>(
            {"Hamming-Unabhängigkeit",
             "Zählt die Paare der Einsenzahlen benachbarter Blöcke von L Bits in einer Tafel.",
             {anzahl(ha.n), verworfen(ha.r), ganz("s", 1, 64, ha.s), ganz("L", 1, 1024, ha.L)}},
            hammingUnabhaengigkeit,
            [](W w) { return HammingParameter{n64(w[0]), i32(w[1]), i32(w[2]), i32(w[3])}; }),
        eintrag<ZufallswegParameter>(
            {"Zufallsweg",
             "Geht n Wege von L Schritten, ein Bit je Schritt, und zählt Endpunkt, Maximum, Zeit "
             "im Plus, Rückkehrzeiten und Vorzeichenwechsel.",
             {anzahl(zw.n, 30), verworfen(zw.r), ganz("s", 1, 64, zw.s), ganz("L", 2, 4096, zw.L)}},
            zufallsweg,
            [](W w) { return ZufallswegParameter{n64(w[0]), i32(w[1]), i32(w[2]), i32(w[3])}; }),
        eintrag<LineareKomplexitaetParameter>(
            {"Lineare Komplexität",
             "Sucht mit Berlekamp-Massey das kürzeste lineare Schieberegister, das n Bits "
             "erzeugt, und zählt seine Sprünge (normal) und deren Höhen (Chi-Quadrat).",
             // The work grows with n²: a million bits take seconds.
             {ganz("n", 200, 1'000'000, lk.n), verworfen(lk.r), ganz("s", 1, 64, lk.s)}},
            lineareKomplexitaet,
            [](W w) { return LineareKomplexitaetParameter{n64(w[0]), i32(w[1]), i32(w[2])}; }),
    };
    return liste;
}

} // namespace

// Copies the descriptions once, in catalogue order, so a place in this list is the nummer
// einzeltest expects.
const std::vector<EinzeltestAngabe>& einzeltests() {
    static const std::vector<EinzeltestAngabe> angaben = [] {
        std::vector<EinzeltestAngabe> a;
        for (const auto& e : eintraege()) {
            a.push_back(e.angabe);
        }
        return a;
    }();
    return angaben;
}

BatterieTest einzeltest(std::size_t nummer, std::span<const double> werte, int wiederholungen) {
    // at() throws std::out_of_range for a nummer past the end of the catalogue.
    const Eintrag& eintrag = eintraege().at(nummer);
    const auto& parameter = eintrag.angabe.parameter;
    std::vector<double> w(parameter.size());
    for (std::size_t k = 0; k < parameter.size(); ++k) {
        // A missing or non-finite value falls back to the parameter's default; values beyond the
        // parameter list are ignored.
        const double v =
            k < werte.size() && std::isfinite(werte[k]) ? werte[k] : parameter[k].vorgabe;
        // Whole-number parameters are floored before clamping: d = 2.7 gives 2, d = 0.5 floors to
        // 0 and is raised to the minimum 2, and n = 1e12 is lowered to 5e7.
        w[k] = std::clamp(parameter[k].nachkomma == 0 ? std::floor(v) : v, parameter[k].minimum,
                          parameter[k].maximum);
    }
    // Appended after the parameters so positional reads stay unchanged; a count of 0 or less is
    // passed as 1.
    w.push_back(std::max(wiederholungen, 1));
    Gebaut gebaut = eintrag.bauen(w);
    BatterieTest test;
    test.name = eintrag.angabe.name;
    test.parameter = std::move(gebaut.text);
    // Only more than one repetition makes a second level; a count of 1, 0 or less runs the test
    // once.
    if (wiederholungen > 1) {
        test.parameter += ", N = " + std::to_string(wiederholungen);
        // The single run is moved into the closure and handed with the count to zweiteStufe on
        // each call; anteil keeps its default 1.0.
        test.lauf = [lauf = std::move(gebaut.lauf), wiederholungen](const Strom& s,
                                                                    const Steuerung& st) {
            return zweiteStufe(lauf, s, wiederholungen, st);
        };
    } else {
        test.lauf = std::move(gebaut.lauf);
    }
    return test;
}

} // namespace tyvarin::statistik
