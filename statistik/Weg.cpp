#include "statistik/Weg.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tyvarin::statistik {

namespace {

std::size_t idx(long long i) {
    return static_cast<std::size_t>(i);
}

} // namespace

// What a piece of 2, 4, 6 or 8 steps does, by the piece's length (k = steps / 2 -
// 1) and its bits, highest first:
// - form: its end and its highest point, from where it begins; they do not depend
//   on where that is, so the chain from piece to piece is one addition;
// - zaehler: by where it begins (the "Lage"), bits 0-9 odd steps above 0, 10-19
//   returns to 0, 20-29 sign changes (fields wide enough to add the words of many
//   pieces and take the sums apart once).
// The Lage: 0..3 at -8..-2; 4, 5, 6 at 0 after an odd step below 0, at the start,
// after an odd step above 0; 7..10 at 2..8; 11 at -10 or below; 12 at 10 or above.
// A piece begins after an even number of steps, so at an even position; away
// from 0 (at 2 or more) the odd step before lies on the same side.
struct WegTabellen {
    struct Form {
        std::int8_t netto;
        std::int8_t hoechste;
    };
    static constexpr int lagen = 13;
    std::array<std::array<Form, 256>, 4> form{};
    std::array<std::array<std::array<std::uint32_t, 256>, lagen>, 4> zaehler{};
    // The Lage at position p (clamped to [-10, 10]) after an odd step with sign v:
    // index (p + 10) * 3 + v + 1.
    std::array<std::uint8_t, 21 * 3> lage{};

    static int lageVon(int p, int v) {
        if (p <= -10) {
            return 11;
        }
        if (p >= 10) {
            return 12;
        }
        if (p == 0) {
            return 5 + v;
        }
        return (p + 8) / 2 + (p > 0 ? 2 : 0);
    }

    WegTabellen() {
        for (int p = -10; p <= 10; ++p) {
            for (int v = -1; v <= 1; ++v) {
                lage[idx((p + 10) * 3 + v + 1)] = static_cast<std::uint8_t>(lageVon(p, v));
            }
        }
        for (int k = 0; k < 4; ++k) {
            const int laenge = 2 * k + 2;
            for (unsigned bits = 0; bits < (1U << static_cast<unsigned>(laenge)); ++bits) {
                for (int z = 0; z < lagen; ++z) {
                    // A walk that stands where the Lage says, after an even number of steps.
                    Weg w;
                    w.schritt_ = 2;
                    w.position_ = z <= 3 ? 2 * z - 8 : z <= 6 ? 0 : z <= 10 ? 2 * z - 12 : 0;
                    w.position_ = z == 11 ? -10 : z == 12 ? 10 : w.position_;
                    w.vorher_ = z >= 4 && z <= 6 ? z - 5 : (w.position_ > 0 ? 1 : -1);
                    if (w.vorher_ == 0) {
                        w.schritt_ = 0; // only the start has no odd step before
                    }
                    const int anfang = w.position_;
                    w.maximum_ = anfang - 100;
                    for (int b = laenge - 1; b >= 0; --b) {
                        w.schritt(((bits >> static_cast<unsigned>(b)) & 1U) != 0);
                    }
                    form[idx(k)][bits] = {static_cast<std::int8_t>(w.position_ - anfang),
                                          static_cast<std::int8_t>(w.maximum_ - anfang)};
                    zaehler[idx(k)][idx(z)][bits] = static_cast<std::uint32_t>(
                        w.positiv_ | (w.rueckkehr_ << 10) | (w.wechsel_ << 20));
                }
            }
        }
    }
};

namespace {
const WegTabellen& wegTabellen() {
    static const WegTabellen tabellen;
    return tabellen;
}
} // namespace

void Weg::schritt(bool eins) {
    ++schritt_;
    position_ += eins ? 1 : -1;
    maximum_ = std::max(maximum_, position_);
    rueckkehr_ += position_ == 0 ? 1 : 0;
    // After an odd step the position is odd: J and C look only there.
    if ((schritt_ & 1) != 0) {
        positiv_ += position_ > 0 ? 1 : 0;
        wechsel_ += position_ * vorher_ < 0 ? 1 : 0;
        vorher_ = position_;
    }
}

void Weg::gehen(std::uint64_t bits, int anzahl) {
    int rest = anzahl;
    if ((schritt_ & 1) != 0 && rest > 0) {
        --rest;
        schritt(((bits >> static_cast<unsigned>(rest)) & 1U) != 0);
    }
    if (rest >= 2) {
        // The chain from piece to piece is only the position. The Lage at 0 needs
        // the sign of the odd step before: after a piece, the opposite of its last
        // step.
        const WegTabellen& t = wegTabellen();
        int position = position_, maximum = maximum_;
        unsigned vorzeichen = (vorher_ > 0 ? 2U : 0U) + (vorher_ == 0 ? 1U : 0U);
        unsigned letztes = 0;
        std::uint32_t zaehler = 0;
        auto stueck = [&](int laenge, unsigned stueckBits) {
            const auto k = idx(laenge / 2 - 1);
            const auto z = t.lage[idx((std::clamp(position, -10, 10) + 10) * 3) + vorzeichen];
            zaehler += t.zaehler[k][z][stueckBits];
            const WegTabellen::Form f = t.form[k][stueckBits];
            maximum = std::max(maximum, position + f.hoechste);
            position += f.netto;
            letztes = stueckBits & 1U;
            vorzeichen = 2U - 2U * letztes;
        };
        const int anfang = rest;
        for (; rest >= 8; rest -= 8) {
            stueck(8, static_cast<unsigned>(bits >> static_cast<unsigned>(rest - 8)) & 0xFFU);
        }
        if (rest >= 2) {
            const int laenge = rest & ~1;
            rest -= laenge;
            stueck(laenge, static_cast<unsigned>(bits >> static_cast<unsigned>(rest)) &
                               ((1U << static_cast<unsigned>(laenge)) - 1));
        }
        schritt_ += anfang - rest;
        position_ = position;
        vorher_ = position + (letztes != 0 ? -1 : 1);
        maximum_ = maximum;
        positiv_ += static_cast<int>(zaehler & 0x3FFU);
        rueckkehr_ += static_cast<int>((zaehler >> 10U) & 0x3FFU);
        wechsel_ += static_cast<int>((zaehler >> 20U) & 0x3FFU);
    }
    if (rest == 1) {
        schritt((bits & 1U) != 0);
    }
}

} // namespace tyvarin::statistik
