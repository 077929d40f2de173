#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tyvarin::familien {

// A running generator of one family: its numbers u in [0, 1), made in exact integer
// arithmetic and turned into u by the family's rule. The 32-bit word of the export is
// floor(u·2^32): for a family of 32-bit words that is the word itself, for one of
// 64-bit words its upper half.
class FamilienGenerator {
public:
    virtual ~FamilienGenerator() = default;
    // An independent copy that goes on from the same state.
    virtual std::unique_ptr<FamilienGenerator> kopie() const = 0;
    virtual double naechste() = 0;
    // The next ziel.size() numbers, the same as that many calls of naechste.
    virtual void fuellen(std::span<double> ziel) = 0;

protected:
    FamilienGenerator() = default;
    FamilienGenerator(const FamilienGenerator&) = default;
    FamilienGenerator& operator=(const FamilienGenerator&) = default;
};

// One parameter of a family with its valid range and default. Ranges that hang on
// another parameter (a coefficient below m) are checked by the family as a whole.
struct Parameter {
    std::string_view name;         // on the command line: --parameter m=2147483647
    std::string_view beschriftung; // German label: "Modul m"
    std::uint64_t kleinster;
    std::uint64_t groesster;
    std::uint64_t vorgabe;
};

// The values of a family's parameters, in the order of its table.
using Werte = std::vector<std::uint64_t>;

struct Familie {
    std::string_view name;          // on the command line: "mt19937"
    std::string_view deutscherName; // "Mersenne-Twister (32 Bit)"
    std::string_view geschichte;    // one sentence of history
    std::string_view definition;    // the rule in one line
    std::span<const Parameter> parameter;
    // Linear and "intern" take their generator from the fields or the file; they
    // stand in the table for the list of names, without parameters of their own.
    bool ausDatei = false;
    // A German sentence on what is wrong with the values as a whole, or empty.
    std::string (*pruefen)(const Werte&) = nullptr;
    std::unique_ptr<FamilienGenerator> (*erzeugen)(const Werte&) = nullptr;
    // The size of the state in bits.
    std::uint64_t (*zustandBits)(const Werte&) = nullptr;
    // The period from theory where it is certain, else „höchstens …“.
    std::string (*periode)(const Werte&) = nullptr;
    // How many leading bits of u the family fills (32 for 32-bit words).
    int (*bits)(const Werte&) = nullptr;
};

// Every family, linear and "intern" first.
std::span<const Familie> familien();
const Familie* familieNamens(std::string_view name);
Werte vorgaben(const Familie& familie);

// A family with its parameter values, checked.
struct Einstellung {
    const Familie* familie = nullptr;
    Werte werte;

    std::unique_ptr<FamilienGenerator> erzeugen() const { return familie->erzeugen(werte); }
    // "mt19937 (Saat 5489)": the name and every parameter, for reports.
    std::string beschreibung() const;
};

// Reads a family's name and its assignments "NAME=WERT" (whole numbers, digits
// only); a parameter not given keeps its default. Either an Einstellung or a German
// message naming the wrong word.
struct EinstellungGelesen {
    std::optional<Einstellung> einstellung;
    std::string fehler;
};
EinstellungGelesen einstellungLesen(std::string_view name,
                                    std::span<const std::string> zuweisungen);

// A whole number of digits alone ("0" to "18446744073709551615"), as the command
// line and the parameters take it; nullopt for anything else or beyond 2^64 - 1.
std::optional<std::uint64_t> ziffernLesen(std::string_view text);

// The list for "tyvarin --generatoren": each family's name, German name, rule and
// parameters with their ranges and defaults.
std::string familienListe();

// SplitMix64 (Steele, Lea and Flood 2014): the step that seeds the lagged Fibonacci
// generator and xoshiro256** from one number.
inline std::uint64_t splitMix64(std::uint64_t& zustand) {
    std::uint64_t z = (zustand += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

// The Mersenne Twister seeded by its authors' init_by_array (2002), whose check
// output pins the engine.
std::unique_ptr<FamilienGenerator> mt19937AusFeld(std::span<const std::uint32_t> schluessel);
// xoshiro256** from a state given word by word, as its authors' check values start.
std::unique_ptr<FamilienGenerator> xoshiroAusZustand(const std::array<std::uint64_t, 4>& zustand);

} // namespace tyvarin::familien
