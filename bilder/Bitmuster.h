#pragma once

#include "generator/GanzGenerator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tyvarin {

// The values whose bits the picture "Bitmuster" shows, one row per step: x(1), x(2), …
// of the linear generator, or the 32-bit output words of the built-in one.
struct BitFolge {
    int bits = 1; // columns: from bit bits-1 on the left to bit 0
    std::vector<std::uint64_t> werte;
};

// x(1) … x(schritte) in exact integer arithmetic (128-bit products), for every M up to
// 2^64; the bits of M - 1 make the columns (at least one).
BitFolge bitFolgeLinear(const GanzGenerator& g, std::size_t schritte);

// The first `schritte` output words of the built-in generator reset and seeded with
// `saat`, as a run of the list or graphics command starts it.
BitFolge bitFolgeIntern(double saat, std::size_t schritte);

// e where M = 2^e.
std::optional<int> zweierExponent(U128 M);

// For M = 2^e: the period of the sequence of bit k of x(1), x(2), … (from where it has
// become periodic) for k = 0 … anzahl-1, anzahl at most e and at most 20. Bit k depends
// only on x mod 2^(k+1), itself a generator modulo 2^(k+1), whose cycle is stepped
// through once; the bit's period divides that cycle's length.
std::vector<std::uint64_t> bitPerioden(const GanzGenerator& g, int anzahl);

// The column bands of the picture across a width in pixels, less a free edge each side:
// bit k fills the pixels links + (bits-1-k)·band … + band-1-luecke, whole pixels, the
// bands centred; a gap of one pixel right of each band where they are 4 pixels or wider.
struct BitSpalten {
    double links = 0;
    double band = 1;
    double luecke = 0;
    double anfang(int bit, int bits) const { return links + (bits - 1 - bit) * band; }
};
BitSpalten bitSpalten(double breite, int bits, double rand);

// How many of the lowest bits the picture lists with their periods.
inline constexpr int gelisteteBits = 8;

// The text beneath the picture: "Bit 0: Periode 2, Bit 1: Periode 4, …" for M = 2^e, a
// sentence on the missing short periods otherwise.
std::string bitPeriodenZeile(const GanzGenerator& g);

// The text beneath the picture of the built-in generator.
inline constexpr const char* internBitsZeile =
    "32 Bits je Ausgabewort, keine kurzen Perioden der Bits";

} // namespace tyvarin
