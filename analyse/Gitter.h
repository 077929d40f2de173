#pragma once

#include "analyse/Lcg.h"

#include <cstdint>
#include <vector>

namespace tyvarin {

// A family of parallel hyperplanes c·u = k + verschiebung (k whole) that holds every
// t-tuple u = (x(n), ..., x(n+t-1))/M of the cycle. The families reported are short
// vectors of a lattice of determinant at most 2^64: their entries fit 64 bits.
struct EbenenFamilie {
    std::vector<std::int64_t> c; // the dual vector, length t; first non-zero entry > 0
    double abstand = 0;          // distance of adjacent planes, 1/|c|
    std::int64_t ebenen = 0;     // planes of this family meeting the open unit cube
    double verschiebung = 0;     // the shift δ in [0, 1)
};

struct GitterZeile {
    int t = 0;
    EbenenFamilie kuerzester;     // the shortest dual vector: largest distance (spectral test)
    EbenenFamilie wenigsteEbenen; // the family with the fewest planes meeting the cube
    double schranke = 0;          // Marsaglia's bound (t!·M')^(1/t)
    double s = 0;                 // figure of merit ν_t / (γ_t^(1/2)·M'^(1/t))
};

struct GitterBericht {
    U128 modulGitter = 1;            // M' = M / gcd(M, x(1) - x(0)) on the cycle, up to 2^64
    std::uint64_t zyklusAnfang = 0;  // x(0) of the cycle: the first value after the tail
    std::vector<GitterZeile> zeilen; // t = 2 .. 6
};

// The lattice of the cycle through the start: spectral test and plane counts for
// t = 2 .. hoechstesT (at most 6). Takes a few milliseconds for M near 2^64. Throws
// std::runtime_error where the lattice library fails.
GitterBericht gitterAnalysieren(const GanzGenerator& p, int hoechstesT = 6);

// The shortest dual vector in dimension t whose first two entries are not both 0 (for
// t = 2 the shortest of all): the family whose planes cut a slice z = const in lines.
EbenenFamilie schnittFamilie(const GanzGenerator& p, int t);

// The number of planes c·u = k + δ (k whole) meeting the open unit cube, where δ is
// fixed by verschiebungNull (δ = 0) or not.
std::int64_t ebenenImWuerfel(const std::vector<std::int64_t>& c, bool verschiebungNull);

} // namespace tyvarin
