#include "generator/GanzSchritt.h"

namespace tyvarin {

GanzSchritt::GanzSchritt(const GanzGenerator& g) : m_(g.M == 0 ? 1 : g.M) {
    a_ = static_cast<std::uint64_t>(g.a % m_);
    b_ = static_cast<std::uint64_t>(g.b % m_);
    if ((m_ & (m_ - 1)) == 0) {
        art_ = Art::Maske;
        maske_ = static_cast<std::uint64_t>(m_ - 1); // 2^64 - 1 for M = 2^64
        return;
    }
    m64_ = static_cast<std::uint64_t>(m_);
    const U128 groesstesS = static_cast<U128>(a_) * (m64_ - 1) + b_;
    if (groesstesS < (U128{1} << 63U)) {
        // s mod M for s < 2^63: q = floor(s * kehrwert / 2^(63 + l)) with
        // kehrwert = ceil(2^(63 + l) / M) and 2^(l-1) < M <= 2^l.
        art_ = Art::Klein;
        const auto l = static_cast<unsigned>(std::bit_width(m64_ - 1));
        verschiebung_ = l - 1;
        kehrwert_ = static_cast<std::uint64_t>(((U128{1} << (63U + l)) + m64_ - 1) / m64_);
        return;
    }
    art_ = Art::Gross;
    verschiebung_ = static_cast<unsigned>(std::countl_zero(m64_));
    normiert_ = m64_ << verschiebung_;
    // v = floor((2^128 - 1) / d) - 2^64, which fits 64 bits for a normalised d.
    const U128 alleEinsen = ~U128{0};
    kehrwert_ = static_cast<std::uint64_t>(alleEinsen / normiert_);
}

std::uint64_t GanzSchritt::affin(std::uint64_t faktor, std::uint64_t summand,
                                 std::uint64_t x) const {
    return static_cast<std::uint64_t>((static_cast<U128>(faktor) * x + summand) % m_);
}

std::uint64_t GanzSchritt::sprung(std::uint64_t x, std::uint64_t n) const {
    // The map x -> f*x + s applied n times, composed by squaring.
    std::uint64_t gesamtFaktor = static_cast<std::uint64_t>(1 % m_);
    std::uint64_t gesamtSumme = 0;
    std::uint64_t faktor = a_;
    std::uint64_t summe = b_;
    while (n > 0) {
        if ((n & 1U) != 0) {
            gesamtFaktor = affin(faktor, 0, gesamtFaktor);
            gesamtSumme = affin(faktor, summe, gesamtSumme);
        }
        summe = affin(faktor, summe, summe);
        faktor = affin(faktor, 0, faktor);
        n >>= 1U;
    }
    return affin(gesamtFaktor, gesamtSumme, x);
}

} // namespace tyvarin
