#include "generator/FeldNormalisierung.h"

#include "generator/GanzLesen.h"
#include "settings/Zahl.h"
#include "settings/ZahlText.h"

#include <cmath>

namespace tyvarin {

namespace {

constexpr double ganz32Groesste = 2147483647.0;
constexpr double ganz32Kleinste = -2147483648.0;

const Meldung neunStellen{MeldungsSymbol::Kritisch, titelZahlZuGross, meldungNeunStellen};
const Meldung milliardeVorPunkt{MeldungsSymbol::Kritisch, titelZahlZuGross,
                                meldungMilliardeVorPunkt};

// The size check of the field that lost the focus: the message, if any.
std::optional<Meldung> groessePruefen(std::string_view text) {
    const std::size_t punkt = text.find('.');
    if (punkt == std::string_view::npos) {
        if (utf16Laenge(text) > hoechstensZeichen) {
            return neunStellen;
        }
    } else if (utf16Laenge(text.substr(0, punkt)) > hoechstensZeichen) {
        return milliardeVorPunkt;
    }
    // Pasted exponent notation is short whatever its value: "1e9" goes on as the
    // number it is, while a value beyond the 32-bit range ("1e300"), which no
    // later step could reduce, gets the same limit as a long number.
    const double wert = ZahlLesen(text);
    if (wert > ganz32Groesste || wert < ganz32Kleinste) {
        return neunStellen;
    }
    return std::nullopt;
}

} // namespace

GeneratorFelderNormalisiert generatorFelderNormalisieren(const GeneratorFeldTexte& texte,
                                                         std::size_t index,
                                                         const std::function<float()>& neueSaat,
                                                         bool mitGroessenPruefung) {
    GeneratorFelderNormalisiert ergebnis;
    GeneratorFeldTexte gelesen = texte;
    const std::string& feld = texte.at(index);
    if (const std::optional<Meldung> meldung =
            mitGroessenPruefung ? groessePruefen(feld) : std::nullopt) {
        ergebnis.meldungen.push_back(*meldung);
        gelesen[index] = "999999999";
    }

    // A whole text keeps its exact value beside the double, so that a value of 20 digits
    // is neither rounded nor turned into exponent notation.
    std::array<double, generatorFelder> z{};
    std::array<std::optional<U128>, 4> ganz{};
    for (std::size_t j = 0; j < 4; ++j) {
        z[j] = std::floor(ZahlLesen(gelesen[j]));
        ganz[j] = ganzLesen(gelesen[j]);
    }
    if (z[2] < 1) {
        z[2] = 1;
        ganz[2] = 1;
    }
    if (ZahlLesen(gelesen[2]) < restGrenzeModul) {
        // Whole and below 100000 here, whatever the text.
        const auto modul = static_cast<U128>(z[2]);
        for (const std::size_t j : {0U, 1U, 3U}) {
            if (z[j] >= z[2]) {
                // Both are whole and the remainder of whole doubles is exact: the same
                // as the 32-bit remainder wherever that exists, and sound beyond it.
                z[j] = std::fmod(z[j], z[2]);
            }
            if (ganz[j]) {
                ganz[j] = *ganz[j] % modul;
            }
        }
    }
    z[4] = ZahlLesen(gelesen[4]);
    if (z[4] > 1) {
        z[4] = static_cast<double>(neueSaat());
    }
    // A value rounded down is whole as well: up to 2^64 it is written with all its digits,
    // as a whole text would be, so that the next focus change reads it back unchanged.
    // (Fifteen digits would round 1000000000000007 to 1.00000000000001E+15.)
    for (std::size_t j = 0; j < 4; ++j) {
        if (!ganz[j] && z[j] >= 0 && z[j] <= 18446744073709551616.0) {
            ganz[j] = static_cast<U128>(z[j]);
        }
    }
    for (std::size_t j = 0; j < generatorFelder; ++j) {
        ergebnis.texte[j] =
            j < 4 && ganz[j] ? ganzText(*ganz[j]) : zahlTextGetrimmt(Zahl::doppelt(z[j]));
    }
    return ergebnis;
}

} // namespace tyvarin
