#include "generator/Generator.h"

#include "generator/Modular.h"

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
    // The state is an LCG modulo 2^64: n steps are one affine map, built by squaring.
    std::uint64_t gesamtFaktor = 1;
    std::uint64_t gesamtSumme = 0;
    std::uint64_t faktor = multiplikator;
    std::uint64_t summe = inkrement;
    while (anzahl > 0) {
        if ((anzahl & 1U) != 0) {
            gesamtFaktor *= faktor;
            gesamtSumme = gesamtSumme * faktor + summe;
        }
        summe = (faktor + 1) * summe;
        faktor *= faktor;
        anzahl >>= 1U;
    }
    zustand_ = gesamtFaktor * zustand_ + gesamtSumme;
}

LcgSchritt::LcgSchritt(double a, double b, double M) : aDoppelt_(a), bDoppelt_(b), mDoppelt_(M) {
    if (!ganzUndKlein(a) || !ganzUndKlein(b) ||
        !(M >= 1.0 && M <= exakteGrenzeDoppelt && M == std::floor(M))) {
        return;
    }
    a_ = static_cast<std::uint64_t>(a);
    b_ = static_cast<std::uint64_t>(b);
    m_ = static_cast<std::uint64_t>(M);
    // Every s = a*x + b with x in [0, M) must stay below 2^53: then the product,
    // the sum, the quotient's floor, q*M and the difference are all exact.
    if (!schrittExakt(a_, b_, m_)) {
        return;
    }
    exakt_ = true;
    if (m_ > 1) {
        const unsigned l = static_cast<unsigned>(std::bit_width(m_ - 1)); // 2^(l-1) < M <= 2^l
        verschiebung_ = l - 1;
        const U128 zaehler = static_cast<U128>(1) << (63U + l);
        kehrwert_ = static_cast<std::uint64_t>((zaehler + m_ - 1) / m_);
    }
}

std::uint64_t LcgSchritt::sprung(std::uint64_t x, std::uint64_t n) const {
    return anwenden(potenz(n), x, m_);
}

} // namespace tyvarin
