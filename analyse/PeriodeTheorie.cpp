#include "analyse/PeriodeTheorie.h"

#include <algorithm>
#include <functional>

namespace tyvarin {

namespace {

// p^e for a prime power that divides M: at most 2^64.
U128 potenz(std::uint64_t p, int e) {
    U128 q = 1;
    for (int i = 0; i < e; ++i) {
        q *= p;
    }
    return q;
}

U128 kgV(U128 x, U128 y) {
    return x / ggT(x, y) * y;
}

// The smallest n dividing vielfaches with erfuellt(n), given erfuellt(vielfaches) and
// that the n with erfuellt(n) are the multiples of the smallest.
U128 kleinsterTeiler(U128 vielfaches, const std::vector<PrimPotenz>& zerlegung,
                     const std::function<bool(U128)>& erfuellt) {
    U128 n = vielfaches;
    for (const PrimPotenz& f : zerlegung) {
        for (int i = 0; i < f.e && n % f.p == 0 && erfuellt(n / f.p); ++i) {
            n /= f.p;
        }
    }
    return n;
}

// The factorisation of p^f * (p - 1) for f >= 0.
std::vector<PrimPotenz> zerlegungMitP(std::uint64_t p, int f, bool mitPMinusEins) {
    std::vector<PrimPotenz> z = mitPMinusEins ? primfaktoren(p - 1) : std::vector<PrimPotenz>{};
    if (f > 0) {
        z.push_back({p, f});
    }
    return z;
}

int bewertung(std::uint64_t x, std::uint64_t p, int hoechstens) {
    int v = 0;
    while (v < hoechstens && x % p == 0) {
        x /= p;
        ++v;
    }
    return v;
}

// The order of a modulo p^e (a not divisible by p).
std::uint64_t ordnungPrimpotenz(U128 a, std::uint64_t p, int e) {
    const Restklassen q(potenz(p, e));
    const std::uint64_t basis = q.rest(a);
    const std::vector<PrimPotenz> z = zerlegungMitP(p, e - 1, true);
    // The order divides p^(e-1)*(p - 1) < 2^64.
    return static_cast<std::uint64_t>(kleinsterTeiler(
        potenz(p, e - 1) * (p - 1), z, [&](U128 n) { return q.potenz(basis, n) == q.rest(1); }));
}

// Tail and period of x -> a*x + b modulo p^e from x; x lies in 0 .. p^e - 1.
Bahn bahnPrimpotenz(U128 aGanz, U128 bGanz, std::uint64_t p, int e, std::uint64_t x) {
    const Restklassen q(potenz(p, e));
    const std::uint64_t a = q.rest(aGanz);
    const std::uint64_t b = q.rest(bGanz);
    Bahn bahn;
    if (a % p == 0) {
        // The map contracts onto its one fixed point b/(1 - a); 1 - a is a unit.
        const std::uint64_t einsMinusA = q.differenz(q.rest(1), a);
        const U128 einheiten = q.modul() / p * (p - 1);
        const std::uint64_t fix = q.produkt(b, q.potenz(einsMinusA, einheiten - 1));
        std::uint64_t abstand = q.differenz(x, fix);
        while (abstand != 0) {
            abstand = q.produkt(abstand, a);
            ++bahn.vorperiode;
        }
        return bahn;
    }
    // A bijection: no tail. x(n) - x = S(n)*w with S(n) = 1 + a + ... + a^(n-1) and
    // w = x(1) - x, so the period is the smallest n with S(n) = 0 modulo p^f.
    const std::uint64_t w = q.differenz(q.summe(q.produkt(a, x), b), x);
    const int f = e - bewertung(w, p, e);
    if (f == 0) {
        return bahn;
    }
    const Restklassen qf(potenz(p, f));
    const auto summeNull = [&](U128 n) { return qf.affinePotenz({a, 1}, n).summand == 0; };
    // For a = 1 modulo p the n form p-power multiples (at most p^f); otherwise S(n) = 0
    // exactly when a^n = 1 modulo p^f, so the order divides p^(f-1)*(p - 1).
    if (a % p == 1 % p) {
        bahn.periode = kleinsterTeiler(qf.modul(), {{p, f}}, summeNull);
    } else {
        bahn.periode =
            kleinsterTeiler(potenz(p, f - 1) * (p - 1), zerlegungMitP(p, f - 1, true), summeNull);
    }
    return bahn;
}

} // namespace

std::uint64_t ordnungModulo(U128 a, const std::vector<PrimPotenz>& faktorenM) {
    // The order divides Carmichael's λ(M) < 2^64.
    U128 ordnung = 1;
    for (const PrimPotenz& f : faktorenM) {
        ordnung = kgV(ordnung, ordnungPrimpotenz(a, f.p, f.e));
    }
    return static_cast<std::uint64_t>(ordnung);
}

Bahn bahnBerechnen(const GanzGenerator& p, const std::vector<PrimPotenz>& faktoren) {
    // A start beyond M - 1 never comes back: it is one value of the tail.
    const bool startAusserhalb = p.start >= p.M;
    const auto x = static_cast<std::uint64_t>(startAusserhalb ? folgenglied(p, 1) : p.start);
    Bahn bahn;
    for (const PrimPotenz& f : faktoren) {
        const Bahn teil =
            bahnPrimpotenz(p.a, p.b, f.p, f.e, static_cast<std::uint64_t>(x % potenz(f.p, f.e)));
        bahn.vorperiode = std::max(bahn.vorperiode, teil.vorperiode);
        bahn.periode = kgV(bahn.periode, teil.periode);
    }
    if (startAusserhalb) {
        ++bahn.vorperiode;
    }
    bahn.zyklusAnfang = static_cast<std::uint64_t>(folgenglied(p, bahn.vorperiode));
    return bahn;
}

Bahn bahnBerechnen(const GanzGenerator& p) {
    return bahnBerechnen(p, primfaktoren(p.M));
}

PeriodeBericht periodeAnalysieren(const GanzGenerator& p) {
    PeriodeBericht bericht;
    bericht.parameter = p;
    bericht.faktoren = primfaktoren(p.M);
    bericht.ggTaM = ggT(p.a % p.M, p.M);
    bericht.multiplikativ = p.b % p.M == 0;
    bericht.mPrim = bericht.faktoren.size() == 1 && bericht.faktoren[0].e == 1;
    if (bericht.faktoren.size() == 1 && bericht.faktoren[0].p == 2) {
        bericht.zweierExponent = bericht.faktoren[0].e;
    }
    bericht.aDreiOderFuenfMod8 = p.a % 8 == 3 || p.a % 8 == 5;
    if (bericht.multiplikativ) {
        if (bericht.ggTaM == 1) {
            bericht.ordnung = ordnungModulo(p.a, bericht.faktoren);
            bericht.primitivwurzel = bericht.mPrim && *bericht.ordnung == p.M - 1;
        }
    } else {
        HullDobell hd;
        hd.ggTbM = ggT(p.b % p.M, p.M);
        hd.bTeilerfremd = hd.ggTbM == 1;
        for (const PrimPotenz& f : bericht.faktoren) {
            if (p.a % f.p != 1 % f.p) {
                hd.primOhneTeiler = f.p;
                break;
            }
        }
        hd.vierTeiltM = p.M % 4 == 0;
        hd.vierBedingung = !hd.vierTeiltM || p.a % 4 == 1;
        bericht.hullDobell = hd;
    }
    bericht.bahn = bahnBerechnen(p, bericht.faktoren);
    return bericht;
}

} // namespace tyvarin
