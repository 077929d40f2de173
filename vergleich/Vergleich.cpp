/*
 * Builds the comparison table of generators. Each row is a Kandidat: a whole-valued linear
 * generator, the built-in PCG32 with a seed, or a family with its parameter values. zelleBerechnen
 * computes one cell by handing its column to one helper. Text, state width, period and lattice
 * cells come from the generator's description. Battery, speed and picture cells each draw numbers
 * from a Strom of their own, made by Kandidat::strom. reihenfolge orders these jobs column by
 * column, quickest first, and alsText and alsCsv write out a filled Tabelle, whose cell arrays are
 * indexed by each Spalte's enum value.
 */
#include "vergleich/Vergleich.h"

#include "analyse/Gitter.h"
#include "analyse/PeriodeTheorie.h"
#include "files/Beispiele.h"
#include "generator/FeldLesen.h"
#include "generator/GanzLesen.h"
#include "settings/ZahlText.h"
#include "settings/Zahlformat.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <stdexcept>

namespace tyvarin::vergleich {

using statistik::Urteil;

namespace {

// Wichmann–Hill is one linear generator in disguise (Zeisel 1986): its lattice is
// that of this multiplier modulo the product of its three moduli.
constexpr GanzGenerator wichmannHillAlsLcg{16555425264690, 0, 27817185604309, 1};

// How many numbers the speed is measured on at least, and for how long.
constexpr std::size_t tempoBlock = 1U << 14U;
// The timed loop in tempo always runs at least one block and stops at the first block boundary
// after 30 ms. So the count of numbers is a multiple of tempoBlock and never zero, which keeps the
// division there defined.
constexpr auto tempoMindestens = std::chrono::milliseconds(30);

// Where a generator's values never fall into the slice, the search stops here.
constexpr std::uint64_t hoechstensTripel = 50'000'000;
// Cancel and progress are checked whenever the triple count is a multiple of 65536, including at
// the very first triple, when the count is still 0.
constexpr std::uint64_t tripelBlock = 1U << 16U;

// Looks a family up by its internal name and pairs it with its default values; an unknown name
// throws std::logic_error instead of giving an empty setting.
familien::Einstellung einstellungVon(std::string_view name) {
    const familien::Familie* familie = familien::familieNamens(name);
    if (familie == nullptr) {
        throw std::logic_error("unbekannte Familie");
    }
    return {familie, familien::vorgaben(*familie)};
}

// Counts binary digits, 0 for 0: 2^31 - 1 gives 31 and 2^31 gives 32.
int bitBreite(U128 wert) {
    int bits = 0;
    while (wert != 0) {
        ++bits;
        wert >>= 1U;
    }
    return bits;
}

// The Familie case leaves the switch so that its text is built after it. That text lists each
// parameter name with its value in the family's own parameter order, the first after a colon and
// the others after commas; it reads k.familie, so a family row must hold a setting.
std::string generatorText(const Kandidat& k) {
    switch (k.art) {
    case Kandidat::Art::Linear:
        return "Linearer Kongruenzgenerator: a = " + ganzText(k.linear.a) +
               ", b = " + ganzText(k.linear.b) + ", M = " + ganzText(k.linear.M) + ", Startwert " +
               ganzText(k.linear.start);
    case Kandidat::Art::Intern:
        return "Eingebauter Generator (PCG32), Saat " + ZahlTextImSatz(k.saat);
    case Kandidat::Art::Familie:
        break;
    }
    const familien::Einstellung& e = *k.familie;
    std::string text(e.familie->deutscherName);
    for (std::size_t i = 0; i < e.familie->parameter.size(); ++i) {
        text += (i == 0 ? ": " : ", ") + std::string(e.familie->parameter[i].name) + " = " +
                ganzText(e.werte[i]);
    }
    return text;
}

Zelle zustand(const Kandidat& k) {
    Zelle z;
    std::uint64_t bits = 64; // PCG32: a 64-bit state (its increment is fixed)
    if (k.art == Kandidat::Art::Linear) {
        // A linear state lies in 0 .. M-1, so its width is that of M - 1. M = 2^31 gives 31 bits,
        // and so does M = 2^31 - 1, whose M - 1 = 2^31 - 2 still has 31 digits. M = 1 gives width
        // 0, which max raises to 1.
        bits = static_cast<std::uint64_t>(std::max(1, bitBreite(k.linear.M - 1)));
    } else if (k.art == Kandidat::Art::Familie) {
        bits = k.familie->familie->zustandBits(k.familie->werte);
    }
    z.text = std::to_string(bits) + " Bit";
    return z;
}

// Linear rows get their period computed exactly by periodeAnalysieren, the built-in generator a
// fixed 2^64, and families whatever text their family gives for these values.
Zelle periode(const Kandidat& k) {
    Zelle z;
    switch (k.art) {
    case Kandidat::Art::Linear:
        z.text = ganzText(periodeAnalysieren(k.linear).bahn.periode);
        break;
    case Kandidat::Art::Intern:
        z.text = "2^64";
        break;
    case Kandidat::Art::Familie:
        z.text = k.familie->familie->periode(k.familie->werte);
        break;
    }
    return z;
}

// Only linear rows and Wichmann–Hill, through its single equivalent multiplier, have a lattice to
// analyse; every other kind gets none.
std::optional<GanzGenerator> gitterGenerator(const Kandidat& k) {
    if (k.art == Kandidat::Art::Linear) {
        return k.linear;
    }
    if (k.art == Kandidat::Art::Familie && k.familie->familie->name == "wichmann-hill") {
        return wichmannHillAlsLcg;
    }
    return std::nullopt;
}

// Without a lattice the cell reads "keine Gitterstruktur" for the inversive family and a dash
// otherwise. Its s stays empty, and alsCsv uses that to tell lattice rows apart.
Zelle gitter(const Kandidat& k) {
    Zelle z;
    const std::optional<GanzGenerator> lcg = gitterGenerator(k);
    if (!lcg) {
        const bool inversiv =
            k.art == Kandidat::Art::Familie && k.familie->familie->name == "inversiv";
        z.text = inversiv ? "keine Gitterstruktur" : "–";
        return z;
    }
    // Analyses dimensions up to 6. Each report line appends its S_t to s in report order, and the
    // line with t = 3 supplies the fewest planes in 3D, which stays 0 if no such line comes.
    const GitterBericht bericht = gitterAnalysieren(*lcg, 6);
    std::string werte;
    for (const GitterZeile& zeile : bericht.zeilen) {
        z.s.push_back(zeile.s);
        werte += (werte.empty() ? "" : " ") + zahlFest(zeile.s, 2);
        if (zeile.t == 3) {
            z.ebenen3d = zeile.wenigsteEbenen.ebenen;
        }
    }
    z.text = "S2–S6: " + werte + "; " + std::to_string(z.ebenen3d) + " Ebenen in 3D";
    return z;
}

// Runs the whole battery on a fresh stream and classifies each statistic's p-value; a test can
// carry several statistics, so the counts are per statistic. Failures are named first, with
// notable ones added: 2 failed and 1 notable out of 40 reads "✖ durchgefallen: 2 von 40, 1
// auffällig".
Zelle batterie(const Kandidat& k, statistik::Batterie b, const statistik::Steuerung& steuerung) {
    Zelle z;
    z.ergebnisse = statistik::batterieAusfuehren(b, k.strom(), steuerung);
    for (const statistik::TestErgebnis& e : z.ergebnisse) {
        for (const statistik::Statistik& s : e.statistiken) {
            ++z.statistiken;
            const Urteil u = statistik::urteil(s.p);
            z.auffaellig += u == Urteil::auffaellig ? 1 : 0;
            z.durchgefallen += u == Urteil::durchgefallen ? 1 : 0;
        }
    }
    const std::string von = " von " + std::to_string(z.statistiken);
    if (z.durchgefallen > 0) {
        z.text = urteilWort(Urteil::durchgefallen) + ": " + std::to_string(z.durchgefallen) + von +
                 (z.auffaellig > 0 ? ", " + std::to_string(z.auffaellig) + " auffällig" : "");
    } else if (z.auffaellig > 0) {
        z.text = urteilWort(Urteil::auffaellig) + ": " + std::to_string(z.auffaellig) + von;
    } else {
        z.text = urteilWort(Urteil::unauffaellig) + ": alle " + std::to_string(z.statistiken);
    }
    return z;
}

// Times the stream's naechste call per number, after one untimed fuellen pass over the block.
Zelle tempo(const Kandidat& k, const statistik::Steuerung& steuerung) {
    using Uhr = std::chrono::steady_clock;
    statistik::Strom strom = k.strom();
    std::vector<double> block(tempoBlock);
    strom.fuellen(block, false); // warms the caches and the generator's tables
    std::uint64_t zahlen = 0;
    [[maybe_unused]] volatile double senke = 0; // keeps the loop from being optimised away
    const auto anfang = Uhr::now();
    auto jetzt = anfang;
    while (jetzt - anfang < tempoMindestens) {
        if (steuerung.sollAbbrechen()) {
            throw statistik::Abgebrochen();
        }
        for (double& u : block) {
            u = strom.naechste();
        }
        senke = block.back();
        zahlen += tempoBlock;
        jetzt = Uhr::now();
    }
    Zelle z;
    // The time per number is elapsed time over numbers drawn. For example, 35 ms over 3 blocks of
    // 16384 gives about 712 ns. Below 10 ns one decimal is shown, otherwise none.
    z.nsProZahl = std::chrono::duration<double, std::nano>(jetzt - anfang).count() /
                  static_cast<double>(zahlen);
    z.text = zahlFest(z.nsProZahl, z.nsProZahl < 10 ? 1 : 0) + " ns";
    return z;
}

// Slides a window of three consecutive numbers along the stream; each new u2 inside [scheibeVon,
// scheibeBis) adds its two predecessors as a dot. The search stops at bildPunkte dots or after
// hoechstensTripel triples, so a stream that never reaches the slice ends with fewer dots instead
// of running forever. Progress is dots found over dots wanted.
Zelle bild(const Kandidat& k, const statistik::Steuerung& steuerung) {
    Zelle z;
    statistik::Strom strom = k.strom();
    double u0 = strom.naechste();
    double u1 = strom.naechste();
    while (z.punkte.size() < bildPunkte && z.tripel < hoechstensTripel) {
        if (z.tripel % tripelBlock == 0) {
            if (steuerung.sollAbbrechen()) {
                throw statistik::Abgebrochen();
            }
            if (steuerung.fortschritt) {
                steuerung.fortschritt(static_cast<double>(z.punkte.size()) / bildPunkte);
            }
        }
        const double u2 = strom.naechste();
        ++z.tripel;
        if (u2 >= scheibeVon && u2 < scheibeBis) {
            z.punkte.push_back({static_cast<float>(u0), static_cast<float>(u1)});
        }
        // Shifts the window by one, so consecutive triples overlap in two numbers.
        u0 = u1;
        u1 = u2;
    }
    z.text =
        std::to_string(z.punkte.size()) + " Punkte aus " + std::to_string(z.tripel) + " Tripeln";
    return z;
}

// A field of the CSV, quoted where it holds the separator, a quote or a line break.
std::string csvFeld(const std::string& text) {
    if (text.find_first_of(";\"\n") == std::string::npos) {
        return text;
    }
    std::string feld = "\"";
    for (const char c : text) {
        // Inside the quotes each quote is doubled: the text a"b becomes "a""b".
        feld += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return feld + "\"";
}

} // namespace

// Makes a new stream each call, so callers never share generator state. The Familie case leaves
// the switch so that every path returns, and it needs familie to be set.
statistik::Strom Kandidat::strom() const {
    switch (art) {
    case Art::Linear:
        return statistik::Strom::linear(linear);
    case Art::Intern:
        return statistik::Strom::intern(saat);
    case Art::Familie:
        break;
    }
    return statistik::Strom::familie(*familie);
}

// art keeps its default, Linear.
Kandidat linearerKandidat(std::string name, const GanzGenerator& generator) {
    Kandidat k;
    k.name = std::move(name);
    k.linear = generator;
    return k;
}

Kandidat internerKandidat(double saat) {
    Kandidat k;
    k.name = "intern";
    k.art = Kandidat::Art::Intern;
    k.saat = saat;
    return k;
}

Kandidat familienKandidat(std::string name, const familien::Einstellung& einstellung) {
    Kandidat k;
    k.name = std::move(name);
    k.art = Kandidat::Art::Familie;
    k.familie = einstellung;
    return k;
}

// Reads the four fields and the seed by the shared field rules. With linear false, only the seed
// is used and the row is the built-in generator. A linear row needs whole values and is named
// after the example it matches, or "aus den Feldern" when beispielName gives an empty name.
// Otherwise kandidat stays empty and fehler holds the message.
KandidatGelesen kandidatAusFeldern(bool linear, const std::array<std::string, 4>& felder,
                                   std::string_view saat) {
    const GelesenerGenerator gelesen =
        generatorFelderLesen({{felder[0], felder[1], felder[2], felder[3]}, saat, linear});
    KandidatGelesen ergebnis;
    if (!linear) {
        ergebnis.kandidat = internerKandidat(gelesen.saat);
    } else if (gelesen.ganz()) {
        const std::string name = beispielName(*gelesen.ganz());
        ergebnis.kandidat =
            linearerKandidat(name.empty() ? "aus den Feldern" : name, *gelesen.ganz());
    } else {
        ergebnis.fehler = gelesen.nichtGanzMeldung("der Vergleich braucht");
    }
    return ergebnis;
}

// beispiel must index beispiele(). The row goes through kandidatAusFeldern, so it is named by the
// same example rule as a row typed into the fields.
Kandidat kandidatAusBeispiel(std::size_t beispiel) {
    const GeneratorDateiTexte& z = beispiele()[beispiel].zeilen;
    // The lines of a generator file: a, b, M and the start value stand from the eighth on.
    const KandidatGelesen gelesen = kandidatAusFeldern(true, {z[7], z[8], z[9], z[10]}, z[11]);
    return *gelesen.kandidat; // every example is whole
}

// Families get their own FeldGenerator. Other rows wrap their stream, described by the seed or by
// the start value reduced mod M: start 5 with M = 4 shows Startwert 1.
statistik::FeldGenerator testGenerator(const Kandidat& kandidat) {
    if (kandidat.art == Kandidat::Art::Familie) {
        return statistik::familienGenerator(*kandidat.familie);
    }
    statistik::FeldGenerator g;
    g.strom = kandidat.strom();
    g.name = kandidat.name;
    g.beschreibung = kandidat.art == Kandidat::Art::Intern
                         ? "intern, Saat " + ZahlTextImSatz(kandidat.saat)
                         : g.strom->beschreibung() + ", Startwert " +
                               ganzText(kandidat.linear.start % kandidat.linear.M);
    return g;
}

// Every family name passed to einstellungVon must exist, or building the set throws
// std::logic_error.
std::vector<Kandidat> vonRanduBisHeute() {
    return {
        linearerKandidat("RANDU", {65539, 0, U128{1} << 31U, 1}),
        linearerKandidat("Minimalstandard", {16807, 0, 2147483647, 1}),
        linearerKandidat("C-Norm", {1103515245, 12345, U128{1} << 31U, 1}),
        linearerKandidat("48 Bit", {25214903917, 11, U128{1} << 48U, 1}),
        familienKandidat("MRG32k3a", einstellungVon("mrg32k3a")),
        familienKandidat("Mersenne-Twister", einstellungVon("mt19937")),
        familienKandidat("xorshift32", einstellungVon("xorshift32")),
        familienKandidat("inversiv", einstellungVon("inversiv")),
        internerKandidat(0.5),
    };
}

// The empty view after the switch is reached only for a value outside the enumeration.
std::string_view spaltenTitel(Spalte spalte) {
    switch (spalte) {
    case Spalte::Generator:
        return "Familie und Parameter";
    case Spalte::Zustand:
        return "Zustand";
    case Spalte::Periode:
        return "Periode";
    case Spalte::Gitter:
        return "Gitter";
    case Spalte::Unterricht:
        return "Unterricht";
    case Spalte::Standard:
        return "Standard";
    case Spalte::Linear:
        return "Lineare Strukturen";
    case Spalte::Tempo:
        return "ns pro Zahl";
    case Spalte::Bild:
        return "Bild";
    }
    return {};
}

// zelleBerechnen dereferences this result for exactly these three columns, so they must never map
// to nullopt.
std::optional<statistik::Batterie> batterieVon(Spalte spalte) {
    switch (spalte) {
    case Spalte::Unterricht:
        return statistik::Batterie::Unterricht;
    case Spalte::Standard:
        return statistik::Batterie::Standard;
    case Spalte::Linear:
        return statistik::Batterie::Linear;
    default:
        return std::nullopt;
    }
}

// Checks for cancellation once before any work, since the quick columns never poll. A cell is
// marked fertig only after its helper returns, so a thrown Abgebrochen yields no cell at all.
Zelle zelleBerechnen(const Kandidat& kandidat, Spalte spalte,
                     const statistik::Steuerung& steuerung) {
    if (steuerung.sollAbbrechen()) {
        throw statistik::Abgebrochen();
    }
    Zelle z;
    switch (spalte) {
    case Spalte::Generator:
        z.text = generatorText(kandidat);
        break;
    case Spalte::Zustand:
        z = zustand(kandidat);
        break;
    case Spalte::Periode:
        z = periode(kandidat);
        break;
    case Spalte::Gitter:
        z = gitter(kandidat);
        break;
    case Spalte::Unterricht:
    case Spalte::Standard:
    case Spalte::Linear:
        z = batterie(kandidat, *batterieVon(spalte), steuerung);
        break;
    case Spalte::Tempo:
        z = tempo(kandidat, steuerung);
        break;
    case Spalte::Bild:
        z = bild(kandidat, steuerung);
        break;
    }
    z.stand = Zelle::Stand::fertig;
    return z;
}

std::string urteilWort(Urteil urteil) {
    switch (urteil) {
    case Urteil::unauffaellig:
        return "✔ bestanden";
    case Urteil::auffaellig:
        return "⚠ auffällig";
    case Urteil::durchgefallen:
        return "✖ durchgefallen";
    }
    return {};
}

// One failed statistic makes the whole cell durchgefallen, however many others passed.
Urteil schlimmstes(const Zelle& zelle) {
    if (zelle.durchgefallen > 0) {
        return Urteil::durchgefallen;
    }
    return zelle.auffaellig > 0 ? Urteil::auffaellig : Urteil::unauffaellig;
}

// Walks the columns in fixed order of expected duration and keeps only the requested ones, listing
// every row for each. With 2 rows and columns {Standard, Generator} the jobs are (0, Generator),
// (1, Generator), (0, Standard), (1, Standard). A column repeated in spalten still yields one job
// per row.
std::vector<Auftrag> reihenfolge(std::size_t zeilen, std::span<const Spalte> spalten) {
    static constexpr std::array nachDauer{Spalte::Generator,  Spalte::Zustand, Spalte::Periode,
                                          Spalte::Gitter,     Spalte::Tempo,   Spalte::Bild,
                                          Spalte::Unterricht, Spalte::Linear,  Spalte::Standard};
    std::vector<Auftrag> liste;
    for (const Spalte spalte : nachDauer) {
        if (std::find(spalten.begin(), spalten.end(), spalte) == spalten.end()) {
            continue;
        }
        for (std::size_t zeile = 0; zeile < zeilen; ++zeile) {
            liste.push_back({zeile, spalte});
        }
    }
    return liste;
}

// Writes every column of alleSpalten for each row, cells not yet computed as their current text.
// zellen needs an entry for each row.
std::string alsText(const Tabelle& tabelle) {
    std::string text = "Generator";
    for (const Spalte spalte : alleSpalten) {
        text += "\t" + std::string(spaltenTitel(spalte));
    }
    text += "\n";
    for (std::size_t i = 0; i < tabelle.zeilen.size(); ++i) {
        text += tabelle.zeilen[i].name;
        for (const Zelle& zelle : tabelle.zellen[i]) {
            text += "\t" + zelle.text;
        }
        text += "\n";
    }
    return text;
}

// The fixed header has 17 names, matching the 17 fields pushed per row below: name, generator,
// bits, period, five S values, planes, two counts for each of the three batteries, and speed.
std::string alsCsv(const Tabelle& tabelle) {
    std::string csv = "Generator;Familie und Parameter;Zustand (Bit);Periode;S2;S3;S4;S5;S6;"
                      "Ebenen in 3D;Unterricht auffällig;Unterricht durchgefallen;"
                      "Standard auffällig;Standard durchgefallen;Lineare Strukturen auffällig;"
                      "Lineare Strukturen durchgefallen;ns pro Zahl\n";
    auto fertig = [](const Zelle& z) { return z.stand == Zelle::Stand::fertig; };
    for (std::size_t i = 0; i < tabelle.zeilen.size(); ++i) {
        const auto& zellen = tabelle.zellen[i];
        auto zelle = [&](Spalte s) -> const Zelle& { return zellen[static_cast<std::size_t>(s)]; };
        std::vector<std::string> felder{tabelle.zeilen[i].name, zelle(Spalte::Generator).text};
        const Zelle& zustandZelle = zelle(Spalte::Zustand);
        // Keeps only the number before the space, so "31 Bit" gives 31.
        felder.push_back(fertig(zustandZelle)
                             ? zustandZelle.text.substr(0, zustandZelle.text.find(' '))
                             : std::string());
        felder.push_back(zelle(Spalte::Periode).text);
        const Zelle& g = zelle(Spalte::Gitter);
        // Up to five S values with four decimals; dimensions the report lacks stay empty.
        for (std::size_t t = 0; t < 5; ++t) {
            felder.push_back(t < g.s.size() ? zahlFest(g.s[t], 4) : std::string());
        }
        // Holds the plane count when a lattice was analysed. Otherwise it holds the cell's text,
        // such as "keine Gitterstruktur" or the dash, or nothing if the cell was not computed.
        felder.push_back(g.s.empty() ? (fertig(g) ? g.text : std::string())
                                     : std::to_string(g.ebenen3d));
        for (const Spalte b : {Spalte::Unterricht, Spalte::Standard, Spalte::Linear}) {
            const Zelle& z = zelle(b);
            felder.push_back(fertig(z) ? std::to_string(z.auffaellig) : std::string());
            felder.push_back(fertig(z) ? std::to_string(z.durchgefallen) : std::string());
        }
        const Zelle& t = zelle(Spalte::Tempo);
        // The speed with one decimal, unlike the window's text, which drops decimals from 10 ns
        // on.
        felder.push_back(fertig(t) ? zahlFest(t.nsProZahl, 1) : std::string());
        for (std::size_t f = 0; f < felder.size(); ++f) {
            csv += (f == 0 ? "" : ";") + csvFeld(felder[f]);
        }
        csv += "\n";
    }
    return csv;
}

} // namespace tyvarin::vergleich
