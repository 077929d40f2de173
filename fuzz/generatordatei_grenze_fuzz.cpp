// The generator file reader at its size limit: the input stands at the end of a
// file of about maximaleDateiGroesse bytes, after one long line of "a", so the
// fuzzer shapes the bytes where reading stops. Apart from the main target because
// each run reads a megabyte.
#include "GeneratorDateiPruefen.h"

#include <cstdint>

using namespace tyvarin;
using namespace tyvarin::fuzz;

namespace {

// The long first line is only counted; the main target checks what lines hold.
constexpr std::size_t langeZeile = 4096;

// The first byte picks the size, from 2 below the limit to 2 above.
std::string grosseDatei(std::string_view eingabe) {
    const std::size_t groesse =
        maximaleDateiGroesse - 2 + static_cast<unsigned char>(eingabe[0]) % 5;
    std::string_view ende = eingabe.substr(1);
    ende = ende.substr(0, std::min(ende.size(), groesse));
    std::string datei(groesse - ende.size(), 'a');
    datei += ende;
    return datei;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse >= 1) {
        const std::string datei =
            grosseDatei(std::string_view(reinterpret_cast<const char*>(daten), groesse));
        lesenPruefen(datei, langeZeile);
    }
    return 0;
}
