// The expression reader of the dialog "Generator eingeben" on arbitrary texts: it
// answers every one with a value up to 2^64 or a reason, in bounded depth and time,
// and the spellings a German keyboard gives (superscript exponents, U+2212) read as
// the plain ones.
#include "Pruefen.h"
#include "generator/GanzLesen.h"
#include "generatoreingabe/Ausdruck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using namespace tyvarin;

namespace {

const std::string zuTief = "zu tief verschachtelt (höchstens 100 Ebenen)";

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

AusdruckWert gelesen(std::string_view text) {
    AusdruckWert w = ausdruckLesen(text);
    FUZZ_PRUEFEN(w.wert.has_value() == w.fehler.empty());
    if (w.wert) {
        FUZZ_PRUEFEN(*w.wert <= zweiHoch64);
        // The digits of the value read back as the value.
        const AusdruckWert ziffern = ausdruckLesen(ganzText(*w.wert));
        FUZZ_PRUEFEN(ziffern.wert == w.wert);
    }
    return w;
}

// "^" followed directly by digits that end the exponent written as superscript digits,
// as a German keyboard types them; nothing where the text has no such exponent, or has
// characters beyond ASCII already (superscripts there would join the new ones).
std::string hochgestellt(std::string_view text) {
    if (std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; })) {
        return {};
    }
    static constexpr std::array<std::string_view, 10> hoch{"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                           "\u2074", "\u2075", "\u2076", "\u2077",
                                                           "\u2078", "\u2079"};
    std::string ergebnis;
    bool geaendert = false;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t ende = pos + 1;
        while (text[pos] == '^' && ende < text.size() && istZiffer(text[ende])) {
            ++ende;
        }
        // The exponent ends there: what follows, past blanks, is no "^" (which would
        // take the superscript as its base) nor anything that continues a number.
        std::size_t danach = ende;
        while (danach < text.size() && (text[danach] == ' ' || text[danach] == '\t')) {
            ++danach;
        }
        const bool folgtNichts =
            danach == text.size() ||
            std::string_view("+-*)").find(text[danach]) != std::string_view::npos;
        if (ende > pos + 1 && folgtNichts) {
            for (std::size_t k = pos + 1; k < ende; ++k) {
                ergebnis += hoch[static_cast<std::size_t>(text[k] - '0')];
            }
            geaendert = true;
        } else {
            ergebnis.append(text.substr(pos, ende - pos));
        }
        pos = ende;
    }
    return geaendert ? ergebnis : std::string();
}

std::string mitMinuszeichen(std::string_view text) {
    std::string ergebnis;
    for (const char c : text) {
        ergebnis += c == '-' ? std::string("\u2212") : std::string(1, c);
    }
    return ergebnis;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const AusdruckWert w = gelesen(text);

    // U+2212 is a minus, in the value and in every reason.
    const AusdruckWert minus = gelesen(mitMinuszeichen(text));
    FUZZ_PRUEFEN(minus.wert == w.wert && minus.fehler == w.fehler);

    // A superscript exponent is the same exponent, one level less deep.
    if (const std::string hoch = hochgestellt(text); !hoch.empty()) {
        const AusdruckWert h = gelesen(hoch);
        if (w.wert) {
            FUZZ_PRUEFEN(h.wert == w.wert);
        } else if (h.wert) {
            FUZZ_PRUEFEN(w.fehler == zuTief);
        }
    }

    // In brackets the value stays, unless the brackets are one level too many.
    const AusdruckWert geklammert = gelesen("(" + std::string(text) + ")");
    if (w.wert) {
        FUZZ_PRUEFEN(geklammert.wert == w.wert || geklammert.fehler == zuTief);
    }

    // The four fields of the dialog, split at line feeds: a refusal names the first
    // wrong field, whose own reading is refused for the same reason.
    std::array<std::string, 4> felder;
    std::size_t k = 0;
    for (const char c : text) {
        if (c == '\n' && k < 3) {
            ++k;
        } else {
            felder[k] += c;
        }
    }
    const GeneratorEingabe e = generatorEingabeLesen({felder[0], felder[1], felder[2], felder[3]});
    FUZZ_PRUEFEN(e.generator.has_value() == (e.feld < 0));
    if (!e.generator) {
        const auto i = static_cast<std::size_t>(e.feld);
        FUZZ_PRUEFEN(i < 4);
        const AusdruckWert f = ausdruckLesen(felder[i]);
        const std::string name = std::string(eingabeFeldNamen[i]) + ": ";
        FUZZ_PRUEFEN(e.fehler == name + (f.wert ? "muss mindestens 1 sein" : f.fehler));
    }
    return 0;
}
