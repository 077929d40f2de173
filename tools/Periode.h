#pragma once

#include "generator/GanzSchritt.h"
#include "generator/Generator.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tyvarin {

// The period text stops growing once it holds this many characters (CR LF count as two).
inline constexpr std::size_t periodenTextGrenze = 100;

inline bool periodenTextVoll(std::size_t laenge) {
    return laenge >= periodenTextGrenze;
}
inline bool periodenTextVoll(const std::string& text) {
    return periodenTextVoll(text.size());
}

// Appends one period report: ZahlText(zaehler) and CR LF, then "usw." if the text
// now holds 100 characters or more. The caller has checked that it is not full.
void periodenMeldungAnhaengen(std::string& text, double zaehler);

// What one report appends to a period text of `laenge` characters: the same, for a text
// that lives elsewhere (where "usw." goes depends on the length only).
std::string periodenMeldung(std::size_t laenge, double zaehler);

// The linear list command's reference value: the successor of the rounded start,
// (a*startGanz + b) - floor((a*startGanz + b) / M)*M in double arithmetic.
double periodenBezugLinear(double a, double b, double M, std::int32_t startGanz);

// The period text of a run together with the number of reports made in it.
class PeriodenProtokoll final {
public:
    explicit PeriodenProtokoll(std::string text) : text_(std::move(text)) {}

    bool offen() const { return !periodenTextVoll(text_); }
    void melden(double zaehler) {
        periodenMeldungAnhaengen(text_, zaehler);
        ++treffer_;
    }
    const std::string& text() const { return text_; }
    int treffer() const { return treffer_; }

private:
    std::string text_;
    int treffer_ = 0;
};

// What a run of the period watch leaves behind.
struct PeriodenErgebnis {
    Zustand zustand;
    std::string periodenText;
    int treffer = 0; // reports made in this run
};

// The plain loops, iteration by iteration as the list command defines them; they
// are the reference that the fast runs below must match.
//
// Linear generator, for i = iVon to iBis: one step; then, while the text holds
// fewer than 100 characters, and i >= 1, and periodenRest(x, M) == periodenBezug,
// the report ZahlText(i).
PeriodenErgebnis periodenLaufSchlicht(double a, double b, double M, Zustand start, double iVon,
                                      double iBis, double periodenBezug, std::string periodenText);

// Built-in generator, for i = iVon to iBis: one draw; then, while the text holds
// fewer than 100 characters and x == periodenBezug (as singles), the report
// ZahlText(i + 1).
PeriodenErgebnis periodenLaufInternSchlicht(InternerGenerator& generator, Zustand start,
                                            double iVon, double iBis, float periodenBezug,
                                            std::string periodenText);

// The linear list command's loop from iteration iVon to iBis (whole numbers), with
// exactly the results of periodenLaufSchlicht, computed in slices so that the
// window can process its events in between: call rechne until fertig.
//
// Where the arithmetic is exact (see LcgSchritt) the run does not step: it first
// takes 64 single steps, after which every value lies on its cycle (the tail of an
// affine map modulo M is shorter than 53 steps), then finds where the reference
// value comes back by a baby-step giant-step search (O(sqrt(n)) steps), adds the
// later reports at the period's distances, and jumps to the final values in
// O(log n). Elsewhere it runs the plain double loop. A whole generator up to M = 2^64
// takes the same way on exact integers (GanzSchritt).
class PeriodenLauf final {
public:
    PeriodenLauf(double a, double b, double M, Zustand start, double iVon, double iBis,
                 double periodenBezug, std::string periodenText);
    // The same run of a whole generator in exact integer arithmetic: the values of
    // `start` are whole and not negative, every value stepped is an exact one
    // (ZahlTyp::Exakt), and a report is made where a value equals `periodenBezug`.
    PeriodenLauf(const GanzGenerator& g, Zustand start, double iVon, double iBis,
                 std::uint64_t periodenBezug, std::string periodenText);

    bool fertig() const { return erledigt_ == gesamt_; }

    // Continues the run. The plain loop makes at most `hoechstensSchritte`
    // iterations per call; the exact path finishes the run in one call.
    void rechne(std::uint64_t hoechstensSchritte);

    const Zustand& zustand() const { return zustand_; }
    const std::string& periodenText() const { return protokoll_.text(); }
    // Reports made so far; each one also means two empty lines on the board.
    int treffer() const { return protokoll_.treffer(); }
    // Share of the iterations done, 0 to 1.
    double fortschritt() const;
    // The loop counter of the next iteration: iBis + 1 once the run is done.
    double zaehler() const { return iVon_ + static_cast<double>(erledigt_); }

private:
    void einSchritt();
    template <bool ExaktWechsel> std::uint64_t schlichteSchleife(std::uint64_t anzahl);
    void exaktZuEnde();
    void springen(std::uint64_t wert, std::uint64_t anzahl);
    void ganzSchritt();
    void ganzZuEnde();
    // The reports of the rest of an exact run from the value `wert` at iteration basis + 0.
    template <typename Schritt>
    void rueckkehrenMelden(const Schritt& f, std::uint64_t wert, std::uint64_t ziel,
                           std::uint64_t rest, double basis);

    double a_;
    double b_;
    double M_;
    LcgSchritt schritt_;
    SchnellerRest schnellerRest_;
    Zustand zustand_;
    double iVon_;
    std::uint64_t gesamt_;
    std::uint64_t erledigt_ = 0;
    double bezug_;
    PeriodenProtokoll protokoll_;
    std::optional<GanzSchritt> ganz_;
    std::uint64_t bezugGanz_ = 0;
};

// The built-in generator's list loop from iteration iVon to iBis, with exactly the
// results of periodenLaufInternSchlicht, in slices. It draws one value after the
// other while the period text is open; once it is full (or the reference cannot
// be drawn at all) it skips to the last three draws in O(log n).
class PeriodenLaufIntern final {
public:
    PeriodenLaufIntern(InternerGenerator generator, Zustand start, double iVon, double iBis,
                       float periodenBezug, std::string periodenText);

    bool fertig() const { return erledigt_ == gesamt_; }

    // Continues the run: at most `hoechstensSchritte` draws that are watched; the
    // skip to the end happens in one call.
    void rechne(std::uint64_t hoechstensSchritte);

    const Zustand& zustand() const { return zustand_; }
    const std::string& periodenText() const { return protokoll_.text(); }
    int treffer() const { return protokoll_.treffer(); }
    double fortschritt() const;
    double zaehler() const { return iVon_ + static_cast<double>(erledigt_); }
    // The generator's state after the draws made so far.
    const InternerGenerator& generator() const { return generator_; }

private:
    void einSchritt();
    std::uint64_t schlichteSchleife(std::uint64_t anzahl);
    void ueberspringenZuEnde();

    InternerGenerator generator_;
    Zustand zustand_;
    double iVon_;
    std::uint64_t gesamt_;
    std::uint64_t erledigt_ = 0;
    float bezug_;
    bool bezugZiehbar_;
    PeriodenProtokoll protokoll_;
};

} // namespace tyvarin
