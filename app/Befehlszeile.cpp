/*
 * Turns the program's arguments into a Befehlszeile before Qt exists. The loop in
 * befehlszeileLesen sorts each word into a file name or an option. optionLesen matches option
 * words against the table of own options, then against Qt's options, which it steps over together
 * with their values, and a shared Lesestand keeps the first mistake. After reading, the action is
 * chosen in a fixed order: help, version, the first mistake, the generator list, the file count,
 * then one action common to all options. hilfeText builds the help from the same table the parser
 * reads, so a new row shows up in both.
 */
#include "app/Befehlszeile.h"
#include "app/ProgrammVersion.h"
#include "familien/Familien.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tyvarin {

namespace {

using Aktion = Befehlszeile::Aktion;

// Only --steckbrief takes a value here; its action later makes the line need a generator file. No
// row has a check function.
const std::array eigeneOptionen{
    Befehlszeilenoption{"-h", "--help", "", "Zeigt diese Hilfe an.", Aktion::Hilfe, nullptr},
    Befehlszeilenoption{"-v", "--version", "", "Zeigt die Versionsnummer an.", Aktion::Version,
                        nullptr},
    Befehlszeilenoption{"", "--generatoren", "",
                        "Zeigt die Generatoren für --generator mit ihren Parametern an.",
                        Aktion::Generatoren, nullptr},
    Befehlszeilenoption{"", "--steckbrief", "DATEI.pdf",
                        "Schreibt den Steckbrief des Generators der Datei als PDF, ohne Fenster.",
                        Aktion::Steckbrief, nullptr},
};

// The options of Qt's application (QGuiApplication, QApplication and the X11
// platform), which it takes out of the list itself; Qt also reads them with two
// dashes. The window's program lets them through, so that "tyvarin -platform
// offscreen" or "tyvarin -style fusion" work as in every Qt program.
struct QtOption {
    std::string_view name;
    bool mitWert;
};
// When mitWert is true and the value is not joined by '=', the next word is consumed as the value.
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
    // Dropping one dash makes "--style" find the same row as "-style".
    if (wort.starts_with("--")) {
        wort.remove_prefix(1);
    }
    // The name ends at the first '=': "-style=fusion" gives name "-style" with wertImWort true,
    // while "-reverse=x" is refused below because -reverse takes no value.
    const std::string_view name = wort.substr(0, wort.find('='));
    wertImWort = name.size() < wort.size();
    // The QML debugger option counts only with its joined value; alone it falls through as
    // unknown.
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

std::string inZeichen(std::string_view wort) {
    return "„" + std::string(wort) + "“";
}

std::string hilfeText(std::span<const Befehlszeilenoption> optionen) {
    std::string text = "Aufruf: tyvarin [Optionen] [datei]\n"
                       "Tyvarin – ein Lehrprogramm zu Pseudozufallszahlen: lineare "
                       "Kongruenzgeneratoren,\nPeriodenlänge, ggT, Primzahltest, die "
                       "Gitterstruktur der Zahlentripel (Menü „Analyse“)\nund ihr Würfel in "
                       "3D; die Hilfe öffnet F1 im Fenster.\n\nOptionen:\n";
    // Left column: the short name and a comma, or four spaces so long names line up, then the long
    // name and the value name, e.g. "-h, --help".
    const auto links = [](const Befehlszeilenoption& o) {
        std::string s = o.kurz.empty() ? "    " : std::string(o.kurz) + ", ";
        s += o.lang;
        if (!o.wertName.empty()) {
            s += " " + std::string(o.wertName);
        }
        return s;
    };
    std::size_t breite = 0;
    for (const Befehlszeilenoption& o : optionen) {
        breite = std::max(breite, links(o).size());
    }
    const auto zeile = [&](const std::string& l, std::string_view r) {
        // Pads to breite + 2 so every description starts in the same column; std::min keeps the
        // count from wrapping for a left text wider than the widest row. With breite 10 and
        // "datei" (5), 7 spaces follow.
        return "  " + l + std::string(breite + 2 - std::min(breite, l.size()), ' ') +
               std::string(r) + "\n";
    };
    for (const Befehlszeilenoption& o : optionen) {
        text += zeile(links(o), o.beschreibung);
    }
    text += "\nArgumente:\n";
    text += zeile("datei", "Generatordatei (.rnd), die nach dem Start geladen wird,");
    // An empty left text continues the previous description on the next line, aligned under it.
    text += zeile("", "wie mit „Tyvarin laden“.");
    text += "\nOhne Fenster und ohne Anzeige:\n"
            "  tyvarin --tests [--batterie standard|unterricht|linear]\n"
            "                  [--generator linear|intern] [--csv] DATEI.rnd\n"
            "      Statistische Tests mit dem Generator der Datei, eine Zeile je Statistik.\n"
            "  tyvarin --zahlen ANZAHL [--format roh32|dieharder|text]\n"
            "                  [--generator linear|intern] DATEI.rnd\n"
            "      Schreibt die Zahlen u = x/M für andere Testprogramme (ANZAHL 0: ohne Ende).\n"
            "  tyvarin --tests|--zahlen ANZAHL … --generator NAME [--parameter NAME=WERT …]\n"
            "      Dasselbe mit einem Generator einer anderen Familie, ohne Datei\n"
            "      (etwa mt19937, mrg32k3a, inversiv; alle Namen: tyvarin --generatoren).\n"
            "  tyvarin --steckbrief DATEI.pdf DATEI.rnd\n"
            "      Eine Seite A4 über den Generator der Datei: Periode, Gitter, Tests, Bilder.\n";
    text += "\nDazu versteht das Fenster die Optionen von Qt, etwa -platform NAME,\n"
            "-display ANZEIGE und -style STIL.\n";
    return text;
}

// A mistake carries only the action and the message; options and file found so far are dropped.
Befehlszeile fehler(std::string text) {
    Befehlszeile zeile;
    zeile.aktion = Aktion::Fehler;
    zeile.ausgabe = "tyvarin: " + std::move(text) + "\nMehr mit „tyvarin --help“.\n";
    return zeile;
}

// Looks up a word or a recorded long name in the table; the short name counts only where the row
// has one. nullptr when not found.
const Befehlszeilenoption* eigeneOption(std::span<const Befehlszeilenoption> optionen,
                                        std::string_view name) {
    const auto gefunden =
        std::find_if(optionen.begin(), optionen.end(), [&](const Befehlszeilenoption& o) {
            return name == o.lang || (!o.kurz.empty() && name == o.kurz);
        });
    return gefunden == optionen.end() ? nullptr : &*gefunden;
}

// How far the reading of the words got: what was found, and the first mistake.
struct Lesestand {
    std::span<const Befehlszeilenoption> optionen;
    Befehlszeile zeile;
    std::optional<std::string> fehler;
    std::vector<std::string> dateien;

    // Only the first mistake is kept, so the message names the first bad word; reading goes on so
    // that a later help or version still wins.
    void melden(std::string text) {
        if (!fehler) {
            fehler = std::move(text);
        }
    }
};

// Reads one word that starts with "-" at position k, and its value, if it takes
// one, from the next word; returns the position of the last word used.
std::size_t optionLesen(std::span<const std::string> argumente, std::size_t k, Lesestand& stand) {
    const std::string_view wort = argumente[k];
    // Only two-dash words split at '=': a short option takes its value only from the next word,
    // and "-h=x" is looked up whole and ends as unknown.
    const std::size_t gleich = wort.starts_with("--") ? wort.find('=') : std::string_view::npos;
    const std::string_view name = wort.substr(0, gleich);
    if (const Befehlszeilenoption* o = eigeneOption(stand.optionen, name)) {
        std::string wert;
        if (o->wertName.empty()) {
            // A flag given with "=value" is a mistake and is not recorded.
            if (gleich != std::string_view::npos) {
                stand.melden("Die Option " + inZeichen(o->lang) + " nimmt keinen Wert.");
                return k;
            }
        } else if (gleich != std::string_view::npos) {
            // "--steckbrief=" yields an empty value, which is recorded as given.
            wert = std::string(wort.substr(gleich + 1));
        } else if (k + 1 < argumente.size()) {
            // The next word is taken whatever it is, so in "--steckbrief --help" the "--help"
            // becomes the value.
            wert = argumente[++k];
        } else {
            stand.melden("Die Option " + inZeichen(o->lang) + " braucht einen Wert (" +
                         std::string(o->wertName) + ").");
            return k;
        }
        // Checked before recording, so the second occurrence is the one reported; flags may repeat
        // without complaint.
        if (!o->wertName.empty() && stand.zeile.gesetzt(o->lang)) {
            stand.melden("Die Option " + inZeichen(o->lang) + " steht zweimal da.");
        }
        // A value refused by its check is still recorded; the mistake alone decides the outcome.
        if (o->pruefen) {
            if (std::string falsch = o->pruefen(wert); !falsch.empty()) {
                stand.melden(std::move(falsch));
            }
        }
        // The key is the table's long name, not the typed word, so lookups by long name also find
        // an option given in its short spelling.
        stand.zeile.optionen.emplace_back(o->lang, std::move(wert));
        return k;
    }
    bool wertImWort = false;
    // Qt options are not recorded: the word and, if separate, its value are only stepped over for
    // Qt to read.
    if (const std::optional<QtOption> qt = qtOption(wort, wertImWort)) {
        if (qt->mitWert && !wertImWort) {
            if (k + 1 >= argumente.size()) {
                stand.melden("Die Option " + inZeichen(qt->name) + " braucht einen Wert.");
                return k;
            }
            ++k;
        }
        return k;
    }
    stand.melden("Unbekannte Option " + inZeichen(wort) + ".");
    return k;
}

} // namespace

bool Befehlszeile::gesetzt(std::string_view lang) const {
    return wert(lang) != nullptr;
}

const std::string* Befehlszeile::wert(std::string_view lang) const {
    const auto gefunden = std::find_if(optionen.begin(), optionen.end(),
                                       [&](const auto& o) { return o.first == lang; });
    // The first recorded occurrence wins.
    return gefunden == optionen.end() ? nullptr : &gefunden->second;
}

std::span<const Befehlszeilenoption> befehlszeilenoptionen() {
    return eigeneOptionen;
}

Befehlszeile befehlszeileLesen(std::span<const std::string> argumente) {
    return befehlszeileLesen(argumente, befehlszeilenoptionen());
}

Befehlszeile befehlszeileLesen(std::span<const std::string> argumente,
                               std::span<const Befehlszeilenoption> optionen) {
    Lesestand stand{optionen, {}, {}, {}};
    bool nurDateien = false;
    // Starts at 1 to skip the program name; optionLesen returns the last word it used, so a
    // consumed value is skipped by ++k.
    for (std::size_t k = 1; k < argumente.size(); ++k) {
        const std::string& wort = argumente[k];
        // A word shorter than two characters or not starting with '-' is a file name, as is every
        // word after "--".
        if (nurDateien || wort.size() < 2 || wort[0] != '-') {
            stand.dateien.push_back(wort); // "-" alone is a name, as elsewhere
        } else if (wort == "--") {
            nurDateien = true;
        } else {
            k = optionLesen(argumente, k, stand);
        }
    }

    Befehlszeile& zeile = stand.zeile;
    const auto verlangt = [&](Aktion aktion) {
        return std::any_of(zeile.optionen.begin(), zeile.optionen.end(), [&](const auto& o) {
            // Every recorded name comes from the table, so the lookup here never yields nullptr.
            return eigeneOption(optionen, o.first)->aktion == aktion;
        });
    };
    if (verlangt(Aktion::Hilfe)) {
        zeile.aktion = Aktion::Hilfe;
        zeile.ausgabe = hilfeText(optionen);
        return zeile;
    }
    if (verlangt(Aktion::Version)) {
        zeile.aktion = Aktion::Version;
        zeile.ausgabe = "Tyvarin " + std::string(programmVersion) + "\n";
        return zeile;
    }
    // Mistakes are reported only after help and version had their chance.
    if (stand.fehler) {
        return fehler(*stand.fehler);
    }
    // Checked before the file count, so "--generatoren a b" reports the stray file rather than the
    // count.
    if (verlangt(Aktion::Generatoren)) {
        if (!stand.dateien.empty()) {
            return fehler("Die Option „--generatoren“ liest keine Datei, nicht " +
                          inZeichen(stand.dateien.front()) + ".");
        }
        zeile.aktion = Aktion::Generatoren;
        zeile.ausgabe = familien::familienListe();
        return zeile;
    }
    if (stand.dateien.size() > 1) {
        return fehler("Nur eine Generatordatei kann geladen werden, nicht " +
                      std::to_string(stand.dateien.size()) + ".");
    }
    // aktion starts as Fenster; the first option with another action sets it, and a later one of a
    // different action is a mistake. Options of the Fenster action never conflict.
    for (const auto& [lang, wert] : zeile.optionen) {
        const Aktion aktion = eigeneOption(optionen, lang)->aktion;
        if (aktion == Aktion::Fenster) {
            continue;
        }
        if (zeile.aktion != Aktion::Fenster && zeile.aktion != aktion) {
            return fehler("Die Option " + inZeichen(lang) + " passt nicht zu den Optionen davor.");
        }
        zeile.aktion = aktion;
    }
    // At most one file remains at this point.
    if (!stand.dateien.empty()) {
        zeile.datei = stand.dateien.front();
    }
    // The PDF name is the option's value; the generator comes from the file.
    if (zeile.aktion == Aktion::Steckbrief && zeile.datei.empty()) {
        return fehler("Die Option „--steckbrief“ braucht eine Generatordatei (DATEI.rnd).");
    }
    return zeile;
}

} // namespace tyvarin
