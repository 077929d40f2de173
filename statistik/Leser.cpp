/*
 * Refills the reader's buffer one block at a time: each refill checks for a cancel, reports
 * progress, then either takes the block made ahead on the helper thread or fills a fresh one.
 * Where the stream reports no springt and both cores are allowed, it then starts the next block
 * ahead.
 */
#include "statistik/Leser.h"

#include <algorithm>

namespace tyvarin::statistik {

namespace {
constexpr std::size_t blockGroesse = std::size_t{1} << 16U;
} // namespace

Leser::Leser(Strom strom, const Steuerung& steuerung, std::uint64_t erwartet)
    : strom_(std::move(strom)), steuerung_(steuerung),
      erwartet_(std::max<std::uint64_t>(erwartet, 1)) {}

// The helper's job writes into voraus_ through this reader, so destruction has to wait for it to
// finish.
Leser::~Leser() {
    if (vorausFertig_.valid()) {
        vorausFertig_.wait();
    }
}

std::size_t Leser::naechsteGroesse() const {
    // A short test reads a short block, so that tiny runs stay cheap.
    const std::uint64_t fehlend = erwartet_ > geholt_ ? erwartet_ - geholt_ : blockGroesse;
    // With erwartet 100 the first block is 100 numbers, with erwartet 10 it is 64; once geholt_
    // reaches erwartet_, blocks are 65536.
    return static_cast<std::size_t>(
        std::min<std::uint64_t>(blockGroesse, std::max<std::uint64_t>(fehlend, 64)));
}

void Leser::nachfuellen() {
    pruefen();
    if (steuerung_.fortschritt) {
        steuerung_.fortschritt(
            std::min(1.0, static_cast<double>(geholt_) / static_cast<double>(erwartet_)));
    }
    if (vorausFertig_.valid()) {
        // get() waits and rethrows a failure from the helper; the swap makes the ready block
        // current and keeps the old buffer for the next block ahead.
        vorausFertig_.get();
        std::swap(puffer_, voraus_);
    } else {
        puffer_.resize(naechsteGroesse());
        strom_.fuellen(puffer_, steuerung_.beideKerne());
    }
    geholt_ += puffer_.size();
    position_ = 0;
    if (!strom_.springt() && steuerung_.beideKerne()) {
        voraus_.resize(naechsteGroesse());
        vorausFertig_ = strom_.imVoraus(voraus_);
    }
}

} // namespace tyvarin::statistik
