#pragma once

#include "statistik/Ergebnis.h"
#include "statistik/Strom.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <span>
#include <vector>

namespace tyvarin::statistik {

// Reads a stream number by number, or a block at a time, through a buffer that is
// filled in blocks (over both cores where the block is long and the Steuerung
// allows it: split by a jump ahead, or, for a stream without one, the next block made
// ahead on the other core). At each refill it reports progress as the share of `erwartet`
// numbers read, and stops with Abgebrochen when asked to.
class Leser final {
public:
    Leser(Strom strom, const Steuerung& steuerung, std::uint64_t erwartet);
    // The reader keeps the Steuerung by reference: a temporary would be gone at once.
    Leser(Strom strom, const Steuerung&& steuerung, std::uint64_t erwartet) = delete;
    Leser(const Leser&) = delete;
    Leser& operator=(const Leser&) = delete;
    ~Leser();

    double naechste() {
        if (position_ == puffer_.size()) {
            nachfuellen();
        }
        return puffer_[position_++];
    }

    // The numbers in the buffer from the next one on, at least one (the buffer is
    // refilled when empty). A loop over them runs without a check per number and
    // says afterwards with verbrauchen how many it took.
    std::span<const double> vorrat() {
        if (position_ == puffer_.size()) {
            nachfuellen();
        }
        return {puffer_.data() + position_, puffer_.size() - position_};
    }
    void verbrauchen(std::size_t anzahl) { position_ += anzahl; }

    // Hands the next `anzahl` numbers to f, in order.
    template <class F> void fuer(std::uint64_t anzahl, F&& f) {
        while (anzahl > 0) {
            const std::span<const double> zahlen = vorrat();
            const auto hier =
                static_cast<std::size_t>(std::min<std::uint64_t>(anzahl, zahlen.size()));
            for (std::size_t i = 0; i < hier; ++i) {
                f(zahlen[i]);
            }
            verbrauchen(hier);
            anzahl -= hier;
        }
    }

    // Numbers handed out so far.
    std::uint64_t gelesen() const { return geholt_ - (puffer_.size() - position_); }

    // A check for the long loops that read no numbers (sorting, counting).
    void pruefen() const {
        if (steuerung_.sollAbbrechen()) {
            throw Abgebrochen();
        }
    }

private:
    void nachfuellen();
    std::size_t naechsteGroesse() const;

    Strom strom_;
    const Steuerung& steuerung_;
    std::uint64_t erwartet_;
    std::vector<double> puffer_;
    std::size_t position_ = 0;
    std::uint64_t geholt_ = 0;
    // A stream without a jump ahead makes its next block on the helper thread while
    // this one is read, where the Steuerung gives both cores.
    std::vector<double> voraus_;
    std::future<void> vorausFertig_;
};

} // namespace tyvarin::statistik
