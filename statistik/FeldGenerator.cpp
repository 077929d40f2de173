#include "statistik/FeldGenerator.h"

#include "files/Beispiele.h"
#include "generator/GanzLesen.h"
#include "settings/ZahlText.h"

namespace tyvarin::statistik {

std::string nichtGanzMeldung(const std::array<std::string_view, 4>& felder, std::string_view wer) {
    const std::size_t k = nichtGanzesFeld(felder[0], felder[1], felder[2], felder[3]);
    return std::string("Das Feld ") + ganzFeldNamen[k] + " hält „" + std::string(felder[k]) +
           "“: " + std::string(wer) + " ganze Zahlen von 0 bis 2^64.";
}

FeldGenerator feldGeneratorLesen(bool linear, const std::array<std::string, 4>& felder,
                                 std::string_view saat, std::string_view wer) {
    FeldGenerator g;
    if (!linear) {
        const double s = ZahlLesen(saat);
        g.strom = Strom::intern(s);
        g.name = "intern";
        g.beschreibung = "intern, Saat " + ZahlTextImSatz(s);
        return g;
    }
    const GeneratorEinstellung e = generatorLesen(felder[0], felder[1], felder[2], felder[3]);
    if (!e.ganz) {
        g.fehler = nichtGanzMeldung({felder[0], felder[1], felder[2], felder[3]}, wer);
        return g;
    }
    const GanzGenerator& ganz = *e.ganz;
    g.strom = Strom::linear(ganz);
    g.beschreibung = g.strom->beschreibung() + ", Startwert " + ganzText(ganz.start % ganz.M);
    g.name = beispielName(ganz);
    if (g.name.empty()) {
        g.name = g.strom->beschreibung();
    }
    return g;
}

} // namespace tyvarin::statistik
