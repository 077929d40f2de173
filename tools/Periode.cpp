#include "tools/Periode.h"

#include "generator/Modular.h"
#include "settings/ZahlText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace tyvarin {

namespace {

// Single steps before the exact path searches: afterwards every value lies on its
// cycle. The image of f^k is a coset of gcd(a^k, M)*Z/M; it stops shrinking once
// gcd(a^k, M) does, after at most log2(M) <= 53 steps, and from then on f permutes it.
constexpr int vorlaufSchritte = 64;

// The number of iterations of "for i = iVon to iBis".
std::uint64_t anzahlIterationen(double iVon, double iBis) {
    if (!(iBis >= iVon)) {
        return 0;
    }
    const double abstand = std::floor(iBis - iVon);
    constexpr double obergrenze = 0x1p62;
    if (!(abstand < obergrenze)) {
        return static_cast<std::uint64_t>(obergrenze);
    }
    return static_cast<std::uint64_t>(abstand) + 1;
}

bool alleDoppelt(const Zustand& z) {
    return z.x.typ() == ZahlTyp::Doppelt && z.xVor1.typ() == ZahlTyp::Doppelt &&
           z.xVor2.typ() == ZahlTyp::Doppelt;
}

bool alleEinfach(const Zustand& z) {
    return z.x.typ() == ZahlTyp::Einfach && z.xVor1.typ() == ZahlTyp::Einfach &&
           z.xVor2.typ() == ZahlTyp::Einfach;
}

void schieben(Zustand& z, Zahl neu) {
    z.xVor2 = z.xVor1;
    z.xVor1 = z.x;
    z.x = neu;
}

double anteil(std::uint64_t erledigt, std::uint64_t gesamt) {
    return gesamt == 0 ? 1.0 : static_cast<double>(erledigt) / static_cast<double>(gesamt);
}

// Where does the orbit of a value under the exact step reach `ziel`? A baby-step
// giant-step search: the table holds f^k(ziel) for k < m; the giant steps apply f^m
// to the start, and f^(j*m)(von) = f^k(ziel) points at t = j*m - k. The start must
// lie on its cycle: then a match proves a hit if `ziel` lies on that cycle too,
// and a match that fails the check proves that `ziel` is never reached.
class Rueckkehrsuche final {
public:
    Rueckkehrsuche(const LcgSchritt& f, std::uint64_t ziel, std::uint64_t grenze)
        : f_(f), ziel_(ziel) {
        constexpr std::uint64_t groessteTafel = std::uint64_t{1} << 20U;
        auto m = static_cast<std::uint64_t>(std::ceil(std::sqrt(static_cast<double>(grenze))));
        m_ = std::clamp<std::uint64_t>(m, 1, groessteTafel);

        tafel_.reserve(m_);
        std::uint64_t wert = ziel;
        for (std::uint64_t k = 0; k < m_; ++k) {
            tafel_.emplace_back(wert, k);
            wert = f_.naechsterGanz(wert);
            if (wert == ziel) {
                zyklus_ = k + 1; // the table holds the whole cycle of `ziel`
                break;
            }
        }
        std::sort(tafel_.begin(), tafel_.end());

        const AffineAbbildung riese = f_.potenz(m_);
        riesenFaktor_ = riese.faktor;
        riesenSumme_ = riese.summand;
    }

    // The smallest t in [1, grenze] with f^t(von) == ziel, if there is one.
    std::optional<std::uint64_t> ersterTreffer(std::uint64_t von, std::uint64_t grenze) const {
        if (grenze == 0) {
            return std::nullopt;
        }
        if (zyklus_ > 0) {
            const auto k = stelle(von);
            if (!k) {
                return std::nullopt;
            }
            const std::uint64_t t = *k == 0 ? zyklus_ : zyklus_ - *k;
            return t <= grenze ? std::optional(t) : std::nullopt;
        }
        const std::uint64_t riesenSchritte = grenze / m_ + 1;
        std::uint64_t wert = von;
        for (std::uint64_t j = 1; j <= riesenSchritte; ++j) {
            wert = riesenSchritt(wert);
            if (const auto k = stelle(wert)) {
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
    std::optional<std::uint64_t> stelle(std::uint64_t wert) const {
        const auto it =
            std::lower_bound(tafel_.begin(), tafel_.end(), std::pair(wert, std::uint64_t{0}));
        if (it == tafel_.end() || it->first != wert) {
            return std::nullopt;
        }
        return it->second;
    }

    std::uint64_t riesenSchritt(std::uint64_t wert) const {
        const U128 s = static_cast<U128>(riesenFaktor_) * wert + riesenSumme_;
        return static_cast<std::uint64_t>(s % f_.modul());
    }

    const LcgSchritt& f_;
    std::uint64_t ziel_;
    std::uint64_t m_ = 1;
    std::uint64_t zyklus_ = 0;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> tafel_;
    std::uint64_t riesenFaktor_ = 0;
    std::uint64_t riesenSumme_ = 0;
};

} // namespace

void periodenMeldungAnhaengen(std::string& text, double zaehler) {
    text += ZahlText(zaehler);
    text += "\r\n";
    if (periodenTextVoll(text)) {
        text += "usw.";
    }
}

double periodenBezugLinear(double a, double b, double M, std::int32_t startGanz) {
    const double s = a * static_cast<double>(startGanz) + b;
    return s - std::floor(s / M) * M;
}

PeriodenErgebnis periodenLaufSchlicht(double a, double b, double M, Zustand start, double iVon,
                                      double iBis, double periodenBezug, std::string periodenText) {
    PeriodenErgebnis e{start, std::move(periodenText), 0};
    for (double i = iVon; i <= iBis; i += 1.0) {
        GeneratorSchrittLinear(e.zustand, a, b, M);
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

double PeriodenLauf::fortschritt() const {
    return anteil(erledigt_, gesamt_);
}

void PeriodenLauf::rechne(std::uint64_t hoechstensSchritte) {
    while (hoechstensSchritte > 0 && !fertig()) {
        if (schritt_.exaktAb(zustand_.x.wert())) {
            exaktZuEnde();
            return;
        }
        if (!alleDoppelt(zustand_)) {
            einSchritt();
            --hoechstensSchritte;
            continue;
        }
        const std::uint64_t anzahl = std::min(hoechstensSchritte, gesamt_ - erledigt_);
        hoechstensSchritte -=
            schritt_.exakt() ? schlichteSchleife<true>(anzahl) : schlichteSchleife<false>(anzahl);
    }
}

void PeriodenLauf::einSchritt() {
    GeneratorSchrittLinear(zustand_, a_, b_, M_);
    const double i = zaehler();
    ++erledigt_;
    if (protokoll_.offen() && i >= 1.0 && periodenRest(zustand_.x.wert(), M_) == bezug_) {
        protokoll_.melden(i);
    }
}

// The plain loop on doubles (all three values are doubles already). With
// ExaktWechsel it stops as soon as the value enters the exact range.
template <bool ExaktWechsel> std::uint64_t PeriodenLauf::schlichteSchleife(std::uint64_t anzahl) {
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
    zustand_ = {Zahl::doppelt(x), Zahl::doppelt(vor1), Zahl::doppelt(vor2)};
    erledigt_ += k;
    return k;
}

void PeriodenLauf::exaktZuEnde() {
    for (int s = 0; s < vorlaufSchritte && !fertig(); ++s) {
        einSchritt();
    }
    if (fertig()) {
        return;
    }
    const auto wert = static_cast<std::uint64_t>(zustand_.x.wert());
    const std::uint64_t rest = gesamt_ - erledigt_;
    // The t-th step from here is iteration basis + t. Every value from here on is
    // whole in [0, M), so periodenRest leaves it alone and only a whole reference
    // in [0, M) can match.
    const double basis = zaehler() - 1.0;
    const auto meldeFallsGezaehlt = [this, basis](std::uint64_t t) {
        const double i = basis + static_cast<double>(t);
        if (i >= 1.0) {
            protokoll_.melden(i);
        }
    };
    if (protokoll_.offen() && schritt_.exaktAb(bezug_)) {
        const auto ziel = static_cast<std::uint64_t>(bezug_);
        // A cycle holds at most M values: a first hit and the period are at most M
        // away, whatever the length of the run.
        const std::uint64_t M = schritt_.modul();
        const std::uint64_t suchGrenze = std::min(rest, M);
        const Rueckkehrsuche suche(schritt_, ziel, suchGrenze);
        if (const auto erster = suche.ersterTreffer(wert, suchGrenze)) {
            meldeFallsGezaehlt(*erster);
            if (protokoll_.offen()) {
                if (const auto periode = suche.ersterTreffer(ziel, std::min(rest - *erster, M))) {
                    for (std::uint64_t t = *erster + *periode; t <= rest && protokoll_.offen();
                         t += *periode) {
                        meldeFallsGezaehlt(t);
                    }
                }
            }
        }
    }
    springen(wert, rest);
}

void PeriodenLauf::springen(std::uint64_t wert, std::uint64_t anzahl) {
    if (anzahl >= 3) {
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
    zustand_ = {Zahl::einfach(x), Zahl::einfach(vor1), Zahl::einfach(vor2)};
    erledigt_ += k;
    return k;
}

void PeriodenLaufIntern::ueberspringenZuEnde() {
    std::uint64_t rest = gesamt_ - erledigt_;
    if (rest > 3) {
        generator_.Ueberspringen(rest - 3);
        rest = 3;
    }
    for (std::uint64_t k = 0; k < rest; ++k) {
        GeneratorSchrittIntern(zustand_, generator_);
    }
    erledigt_ = gesamt_;
}

} // namespace tyvarin
