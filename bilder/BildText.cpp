/*
 * Builds the text lines of the pictures: the line naming a linear or the built-in generator, and a
 * line breaker that measures with whatever width function the caller passes.
 */
#include "bilder/BildText.h"

#include <algorithm>

namespace tyvarin {

std::string generatorZeile(const GanzGenerator& g) {
    return "a = " + ganzText(g.a) + ", b = " + ganzText(g.b) + ", M = " + ganzText(g.M) +
           ", x(0) = " + ganzText(g.start);
}

std::string internZeile(std::string_view saatText) {
    // Leading blanks are dropped; a text of blanks only, or none, shows as 0.
    const auto anfang = saatText.find_first_not_of(' ');
    const std::string_view saat =
        anfang == std::string_view::npos ? std::string_view("0") : saatText.substr(anfang);
    return "intern, Startwert " + std::string(saat);
}

// Works in three passes: it splits after each ", " or "; " and keeps the separator in the part; it
// splits parts too wide for a line at their blanks; then it fills lines greedily. Example: "a = 1,
// b = 2" gives the parts "a = 1, " and "b = 2".
std::vector<std::string> zeilenUmbrechen(std::string_view zeile,
                                         const std::function<double(const std::string&)>& mass,
                                         double breite) {
    // The parts end after ", " or "; ": a line break falls only there.
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (std::size_t k = 1; k < zeile.size(); ++k) {
        if (zeile[k] == ' ' && (zeile[k - 1] == ',' || zeile[k - 1] == ';')) {
            teile.emplace_back(zeile.substr(anfang, k + 1 - anfang));
            anfang = k + 1;
        }
    }
    teile.emplace_back(zeile.substr(anfang));
    // A part too wide for a line alone breaks between its words.
    std::vector<std::string> stuecke;
    for (const std::string& teil : teile) {
        if (mass(teil) <= breite) {
            stuecke.push_back(teil);
            continue;
        }
        std::size_t wort = 0;
        for (std::size_t k = 0; k < teil.size(); ++k) {
            if (teil[k] == ' ') {
                stuecke.push_back(teil.substr(wort, k + 1 - wort));
                wort = k + 1;
            }
        }
        if (wort < teil.size()) {
            stuecke.push_back(teil.substr(wort));
        }
    }
    teile = std::move(stuecke);
    std::vector<std::string> zeilen;
    std::string aktuell;
    for (const std::string& teil : teile) {
        std::string laenger = aktuell + teil;
        // The blank at the end of a line takes no room.
        while (!laenger.empty() && laenger.back() == ' ') {
            laenger.pop_back();
        }
        // A piece on an empty line is always taken, even when too wide, so every piece lands on
        // some line.
        if (!aktuell.empty() && mass(laenger) > breite) {
            while (!aktuell.empty() && aktuell.back() == ' ') {
                aktuell.pop_back();
            }
            zeilen.push_back(aktuell);
            aktuell = teil;
        } else {
            aktuell += teil;
        }
    }
    while (!aktuell.empty() && aktuell.back() == ' ') {
        aktuell.pop_back();
    }
    // The last line is pushed even when empty, so at least one line always comes back.
    zeilen.push_back(aktuell);
    return zeilen;
}

} // namespace tyvarin
