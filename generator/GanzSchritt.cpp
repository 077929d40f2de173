#include "generator/GanzSchritt.h"

#include "generator/GanzLesen.h"

namespace tyvarin {

GanzSchritt::GanzSchritt(U128 a, U128 b, U128 M) : m_(M == 0 ? 1 : M) {
    a_ = static_cast<std::uint64_t>(a % m_);
    b_ = static_cast<std::uint64_t>(b % m_);
    if ((m_ & (m_ - 1)) == 0) {
        art_ = Art::Maske;
        maske_ = static_cast<std::uint64_t>(m_ - 1); // 2^64 - 1 for M = 2^64
        return;
    }
    m64_ = static_cast<std::uint64_t>(m_);
    const U128 groesstesS = static_cast<U128>(a_) * (m64_ - 1) + b_;
    if ((m64_ & (m64_ + 1)) == 0 && m64_ != ~std::uint64_t{0} && groesstesS < zweiHoch64) {
        // M = 2^k - 1 with 2 <= k <= 63. s <= M*(M-1) gives s >> k <= M - 1, so the fold
        // (s & M) + (s >> k) lies below 2M.
        art_ = Art::Mersenne;
        verschiebung_ = static_cast<unsigned>(std::bit_width(m64_));
        return;
    }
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

AffineAbbildung GanzSchritt::potenz(U128 n) const {
    // The map applied n times, composed by squaring; the result and the square commute,
    // since both are powers of the same map.
    AffineAbbildung gesamt{static_cast<std::uint64_t>(1 % m_), 0};
    AffineAbbildung quadrat{a_, b_};
    while (n > 0) {
        if ((n & 1U) != 0) {
            gesamt = {anwenden({quadrat.faktor, 0}, gesamt.faktor),
                      anwenden(quadrat, gesamt.summand)};
        }
        quadrat = {anwenden({quadrat.faktor, 0}, quadrat.faktor),
                   anwenden(quadrat, quadrat.summand)};
        n >>= 1U;
    }
    return gesamt;
}

std::string GanzSchritt::beschreibung() const {
    return "x(n+1) = (" + ganzText(a_) + "·x(n) + " + ganzText(b_) + ") mod " + ganzText(m_);
}

} // namespace tyvarin
