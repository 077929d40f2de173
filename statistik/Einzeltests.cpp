#include "statistik/Einzeltests.h"

#include "settings/Zahlformat.h"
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

constexpr double nGross = 50'000'000.0;
// The tables of the serial test (d² cells) and of the Hamming test ((L+1)² cells) travel
// to the window with every cell: at most about a million of them.

ParameterAngabe anzahl(double vorgabe, double minimum = 1.0) {
    return {"n", minimum, nGross, vorgabe, 0};
}
ParameterAngabe verworfen(double vorgabe = 0.0) {
    return {"r", 0.0, 63.0, vorgabe, 0};
}
ParameterAngabe ganz(std::string name, double minimum, double maximum, double vorgabe) {
    return {std::move(name), minimum, maximum, vorgabe, 0};
}
ParameterAngabe anteil(std::string name, double vorgabe) {
    return {std::move(name), 0.0, 1.0, vorgabe, 6};
}

// Runs a test on the values of its parameters, in the order of its list.
using Lauf = std::function<TestErgebnis(const Strom&, std::span<const double>, const Steuerung&)>;

struct Eintrag {
    EinzeltestAngabe angabe;
    Lauf lauf;
};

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
    return w.size() > parameter ? static_cast<int>(w[parameter]) : 1;
}

const std::vector<Eintrag>& eintraege() {
    static const std::vector<Eintrag> liste = {
        {{"Gleichverteilung",
          "Zählt die Zahlen in d gleich breiten Klassen (Chi-Quadrat) und vergleicht die "
          "Verteilung der ersten n(KS) mit der Geraden (Kolmogorov-Smirnov).",
          {anzahl(100'000), verworfen(), ganz("d", 2, 1'000'000, 100),
           ganz("n(KS)", 1, 100'000, 1000)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return gleichverteilung(s, {n64(w[0]), i32(w[1]), i32(w[2]), i32(w[3])}, st);
         }},
        {{"Serientest",
          "Zählt nicht überlappende Paare aufeinanderfolgender Werte in d² Zellen.",
          {anzahl(100'000), verworfen(), ganz("d", 2, 1024, 64)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return serientest(s, {n64(w[0]), i32(w[1]), i32(w[2])}, st);
         }},
        {{"Lücken",
          "Misst, wie viele Zahlen zwischen zwei Treffern des Intervalls [alpha, beta) "
          "liegen; n ist die Zahl der Lücken.",
          {anzahl(10'000), verworfen(), anteil("alpha", 0.0), anteil("beta", 1.0 / 16.0)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return luecken(s, {n64(w[0]), i32(w[1]), w[2], w[3]}, st);
         }},
        {{"Poker",
          "Zählt in n Händen von k Werten unter d, wie viele verschiedene Werte vorkommen.",
          {anzahl(10'000), verworfen(), ganz("d", 2, 128, 10), ganz("k", 2, 128, 5)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return poker(s, {n64(w[0]), i32(w[1]), i32(w[2]), i32(w[3])}, st);
         }},
        {{"Sammler",
          "Zählt, wie viele Werte man ziehen muss, bis jeder der d Werte einmal kam.",
          {anzahl(10'000), verworfen(), ganz("d", 2, 61, 8)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return sammler(s, {n64(w[0]), i32(w[1]), i32(w[2])}, st);
         }},
        {{"Permutationen",
          "Zählt, in welcher der t! Reihenfolgen je t aufeinanderfolgende Zahlen stehen.",
          {anzahl(12'000), verworfen(), ganz("t", 2, 8, 3)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return permutationen(s, {n64(w[0]), i32(w[1]), i32(w[2])}, st);
         }},
        {{"Aufwärtsläufe",
          "Zählt die Längen der aufsteigenden Läufe in n Zahlen (Knuths V).",
          {anzahl(100'000, 7)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return aufwaertslaeufe(s, {n64(w[0])}, st);
         }},
        {{"Maximum von t",
          "Nimmt das Größte von je t Zahlen hoch t und zählt es in d Klassen (Chi-Quadrat); "
          "dazu Anderson-Darling.",
          {anzahl(10'000), verworfen(), ganz("d", 2, 1'000'000, 100), ganz("t", 1, 64, 5)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return maximumVonT(s, {n64(w[0]), i32(w[1]), i32(w[2]), i32(w[3])}, st);
         }},
        {{"Kollisionen",
          "Wirft n Punkte aus je t Werten in d^t Zellen und zählt, wie oft eine Zelle schon "
          "besetzt ist.",
          {anzahl(16'384), verworfen(), ganz("d", 2, 1'073'741'824, 1024), ganz("t", 1, 64, 2)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return kollisionen(s, {n64(w[0]), i32(w[1]), u64(w[2]), i32(w[3])}, st);
         }},
        {{"Geburtstagsabstände",
          "Wirft n Punkte in d^t Zellen, sortiert sie und zählt gleiche Abstände zwischen "
          "Nachbarn (Poisson).",
          {anzahl(10'000, 2), verworfen(), ganz("d", 2, 1'073'741'824, 262'144),
           ganz("t", 1, 64, 2)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return geburtstagsabstaende(
                 s, {n64(w[0]), i32(w[1]), u64(w[2]), i32(w[3]), wiederholungenNach(w, 4)}, st);
         }},
        {{"Serielle Korrelation",
          "Misst die Korrelation jeder Zahl mit der nächsten (Knuths C, normal beurteilt).",
          {anzahl(100'000, 3)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return serielleKorrelation(s, {n64(w[0])}, st);
         }},
        {{"Gewichtsverteilung",
          "Zählt in n Gruppen von k Zahlen, wie viele in [alpha, beta) fallen (binomial).",
          {anzahl(200'000), verworfen(27), ganz("k", 1, 4096, 256), anteil("alpha", 0.0),
           anteil("beta", 0.125)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return gewichtsverteilung(s, {n64(w[0]), i32(w[1]), i32(w[2]), w[3], w[4]}, st);
         }},
        {{"Matrixrang",
          "Baut Bitmatrizen aus s Bits je Zahl und zählt ihren Rang über GF(2).",
          {anzahl(20'000), verworfen(20), ganz("s", 1, 64, 10),
           ganz("Zeilen", 1, matrixrangGroesste, 60), ganz("Spalten", 1, matrixrangGroesste, 60)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return matrixrang(s, {n64(w[0]), i32(w[1]), i32(w[2]), i32(w[3]), i32(w[4])}, st);
         }},
        {{"Hamming-Unabhängigkeit",
          "Zählt die Paare der Einsenzahlen benachbarter Blöcke von L Bits in einer Tafel.",
          {anzahl(500'000), verworfen(20), ganz("s", 1, 64, 10), ganz("L", 1, 1024, 300)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return hammingUnabhaengigkeit(s, {n64(w[0]), i32(w[1]), i32(w[2]), i32(w[3])}, st);
         }},
        {{"Zufallsweg",
          "Geht n Wege von L Schritten, ein Bit je Schritt, und zählt Endpunkt, Maximum, Zeit "
          "im Plus, Rückkehrzeiten und Vorzeichenwechsel.",
          {anzahl(1'000'000, 30), verworfen(), ganz("s", 1, 64, 30), ganz("L", 2, 4096, 150)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return zufallsweg(s, {n64(w[0]), i32(w[1]), i32(w[2]), i32(w[3])}, st);
         }},
        {{"Lineare Komplexität",
          "Sucht mit Berlekamp-Massey das kürzeste lineare Schieberegister, das n Bits "
          "erzeugt, und zählt seine Sprünge (normal) und deren Höhen (Chi-Quadrat).",
          // The work grows with n²: a million bits take seconds.
          {ganz("n", 200, 1'000'000, 120'000), verworfen(), ganz("s", 1, 64, 1)}},
         [](const Strom& s, std::span<const double> w, const Steuerung& st) {
             return lineareKomplexitaet(s, {n64(w[0]), i32(w[1]), i32(w[2])}, st);
         }},
    };
    return liste;
}

std::string wertText(const ParameterAngabe& p, double wert) {
    if (p.nachkomma == 0) {
        return anzahlText(static_cast<std::uint64_t>(wert));
    }
    return zahlKurz(wert, 6);
}

} // namespace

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
    const Eintrag& eintrag = eintraege().at(nummer);
    const auto& parameter = eintrag.angabe.parameter;
    std::vector<double> w(parameter.size());
    std::string text;
    for (std::size_t k = 0; k < parameter.size(); ++k) {
        const double v =
            k < werte.size() && std::isfinite(werte[k]) ? werte[k] : parameter[k].vorgabe;
        w[k] = std::clamp(parameter[k].nachkomma == 0 ? std::floor(v) : v, parameter[k].minimum,
                          parameter[k].maximum);
        text += (k > 0 ? ", " : "") + parameter[k].name + " = " + wertText(parameter[k], w[k]);
    }
    w.push_back(std::max(wiederholungen, 1));
    BatterieTest test;
    test.name = eintrag.angabe.name;
    test.parameter = text;
    const Lauf lauf = eintrag.lauf;
    if (wiederholungen > 1) {
        test.parameter += ", N = " + std::to_string(wiederholungen);
        test.lauf = [lauf, w, wiederholungen](const Strom& s, const Steuerung& st) {
            return zweiteStufe(
                [lauf, w](const Strom& s2, const Steuerung& st2) { return lauf(s2, w, st2); }, s,
                wiederholungen, st);
        };
    } else {
        test.lauf = [lauf, w](const Strom& s, const Steuerung& st) { return lauf(s, w, st); };
    }
    return test;
}

} // namespace tyvarin::statistik
