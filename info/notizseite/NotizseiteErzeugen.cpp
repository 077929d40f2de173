// Paints the notes page of the information panel and saves it as a JPEG.
//
//     ninja -C build notizseite_erzeugen && build/notizseite_erzeugen assets/notizseite.jpg
//
// Every number on the page is computed here and every statement about it is checked
// before the page is written, so the examples cannot drift from the arithmetic.

#include "NotizMathe.h"

#include "generator/Modular.h"
#include "info/NotizseiteLage.h"
#include "settings/Zahl.h"
#include "settings/ZahlText.h"
#include "settings/Zahlformat.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextDocument>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <numeric>
#include <set>

using namespace tyvarin::notiz;

namespace {

// The page size matches the image that notizseite loads. The text column is 948 − 2 · 56 = 836
// pixels wide.
constexpr int seitenBreite = 948;
constexpr int seitenHoehe = 1227;
constexpr double rand = 56;
constexpr double textBreite = seitenBreite - 2 * rand;

// pruefeSchriften checks that these families are installed before anything is painted.
const QString schriftText = QStringLiteral("Liberation Serif");
const QString schriftUeberschrift = QStringLiteral("DejaVu Sans");
const QString schriftTafel = QStringLiteral("Liberation Sans");

const QColor farbeText(0x1a, 0x1a, 0x1a);
const QColor farbeUeberschrift(0x1f, 0x3a, 0x68);
const QColor farbeQuader(0x3a, 0x6e, 0xc8);
const QColor farbeProjektion(0xe8, 0x8a, 0x1a);
const QColor farbeTafelGrund(227, 227, 227); // the boards' light 3-D colour
const QColor farbeTafelPunkt(0, 0, 128);     // the boards' navy drawing colour

// ---------------------------------------------------------------------------
// The numbers of the page

struct SpektralZeile {
    // periode holds the order of a modulo M. For b = 0 and a start prime to M, that order is the
    // cycle length.
    Generator g;
    Ganz periode = 0;
    Vektor geraden; // shortest dual vector in the plane: the widest family of lines
    Vektor ebenen;  // and in space: the widest family of planes
};

// start, n and zMax are printed in the board's caption; punkte and beschriftung come from the
// program's own plot loop.
struct TafelLauf {
    Generator g;
    Ganz start = 1;
    int n = 0;
    double zMax = 1;
    std::vector<QPointF> punkte; // (x/M, y/M) of the triples inside
    QString beschriftung;        // the percentage label as the program prints it
};

// Filled and checked by berechneUndPruefe and then only read by the section builders, so the text
// prints exactly the checked values.
struct SeitenWerte {
    std::vector<Ganz> folgeVoll;
    Ganz periodeVoll = 0;
    std::vector<Ganz> folgeKurz;
    Ganz periodeKurz = 0;
    std::vector<Ganz> zweiterKreis;
    std::vector<Ganz> folgeInNull;
    std::vector<Ganz> potenzenVonDrei;
    Ganz zweiHochDrei = 0;
    std::vector<Ganz> primitiveWurzelnSieben;
    SpektralZeile dreier;
    SpektralZeile guter;
    SpektralZeile ebenen;
    std::set<Ganz> geradenNummern;
    std::set<Ganz> ebenenNummernListe;
    TafelLauf tafel;
};

// The program computes a·x + b in double precision: it is exact below 2^53.
bool rechnetExakt(const Generator& g) {
    return tyvarin::schrittExakt(static_cast<std::uint64_t>(g.a), static_cast<std::uint64_t>(g.b),
                                 static_cast<std::uint64_t>(g.M));
}

SpektralZeile spektralZeile(const Generator& g) {
    // ordnung requires gcd(a, M) = 1, so a generator with a common factor stops the run here.
    const SpektralZeile zeile{g, ordnung(g.a, g.M), kuerzesterDualvektor(g, 2),
                              kuerzesterDualvektor(g, 3)};
    // Both families must hold every point the generator visits from x(0) = 1.
    ebenenNummern(g, 1, 200'000, zeile.geraden);
    ebenenNummern(g, 1, 200'000, zeile.ebenen);
    return zeile;
}

// The plot of the graphics command; the label divides by the n + 2 triples tested.
TafelLauf tafelLauf(const Generator& g, Ganz start, int n, double zMax) {
    // The braces follow the field order of TafelLauf; both vectors start empty.
    TafelLauf lauf{g, start, n, zMax, {}, {}};
    const TafelPunkte gezeichnet = tafelPunkte(g, start, n, zMax);
    for (const auto& [x, y] : gezeichnet.punkte) {
        lauf.punkte.emplace_back(x, y);
    }
    const std::int32_t treffer = gezeichnet.treffer;
    // The divisor is n + 2, the number of triples the loop tests. For n = 100 000 it is 100 002.
    // The value is narrowed to float and printed through Zahl::einfach, so it matches the
    // program's single-precision label.
    const auto prozent = static_cast<float>(100.0 * (static_cast<double>(treffer) / (n + 2)));
    lauf.beschriftung =
        QString::fromStdString(tyvarin::ZahlText(tyvarin::Zahl::einfach(prozent))) + " %";
    return lauf;
}

SeitenWerte berechneUndPruefe() {
    SeitenWerte w;

    // With x(0) = 1, a = 3 gives 1, 3, 2, 6, 4, 5, 1, 3 (period 6), and a = 2 gives 1, 2, 4, 1, 2,
    // 4, 1, 2 (period 3). Both have 1 at index 6.
    const Generator voll{3, 0, 7};
    const Generator kurz{2, 0, 7};
    w.folgeVoll = folge(voll, 1, 8);
    w.periodeVoll = periode(voll, 1);
    w.folgeKurz = folge(kurz, 1, 8);
    w.periodeKurz = periode(kurz, 1);
    // From 3 the short generator runs 3, 6, 5, 3: the residues its first cycle misses.
    w.zweiterKreis = folge(kurz, 3, 4);
    pruefe(w.periodeVoll == 6 && w.periodeKurz == 3, "Perioden der Beispiele 6 und 3");
    pruefe(periode(kurz, 3) == 3 && w.zweiterKreis == std::vector<Ganz>{3, 6, 5, 3},
           "zweiter Kreis 3, 6, 5");
    for (const auto& f : {w.folgeVoll, w.folgeKurz}) {
        pruefe(f.front() == 1 && f[6] == 1, "beide Beispielfolgen kehren nach 6 Schritten zu 1");
    }

    // With d = gcd(a, M) > 1 every value after x(0) is a multiple of d: besides x(0)
    // at most M/d values occur, and so the period is at most M/d.
    for (Ganz M = 2; M <= 60; ++M) {
        for (Ganz a = 0; a < M; ++a) {
            const Ganz d = std::gcd(a, M);
            for (Ganz start = 0; start < M && d > 1; ++start) {
                const std::vector<Ganz> werte =
                    folge(Generator{a, 0, M}, start, static_cast<int>(M) + 1);
                const std::set<Ganz> spaeter(werte.begin() + 1, werte.end());
                pruefe(static_cast<Ganz>(spaeter.size()) <= M / d,
                       "außer x(0) höchstens M/d Werte");
                pruefe(periode(Generator{a, 0, M}, start) <= M / d, "Periode höchstens M/d");
            }
        }
    }
    // From 1 with a = 2, M = 4, the later values 2 and 0 are the M/d = 2 multiples of 2, and x(0)
    // = 1 comes on top of them.
    pruefe(folge(Generator{2, 0, 4}, 1, 3) == std::vector<Ganz>{1, 2, 0},
           "x(0) kommt zu den M/d Werten hinzu");

    // Five values show the sequence stuck at 0 after reaching it.
    w.folgeInNull = folge(Generator{2, 0, 8}, 1, 5);
    pruefe(w.folgeInNull == std::vector<Ganz>{1, 2, 4, 0, 0}, "M = 8, a = 2 endet in 0");

    // 3^1 … 3^6 mod 7 are 3, 2, 6, 4, 5, 1, the same as x(1) … x(6) of the a = 3 example.
    for (Ganz k = 1; k <= 6; ++k) {
        w.potenzenVonDrei.push_back(potenzMod(3, k, 7));
    }
    pruefe(w.potenzenVonDrei == std::vector<Ganz>(w.folgeVoll.begin() + 1, w.folgeVoll.begin() + 7),
           "Potenzen von 3 sind die Beispielfolge");
    w.zweiHochDrei = potenzMod(2, 3, 7);
    pruefe(w.zweiHochDrei == 1 && ordnung(2, 7) == 3, "2 hat Ordnung 3 modulo 7");
    // Order and test must agree for each a from 1 to 6. Those of order 6 are the page's primitive
    // roots, and their count must equal phi(6) = 2.
    for (Ganz a = 1; a < 7; ++a) {
        pruefe((ordnung(a, 7) == 6) == primitiveWurzelNachTest(a, 7), "Test auf primitive Wurzel");
        if (ordnung(a, 7) == 6) {
            w.primitiveWurzelnSieben.push_back(a);
        }
    }
    pruefe(static_cast<Ganz>(w.primitiveWurzelnSieben.size()) == eulerPhi(6),
           "phi(M - 1) primitive Wurzeln");

    // The order is the period for every start value != 0 and divides M - 1; the
    // printed test finds exactly the elements of order M - 1.
    for (Ganz M : {7, 11, 13, 23, 101}) {
        // The test alone would pass a = 0, whose powers are never 1: hence "not divisible by M".
        pruefe(primitiveWurzelNachTest(0, M), "a = 0 besteht den Test ohne die Bedingung");
        // For M = 101 this counts 100 periods for each of 100 multipliers, so the brute-force
        // check stays small.
        for (Ganz a = 1; a < M; ++a) {
            const Ganz k = ordnung(a, M);
            pruefe((M - 1) % k == 0, "Ordnung teilt M - 1");
            pruefe((k == M - 1) == primitiveWurzelNachTest(a, M), "Test auf primitive Wurzel");
            for (Ganz start = 1; start < M; ++start) {
                pruefe(periode(Generator{a, 0, M}, start) == k, "Periode = Ordnung");
            }
        }
    }

    // A large prime modulus, checked by istPrim before its generators are analysed.
    constexpr Ganz grosserModul = 999'999'929;
    constexpr Ganz zweiHoch29 = Ganz{1} << 29;
    pruefe(istPrim(grosserModul), "999999929 ist prim");
    w.dreier = spektralZeile(Generator{3, 0, grosserModul});
    w.guter = spektralZeile(Generator{3'612'332, 0, grosserModul});
    // A power-of-two modulus with an even gcd(a − 1, M): its lattice modulus is 2^29 / gcd(32 770,
    // 2^29) = 2^29 / 2 = 2^28, which the check below confirms.
    w.ebenen = spektralZeile(Generator{32'771, 0, zweiHoch29});
    for (const auto* zeile : {&w.dreier, &w.guter}) {
        pruefe(zeile->periode == grosserModul - 1, "Periode M - 1");
        pruefe(primitiveWurzelNachTest(zeile->g.a, grosserModul), "primitive Wurzel nach Test");
    }
    pruefe(w.ebenen.periode == zweiHoch29 / 4, "Ordnung von 32771 ist M/4");
    pruefe(gitterModul(w.ebenen.g) == zweiHoch29 / 2, "Gitter des dritten zum Modul M/2");
    // The dual vector of a = 3 has length² 10 in both dimensions, for example (3, −1, 0). The
    // distance is 1/√10 ≈ 0.316, printed as 0,32.
    pruefe(laengeQuadrat(w.dreier.geraden) == 10 && laengeQuadrat(w.dreier.ebenen) == 10,
           "a = 3: Abstand 1/sqrt(10)");
    // 81 + 36 + 1 = 118, so the plane distance is 1/√118 ≈ 0.092.
    pruefe(laengeQuadrat(w.ebenen.ebenen) == 9 * 9 + 6 * 6 + 1, "Ebenenschar 9x - 6y + z");
    for (const auto* zeile : {&w.dreier, &w.guter, &w.ebenen}) {
        pruefe(rechnetExakt(zeile->g), "a·(M - 1) + b < 2^53");
    }

    // Since y = 3x mod M and 0 ≤ 3x < 3M, 3x − y is 0, M or 2M. A million pairs must show all
    // three lines and no more.
    w.geradenNummern = ebenenNummern(w.dreier.g, 1, 1'000'000, {3, -1, 0});
    pruefe(w.geradenNummern == std::set<Ganz>{0, 1, 2}, "drei Geraden y = 3x - j");
    w.ebenenNummernListe = ebenenNummern(w.ebenen.g, 1, 1'000'000, {9, -6, 1});
    pruefe(w.ebenenNummernListe.size() == 15, "15 Ebenen");

    // n = 100 000 triples of the third generator, z limited to a tenth of the cube: the slice that
    // shows its planes as stripes on the board.
    w.tafel = tafelLauf(w.ebenen.g, 1, 100'000, 0.1);
    return w;
}

// ---------------------------------------------------------------------------
// Number texts in German typesetting

// Groups of three digits with a narrow space, from five digits on.
QString zahl(Ganz v) {
    // Example: 999999929 has 9 digits; spaces go in after position 6 and then after 3, giving 999
    // 999 929. Up to four digits stay ungrouped.
    QString ziffern = QString::number(v);
    if (ziffern.size() <= 4) {
        return ziffern;
    }
    for (auto stelle = ziffern.size() - 3; stelle > 0; stelle -= 3) {
        ziffern.insert(stelle, QChar(0x202F));
    }
    return ziffern;
}

QString liste(const std::vector<Ganz>& werte) {
    QStringList teile;
    for (const Ganz v : werte) {
        teile << zahl(v);
    }
    return teile.join(QStringLiteral(", "));
}

// Two significant digits with a decimal comma; small values as m·10^e.
QString abstand(double v) {
    const auto exponent = static_cast<int>(std::floor(std::log10(v)));
    if (exponent >= -2) {
        return QString::number(v, 'f', 1 - exponent).replace('.', ',');
    }
    const double mantisse = v / std::pow(10.0, exponent);
    return QString::number(mantisse, 'f', 1).replace('.', ',') +
           QStringLiteral("·10<sup>−%1</sup>").arg(-exponent);
}

// ---------------------------------------------------------------------------
// The text

const QString stilvorlage = QStringLiteral(R"(
    h1 { font-family: 'DejaVu Sans'; font-size: 23px; font-weight: bold; color: #1f3a68;
         margin-top: 0px; margin-bottom: 0px; }
    h2 { font-family: 'DejaVu Sans'; font-size: 18px; font-weight: bold; color: #1f3a68;
         margin-top: 12px; margin-bottom: 6px; }
    p { margin-top: 0px; margin-bottom: 7px; }
    p.formel { font-size: 18px; margin-top: 3px; margin-bottom: 9px; }
    td { padding-left: 6px; padding-right: 6px; }
    td.kopf { font-weight: bold; }
    tt { font-family: 'Liberation Mono'; font-size: 14px; }
)");

// One header cell, one centred cell per value, and a trailing cell for the note, such as the
// period.
QString folgenZeile(const QString& kopf, const std::vector<Ganz>& werte, const QString& ende) {
    QString zeile = QStringLiteral("<tr><td class=\"kopf\">%1</td>").arg(kopf);
    for (const Ganz v : werte) {
        zeile += QStringLiteral("<td align=\"center\">%1</td>").arg(v);
    }
    return zeile + QStringLiteral("<td>&nbsp;&nbsp;%1</td></tr>").arg(ende);
}

// The primitive roots are joined with "und", so the sentence names both of them for M = 7.
QString abschnittEins(const SeitenWerte& w) {
    QStringList wurzeln;
    for (const Ganz a : w.primitiveWurzelnSieben) {
        wurzeln << QString::number(a);
    }
    // The multi-argument arg fills %1 … %8 in a single pass, so markup in the inserted rows is
    // never substituted again.
    return QStringLiteral(R"(
<h2>1&nbsp;&nbsp;Lineare Kongruenzgeneratoren</h2>
<p align="justify">Ein linearer Kongruenzgenerator berechnet aus einem Startwert <i>x</i>(0) nacheinander</p>
<p class="formel" align="center"><i>x</i>(<i>n</i>+1) = (<i>a</i>·<i>x</i>(<i>n</i>) + <i>b</i>) mod <i>M</i>,&nbsp;&nbsp;&nbsp;&nbsp;<i>n</i> = 0, 1, 2, …</p>
<p align="justify">mit dem Multiplikator <i>a</i>, dem Inkrement <i>b</i> und dem Modul <i>M</i>;
„mod <i>M</i>“ ist der Rest bei der Division durch <i>M</i>. Alle Werte liegen daher in {0, 1, …, <i>M</i> − 1}.</p>
<p align="justify"><b>Die Folgen sind zyklisch.</b> Es gibt nur <i>M</i> verschiedene Werte, und jeder Wert bestimmt
seinen Nachfolger eindeutig. Unter den <i>M</i> + 1 Zahlen <i>x</i>(0), …, <i>x</i>(<i>M</i>) kommt also mindestens ein Wert
zweimal vor (Schubfachprinzip), und von da an wiederholt sich die Folge im Kreis. Die Periode, die Länge dieses
Kreises, ist daher höchstens <i>M</i>. Ist ggT(<i>a</i>, <i>M</i>) = 1, so hat jeder Wert auch genau einen
Vorgänger, und schon <i>x</i>(0) liegt auf dem Kreis.</p>
<table cellspacing="0" cellpadding="0" style="margin-top: 2px; margin-bottom: 7px;"><tr>
<td><table cellspacing="0" cellpadding="1" style="margin-left: 24px;">
%1%2%3
</table></td>
<td valign="middle" style="padding-left: 30px;"><p align="justify"><b>Zwei Beispiele</b> mit <i>M</i> = 7, <i>b</i> = 0
und <i>x</i>(0) = 1: Mit <i>a</i> = 3 durchläuft die Folge alle Werte außer 0, mit <i>a</i> = 2 nur drei davon;
die übrigen drei bilden dort einen zweiten Kreis %4, …</p></td>
</tr></table>
<p align="justify"><b><i>M</i> groß wählen.</b> Da die Periode <i>M</i> nicht übersteigt, muss <i>M</i> weit größer
sein als die Anzahl der benötigten Zahlen. Das Programm rechnet <i>a</i>·<i>x</i>(<i>n</i>) + <i>b</i> in doppelter
Genauigkeit; das ist exakt, solange <i>a</i>·(<i>M</i> − 1) + <i>b</i> &lt; 2<sup>53</sup> ≈ 9·10<sup>15</sup> bleibt.</p>
<p align="justify"><b>Der Fall <i>b</i> = 0.</b> Hier ist <i>x</i>(<i>n</i>) = <i>a</i><sup><i>n</i></sup>·<i>x</i>(0) mod <i>M</i>.
Nötig sind <i>x</i>(0) ≠ 0 (sonst bleibt die Folge bei 0) und ggT(<i>a</i>, <i>M</i>) = 1: Teilt <i>d</i> &gt; 1 sowohl <i>a</i> als auch <i>M</i>, so sind alle <i>x</i>(<i>n</i>) mit <i>n</i> ≥ 1
Vielfache von <i>d</i>: Außer <i>x</i>(0) kommen höchstens <i>M</i>/<i>d</i> Werte vor, und die Folge kann sogar in 0 enden
(<i>M</i> = 8, <i>a</i> = 2: %5, …). Bei einer Primzahl <i>M</i> gilt das für
alle 0 &lt; <i>a</i> &lt; <i>M</i>.</p>
<p align="justify"><b>Reste maximaler Ordnung.</b> Für eine Primzahl <i>M</i> und <i>b</i> = 0 ist die Periode bei jedem
Startwert <i>x</i>(0) ≠ 0 die Ordnung von <i>a</i> modulo <i>M</i>, der kleinste Exponent <i>k</i> ≥ 1 mit
<i>a</i><sup><i>k</i></sup> ≡ 1 (mod <i>M</i>); sie teilt <i>M</i> − 1. Den Höchstwert <i>M</i> − 1 haben genau die
primitiven Wurzeln modulo <i>M</i>: Mit ihnen durchläuft die Folge alle Werte 1, …, <i>M</i> − 1. So ist 3 eine
primitive Wurzel modulo 7 (3<sup>1</sup>, …, 3<sup>6</sup> ≡ %6), 2 dagegen nicht (2<sup>3</sup> = 8 ≡ %7); modulo 7
sind es genau %8. Allgemein ist ein nicht durch <i>M</i> teilbares <i>a</i> genau dann primitive Wurzel, wenn
<i>a</i><sup>(<i>M</i>−1)/<i>q</i></sup> mod <i>M</i> ≠ 1 für jeden Primteiler <i>q</i> von <i>M</i> − 1 gilt.</p>
)")
        .arg(folgenZeile(QStringLiteral("<i>n</i>"), {0, 1, 2, 3, 4, 5, 6, 7}, QString()),
             folgenZeile(QStringLiteral("<i>a</i> = 3:&nbsp;&nbsp;<i>x</i>(<i>n</i>)"), w.folgeVoll,
                         QStringLiteral("Periode %1").arg(w.periodeVoll)),
             folgenZeile(QStringLiteral("<i>a</i> = 2:&nbsp;&nbsp;<i>x</i>(<i>n</i>)"), w.folgeKurz,
                         QStringLiteral("Periode %1").arg(w.periodeKurz)),
             liste(w.zweiterKreis), liste(w.folgeInNull), liste(w.potenzenVonDrei),
             QString::number(w.zweiHochDrei), wurzeln.join(QStringLiteral(" und ")));
}

QString spektralTabellenZeile(const SpektralZeile& z, const QString& generator,
                              const QString& periode, const QString& geradenZusatz,
                              const QString& ebenenZusatz) {
    // The distance is 1/√(length²) of the dual vector, formatted by abstand.
    const auto abstandVon = [](const Vektor& u) {
        return abstand(1.0 / std::sqrt(static_cast<double>(laengeQuadrat(u))));
    };
    return QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3%4</td><td>%5%6</td></tr>")
        .arg(generator, periode, abstandVon(z.geraden), geradenZusatz, abstandVon(z.ebenen),
             ebenenZusatz);
}

QString abschnittGuete(const SeitenWerte& w) {
    const QString modulGross = zahl(w.dreier.g.M);
    QStringList geraden;
    for (const Ganz j : w.geradenNummern) {
        geraden << QString::number(j);
    }
    // The count is the size of the checked set of line numbers, not a number typed into the text.
    const auto anzahl = [](std::size_t n) { return QStringLiteral(" (%1 Geraden)").arg(n); };
    return QStringLiteral(R"(
<p><b>Gleiche Periode, verschiedene Güte.</b> Eine lange Periode allein genügt nicht.
Die Paare (<i>x</i>(<i>k</i>), <i>x</i>(<i>k</i>+1))/<i>M</i> liegen auf einer Schar
paralleler Geraden, die Tripel (<i>x</i>(<i>k</i>), <i>x</i>(<i>k</i>+1), <i>x</i>(<i>k</i>+2))/<i>M</i> auf einer Schar
paralleler Ebenen (ein Gitter). Der <i>Spektraltest</i> sucht die Schar mit dem größten Abstand benachbarter Geraden
bzw. Ebenen; je kleiner er ist, desto gleichmäßiger liegen die Punkte. Drei Generatoren
mit <i>b</i> = 0, zwei mit der Primzahl <i>M</i> = %5:</p>
<table cellspacing="0" cellpadding="1" style="margin-left: 30px; margin-bottom: 5px;">
<tr><td class="kopf">Generator</td><td class="kopf">Periode</td>
<td class="kopf">Geradenabstand</td><td class="kopf">Ebenenabstand</td></tr>
%1%2%3
</table>
<p>Beim ersten liegen die Paare auf <i>y</i> = 3<i>x</i> − <i>j</i> (<i>j</i> = %4). Die Abstände
des dritten gelten für sein Punktgitter, bei ungeradem <i>x</i>(0) zum Modul <i>M</i>/2 = 2<sup>%6</sup>.
Da <i>x</i>(<i>k</i>+2) − 6·<i>x</i>(<i>k</i>+1) + 9·<i>x</i>(<i>k</i>) durch <i>M</i> teilbar ist, zeigt eine
dünne <i>z</i>-Scheibe seine Ebenen (Bild).</p>
)")
        .arg(
            spektralTabellenZeile(w.dreier, QStringLiteral("<i>a</i> = 3"),
                                  QStringLiteral("<i>M</i> − 1"), anzahl(w.geradenNummern.size()),
                                  QString()),
            spektralTabellenZeile(w.guter, QStringLiteral("<i>a</i> = %1").arg(zahl(w.guter.g.a)),
                                  QStringLiteral("<i>M</i> − 1"), QString(), QString()),
            spektralTabellenZeile(
                w.ebenen,
                QStringLiteral("<i>a</i> = %1, <i>M</i> = 2<sup>29</sup>").arg(zahl(w.ebenen.g.a)),
                QStringLiteral("<i>M</i>/4"), QString(),
                QStringLiteral(" (%1 Ebenen)").arg(w.ebenenNummernListe.size())),
            geraden.join(QStringLiteral(", ")), modulGross,
            QString::number(std::countr_zero(static_cast<std::uint64_t>(gitterModul(w.ebenen.g)))));
}

QString abschnittZweiKopf() {
    return QStringLiteral(R"(
<h2>2&nbsp;&nbsp;Die Idee des Programms</h2>
)");
}

QString abschnittZweiText() {
    return QStringLiteral(R"(
<p>Das Programm fasst je drei aufeinanderfolgende Zahlen als Punkt auf; die Tripel überlappen sich:</p>
<p class="formel" align="center"><i>P</i>(<i>k</i>) = ( <i>x</i>(<i>k</i>)/<i>M</i>, <i>x</i>(<i>k</i>+1)/<i>M</i>, <i>x</i>(<i>k</i>+2)/<i>M</i> ),&nbsp;&nbsp;&nbsp;<i>k</i> = 0, 1, 2, …</p>
<p>Die Division durch <i>M</i> bringt jeden Punkt in den Einheitswürfel. Die Felder „min“ und „max“
unter „für die graphische Darstellung“ begrenzen jede Achse auf einen Bereich (als Bruchteil von <i>M</i> zwischen
0 und 1) und damit einen Teilquader (blau). Von den Punkten darin, Grenzen eingeschlossen, wird die Projektion auf
die <i>x</i>-<i>y</i>-Ebene gezeichnet (orange): Der Punkt (<i>x</i>, <i>y</i>, <i>z</i>) erscheint an der Stelle
(<i>x</i>, <i>y</i>) der gewählten Tafel; <i>z</i> dient nur als Filter. Die Tafel zeigt das Rechteck von
<i>x</i> min bis <i>x</i> max (nach rechts) und von <i>y</i> min bis <i>y</i> max (nach unten).</p>
<p>Ein guter Generator füllt die Tafel gleichmäßig. Bei einem schlechten liegen die Punkte auf
wenigen Ebenen; eine dünne Scheibe in <i>z</i>-Richtung schneidet sie in Geraden, die auf der Tafel als Streifen
erscheinen. Oben links steht, wie viel Prozent der geprüften Tripel im Teilquader lagen, bei gleichmäßiger
Verteilung etwa sein Volumen in Prozent.</p>
)");
}

// The chained arg calls fill %1, %2 and %3 in turn with the run's own start, n and z limit.
QString unterschriftTafel(const SeitenWerte& w) {
    return QStringLiteral(
               "<p align=\"center\"><i>Dritter Generator, x</i>(0) = <tt>%1</tt>,<br><i>n</i> = "
               "<tt>%2</tt>, <i>z</i> max = <tt>%3</tt></p>")
        .arg(w.tafel.start)
        .arg(w.tafel.n)
        .arg(QString::number(w.tafel.zMax));
}

// ---------------------------------------------------------------------------
// Painting

// Binds the operators of inline formulas to their operands, so that no line ends
// inside "M + 1" or "a = 3".
QString formelnZusammenhalten(QString html) {
    // Each operator with a space on both sides gets non-breaking spaces instead: " = " becomes
    // "&nbsp;=&nbsp;". The list uses the minus sign U+2212 and the escaped &lt; and &gt;, as the
    // HTML text writes them.
    static const QStringList operatoren = {
        QStringLiteral("="),    QStringLiteral("+"),    QStringLiteral("−"),  QStringLiteral("≠"),
        QStringLiteral("≡"),    QStringLiteral("≢"),    QStringLiteral("≥"),  QStringLiteral("≈"),
        QStringLiteral("&lt;"), QStringLiteral("&gt;"), QStringLiteral("mod")};
    for (const QString& zeichen : operatoren) {
        html.replace(' ' + zeichen + ' ', "&nbsp;" + zeichen + "&nbsp;");
    }
    // A tuple divided by M stays whole: the word joiner forbids a break after the slash.
    html.replace(QStringLiteral(")/<i>M</i>"), QStringLiteral(")/\u2060<i>M</i>"));
    // Only the space after the first comma is bound. "ggT(<i>a</i>, <i>M</i>)" becomes
    // "ggT(<i>a</i>,&nbsp;<i>M</i>)".
    static const QRegularExpression ggT(QStringLiteral("ggT\\(([^,]*), "));
    return html.replace(ggT, QStringLiteral("ggT(\\1,&nbsp;"));
}

// Sets HTML fragments onto the page image at fixed positions. Each call lays out a fresh document,
// and callers stack fragments by adding the returned height to their running y.
class Textsatz final {
public:
    Textsatz(QPaintDevice* geraet, int schriftGroesse)
        : geraet_(geraet), schriftGroesse_(schriftGroesse) {}

    // Sets the HTML into the given width at the given top-left corner; returns its height.
    double setze(QPainter& maler, const QString& html, QPointF oben, double breite,
                 int schriftGroesse = 0) const {
        QTextDocument dokument;
        // The layout measures fonts on the page image rather than on a screen, so the heights it
        // returns match what is painted.
        dokument.documentLayout()->setPaintDevice(geraet_);
        dokument.setDocumentMargin(0);
        QFont grund(schriftText);
        grund.setPixelSize(schriftGroesse > 0 ? schriftGroesse : schriftGroesse_);
        dokument.setDefaultFont(grund);
        dokument.setDefaultStyleSheet(stilvorlage);
        dokument.setHtml(formelnZusammenhalten(html));
        dokument.setTextWidth(breite);
        // The translation is undone afterwards, so later drawing keeps page coordinates.
        maler.save();
        maler.translate(oben);
        dokument.drawContents(&maler);
        maler.restore();
        return dokument.size().height();
    }

private:
    QPaintDevice* geraet_;
    int schriftGroesse_;
};

// Oblique projection of the unit cube: x to the right, y up, z towards the viewer (down
// and to the left). The origin is the hidden back corner, so the three axes leave the
// cube at outer corners and their arrows stand free.
class Schraegbild final {
public:
    Schraegbild(QPointF ursprung, double kante) : ursprung_(ursprung), kante_(kante) {}

    // Depth is halved along 40°. With edge 160, (0, 0, 1) lands 61.3 pixels left of and 51.4 below
    // the origin. Screen y grows downwards, hence the minus sign.
    QPointF operator()(double x, double y, double z) const {
        constexpr double tiefe = 0.5;
        const double winkel = 40.0 * M_PI / 180.0;
        return ursprung_ + QPointF(kante_ * (x - tiefe * z * std::cos(winkel)),
                                   -kante_ * (y - tiefe * z * std::sin(winkel)));
    }

private:
    QPointF ursprung_;
    double kante_;
};

struct Quader {
    std::array<double, 3> min;
    std::array<double, 3> max;

    // Each flag picks the cuboid's max (1) or min (0) bound on its axis.
    QPointF ecke(const Schraegbild& bild, int x, int y, int z) const {
        return bild(x ? max[0] : min[0], y ? max[1] : min[1], z ? max[2] : min[2]);
    }
    bool enthaelt(double x, double y, double z) const {
        return min[0] <= x && x <= max[0] && min[1] <= y && y <= max[1] && min[2] <= z &&
               z <= max[2];
    }
};

void zeichnePfeil(QPainter& maler, QPointF von, QPointF bis) {
    maler.drawLine(von, bis);
    const QPointF richtung = (bis - von) / std::hypot((bis - von).x(), (bis - von).y());
    const QPointF quer(-richtung.y(), richtung.x());
    QPainterPath spitze;
    spitze.moveTo(bis);
    // The head is a triangle 10 pixels long and 8 wide, filled in the pen's colour.
    spitze.lineTo(bis - 10 * richtung + 4 * quer);
    spitze.lineTo(bis - 10 * richtung - 4 * quer);
    spitze.closeSubpath();
    maler.fillPath(spitze, maler.pen().color());
}

void zeichneText(QPainter& maler, QPointF mitte, const QString& text) {
    // The text is centred in a 120 x 24 box around the given point.
    const QRectF feld(mitte - QPointF(60, 12), QSizeF(120, 24));
    maler.drawText(feld, Qt::AlignCenter, text);
}

void zeichneFlaeche(QPainter& maler, const QPolygonF& ecken, const QColor& fuellung) {
    maler.setBrush(fuellung);
    maler.drawPolygon(ecken);
    // The brush is reset, so lines and polygons drawn afterwards stay unfilled.
    maler.setBrush(Qt::NoBrush);
}

QPolygonF viereck(QPointF a, QPointF b, QPointF c, QPointF d) {
    return QPolygonF{a, b, c, d};
}

// The triples of a small full-period generator that lie in the cuboid.
std::vector<std::array<double, 3>> punkteIm(const Quader& teil) {
    const Generator g{12, 0, 101};
    // 102 values give the 100 overlapping triples k = 0 … 99.
    const std::vector<Ganz> werte = folge(g, 1, 102);
    std::vector<std::array<double, 3>> punkte;
    for (std::size_t k = 0; k + 2 < werte.size(); ++k) {
        const std::array<double, 3> p{werte[k] / 101.0, werte[k + 1] / 101.0, werte[k + 2] / 101.0};
        if (teil.enthaelt(p[0], p[1], p[2])) {
            punkte.push_back(p);
        }
    }
    return punkte;
}

// The unit cube with a sub-cuboid, the points in it and their projection onto the
// x-y plane, the back wall: the rectangle that the board shows.
void zeichneWuerfel(QPainter& maler, QPointF ursprung, double kante) {
    const Schraegbild bild(ursprung, kante);
    // The cuboid lies well inside the cube, so all its faces and the rays to the back wall can be
    // seen.
    const Quader teil{{0.32, 0.30, 0.30}, {0.80, 0.72, 0.78}};
    const QColor kantenFarbe(0x33, 0x33, 0x33);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);

    // The projection on the back wall z = 0, behind everything else.
    QColor projektion = farbeProjektion;
    // Painting runs back to front: projection, hidden edges, rays, dots on the wall, the cuboid,
    // its points, then the cube's visible edges, so nearer parts cover farther ones.
    projektion.setAlpha(110);
    maler.setPen(QPen(farbeProjektion.darker(115), 1.6));
    zeichneFlaeche(maler,
                   viereck(bild(teil.min[0], teil.min[1], 0), bild(teil.max[0], teil.min[1], 0),
                           bild(teil.max[0], teil.max[1], 0), bild(teil.min[0], teil.max[1], 0)),
                   projektion);

    // The hidden edges at the origin are the axes inside the cube.
    maler.setPen(QPen(kantenFarbe, 1.2, Qt::DashLine));
    maler.drawLine(bild(0, 0, 0), bild(1, 0, 0));
    maler.drawLine(bild(0, 0, 0), bild(0, 1, 0));
    maler.drawLine(bild(0, 0, 0), bild(0, 0, 1));

    // Rays from the points to their images on the wall.
    const auto punkte = punkteIm(teil);
    maler.setPen(QPen(farbeProjektion.darker(140), 1.0, Qt::DotLine));
    for (const auto& p : punkte) {
        maler.drawLine(bild(p[0], p[1], p[2]), bild(p[0], p[1], 0));
    }
    maler.setPen(Qt::NoPen);
    maler.setBrush(farbeProjektion.darker(160));
    for (const auto& p : punkte) {
        maler.drawEllipse(bild(p[0], p[1], 0), 2.5, 2.5);
    }

    // The sub-cuboid: hidden edges dashed, the three visible faces translucent.
    maler.setPen(QPen(farbeQuader.darker(110), 1.0, Qt::DashLine));
    maler.drawLine(teil.ecke(bild, 0, 0, 0), teil.ecke(bild, 1, 0, 0));
    maler.drawLine(teil.ecke(bild, 0, 0, 0), teil.ecke(bild, 0, 1, 0));
    maler.drawLine(teil.ecke(bild, 0, 0, 0), teil.ecke(bild, 0, 0, 1));
    QColor quaderFarbe = farbeQuader;
    maler.setPen(QPen(farbeQuader.darker(130), 1.4));
    // The right face is drawn at alpha 100, the top at 70 and the front at 40, so faces nearer the
    // viewer hide less of the points behind them.
    quaderFarbe.setAlpha(100);
    zeichneFlaeche(maler,
                   viereck(teil.ecke(bild, 1, 0, 0), teil.ecke(bild, 1, 1, 0),
                           teil.ecke(bild, 1, 1, 1), teil.ecke(bild, 1, 0, 1)),
                   quaderFarbe);
    quaderFarbe.setAlpha(70);
    zeichneFlaeche(maler,
                   viereck(teil.ecke(bild, 0, 1, 0), teil.ecke(bild, 1, 1, 0),
                           teil.ecke(bild, 1, 1, 1), teil.ecke(bild, 0, 1, 1)),
                   quaderFarbe);
    quaderFarbe.setAlpha(40);
    zeichneFlaeche(maler,
                   viereck(teil.ecke(bild, 0, 0, 1), teil.ecke(bild, 1, 0, 1),
                           teil.ecke(bild, 1, 1, 1), teil.ecke(bild, 0, 1, 1)),
                   quaderFarbe);
    maler.setPen(Qt::NoPen);
    maler.setBrush(farbeQuader.darker(200));
    for (const auto& p : punkte) {
        maler.drawEllipse(bild(p[0], p[1], p[2]), 2.5, 2.5);
    }
    maler.setBrush(Qt::NoBrush);

    // Visible edges of the cube: the front face z = 1, the top and the right face.
    maler.setPen(QPen(kantenFarbe, 1.4));
    maler.drawPolygon(viereck(bild(0, 0, 1), bild(1, 0, 1), bild(1, 1, 1), bild(0, 1, 1)));
    // The polyline covers the visible top and right edges that the front face does not already
    // draw; the next line adds the remaining edge at (1, 1).
    maler.drawPolyline(
        QPolygonF{bild(0, 1, 1), bild(0, 1, 0), bild(1, 1, 0), bild(1, 0, 0), bild(1, 0, 1)});
    maler.drawLine(bild(1, 1, 0), bild(1, 1, 1));

    // The axes go on beyond the cube.
    maler.setPen(QPen(farbeText, 1.6));
    zeichnePfeil(maler, bild(1, 0, 0), bild(1.2, 0, 0));
    zeichnePfeil(maler, bild(0, 1, 0), bild(0, 1.2, 0));
    // The z arrow runs to 1.4 because the projection halves depth, so it stands out about as far
    // as the others.
    zeichnePfeil(maler, bild(0, 0, 1), bild(0, 0, 1.4));

    QFont achsenSchrift(schriftText);
    achsenSchrift.setPixelSize(17);
    achsenSchrift.setItalic(true);
    maler.setFont(achsenSchrift);
    maler.setPen(farbeText);
    zeichneText(maler, bild(1.2, 0, 0) + QPointF(-2, 14), QStringLiteral("x/M"));
    zeichneText(maler, bild(0, 1.2, 0) + QPointF(22, 2), QStringLiteral("y/M"));
    zeichneText(maler, bild(0, 0, 1.4) + QPointF(22, 6), QStringLiteral("z/M"));

    QFont markenSchrift(schriftText);
    markenSchrift.setPixelSize(15);
    maler.setFont(markenSchrift);
    zeichneText(maler, bild(0, 0, 0) + QPointF(-9, 9), QStringLiteral("0"));
    zeichneText(maler, bild(1, 0, 0) + QPointF(4, 12), QStringLiteral("1"));
    zeichneText(maler, bild(0, 1, 0) + QPointF(-10, 4), QStringLiteral("1"));
    zeichneText(maler, bild(0, 0, 1) + QPointF(-10, -6), QStringLiteral("1"));
    maler.restore();
}

// A board as the graphics command leaves it: light ground, navy dots, the label top left.
void zeichneTafel(QPainter& maler, const QRectF& feld, const TafelLauf& lauf) {
    maler.save();
    maler.fillRect(feld, farbeTafelGrund);
    maler.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    // The frame is drawn one pixel up and left of the field, so it does not cover the dots on the
    // top and left edges.
    maler.drawRect(feld.adjusted(-1, -1, 0, 0));
    maler.setPen(farbeTafelPunkt);
    for (const QPointF& p : lauf.punkte) {
        // y grows downwards on the board, as in the program.
        maler.drawPoint(
            QPointF(feld.left() + p.x() * feld.width(), feld.top() + p.y() * feld.height()));
    }
    // For the 200-pixel board the white box is 50 x 13⅓ pixels. The text rectangle reaches 40
    // pixels further right, so a long label is laid out on one line.
    const QRectF beschriftung(feld.topLeft(), QSizeF(feld.width() / 4, feld.height() / 15));
    maler.fillRect(beschriftung, Qt::white);
    QFont tafelSchrift(schriftTafel);
    tafelSchrift.setPixelSize(11);
    tafelSchrift.setBold(true);
    maler.setFont(tafelSchrift);
    maler.drawText(beschriftung.adjusted(0, 1, 40, 0), Qt::AlignLeft | Qt::AlignTop,
                   lauf.beschriftung);
    maler.restore();
}

void pruefeSchriften() {
    for (const QString& familie :
         {schriftText, schriftUeberschrift, schriftTafel, QStringLiteral("Liberation Mono")}) {
        // QFontInfo reports the family actually matched. A substituted font fails here, before any
        // text is measured with its metrics.
        pruefe(QFontInfo(QFont(familie)).family() == familie,
               "Schrift installiert: " + familie.toStdString());
    }
}

constexpr int grundSchrift = 16;
constexpr int kleineSchrift = 14;
constexpr double absatzAbstand = 7; // the bottom margin of a paragraph, lost between documents

QImage maleSeite(const SeitenWerte& w) {
    // With NOTIZ_ENTWURF set, the canvas is 1800 pixels tall and the height check is skipped, so
    // overflowing content can be seen.
    const bool entwurf = qEnvironmentVariableIsSet("NOTIZ_ENTWURF");
    QImage seite(seitenBreite, entwurf ? 1800 : seitenHoehe, QImage::Format_RGB32);
    // 3780 dots per metre is 3780 · 0.0254 ≈ 96.01 dpi, the resolution the free corner's pixel
    // sizes assume.
    seite.setDotsPerMeterX(3780); // 96 dpi
    seite.setDotsPerMeterY(3780);
    seite.fill(Qt::white);

    QPainter maler(&seite);
    maler.setRenderHint(QPainter::TextAntialiasing);
    const Textsatz satz(&seite, grundSchrift);

    // The button "ausblenden" covers the top-left corner: the title stands to
    // its right, and the first section begins below it.
    const double titelLinks = tyvarin::notizseiteFreieEckeBreite + 12;
    double y = 14;
    y += satz.setze(maler, QStringLiteral("<h1 align=\"right\">Mathematische Notizen</h1>"),
                    {titelLinks, y}, seitenBreite - rand - titelLinks);
    y += 8;
    maler.setPen(QPen(farbeUeberschrift, 1.2));
    maler.drawLine(QPointF(titelLinks, y), QPointF(seitenBreite - rand, y));
    // The first heading's letters begin about 4 pixels below its top.
    y = std::max(y, tyvarin::notizseiteFreieEckeHoehe - 2.0);

    y += satz.setze(maler, abschnittEins(w), {rand, y}, textBreite) + absatzAbstand;

    // The quality comparison beside the board of its third generator.
    constexpr double bildSpalte = 230;
    constexpr double abstandSpalten = 22;
    // The text beside the board is 836 − 230 − 22 = 584 pixels wide. The board column starts at
    // 948 − 56 − 230 = 662, and the 200-pixel board is centred in it at 677.
    constexpr double spaltenText = textBreite - bildSpalte - abstandSpalten;
    const double bildLinks = seitenBreite - rand - bildSpalte;
    const double hoeheGuete = satz.setze(maler, abschnittGuete(w), {rand, y}, spaltenText);
    constexpr double tafelSeite = 200;
    const QRectF tafelFeld(bildLinks + (bildSpalte - tafelSeite) / 2, y + 12, tafelSeite,
                           tafelSeite);
    zeichneTafel(maler, tafelFeld, w.tafel);
    const double hoeheTafel =
        12 + tafelSeite + 8 +
        satz.setze(maler, unterschriftTafel(w), {bildLinks, tafelFeld.bottom() + 8}, bildSpalte,
                   kleineSchrift);
    // The section ends below whichever column is taller: the text, or the board with its 12-pixel
    // gap, 8-pixel gap and caption.
    y += std::max(hoeheGuete, hoeheTafel) + absatzAbstand + 4;

    y += satz.setze(maler, abschnittZweiKopf(), {rand, y}, textBreite);
    constexpr double wuerfelSpalte = 300;
    const double hoeheText = satz.setze(maler, abschnittZweiText(), {rand, y},
                                        textBreite - wuerfelSpalte - abstandSpalten);
    // The sketch reaches about 215 pixels above its origin and 90 below it.
    constexpr double wuerfelHoehe = 305;
    // The sketch's origin sits 215 pixels below the section top, so its top is level with the
    // text. When the text is taller than 305 pixels, the sketch moves down by half the difference
    // to stay centred beside it.
    zeichneWuerfel(
        maler,
        QPointF(seitenBreite - rand - 216, y + 215 + std::max(0.0, hoeheText - wuerfelHoehe) / 2),
        160);
    y += std::max(hoeheText, wuerfelHoehe);

    // The printed height shows how much room is left before the limit checked below.
    std::printf("Höhe des Inhalts: %s von %d Pixeln\n", tyvarin::zahlFest(y, 0).c_str(), seitenHoehe);
    if (!entwurf) {
        // A 20-pixel bottom margin is required: the content must end by pixel 1207.
        pruefe(y <= seitenHoehe - 20, "Inhalt passt auf die Seite");
    }
    return seite;
}

} // namespace

int main(int argc, char* argv[]) {
    // This must happen before the application object is created, because the platform plugin is
    // chosen at construction.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no screen needed to paint into an image
    }
    QGuiApplication anwendung(argc, argv);
    // The argument count is checked after QGuiApplication is built, because the application
    // removes its own options from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s ZIELDATEI.jpg\n", argv[0]);
        return 2;
    }
    try {
        // Fonts, numbers and painting each throw runtime_error through pruefe on failure. The
        // catch below then reports it and returns 1 without writing a file.
        pruefeSchriften();
        const SeitenWerte werte = berechneUndPruefe();
        const QImage seite = maleSeite(werte);
        // The page is saved as JPEG at quality 90; a failed save also ends with status 1.
        if (!seite.save(QString::fromLocal8Bit(argv[1]), "JPG", 90)) {
            std::fprintf(stderr, "Konnte %s nicht schreiben\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "%s\n", fehler.what());
        return 1;
    }
    return 0;
}
