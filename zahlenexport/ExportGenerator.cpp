/*
 * Builds the export's generator from the main window's field texts and seed text with the
 * statistical tests' field reader, and gives each number format the one-line description shown
 * next to its button.
 */
#include "zahlenexport/ExportGenerator.h"

namespace tyvarin {

ExportGenerator exportGenerator(bool linear, const std::array<std::string, 4>& felder,
                                std::string_view saat) {
    return statistik::feldGeneratorLesen(linear, felder, saat, "der Export braucht");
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
    // Reached only for a value outside the three enumerators, which then gets an empty
    // description.
    return {};
}

} // namespace tyvarin
