#include "generator/FeldLesen.h"

#include "settings/Grenzen.h"
#include "settings/Zahl.h"
#include "settings/ZahlText.h"

namespace tyvarin {

namespace {

std::string_view getrimmt(std::string_view text) {
    const std::size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) {
        return {};
    }
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

// A field the settings reader replaces holds a whole value; any other is whole only
// where its text is.
std::optional<U128> ganzNachKorrektur(const Korrigiert& k, std::string_view text) {
    if (k.ersetzt) {
        return static_cast<U128>(k.wert.wert());
    }
    return ganzLesen(text);
}

GeneratorEinstellung einstellungLesen(const std::array<std::string_view, 4>& t, StartRegel regel,
                                      std::array<Korrigiert, 3>& korrigiert) {
    GeneratorEinstellung e;
    korrigiert = {nichtNegativKorrigieren(ZahlLesen(t[0])),
                  nichtNegativKorrigieren(ZahlLesen(t[1])), modulKorrigieren(ZahlLesen(t[2]))};
    e.a = korrigiert[0].wert.wert();
    e.b = korrigiert[1].wert.wert();
    e.M = korrigiert[2].wert.wert();
    const std::optional<U128> ganzA = ganzNachKorrektur(korrigiert[0], t[0]);
    const std::optional<U128> ganzB = ganzNachKorrektur(korrigiert[1], t[1]);
    const std::optional<U128> ganzM = ganzNachKorrektur(korrigiert[2], t[2]);

    const double gelesen = ZahlLesen(t[3]);
    std::optional<U128> ganzStart = ganzLesen(t[3]);
    if (regel == StartRegel::gerundet) {
        // The list command's rounding to a 32-bit whole number; a whole text keeps its
        // exact value, so that a run continues from the 20-digit value it wrote back.
        const std::int32_t gerundet = alsGanz32(gelesen);
        e.start = gerundet;
        if (!ganzStart && gerundet >= 0) {
            ganzStart = static_cast<U128>(gerundet);
        }
    } else {
        e.start = gelesen;
    }
    if (ganzM && ganzA && ganzB && ganzStart && *ganzM <= zweiHoch64) {
        e.ganz = GanzGenerator{*ganzA, *ganzB, *ganzM, *ganzStart};
    }
    return e;
}

// The first of a, b and M that is neither replaced nor whole; else the start value.
std::size_t ersterNichtGanzerTeil(const std::array<std::string_view, 4>& t,
                                  const std::array<Korrigiert, 3>& korrigiert) {
    for (std::size_t k = 0; k < korrigiert.size(); ++k) {
        if (!korrigiert[k].ersetzt && !ganzLesen(t[k])) {
            return k;
        }
    }
    return 3;
}

} // namespace

GelesenerGenerator generatorFelderLesen(const GeneratorFeldEingabe& felder, StartRegel regel) {
    GelesenerGenerator g;
    g.linear = felder.linear;
    g.saat = ZahlLesen(felder.saat);
    const std::array<std::string_view, 4>& t = felder.texte;
    for (std::size_t k = 0; k < t.size(); ++k) {
        g.exakt[k] = ganzLesen(t[k]);
    }
    std::array<Korrigiert, 3> korrigiert{};
    g.werte = einstellungLesen(t, regel, korrigiert);
    if (!felder.linear) {
        return g;
    }
    for (std::size_t k = 0; k < korrigiert.size(); ++k) {
        // Only a replaced value is small and whole (0 or 2); any other may lie far beyond
        // the 128-bit range.
        if (!korrigiert[k].ersetzt) {
            continue;
        }
        const std::string ersatz = ganzText(static_cast<U128>(korrigiert[k].wert.wert()));
        if (getrimmt(t[k]) != ersatz) {
            g.korrekturen.push_back({k, std::string(getrimmt(t[k])), ersatz});
        }
    }
    if (!g.werte.ganz) {
        const std::size_t k = ersterNichtGanzerTeil(t, korrigiert);
        g.nichtGanzesFeld = k;
        g.nichtGanzerText = std::string(t[k]);
    }
    return g;
}

std::string GelesenerGenerator::korrekturSatz() const {
    const auto teil = [](const FeldKorrektur& k, bool satzAnfang) {
        const std::string feld = ganzFeldNamen[k.feld];
        if (k.text.empty()) {
            return std::string(satzAnfang ? "Das" : "das") + " leere Feld " + feld;
        }
        return feld + " = " + k.text;
    };
    std::string satz;
    for (const FeldKorrektur& k : korrekturen) {
        if (satz.empty()) {
            satz = teil(k, true) + " wird wie bei „Liste“ als " + k.ersatz + " gelesen";
        } else {
            satz += ", " + teil(k, false) + " als " + k.ersatz;
        }
    }
    return satz.empty() ? satz : satz + ".";
}

std::string GelesenerGenerator::nichtGanzMeldung(std::string_view wer) const {
    if (!nichtGanzesFeld) {
        return {};
    }
    return std::string("Das Feld ") + ganzFeldNamen[*nichtGanzesFeld] + " hält „" +
           nichtGanzerText + "“: " + std::string(wer) + " ganze Zahlen von 0 bis 2^64.";
}

} // namespace tyvarin
