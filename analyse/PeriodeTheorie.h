#pragma once

#include "analyse/Faktorisierung.h"
#include "analyse/Lcg.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tyvarin {

// Tail and period of the sequence from one start: x(vorperiode) is the first value
// that comes back, and it comes back after `periode` steps.
struct Bahn {
    std::uint64_t vorperiode = 0;   // values before the cycle, x(0) counted
    U128 periode = 1;               // up to M = 2^64
    std::uint64_t zyklusAnfang = 0; // x(vorperiode), below M
};

// The three conditions of Hull and Dobell for the full period M of a generator with
// b not divisible by M.
struct HullDobell {
    bool bTeilerfremd = false; // gcd(b, M) = 1
    U128 ggTbM = 1;
    // The smallest prime factor of M that does not divide a - 1, if any.
    std::optional<std::uint64_t> primOhneTeiler;
    bool vierTeiltM = false;
    bool vierBedingung = true; // 4 does not divide M, or 4 divides a - 1
    bool vollePeriode() const { return bTeilerfremd && !primOhneTeiler && vierBedingung; }
};

// The period explained from the factorisation of M, without stepping.
struct PeriodeBericht {
    LcgParameter parameter;
    std::vector<PrimPotenz> faktoren;     // of M
    bool multiplikativ = false;           // b divisible by M: x(n+1) = a*x(n) mod M
    std::optional<HullDobell> hullDobell; // only when not multiplikativ
    // The order of a modulo M, only when multiplikativ and gcd(a, M) = 1.
    std::optional<std::uint64_t> ordnung;
    U128 ggTaM = 1; // M itself where M divides a
    bool mPrim = false;
    bool primitivwurzel = false; // M prime and a of order M - 1
    int zweierExponent = 0;      // e where M = 2^e, else 0
    bool aDreiOderFuenfMod8 = false;
    Bahn bahn; // of the current start
};

PeriodeBericht periodeAnalysieren(const GanzGenerator& p);

// Tail and period of the start, from the factorisation of M (faktoren) by the Chinese
// remainder theorem and multiplicative orders.
Bahn bahnBerechnen(const GanzGenerator& p, const std::vector<PrimPotenz>& faktoren);
Bahn bahnBerechnen(const GanzGenerator& p);

// The order of a modulo M (gcd(a, M) = 1 required).
std::uint64_t ordnungModulo(U128 a, const std::vector<PrimPotenz>& faktorenM);

} // namespace tyvarin
