/*
 * Builds the program's whole help page as one HTML string. hilfeZahlenBerechnen first runs the
 * period and lattice analyses on fixed example generators. hilfeHtml then takes that HilfeZahlen
 * and joins the sections in the order of the table of contents, with section 12 coming from
 * hilfeBilderHtml. Sections with computed numbers name them as {name} markers that einsetzen fills
 * in; it throws std::logic_error when a marker stays unfilled, so a text and its value list must
 * change together. The tables of examples, batteries, verdicts, single tests and families are
 * built from the program's own records.
 */
#include "hilfe/HilfeSeite.h"

#include "statistik/Batterie.h"
#include "statistik/Einzeltests.h"
#include "statistik/Urteil.h"

#include "analyse/Berichte.h"
#include "familien/Familien.h"
#include "generatorwahl/FamilienBeispiele.h"
#include "hilfe/HilfeBilder.h"
#include "settings/ZahlText.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace tyvarin {

namespace {

// Shifts 1 left by e, so e must stay within 0 … 63, since shifting a 64-bit value by 64 or more is
// undefined. It is used here only with 31 and 32.
constexpr std::uint64_t zweiHoch(int e) {
    return std::uint64_t{1} << static_cast<unsigned>(e);
}

// The help texts name their numbers {so}; each is replaced once by its value.
std::string einsetzen(std::string text,
                      std::initializer_list<std::pair<std::string_view, std::string>> werte) {
    // Replaces every occurrence, not just the first: {fixpunkt} stands many times in section 4.
    // Each new search starts behind the inserted value, so a value that contains its own marker is
    // not expanded again. Values inserted for earlier names are searched by later names, so the
    // order of the list matters only if a value contains another marker.
    for (const auto& [name, wert] : werte) {
        const std::string marke = "{" + std::string(name) + "}";
        for (auto stelle = text.find(marke); stelle != std::string::npos;
             stelle = text.find(marke, stelle + wert.size())) {
            text.replace(stelle, marke.size(), wert);
        }
    }
    // Any '{' left over, from a marker with no entry in the list or from a typo, stops the page
    // with logic_error, quoting up to 20 characters from that point. This also means no help text
    // and no inserted value may contain a literal '{'.
    if (const auto rest = text.find('{'); rest != std::string::npos) {
        throw std::logic_error("Hilfetext: Platzhalter ohne Wert bei " + text.substr(rest, 20));
    }
    return text;
}

// x(0), ..., x(anzahl - 1).
std::string folgeText(const LcgParameter& p, std::uint64_t anzahl) {
    std::string text;
    for (std::uint64_t n = 0; n < anzahl; ++n) {
        text += (n == 0 ? "" : ", ") + ganzText(folgenglied(p, n));
    }
    return text;
}

// Text from a table of the program, as HTML.
std::string htmlText(std::string_view text) {
    // Escapes only &, < and >, which is enough for text between tags. Quotes are left as they are,
    // so the result fits element content but not attribute values. hochgestellt runs after this,
    // which works because '^' is not changed here.
    std::string html;
    for (const char zeichen : text) {
        switch (zeichen) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        default:
            html += zeichen;
        }
    }
    return html;
}

// Gives the German yes and no words that the condition lines of sections 4 and 5 print.
std::string jaNein(bool ja) {
    return ja ? "ja" : "nein";
}

// Squared Euclidean length of a dual vector, printed under the root in 1/√{r3Norm}; for c = (9,
// −6, 1) it is 81 + 36 + 1 = 118.
std::int64_t normQuadrat(const std::vector<std::int64_t>& c) {
    std::int64_t summe = 0;
    for (const std::int64_t k : c) {
        summe += k * k;
    }
    return summe;
}

// Linear search for the row of dimension t. A report without that row throws logic_error, so every
// t asked for in this file (2 and 3) must be among the dimensions gitterAnalysieren reports. The
// returned reference points into bericht and is valid only while bericht lives.
const GitterZeile& zeile(const GitterBericht& bericht, int t) {
    for (const GitterZeile& z : bericht.zeilen) {
        if (z.t == t) {
            return z;
        }
    }
    throw std::logic_error("Gitterbericht ohne Zeile für t");
}

} // namespace

// ZahlText gives the board's notation, whose leading column holds the sign, a blank for
// non-negative numbers. Cutting from the first non-blank character drops any leading blanks, so
// the number fits into running text, e.g. " .09206" becomes ".09206". The text must hold at least
// one non-blank character; otherwise find_first_not_of gives npos and substr throws
// std::out_of_range.
std::string tafelZahl(double wert) {
    std::string text = ZahlText(vierStellen(wert));
    return text.substr(text.find_first_not_of(' '));
}

// Computes the numbers that sections 4 and 6 quote by running periodeAnalysieren and
// gitterAnalysieren on the generators the text names, each written as {a, b, M, start}. The prose
// names these parameters literally and only the results are filled in, so changing a generator
// here means changing its text as well.
HilfeZahlen hilfeZahlenBerechnen() {
    HilfeZahlen z;
    z.start = {3, 7, 23, 1};
    z.startPeriode = periodeAnalysieren(z.start);
    // Tries every residue c of M = 23. The fixed point solves 3c + 7 ≡ c, i.e. 2c ≡ 16, so c = 8
    // (3·8 + 7 = 31 ≡ 8); if there were several, the last one would remain. The root of a is the
    // first c with c² ≡ 3, which is 7 (49 = 2·23 + 3). The test against zero keeps that first hit,
    // so 0 serves as "not yet found".
    for (std::uint64_t c = 0; c < z.start.M; ++c) {
        if ((z.start.a * c + z.start.b) % z.start.M == c) {
            z.fixpunkt = c;
        }
        if (c * c % z.start.M == z.start.a && z.wurzelAusA == 0) {
            z.wurzelAusA = c;
        }
    }
    // ordnungModulo takes the factor list from the period analysis of the same generator. For a =
    // 3 and M = 23 it returns 11, which section 4 both prints and derives by hand.
    z.ordnungA = ordnungModulo(z.start.a, z.startPeriode.faktoren);
    // Orbit of 22, 6, 56 from 1: 1, 28, 6, 26, 18, 10, 2, 50, 42, 34, 26. It enters a cycle of 7
    // after three values, which section 4 reports as run-in and period.
    z.vorlauf = periodeAnalysieren({22, 6, 56, 1});
    // Here a − 1 = 1664524 is divisible by 4 and b is odd, so all three Hull–Dobell conditions
    // hold for M = 2^32 and the period is the full 2^32.
    z.vollZweiHoch32 = periodeAnalysieren({1664525, 1013904223, zweiHoch(32), 1});
    // RANDU has a ≡ 3 (mod 8), b = 0 and an odd start, so its period reaches M/4 = 2^29. The
    // lattice report of the same generator feeds section 6.
    const LcgParameter randu{65539, 0, zweiHoch(31), 1};
    z.randuPeriode = periodeAnalysieren(randu);
    z.randu = gitterAnalysieren(randu);
    // These two multipliers on the prime 2^31 − 1 are compared in section 6 by their S values for
    // t = 2 and t = 3.
    z.minimal = gitterAnalysieren({16807, 0, zweiHoch(31) - 1, 1});
    z.minimalNeu = gitterAnalysieren({48271, 0, zweiHoch(31) - 1, 1});
    // S scales with M′^(−1/t), so replacing M′ by the number of points N multiplies S₃ by
    // (M′/N)^(1/3). With M′ = 2^30 and RANDU's period of 2^29 points, this factor is the cube root
    // of 2, about 1.26. Section 6 quotes the result as the value used by tables that count points.
    const auto punkte = static_cast<double>(z.randuPeriode.bahn.periode);
    z.randuSNachPunkten =
        zeile(z.randu, 3).s * std::cbrt(static_cast<double>(z.randu.modulGitter) / punkte);
    // Generator of the pair picture in section 6; only its row for t = 2 is kept. The temporary
    // report from gitterAnalysieren lives until the end of the statement, so the assignment takes
    // the row that zeile returns before the report is gone.
    z.bildGenerator = {12, 0, 101, 1};
    z.bildZeile = zeile(gitterAnalysieren(z.bildGenerator, 2), 2);
    return z;
}

namespace {

// Each href names an anchor that a later section writes both as id and as a name. The numbers in
// this list are plain text and must follow the order in which hilfeHtml joins the sections.
std::string inhalt() {
    return R"(
<h1>Tyvarin – Anleitung und Theorie</h1>
<p>Tyvarin untersucht Pseudozufallszahlen: Es erzeugt Folgen, misst ihre Periode und zeigt je drei
aufeinanderfolgende Zahlen als Punkte eines Würfels. Diese Seiten erklären das Fenster und die Mathematik
dahinter. Alle Beispielzahlen hat das Programm beim Öffnen dieser Seiten selbst berechnet.</p>
<p><b>Inhalt</b></p>
<ol>
<li><a href="#fenster">Das Fenster: Felder und Einstellungen</a></li>
<li><a href="#befehle">Befehle und Menüs</a></li>
<li><a href="#berichte">Was die Berichte zeigen</a></li>
<li><a href="#periode">Die Periode: Hull und Dobell, die Starteinstellungen</a></li>
<li><a href="#zweihoch">Moduln M = 2<sup>e</sup></a></li>
<li><a href="#gitter">Gitter, Ebenen, Marsaglias Schranke und die Kennzahl S</a></li>
<li><a href="#analyse">Die Berichte des Menüs „Analyse“</a></li>
<li><a href="#wuerfel">Das Fenster „Würfel – 3D“</a></li>
<li><a href="#bilder">Tafeln als Bild: Kontextmenü und „Tafel als Bild speichern…“</a></li>
<li><a href="#beispiele">Die Beispiele</a></li>
<li><a href="#intern">Der eingebaute Generator „intern“</a></li>
<li><a href="#bitmuster">Bitmuster und Zyklusgraph</a></li>
<li><a href="#statistik">Statistische Tests und Zahlen für andere Testprogramme</a></li>
<li><a href="#statistiktests">Das Fenster „Statistische Tests“: p-Werte, Urteile, Bilder</a></li>
<li><a href="#familien">Die Familien der Generatoren</a></li>
<li><a href="#vergleich">Generatoren vergleichen</a></li>
</ol>
)";
}

// Static text on the main window's fields; its one link, #intern, leads to section 11.
std::string fenster() {
    return R"(
<h2 id="fenster"><a name="fenster"></a>1 Das Fenster: Felder und Einstellungen</h2>
<h3>Rahmen „Tyvarin“: der Generator</h3>
<ul>
<li><b>x(n+1) = (ax(n)+b) mod M</b> wählt den linearen Kongruenzgenerator. In die Felder <b>a =</b>,
<b>b =</b> und <b>M =</b> gehören Multiplikator, Inkrement und Modul, in das Feld <b>Startwert</b> darunter
der Startwert <i>x</i>(0).</li>
<li><b>intern</b> wählt den eingebauten Generator des Programms, PCG32 (siehe
<a href="#intern">Abschnitt 11</a>). Sein <b>Startwert</b> (eine Zahl zwischen 0 und 1) legt die Folge
fest; die Zeilen der Grenzen heißen dann „x“, „y“ und „z“.</li>
<li>In die Generatorfelder lassen sich nur Ziffern und ein Punkt tippen (ein Komma wird zum Punkt). Verlässt
man ein Feld, werden <i>a</i>, <i>b</i>, <i>M</i> und der Startwert ganze Zahlen, <i>M</i> mindestens 1;
solange <i>M</i> unter 100000 liegt, treten an die Stelle von <i>a</i>, <i>b</i> und Startwert ihre Reste
modulo <i>M</i>. Getippt werden höchstens neun Stellen. Ein Wert aus einer Datei oder einem Beispiel, etwa
<i>M</i> = 2147483648, bleibt erhalten, bis man ihn selbst ändert.</li>
</ul>
<h3>Rahmen „allgemeine Einstellungen“</h3>
<ul>
<li><b>Listenlänge -3</b>: die Anzahl <i>n</i>; Liste und Graphik erzeugen <i>n</i> + 3 Zahlen. Die Graphik
nimmt höchstens 1 Million, die Liste zeigt je Klick höchstens 1000 Zahlen, prüft die Periode aber über die
volle Länge.</li>
<li><b>für die graphische Darstellung</b>: <b>min</b> und <b>max</b> in den Zeilen <b>x/M</b>, <b>y/M</b>
und <b>z/M</b> begrenzen jede Achse auf einen Bereich zwischen 0 und 1 (als Bruchteil von <i>M</i>) und damit
einen Teilquader des Einheitswürfels. Die kleinen Pfeile neben jedem Feld ändern die Grenze um 0,1.</li>
<li><b>Punktstärke</b> 1, 2 oder 3: die Größe der gezeichneten Punkte. Über <i>n</i> = 100000 zeichnet die
Graphik mit Punktstärke 1.</li>
<li><b>mit Spur</b>: Die Graphik verbindet jeden gezeichneten Punkt mit dem nächsten (nur bis
<i>n</i> = 1000).</li>
</ul>
<h3>Tafeln und Listen</h3>
<ul>
<li>Vier <b>Tafeln</b> zeigen Bilder und Berichte nebeneinander. Der kleine runde Knopf neben jeder Tafel
macht sie zur aktiven Tafel: Auf ihr zeichnet oder schreibt der nächste Befehl.</li>
<li>Die <b>Zahlenliste</b> rechts neben den Tafeln zeigt die erzeugten Zahlen, das Feld
<b>Periodenlänge</b> darunter die Schrittzahlen, nach denen der erste Wert wiederkehrt: die Periode
<i>p</i> und ihre Vielfachen 2<i>p</i>, 3<i>p</i>, …</li>
</ul>
)";
}

// Static text on commands and menus. Its links to #beispiele, #bilder, #analyse, #wuerfel,
// #statistiktests and #bitmuster rely on the anchors of later sections, and the section numbers it
// quotes are written literally.
std::string befehle() {
    return R"(
<h2 id="befehle"><a name="befehle"></a>2 Befehle und Menüs</h2>
<ul>
<li><b>Liste von Zufallszahlen</b> (Alt+L): erzeugt <i>n</i> + 3 Zahlen, schreibt sie in die Liste und als
Tabelle auf die aktive Tafel und meldet die Periode. Der Startwert enthält danach die letzte Zahl, ein
weiterer Klick setzt die Folge fort.</li>
<li><b>Graphik</b> (Alt+G): nimmt je drei aufeinanderfolgende Zahlen als Punkt
(<i>x</i>(<i>k</i>), <i>x</i>(<i>k</i>+1), <i>x</i>(<i>k</i>+2))/<i>M</i> des Einheitswürfels und zeichnet
die Punkte im Teilquader, projiziert auf die <i>x</i>-<i>y</i>-Ebene, auf die aktive Tafel; oben links steht,
wie viel Prozent der Punkte im Teilquader lagen.</li>
<li><b>Tafel wischen</b> (Alt+W): leert die aktive Tafel und die beiden Listen.</li>
<li><b>ggT(a,M)</b>: der größte gemeinsame Teiler von <i>a</i> und <i>M</i>, auf der aktiven Tafel.</li>
<li><b>M prim?</b>: ob <i>M</i> eine Primzahl ist, sonst seine Zerlegung in Primfaktoren.</li>
<li>Menü <b>Datei</b>: <b>Tyvarin laden</b> (Strg+L) und <b>Tyvarin speichern</b> (Strg+S) lesen und
schreiben die Einstellungen mit einem Kommentar als Datei „.rnd“; <b>Beispiele</b> lädt fertige Generatoren
wie eine Datei und zeigt ihren Kommentar (<a href="#beispiele">Abschnitt 10</a>). Gespeichert wird
Text in Windows-1252; eine Datei ohne Byte-Order-Mark, deren Bytes zugleich gültiges UTF-8 mit Zeichen
jenseits von ASCII sind, lädt als UTF-8, wie Editoren sie lesen: ein Kommentar „Ã¤“ kommt nach Speichern
und Laden als „ä“ zurück; <b>Tafel als Bild
speichern…</b> speichert die aktive Tafel als PNG-Bild (<a href="#bilder">Abschnitt 9</a>);
<b>Generator eingeben…</b> nimmt <i>a</i>, <i>b</i>, <i>M</i> und den Startwert als ganze Zahlen bis
2<sup>64</sup>, auch als kurze Ausdrücke wie 2^31-1, 7^5 oder 1e9, und setzt sie wie eine Datei in die Felder
(auf der deutschen Tastatur gibt ^ mit der Leertaste das Zeichen ^; ^ mit einer Ziffer gibt eine hochgestellte
Ziffer, die ebenso als Hochzahl gilt: 2³1 ist 2^31);
<b>Programm beenden</b> (Strg+E).</li>
<li>Menü <b>Ansicht</b>: <b>größer</b> (Strg+G), <b>kleiner</b> (Strg+K) und <b>Vollbild</b> (Strg+V)
ändern die Größe des ganzen Fensterinhalts.</li>
<li>Menü <b>Analyse</b>: <b>Gitterstruktur (Spektraltest)</b>, <b>Periode (Theorie)</b> und <b>Ebenen
einzeichnen</b>, beschrieben in <a href="#analyse">Abschnitt 7</a>; <b>Würfel drehen (3D)</b> öffnet den
Würfel der Tripel in einem eigenen Fenster (<a href="#wuerfel">Abschnitt 8</a>); <b>Statistische
Tests…</b> öffnet das Fenster der empirischen Tests (<a href="#statistiktests">Abschnitt 14</a>).</li>
<li>Ein Klick mit der rechten Maustaste auf eine Tafel öffnet ihr <b>Kontextmenü</b>
(<a href="#bilder">Abschnitt 9</a>).</li>
<li>Menü <b>Analyse</b>: die Bilder <b>Bitmuster</b> und <b>Zyklusgraph</b> zeichnen auf die aktive Tafel
(<a href="#bitmuster">Abschnitt 12</a>).</li>
<li>Menü <b>Information</b>: <b>copyright</b> (Strg+C), <b>Mathematisches</b> (Strg+M) zeigt die Seite
mathematischer Notizen, <b>Anleitung und Theorie</b> (F1) öffnet diese Hilfe in einem eigenen Fenster,
das neben dem Programm offen bleiben kann.</li>
</ul>
)";
}

// Static text; it explains the number notation on the board that tafelZahl reproduces for section
// 6.
std::string berichte() {
    return R"(
<h2 id="berichte"><a name="berichte"></a>3 Was die Berichte zeigen</h2>
<ul>
<li><b>Zahlenliste</b> und Tafel: die Werte <i>x</i>(1), <i>x</i>(2), … in der Schreibweise des Programms
(ein Leerzeichen vor Zahlen ab 0, keine 0 vor dem Punkt: „ .5“).</li>
<li><b>Periodenlänge</b>: Kehrt <i>x</i>(1) nach <i>p</i> Schritten wieder, steht dort <i>p</i>, danach
2<i>p</i> und so fort, bis „usw.“. Bleibt das Feld leer, war die Periode länger als die Liste. Liegt
<i>x</i>(1) nicht auf dem Kreis (siehe Vorlauf in <a href="#periode">Abschnitt 4</a>), erscheint nichts.</li>
<li><b>Graphik</b>: die Punkte im Teilquader und der Prozentsatz oben links; bei gleichmäßiger Verteilung
ist er etwa das Volumen des Teilquaders in Prozent.</li>
<li><b>ggT(a,M)</b> und <b>M prim?</b>: eine Überschrift mit den Zahlen, eine Linie, dann das Ergebnis.</li>
<li>Die drei Berichte des Menüs <b>Analyse</b>: siehe <a href="#analyse">Abschnitt 7</a>.</li>
</ul>
)";
}

// Fills sections 4 and 5 with one einsetzen call each. It dereferences the Hull–Dobell results of
// the start generator and of the 2^32 example, both of which have b ≠ 0, and the text expects
// these results to be present.
std::string periode(const HilfeZahlen& z) {
    const HullDobell& hd = *z.startPeriode.hullDobell;
    // When condition 2 fails, primOhneTeiler holds a prime of M that does not divide a − 1. For M
    // = 23 and a − 1 = 2 the line then says that 23 does not divide 2; with no such prime the text
    // is "ja".
    const std::string primText = hd.primOhneTeiler
                                     ? "nein, " + std::to_string(*hd.primOhneTeiler) +
                                           " teilt a − 1 = " + ganzText(z.start.a - 1) + " nicht"
                                     : "ja";
    const HullDobell& voll = *z.vollZweiHoch32.hullDobell;
    // {folge} asks folgeText for period + 1 terms, so the printed sequence visibly returns to its
    // start. {v2} in the second call negates primOhneTeiler: for M = 2^32 the only prime is 2, and
    // a − 1 = 1664524 is even, so the answer is "ja".
    return einsetzen(R"(
<h2 id="periode"><a name="periode"></a>4 Die Periode: Hull und Dobell, die Starteinstellungen</h2>
<p>Ein linearer Kongruenzgenerator <i>x</i>(<i>n</i>+1) = (<i>a</i>·<i>x</i>(<i>n</i>) + <i>b</i>) mod <i>M</i>
hat nur <i>M</i> mögliche Werte, und jeder bestimmt seinen Nachfolger. Deshalb mündet jede Folge nach
einem <b>Vorlauf</b> (der <b>Vorperiode</b>) von Werten, die nie wiederkehren, in einen <b>Kreis</b>; dessen Länge ist die
<b>Periode</b>, höchstens <i>M</i>. Einen Vorlauf gibt es nur, wenn ggT(<i>a</i>, <i>M</i>) &gt; 1 ist. Beispiel <i>a</i> = 22, <i>b</i> = 6, <i>M</i> = 56, Startwert 1 (Menü Datei, Beispiele):
Vorlauf {vorlauf} Werte, Periode {vorlaufPeriode}.</p>
<h3>Volle Periode für b ≠ 0: die Bedingungen von Hull und Dobell</h3>
<p>Die Periode ist genau dann <i>M</i>, bei jedem Startwert, wenn alle drei Bedingungen gelten:</p>
<ol>
<li>ggT(<i>b</i>, <i>M</i>) = 1;</li>
<li>jeder Primteiler von <i>M</i> teilt <i>a</i> − 1;</li>
<li>ist <i>M</i> durch 4 teilbar, so auch <i>a</i> − 1.</li>
</ol>
<h3>Warum die Starteinstellungen die Periode 11 haben</h3>
<p>Beim Start stehen <i>a</i> = 3, <i>b</i> = 7, <i>M</i> = 23 und der Startwert 1 in den Feldern. Die
Bedingungen: ggT(7, 23) = {ggTbM}, also Bedingung 1: {b1}; Bedingung 2: {b2}; Bedingung 3: {b3}
(23 ist nicht durch 4 teilbar). Die Periode ist also nicht 23.</p>
<p>Welche sie ist, zeigt der <b>Fixpunkt</b> <i>x</i>* = {fixpunkt}: 3·{fixpunkt} + 7 = {fixBild} ≡ {fixpunkt}
(mod 23). Zieht man ihn ab, bleibt eine reine Multiplikation:
<i>x</i>(<i>n</i>+1) − {fixpunkt} ≡ 3·(<i>x</i>(<i>n</i>) − {fixpunkt}) (mod 23), also
<i>x</i>(<i>n</i>) − {fixpunkt} ≡ 3<sup><i>n</i></sup>·(<i>x</i>(0) − {fixpunkt}). Da 23 eine Primzahl ist und
<i>x</i>(0) − {fixpunkt} = 1 − {fixpunkt} nicht durch 23 teilbar ist, kehrt die Folge genau dann zurück, wenn
3<sup><i>n</i></sup> ≡ 1 (mod 23): Die Periode ist die Ordnung von 3 modulo 23, und die ist {ordnung}. Denn
3 ≡ {wurzel}<sup>2</sup> (mod 23) ist ein Quadrat, also 3<sup>11</sup> ≡ {wurzel}<sup>22</sup> ≡ 1 nach dem
kleinen Satz von Fermat; und da 11 eine Primzahl ist und 3 ≢ 1, ist 11 die kleinste solche Hochzahl. Die
Folge lautet {folge}, …: Periode {periode}. Mit dem Startwert
{fixpunkt} bliebe sie stehen (Periode 1).</p>
<h3>Der Fall b = 0</h3>
<p>Dann ist <i>x</i>(<i>n</i>) = <i>a</i><sup><i>n</i></sup>·<i>x</i>(0) mod <i>M</i>. Sind <i>a</i> und der
Startwert zu <i>M</i> teilerfremd, so ist die Periode die <b>Ordnung</b> von <i>a</i> modulo <i>M</i>, der
kleinste Exponent <i>k</i> ≥ 1 mit <i>a</i><sup><i>k</i></sup> ≡ 1 (mod <i>M</i>). Ist <i>M</i> eine Primzahl,
so ist sie höchstens <i>M</i> − 1, und genau die primitiven Wurzeln modulo <i>M</i> erreichen das (Startwert
≠ 0). Volle Periode <i>M</i> ist mit <i>b</i> = 0 für <i>M</i> &gt; 1 nie möglich, denn 0 bleibt 0.</p>
)",
                     {{"vorlauf", std::to_string(z.vorlauf.bahn.vorperiode)},
                      {"vorlaufPeriode", ganzText(z.vorlauf.bahn.periode)},
                      {"ggTbM", ganzText(hd.ggTbM)},
                      {"b1", jaNein(hd.bTeilerfremd)},
                      {"b2", primText},
                      {"b3", jaNein(hd.vierBedingung)},
                      {"fixpunkt", std::to_string(z.fixpunkt)},
                      {"fixBild", ganzText(z.start.a * z.fixpunkt + z.start.b)},
                      {"ordnung", std::to_string(z.ordnungA)},
                      {"wurzel", std::to_string(z.wurzelAusA)},
                      {"periode", ganzText(z.startPeriode.bahn.periode)},
                      {"folge",
                       folgeText(z.start,
                                 static_cast<std::uint64_t>(z.startPeriode.bahn.periode) + 1)}}) +
           einsetzen(R"(
<h2 id="zweihoch"><a name="zweihoch"></a>5 Moduln M = 2<sup>e</sup></h2>
<p>Zweierpotenzen als Modul sind schnell zu rechnen und häufig. Für sie gilt:</p>
<ul>
<li><b>b ungerade:</b> Nach Hull und Dobell ist die Periode für <i>e</i> ≥ 2 genau dann voll
(2<sup><i>e</i></sup>), wenn <i>a</i> ≡ 1 (mod 4). Beispiel <i>a</i> = 1664525, <i>b</i> = 1013904223, <i>M</i> = 2<sup>32</sup>:
Bedingungen {v1}, {v2}, {v3}; Periode {vollPeriode}.</li>
<li><b>b = 0:</b> Die Periode ist höchstens <i>M</i>/4 (für <i>e</i> ≥ 3), erreicht mit <i>a</i> ≡ 3 oder
5 (mod 8) und ungeradem Startwert. Beispiel RANDU, <i>a</i> = 65539 ≡ 3 (mod 8), <i>M</i> = 2<sup>31</sup>,
Startwert 1: Periode {randuPeriode} = 2<sup>29</sup>. Ein gerader Startwert 2<sup><i>k</i></sup>·<i>u</i>
(<i>u</i> ungerade, <i>k</i> ≤ 28) verkürzt sie auf 2<sup>29−<i>k</i></sup>.</li>
<li><b>Die niedrigen Bits sind schwach:</b> Die letzten <i>j</i> Bits von <i>x</i>(<i>n</i>) bilden selbst
einen Generator modulo 2<sup><i>j</i></sup>, mit einer Periode von höchstens 2<sup><i>j</i></sup>. Bei
ungeradem <i>a</i> und <i>b</i> wechselt das letzte Bit bei jedem Schritt.</li>
</ul>
)",
                     {{"v1", jaNein(voll.bTeilerfremd)},
                      {"v2", jaNein(!voll.primOhneTeiler)},
                      {"v3", jaNein(voll.vierBedingung)},
                      {"vollPeriode", ganzText(z.vollZweiHoch32.bahn.periode)},
                      {"randuPeriode", ganzText(z.randuPeriode.bahn.periode)}});
}

// Section 6 is built from RANDU's rows for t = 2 and 3, the picture row, and the t = 2 and 3 rows
// of both generators modulo 2^31 − 1; zeile throws if any of these dimensions is absent. Each row
// holds two plane families: kuerzester, the shortest dual vector that sets the spacing, and
// wenigsteEbenen, the family with the fewest planes. RANDU's plane count for t = 3 comes from the
// second, its vector, norm and spacing from the first.
std::string gitter(const HilfeZahlen& z) {
    const GitterZeile& r2 = zeile(z.randu, 2);
    // For RANDU, c = (9, −6, 1) meets the dual condition 9 − 6a + a² ≡ 0 (mod M′), since a² − 6a +
    // 9 = (a − 3)² = (2^16)² = 2^32. Its squared norm of 118 gives the spacing 1/√118 ≈ .09206.
    const GitterZeile& r3 = zeile(z.randu, 3);
    const GitterZeile& bild = z.bildZeile;
    // {r3Schranke} is Marsaglia's bound for t = 3 on M′ = 2^30: (6·2^30)^(1/3) = 6442450944^(1/3)
    // ≈ 1860.6. The alt text and the caption of the picture both take their line count from the
    // same row, so they cannot disagree.
    return einsetzen(
        R"(
<h2 id="gitter"><a name="gitter"></a>6 Gitter, Ebenen, Marsaglias Schranke und die Kennzahl S</h2>
<p>Die Zahlen dieses Abschnitts stehen so, wie das Programm sie auf die Tafel schreibt, damit man sie dort
wiederfindet: mit einem Punkt als Dezimalzeichen und ohne die 0 vor dem Punkt, also .09206 für 0,09206
und 4.316E-05 für 4,316·10<sup>−5</sup>. Der Punkt steht vorn, weil das Programm jede Zahl so schreibt: Die
erste Stelle gehört dem Vorzeichen (ein Leerzeichen oder „-“), eine 0 vor dem Punkt entfällt, und der Punkt
ist in jedem Feld das Dezimalzeichen, was immer die Spracheinstellung sagt. So lässt sich jede Zahl von der
Tafel unverändert in ein Feld tippen.</p>
<h3>Gitter</h3>
<p>Die Paare (<i>x</i>(<i>n</i>), <i>x</i>(<i>n</i>+1))/<i>M</i>, Tripel und allgemein <i>t</i>-Tupel
<i>u</i> = (<i>x</i>(<i>n</i>), …, <i>x</i>(<i>n</i>+<i>t</i>−1))/<i>M</i> eines linearen
Kongruenzgenerators sind nicht zufällig verteilt: Sie liegen auf einem verschobenen <b>Gitter</b>, einem
regelmäßigen Punktmuster. Sein Modul ist <i>M</i>′ = <i>M</i>/<i>g</i> mit
<i>g</i> = ggT(<i>M</i>, <i>x</i>(1) − <i>x</i>(0)), wobei <i>x</i>(0) der erste Wert des Kreises ist.
Bei voller Periode und bei einer Primzahl <i>M</i> (außer an einem Fixpunkt) ist <i>M</i>′ = <i>M</i>; bei RANDU mit ungeradem
Startwert ist <i>g</i> = 2 und <i>M</i>′ = {randuModul} = 2<sup>30</sup>.</p>
<h3>Ebenen</h3>
<p>Zu jedem ganzzahligen Vektor <i>c</i> ≠ 0 mit
<i>c</i><sub>1</sub> + <i>c</i><sub>2</sub>·<i>a</i> + … + <i>c</i><sub><i>t</i></sub>·<i>a</i><sup><i>t</i>−1</sup>
≡ 0 (mod <i>M</i>′) (ein Vektor des <b>dualen Gitters</b>) liegen alle Punkte auf den parallelen
Hyperebenen <i>c</i>·<i>u</i> = <i>k</i> + δ, <i>k</i> ganz, δ fest. Benachbarte Ebenen haben den
Abstand 1/|<i>c</i>|. Für <i>t</i> = 2 sind es Geraden:</p>
<p align="center"><img src="bild:paare" alt="{bildAlt}" width="300" height="300"></p>
<p>Das Bild zeigt die Paare von <i>a</i> = 12, <i>b</i> = 0, <i>M</i> = 101 (Startwert 1): Alle liegen auf
{bildGeraden} Geraden der Schar <i>c</i> = {bildC}, Abstand {bildAbstand}.</p>
<ul>
<li><b>Abstand</b> (Spektraltest): der größte Abstand benachbarter Ebenen über alle Scharen,
1/ν<sub><i>t</i></sub>, wobei ν<sub><i>t</i></sub> die Länge des kürzesten Vektors des dualen Gitters ist.
Je kleiner, desto feiner ist das Gitter.</li>
<li><b>Ebenen</b>: über alle Scharen die kleinste Zahl von Ebenen einer Schar, die den offenen
Einheitswürfel schneiden; auf ihnen liegen alle Punkte.</li>
<li><b>Schranke</b>: George Marsaglia zeigte, dass die Punkte stets auf einer Schar von höchstens
(<i>t</i>!·<i>M</i>′)<sup>1/<i>t</i></sup> parallelen Ebenen liegen; die Spalte nennt diese Zahl, gerundet
zur nächsten ganzen Zahl. Sie ist nie kleiner als die Zahl in der Spalte „Ebenen“ der Schar mit den
wenigsten Ebenen.</li>
<li><b>S</b>: die Kennzahl ν<sub><i>t</i></sub> / (γ<sub><i>t</i></sub><sup>1/2</sup>·<i>M</i>′<sup>1/<i>t</i></sup>)
mit den Hermite-Konstanten γ<sub>2</sub><sup>2</sup> = 4/3, γ<sub>3</sub><sup>3</sup> = 2,
γ<sub>4</sub><sup>4</sup> = 4, γ<sub>5</sub><sup>5</sup> = 8, γ<sub>6</sub><sup>6</sup> = 64/3. Kein
Gitter erreicht mehr als 1; Werte über etwa .7 gelten als gut. Das gilt nur für ein Gitter mit vielen
Punkten: Für einen Kreis aus einem einzigen Wert (einen Fixpunkt) gibt es kein Gitter, und der Bericht
nennt dann keine Kennzahl.</li>
</ul>
<h3>Beispiel RANDU: 15 Ebenen</h3>
<p>RANDU, <i>a</i> = 65539 = 2<sup>16</sup> + 3, <i>b</i> = 0, <i>M</i> = 2<sup>31</sup>, Startwert 1, hat
<i>M</i>′ = {randuModul}. Paare (<i>t</i> = 2): Abstand {r2Abstand}, <i>c</i> = {r2C}, S = {r2S}.
Tripel (<i>t</i> = 3): Wegen (<i>a</i> − 3)<sup>2</sup> = 2<sup>32</sup> ist
<i>x</i>(<i>k</i>+2) − 6·<i>x</i>(<i>k</i>+1) + 9·<i>x</i>(<i>k</i>) stets durch <i>M</i> teilbar: Alle
Tripel liegen auf nur {r3Ebenen} Ebenen der Schar <i>c</i> = {r3EbenenC}. Der kürzeste Vektor ist
<i>c</i> = {r3C}, Abstand 1/√{r3Norm} = {r3Abstand}; Marsaglias Schranke wäre {r3Schranke} Ebenen,
und S = {r3S}.</p>
<p><b>Hinweis:</b> Manche Tabellen setzen in S statt <i>M</i>′ = 2<sup>30</sup> die Zahl der Punkte des
Kreises ein, 2<sup>29</sup>; sie geben für RANDU S ≈ {r3SPunkte} statt {r3S} an. Beide beschreiben dasselbe
Gitter.</p>
<p>Zum Vergleich, beide mit <i>M</i> = 2<sup>31</sup> − 1: <i>a</i> = 16807 hat S = {m2} (<i>t</i> = 2) und
{m3} (<i>t</i> = 3), <i>a</i> = 48271 hat S = {n2} und {n3}.</p>
)",
        {{"randuModul", ganzText(z.randu.modulGitter)},
         {"bildAlt", "Quadrat mit den Punkten (x(n), x(n+1))/M für a = 12, M = 101; sie "
                     "liegen alle auf " +
                         std::to_string(bild.kuerzester.ebenen) +
                         " parallelen, rot eingezeichneten Geraden"},
         {"bildGeraden", std::to_string(bild.kuerzester.ebenen)},
         {"bildC", vektorText(bild.kuerzester.c)},
         {"bildAbstand", tafelZahl(bild.kuerzester.abstand)},
         {"r2Abstand", tafelZahl(r2.kuerzester.abstand)},
         {"r2C", vektorText(r2.kuerzester.c)},
         {"r2S", tafelZahl(r2.s)},
         {"r3Ebenen", std::to_string(r3.wenigsteEbenen.ebenen)},
         {"r3EbenenC", vektorText(r3.wenigsteEbenen.c)},
         {"r3C", vektorText(r3.kuerzester.c)},
         {"r3Norm", std::to_string(normQuadrat(r3.kuerzester.c))},
         {"r3Abstand", tafelZahl(r3.kuerzester.abstand)},
         {"r3Schranke", ganzText(marsagliaSchranke(3, z.randu.modulGitter))},
         {"r3S", tafelZahl(r3.s)},
         {"r3SPunkte", tafelZahl(z.randuSNachPunkten)},
         {"m2", tafelZahl(zeile(z.minimal, 2).s)},
         {"m3", tafelZahl(zeile(z.minimal, 3).s)},
         {"n2", tafelZahl(zeile(z.minimalNeu, 2).s)},
         {"n3", tafelZahl(zeile(z.minimalNeu, 3).s)}});
}

// Static text for section 7. The RANDU spacings .09285 and .09206 and the example vectors it
// quotes are written literally, unlike section 6, which fills its numbers in.
std::string analyse() {
    return R"(
<h2 id="analyse"><a name="analyse"></a>7 Die Berichte des Menüs „Analyse“</h2>
<p>Alle drei lesen <i>a</i>, <i>b</i>, <i>M</i> und den Startwert aus ihren Feldern, ohne etwas zu ändern,
und gelten nur für den linearen Generator. Sie brauchen ganze Zahlen <i>a</i>, <i>b</i>, Startwert ≥ 0,
1 ≤ <i>M</i> &lt; 2<sup>53</sup> und <i>a</i>·(<i>M</i> − 1) + <i>b</i> &lt; 2<sup>53</sup>: Nur dann rechnet
das Programm exakt. Sonst schreiben sie eine Zeile mit dem Grund. Jeder Bericht beginnt mit einer Zeile, die
den Generator nennt, etwa „a = 3, b = 7, M = 23, x(0) = 1“ mit dem Startwert <i>x</i>(0) (auf zwei Zeilen,
wenn sie für die Tafel zu lang ist): So sagt auch ein ausgedrucktes Tafelbild, was es zeigt.</p>
<ul>
<li><b>Gitterstruktur (Spektraltest)</b> schreibt auf die aktive Tafel eine Überschrift (mit <i>M</i>′,
wenn es von <i>M</i> abweicht), eine Linie und je eine Zeile für <i>t</i> = 2 bis 6 mit <i>t</i>, Abstand,
Ebenen, Schranke und S (Abschnitt 6). Abstand und Ebenen einer Zeile gehören immer zu derselben Schar: der
mit dem größten Abstand, die der Spektraltest misst. Hat eine andere Schar weniger Ebenen, folgt eine
zweite Zeile mit deren Abstand und Ebenen und dem Vermerk „weniger Ebenen“ (bei RANDU ab <i>t</i> = 4:
Abstand .09285 mit 17 Ebenen, darunter .09206 mit 15 Ebenen). Unter der Tabelle stehen nach
„Vektoren c:“ für jedes <i>t</i> die Vektoren <i>c</i> der Scharen in der Reihenfolge der Zeilen, durch
„/“ getrennt, wo es zwei sind: „t=4 (9, 3, -5, 1) / (9, -6, 1, 0)“.<br>
Ist die Folge konstant (ein Fixpunkt, etwa <i>a</i> = 1, <i>b</i> = 0), sagt der Bericht das statt einer
Tabelle. „Ebenen“ zählt die Ebenen der Schar, die den Würfel schneiden. Hat der Kreis wenige Punkte,
tragen manche davon keinen; dann folgt die Zeile „Kreis: … Punkte auf weniger Ebenen:“ mit den besetzten
Ebenen je <i>t</i>, etwa „t=2: 1 von 2“ für <i>a</i> = 5, <i>b</i> = 7, <i>M</i> = 50, Startwert 10 (2 Punkte
auf einer der 2 Geraden). Bei Kreisen bis 262144 Punkten zählt das Programm die besetzten Ebenen, bei
längeren nennt es nur, wo es weniger Punkte als Ebenen sind („höchstens“).</li>
<li><b>Periode (Theorie)</b> erklärt die Periode, ohne die Folge zu durchlaufen: für <i>b</i> ≠ 0 die drei
Bedingungen von Hull und Dobell, je eine Zeile mit „ja“ oder „nein“ (und der Primzahl, an der es scheitert);
für <i>b</i> = 0 die Ordnung von <i>a</i> modulo <i>M</i> und die Regel für die längste Periode, die für
dieses <i>M</i> gilt, mit ihren Zahlen: für eine Primzahl <i>M</i> − 1 (mit der Angabe, ob <i>a</i> primitive
Wurzel ist), für <i>M</i> = 2<sup><i>e</i></sup> mit <i>e</i> ≥ 3 <i>M</i>/4 (mit <i>a</i> mod 8), sonst
Carmichaels λ(<i>M</i>). Dann für den aktuellen Startwert die Vorperiode (die Zahl der Werte vor dem
Kreis, der Startwert selbst mitgezählt) und die Periode, berechnet aus der Zerlegung von <i>M</i> in
Primfaktoren.</li>
<li><b>Ebenen einzeichnen</b> zeichnet nach einer Graphik in einer auffälligen Farbe die Geraden einer
Schar über die Punkte: bei vollem <i>z</i>-Bereich die Geraden der Paare, sonst die Geraden, in denen die
Ebenen der Tripel die Mitte der <i>z</i>-Scheibe schneiden. Gezählt und gezeichnet werden nur Geraden, die
ein Stück der Tafel überqueren, nicht solche, die sie nur in einer Ecke berühren. Unten links stehen ohne
Kasten, damit keine Punkte verdeckt werden, der Generator, die Zahl der Geraden und der
„Ebenenabstand im Würfel“: der Abstand der Ebenen im Einheitswürfel. Auf der Tafel liegen die Geraden
anders weit auseinander, wenn sie eine Scheibe schräg schneiden oder nur ein Teil des Quadrats gezeigt
wird. Beim Beispiel RANDU liegen die Streifen der dünnen Scheibe genau auf den eingezeichneten
Geraden.</li>
</ul>
<p>Tipp: Menü Datei, Beispiele, „RANDU: 15 Ebenen“ laden, Graphik, dann Analyse, Ebenen einzeichnen.</p>
)";
}

// Static text on the 3D window; RANDU's 15 planes are written literally here.
std::string wuerfel() {
    return R"(
<h2 id="wuerfel"><a name="wuerfel"></a>8 Das Fenster „Würfel – 3D“</h2>
<p><b>Analyse → Würfel drehen (3D)</b> öffnet ein eigenes Fenster mit dem Einheitswürfel: Es zeigt dieselben
Tripel (<i>x</i>(<i>k</i>), <i>x</i>(<i>k</i>+1), <i>x</i>(<i>k</i>+2))/<i>M</i> im Teilquader wie die
Graphik, aber räumlich, mit den Achsen <i>x</i> (rot), <i>y</i> (grün) und <i>z</i> (blau). Darunter steht,
wie viele Tripel im Teilquader liegen.</p>
<ul>
<li><b>Ziehen</b> mit der linken Maustaste dreht den Würfel, als fasste man eine Kugel um ihn an.</li>
<li>Das <b>Mausrad</b> vergrößert und verkleinert das Bild.</li>
<li>Die <b>Pfeiltasten</b> drehen in Schritten von 5 Grad; die Vorderseite folgt dem Pfeil.</li>
<li>Die Taste <b>0</b> stellt die Startansicht wieder her.</li>
<li><b>Ebenen zeigen</b> dreht den Würfel langsam, bis die Ebenen der Schar mit dem größten Abstand für
<i>t</i> = 3 genau von der Kante zu sehen sind: Dann erscheinen die Punkte als Striche. Darunter stehen der
Vektor <i>c</i>, die Zahl der Ebenen und ihr Abstand. Bei RANDU sind es 15 Ebenen.</li>
<li><b>Neu berechnen</b> liest die Felder des Hauptfensters (Generator, Anzahl, Grenzen) von neuem und
erzeugt die Tripel neu; das Fenster selbst ändert nichts an den Feldern.</li>
<li>Ein Klick mit der rechten Maustaste auf das Bild bietet <b>Bild kopieren</b> und <b>Bild
speichern…</b> (als PNG-Datei mit 300 dpi, als SVG oder PDF) an.</li>
</ul>
)";
}

// Static text on the board's context menu; the example file name is written literally.
std::string bilder() {
    return R"(
<h2 id="bilder"><a name="bilder"></a>9 Tafeln als Bild: Kontextmenü und „Tafel als Bild speichern…“</h2>
<p>Ein Klick mit der rechten Maustaste auf eine der vier Tafeln öffnet ihr <b>Kontextmenü</b>; es gilt
für diese Tafel, auch wenn sie nicht die aktive ist:</p>
<ul>
<li><b>Bild kopieren</b> legt das Bild der Tafel in die Zwischenablage, etwa zum Einfügen in ein
Arbeitsblatt.</li>
<li><b>Bild speichern…</b> speichert es als PNG-Datei. Der vorgeschlagene Name nennt die Einstellungen der
letzten Graphik auf der Tafel, etwa „tafel_a3_b7_M23_s1_n10_x0-1_y0-1_z0-1.png“, und die Datei trägt sie
auch als Textangaben.</li>
<li><b>Drucken…</b> druckt das Bild mit einer Unterschrift, die den Generator und die Grenzen nennt.</li>
</ul>
<p><b>Datei → Tafel als Bild speichern…</b> tut dasselbe wie „Bild speichern…“ für die aktive Tafel.
Während eine Graphik läuft, speichert der Befehl das Bild so, wie es in diesem Augenblick ist.</p>
)";
}

// One list item per example: its menu entry and the last line of its comment, both escaped.
// zeilen.back() needs every example to have at least one comment line.
std::string beispielListe() {
    std::string text = R"(
<h2 id="beispiele"><a name="beispiele"></a>10 Die Beispiele</h2>
<p><b>Datei → Beispiele</b> lädt fertige Generatoren wie eine Datei: Felder, Grenzen und Anzahl werden
gesetzt und der Kommentar gezeigt. Dann zeigt „Graphik“ das Bild, und das
Menü „Analyse“ erklärt es. Die Beispiele und ihre Kommentare:</p>
<ul>
)";
    for (const Beispiel& b : beispiele()) {
        text += "<li><b>" + htmlText(b.eintrag) + "</b>: " + htmlText(b.zeilen.back()) + "</li>\n";
    }
    return text + "</ul>\n";
}

// Static text on the built-in generator; its constants are written literally.
std::string intern() {
    return R"(
<h2 id="intern"><a name="intern"></a>11 Der eingebaute Generator „intern“</h2>
<p>„intern“ ist <b>PCG32</b> (genauer PCG-XSH-RR 64/32 nach M. E. O'Neill): Sein Zustand ist selbst ein
linearer Kongruenzgenerator modulo 2<sup>64</sup> mit <i>a</i> = 6364136223846793005 und
<i>b</i> = 1442695040888963407. Ausgegeben wird aber nicht der Zustand, sondern eine <b>Permutation</b> seiner
oberen Bits: Die obersten Bits werden mit weiter unten liegenden verknüpft (xorshift), und das Ergebnis wird
um eine Zahl von Stellen rotiert, die die obersten fünf Bits des Zustands bestimmen. Das Programm nimmt davon
24 Bits als Zahl zwischen 0 und 1. Der Startwert wird über seine Bits (mit splitmix64) in den Zustand
gemischt.</p>
<p><b>Warum „intern“ kein Gitter zeigt:</b> Die Ebenen eines linearen Generators kommen daher, dass jeder
Wert eine lineare Funktion des vorigen ist, <i>x</i>(<i>n</i>+1) = <i>a</i>·<i>x</i>(<i>n</i>) + <i>b</i> mod
<i>M</i>. Für die Zahlen von „intern“ gilt keine solche Beziehung: Die Rotation um eine vom Zustand
abhängige Zahl von Stellen ist nicht linear, und die Tripel liegen auf keiner Schar weniger Ebenen. Auch ein
Gitter in 2<sup>64</sup> Punkten wäre viel zu fein, um es auf einer Tafel zu sehen. Deshalb gelten die
Gitterberichte nur für den linearen Generator; „intern“ dient als Vergleich: So sieht eine Tafel aus, auf der
kein Muster zu finden ist.</p>
)";
}

// "10^−10" as HTML: the power, up to a space or a comma, raised.
std::string hochgestellt(std::string_view text) {
    // Copies characters up to each '^', then wraps everything after it, up to the next blank or
    // comma or the end, in sup tags. Setting k to ende − 1 lets the loop copy that blank or comma
    // normally. For example, "10^−10, sonst" becomes "10<sup>−10</sup>, sonst". A '^' as the last
    // character gives empty sup tags, and multi-byte characters such as '−' pass through byte by
    // byte.
    std::string html;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '^') {
            html += text[k];
            continue;
        }
        const std::size_t ende = std::min(text.find_first_of(" ,", k), text.size());
        html += "<sup>" + std::string(text.substr(k + 1, ende - k - 1)) + "</sup>";
        k = ende - 1;
    }
    return html;
}

// What each test of a battery judges its statistics by.
std::string_view statistikDesTests(std::string_view test) {
    // Matches the test name exactly. An unknown name gives an empty string and thus an empty table
    // cell, so the names here must stay equal to those that batterieTests returns. The entries
    // contain markup such as <i>, so batterieTabelle inserts them without escaping.
    constexpr std::pair<std::string_view, std::string_view> statistiken[] = {
        {"Gleichverteilung", "χ², Kolmogorov–Smirnov (exakt)"},
        {"Serientest", "χ² über d² Zellen (Paare ohne Überlappung)"},
        {"Lücken", "χ²"},
        {"Poker", "χ² über die Zahl verschiedener Werte"},
        {"Sammler", "χ²"},
        {"Permutationen", "χ² über <i>t</i>! Klassen"},
        {"Aufwärtsläufe", "Knuths V (Kovarianzmatrix), χ² mit 6 FG"},
        {"Maximum von t", "χ², Anderson–Darling"},
        {"Kollisionen", "exaktes Gesetz (Knuth) oder normal"},
        {"Geburtstagsabstände", "Poisson"},
        {"Serielle Korrelation", "normal"},
        {"Gewichtsverteilung", "χ²"},
        {"Matrixrang", "χ² über die Ränge"},
        {"Hamming-Unabhängigkeit", "χ²"},
        {"Zufallsweg", "H, M, J, R, C (χ²)"},
        {"Lineare Komplexität", "Sprünge (normal), Sprunghöhen (χ², 10 FG)"},
    };
    for (const auto& [name, statistik] : statistiken) {
        if (name == test) {
            return statistik;
        }
    }
    return "";
}

// A battery's tests with their parameters, from the same records the runs use.
std::string batterieTabelle(statistik::Batterie batterie) {
    std::string text = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
                       "<tr><th>Test</th><th>Parameter</th><th>Statistik</th></tr>\n";
    // Parameters are escaped before hochgestellt runs, so '^' survives the escaping and the sup
    // tags added afterwards are not escaped themselves.
    for (const statistik::BatterieTest& t : statistik::batterieTests(batterie)) {
        text += "<tr><td>" + htmlText(t.name) + "</td><td>" + hochgestellt(htmlText(t.parameter)) +
                "</td><td>" + std::string(statistikDesTests(t.name)) + "</td></tr>\n";
    }
    return text + "</table>\n";
}

// The verdicts with their thresholds, from the one table the window, the command
// line and the CSV use: "<b>auffällig</b> bei p außerhalb …" or, as the window
// shows them, "<b>⚠ auffällig</b> (gelb, p außerhalb …)".
std::string urteilsListe(bool wieImFenster) {
    std::string text;
    // The plain list skips the verdict unauffaellig, so it names only the thresholds that flag a
    // statistic. The window form keeps every verdict with its sign and colour word. Entries are
    // separated by ", " from the second one on.
    for (const statistik::UrteilAngabe& u : statistik::urteile()) {
        if (!wieImFenster && u.urteil == statistik::Urteil::unauffaellig) {
            continue;
        }
        text += text.empty() ? "" : ", ";
        const std::string schwelle = hochgestellt(htmlText(u.schwelle));
        text += wieImFenster ? "<b>" + std::string(u.zeichen) + " " + std::string(u.wort) +
                                   "</b> (" + std::string(u.farbwort) + ", " + schwelle + ")"
                             : "<b>" + std::string(u.wort) + "</b> bei " + schwelle;
    }
    return text;
}

std::string statistikSeite() {
    // Section 13 joins fixed prose with the plain verdict list and the parameter tables of the
    // three batteries, so parameters and thresholds follow the records the runs use. The numbers
    // inside the prose, such as 637 equal spacings or 2.3·10^8 values, are written literally.
    return R"(
<h2 id="statistik"><a name="statistik"></a>13 Statistische Tests und Zahlen für andere Testprogramme</h2>
<p>Die Tests lesen die Zahlen <i>u</i>(<i>i</i>) = <i>x</i>(<i>i</i>) · (1/<i>M</i>) für <i>i</i> = 1, 2, …
(der Startwert <i>x</i>(0) selbst wird nicht getestet), mit exakten ganzzahligen Schritten für jedes ganze
<i>M</i> bis 2<sup>64</sup>; beim Generator „intern“ ist <i>u</i> sein volles 32-Bit-Wort geteilt durch
2<sup>32</sup>. <b>Jeder Test beginnt beim Startwert</b>, ein Ergebnis hängt also nicht davon ab, welche
Tests vorher liefen. (Die Standardbatterie der Referenzbibliothek von L’Ecuyer und Simard lässt dagegen alle
Tests auf einem fortlaufenden Strom laufen; ihre Werte weichen darum von denen einer ganzen Batterie dort
ab, stimmen aber mit einem einzeln gestarteten Test überein.) Wo ein Test <i>r</i> führende Bits verwirft
und <i>s</i> Bits liest, ist das floor(frac(<i>u</i>·2<sup><i>r</i></sup>)·2<sup><i>s</i></sup>); hat
<i>M</i> weniger Bits, als ein Test liest, sagt das Ergebnis es.</p>
<p>Jede Statistik kommt mit ihrem p-Wert: der Wahrscheinlichkeit, bei einem guten Generator einen mindestens
so großen Wert zu sehen (bei Zählungen die zweiseitige Regel der Referenz), und mit dem Gesetz, nach dem er
gerechnet ist: „exakt“, „Poisson“, „normal“ oder „asymptotisch“ (eine Grenzverteilung wie χ² für eine Tafel
von Anzahlen). Auch weit draußen ist der p-Wert auf sechs Stellen genau, denn er wird als Schwanz selbst
gerechnet, nicht als 1 minus Verteilungsfunktion. Das Urteil: )" +
           urteilsListe(false) +
           R"(. „eps“ steht für p &lt; 10<sup>−300</sup>, „1 - eps1“ für p &gt; 1 − 10<sup>−15</sup>.</p>
<p><b>Batterie „Unterricht“</b> (Vorgabe; etwa 1,8 Millionen Zahlen, Sekundenbruchteile):</p>
)" + batterieTabelle(statistik::Batterie::Unterricht) +
           R"(
<p>Die Geburtstagsabstände zeigen im Unterricht, was ein Gitter bedeutet: Mit dem Startwert 12345 hat RANDU bei <i>t</i> = 3,
<i>d</i> = 2<sup>12</sup> 637 gleiche Abstände (erwartet 3,64), MINSTD bei <i>t</i> = 2,
<i>d</i> = 2<sup>18</sup> 34 (p ≈ 10<sup>−21</sup>).</p>
<p><b>Batterie „Standard“</b>: die zehn Tests der kleinen Batterie der Referenz mit ihren Parametern
(Geburtstagsabstände, Kollisionen, Lücken, Poker, Sammler, Maximum von t mit χ² und Anderson–Darling,
Gewichtsverteilung, Matrixrang, Hamming-Unabhängigkeit, Zufallsweg mit H, M, J, R, C), fünfzehn
Statistiken aus etwa 2,3·10<sup>8</sup> Zahlen. Beim Anderson–Darling-Test zeigt Tyvarin das echte
<i>A</i>² und seinen p-Wert.</p>
)" + batterieTabelle(statistik::Batterie::Standard) +
           R"(
<p><b>Batterie „Lineare Strukturen“</b> (<code>--batterie linear</code>; wenige Sekunden): die Tests, die
Linearität über GF(2) sehen, also die Rechnung mit Bits modulo 2; bei <i>r</i> = 0 und <i>s</i> = 1
liest die lineare Komplexität das oberste Bit jeder Zahl, bei <i>r</i> = 29 das 30.</p>
)" + batterieTabelle(statistik::Batterie::Linear) +
           R"(
<p><b>Lineare Komplexität.</b> Sie ist die Länge des kürzesten linearen Schieberegisters, das eine Bitfolge
erzeugt: jedes neue Bit die Summe modulo 2 bestimmter früherer Bits. Der Algorithmus von Berlekamp und Massey
findet sie Bit für Bit. Bei echten Zufallsbits folgt die Komplexität nach <i>k</i> Bits der Geraden
<i>k</i>/2 in Sprüngen: im Mittel etwa <i>n</i>/4 Sprünge, die Hälfte davon der Höhe 1, ein Viertel der Höhe 2
und so fort. Die Statistiken sind die der Referenzbibliothek: die Zahl der Sprünge, normal beurteilt mit
ihrem exakten Mittel und ihrer Streuung, und die Höhen der Sprünge mit χ². Ein Generator, dessen Bits
lineare Funktionen von <i>k</i> Zustandsbits sind, erreicht höchstens die Komplexität <i>k</i> und springt
danach nie wieder: Beim Mersenne-Twister (<i>k</i> = 19 937) hört das nach etwa 40 000 Bits auf, und von
120 000 Bits bleiben viel zu wenige Sprünge.</p>
<p><b>Matrixrang 1000 × 1000.</b> Jede Zeile einer Matrix besteht aus 34 aufeinanderfolgenden Zahlen (33-mal
30 Bits, dann 10), und der Test zählt den Rang der Matrix über GF(2). Eine Zufallsmatrix hat fast immer den
Rang 998, 999 oder 1000. Bei einem linearen Generator mit <i>k</i> &lt; 1000 Zustandsbits ist jede Zeile ein
lineares Bild des Zustands, bei dem sie beginnt, und der Rang höchstens <i>k</i>: 32 bei xorshift32, 113 bei
LFSR113. Der Mersenne-Twister hat mehr Zustand als die Matrix Zeilen und besteht diesen Test; ihn fängt die
lineare Komplexität.</p>
<p><b>Wer durchfällt.</b> xorshift32, LFSR113 und beide Mersenne-Twister fallen in dieser Batterie durch;
MINSTD, MRG32k3a, der inversive Generator und „intern“ bestehen sie. Linear über GF(2) sind aber auch die
<b>niedrigen Bits</b> anderer Generatoren, und Tyvarin verschweigt das nicht: Bei RANDU (<i>M</i> = 2<sup>31</sup>)
hat das Bit <i>k</i> von <i>x</i> höchstens die Periode 2<sup><i>k</i>+1</sup>, und eine Folge der Periode
<i>P</i> hat höchstens die Komplexität <i>P</i> – RANDU fällt darum mit <i>r</i> = 29 (Bit 1 von <i>x</i>,
Periode höchstens 4) und im Matrixrang durch, dessen 30 Bits bis hinunter zu Bit 1 reichen. Beim verzögerten
Fibonacci-Generator <i>x</i>(<i>n</i>) = <i>x</i>(<i>n</i>−24) + <i>x</i>(<i>n</i>−55) mod 2<sup>32</sup> gilt
für das unterste Bit ohne Übertrag genau <i>b</i>(<i>n</i>) = <i>b</i>(<i>n</i>−24) XOR <i>b</i>(<i>n</i>−55):
ein Schieberegister der Länge 55. Die Batterie liest dieses Bit nicht und lässt ihn bestehen; der Einzeltest
„Lineare Komplexität“ mit <i>r</i> = 31 zeigt es. Erst die Überträge der höheren Bits machen seine Folge
nichtlinear.</p>
<p><b>Auf der Kommandozeile</b>, ohne Fenster und ohne Bildschirm:</p>
<pre>tyvarin --tests [--batterie standard|unterricht|linear] [--generator linear|intern] [--csv] DATEI.rnd
tyvarin --zahlen ANZAHL [--format roh32|dieharder|text] [--generator linear|intern] DATEI.rnd</pre>
<p><code>--csv</code> schreibt nur <code>Nr;Test;Statistik;Wert;p-Wert</code> und eine Zeile je Statistik;
die Spalte „Statistik“ nennt nach dem Namen das Gesetz, etwa „Anderson-Darling, asymptotisch“.
Parameter, unter denen eine Statistik ihr Gesetz nicht hat, lehnt ein Test mit einer Meldung ab, die die
Bedingung nennt: weniger als ein Freiheitsgrad, α ≥ β, Geburtstagsabstände mit
8·N·λ &gt; <i>k</i><sup>1/4</sup> (<i>k</i> = <i>d</i><sup><i>t</i></sup>, λ = <i>n</i>³/(4<i>k</i>)). Eine
Lücke länger als <i>n</i> beendet den Lückentest; seine Zeile bleibt, mit p = 0 und „durchgefallen“.
<code>--zahlen</code> schreibt den Strom: <code>roh32</code> als 32-Bit-Wörter floor(<i>u</i>·2<sup>32</sup>)
(little-endian), <code>dieharder</code> im Textformat von dieharders <code>-g 202</code>, <code>text</code>
als <i>u</i> mit 17 Stellen je Zeile. ANZAHL 0 schreibt ohne Ende, bis der Leser aufhört, zum Beispiel
<code>tyvarin --zahlen 0 randu.rnd | dieharder -g 200 -d 200 -n 1</code>.</p>
<p><b>Datei → Zahlen exportieren…</b> schreibt dieselben Bytes aus dem Fenster: für den gewählten
Generator (den linearen mit ganzen Feldern, oder „intern“ mit seiner Saat), die Anzahl und das Format in
eine Datei, mit Fortschrittsbalken und „Abbrechen“; ein abgebrochener Export hinterlässt keine Datei, ein
gescheiterter nennt den Grund (etwa „Auf dem Datenträger ist kein Platz mehr frei.“).
Wofür die Formate sind: <code>roh32</code> (Endung .bin) lesen PractRand mit <code>stdin32</code> und
dieharder mit <code>-g 200</code> von der Standardeingabe, <code>dieharder</code> (.txt) liest dieharder
mit <code>-g 202 -f DATEI</code>, <code>text</code> (.txt) liest der Textleser der Referenzbibliothek.</p>
<p><b>Datei → Steckbrief als PDF…</b> schreibt eine Seite A4 über den linearen Generator der Felder, zum
Austeilen: die Parameter mit ihren genauen Werten, die Periode aus der Theorie mit ihren Gründen, ggT und
Zerlegung von M, das Gitter (Abstand der Ebenen, Ebenen in 3D, S<sub>2</sub> … S<sub>6</sub>), die
Batterie „Unterricht“ mit den Urteilen in Worten (ein Schwarzweißdrucker verliert die Farben), eine dünne
Schicht 0.5 ≤ <i>u</i>(<i>n</i>+2) ≤ 0.52 über (<i>u</i>(<i>n</i>), <i>u</i>(<i>n</i>+1)) und den Würfel,
so gedreht, dass seine Ebenen als Linien erscheinen. Ohne Fenster und ohne Bildschirm dasselbe mit
<code>tyvarin --steckbrief DATEI.pdf DATEI.rnd</code>.</p>
)";
}

std::string statistikFenster() {
    std::string tests;
    // Each test's name and explanation go in as they are, without htmlText, so they may carry
    // markup of their own.
    for (const auto& t : statistik::einzeltests()) {
        tests += "<tr><td>" + t.name + "</td><td>" + t.erklaerung + "</td></tr>\n";
    }
    return R"(
<h2 id="statistiktests"><a name="statistiktests"></a>14 Das Fenster „Statistische Tests“: p-Werte, Urteile, Bilder</h2>
<p><b>Analyse → Statistische Tests…</b> öffnet ein eigenes Fenster. Es liest den Generator beim Öffnen (und,
wie der Export, wenn der Menüeintrag bei offenem Fenster noch einmal gewählt wird) aus den Feldern des
Hauptfensters – den linearen mit <i>a</i>, <i>b</i>, <i>M</i> und Startwert oder „intern“ mit seiner Saat –
und nennt ihn in der obersten Zeile; <b>Neu lesen</b> liest die Felder noch einmal. Ein laufender Test arbeitet mit der Kopie, die er beim Start bekam: Wer währenddessen die Felder ändert, ändert an
ihm nichts.</p>
<ul>
<li><b>Batterie</b>: „Unterricht“ (Vorgabe), „Standard“ oder „Lineare Strukturen“ (Abschnitt 13). <b>Einzeltest</b>: ein Test mit
allen Parametern in eigenen Feldern; eine Zeile darunter sagt, was er zählt. <b>N (2. Stufe)</b> größer als 1
lässt ihn N-mal auf aufeinanderfolgenden Abschnitten des Stroms laufen. Bei stetigen Statistiken prüft die
zweite Stufe die N p-Werte mit Kolmogorov–Smirnov auf Gleichverteilung; bei den zählenden Tests
(Geburtstagsabstände, Kollisionen) summiert sie die N Anzahlen und beurteilt die Summe nach ihrem Gesetz
(Poisson mit N-fachem Mittel, bei Kollisionen exakt oder normal).</li>
<li><b>Start</b> rechnet im Hintergrund: Beide Fenster bleiben bedienbar, jeder Test hat seinen
Fortschrittsbalken. <b>Abbrechen</b> hält sofort an; die fertigen Tests bleiben in der Tabelle.</li>
<li>Die <b>Tabelle</b> zeigt je Statistik Test, Parameter, Statistik, Wert, Freiheitsgrade oder Mittelwert,
p-Wert und Urteil: )" +
           urteilsListe(true) + R"(. Wort und Zeichen
sagen dasselbe wie die Farbe. Die Spalte „Statistik“ nennt auch das Gesetz des p-Werts. Darüber stehen die
Urteile getrennt, etwa „RANDU: 2 durchgefallen, 0 auffällig, 14 bestanden (16 Statistiken)“; nach einem
Lauf wählt das Fenster die erste durchgefallene Zeile (sonst die erste auffällige), rollt zu ihr und zeigt
ihr Bild.</li>
<li>Das <b>Bild</b> der gewählten Zeile: bei Chi-Quadrat-Tests die beobachteten Anzahlen je Klasse als
Säulen und die erwarteten als Striche (viele Klassen werden zu höchstens 48 Säulen zusammengefasst); bei den
zählenden Tests (Geburtstagsabstände, Kollisionen) ihr Gesetz (Poisson, exakt oder normal) mit der
beobachteten Anzahl als roter Linie, ein Pfeil am Rand, wenn sie weit außerhalb liegt; bei einer zweiten
Stufe eines zählenden Tests ebenso die beobachtete Summe der N Anzahlen vor dem Gesetz der Summe, bei einer
zweiten Stufe einer stetigen Statistik das Histogramm der N p-Werte mit der Linie der Gleichverteilung.</li>
<li><b>Ergebnisse kopieren</b> legt die Tabelle als Text in die Zwischenablage, <b>Als CSV speichern…</b>
schreibt dieselben Spalten wie <code>--csv</code>; <b>Bild kopieren</b> und <b>Bild speichern…</b> (auch im
Kontextmenü des Bildes) geben das Bild wie eine Tafel weiter.</li>
</ul>
<p><b>Was ein p-Wert ist.</b> Der p-Wert ist die Wahrscheinlichkeit, mit echten Zufallszahlen eine Statistik
zu sehen, die mindestens so weit vom Erwarteten abweicht wie die beobachtete. Bei einem guten Generator ist
er für eine stetige Statistik (χ² vieler Klassen, Anderson–Darling, Kolmogorov–Smirnov, normal) selbst
gleichverteilt zwischen 0 und 1. Darum <b>muss</b> ein guter Generator über viele Läufe auch auffällige
Werte zeigen: Eine stetige Statistik landet mit der Wahrscheinlichkeit 0,002 außerhalb von [0,001; 0,999],
von 500 Statistiken also im Mittel eine. Eine Anzahl (Geburtstagsabstände, Kollisionen) kann dagegen nur
ganze Werte annehmen: Ihr p-Wert springt, und die Wahrscheinlichkeit für „auffällig“ liegt je nach
Parametern nur zwischen etwa 0,0004 und 0,002. Ein einzelnes „auffällig“ ist kein Urteil; ein Generator,
der bei verschiedenen Startwerten immer wieder im selben Test auffällt, oder ein p-Wert unter
10<sup>−10</sup>, ist eines. Die zweite Stufe macht genau das sichtbar: Bei einer stetigen Statistik muss
ihr Histogramm der p-Werte flach sein. Bei einer Anzahl wäre es das nicht – die p-Werte einer diskreten
Statistik häufen sich auf wenigen Werten, und ein Test ihrer Gleichverteilung ließe bei großem N auch einen
guten Generator durchfallen. Darum zeigt die zweite Stufe dort die Summe der N Anzahlen vor ihrem Gesetz:
Ein guter Generator trifft mit ihr die Mitte der Säulen.</p>
<p><b>Was die Tests zählen:</b></p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th>Test</th><th>Was er zählt</th></tr>
)" + tests +
           R"(</table>
<p><b>Warum RANDU und die Generatoren mit M = 2<sup>e</sup> an den niedrigen Bits scheitern.</b> Bei
<i>M</i> = 2<sup><i>e</i></sup> hat das Bit <i>k</i> von <i>x</i> (von unten gezählt, ab 0) höchstens die
Periode 2<sup><i>k</i>+1</sup> (Abschnitt 5): Das unterste Bit wechselt nur ab oder steht still. Ein Test, der
<i>r</i> führende Bits von <i>u</i> verwirft und die folgenden <i>s</i> liest, liest bei
<i>r</i> + <i>s</i> nahe <i>e</i> genau diese kurzperiodischen Bits – die Tests der Standardbatterie mit
<i>r</i> = 20 bis 27 tun das bei <i>M</i> = 2<sup>31</sup>. Bei RANDU ist außerdem <i>b</i> = 0 und jedes
<i>x</i> ungerade: Das unterste Bit ist immer 1, in den exportierten 32-Bit-Wörtern floor(<i>u</i>·2<sup>32</sup>)
= 2<i>x</i> das unterste immer 0. Dazu kommen RANDUs 15 Ebenen, die die Geburtstagsabstände in drei Dimensionen
mit 637 gleichen Abständen statt 3,64 zeigen. Generatoren mit einer Primzahl als <i>M</i> (Minimalstandard)
haben dieses Problem nicht; sie fallen erst bei Geburtstagsabständen mit großen Zahlen auf, weil ihre
Periode von 2<sup>31</sup> − 2 für 5 Millionen Punkte zu kurz ist und ihr Gitter sichtbar wird.</p>
<p><b>Andere Testprogramme füttern.</b> <b>Datei → Zahlen exportieren…</b> und <code>tyvarin --zahlen</code>
schreiben denselben Strom, den die Tests lesen: als 32-Bit-Wörter für PractRand (<code>stdin32</code>) und
dieharder (<code>-g 200</code>), im Textformat von dieharders <code>-g 202</code>, oder als Zahlen mit 17 Stellen
für den Textleser der Referenzbibliothek.</p>
)";
}

// The families' table comes from the same records as the chooser and the command
// line, so that names, rules and examples cannot drift apart.
std::string familienTabelle() {
    // Families marked ausDatei are left out. Every other family gets one row with its German name
    // and command-line name, its rule, its history and its examples, the examples joined by <br>
    // with their titles in italics. All text fields pass through htmlText.
    std::string text =
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
        "<tr><th>Familie</th><th>Regel</th><th>Geschichte</th><th>Beispiele</th></tr>\n";
    for (const familien::Familie& f : familien::familien()) {
        if (f.ausDatei) {
            continue;
        }
        std::string beispiele;
        for (const familien::Beispiel* b : familien::beispieleVon(f.name)) {
            beispiele += (beispiele.empty() ? "" : "<br>") + std::string("<i>") +
                         htmlText(b->titel) + "</i>: " + htmlText(b->lehre);
        }
        text += "<tr><td><b>" + htmlText(f.deutscherName) + "</b><br><code>" + htmlText(f.name) +
                "</code></td><td>" + htmlText(f.definition) + "</td><td>" + htmlText(f.geschichte) +
                "</td><td>" + beispiele + "</td></tr>\n";
    }
    return text + "</table>\n";
}

std::string familienSeite() {
    // Section 15 puts prose around the families' table; the moduli, multipliers and cycles quoted
    // for Wichmann–Hill and the middle-square method are written literally.
    return R"(
<h2 id="familien"><a name="familien"></a>15 Die Familien der Generatoren</h2>
<p>Das Hauptfenster untersucht den linearen Kongruenzgenerator und „intern“. Die Fenster <b>Statistische
Tests</b>, <b>Würfel drehen (3D)</b> und <b>Zahlen exportieren</b> und das Bild <b>Zyklusgraph einer
Familie…</b> haben oben die Wahl <b>Generator</b>: „aus den Feldern“ nimmt wie bisher den Generator der
Felder des Hauptfensters, jeder andere Eintrag eine Familie mit ihren Parametern. Die Wahl <b>Beispiel</b>
setzt Parameter, an denen sich die Lehre der Familie zeigt. Ein Parameter außerhalb seines Bereichs oder
eine unpassende Kombination (ein Modul, der keine Primzahl ist) wird unter den Feldern genannt; getestet,
gezeichnet oder exportiert wird dann nichts. Auf der Kommandozeile wählt <code>--generator NAME
--parameter NAME=WERT</code> dieselben Familien; <code>tyvarin --generatoren</code> listet sie.</p>
)" + familienTabelle() +
           R"(<p><b>Warum die Mittelquadratmethode stirbt.</b> Von Neumann quadrierte eine Zahl mit <i>k</i>
Stellen und nahm die mittleren <i>k</i> Stellen des Quadrats. Der Zustand ist die Zahl selbst, es gibt
also nur 10<sup><i>k</i></sup> Zustände, und die Abbildung ist weit davon entfernt, sie zu vertauschen:
viele Zahlen haben denselben Nachfolger. Darum läuft jede Folge nach kurzer Zeit in einen kurzen Zyklus
oder auf 0, und wer einmal 0 erreicht, bleibt dort. Mit 2 Stellen zeigt der Zyklusgraph alle 100
Zustände: Bäume, die in 0 und in wenige kurze Zyklen münden. Mit 4 Stellen endet 6100 im Zyklus
6100 → 2100 → 4100 → 8100.</p>
<p><b>Warum der inversive Generator im Würfel keine Ebenen zeigt.</b> Beim linearen Generator liegt
(<i>x</i>(<i>n</i>), <i>x</i>(<i>n</i>+1), <i>x</i>(<i>n</i>+2)) auf einem Gitter, weil jeder Wert eine
lineare Funktion des vorigen ist; ein Gitter zerfällt in Scharen paralleler Ebenen (Abschnitt 6), bei
RANDU 15. Der inversive Generator <i>x</i>(<i>n</i>+1) = <i>a</i>·<i>x</i>(<i>n</i>)<sup>−1</sup> +
<i>b</i> mod <i>p</i> nimmt statt des Werts sein Inverses modulo <i>p</i>; diese Abbildung ist nicht
linear, und die Tripel liegen auf keinem Gitter. Eichenauer-Herrmann zeigte 1991: Bei voller Periode
trägt jede Ebene höchstens drei der Tripel. „Ebenen zeigen“ findet darum für ihn keine Schar und sagt das unter dem Bild. Seine
Periode ist <i>p</i>, wenn <i>x</i>² − <i>b</i>·<i>x</i> − <i>a</i> ein IMP-Polynom ist; das Beispiel
<i>p</i> = 101, <i>a</i> = 5 zeigt einen Generator, bei dem es das nicht ist.</p>
<p><b>Warum Wichmann–Hill doch ein Gitter hat.</b> Wichmann und Hill addierten die Brüche dreier kleiner
multiplikativer Generatoren modulo 1. Zeisel bemerkte 1986, dass diese Summe nach dem Chinesischen
Restsatz genau ein einziger multiplikativer Generator ist: modulo 27817185604309 = 30269 · 30307 · 30323
mit <i>a</i> = 16555425264690. Er hat also ein Gitter wie jeder lineare Generator; sein Modul ist nur so
groß, dass die Ebenen im Würfel viel zu dicht liegen, um sie zu sehen.</p>
<p><b>Warum die Schieberegister-Generatoren an den linearen Tests scheitern.</b> Xorshift, die
Tausworthe-Generatoren (LFSR113) und der Mersenne-Twister rechnen nur mit Verschiebungen und
Exklusiv-Oder: Jedes Ausgabebit ist eine lineare Funktion der Zustandsbits über dem Körper F2 mit zwei
Elementen. Die Folge eines einzelnen Bits erfüllt darum eine lineare Rekursion, deren Ordnung höchstens
die Zahl der Zustandsbits ist (32 bei xorshift32, 19937 beim Mersenne-Twister). Der Test der linearen
Komplexität findet diese Rekursion mit dem Berlekamp–Massey-Algorithmus, sobald er mehr als doppelt so
viele Bits liest; der Matrixrang-Test findet, dass Matrizen aus aufeinanderfolgenden Wörtern zu oft
einen kleinen Rang haben; beide bilden die Batterie „Lineare Strukturen“ (<a href="#statistik">Abschnitt
13</a>). Die Statistik der üblichen Tests sieht davon nichts: Der Mersenne-Twister
besteht die Standardbatterie. Dasselbe gilt für das unterste Bit von RANDU und des verzögerten
Fibonacci-Generators: Auch dort ist es eine lineare Folge über F2.</p>
)";
}

std::string vergleichSeite() {
    // Static text of section 16; its links point to sections 4, 6, 13 and 15.
    return R"(
<h2 id="vergleich"><a name="vergleich"></a>16 Generatoren vergleichen</h2>
<p><b>Analyse → Generatoren vergleichen…</b> stellt mehrere Generatoren in einer Tabelle nebeneinander:
eine Zeile je Generator. Zeilen kommen <b>Aus den Feldern</b> (der Generator des Hauptfensters), über
<b>Beispiel hinzufügen</b> aus den Beispielen des Menüs „Datei“, über die Wahl <b>Generator</b> und
<b>Hinzufügen</b> aus einer Familie (<a href="#familien">Abschnitt 15</a>) oder mit <b>Von RANDU bis
heute</b> als fertiger Satz: RANDU, Minimalstandard, C-Norm, 48 Bit, MRG32k3a, Mersenne-Twister,
xorshift32, inversiv und intern. <b>Entfernen</b>, <b>Nach oben</b> und <b>Nach unten</b> gelten der
gewählten Zeile.</p>
<p>Die Zellen rechnet das Programm nacheinander im Hintergrund, die schnellen Spalten zuerst; jede
erscheint, sobald sie fertig ist, und das Fenster bleibt bedienbar. <b>Abbrechen</b> hält die Rechnung
beim nächsten Block an, <b>Berechnen</b> rechnet die fehlenden Zellen weiter. Die Kästchen
<b>Unterricht</b>, <b>Standard</b> und <b>Lineare Strukturen</b> wählen die Batterien; die
Standardbatterie liest 2,3·10<sup>8</sup> Zahlen je Generator und braucht bis zu einer Minute, beim
langsamen inversiven Generator (etwa 100 ns je Zahl) mehrere, was seine Zelle vorher sagt.</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th>Spalte</th><th>Was sie sagt</th></tr>
<tr><td>Familie und Parameter</td><td>die Vorschrift mit allen Parametern als ganze Zahlen</td></tr>
<tr><td>Zustand</td><td>wie viele Bits der Generator sich merkt; mehr Zustände als 2<sup>Bits</sup>
kann keine Periode haben</td></tr>
<tr><td>Periode</td><td>beim linearen Generator genau aus der Zerlegung von M (<a href="#periode">Abschnitt
4</a>), bei den Familien aus der Theorie, wo sie sicher ist, sonst „höchstens …“</td></tr>
<tr><td>Gitter</td><td>die Kennzahl S<sub>2</sub> … S<sub>6</sub> (nahe 1 ist gut) und die wenigsten Ebenen,
die im Würfel alle Tripel tragen (<a href="#gitter">Abschnitt 6</a>); für lineare Generatoren und für
Wichmann–Hill als linearen Generator modulo 27817185604309; „keine Gitterstruktur“ beim inversiven
Generator; „–“ bei den übrigen, deren Gitter das Programm nicht berechnet</td></tr>
<tr><td>Unterricht, Standard, Lineare Strukturen</td><td>wie viele Statistiken der Batterie (<a
href="#statistik">Abschnitt 13</a>) „auffällig“ und „durchgefallen“ sind, mit den Wörtern und Farben des
Fensters „Statistische Tests“; ein Klick öffnet dieses Fenster mit dem Generator und den Ergebnissen, ohne
sie neu zu rechnen</td></tr>
<tr><td>ns pro Zahl</td><td>die Geschwindigkeit, auf diesem Rechner gemessen</td></tr>
<tr><td>Bild</td><td>10 000 Punkte (u(n), u(n+1)) der Tripel mit 0.5 ≤ u(n+2) &lt; 0.52, wie im Beispiel
RANDU: Streifen zeigen Ebenen. Ein Klick zeigt das Bild groß.</td></tr>
</table>
<p><b>Warum ein Generator alle Tests bestehen und doch eine schlechte Wahl sein kann.</b> Ein Test sieht
nur die Zahlen, die er liest, und eine Batterie liest höchstens einige 10<sup>8</sup>. Ein Generator mit
31 Bit Zustand hat höchstens 2<sup>31</sup> Zustände: Eine Simulation, die 10<sup>9</sup> Zahlen braucht,
läuft beinahe einmal ganz um seinen Kreis, und danach wiederholt sich alles, auch wenn keine Batterie
etwas findet. Der inversive Generator hat kein Gitter und besteht die Batterien, braucht aber für jede
Zahl ein Inverses modulo <i>p</i> und ist vielfach langsamer als die anderen, bei ebenfalls nur 31 Bit
Zustand. Der Mersenne-Twister besteht die Standardbatterie und fällt bei „Lineare Strukturen“ durch.
Die Wahl wägt also Zustand, Periode, Gitter, Tests und Geschwindigkeit gegeneinander ab; die Tabelle legt
sie nebeneinander.</p>
<p><b>Als Text kopieren</b> legt die Tabelle mit Tabulatoren in die Zwischenablage. <b>Als CSV
speichern…</b> schreibt eine Zeile je Generator in UTF-8, die Felder durch Semikolon getrennt und die
Zahlen mit dem Punkt als Dezimalzeichen wie alle Zahlen des Programms; das Gitter steht dort in den
Spalten S2 bis S6 und „Ebenen in 3D“, jede Batterie in zwei Spalten „auffällig“ und „durchgefallen“.
Eine deutsche Tabellenkalkulation, deren Dezimalzeichen das Komma ist, öffnet sie so: In LibreOffice
Calc öffnet man die Datei, wählt im Dialog „Textimport“ den Zeichensatz „Unicode (UTF-8)“, als Trennoption
„Semikolon“ und als Sprache „Englisch (USA)“; in Excel nimmt man „Daten → Aus Text/CSV“, den
Dateiursprung „65001: Unicode (UTF-8)“, das Trennzeichen „Semikolon“ und unter „Daten transformieren“ das
Gebietsschema „Englisch (Vereinigte Staaten)“. So werden 0.8 und 1.5 als Zahlen gelesen und nicht als
Datum oder Text. <b>Als Bild speichern…</b> schreibt die Tabelle mit ihren Bildern als PNG, SVG oder PDF,
<b>Drucken…</b> druckt sie auf eine Seite A4 quer.</p>
)";
}

} // namespace

// Joins all sections in the order of their numbers, with hilfeBilderHtml as section 12 between
// intern (11) and statistikSeite (13). periode and gitter are the only sections that read zahlen,
// which comes from hilfeZahlenBerechnen.
std::string hilfeHtml(const HilfeZahlen& zahlen) {
    return "<html><head><meta charset=\"utf-8\"><title>Tyvarin – Anleitung und Theorie</title>"
           "</head><body>" +
           inhalt() + fenster() + befehle() + berichte() + periode(zahlen) + gitter(zahlen) +
           analyse() + wuerfel() + bilder() + beispielListe() + intern() + hilfeBilderHtml() +
           statistikSeite() + statistikFenster() + familienSeite() + vergleichSeite() +
           "</body></html>";
}

} // namespace tyvarin
