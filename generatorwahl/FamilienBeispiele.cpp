/*
 * Holds a fixed table of teaching examples for generator families and turns one into a setting by
 * reading its assignments as the command line does. beispieleVon filters the table by family name
 * and keeps table order; the chooser lists those titles and passes the chosen one to
 * beispielEinstellung. kleinerZustandsraum builds a table of each state's successor for the cycle
 * graph, but only for middle-square with 2 digits, the inversive generator and a multiple
 * recursive generator of order 1 that lie within the limit. For everything else it returns a
 * German reason and an empty table.
 */
#include "generatorwahl/FamilienBeispiele.h"

#include "familien/Periodenkriterien.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace tyvarin::familien {

namespace {

// Each lesson as a teacher would put it; the defaults first where they pin a family.
constexpr std::array beispielTabelle{
    Beispiel{"mrg", "Vorgabe: primitiv, Periode m² − 1", "",
             "Zwei Vorgänger statt einem: mit einem primitiven Polynom wird die Periode m² − 1 "
             "statt m − 1."},
    Beispiel{"mrg", "k = 1: Minimalstandard", "k=1 a1=16807 a2=0 x1=1 x2=0",
             "Mit k = 1 ist der Generator ein multiplikativer linearer Kongruenzgenerator, hier "
             "der Minimalstandard."},
    Beispiel{
        "mrg", "k = 1, m = 101: klein genug für den Zyklusgraphen", "k=1 m=101 a1=2 a2=0 x1=1 x2=0",
        "2 ist eine Primitivwurzel modulo 101: alle 100 Werte außer 0 liegen auf einem Zyklus."},
    Beispiel{"mrg32k3a", "Vorgabe", "",
             "Zwei Generatoren der Ordnung 3 kombiniert: Periode etwa 2^191, und in der Statistik "
             "unauffällig."},
    Beispiel{"wichmann-hill", "Vorgabe", "",
             "Drei kleine Generatoren summiert: die Summe ist ein einziger LCG modulo "
             "27817185604309 mit a = 16555425264690 und hat daher doch ein Gitter."},
    Beispiel{"lfib", "Vorgabe", "",
             "Jeder Wert ist die Summe zweier früherer: das unterste Bit ist ein "
             "Schieberegister-Generator und damit linear über F2."},
    Beispiel{"ranlux24-base", "Vorgabe", "",
             "Subtrahieren mit Übertrag: lange Periode, aber ohne das Verwerfen von RANLUX "
             "Korrelationen zwischen benachbarten Werten."},
    Beispiel{"ranlux48-base", "Vorgabe", "", "Wie ranlux24_base mit 48-Bit-Wörtern."},
    Beispiel{"inversiv", "Vorgabe: p = 2^31 − 1, maximale Periode", "",
             "Das Inverse zerstört die lineare Struktur: im Würfel liegen die Tripel auf keinen "
             "Ebenen."},
    Beispiel{"inversiv", "p = 101, a = 5: nicht maximal", "p=101 a=5 b=1 x0=0",
             "x² − b·x − a ist hier kein IMP-Polynom: die Periode ist 24 statt 101, die übrigen "
             "Werte bilden weitere Zyklen."},
    Beispiel{"inversiv", "p = 101, a = 7: maximal", "p=101 a=7 b=1 x0=0",
             "Mit a = 7 durchläuft der Generator alle 101 Werte in einem einzigen Zyklus."},
    Beispiel{"xorshift32", "Vorgabe (13, 17, 5)", "",
             "Drei Verschiebungen mit Exklusiv-Oder: schnell und mit Periode 2^32 − 1, aber "
             "linear über F2 – der Matrixrang-Test findet das."},
    Beispiel{"lfsr113", "Vorgabe", "",
             "Vier Tausworthe-Generatoren kombiniert: Periode etwa 2^113, aber linear über F2."},
    Beispiel{"mt19937", "Vorgabe: Saat 5489", "",
             "Besteht die Standardbatterie, aber seine Bits erfüllen eine lineare Rekursion über "
             "F2 der Ordnung 19937: der Test der linearen Komplexität findet sie."},
    Beispiel{"mt19937-64", "Vorgabe: Saat 5489", "", "Wie mt19937 mit 64-Bit-Wörtern."},
    Beispiel{"xoshiro256ss", "Vorgabe: Saat 1", "",
             "Ein linearer Zustand über F2, dessen Ausgabe eine nichtlineare Verknüpfung "
             "verbirgt."},
    Beispiel{"mittelquadrat", "2 Stellen: zerfällt zu 0", "k=2 x0=42",
             "Von 42 aus erreicht die Folge nach 14 Schritten 0 und bleibt dort: die "
             "Mittelquadratmethode stirbt."},
    Beispiel{"mittelquadrat", "4 Stellen: der Zyklus 6100", "k=4 x0=6100",
             "6100 → 2100 → 4100 → 8100 → 6100: nach vier Werten wiederholt sich alles."},
    Beispiel{"mittelquadrat", "10 Stellen: von 5772156649", "",
             "Auch mit 10 Stellen läuft die Folge nach einigen tausend Schritten in einen kurzen "
             "Zyklus."},
};

} // namespace

// The span views the static table and so stays valid for the whole run.
std::span<const Beispiel> beispiele() {
    return beispielTabelle;
}

// Pointers into the static table in table order: "inversiv" gives the default first, then the a =
// 5 example, then a = 7. An unknown name gives an empty list.
std::vector<const Beispiel*> beispieleVon(std::string_view familie) {
    std::vector<const Beispiel*> liste;
    for (const Beispiel& b : beispielTabelle) {
        if (b.familie == familie) {
            liste.push_back(&b);
        }
    }
    return liste;
}

// Splits at whitespace: "k=2 x0=42" becomes {"k=2", "x0=42"}. An empty string gives no
// assignments, so the setting is the family's defaults.
EinstellungGelesen beispielEinstellung(const Beispiel& beispiel) {
    std::vector<std::string> zuweisungen;
    std::istringstream woerter{std::string(beispiel.zuweisungen)};
    for (std::string wort; woerter >> wort;) {
        zuweisungen.push_back(wort);
    }
    return einstellungLesen(beispiel.familie, zuweisungen);
}

// Must name the same families as the branches of kleinerZustandsraum that can return a table.
bool kannKleinSein(const Familie& familie) {
    return familie.name == "mittelquadrat" || familie.name == "inversiv" || familie.name == "mrg";
}

// The values are read by parameter position: for middle-square w[0] is the digit count and w[1]
// the start; for the inversive generator w[0] is p, then multiplier, addend and start; for mrg
// w[0] is k, w[1] is m, w[2] is the first coefficient and w[6] the start.
KleinerZustandsraum kleinerZustandsraum(const Einstellung& einstellung, std::uint64_t grenze) {
    const Familie& f = *einstellung.familie;
    const Werte& w = einstellung.werte;
    const std::string grenzText = std::to_string(grenze);
    KleinerZustandsraum raum;
    // Fills nachfolger[x] for each x below groesse and sets start. Every successor is reduced
    // below groesse, which the callers bound by 100 or by grenze.
    const auto tabelle = [&](std::uint64_t groesse, auto nachfolger, std::uint64_t start) {
        raum.nachfolger.resize(groesse);
        for (std::uint64_t x = 0; x < groesse; ++x) {
            raum.nachfolger[x] = static_cast<std::uint32_t>(nachfolger(x));
        }
        raum.start = static_cast<std::uint32_t>(start);
    };
    if (f.name == "mittelquadrat") {
        if (w[0] != 2) {
            raum.grund = "Die Mittelquadratmethode mit " + std::to_string(w[0]) +
                         " Stellen hat mehr als " + grenzText +
                         " Zustände; der Zyklusgraph zeigt sie mit 2 Stellen.";
            return raum;
        }
        // Squares x and keeps the middle two of four digits: 42 gives 1764, /10 is 176, %100 is
        // 76.
        tabelle(
            100, [](std::uint64_t x) { return x * x / 10 % 100; }, w[1]);
        return raum;
    }
    if (f.name == "inversiv") {
        // The table has one entry per state, so p above the limit is refused before any memory is
        // taken.
        if (w[0] > grenze) {
            raum.grund = "Der inversive Generator hat p Zustände; der Zyklusgraph zeigt ihn "
                         "für p bis " +
                         grenzText + ".";
            return raum;
        }
        const std::uint64_t p = w[0];
        tabelle(
            p,
            [&](std::uint64_t x) {
                // The product is formed in 128 bits, so a multiplier and an inverse each close to
                // 2^64 do not wrap before the reduction mod p.
                return static_cast<std::uint64_t>(
                    (static_cast<U128>(w[1]) * inversesModulo(x, p) + w[2]) % p);
            },
            w[3]);
        return raum;
    }
    if (f.name == "mrg") {
        // With k = 1 the state is one number x, and its successor is a1·x mod m; any other k has
        // m^k states and is refused.
        if (w[0] != 1 || w[1] > grenze) {
            raum.grund = "Ein mehrfach rekursiver Generator hat m^k Zustände; der Zyklusgraph "
                         "zeigt ihn mit k = 1 und m bis " +
                         grenzText + ".";
            return raum;
        }
        const std::uint64_t m = w[1];
        tabelle(
            m, [&](std::uint64_t x) { return w[2] % m * x % m; }, w[6] % m);
        return raum;
    }
    // Reached by every family not handled above, whatever its parameters.
    raum.grund = "Der Generator „" + std::string(f.deutscherName) + "“ hat weit mehr als " +
                 grenzText + " Zustände; der Zyklusgraph zeigt nur kleine Zustandsräume.";
    return raum;
}

} // namespace tyvarin::familien
