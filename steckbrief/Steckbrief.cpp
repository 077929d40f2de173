/*
 * Builds the profile page of a linear congruential generator. steckbriefGenerator and
 * steckbriefGeneratorAusDatei turn fields or a generator file into an integer generator, or into
 * an error text. steckbriefRechnen then fills a Steckbrief in a fixed order: formula and
 * parameters, period texts, divisor texts, lattice, the teaching battery, and the two point
 * pictures. The period report is computed once and used for both the period and the divisor texts.
 * gitterEintragen must run before bilderEintragen, because it sets the plane normal that picks the
 * cube's caption.
 */
#include "steckbrief/Steckbrief.h"

#include "analyse/Berichte.h"
#include "analyse/Gitter.h"
#include "analyse/Lcg.h"
#include "analyse/PeriodeTheorie.h"
#include "boards/GraphikLauf.h"
#include "files/Beispiele.h"
#include "files/GeneratorDatei.h"
#include "settings/Zahlformat.h"
#include "statistik/Batterie.h"
#include "statistik/Strom.h"
#include "statistik/Unterricht.h"
#include "wuerfel/WuerfelEbenen.h"

#include <array>
#include <exception>

namespace tyvarin {

namespace {

// A report line for the page: the board's blanks around numbers collapsed, none at
// either end.
std::string bereinigt(const std::string& text) {
    // Tabs are dropped, not replaced by a blank, and runs of blanks shrink to one. For example, "
    // a =\t 5  " becomes "a = 5".
    std::string aus;
    for (const char zeichen : text) {
        if (zeichen == '\t') {
            continue;
        }
        if (zeichen == ' ' && (aus.empty() || aus.back() == ' ')) {
            continue;
        }
        aus += zeichen;
    }
    while (!aus.empty() && aus.back() == ' ') {
        aus.pop_back();
    }
    return aus;
}

std::string zerlegungText(const std::vector<PrimPotenz>& faktoren) {
    // An empty factor list stands for M = 1.
    if (faktoren.empty()) {
        return "1";
    }
    std::string text;
    // Factors are joined with "·" and exponents above 1 get "^". For example, {2, e 3} and {5, e
    // 1} give "2^3·5".
    for (const PrimPotenz& f : faktoren) {
        text += (text.empty() ? "" : "·") + ganzText(f.p) +
                (f.e > 1 ? "^" + std::to_string(f.e) : std::string());
    }
    return text;
}

std::vector<std::string> periodeTexte(const PeriodeBericht& bericht) {
    // The board's report starts with the generator, its heading and a rule; the page
    // says the generator once, at its head.
    const std::size_t kopf = generatorKopf(bericht.parameter).size() + 2;
    const std::vector<BerichtZeile> zeilen = periodeZeilen(bericht);
    std::vector<std::string> texte;
    for (std::size_t i = kopf; i < zeilen.size(); ++i) {
        std::string text = bereinigt(alsText(zeilen[i]));
        // Report lines that clean down to nothing, such as spacers, are left out.
        if (!text.empty()) {
            texte.push_back(std::move(text));
        }
    }
    return texte;
}

std::vector<std::string> teilerTexte(const GanzGenerator& g, const PeriodeBericht& bericht) {
    const U128 a = g.a % g.M;
    const U128 b = g.b % g.M;
    std::vector<std::string> texte{
        "ggT(a, M) = " + ganzText(ggT(a, g.M)), "ggT(b, M) = " + ganzText(ggT(b, g.M)),
        "M = " + zerlegungText(bericht.faktoren) + (bericht.mPrim ? " (M ist eine Primzahl)" : "")};
    return texte;
}

void gitterEintragen(Steckbrief& s) {
    GitterBericht bericht;
    // Any exception from the analysis leaves the table empty and the page shows only gitterFehler.
    try {
        bericht = gitterAnalysieren(s.generator);
    } catch (const std::exception&) {
        s.gitterText.emplace_back(gitterFehler);
        return;
    }
    // A lattice modulus of 1, or no rows at all, means the cycle is a single fixed point.
    if (bericht.modulGitter == 1 || bericht.zeilen.empty()) {
        // x(n+1) = x(n) on the cycle: every tuple is one point, no planes to count.
        s.gitterText.push_back("Die Folge ist konstant: " + ganzText(bericht.zyklusAnfang) +
                               " (Fixpunkt), kein Gitter zu messen.");
        return;
    }
    for (const GitterZeile& z : bericht.zeilen) {
        s.gitter.push_back(
            {z.t, zahlKurz(z.kuerzester.abstand, 4), std::to_string(z.wenigsteEbenen.ebenen),
             ganzText(marsagliaSchranke(z.t, bericht.modulGitter)), zahlFest(z.s, 3)});
        // Only the three-dimensional row adds the plain sentence and may supply the normal for the
        // cube picture.
        if (z.t == 3) {
            const std::int64_t n = z.wenigsteEbenen.ebenen;
            s.gitterText.push_back("In 3D liegen alle Tripel auf " + std::to_string(n) +
                                   (n == 1 ? " Ebene" : " Ebenen") + "; die weitesten Ebenen " +
                                   vektorText(z.kuerzester.c) + "·u = k haben den Abstand " +
                                   zahlKurz(z.kuerzester.abstand, 4) + ".");
            // The normal is kept only when the widest planes are few enough to see and the vector
            // has three components. Otherwise the cube caption says no planes can be separated.
            if (z.kuerzester.ebenen <= sichtbareEbenen && z.kuerzester.c.size() == 3) {
                s.ebenenNormale = Vektor3{static_cast<double>(z.kuerzester.c[0]),
                                          static_cast<double>(z.kuerzester.c[1]),
                                          static_cast<double>(z.kuerzester.c[2])};
            }
        }
    }
    // The lattice was measured on the cycle's modulus M', which differs from M here, so the page
    // names it.
    if (bericht.modulGitter != s.generator.M) {
        s.gitterText.push_back("Gitter des Zyklus: M' = " + ganzText(bericht.modulGitter) + ".");
    }
}

void batterieEintragen(Steckbrief& s) {
    const std::vector<statistik::TestErgebnis> ergebnisse =
        statistik::unterrichtBatterie(statistik::Strom::linear(s.generator));
    // One row is added per statistic, not per test, so a test with two statistics gives two rows.
    // An empty verdict text counts as passed.
    for (const statistik::TestErgebnis& e : ergebnisse) {
        for (const statistik::Statistik& st : e.statistiken) {
            const std::string urteil = statistik::urteilText(statistik::urteil(st.p));
            s.tests.push_back({e.test, statistik::statistikText(st), statistik::pText(st.p),
                               urteil.empty() ? "bestanden" : urteil});
        }
    }
    // "RANDU: 2 durchgefallen, …": the name stands in the title already.
    const std::string zusammen = statistik::zusammenfassung("", ergebnisse);
    // With an empty name the summary starts with ": ", which is cut off.
    s.testUrteil = zusammen.starts_with(": ") ? zusammen.substr(2) : zusammen;
}

GraphikLauf laufFuer(const GanzGenerator& g, double n, const std::array<double, 6>& grenzen) {
    GraphikLauf lauf;
    lauf.linear = true;
    lauf.a = static_cast<double>(g.a);
    lauf.b = static_cast<double>(g.b);
    lauf.M = static_cast<double>(g.M);
    lauf.startwert = static_cast<double>(g.start);
    lauf.ganz = g;
    lauf.n = n;
    // The third pair of bounds limits u(n+2), as the slice caption shows.
    lauf.grenzen = grenzen;
    return lauf;
}

void bilderEintragen(Steckbrief& s) {
    // The slice keeps only the triples whose third value lies between schichtVon and schichtBis,
    // out of schichtN steps.
    const Tripel schicht = tripelErzeugen(
        laufFuer(s.generator, schichtN, {0.0, 1.0, 0.0, 1.0, schichtVon, schichtBis}));
    s.schicht = schicht.punkte;
    s.schichtText = "Schicht " + zahlKurz(schichtVon, 3) + " ≤ u(n+2) ≤ " +
                    zahlKurz(schichtBis, 3) + ", n = " + ganzText(static_cast<U128>(schichtN)) +
                    ": " + std::to_string(schicht.punkte.size()) + " Punkte";
    const GraphikLauf wuerfelLauf = laufFuer(s.generator, wuerfelN, {0.0, 1.0, 0.0, 1.0, 0.0, 1.0});
    s.wuerfel = tripelErzeugen(wuerfelLauf).punkte;
    // This reads ebenenNormale, so the caption depends on gitterEintragen having run before.
    s.wuerfelText = s.ebenenNormale
                        ? "Würfel der Tripel, so gedreht, dass die Ebenen als Linien erscheinen"
                        : "Würfel der Tripel; keine Ebenen, die sich im Bild trennen lassen";
}

SteckbriefGenerator ausFeldern(const GelesenerGenerator& gelesen, std::string_view wer) {
    SteckbriefGenerator ergebnis;
    // A non-linear generator is refused before the integer check, so it never gets the not-integer
    // message.
    if (!gelesen.linear) {
        ergebnis.fehler = steckbriefNurLinear;
        return ergebnis;
    }
    if (!gelesen.ganz()) {
        ergebnis.fehler = gelesen.nichtGanzMeldung(wer);
        return ergebnis;
    }
    ergebnis.generator = gelesen.ganz();
    ergebnis.korrektur = gelesen.korrekturSatz();
    ergebnis.name = beispielName(*ergebnis.generator);
    return ergebnis;
}

constexpr std::string_view steckbriefBraucht = "der Steckbrief braucht";

} // namespace

SteckbriefGenerator steckbriefGenerator(const GeneratorFeldEingabe& felder) {
    return ausFeldern(generatorFelderLesen(felder), steckbriefBraucht);
}

SteckbriefGenerator steckbriefGeneratorAusDatei(std::string_view bytes) {
    const GeneratorDateiGelesen gelesen = generatorDateiLesen(bytes);
    if (!gelesen.vollstaendig()) {
        SteckbriefGenerator ergebnis;
        ergebnis.fehler = "Die Datei ist keine vollständige Generatordatei (13 Textzeilen).";
        return ergebnis;
    }
    // Lines 8 to 12 hold a, b, M, the start value and the seed.
    const auto& z = gelesen.zeilen;
    return ausFeldern(generatorFelderLesen({{z[7], z[8], z[9], z[10]}, z[11], true}),
                      steckbriefBraucht);
}

Steckbrief steckbriefRechnen(const GanzGenerator& generator, const std::string& name) {
    Steckbrief s;
    s.generator = generator;
    // With a = 5, b = 3, M = 16 this reads "x(n+1) = (5·x(n) + 3) mod 16".
    s.formel = "x(n+1) = (" + ganzText(generator.a) + "·x(n) + " + ganzText(generator.b) +
               ") mod " + ganzText(generator.M);
    s.titel =
        name.empty() ? "Steckbrief eines linearen Kongruenzgenerators" : "Steckbrief: " + name;
    s.parameter = {"a = " + ganzText(generator.a), "b = " + ganzText(generator.b),
                   "M = " + ganzText(generator.M), "x(0) = " + ganzText(generator.start)};
    const PeriodeBericht periode = periodeAnalysieren(generator);
    s.periode = periodeTexte(periode);
    s.teiler = teilerTexte(generator, periode);
    gitterEintragen(s);
    batterieEintragen(s);
    // The battery runs on Strom::linear of the same generator, so every test starts from x(0).
    s.batterieText = "Batterie „Unterricht“, jeder Test ab x(0)";
    bilderEintragen(s);
    return s;
}

} // namespace tyvarin
