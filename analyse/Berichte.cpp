#include "analyse/Berichte.h"

#include "settings/ZahlText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tyvarin {

namespace {

// Report lines stay within this many characters: a board line holds about 40.
constexpr std::size_t zeilenBreite = 38;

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

BerichtZeile trennlinie(const BerichtZeile& ueberschrift) {
    return {std::string(std::min(zeichenZahl(alsText(ueberschrift)), zeilenBreite), '-')};
}

// "M = 2^3 · 5 · 7^2", continued on further lines where it gets too long.
std::vector<BerichtZeile> zerlegungZeilen(const std::vector<PrimPotenz>& f) {
    if (f.empty()) {
        return {{std::string("M = 1")}};
    }
    std::vector<std::string> zeilen{"M ="};
    for (std::size_t i = 0; i < f.size(); ++i) {
        std::string teil = std::to_string(f[i].p);
        if (f[i].e > 1) {
            teil += "^" + std::to_string(f[i].e);
        }
        const std::string trenner = i == 0 ? " " : " · ";
        if (zeichenZahl(zeilen.back() + trenner + teil) > zeilenBreite) {
            zeilen.emplace_back("   ");
        }
        zeilen.back() += trenner + teil;
    }
    if (f.size() == 1 && f[0].e == 1) {
        zeilen.back() += " (Primzahl)";
    }
    std::vector<BerichtZeile> ergebnis;
    for (std::string& z : zeilen) {
        ergebnis.push_back({std::move(z)});
    }
    return ergebnis;
}

BerichtZeile jaNein(std::string text, bool ja) {
    return {std::move(text) + (ja ? "ja" : "nein")};
}

} // namespace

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
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.3e", v);
    return std::strtod(puffer, nullptr);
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
    const bool anderesModul = bericht.modulGitter != p.M;
    zeilen.push_back({std::string(anderesModul ? "Spektraltest, M' =" : "Spektraltest, M =") +
                      ganz(bericht.modulGitter)});
    zeilen.push_back(trennlinie(zeilen.front()));
    // Columns of average character widths; the board moves a column further right where
    // the numbers before it are wider. A cell is the number's display text without the
    // blank after it.
    constexpr int abstand = 2;
    constexpr int ebenen = 12;
    constexpr int schranke = 18;
    constexpr int s = 24;
    const auto zelle = [](double v) { return ZahlText(v); };
    // The bound is a count: shown as the program shows singles, it turns to the exponent
    // form from 10^7 on, which keeps the line within the board.
    const auto schrankeText = [](double v) {
        return ZahlText(Zahl::einfach(static_cast<float>(vierStellen(v))));
    };
    zeilen.push_back({std::string("t"), BerichtSpalte{abstand}, std::string("Abstand"),
                      BerichtSpalte{ebenen}, std::string("Ebenen"), BerichtSpalte{schranke},
                      std::string("Schranke"), BerichtSpalte{s}, std::string("S")});
    for (const GitterZeile& z : bericht.zeilen) {
        zeilen.push_back({std::to_string(z.t), BerichtSpalte{abstand},
                          zelle(vierStellen(z.kuerzester.abstand)), BerichtSpalte{ebenen},
                          " " + std::to_string(z.wenigsteEbenen.ebenen), BerichtSpalte{schranke},
                          schrankeText(z.schranke), BerichtSpalte{s}, zelle(vierStellen(z.s))});
    }
    zeilen.push_back({});
    zeilen.push_back({std::string("Vektoren c:")});
    for (const GitterZeile& z : bericht.zeilen) {
        if (z.t > 3) {
            break;
        }
        const std::string t = "t=" + std::to_string(z.t);
        zeilen.push_back({t + " Abstand " + vektorText(z.kuerzester.c)});
        zeilen.push_back({t + " Ebenen  " + vektorText(z.wenigsteEbenen.c)});
    }
    return zeilen;
}

std::vector<BerichtZeile> periodeZeilen(const PeriodeBericht& bericht) {
    const LcgParameter& p = bericht.parameter;
    std::vector<BerichtZeile> zeilen;
    zeilen.push_back({"Periode von x(0) =" + ganz(p.start)});
    zeilen.push_back(trennlinie(zeilen.front()));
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
            const std::string p = "(p = " + std::to_string(*hd.primOhneTeiler) + ")";
            if (primteiler.size() + 5 + p.size() <= zeilenBreite) {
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
        zeilen.push_back({std::string("Höchstens: M prim, a Primitivwurzel:")});
        zeilen.push_back({std::string("  M - 1 (Start ≠ 0);")});
        zeilen.push_back({std::string("M = 2^e, e ≥ 3: M/4 (a ≡ 3, 5 mod 8,")});
        zeilen.push_back({std::string("  Start ungerade)")});
        if (bericht.mPrim) {
            zeilen.push_back({std::string(bericht.primitivwurzel ? "a ist Primitivwurzel mod M"
                                                                 : "a ist keine Primitivwurzel")});
        } else if (bericht.zweierExponent >= 3) {
            zeilen.push_back(jaNein("a ≡ 3 oder 5 mod 8: ", bericht.aDreiOderFuenfMod8));
        }
    }
    zeilen.push_back({});
    zeilen.push_back({"Vorperiode:" + ganz(bericht.bahn.vorperiode)});
    zeilen.push_back({"Periode:" + ganz(bericht.bahn.periode)});
    return zeilen;
}

} // namespace tyvarin
