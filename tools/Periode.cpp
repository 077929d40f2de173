/*
 * Runs the list command's loop for a linear or whole generator and for the built-in generator,
 * writing period reports (the counters of iterations whose value equals a reference) into a text
 * that stops growing at 100 characters. The plain functions step every iteration and serve as the
 * reference. PeriodenLauf and PeriodenLaufIntern reach the same results in slices through rechne,
 * counting erledigt_ up to gesamt_. The linear run uses a tight double loop until the value enters
 * the exact range; then exaktZuEnde takes lead-in steps, finds the first return and the period
 * with Rueckkehrsuche, reports every later hit and jumps to the last three values. The
 * whole-number run takes that route at once.
 */
#include "tools/Periode.h"

#include "generator/Modular.h"
#include "settings/ZahlText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

namespace tyvarin {

namespace {

// Single steps before the exact path searches: afterwards every value lies on its
// cycle. The image of f^k is a coset of gcd(a^k, M)*Z/M; it stops shrinking once
// gcd(a^k, M) does, after at most log2(M) <= 64 steps, and from then on f permutes it.
constexpr int vorlaufSchritte = 72;

// The number of iterations of "for i = iVon to iBis".
std::uint64_t anzahlIterationen(double iVon, double iBis) {
    // The negated comparison also returns 0 when either bound is NaN.
    if (!(iBis >= iVon)) {
        return 0;
    }
    // Flooring the distance counts the same iterations as the double loop: iVon 1 and iBis 3.5
    // give floor(2.5) + 1 = 3, for i = 1, 2 and 3.
    const double abstand = std::floor(iBis - iVon);
    // Larger distances and infinity are capped at 2^62 so that the conversion stays in range.
    constexpr double obergrenze = 0x1p62;
    if (!(abstand < obergrenze)) {
        return static_cast<std::uint64_t>(obergrenze);
    }
    return static_cast<std::uint64_t>(abstand) + 1;
}

// The fast double loop rebuilds all three history values with Zahl::doppelt, so it may only start
// from a state that already holds doubles.
bool alleDoppelt(const Zustand& z) {
    return z.x.typ() == ZahlTyp::Doppelt && z.xVor1.typ() == ZahlTyp::Doppelt &&
           z.xVor2.typ() == ZahlTyp::Doppelt;
}

// The single-precision counterpart, needed before PeriodenLaufIntern::schlichteSchleife rebuilds
// the state with Zahl::einfach.
bool alleEinfach(const Zustand& z) {
    return z.x.typ() == ZahlTyp::Einfach && z.xVor1.typ() == ZahlTyp::Einfach &&
           z.xVor2.typ() == ZahlTyp::Einfach;
}

// Drops the oldest value and moves the rest back by one place.
void schieben(Zustand& z, Zahl neu) {
    z.xVor2 = z.xVor1;
    z.xVor1 = z.x;
    z.x = neu;
}

// An empty run counts as complete, so the progress is 1.0 rather than a division by zero.
double anteil(std::uint64_t erledigt, std::uint64_t gesamt) {
    return gesamt == 0 ? 1.0 : static_cast<double>(erledigt) / static_cast<double>(gesamt);
}

// Where does the orbit of a value under the exact step reach `ziel`? A baby-step
// giant-step search: the table holds f^k(ziel) for k < m; the giant steps apply f^m
// to the start, and f^(j*m)(von) = f^k(ziel) points at t = j*m - k. The start must
// lie on its cycle: then a match proves a hit if `ziel` lies on that cycle too,
// and a match that fails the check proves that `ziel` is never reached.
template <typename Schritt> class Rueckkehrsuche final {
public:
    // The search holds a reference to `f`, so the step object must outlive it.
    Rueckkehrsuche(const Schritt& f, std::uint64_t ziel, std::uint64_t grenze)
        : f_(f), ziel_(ziel) {
        constexpr std::uint64_t groessteTafel = std::uint64_t{1} << 20U;
        // The table size is ceil(sqrt(grenze)), capped at 2^20: for grenze 1000 that is 32 baby
        // steps and at most 32 giant steps.
        auto m = static_cast<std::uint64_t>(std::ceil(std::sqrt(static_cast<double>(grenze))));
        m_ = std::clamp<std::uint64_t>(m, 1, groessteTafel);

        tafel_.reserve(m_);
        std::uint64_t wert = ziel;
        for (std::uint64_t k = 0; k < m_; ++k) {
            tafel_.emplace_back(wert, k);
            wert = schritt(wert);
            if (wert == ziel) {
                zyklus_ = k + 1; // the table holds the whole cycle of `ziel`
                break;
            }
        }
        // Sorting by value lets stelle look up a position by binary search.
        std::sort(tafel_.begin(), tafel_.end());

        const U128 M = f_.modul();
        // The step is affine, so f^m is too: applying f^m to 0 gives its constant, and applying it
        // to 1 gives constant plus factor.
        riesenSumme_ = f_.sprung(0, m_);
        riesenFaktor_ = static_cast<std::uint64_t>(
            (f_.sprung(static_cast<std::uint64_t>(1 % M), m_) + M - riesenSumme_) % M);
    }

    // The smallest t in [1, grenze] with f^t(von) == ziel, if there is one.
    std::optional<std::uint64_t> ersterTreffer(std::uint64_t von, std::uint64_t grenze) const {
        // [1, 0] holds no step.
        if (grenze == 0) {
            return std::nullopt;
        }
        if (zyklus_ > 0) {
            const auto k = stelle(von);
            if (!k) {
                return std::nullopt;
            }
            // Position k means von = f^k(ziel), so it returns to ziel after zyklus_ - k steps; k 0
            // means von is ziel itself, whose first return takes a full cycle. Cycle 5 with von =
            // f^2(ziel) gives t = 3.
            const std::uint64_t t = *k == 0 ? zyklus_ : zyklus_ - *k;
            return t <= grenze ? std::optional(t) : std::nullopt;
        }
        // The extra giant step covers the case where j*m lands beyond grenze but j*m - k does not:
        // grenze 1000 with m 32 gives 32 steps, up to 1024.
        const std::uint64_t riesenSchritte = grenze / m_ + 1;
        std::uint64_t wert = von;
        for (std::uint64_t j = 1; j <= riesenSchritte; ++j) {
            wert = riesenSchritt(wert);
            if (const auto k = stelle(wert)) {
                // Since 0 <= k < m, t lies in ((j-1)*m, j*m], which is at least 1.
                const std::uint64_t t = j * m_ - *k;
                if (t > grenze || f_.sprung(von, t) != ziel_) {
                    return std::nullopt;
                }
                return t;
            }
        }
        return std::nullopt;
    }

private:
    std::uint64_t schritt(std::uint64_t wert) const {
        if constexpr (std::is_same_v<Schritt, LcgSchritt>) {
            return f_.naechsterGanz(wert);
        } else {
            return f_.naechster(wert);
        }
    }

    // Searching for (wert, 0) lands on the first pair with that value, the one with the smallest
    // k.
    std::optional<std::uint64_t> stelle(std::uint64_t wert) const {
        const auto it =
            std::lower_bound(tafel_.begin(), tafel_.end(), std::pair(wert, std::uint64_t{0}));
        if (it == tafel_.end() || it->first != wert) {
            return std::nullopt;
        }
        return it->second;
    }

    std::uint64_t riesenSchritt(std::uint64_t wert) const {
        // The product of two values below 2^64 fits in 128 bits, so it does not overflow before
        // the remainder is taken.
        const U128 s = static_cast<U128>(riesenFaktor_) * wert + riesenSumme_;
        return static_cast<std::uint64_t>(s % f_.modul());
    }

    const Schritt& f_;
    std::uint64_t ziel_;
    std::uint64_t m_ = 1;
    std::uint64_t zyklus_ = 0;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> tafel_;
    std::uint64_t riesenFaktor_ = 0;
    std::uint64_t riesenSumme_ = 0;
};

} // namespace

// "usw." is added once, by the report that brings the text to 100 characters or more; later
// callers see a full text and stop.
void periodenMeldungAnhaengen(std::string& text, double zaehler) {
    text += ZahlText(zaehler);
    text += "\r\n";
    if (periodenTextVoll(text)) {
        text += "usw.";
    }
}

std::string periodenMeldung(std::size_t laenge, double zaehler) {
    // The dots only supply the length for the fullness test: at 95 characters a report "12" plus
    // CR LF reaches 99 and returns "12\r\n", and at 97 it reaches 101 and adds "usw.".
    std::string text(laenge, '.');
    periodenMeldungAnhaengen(text, zaehler);
    return text.substr(laenge);
}

double periodenBezugLinear(double a, double b, double M, std::int32_t startGanz) {
    const double s = a * static_cast<double>(startGanz) + b;
    // The floored quotient keeps the result in [0, M) for positive M, even when s is negative: a
    // 3, b 1, M 5 and start 4 give 13 - 2*5 = 3.
    return s - std::floor(s / M) * M;
}

PeriodenErgebnis periodenLaufSchlicht(double a, double b, double M, Zustand start, double iVon,
                                      double iBis, double periodenBezug, std::string periodenText) {
    PeriodenErgebnis e{start, std::move(periodenText), 0};
    for (double i = iVon; i <= iBis; i += 1.0) {
        GeneratorSchrittLinear(e.zustand, a, b, M);
        // Counters below 1 are stepped but never reported.
        if (!periodenTextVoll(e.periodenText) && i >= 1.0 &&
            periodenRest(e.zustand.x.wert(), M) == periodenBezug) {
            periodenMeldungAnhaengen(e.periodenText, i);
            ++e.treffer;
        }
    }
    return e;
}

PeriodenErgebnis periodenLaufInternSchlicht(InternerGenerator& generator, Zustand start,
                                            double iVon, double iBis, float periodenBezug,
                                            std::string periodenText) {
    PeriodenErgebnis e{start, std::move(periodenText), 0};
    for (double i = iVon; i <= iBis; i += 1.0) {
        GeneratorSchrittIntern(e.zustand, generator);
        if (!periodenTextVoll(e.periodenText) &&
            static_cast<float>(e.zustand.x.wert()) == periodenBezug) {
            // This loop reports the counter plus one, unlike the linear one.
            periodenMeldungAnhaengen(e.periodenText, i + 1.0);
            ++e.treffer;
        }
    }
    return e;
}

// ---------------------------------------------------------------------------
// Linear generator

PeriodenLauf::PeriodenLauf(double a, double b, double M, Zustand start, double iVon, double iBis,
                           double periodenBezug, std::string periodenText)
    : a_(a), b_(b), M_(M), schritt_(a, b, M), schnellerRest_(M), zustand_(start), iVon_(iVon),
      gesamt_(anzahlIterationen(iVon, iBis)), bezug_(periodenBezug),
      protokoll_(std::move(periodenText)) {}

// The linear fields get neutral values, and setting ganz_ sends every call of rechne straight to
// ganzZuEnde.
PeriodenLauf::PeriodenLauf(const GanzGenerator& g, Zustand start, double iVon, double iBis,
                           std::uint64_t periodenBezug, std::string periodenText)
    : a_(0), b_(0), M_(1), schritt_(0, 0, 1), schnellerRest_(1), zustand_(start), iVon_(iVon),
      gesamt_(anzahlIterationen(iVon, iBis)), bezug_(0), protokoll_(std::move(periodenText)),
      ganz_(GanzSchritt(g)), bezugGanz_(periodenBezug) {}

double PeriodenLauf::fortschritt() const {
    return anteil(erledigt_, gesamt_);
}

void PeriodenLauf::rechne(std::uint64_t hoechstensSchritte) {
    // The whole-number run ignores the budget as long as it is not 0 and finishes in this call.
    if (ganz_ && hoechstensSchritte > 0 && !fertig()) {
        ganzZuEnde();
        return;
    }
    while (hoechstensSchritte > 0 && !fertig()) {
        // Checked before every slice, so a slice that stopped at the exact range hands over on the
        // next pass.
        if (schritt_.exaktAb(zustand_.x.wert())) {
            exaktZuEnde();
            return;
        }
        // A state whose values are not all doubles takes one checked step per iteration until it
        // is.
        if (!alleDoppelt(zustand_)) {
            einSchritt();
            --hoechstensSchritte;
            continue;
        }
        // The loop runs only while not fertig, so gesamt_ - erledigt_ does not wrap.
        const std::uint64_t anzahl = std::min(hoechstensSchritte, gesamt_ - erledigt_);
        // The loop returns no more than anzahl, which is at most the budget, so the subtraction
        // cannot wrap.
        hoechstensSchritte -=
            schritt_.exakt() ? schlichteSchleife<true>(anzahl) : schlichteSchleife<false>(anzahl);
    }
}

void PeriodenLauf::einSchritt() {
    GeneratorSchrittLinear(zustand_, a_, b_, M_);
    // Read before the increment, so i is the counter of the iteration just stepped.
    const double i = zaehler();
    ++erledigt_;
    if (protokoll_.offen() && i >= 1.0 && periodenRest(zustand_.x.wert(), M_) == bezug_) {
        protokoll_.melden(i);
    }
}

// The plain loop on doubles (all three values are doubles already). With
// ExaktWechsel it stops as soon as the value enters the exact range.
template <bool ExaktWechsel> std::uint64_t PeriodenLauf::schlichteSchleife(std::uint64_t anzahl) {
    // The history lives in locals during the loop and goes back into zustand_ only at the end.
    double x = zustand_.x.wert();
    double vor1 = zustand_.xVor1.wert();
    double vor2 = zustand_.xVor2.wert();
    std::uint64_t k = 0;
    bool exaktErreicht = false;
    while (k < anzahl && protokoll_.offen()) {
        if constexpr (ExaktWechsel) {
            if (schritt_.exaktAb(x)) {
                exaktErreicht = true;
                break;
            }
        }
        vor2 = vor1;
        vor1 = x;
        x = linearerSchritt(a_, b_, M_, vor1);
        // erledigt_ + k before the increment gives the same counter that einSchritt would use.
        const double i = iVon_ + static_cast<double>(erledigt_ + k);
        ++k;
        if (i >= 1.0 && schnellerRest_(x) == bezug_) {
            protokoll_.melden(i);
        }
    }
    // With the text full only the values remain.
    while (!exaktErreicht && k < anzahl) {
        if constexpr (ExaktWechsel) {
            if (schritt_.exaktAb(x)) {
                break;
            }
        }
        vor2 = vor1;
        vor1 = x;
        x = linearerSchritt(a_, b_, M_, vor1);
        ++k;
    }
    // All three values are written as doubles, which is what keeps alleDoppelt true for the next
    // slice.
    zustand_ = {Zahl::doppelt(x), Zahl::doppelt(vor1), Zahl::doppelt(vor2)};
    erledigt_ += k;
    return k;
}

void PeriodenLauf::exaktZuEnde() {
    // The lead-in steps are checked and reported one at a time like the plain loop, so no report
    // is lost before the search starts.
    for (int s = 0; s < vorlaufSchritte && !fertig(); ++s) {
        einSchritt();
    }
    if (fertig()) {
        return;
    }
    const auto wert = static_cast<std::uint64_t>(zustand_.x.wert());
    const std::uint64_t rest = gesamt_ - erledigt_;
    // Every value from here on is whole in [0, M), so periodenRest leaves it alone and
    // only a whole reference in [0, M) can match.
    if (protokoll_.offen() && schritt_.exaktAb(bezug_)) {
        rueckkehrenMelden(schritt_, wert, static_cast<std::uint64_t>(bezug_), rest,
                          zaehler() - 1.0);
    }
    // Jumping happens whether or not the text is still open, because the final values are needed
    // either way.
    springen(wert, rest);
}

// The t-th step from `wert` is iteration basis + t.
template <typename Schritt>
void PeriodenLauf::rueckkehrenMelden(const Schritt& f, std::uint64_t wert, std::uint64_t ziel,
                                     std::uint64_t rest, double basis) {
    // Like the plain loop, counters below 1 count as iterations but are not reported.
    const auto meldeFallsGezaehlt = [this, basis](std::uint64_t t) {
        const double i = basis + static_cast<double>(t);
        if (i >= 1.0) {
            protokoll_.melden(i);
        }
    };
    // A cycle holds at most M values: a first hit and the period are at most M
    // away, whatever the length of the run.
    const U128 M = f.modul();
    // M is compared in 128 bits because it can be 2^64, which no uint64 holds.
    const auto bisM = [M](std::uint64_t n) {
        return static_cast<U128>(n) < M ? n : static_cast<std::uint64_t>(M);
    };
    const std::uint64_t suchGrenze = bisM(rest);
    const Rueckkehrsuche<Schritt> suche(f, ziel, suchGrenze);
    if (const auto erster = suche.ersterTreffer(wert, suchGrenze)) {
        meldeFallsGezaehlt(*erster);
        if (protokoll_.offen()) {
            // The period is the first return of ziel to itself, searched only while the text is
            // still open.
            if (const auto periode = suche.ersterTreffer(ziel, bisM(rest - *erster))) {
                // Later hits follow at fixed distances: first hit 5, period 7 and rest 30 give
                // reports at t = 5, 12, 19 and 26.
                for (std::uint64_t t = *erster + *periode; t <= rest && protokoll_.offen();
                     t += *periode) {
                    meldeFallsGezaehlt(t);
                }
            }
        }
    }
}

void PeriodenLauf::ganzSchritt() {
    const std::uint64_t neu = ganz_->ersterSchritt(ganzWert(zustand_.x));
    schieben(zustand_, Zahl::exakt(neu));
    const double i = zaehler();
    ++erledigt_;
    // Values here are exact residues, so the match is a plain integer comparison with no remainder
    // step.
    if (protokoll_.offen() && i >= 1.0 && neu == bezugGanz_) {
        protokoll_.melden(i);
    }
}

void PeriodenLauf::ganzZuEnde() {
    for (int s = 0; s < vorlaufSchritte && !fertig(); ++s) {
        ganzSchritt();
    }
    if (fertig()) {
        return;
    }
    const GanzSchritt& f = *ganz_;
    const std::uint64_t wert = zustand_.x.ganz();
    const std::uint64_t rest = gesamt_ - erledigt_;
    // Every stepped value is a residue below the modulus, so a reference at or above it can never
    // match and the search is skipped.
    if (protokoll_.offen() && static_cast<U128>(bezugGanz_) < f.modul()) {
        rueckkehrenMelden(f, wert, bezugGanz_, rest, zaehler() - 1.0);
    }
    // With rest 10 the jump lands on f^8, and two single steps give f^9 and f^10 as the last three
    // values.
    if (rest >= 3) {
        const std::uint64_t vor2 = f.sprung(wert, rest - 2);
        const std::uint64_t vor1 = f.naechster(vor2);
        zustand_ = {Zahl::exakt(f.naechster(vor1)), Zahl::exakt(vor1), Zahl::exakt(vor2)};
    } else {
        // With fewer than three steps some of the old history stays, so each step shifts it in.
        std::uint64_t x = wert;
        for (std::uint64_t k = 0; k < rest; ++k) {
            x = f.naechster(x);
            schieben(zustand_, Zahl::exakt(x));
        }
    }
    // Setting erledigt_ to gesamt_ marks the run as fertig.
    erledigt_ = gesamt_;
}

void PeriodenLauf::springen(std::uint64_t wert, std::uint64_t anzahl) {
    if (anzahl >= 3) {
        // Same scheme as in ganzZuEnde, with the values stored as doubles for the linear state.
        const std::uint64_t vor2 = schritt_.sprung(wert, anzahl - 2);
        const std::uint64_t vor1 = schritt_.naechsterGanz(vor2);
        const std::uint64_t x = schritt_.naechsterGanz(vor1);
        zustand_ = {Zahl::doppelt(static_cast<double>(x)), Zahl::doppelt(static_cast<double>(vor1)),
                    Zahl::doppelt(static_cast<double>(vor2))};
    } else {
        for (std::uint64_t k = 0; k < anzahl; ++k) {
            wert = schritt_.naechsterGanz(wert);
            schieben(zustand_, Zahl::doppelt(static_cast<double>(wert)));
        }
    }
    erledigt_ = gesamt_;
}

// ---------------------------------------------------------------------------
// Built-in generator

namespace {

// Only multiples of 2^-24 in [0, 1) can be drawn.
bool ziehbar(float wert) {
    // 0.5 scales to 2^23, which is whole and so drawable; a value with finer bits, outside [0, 1)
    // or NaN is not, so no draw can ever equal it.
    const float skaliert = wert * 0x1p24F;
    return wert >= 0.0F && wert < 1.0F && skaliert == std::floor(skaliert);
}

} // namespace

PeriodenLaufIntern::PeriodenLaufIntern(InternerGenerator generator, Zustand start, double iVon,
                                       double iBis, float periodenBezug, std::string periodenText)
    : generator_(generator), zustand_(start), iVon_(iVon), gesamt_(anzahlIterationen(iVon, iBis)),
      bezug_(periodenBezug), bezugZiehbar_(ziehbar(periodenBezug)),
      protokoll_(std::move(periodenText)) {}

double PeriodenLaufIntern::fortschritt() const {
    return anteil(erledigt_, gesamt_);
}

void PeriodenLaufIntern::rechne(std::uint64_t hoechstensSchritte) {
    while (hoechstensSchritte > 0 && !fertig()) {
        // With the text full or the reference undrawable, no report can follow, so the remaining
        // draws are skipped in one call.
        if (!protokoll_.offen() || !bezugZiehbar_) {
            ueberspringenZuEnde();
            return;
        }
        if (!alleEinfach(zustand_)) {
            einSchritt();
            --hoechstensSchritte;
            continue;
        }
        hoechstensSchritte -= schlichteSchleife(std::min(hoechstensSchritte, gesamt_ - erledigt_));
    }
}

void PeriodenLaufIntern::einSchritt() {
    GeneratorSchrittIntern(zustand_, generator_);
    const double i = zaehler();
    ++erledigt_;
    // The value is compared in single precision, as the plain loop does.
    if (protokoll_.offen() && static_cast<float>(zustand_.x.wert()) == bezug_) {
        protokoll_.melden(i + 1.0);
    }
}

std::uint64_t PeriodenLaufIntern::schlichteSchleife(std::uint64_t anzahl) {
    auto x = static_cast<float>(zustand_.x.wert());
    auto vor1 = static_cast<float>(zustand_.xVor1.wert());
    auto vor2 = static_cast<float>(zustand_.xVor2.wert());
    std::uint64_t k = 0;
    while (k < anzahl && protokoll_.offen()) {
        vor2 = vor1;
        vor1 = x;
        x = generator_.NaechsteZahl();
        const double i = iVon_ + static_cast<double>(erledigt_ + k);
        ++k;
        if (x == bezug_) {
            protokoll_.melden(i + 1.0);
        }
    }
    // Written back as singles, which keeps alleEinfach true for the next slice.
    zustand_ = {Zahl::einfach(x), Zahl::einfach(vor1), Zahl::einfach(vor2)};
    erledigt_ += k;
    return k;
}

void PeriodenLaufIntern::ueberspringenZuEnde() {
    std::uint64_t rest = gesamt_ - erledigt_;
    // Only the last three draws matter for the final state: with rest 1000 the generator skips 997
    // draws and steps the last 3 so they shift into the history.
    if (rest > 3) {
        generator_.Ueberspringen(rest - 3);
        rest = 3;
    }
    for (std::uint64_t k = 0; k < rest; ++k) {
        GeneratorSchrittIntern(zustand_, generator_);
    }
    // Setting erledigt_ to gesamt_ marks the run as fertig.
    erledigt_ = gesamt_;
}

} // namespace tyvarin
