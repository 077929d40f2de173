/*
 * Reads command-line words against a table of Option rows into a Gelesen. lesen walks the words
 * and sends each one starting with "-" to optionLesen. optionLesen matches table rows, takes
 * values and runs row checks, or lets Qt's own options and their values pass untouched. Mistakes
 * collect in a Lesestand that keeps only the first. After the walk, help and version win;
 * otherwise aktionBestimmen derives the single action and checks that each setting belongs to it.
 * The remaining functions build aligned help lines from the same table.
 */
#include "befehlszeile/Leser.h"

#include <algorithm>
#include <array>

namespace tyvarin::befehlszeile {

namespace {

// The options of Qt's application (QGuiApplication, QApplication and the X11
// platform), which it takes out of the list itself; Qt also reads them with two
// dashes. They are let through, so that "tyvarin -platform offscreen" or
// "tyvarin -style fusion" work as in every Qt program.
struct QtOption {
    std::string_view name;
    // True when the option uses a value, from the next word or after "=".
    bool mitWert;
};
constexpr std::array qtOptionen{
    QtOption{"-platform", true},        QtOption{"-platformpluginpath", true},
    QtOption{"-platformtheme", true},   QtOption{"-plugin", true},
    QtOption{"-qwindowgeometry", true}, QtOption{"-geometry", true},
    QtOption{"-qwindowtitle", true},    QtOption{"-title", true},
    QtOption{"-qwindowicon", true},     QtOption{"-icon", true},
    QtOption{"-display", true},         QtOption{"-name", true},
    QtOption{"-visual", true},          QtOption{"-session", true},
    QtOption{"-style", true},           QtOption{"-stylesheet", true},
    QtOption{"-reverse", false},        QtOption{"-widgetcount", false},
    QtOption{"-sync", false},           QtOption{"-nograb", false},
    QtOption{"-dograb", false},         QtOption{"-testability", false},
};

// Qt's options read "-style fusion" as well as "-style=fusion" (and the QML
// debugger only the latter).
std::optional<QtOption> qtOption(std::string_view wort, bool& wertImWort) {
    // Qt also accepts two dashes, so one is dropped before the lookup: "--style=fusion" is looked
    // up as "-style".
    if (wort.starts_with("--")) {
        wort.remove_prefix(1);
    }
    const std::string_view name = wort.substr(0, wort.find('='));
    // For "-style=fusion" the name is "-style" and wertImWort is true; "-reverse=1" is refused
    // below because -reverse takes no value.
    wertImWort = name.size() < wort.size();
    // -qmljsdebugger is only recognised in its "=" form; alone it falls through to an unknown
    // option.
    if (name == "-qmljsdebugger") {
        return wertImWort ? std::optional(QtOption{name, true}) : std::nullopt;
    }
    const auto* gefunden = std::find_if(qtOptionen.begin(), qtOptionen.end(),
                                        [&](const QtOption& o) { return o.name == name; });
    if (gefunden == qtOptionen.end() || (wertImWort && !gefunden->mitWert)) {
        return std::nullopt;
    }
    return *gefunden;
}

const Option* optionNamens(std::span<const Option> tabelle, std::string_view name) {
    const auto gefunden = std::find_if(tabelle.begin(), tabelle.end(), [&](const Option& o) {
        // An empty `kurz` is skipped, so rows without a short form can match only by their long
        // name.
        return name == o.lang || (!o.kurz.empty() && name == o.kurz);
    });
    return gefunden == tabelle.end() ? nullptr : &*gefunden;
}

// How far the reading got: what was found, and the first mistake.
struct Lesestand {
    std::span<const Option> tabelle;
    Gelesen gelesen;
    std::optional<Fehler> fehler;

    // Later calls are ignored, so the order of the checks decides which single sentence the user
    // sees.
    void melden(Fehler::Art art, std::string text) {
        if (!fehler) {
            fehler = Fehler{art, std::move(text)};
        }
    }
};

std::string dieOption(std::string_view name) {
    return "Die Option " + inZeichen(name);
}

// Reads one word that starts with "-" at position k, and its value, if it takes
// one, from the next word; returns the position of the last word used.
std::size_t optionLesen(std::span<const std::string> argumente, std::size_t k, Lesestand& stand) {
    using Art = Fehler::Art;
    const std::string_view wort = argumente[k];
    // Only long options carry "=value"; for "-h=1" the whole word stays the name, the table does
    // not know it, and it is then tried as a Qt option.
    const std::size_t gleich = wort.starts_with("--") ? wort.find('=') : std::string_view::npos;
    const std::string_view name = wort.substr(0, gleich);
    if (const Option* o = optionNamens(stand.tabelle, name)) {
        std::string wert;
        if (o->wertName.empty()) {
            if (gleich != std::string_view::npos) {
                stand.melden(Art::KeinWertErlaubt, dieOption(o->lang) + " nimmt keinen Wert.");
                return k;
            }
        } else if (gleich != std::string_view::npos) {
            wert = std::string(wort.substr(gleich + 1));
        } else if (k + 1 < argumente.size()) {
            // The next word is taken whatever it looks like, so "--zahlen -5" gives the value
            // "-5", and k moves past it.
            wert = argumente[++k];
        } else {
            stand.melden(Art::WertFehlt, dieOption(o->lang) + " braucht einen Wert (" +
                                             std::string(o->wertName) + ").");
            return k;
        }
        // Checked before this occurrence is stored, so the first --csv passes and the second is
        // reported; reading goes on and still stores the value.
        if (!o->wiederholbar && stand.gelesen.gesetzt(o->lang)) {
            stand.melden(Art::Doppelt, dieOption(o->lang) + " steht zweimal da.");
        }
        if (o->pruefen) {
            if (std::string falsch = o->pruefen(wert); !falsch.empty()) {
                stand.melden(Art::FalscherWert, std::move(falsch));
            }
        }
        // Stored even after a Doppelt or FalscherWert report, so later steps see every occurrence
        // given.
        stand.gelesen.optionen.emplace_back(o->lang, std::move(wert));
        return k;
    }
    bool wertImWort = false;
    if (const std::optional<QtOption> qt = qtOption(wort, wertImWort)) {
        // A Qt option with a separate value also uses the next word, so "-platform offscreen"
        // takes both and "offscreen" is not read as a file; nothing of it is stored.
        if (qt->mitWert && !wertImWort) {
            if (k + 1 >= argumente.size()) {
                stand.melden(Art::WertFehlt, dieOption(qt->name) + " braucht einen Wert.");
                return k;
            }
            ++k;
        }
        return k;
    }
    stand.melden(Art::UnbekannteOption, "Unbekannte Option " + inZeichen(wort) + ".");
    return k;
}

// "--tests oder --zahlen": the options that ask for the actions of `aktionen`.
std::string waehlendeOptionen(std::span<const Option> tabelle, Aktionen aktionen) {
    std::string text;
    for (const Option& o : tabelle) {
        // For gilt = Tests|Zahlen this yields "--tests oder --zahlen", in table order.
        if (o.waehlt && (bit(*o.waehlt) & aktionen) != 0) {
            text += (text.empty() ? "" : " oder ") + std::string(o.lang);
        }
    }
    return text;
}

// The action the options ask for, or the mistake of asking for two, or of a
// setting beside an action it does not belong to.
void aktionBestimmen(Lesestand& stand) {
    using Art = Fehler::Art;
    Gelesen& g = stand.gelesen;
    const Option* erste = nullptr;
    for (const auto& [lang, wert] : g.optionen) {
        // Never null: each stored long name came from a row of this table.
        const Option* o = optionNamens(stand.tabelle, lang);
        // Settings are skipped, and so is a later option asking for the same action as the first;
        // only a second, different action is a conflict.
        if (!o->waehlt || (erste && *erste->waehlt == *o->waehlt)) {
            continue;
        }
        if (erste) {
            stand.melden(Art::SchliessenAus, std::string(erste->lang) + " und " +
                                                 std::string(o->lang) + " schließen einander aus.");
            return;
        }
        erste = o;
        g.aktion = *o->waehlt;
    }
    for (const auto& [lang, wert] : g.optionen) {
        const Option* o = optionNamens(stand.tabelle, lang);
        // The action defaults to Fenster when no option chose one, so "--csv" alone fails with
        // "--csv gilt nur für --tests.".
        if (!o->waehlt && (o->gilt & bit(g.aktion)) == 0) {
            stand.melden(Art::GiltNicht, std::string(o->lang) + " gilt nur für " +
                                             waehlendeOptionen(stand.tabelle, o->gilt) + ".");
            return;
        }
    }
}

} // namespace

std::string inZeichen(std::string_view wort) {
    return "„" + std::string(wort) + "“";
}

std::string fehlerAusgabe(const Fehler& fehler) {
    return "tyvarin: " + fehler.text + "\nMehr mit „tyvarin --help“.\n";
}

bool Gelesen::gesetzt(std::string_view lang) const {
    return wert(lang) != nullptr;
}

const std::string* Gelesen::wert(std::string_view lang) const {
    const auto gefunden = std::find_if(optionen.begin(), optionen.end(),
                                       [&](const auto& o) { return o.first == lang; });
    return gefunden == optionen.end() ? nullptr : &gefunden->second;
}

std::vector<std::string> Gelesen::werte(std::string_view lang) const {
    std::vector<std::string> liste;
    for (const auto& [name, wert] : optionen) {
        if (name == lang) {
            liste.push_back(wert);
        }
    }
    return liste;
}

Gelesen lesen(std::span<const std::string> argumente, std::span<const Option> tabelle) {
    Lesestand stand{tabelle, {}, {}};
    bool nurDateien = false;
    // Starts at 1 to skip the program name. optionLesen returns the last word it used, so the
    // loop's ++k moves past a value it took.
    for (std::size_t k = 1; k < argumente.size(); ++k) {
        const std::string& wort = argumente[k];
        // An empty word and "-" alone count as files, as does every word after "--".
        if (nurDateien || wort.size() < 2 || wort[0] != '-') {
            stand.gelesen.dateien.push_back(wort);
        } else if (wort == "--") {
            nurDateien = true;
        } else {
            k = optionLesen(argumente, k, stand);
        }
    }
    Gelesen& g = stand.gelesen;
    // Help is looked for before version across all options given, so "--version --help" gives
    // help. The early return drops any mistake found while reading.
    for (const Aktion vorrang : {Aktion::Hilfe, Aktion::Version}) {
        for (const auto& [lang, wert] : g.optionen) {
            const Option* o = optionNamens(tabelle, lang);
            if (o->waehlt == vorrang) {
                g.aktion = vorrang;
                return std::move(g);
            }
        }
    }
    // The action rules are checked only when reading found no mistake, keeping one sentence per
    // run.
    if (!stand.fehler) {
        aktionBestimmen(stand);
    }
    g.fehler = std::move(stand.fehler);
    return std::move(g);
}

namespace {

std::string linkeSpalte(const Option& o) {
    // Rows without a short form are indented by four spaces, the length of "-h, ", so the long
    // names line up.
    std::string s = o.kurz.empty() ? "    " : std::string(o.kurz) + ", ";
    s += o.lang;
    if (!o.wertName.empty()) {
        s += " " + std::string(o.wertName);
    }
    return s;
}

} // namespace

std::size_t spaltenBreite(std::span<const Option> tabelle) {
    std::size_t breite = 0;
    for (const Option& o : tabelle) {
        // Rows without a description are left out, as in optionsZeilen, so they do not widen the
        // layout.
        if (!o.beschreibung.empty()) {
            breite = std::max(breite, linkeSpalte(o).size());
        }
    }
    return breite;
}

std::string hilfeZeile(std::string_view links, std::string_view rechts, std::size_t breite) {
    // Pads the left text to breite plus two spaces. A longer left text still gets two, because min
    // caps the subtraction: with breite 20, a left text of 25 gets 2 spaces and one of 10 gets 12.
    return "  " + std::string(links) +
           std::string(breite + 2 - std::min(breite, links.size()), ' ') + std::string(rechts) +
           "\n";
}

std::string optionsZeilen(std::span<const Option> tabelle) {
    const std::size_t breite = spaltenBreite(tabelle);
    std::string text;
    for (const Option& o : tabelle) {
        if (!o.beschreibung.empty()) {
            text += hilfeZeile(linkeSpalte(o), o.beschreibung, breite);
        }
    }
    return text;
}

} // namespace tyvarin::befehlszeile
