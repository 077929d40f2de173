/*
 * Builds the generator the tests use, either from the main window's four fields and seed or from a
 * family setting, with its description and short name.
 */
#include "statistik/FeldGenerator.h"

#include "files/Beispiele.h"
#include "generator/FeldLesen.h"
#include "settings/ZahlText.h"

namespace tyvarin::statistik {

FeldGenerator feldGeneratorLesen(bool linear, const std::array<std::string, 4>& felder,
                                 std::string_view saat, std::string_view wer) {
    FeldGenerator g;
    const GelesenerGenerator gelesen =
        generatorFelderLesen({{felder[0], felder[1], felder[2], felder[3]}, saat, linear});
    // Not linear: only the seed matters, and neither a correction nor an error is set.
    if (!linear) {
        g.strom = Strom::intern(gelesen.saat);
        g.name = "intern";
        g.beschreibung = "intern, Saat " + ZahlTextImSatz(gelesen.saat);
        return g;
    }
    // Kept even when the fields fail the whole-number check below.
    g.korrektur = gelesen.korrekturSatz();
    if (!gelesen.ganz()) {
        // strom stays empty, which is how anzeige() knows to show this message.
        g.fehler = gelesen.nichtGanzMeldung(wer);
        return g;
    }
    const GanzGenerator& ganz = *gelesen.ganz();
    g.strom = Strom::linear(ganz);
    g.beschreibung = g.strom->beschreibung() + ", Startwert " + ganzText(ganz.start % ganz.M);
    g.name = beispielName(ganz);
    // When no known example matches, the stream's formula serves as the name.
    if (g.name.empty()) {
        g.name = g.strom->beschreibung();
    }
    return g;
}

FeldGenerator familienGenerator(const familien::Einstellung& einstellung) {
    FeldGenerator g;
    g.strom = Strom::familie(einstellung);
    g.beschreibung =
        std::string(einstellung.familie->deutscherName) + ": " + einstellung.beschreibung();
    g.name = std::string(einstellung.familie->name);
    return g;
}

} // namespace tyvarin::statistik
