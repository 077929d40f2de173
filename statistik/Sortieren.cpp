#include "statistik/Sortieren.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace tyvarin::statistik {

namespace {

// LSD passes of `ziffer` bits by the `bits` low bits, between `quelle` and `platz`:
// one read counts the digits of every pass, each pass then only moves values, and a
// pass where every value has the same digit is skipped. Doubles sort by their bit
// pattern. Returns where the sorted values are.
template <unsigned ziffer, class Zaehler, class T>
T* lsdSortieren(T* quelle, T* platz, std::size_t n, int bits) {
    constexpr std::size_t faecher = std::size_t{1} << ziffer;
    const auto ende = static_cast<unsigned>(std::clamp(bits, 0, 64));
    const unsigned paesse = (ende + ziffer - 1) / ziffer;
    const auto schluessel = [](T w) { return std::bit_cast<std::uint64_t>(w); };
    std::array<std::array<Zaehler, faecher>, (64 + ziffer - 1) / ziffer> anzahl;
    for (unsigned pass = 0; pass < paesse; ++pass) {
        anzahl[pass].fill(0);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t k = schluessel(quelle[i]);
        for (unsigned pass = 0; pass < paesse; ++pass) {
            ++anzahl[pass][(k >> (pass * ziffer)) & (faecher - 1)];
        }
    }
    for (unsigned pass = 0; pass < paesse; ++pass) {
        auto& tabelle = anzahl[pass];
        if (std::find(tabelle.begin(), tabelle.end(), n) != tabelle.end()) {
            continue;
        }
        Zaehler summe = 0;
        for (auto& a : tabelle) {
            const Zaehler hier = a;
            a = summe;
            summe += hier;
        }
        const unsigned schieben = pass * ziffer;
        for (std::size_t i = 0; i < n; ++i) {
            const T w = quelle[i];
            platz[tabelle[(schluessel(w) >> schieben) & (faecher - 1)]++] = w;
        }
        std::swap(quelle, platz);
    }
    return quelle;
}

// Through memory: digits of 11 bits, whose 2048 targets per pass stay in the caches
// where 65536 do not. The sorted values end in `werte`.
template <class T> void radixNachBits(std::span<T> werte, std::span<T> hilf, int bits) {
    const T* fertig = lsdSortieren<11, std::size_t>(werte.data(), hilf.data(), werte.size(), bits);
    if (fertig != werte.data()) {
        std::copy(fertig, fertig + werte.size(), werte.begin());
    }
}

// A bucket of a few thousand values, which stays in the first cache: digits of 8 bits.
std::uint64_t* kleinSortieren(std::uint64_t* quelle, std::uint64_t* platz, std::size_t n,
                              int bits) {
    return lsdSortieren<8, std::uint32_t>(quelle, platz, n, bits);
}

// Orders by the 12 bits from `eimerBit` on (4096 buckets, one pass through
// memory), then each bucket by the `bits` low bits. With the bucket's bits on top
// of the `bits` that is the order of the numbers; any other choice still puts
// equal values next to each other. Buckets the size the cache holds (uniform
// values give a few thousand) go by kleinSortieren, larger ones by radixNachBits.
void eimerSortieren(std::span<std::uint64_t> werte, std::span<std::uint64_t> hilf, int bits,
                    int eimerBit) {
    constexpr std::size_t eimer = 4096;
    constexpr std::size_t kleinBis = std::size_t{1} << 16U;
    const auto schieben = static_cast<unsigned>(eimerBit);
    std::vector<std::size_t> grenze(eimer + 1, 0);
    for (const std::uint64_t w : werte) {
        ++grenze[((w >> schieben) & (eimer - 1)) + 1];
    }
    for (std::size_t e = 0; e < eimer; ++e) {
        grenze[e + 1] += grenze[e];
    }
    std::vector<std::size_t> ort(grenze.begin(), grenze.end() - 1);
    for (const std::uint64_t w : werte) {
        hilf[ort[(w >> schieben) & (eimer - 1)]++] = w;
    }
    for (std::size_t e = 0; e < eimer; ++e) {
        const std::size_t anfang = grenze[e];
        const std::size_t anzahl = grenze[e + 1] - anfang;
        std::uint64_t* ziel = werte.data() + anfang;
        std::uint64_t* fertig = hilf.data() + anfang;
        if (anzahl > kleinBis) {
            radixNachBits(hilf.subspan(anfang, anzahl), werte.subspan(anfang, anzahl), bits);
        } else if (anzahl > 1) {
            fertig = kleinSortieren(fertig, ziel, anzahl, bits);
        }
        if (fertig != ziel) {
            std::copy(fertig, fertig + anzahl, ziel);
        }
    }
}

// Below this many values one LSD sort through memory is as fast.
constexpr std::size_t eimerAb = std::size_t{1} << 16U;

} // namespace

void radixSortieren(std::span<std::uint64_t> werte, std::span<std::uint64_t> hilf, int bits) {
    if (werte.size() >= eimerAb && bits > 24) {
        eimerSortieren(werte, hilf, bits, std::min(bits, 64) - 12);
    } else {
        radixNachBits(werte, hilf, bits);
    }
}

std::int64_t gleicheNachbarn(std::span<std::uint64_t> werte, std::span<std::uint64_t> hilf,
                             int bits) {
    if (werte.size() >= eimerAb && bits > 24) {
        // Buckets by the lowest bits: they spread also values that crowd at the
        // low end of the range (spacings, a generator's few values in a large range).
        eimerSortieren(werte, hilf, bits, 0);
    } else {
        radixNachBits(werte, hilf, bits);
    }
    std::int64_t gleiche = 0;
    for (std::size_t j = 1; j < werte.size(); ++j) {
        gleiche += werte[j] == werte[j - 1] ? 1 : 0;
    }
    return gleiche;
}

void radixSortieren(std::span<double> werte, std::span<double> hilf) {
    radixNachBits(werte, hilf, 64);
}

} // namespace tyvarin::statistik
