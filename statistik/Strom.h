#pragma once

#include "familien/Familien.h"
#include "generator/GanzGenerator.h"
#include "generator/GanzSchritt.h"
#include "generator/Generator.h"

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>

namespace tyvarin::statistik {

// The numbers a statistical test reads: u(1), u(2), … in [0, 1).
// - Linear generator: u(i) = x(i) * (1/M) in double arithmetic, 1/M the double
//   nearest to it, as the reference library computes it; x(i) by exact integer
//   steps (128-bit products) for every M up to 2^64. Where the product rounds to 1
//   (M above 2^53), u is the largest double below 1. x(0), the start value, is not
//   read.
// - "intern": the built-in generator seeded from the seed as the window seeds it,
//   each full 32-bit output word / 2^32.
// - A family of familien/: u by the family's rule.
// A copy continues independently; ueberspringen(n) skips n numbers in O(log n)
// (a family without a jump ahead steps them).
class Strom final {
public:
    // a, b and the start are reduced modulo M; M = 0 reads as 1.
    static Strom linear(const GanzGenerator& g);
    static Strom intern(double saat);
    static Strom familie(const familien::Einstellung& einstellung);

    double naechste() {
        if (linear_) {
            x_ = schritt_.naechster(x_);
            return alsZahl(x_);
        }
        if (familie_.generator) {
            return familie_.generator->naechste();
        }
        return static_cast<double>(intern_.NaechstesWort()) * 0x1p-32;
    }

    // The next ziel.size() numbers; a long block over both cores where allowed.
    void fuellen(std::span<double> ziel, bool zweiKerne = true);

    // The same as n calls of naechste.
    void ueberspringen(std::uint64_t n);

    // The stream jumps ahead in O(log n): not so a family, whose generator steps.
    bool springt() const { return !familie_.generator; }
    // Fills ziel on the stream's helper thread (on one core) while the caller goes on:
    // a reader makes its next block ahead where the stream cannot jump. The stream and
    // ziel stay untouched until the future is ready.
    std::future<void> imVoraus(std::span<double> ziel);

    // How many leading bits of u the generator can fill: the bits of M - 1 (at
    // least 1), or 32 for "intern". A test that reads more says so.
    int bits() const { return bits_; }

    // The name for reports: "x(n+1) = (16807·x(n) + 0) mod 2147483647", "intern" or
    // the family with its parameters: "mt19937 (saat = 5489)".
    std::string beschreibung() const;

private:
    Strom() = default;

    // The linear numbers of one block on this thread: several stretches of the stream
    // in lock-step, so that the chains of dependent steps overlap.
    template <GanzSchritt::Art art> void linearFuellen(std::span<double> ziel);

    double alsZahl(std::uint64_t x) const {
        const double u = static_cast<double>(x) * kehrwertM_;
        return u < 1.0 ? u : groessteUnterEins;
    }

    static constexpr double groessteUnterEins = 1.0 - 0x1p-53;

    bool linear_ = true;
    GanzSchritt schritt_{0, 0, 1};
    // The step taken `spuren` times at once: the step of each of the stretches that
    // fuellen runs side by side.
    GanzSchritt spurSchritt_{0, 0, 1};
    std::uint64_t x_ = 0;
    double kehrwertM_ = 1.0; // the double nearest to 1/M
    InternerGenerator intern_;
    int bits_ = 32;

    // The thread that makes the second half of a long block, started at the first such
    // block and shared by the copies of one stream: it ends with the last of them.
    class Helfer;
    std::shared_ptr<Helfer> helfer_;

    // A family's generator; a copy of the stream copies its state.
    struct Familienteil {
        std::unique_ptr<familien::FamilienGenerator> generator;
        std::string beschreibung;
        Familienteil() = default;
        Familienteil(const Familienteil& f)
            : generator(f.generator ? f.generator->kopie() : nullptr),
              beschreibung(f.beschreibung) {}
        Familienteil(Familienteil&&) noexcept = default;
        Familienteil& operator=(const Familienteil& f) {
            if (this != &f) {
                *this = Familienteil(f);
            }
            return *this;
        }
        Familienteil& operator=(Familienteil&&) noexcept = default;
        ~Familienteil() = default;
    };
    Familienteil familie_;
};

// The double nearest to 1/M (ties to even), for 1 <= M <= 2^64, computed in
// integers: 1.0 / double(M) would round twice where M has more than 53 bits.
double naechsterKehrwert(U128 M);

// floor(frac(u * 2^r) * 2^s): the s bits of u after its r leading bits
// (r + s <= 64). Scaling by a power of two is exact; below 2^63 the signed
// conversion is one instruction.
inline std::uint64_t bitsVon(double u, int r, int s) {
    if (s == 0) {
        return 0;
    }
    const int breite = r + s;
    if (breite <= 62) {
        const auto ganz = static_cast<std::uint64_t>(static_cast<std::int64_t>(
            u * static_cast<double>(std::int64_t{1} << static_cast<unsigned>(breite))));
        return ganz & ((std::uint64_t{1} << static_cast<unsigned>(s)) - 1);
    }
    const auto wort = static_cast<std::uint64_t>(u * 0x1p64);
    return (wort << static_cast<unsigned>(r)) >> static_cast<unsigned>(64 - s);
}

// frac(u * 2^r), exact: scaling by a power of two and taking the fraction lose no bits.
inline double nachBits(double u, int r) {
    if (r == 0) {
        return u;
    }
    const double v = u * static_cast<double>(std::uint64_t{1} << static_cast<unsigned>(r));
    return v - static_cast<double>(static_cast<std::int64_t>(v));
}

// floor(d * frac(u * 2^r)): one of d classes (the reference's rule for d values).
inline std::uint64_t klasseVon(double u, int r, std::uint64_t d) {
    return static_cast<std::uint64_t>(
        static_cast<std::int64_t>(static_cast<double>(d) * nachBits(u, r)));
}

} // namespace tyvarin::statistik
