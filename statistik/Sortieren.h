#pragma once

#include <cstdint>
#include <span>

namespace tyvarin::statistik {

// Sorts in place by the `bits` low bits of each value (least significant digit
// first); `hilf` is scratch space of the same size. Doubles sort by their bit
// pattern, which orders values >= 0 as numbers.
void radixSortieren(std::span<std::uint64_t> werte, std::span<std::uint64_t> hilf, int bits);
void radixSortieren(std::span<double> werte, std::span<double> hilf);

// How many values equal the one before them once equal values stand together
// (the number of values less the number of different ones), by the `bits` low
// bits. The values are reordered; `hilf` is scratch space of the same size.
std::int64_t gleicheNachbarn(std::span<std::uint64_t> werte, std::span<std::uint64_t> hilf,
                             int bits);

} // namespace tyvarin::statistik
