#pragma once

#include <cstdint>

namespace tyvarin::statistik {

// One walk of the random-walk test, fed with bits: +1 for a 1, -1 for a 0, the
// highest bit first. After every step the maximum (from 0) and the returns to 0
// are counted; after every odd step whether the position is positive and whether
// its sign differs from that after the odd step before. Pieces of two to eight
// steps that begin after an even number of steps go by tables (the counts near 0
// depend on where the piece begins, further out only on the piece).
class Weg final {
public:
    // The `anzahl` low bits of `bits` (at most 64), the highest first.
    void gehen(std::uint64_t bits, int anzahl);

    int position() const { return position_; }
    int maximum() const { return maximum_; }
    int rueckkehr() const { return rueckkehr_; }
    int positiv() const { return positiv_; } // odd steps ending above 0
    int wechsel() const { return wechsel_; }

private:
    friend struct WegTabellen;
    void schritt(bool eins);

    int schritt_ = 0;
    int position_ = 0;
    int maximum_ = 0;
    int rueckkehr_ = 0;
    int positiv_ = 0;
    int wechsel_ = 0;
    int vorher_ = 0; // the position after the last odd step (its sign is what counts)
};

} // namespace tyvarin::statistik
