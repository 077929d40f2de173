#pragma once

#include "generator/FeldLesen.h"
#include "generator/GanzGenerator.h"
#include "wuerfel/Drehung.h"
#include "wuerfel/Tripel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tyvarin {

// One row of the lattice table: the spectral test's largest distance of the planes in
// dimension t, the fewest planes that hold every t-tuple, Marsaglia's bound on them
// and the figure of merit S_t.
struct SteckbriefGitterZeile {
    int t = 0;
    std::string abstand;
    std::string ebenen;
    std::string schranke;
    std::string s;
};

// One row of the battery table: one statistic with its p-value and the verdict in
// words, since a black-and-white printer loses the window's colours.
struct SteckbriefTestZeile {
    std::string test;
    std::string statistik;
    std::string p;
    std::string urteil; // "bestanden", "auffällig" or "durchgefallen"
};

// Everything the one-page profile of a linear generator says, as texts that print as
// they stand (exact whole values, no blanks inside numbers), and the points of its
// two pictures.
struct Steckbrief {
    GanzGenerator generator;
    std::string titel;                  // "Steckbrief: RANDU", or without a name a general one
    std::string formel;                 // "x(n+1) = (65539·x(n) + 0) mod 2147483648"
    std::string korrektur;              // what the list would correct in the fields, if anything
    std::vector<std::string> parameter; // "a = 65539", …, "x(0) = 1"
    std::vector<std::string> periode;   // the period from theory, with its reasons
    std::vector<std::string> teiler;    // gcd(a, M), gcd(b, M) and M in prime factors
    std::vector<SteckbriefGitterZeile> gitter;
    std::vector<std::string> gitterText; // the planes in 3D, or why there is no lattice
    std::vector<SteckbriefTestZeile> tests;
    std::string testUrteil; // "2 durchgefallen, 0 auffällig, 14 bestanden"
    std::string batterieText;

    // The thin slab: (u(n), u(n+1)) of every triple with schichtVon <= u(n+2) <= schichtBis.
    Punktwolke schicht;
    std::string schichtText;
    // The cube's triples and the normal of its planes where they can be seen apart.
    Punktwolke wuerfel;
    std::optional<Vektor3> ebenenNormale;
    std::string wuerfelText;
};

// The slab of the board picture: thin enough that the lattice's planes cut it in
// lines, thick enough for some ten thousand dots from the runs below.
inline constexpr double schichtVon = 0.5;
inline constexpr double schichtBis = 0.52;
inline constexpr double schichtN = 600000.0;
inline constexpr double wuerfelN = 30000.0;

// What the profile is made of: a whole linear generator with its name ("RANDU", or
// its formula), or a German message why the fields cannot give one.
struct SteckbriefGenerator {
    std::optional<GanzGenerator> generator;
    std::string name;
    std::string fehler;
    std::string korrektur; // the list's corrections in one sentence, empty without any
};

inline constexpr std::string_view steckbriefNurLinear =
    "Der Steckbrief gilt nur für den linearen Generator.";

// The generator of the fields by the one rule every command reads them.
SteckbriefGenerator steckbriefGenerator(const GeneratorFeldEingabe& felder);

// The generator of a .rnd file's bytes, or why the file gives none.
SteckbriefGenerator steckbriefGeneratorAusDatei(std::string_view bytes);

// Computes the profile: period theory, lattice, the classroom battery and the points
// of both pictures; about a second for a 31-bit generator.
Steckbrief steckbriefRechnen(const GanzGenerator& generator, const std::string& name);

} // namespace tyvarin
