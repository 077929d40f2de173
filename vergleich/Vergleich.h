#pragma once

#include "familien/Familien.h"
#include "generator/GanzGenerator.h"
#include "statistik/Batterie.h"
#include "statistik/Ergebnis.h"
#include "statistik/FeldGenerator.h"
#include "statistik/Strom.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tyvarin::vergleich {

// A generator of the comparison: a linear one with exact whole values, "intern" with
// its seed, or a family with its parameters.
struct Kandidat {
    enum class Art { Linear, Intern, Familie };
    std::string name; // the row's short name: "RANDU", "Mersenne-Twister"
    Art art = Art::Linear;
    GanzGenerator linear;
    double saat = 0.5;
    std::optional<familien::Einstellung> familie;

    statistik::Strom strom() const;
};

Kandidat linearerKandidat(std::string name, const GanzGenerator& generator);
Kandidat internerKandidat(double saat);
Kandidat familienKandidat(std::string name, const familien::Einstellung& einstellung);

// A row from the main window's fields (the one rule of generator/FeldLesen): "intern"
// with its seed, or the linear generator named after its example; or a German
// message where a field is not a whole number up to 2^64.
struct KandidatGelesen {
    std::optional<Kandidat> kandidat;
    std::string fehler;
};
KandidatGelesen kandidatAusFeldern(bool linear, const std::array<std::string, 4>& felder,
                                   std::string_view saat);
// A row from an example of the menu "Beispiele", named by its short name.
Kandidat kandidatAusBeispiel(std::size_t beispiel);
// The generator as the tests window shows it.
statistik::FeldGenerator testGenerator(const Kandidat& kandidat);

// The ready set "Von RANDU bis heute": RANDU, Minimalstandard, C-Norm, 48 Bit,
// MRG32k3a, Mersenne-Twister, xorshift32, inversiv, intern.
std::vector<Kandidat> vonRanduBisHeute();

// The columns, in the order of the table.
enum class Spalte {
    Generator,
    Zustand,
    Periode,
    Gitter,
    Unterricht,
    Standard,
    Linear,
    Tempo,
    Bild
};
inline constexpr std::array alleSpalten{Spalte::Generator, Spalte::Zustand,    Spalte::Periode,
                                        Spalte::Gitter,    Spalte::Unterricht, Spalte::Standard,
                                        Spalte::Linear,    Spalte::Tempo,      Spalte::Bild};
std::string_view spaltenTitel(Spalte spalte);
// The battery of a battery column, none for the others.
std::optional<statistik::Batterie> batterieVon(Spalte spalte);

// A point of the thumbnail: (u(n), u(n+1)) of a triple whose u(n+2) lies in the slice.
struct Punkt {
    float x = 0;
    float y = 0;
};
// The slice of the thumbnail, as in the RANDU example, and how many dots it shows.
inline constexpr double scheibeVon = 0.5;
inline constexpr double scheibeBis = 0.52;
inline constexpr std::size_t bildPunkte = 10'000;

// One cell of the table. `text` is what the window, the copy and the CSV show.
struct Zelle {
    enum class Stand { offen, fertig, abgebrochen, fehler };
    Stand stand = Stand::offen;
    std::string text;
    // The lattice: S_2 … S_6 and the fewest planes in 3D; empty without a lattice.
    std::vector<double> s;
    std::int64_t ebenen3d = 0;
    // A battery: the verdicts counted over its statistics, and its results.
    int auffaellig = 0;
    int durchgefallen = 0;
    int statistiken = 0;
    std::vector<statistik::TestErgebnis> ergebnisse;
    // The speed, nanoseconds per number.
    double nsProZahl = 0;
    // The thumbnail's dots and the triples looked at for them.
    std::vector<Punkt> punkte;
    std::uint64_t tripel = 0;
};

// Computes one cell; checks `steuerung`'s cancel flag at every block and then
// throws statistik::Abgebrochen. The Generator column and those of state and period
// are immediate, the lattice takes milliseconds, the batteries seconds to minutes.
Zelle zelleBerechnen(const Kandidat& kandidat, Spalte spalte,
                     const statistik::Steuerung& steuerung = {});

// The verdict's word with its sign, as the tests window writes it ("✖ durchgefallen").
std::string urteilWort(statistik::Urteil urteil);
// The worst verdict of a battery cell.
statistik::Urteil schlimmstes(const Zelle& zelle);

// The order in which the cells are computed: column by column, the quick ones first
// (text, lattice, speed, picture, then the classroom battery, "Lineare Strukturen" and
// the standard battery), each column over every row.
struct Auftrag {
    std::size_t zeile = 0;
    Spalte spalte = Spalte::Generator;
};
std::vector<Auftrag> reihenfolge(std::size_t zeilen, std::span<const Spalte> spalten);

// The rows with their cells, in alleSpalten's order.
struct Tabelle {
    std::vector<Kandidat> zeilen;
    std::vector<std::array<Zelle, alleSpalten.size()>> zellen;
};

// The table as text: a line of titles and one line per row, the cells apart by tabs.
std::string alsText(const Tabelle& tabelle);

// One line per generator, fields apart by ';' and quoted where they hold one, numbers
// with '.' as their point (as the tests' CSV): the lattice in S2 … S6 and the planes,
// each battery as two counts. A cell not computed is empty.
std::string alsCsv(const Tabelle& tabelle);

} // namespace tyvarin::vergleich
