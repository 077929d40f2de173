/*
 * Builds the HTML of help section 12 on the pictures Bitmuster and Zyklusgraph. hilfeBilderHtml
 * puts a short introduction before bitmuster() and zyklusgraph(). Both of these run the pictures'
 * own functions (bitFolgeLinear, bitPeriodenZeile, zyklusGraph, zyklusZeile) on fixed example
 * generators while the text is made, so the example numbers come from the same code that draws the
 * pictures. zyklusText and liste only format those results.
 */
#include "hilfe/HilfeBilder.h"

#include "bilder/Bitmuster.h"
#include "bilder/Zyklusgraph.h"

#include <algorithm>
#include <map>

namespace tyvarin {

namespace {

// Writes the ring closed by repeating its first value at the end: {1, 5, 9, 13} gives "(1 → 5 → 9
// → 13 → 1)", and a fixed point {4} gives "(4 → 4)". front() needs a non-empty cycle.
std::string zyklusText(const std::vector<std::uint32_t>& zyklus) {
    std::string text = "(";
    for (const std::uint32_t x : zyklus) {
        text += std::to_string(x) + " → ";
    }
    return text + std::to_string(zyklus.front()) + ")";
}

// Puts no separator before the first part: {"3", "1"} gives "3, 1", and an empty list gives an
// empty string.
std::string liste(const std::vector<std::string>& teile, const char* trenner = ", ") {
    std::string text;
    for (std::size_t k = 0; k < teile.size(); ++k) {
        text += (k == 0 ? "" : trenner) + teile[k];
    }
    return text;
}

// Each GanzGenerator is filled as {a, b, M, start}, matching the numbers the text quotes beside
// it. With a ≡ 1 and b ≡ 3 (mod 4) and start 1, x mod 4 runs 1, 0, 3, 2, 1, …, so bit 1 of the
// first example repeats every 4 steps. RANDU has a ≡ 3 (mod 8) and b = 0, so from an odd start x
// mod 8 alternates between 3 and 1.
std::string bitmuster() {
    const GanzGenerator numerical{1664525, 1013904223, U128{1} << 32U, 1};
    const GanzGenerator randu{65539, 0, U128{1} << 31U, 1};
    std::vector<std::string> mod8;
    for (const std::uint64_t x : bitFolgeLinear(randu, 6).werte) {
        mod8.push_back(std::to_string(x % 8));
    }
    std::vector<std::string> bit1;
    for (const std::uint64_t x : bitFolgeLinear(numerical, 8).werte) {
        bit1.push_back(std::to_string((x >> 1U) & 1U));
    }
    return R"(
<h3>Bitmuster</h3>
<p>Jede Zeile des Bildes ist ein Schritt, von oben nach unten <i>x</i>(1), <i>x</i>(2), … – so viele, wie das Bild
Pixelzeilen hat; jede Spalte ist ein Bit, links das höchste Bit von <i>M</i> − 1, rechts Bit 0, darüber die
Nummern der Bits. Dunkel steht für 1, hell für 0. Das Programm rechnet dabei exakt mit ganzen Zahlen, für
jedes <i>M</i> bis 2<sup>64</sup>. Beim Generator „intern“ zeigt das Bild die 32 Bits seiner Ausgabewörter.</p>
<p>Ist <i>M</i> = 2<sup><i>e</i></sup>, so hängt Bit <i>k</i> von <i>x</i>(<i>n</i>+1) nur von
<i>x</i>(<i>n</i>) mod 2<sup><i>k</i>+1</sup> ab: Die letzten <i>k</i> + 1 Bits bilden selbst einen
Generator modulo 2<sup><i>k</i>+1</sup>, und Bit <i>k</i> wiederholt sich spätestens nach
2<sup><i>k</i>+1</sup> Schritten. Die niedrigen Bits erscheinen daher als Streifen, die man abzählen kann.
Unter dem Bild steht für die niedrigsten Bits die Periode der Folge jedes einzelnen Bits; sie teilt die
Periode von <i>x</i> mod 2<sup><i>k</i>+1</sup> (Abschnitt 5).</p>
<p><b>Beispiel</b> <i>a</i> = 1664525, <i>b</i> = 1013904223, <i>M</i> = 2<sup>32</sup>, Startwert 1 (volle
Periode): „)" +
           bitPeriodenZeile(numerical) + R"(“. Bit <i>k</i> wiederholt sich nach genau
2<sup><i>k</i>+1</sup> Schritten; Bit 1 von <i>x</i>(1) bis <i>x</i>(8) lautet )" +
           liste(bit1) +
           R"(. RANDU (<i>a</i> = 65539, <i>b</i> = 0, <i>M</i> = 2<sup>31</sup>, Startwert
1): „)" + bitPeriodenZeile(randu) +
           R"(“. Denn <i>a</i> ≡ 3 (mod 8) und der Startwert ist ungerade: <i>x</i> mod 8 läuft )" +
           liste(mod8) + R"(, …; Bit 0 ist stets 1 und Bit 2 stets 0.</p>
<p>Ist <i>M</i> keine Zweierpotenz, mischt die Rechnung modulo <i>M</i> die hohen Bits in die niedrigen;
solche kurzen Perioden gibt es dann nicht, und unter dem Bild steht das.</p>
)";
}

std::string zyklusgraph() {
    const GanzGenerator beispiel{22, 6, 56, 1};
    const ZyklusGraph graph = zyklusGraph(beispiel);
    // The map keeps the depths sorted, so the counts per preperiod are listed in rising order of
    // depth.
    std::map<std::uint32_t, std::size_t> jeTiefe;
    for (const std::uint32_t t : graph.tiefe) {
        ++jeTiefe[t];
    }
    std::vector<std::string> tiefen;
    for (const auto& [tiefe, anzahl] : jeTiefe) {
        tiefen.push_back(std::to_string(anzahl) + " mit Vorperiode " + std::to_string(tiefe));
    }
    // Collects the values of startweg whose depth is above zero, the run-in before the cycle. This
    // relies on them forming the front of startweg, because the next step takes the entry at index
    // weg.size() as the first cycle value.
    std::vector<std::string> weg;
    for (const std::uint32_t x : graph.startweg) {
        if (graph.tiefe[x] > 0) {
            weg.push_back(std::to_string(x));
        }
    }
    // From 1 under 22, 6, 56 the orbit is 1, 28, 6, 26, 18, …, so the path reads 1 → 28 → 6 → 26,
    // and weg.size() − 1 further down gives the run-in length 3.
    weg.push_back(std::to_string(graph.startweg[weg.size()]));
    // Since ggT(5, 16) = 1, x → 5x mod 16 permutes the residues, so every value lies on a cycle,
    // among them (1 → 5 → 9 → 13 → 1) and (0 → 0).
    const ZyklusGraph fuenf = zyklusGraph({5, 0, 16, 1});
    std::vector<std::string> kreise;
    for (const auto& z : fuenf.zyklen) {
        kreise.push_back(zyklusText(z));
    }
    return R"(
<h3>Zyklusgraph</h3>
<p>Für <i>M</i> bis )" +
           std::to_string(zyklusGrenze) +
           R"( zeichnet das Bild alle Reste 0 … <i>M</i> − 1 als Punkte, von
jedem einen Pfeil zu seinem Nachfolger (<i>a</i>·<i>x</i> + <i>b</i>) mod <i>M</i>, einen Fixpunkt mit einer
kleinen Schleife. Jeder Zyklus ist ein Ring, mit seinem kleinsten Wert oben und im Uhrzeigersinn; die Werte
der Vorläufe hängen als Bäume außen daran, je Schritt einen Ring weiter außen. Rot ist der Weg des
Startwerts <i>x</i>(0) (dick eingerahmt) bis in den Zyklus und einmal um ihn herum. Bis <i>M</i> = )" +
           std::to_string(beschriftungsGrenze) + R"( stehen die Werte in kleinen Kästchen, wenn alle
Platz haben, sonst neben den Punkten, wo Platz ist; darüber sind die Punkte klein und unbeschriftet. Unter dem Bild stehen die Zahl der Zyklen, ihre Längen und
die längste Vorperiode. Derselbe Generator gibt stets dasselbe Bild; für größere <i>M</i> meldet das
Programm die Grenze.</p>
<p><b>Beispiel</b> <i>a</i> = 22, <i>b</i> = 6, <i>M</i> = 56, Startwert 1: „)" +
           zyklusZeile(graph) + R"(“. Der Zyklus ist )" + zyklusText(graph.zyklen.front()) +
           R"(. Da ggT(22, 56) = 2 ist, hat jeder Wert, der überhaupt erreicht wird, zwei Vorgänger: Jeder
Punkt des Rings trägt einen Baum. Von den 56 Werten haben )" +
           liste(tiefen, ", ") + R"(. Der Startwert 1 läuft über )" + liste(weg, " → ") +
           R"( in den Zyklus (Abschnitt 4: Vorlauf )" + std::to_string(weg.size() - 1) +
           R"( Werte).</p>
<p><b>Beispiel</b> <i>a</i> = 5, <i>b</i> = 0, <i>M</i> = 16: „)" +
           zyklusZeile(fuenf) + R"(“, nämlich )" + liste(kreise) + R"(. Ohne Vorlauf, weil
ggT(5, 16) = 1: Jeder Wert hat genau einen Vorgänger.</p>
)";
}

} // namespace

std::string hilfeBilderHtml() {
    return R"(
<h2 id="bitmuster"><a name="bitmuster"></a>12 Bitmuster und Zyklusgraph</h2>
<p>Die Einträge <b>Bitmuster</b> und <b>Zyklusgraph</b> des Menüs <b>Analyse</b> zeichnen auf die aktive
Tafel. Oben steht der Generator, um den es geht (<i>a</i>, <i>b</i>, <i>M</i> und <i>x</i>(0), bei „intern“
sein Startwert); wie jedes Tafelbild lassen sie sich über das Kontextmenü der Tafel kopieren, speichern und
drucken.</p>
)" + bitmuster() +
           zyklusgraph();
}

} // namespace tyvarin
