#include "statistik/FeldGenerator.h"

#include "files/Beispiele.h"
#include "generator/GanzLesen.h"
#include "settings/ZahlText.h"

namespace tyvarin::statistik {

FeldGenerator feldGeneratorLesen(bool linear, const std::array<std::string, 4>& felder,
                                 std::string_view saat, std::string_view wer) {
    FeldGenerator g;
    if (!linear) {
        const double s = ZahlLesen(saat);
        g.strom = Strom::intern(s);
        g.name = "intern";
        g.beschreibung = "intern, Saat " + ZahlText(s).substr(1);
        return g;
    }
    const GeneratorEinstellung e = generatorLesen(felder[0], felder[1], felder[2], felder[3]);
    if (!e.ganz) {
        const std::size_t k = nichtGanzesFeld(felder[0], felder[1], felder[2], felder[3]);
        g.fehler = std::string("Das Feld ") + ganzFeldNamen[k] + " hält „" + felder[k] +
                   "“: " + std::string(wer) + " ganze Zahlen von 0 bis 2^64.";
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
