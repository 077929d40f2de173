#include "generator/Generator.h"

namespace tyvarin {

namespace {

// Whole numbers in [0, 2^53) convert to integers exactly.
bool ganzUndKlein(double v) {
    return v >= 0.0 && v < exakteGrenzeDoppelt && v == std::floor(v);
}

// splitmix64: spreads every bit of the input over the whole output.
std::uint64_t durchmischen(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31U);
}

} // namespace

void InternerGenerator::Saeen(double saat) {
    // The usual PCG seeding: one step from 0, add the seed, one more step.
    zustand_ = inkrement;
    zustand_ += durchmischen(std::bit_cast<std::uint64_t>(saat));
    zustand_ = zustand_ * multiplikator + inkrement;
}

void InternerGenerator::Ueberspringen(std::uint64_t anzahl) {
    // The state is an LCG modulo 2^64.
    zustand_ = GanzSchritt(multiplikator, inkrement, zweiHoch64).sprung(zustand_, anzahl);
}

LcgSchritt::LcgSchritt(double a, double b, double M) : aDoppelt_(a), bDoppelt_(b), mDoppelt_(M) {
    if (!ganzUndKlein(a) || !ganzUndKlein(b) ||
        !(M >= 1.0 && M <= exakteGrenzeDoppelt && M == std::floor(M))) {
        return;
    }
    const auto ganzA = static_cast<std::uint64_t>(a);
    const auto ganzB = static_cast<std::uint64_t>(b);
    const auto ganzM = static_cast<std::uint64_t>(M);
    // Every s = a*x + b with x in [0, M) must stay below 2^53: then the product,
    // the sum, the quotient's floor, q*M and the difference are all exact.
    if (!schrittExakt(ganzA, ganzB, ganzM)) {
        return;
    }
    exakt_ = true;
    ganz_ = GanzSchritt(ganzA, ganzB, ganzM);
}

} // namespace tyvarin
