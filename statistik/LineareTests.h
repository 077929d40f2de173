#pragma once

#include "statistik/Ergebnis.h"
#include "statistik/Strom.h"

#include <cstdint>
#include <functional>
#include <span>

namespace tyvarin::statistik {

// The tests that see a generator's linearity over GF(2): a shift-register
// generator (xorshift, Tausworthe, the Mersenne Twister) makes every output bit a
// linear function of its state bits, which a random sequence is not.

// Linear complexity: n bits (s bits of each number after r dropped, n rounded down
// to a multiple of s) go through Berlekamp and Massey's algorithm. For a random
// sequence the complexity L(k) of the first k bits follows k/2 in jumps; a
// generator with k state bits stops jumping once L = k. Two statistics as the
// reference library's LinearComp: the number of jumps (normal, from its exact mean
// and variance) and the sizes of the jumps (chi-square, sizes 1, 2, … and "M0 or
// more", M0 = floor(log2(mean jumps / 10))). The size test needs M0 >= 2.
struct LineareKomplexitaetParameter {
    std::int64_t n = 120'000;
    int r = 0;
    int s = 1;
};
TestErgebnis lineareKomplexitaet(const Strom& strom, const LineareKomplexitaetParameter& p,
                                 const Steuerung& steuerung = {});

// The linear complexity profile of bits[0..n): the complexity after the last bit,
// and the sizes of its jumps in order. `pruefen` is called now and then (it may
// throw to end the work).
struct KomplexitaetsProfil {
    std::int64_t komplexitaet = 0;
    std::vector<std::int64_t> spruenge;
};
KomplexitaetsProfil berlekampMassey(std::span<const std::uint8_t> bits,
                                    const std::function<void()>& pruefen = {});

// The rank over GF(2) of a matrix of `zeilen` rows of `woerter` 64-bit words each,
// row after row in `matrix` (changed in place). `pruefen` is called every 64 columns.
int bitmatrixRang(std::span<std::uint64_t> matrix, int zeilen, int woerter,
                  const std::function<void()>& pruefen = {});

} // namespace tyvarin::statistik
