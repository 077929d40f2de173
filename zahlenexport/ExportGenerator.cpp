#include "zahlenexport/ExportGenerator.h"

#include "generator/GanzLesen.h"
#include "settings/ZahlText.h"

namespace tyvarin {

ExportGenerator exportGenerator(bool linear, const std::array<std::string, 4>& felder,
                                std::string_view saat) {
    ExportGenerator e;
    if (!linear) {
        const double s = ZahlLesen(saat);
        e.strom = statistik::Strom::intern(s);
        std::string text = ZahlText(s);
        if (!text.empty() && text.front() == ' ') {
            text.erase(0, 1); // the blank in place of a plus sign
        }
        e.beschreibung = "intern, Saat " + text;
        return e;
    }
    const GeneratorEinstellung gelesen = generatorLesen(felder[0], felder[1], felder[2], felder[3]);
    if (!gelesen.ganz) {
        const std::size_t k = nichtGanzesFeld(felder[0], felder[1], felder[2], felder[3]);
        e.fehler = std::string("Das Feld ") + ganzFeldNamen[k] + " hält „" + felder[k] +
                   "“: der Export braucht ganze Zahlen von 0 bis 2^64.";
        return e;
    }
    const GanzGenerator& g = *gelesen.ganz;
    e.strom = statistik::Strom::linear(g);
    e.beschreibung = e.strom->beschreibung() + ", Startwert " + ganzText(g.start % g.M);
    return e;
}

std::string formatErklaerung(statistik::ZahlenFormat format) {
    switch (format) {
    case statistik::ZahlenFormat::Roh32:
        return "32-Bit-Wörter ⌊u·2^32⌋ ohne Trennzeichen, für PractRand (stdin32) und "
               "dieharder -g 200";
    case statistik::ZahlenFormat::Dieharder:
        return "Text für dieharder -g 202: Kopfzeilen, dann ⌊u·2^32⌋ je Zeile";
    case statistik::ZahlenFormat::Text:
        return "u mit 17 gültigen Ziffern je Zeile, für den Textleser der Referenzbibliothek";
    }
    return {};
}

} // namespace tyvarin
