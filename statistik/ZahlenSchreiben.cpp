/*
 * Turns a stream's numbers into bytes for an output callback. zahlenSchreiben first sends a
 * dieharder header when that format is chosen. It then repeatedly fills a block of up to 65536
 * doubles from the stream, formats each number with anhaengen into one string, and hands that
 * string to the output. Progress and the cancel flag are checked once per block. zahlenEndung
 * picks the file ending that matches a format.
 */
#include "statistik/ZahlenSchreiben.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace tyvarin::statistik {

namespace {

// 2^16 = 65536 numbers a block; each block becomes one call of the output, so a full Roh32 block
// is 262144 bytes.
constexpr std::size_t blockZahlen = std::size_t{1} << 16U;

void anhaengen(ZahlenFormat format, double u, std::string& puffer) {
    // The word floor(u·2^32) that Roh32 and Dieharder share; u = 0.5 gives 2147483648.
    const auto wort = static_cast<std::uint32_t>(u * 0x1p32);
    switch (format) {
    case ZahlenFormat::Roh32:
        // Shifts of 0, 8, 16 and 24 send the lowest byte first, so 0x01020304 goes out as 04 03 02
        // 01.
        for (unsigned b = 0; b < 32; b += 8) {
            puffer.push_back(static_cast<char>((wort >> b) & 0xFFU));
        }
        break;
    case ZahlenFormat::Dieharder:
        puffer += std::to_string(wort);
        puffer.push_back('\n');
        break;
    case ZahlenFormat::Text: {
        std::array<char, 40> zahl{};
        const auto [ende, fehler] = std::to_chars(zahl.data(), zahl.data() + zahl.size(), u,
                                                  std::chars_format::general, 17);
        (void)fehler;
        puffer.append(zahl.data(), ende);
        puffer.push_back('\n');
        break;
    }
    }
}

} // namespace

ZahlenEnde zahlenSchreiben(Strom strom, ZahlenFormat format, std::uint64_t anzahl,
                           const ZahlenAusgabe& ausgabe, const Steuerung& steuerung) {
    if (format == ZahlenFormat::Dieharder) {
        // The count line carries `anzahl` as given, so a run without end announces "count: 0".
        const std::string kopf =
            "#==================================================================\n"
            "# generator " +
            strom.beschreibung() +
            "\n"
            "#==================================================================\n"
            "type: d\ncount: " +
            std::to_string(anzahl) + "\nnumbit: 32\n";
        if (!ausgabe(kopf)) {
            return ZahlenEnde::ausgabeFehler;
        }
    }
    std::vector<double> block(blockZahlen);
    std::string puffer;
    // With `anzahl` 0 the loop ends only through a failed output or a cancel.
    const bool ohneEnde = anzahl == 0;
    std::uint64_t rest = anzahl;
    while (ohneEnde || rest > 0) {
        if (steuerung.sollAbbrechen()) {
            throw Abgebrochen();
        }
        // For anzahl 100000 the first block takes 65536 numbers, leaving rest 34464; the second
        // block takes those 34464 and the loop ends.
        const auto jetzt = static_cast<std::size_t>(
            ohneEnde ? blockZahlen : std::min<std::uint64_t>(rest, blockZahlen));
        // The resize comes before fuellen so that the last, shorter block is filled with exactly
        // `jetzt` numbers.
        block.resize(jetzt);
        strom.fuellen(block);
        rest -= ohneEnde ? 0 : jetzt;
        puffer.clear();
        for (const double u : block) {
            anhaengen(format, u, puffer);
        }
        if (!ausgabe(puffer)) {
            return ZahlenEnde::ausgabeFehler;
        }
        // Without end there is no share to report, so progress is left out.
        if (steuerung.fortschritt && !ohneEnde) {
            steuerung.fortschritt(static_cast<double>(anzahl - rest) / static_cast<double>(anzahl));
        }
    }
    return ZahlenEnde::fertig;
}

std::string zahlenEndung(ZahlenFormat format) {
    return format == ZahlenFormat::Roh32 ? ".bin" : ".txt";
}

} // namespace tyvarin::statistik
