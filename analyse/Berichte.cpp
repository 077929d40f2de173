#include "analyse/Berichte.h"

#include "settings/ZahlText.h"
#include "settings/Zahlformat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace tyvarin {

namespace {

// A whole number as the program prints numbers, with its blank before and after; also
// from 10^15 on, where the display of doubles turns to 15 significant digits.
std::string ganz(U128 n) {
    return " " + ganzText(n) + " ";
}

// Characters, not bytes: umlauts take two bytes in UTF-8.
std::size_t zeichenZahl(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// A piece of a line and what follows it when the line goes on.
struct Stueck {
    std::string text;
    std::string trenner;
};

// The pieces one after the other, the line broken after a piece wherever it would hold
// more than breite characters; continuation lines begin with einzug. A separator's blanks
// do not count at a line's end.
std::vector<std::string> umbrechen(const std::vector<Stueck>& stuecke, std::size_t breite,
                                   const std::string& einzug) {
    const auto ohneBlanks = [](std::string text) {
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        return text;
    };
    std::vector<std::string> zeilen{""};
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        const std::string trenner = i + 1 == stuecke.size() ? "" : stuecke[i].trenner;
        const bool leer = zeilen.back().empty() || zeilen.back() == einzug;
        if (!leer && zeichenZahl(zeilen.back() + ohneBlanks(stuecke[i].text + trenner)) > breite) {
            zeilen.back() = ohneBlanks(zeilen.back());
            zeilen.push_back(einzug);
        }
        zeilen.back() += stuecke[i].text + trenner;
    }
    return zeilen;
}

std::vector<std::string> umbrechen(const std::vector<std::string>& teile,
                                   const std::string& trenner, std::size_t breite,
                                   const std::string& einzug) {
    std::vector<Stueck> stuecke;
    for (const std::string& teil : teile) {
        stuecke.push_back({teil, trenner});
    }
    return umbrechen(stuecke, breite, einzug);
}

BerichtZeile trennlinie(const BerichtZeile& ueberschrift) {
    return {std::string(std::min(zeichenZahl(alsText(ueberschrift)), berichtBreite), '-')};
}

void anhaengen(std::vector<BerichtZeile>& zeilen, const std::vector<std::string>& texte) {
    for (const std::string& text : texte) {
        zeilen.push_back({text});
    }
}

// "M = 2^3 · 5 · 7^2", continued on further lines where it gets too long.
std::vector<BerichtZeile> zerlegungZeilen(const std::vector<PrimPotenz>& f) {
    if (f.empty()) {
        return {{std::string("M = 1")}};
    }
    std::vector<std::string> teile;
    for (const PrimPotenz& faktor : f) {
        teile.push_back(ganzText(faktor.p) + (faktor.e > 1 ? "^" + std::to_string(faktor.e) : ""));
    }
    teile.front() = "M = " + teile.front();
    std::vector<std::string> texte = umbrechen(teile, " · ", berichtBreite, "    ");
    if (f.size() == 1 && f[0].e == 1) {
        texte.back() += " (Primzahl)";
    }
    std::vector<BerichtZeile> ergebnis;
    anhaengen(ergebnis, texte);
    return ergebnis;
}

BerichtZeile jaNein(std::string text, bool ja) {
    return {std::move(text) + (ja ? "ja" : "nein")};
}

// Lines of vectors hold only digits, signs, commas and blanks, narrower than letters: a
// board line holds more of them.
constexpr std::size_t vektorBreite = 44;

// The vectors of a t, one after the other in the order of the table's rows, separated by
// " / "; a line too long goes on indented.
void vektorZeilen(std::vector<BerichtZeile>& zeilen, const std::string& praefix,
                  const std::vector<const std::vector<std::int64_t>*>& vektoren) {
    const std::string einzug = "    ";
    std::vector<Stueck> stuecke;
    for (const std::vector<std::int64_t>* c : vektoren) {
        // A whole vector to a line where it fits; only a longer one is broken.
        if (zeichenZahl(einzug + vektorText(*c) + " /") <= vektorBreite) {
            stuecke.push_back({vektorText(*c), " / "});
            continue;
        }
        for (std::size_t j = 0; j < c->size(); ++j) {
            stuecke.push_back(
                {(j == 0 ? "(" : "") + std::to_string((*c)[j]) + (j + 1 == c->size() ? ")" : ""),
                 j + 1 == c->size() ? " / " : ", "});
        }
    }
    stuecke.front().text = praefix + stuecke.front().text;
    anhaengen(zeilen, umbrechen(stuecke, vektorBreite, einzug));
}

U128 potenzGekappt(U128 basis, int e) {
    constexpr U128 kappe = U128{1} << 120U;
    U128 ergebnis = 1;
    for (int i = 0; i < e; ++i) {
        if (basis != 0 && ergebnis > kappe / basis) {
            return kappe;
        }
        ergebnis *= basis;
    }
    return ergebnis;
}

// Cycles up to this length are stepped through to count the planes that hold points.
constexpr std::uint64_t kleinerKreis = std::uint64_t{1} << 18U;

// The planes of the family c that hold a t-tuple of the cycle, by stepping through it.
std::size_t besetzteEbenen(const LcgParameter& p, U128 anfang, std::uint64_t periode,
                           const std::vector<std::int64_t>& c) {
    const U128 m = p.M;
    const U128 a = p.a % m;
    const U128 b = p.b % m;
    const auto schritt = [&](U128 x) { return (a * x + b) % m; };
    std::vector<U128> tupel;
    U128 x = anfang;
    for (std::size_t j = 0; j < c.size(); ++j) {
        tupel.push_back(x);
        x = schritt(x);
    }
    std::vector<I128> ebenen;
    for (std::uint64_t n = 0; n < periode; ++n) {
        I128 wert = 0;
        for (std::size_t j = 0; j < c.size(); ++j) {
            wert += static_cast<I128>(c[j]) * static_cast<I128>(tupel[j]);
        }
        // All values share one remainder modulo M: the quotient names the plane.
        const auto modul = static_cast<I128>(m);
        ebenen.push_back(wert / modul - (wert % modul < 0 ? 1 : 0));
        tupel.erase(tupel.begin());
        tupel.push_back(schritt(tupel.back()));
    }
    std::sort(ebenen.begin(), ebenen.end());
    return static_cast<std::size_t>(std::unique(ebenen.begin(), ebenen.end()) - ebenen.begin());
}

// The planes counted are those of the family that cut the cube. Where the cycle holds few
// points, some of them may hold none: a note says so, with the planes that hold points for
// a cycle short enough to step through, and for a longer one wherever it has fewer points
// than planes.
void punkteHinweis(std::vector<BerichtZeile>& zeilen, const LcgParameter& p,
                   const GitterBericht& bericht, const Bahn& bahn) {
    const bool gezaehlt = bahn.periode <= kleinerKreis;
    std::vector<std::string> besetzt;
    for (const GitterZeile& z : bericht.zeilen) {
        std::string zeile;
        for (const EbenenFamilie* f : {&z.kuerzester, &z.wenigsteEbenen}) {
            if (f == &z.wenigsteEbenen && f->c == z.kuerzester.c) {
                break;
            }
            const U128 ebenen = static_cast<U128>(f->ebenen);
            const U128 mitPunkt =
                gezaehlt ? U128{besetzteEbenen(p, bahn.zyklusAnfang, bahn.periode, f->c)}
                         : std::min(ebenen, U128{bahn.periode});
            if (mitPunkt < ebenen) {
                zeile += (zeile.empty() ? "t=" + std::to_string(z.t) + ": " : ", ") +
                         (gezaehlt ? "" : "höchstens ") + ganzText(mitPunkt) + " von " +
                         ganzText(ebenen);
            }
        }
        if (!zeile.empty()) {
            besetzt.push_back(zeile);
        }
    }
    if (besetzt.empty()) {
        return;
    }
    zeilen.push_back({"Kreis:" + ganz(bahn.periode) + "Punkte auf weniger Ebenen:"});
    anhaengen(zeilen, umbrechen(besetzt, "; ", berichtBreite, ""));
}

// A text and its number, the number on a line of its own where both do not fit one.
void mitZahl(std::vector<BerichtZeile>& zeilen, const std::string& text, U128 zahl) {
    if (zeichenZahl(text + ganz(zahl)) <= berichtBreite + 1) {
        zeilen.push_back({text + ganz(zahl)});
    } else {
        zeilen.push_back({text});
        zeilen.push_back({"  " + ganzText(zahl)});
    }
}

// The longest period of a·x mod M for this M, with the numbers of this generator.
void hoechstePeriodeZeilen(std::vector<BerichtZeile>& zeilen, const PeriodeBericht& bericht) {
    const LcgParameter& p = bericht.parameter;
    if (bericht.mPrim) {
        mitZahl(zeilen, "M prim: höchstens M - 1 =", U128{p.M} - 1);
        zeilen.push_back({std::string("  (a Primitivwurzel, Start ≠ 0)")});
        zeilen.push_back({std::string(bericht.primitivwurzel ? "a ist Primitivwurzel mod M"
                                                             : "a ist keine Primitivwurzel")});
    } else if (bericht.zweierExponent >= 3) {
        mitZahl(zeilen, "M = 2^" + std::to_string(bericht.zweierExponent) + ": höchstens M/4 =",
                U128{p.M} / 4);
        zeilen.push_back({std::string("  (a ≡ 3, 5 mod 8, Start ungerade)")});
        zeilen.push_back(
            jaNein("a = " + ganzText(p.a) + " ≡ " + ganzText(U128{p.a} % 8) + " mod 8: ",
                   bericht.aDreiOderFuenfMod8));
    } else {
        const U128 lambda = carmichael(bericht.faktoren);
        mitZahl(zeilen, "Periode höchstens λ(M) =", lambda);
        zeilen.push_back({std::string("  (Carmichael; Ordnung von a = λ(M),")});
        zeilen.push_back({std::string("  Start teilerfremd zu M)")});
        if (bericht.ordnung) {
            zeilen.push_back(jaNein("Ordnung = λ(M): ", U128{*bericht.ordnung} == lambda));
        }
    }
}

} // namespace

std::vector<std::string> generatorKopf(const LcgParameter& p, std::size_t breite) {
    return umbrechen({"a = " + ganzText(p.a), "b = " + ganzText(p.b), "M = " + ganzText(p.M),
                      "x(0) = " + ganzText(p.start)},
                     ", ", breite, "");
}

std::string vektorText(const std::vector<std::int64_t>& c) {
    std::string text = "(";
    for (std::size_t j = 0; j < c.size(); ++j) {
        text += (j == 0 ? "" : ", ") + std::to_string(c[j]);
    }
    return text + ")";
}

double vierStellen(double v) {
    if (v == 0.0 || !std::isfinite(v)) {
        return v;
    }
    // Four significant digits as a report shows them, read back.
    return zahlAusText(zahlExponent(v, 3)).value_or(v);
}

std::uint64_t marsagliaSchranke(int t, U128 modulGitter) {
    U128 produkt = modulGitter;
    for (int k = 2; k <= t; ++k) {
        produkt *= static_cast<unsigned>(k);
    }
    // floor of the t-th root from a floating estimate, then made exact.
    auto f = static_cast<U128>(std::floor(std::pow(static_cast<long double>(produkt), 1.0L / t)));
    while (potenzGekappt(f + 1, t) <= produkt) {
        ++f;
    }
    while (f > 0 && potenzGekappt(f, t) > produkt) {
        --f;
    }
    // Up to f + 1 where the root reaches f + 1/2: (2f + 1)^t <= 2^t · t! · M'.
    const bool aufrunden = potenzGekappt(2 * f + 1, t) <= (produkt << static_cast<unsigned>(t));
    return static_cast<std::uint64_t>(aufrunden ? f + 1 : f);
}

U128 carmichael(const std::vector<PrimPotenz>& faktoren) {
    U128 lambda = 1;
    for (const PrimPotenz& f : faktoren) {
        U128 teil = 1;
        if (f.p == 2) {
            teil = U128{1} << static_cast<unsigned>(f.e <= 2 ? f.e - 1 : f.e - 2);
        } else {
            teil = f.p - 1;
            for (int i = 1; i < f.e; ++i) {
                teil *= f.p;
            }
        }
        U128 a = lambda;
        U128 b = teil;
        while (b != 0) {
            const U128 r = a % b;
            a = b;
            b = r;
        }
        lambda = lambda / a * teil;
    }
    return lambda;
}

std::string alsText(const BerichtZeile& zeile) {
    std::string text;
    for (const BerichtElement& e : zeile) {
        if (const auto* s = std::get_if<std::string>(&e)) {
            text += *s;
        } else if (const auto* z = std::get_if<double>(&e)) {
            text += ZahlText(*z) + " ";
        } else {
            text += "\t";
        }
    }
    return text;
}

std::vector<BerichtZeile> gitterZeilen(const LcgParameter& p, const GitterBericht& bericht) {
    std::vector<BerichtZeile> zeilen;
    anhaengen(zeilen, generatorKopf(p));
    const bool anderesModul = bericht.modulGitter != p.M;
    const BerichtZeile ueberschrift{
        std::string(anderesModul ? "Spektraltest, M' =" : "Spektraltest, M =") +
        ganz(bericht.modulGitter)};
    zeilen.push_back(ueberschrift);
    zeilen.push_back(trennlinie(ueberschrift));
    if (bericht.modulGitter == 1) {
        // x(n+1) = x(n) on the cycle: all tuples are one point, every S would be void.
        zeilen.push_back({"Die Folge ist konstant:" + ganz(bericht.zyklusAnfang)});
        zeilen.push_back({std::string("(Fixpunkt), kein Gitter zu messen")});
        return zeilen;
    }
    // Columns of average character widths; the board moves a column further right where
    // the numbers before it are wider. A cell is the number's display text without the
    // blank after it.
    constexpr int abstand = 2;
    constexpr int ebenen = 12;
    constexpr int schranke = 18;
    constexpr int s = 24;
    const auto zelle = [](double v) { return ZahlText(v); };
    zeilen.push_back({std::string("t"), BerichtSpalte{abstand}, std::string("Abstand"),
                      BerichtSpalte{ebenen}, std::string("Ebenen"), BerichtSpalte{schranke},
                      std::string("Schranke"), BerichtSpalte{s}, std::string("S")});
    // Each row holds one family: distance and planes of the same planes. The spectral
    // test's family comes first; a family with fewer planes follows in a row of its own.
    const auto andereFamilie = [](const GitterZeile& z) {
        return z.wenigsteEbenen.c != z.kuerzester.c;
    };
    for (const GitterZeile& z : bericht.zeilen) {
        zeilen.push_back({std::to_string(z.t), BerichtSpalte{abstand},
                          zelle(vierStellen(z.kuerzester.abstand)), BerichtSpalte{ebenen},
                          " " + ganzText(z.kuerzester.ebenen), BerichtSpalte{schranke},
                          " " + ganzText(marsagliaSchranke(z.t, bericht.modulGitter)),
                          BerichtSpalte{s}, zelle(vierStellen(z.s))});
        if (andereFamilie(z)) {
            zeilen.push_back({std::string(), BerichtSpalte{abstand},
                              zelle(vierStellen(z.wenigsteEbenen.abstand)), BerichtSpalte{ebenen},
                              " " + ganzText(z.wenigsteEbenen.ebenen), BerichtSpalte{schranke},
                              std::string("weniger Ebenen")});
        }
    }
    punkteHinweis(zeilen, p, bericht, bahnBerechnen(p));
    // The title stands on the first line of vectors: the report must fit the board.
    for (const GitterZeile& z : bericht.zeilen) {
        std::vector<const std::vector<std::int64_t>*> vektoren{&z.kuerzester.c};
        if (andereFamilie(z)) {
            vektoren.push_back(&z.wenigsteEbenen.c);
        }
        vektorZeilen(zeilen,
                     (z.t == bericht.zeilen.front().t ? "Vektoren c: " : "") + std::string("t=") +
                         std::to_string(z.t) + " ",
                     vektoren);
    }
    return zeilen;
}

std::vector<BerichtZeile> periodeZeilen(const PeriodeBericht& bericht) {
    const LcgParameter& p = bericht.parameter;
    std::vector<BerichtZeile> zeilen;
    anhaengen(zeilen, generatorKopf(p));
    const BerichtZeile ueberschrift{"Periode von x(0) =" + ganz(p.start)};
    zeilen.push_back(ueberschrift);
    zeilen.push_back(trennlinie(ueberschrift));
    for (BerichtZeile& z : zerlegungZeilen(bericht.faktoren)) {
        zeilen.push_back(std::move(z));
    }
    if (bericht.hullDobell) {
        const HullDobell& hd = *bericht.hullDobell;
        zeilen.push_back({std::string("Volle Periode M (Hull-Dobell):")});
        zeilen.push_back(jaNein("ggT(b, M) = 1: ", hd.bTeilerfremd));
        const std::string primteiler = "p | M => p | a-1: ";
        if (!hd.primOhneTeiler) {
            zeilen.push_back({primteiler + "ja"});
        } else {
            const std::string p = "(p = " + ganzText(*hd.primOhneTeiler) + ")";
            if (primteiler.size() + 5 + p.size() <= berichtBreite) {
                zeilen.push_back({primteiler + "nein " + p});
            } else {
                zeilen.push_back({primteiler + "nein"});
                zeilen.push_back({"  " + p});
            }
        }
        zeilen.push_back(jaNein("4 | M => 4 | a-1: ", hd.vierBedingung));
        zeilen.push_back(
            {std::string(hd.vollePeriode() ? "=> volle Periode M" : "=> keine volle Periode")});
    } else {
        zeilen.push_back({std::string("b = 0 (mod M): x(n+1) = a·x(n) mod M")});
        if (bericht.ordnung) {
            zeilen.push_back({"Ordnung von a mod M:" + ganz(*bericht.ordnung)});
            zeilen.push_back({std::string("(Periode jedes Starts teilerfremd zu M)")});
        } else {
            zeilen.push_back({"ggT(a, M) =" + ganz(bericht.ggTaM) + ": keine Ordnung"});
        }
        hoechstePeriodeZeilen(zeilen, bericht);
    }
    zeilen.push_back({});
    zeilen.push_back({"Vorperiode:" + ganz(bericht.bahn.vorperiode)});
    zeilen.push_back({"Periode:" + ganz(bericht.bahn.periode)});
    return zeilen;
}

} // namespace tyvarin
