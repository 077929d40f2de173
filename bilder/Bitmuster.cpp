/*
 * Builds the data behind the bit-pattern picture. Each row is either a value of the linear
 * generator, stepped exactly by GanzSchritt, or an output word of the built-in generator. The file
 * also works out how the picture's width is split into one band per bit, and how long the per-bit
 * periods are when M is a power of two. It turns those periods into the text line shown under the
 * picture.
 */
#include "bilder/Bitmuster.h"

#include "generator/GanzSchritt.h"
#include "generator/Generator.h"

#include <algorithm>
#include <cmath>

namespace tyvarin {

namespace {

// Counts the bits up to the highest set one, with 0 for zero: 5 (binary 101) gives 3.
int bitBreite(U128 wert) {
    int n = 0;
    while (wert != 0) {
        ++n;
        wert >>= 1U;
    }
    return n;
}

} // namespace

BitFolge bitFolgeLinear(const GanzGenerator& g, std::size_t schritte) {
    BitFolge folge;
    // For M = 16, M - 1 = 15 gives 4 columns; for M = 1 the width 0 is raised to one column.
    folge.bits = std::max(1, bitBreite(g.M - 1));
    folge.werte.reserve(schritte);
    const GanzSchritt schritt(g);
    if (schritte > 0) {
        // The rows begin at x(1), the result of the first step from the start, not at the start
        // itself.
        std::uint64_t x = schritt.ersterSchritt(g.start);
        folge.werte.push_back(x);
        for (std::size_t n = 1; n < schritte; ++n) {
            x = schritt.naechster(x);
            folge.werte.push_back(x);
        }
    }
    return folge;
}

BitFolge bitFolgeIntern(double saat, std::size_t schritte) {
    BitFolge folge;
    folge.bits = 32;
    folge.werte.reserve(schritte);
    InternerGenerator generator;
    generator.Zuruecksetzen();
    generator.Saeen(saat);
    for (std::size_t n = 0; n < schritte; ++n) {
        folge.werte.push_back(generator.NaechstesWort());
    }
    return folge;
}

BitSpalten bitSpalten(double breite, int bits, double rand) {
    BitSpalten s;
    // With width 200, edge 10 and 16 bits: 180/16 = 11.25 floors to band 11, links =
    // floor((200-176)/2) = 12, and the gap is 1 because 11 >= 4.
    s.band = std::max(1.0, std::floor((breite - 2 * rand) / bits));
    s.links = std::max(0.0, std::floor((breite - s.band * bits) / 2));
    s.luecke = s.band >= 4 ? 1 : 0;
    return s;
}

std::optional<int> zweierExponent(U128 M) {
    // M & (M-1) clears the lowest set bit, so it is zero only for powers of two; M = 8 gives
    // bitBreite 4, so e = 3.
    if (M == 0 || (M & (M - 1)) != 0) {
        return std::nullopt;
    }
    return bitBreite(M) - 1;
}

std::vector<std::uint64_t> bitPerioden(const GanzGenerator& g, int anzahl) {
    std::vector<std::uint64_t> perioden;
    const U128 x1 = GanzSchritt(g).ersterSchritt(g.start);
    for (int k = 0; k < anzahl; ++k) {
        // The modulus 2^(k+1): 2 for bit 0, 4 for bit 1.
        const std::uint64_t m = std::uint64_t{2} << static_cast<unsigned>(k);
        const auto a = static_cast<std::uint64_t>(g.a % m);
        const auto b = static_cast<std::uint64_t>(g.b % m);
        // x mod 2^(k+1) from x(1) on, until a value comes back: the cycle of the small
        // generator, at most 2^(k+1) values.
        std::vector<std::int64_t> gesehen(m, -1);
        std::vector<std::uint64_t> folge;
        auto y = static_cast<std::uint64_t>(x1 % m);
        // gesehen holds each residue's position in folge, so the first repeated value marks where
        // the cycle begins.
        while (gesehen[y] < 0) {
            gesehen[y] = static_cast<std::int64_t>(folge.size());
            folge.push_back(y);
            y = (a * y + b) % m;
        }
        const std::size_t anfang = static_cast<std::size_t>(gesehen[y]);
        const std::size_t laenge = folge.size() - anfang;
        const auto bit = [&](std::size_t i) { return (folge[anfang + i % laenge] >> k) & 1U; };
        // The period is the smallest divisor d of the cycle length under which the bit sequence
        // repeats; d = laenge always matches, so every k yields one entry.
        for (std::size_t d = 1; d <= laenge; ++d) {
            if (laenge % d != 0) {
                continue;
            }
            bool passt = true;
            for (std::size_t i = 0; i < laenge && passt; ++i) {
                passt = bit(i) == bit(i + d);
            }
            if (passt) {
                perioden.push_back(d);
                break;
            }
        }
    }
    return perioden;
}

std::string bitPeriodenZeile(const GanzGenerator& g) {
    const std::optional<int> e = zweierExponent(g.M);
    if (!e) {
        return "M ist keine Zweierpotenz: Seine Bits haben keine solchen kurzen Perioden.";
    }
    if (*e == 0) {
        return "M = 1: Jeder Wert ist 0.";
    }
    std::string zeile;
    // At most gelisteteBits periods are listed; the trailing ", …" marks the bits left out.
    const std::vector<std::uint64_t> perioden = bitPerioden(g, std::min(*e, gelisteteBits));
    for (std::size_t k = 0; k < perioden.size(); ++k) {
        zeile += (k == 0 ? "" : ", ") + std::string("Bit ") + std::to_string(k) + ": Periode " +
                 std::to_string(perioden[k]);
    }
    if (*e > gelisteteBits) {
        zeile += ", …";
    }
    return zeile;
}

} // namespace tyvarin
