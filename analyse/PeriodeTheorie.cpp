#include "analyse/PeriodeTheorie.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace tyvarin {

namespace {

std::uint64_t potenz(std::uint64_t p, int e) {
    std::uint64_t q = 1;
    for (int i = 0; i < e; ++i) {
        q *= p;
    }
    return q;
}

std::uint64_t kgV(std::uint64_t x, std::uint64_t y) {
    return x / std::gcd(x, y) * y;
}

// The smallest n dividing vielfaches with erfuellt(n), given erfuellt(vielfaches) and
// that the n with erfuellt(n) are the multiples of the smallest.
std::uint64_t kleinsterTeiler(std::uint64_t vielfaches, const std::vector<PrimPotenz>& zerlegung,
                              const std::function<bool(std::uint64_t)>& erfuellt) {
    std::uint64_t n = vielfaches;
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
std::uint64_t ordnungPrimpotenz(std::uint64_t a, std::uint64_t p, int e) {
    const std::uint64_t q = potenz(p, e);
    const std::vector<PrimPotenz> z = zerlegungMitP(p, e - 1, true);
    return kleinsterTeiler(potenz(p, e - 1) * (p - 1), z,
                           [&](std::uint64_t n) { return potenzMod(a, n, q) == 1 % q; });
}

// Tail and period of x -> a*x + b modulo p^e from x; x lies in 0 .. p^e - 1.
Bahn bahnPrimpotenz(std::uint64_t a, std::uint64_t b, std::uint64_t p, int e, std::uint64_t x) {
    const std::uint64_t q = potenz(p, e);
    a %= q;
    b %= q;
    Bahn bahn;
    if (a % p == 0) {
        // The map contracts onto its one fixed point b/(1 - a); 1 - a is a unit.
        const std::uint64_t einsMinusA = (1 + q - a) % q;
        const std::uint64_t fix = mulMod(b, potenzMod(einsMinusA, q / p * (p - 1) - 1, q), q);
        std::uint64_t abstand = (x + q - fix) % q;
        while (abstand != 0) {
            abstand = mulMod(abstand, a, q);
            ++bahn.vorperiode;
        }
        return bahn;
    }
    // A bijection: no tail. x(n) - x = S(n)*w with S(n) = 1 + a + ... + a^(n-1) and
    // w = x(1) - x, so the period is the smallest n with S(n) = 0 modulo p^f.
    const std::uint64_t w = (mulMod(a, x, q) + b + q - x) % q;
    const int f = e - bewertung(w, p, e);
    if (f == 0) {
        return bahn;
    }
    const std::uint64_t qf = potenz(p, f);
    const auto summeNull = [&](std::uint64_t n) {
        return affinePotenz({a, 1}, n, qf).summand == 0;
    };
    // For a = 1 modulo p the n form p-power multiples (at most p^f); otherwise S(n) = 0
    // exactly when a^n = 1 modulo p^f, so the order divides p^(f-1)*(p - 1).
    if (a % p == 1 % p) {
        bahn.periode = kleinsterTeiler(qf, {{p, f}}, summeNull);
    } else {
        bahn.periode =
            kleinsterTeiler(potenz(p, f - 1) * (p - 1), zerlegungMitP(p, f - 1, true), summeNull);
    }
    return bahn;
}

} // namespace

std::uint64_t ordnungModulo(std::uint64_t a, const std::vector<PrimPotenz>& faktorenM) {
    std::uint64_t ordnung = 1;
    for (const PrimPotenz& f : faktorenM) {
        ordnung = kgV(ordnung, ordnungPrimpotenz(a, f.p, f.e));
    }
    return ordnung;
}

Bahn bahnBerechnen(const LcgParameter& p, const std::vector<PrimPotenz>& faktoren) {
    // A start beyond M - 1 never comes back: it is one value of the tail.
    const bool startAusserhalb = p.start >= p.M;
    const std::uint64_t x = startAusserhalb ? folgenglied(p, 1) : p.start;
    Bahn bahn;
    for (const PrimPotenz& f : faktoren) {
        const Bahn teil = bahnPrimpotenz(p.a, p.b, f.p, f.e, x % potenz(f.p, f.e));
        bahn.vorperiode = std::max(bahn.vorperiode, teil.vorperiode);
        bahn.periode = kgV(bahn.periode, teil.periode);
    }
    if (startAusserhalb) {
        ++bahn.vorperiode;
    }
    bahn.zyklusAnfang = folgenglied(p, bahn.vorperiode);
    return bahn;
}

Bahn bahnBerechnen(const LcgParameter& p) {
    return bahnBerechnen(p, primfaktoren(p.M));
}

PeriodeBericht periodeAnalysieren(const LcgParameter& p) {
    PeriodeBericht bericht;
    bericht.parameter = p;
    bericht.faktoren = primfaktoren(p.M);
    bericht.ggTaM = std::gcd(p.a % p.M, p.M);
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
        hd.ggTbM = std::gcd(p.b, p.M);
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
