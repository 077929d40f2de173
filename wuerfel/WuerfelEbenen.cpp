/*
 * Turns the settings that made the shown points into the plane family the cube view can turn to,
 * or into only a line of text saying why there is none. wuerfelEbenen checks that the run is
 * linear, reads the LCG parameters from it, runs the lattice analysis for dimension 3 and takes
 * the family of the shortest dual vector from the t = 3 row. Each failure along the way returns an
 * empty c with a message. familienEbenen never yields a c and only picks a fixed explanation by
 * the family's name.
 */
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
    // Any exception from the analysis becomes the same message as a missing row, so the caller
    // only ever receives text and never an exception.
    try {
        bericht = gitterAnalysieren(*gelesen.parameter, 3); // the cube shows t = 3 only
    } catch (const std::exception&) {
        return {std::nullopt, "die Gitterstruktur ließ sich nicht bestimmen"};
    }
    const auto zeile = std::find_if(bericht.zeilen.begin(), bericht.zeilen.end(),
                                    [](const GitterZeile& z) { return z.t == 3; });
    // The report may lack a t = 3 row, and a c without exactly three components cannot be turned
    // to in the cube; both cases end without a c.
    if (zeile == bericht.zeilen.end() || zeile->kuerzester.c.size() != 3) {
        return {std::nullopt, "die Gitterstruktur ließ sich nicht bestimmen"};
    }
    const EbenenFamilie& familie = zeile->kuerzester;
    const Vektor3 c{static_cast<double>(familie.c[0]), static_cast<double>(familie.c[1]),
                    static_cast<double>(familie.c[2])};
    // The verb follows the count: 1 gives "Ebene schneidet", any other count "Ebenen schneiden".
    std::string text = "c = " + vektorText(familie.c) + ": " + std::to_string(familie.ebenen) +
                       (familie.ebenen == 1 ? " Ebene schneidet" : " Ebenen schneiden") +
                       " den Würfel, Abstand" + ZahlText(vierStellen(familie.abstand));
    // With more than sichtbareEbenen planes, for example 150, only a note is added; c is still
    // returned, so the view turns anyway.
    if (familie.ebenen > sichtbareEbenen) {
        text += "; so viele Ebenen sind im Bild nicht zu erkennen";
    }
    return {c, text};
}

WuerfelEbenen familienEbenen(const familien::Einstellung& einstellung) {
    const std::string_view name = einstellung.familie->name;
    const std::string deutsch(einstellung.familie->deutscherName);
    // Names are compared exactly; any other name falls through to the general line that quotes the
    // German name.
    if (name == "inversiv") {
        return {std::nullopt,
                "Keine Ebenen: der inversive Generator hat kein Gitter, seine Tripel liegen auf "
                "keiner Schar paralleler Ebenen, zu der sich der Würfel drehen ließe."};
    }
    if (name == "wichmann-hill") {
        return {std::nullopt,
                "Keine Ebenen zu sehen: Wichmann–Hill gleicht einem LCG modulo 27817185604309 mit "
                "a = 16555425264690, doch dessen Ebenen liegen viel zu dicht für das Bild."};
    }
    return {std::nullopt, "Keine Ebenen: „" + deutsch +
                              "“ ist kein linearer Kongruenzgenerator; für ihn gibt es keine "
                              "Gitteranalyse und keine Ebenen, zu denen sich der Würfel drehen "
                              "ließe."};
}

} // namespace tyvarin
