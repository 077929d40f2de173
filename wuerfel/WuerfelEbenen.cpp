#include "wuerfel/WuerfelEbenen.h"

#include "analyse/Berichte.h"
#include "analyse/Gitter.h"
#include "settings/ZahlText.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace tyvarin {

WuerfelEbenen wuerfelEbenen(const GraphikLauf& e) {
    if (!e.linear) {
        return {std::nullopt, std::string(nurLinear)};
    }
    const LcgLesen gelesen = lcgAusLauf(e);
    if (!gelesen.parameter) {
        return {std::nullopt, gelesen.fehler};
    }
    GitterBericht bericht;
    try {
        bericht = gitterAnalysieren(*gelesen.parameter, 3); // the cube shows t = 3 only
    } catch (const std::exception&) {
        return {std::nullopt, "die Gitterstruktur ließ sich nicht bestimmen"};
    }
    const auto zeile = std::find_if(bericht.zeilen.begin(), bericht.zeilen.end(),
                                    [](const GitterZeile& z) { return z.t == 3; });
    if (zeile == bericht.zeilen.end() || zeile->kuerzester.c.size() != 3) {
        return {std::nullopt, "die Gitterstruktur ließ sich nicht bestimmen"};
    }
    const EbenenFamilie& familie = zeile->kuerzester;
    const Vektor3 c{static_cast<double>(familie.c[0]), static_cast<double>(familie.c[1]),
                    static_cast<double>(familie.c[2])};
    std::string text = "c = " + vektorText(familie.c) + ": " + std::to_string(familie.ebenen) +
                       (familie.ebenen == 1 ? " Ebene schneidet" : " Ebenen schneiden") +
                       " den Würfel, Abstand" + ZahlText(vierStellen(familie.abstand));
    if (familie.ebenen > sichtbareEbenen) {
        text += "; so viele Ebenen sind im Bild nicht zu erkennen";
    }
    return {c, text};
}

} // namespace tyvarin
