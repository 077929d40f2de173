// Checks the direction of every #include "ordner/…" of the program's sources against
// the table of layers (tests/schichten.txt, the one ARCHITECTURE.md draws). Reports
// each include that points up, or sideways without an arrow in the table, as
// FILE:LINE: reason and fails if there is one.
//
//   schichten_pruefung QUELLORDNER TABELLE
//   schichten_pruefung --beispiele ORDNER
//
// With --beispiele the checker checks itself on a small tree with a table of its own
// (ORDNER/schichten.txt): exactly the lines marked "Fund" must be reported.
//
// Every folder of the source tree that holds sources is checked, except the tests,
// the fuzz targets, the benchmarks, build trees (build*, or any folder with a
// CMakeCache.txt) and non-code folders: they may include any layer.

#include "Funde.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tyvarin;

namespace {

enum class Seite { Kern, Widgets };

using pruefung::Fund;

// One layer of the table; a higher rank lies above a lower one.
struct Schicht {
    std::string name;
    Seite seite;
    int rang;
};

struct Tabelle {
    // Where each folder's halves lie; a folder on one side only has no entry for the other.
    std::map<std::string, std::map<Seite, Schicht>> ordner;
    std::set<std::pair<std::string, std::string>> seitlich;
    std::map<std::string, int> zeile; // where a folder first stands in the table
};

struct Einbindung {
    std::string ziel; // "ordner/Datei.h"
    int zeile;
};

struct Datei {
    std::string ordner;
    bool qtDirekt = false;
    int qtZeile = 0;
    std::vector<Einbindung> einbindungen;
    Seite seite = Seite::Kern;
};

std::vector<std::string> woerter(const std::string& text) {
    std::istringstream ein(text);
    std::vector<std::string> w;
    for (std::string s; ein >> s;) {
        w.push_back(s);
    }
    return w;
}

// Reads the table. Lines: "schicht NAME kern|widgets: ORDNER …" from the top down, and
// "seitlich ORDNER -> ORDNER"; "#" starts a comment.
Tabelle tabelleLesen(const fs::path& pfad, const std::string& anzeige, std::vector<Fund>& funde) {
    Tabelle t;
    std::ifstream ein(pfad);
    if (!ein) {
        funde.push_back({anzeige, 0, "Tabelle nicht lesbar"});
        return t;
    }
    struct Zeile {
        std::string name;
        Seite seite;
        std::vector<std::string> ordner;
        int nummer;
    };
    std::vector<Zeile> schichten;
    std::string zeile;
    for (int nummer = 1; std::getline(ein, zeile); ++nummer) {
        const std::vector<std::string> w = woerter(zeile.substr(0, zeile.find('#')));
        if (w.empty()) {
            continue;
        }
        if (w[0] == "schicht" && w.size() >= 3 && (w[2] == "kern:" || w[2] == "widgets:")) {
            const Seite seite = w[2] == "kern:" ? Seite::Kern : Seite::Widgets;
            if (seite == Seite::Widgets && !schichten.empty() &&
                schichten.back().seite == Seite::Kern) {
                funde.push_back({anzeige, nummer, "eine Widgets-Schicht unter dem Kern"});
            }
            schichten.push_back({w[1], seite, {w.begin() + 3, w.end()}, nummer});
        } else if (w[0] == "seitlich" && w.size() == 4 && w[2] == "->") {
            t.seitlich.insert({w[1], w[3]});
        } else {
            funde.push_back({anzeige, nummer, "unverständliche Zeile: " + zeile});
        }
    }
    const int anzahl = static_cast<int>(schichten.size());
    for (int k = 0; k < anzahl; ++k) {
        const Zeile& s = schichten[static_cast<std::size_t>(k)];
        for (const std::string& o : s.ordner) {
            if (!t.ordner[o].emplace(s.seite, Schicht{s.name, s.seite, anzahl - k}).second) {
                funde.push_back({anzeige, s.nummer, o + " steht zweimal auf einer Seite"});
            }
            t.zeile.emplace(o, s.nummer);
        }
    }
    return t;
}

bool istQuelle(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".cpp" || e == ".h";
}

// The includes of a file, outside comments: the quoted ones with a folder, and
// whether (and where first) it includes a Qt header.
Datei dateiLesen(const fs::path& pfad, const std::string& ordner) {
    Datei d;
    d.ordner = ordner;
    std::ifstream ein(pfad);
    std::string zeile;
    bool imKommentar = false;
    for (int nummer = 1; std::getline(ein, zeile); ++nummer) {
        // Drop block comments, so that an include inside one is no include.
        std::string code;
        for (std::size_t i = 0; i < zeile.size();) {
            if (imKommentar) {
                const std::size_t ende = zeile.find("*/", i);
                if (ende == std::string::npos) {
                    break;
                }
                imKommentar = false;
                i = ende + 2;
            } else if (zeile.compare(i, 2, "/*") == 0) {
                imKommentar = true;
                i += 2;
            } else if (zeile.compare(i, 2, "//") == 0) {
                break;
            } else {
                code += zeile[i++];
            }
        }
        const std::size_t raute = code.find_first_not_of(" \t");
        if (raute == std::string::npos || code[raute] != '#') {
            continue;
        }
        const std::vector<std::string> w = woerter(code.substr(raute + 1));
        std::string rest;
        if (!w.empty() && w[0] == "include" && w.size() >= 2) {
            rest = w[1];
        } else if (!w.empty() && w[0].rfind("include", 0) == 0) {
            rest = w[0].substr(7);
        } else {
            continue;
        }
        if (rest.size() > 2 && rest[0] == '<' && rest[1] == 'Q') {
            if (!d.qtDirekt) {
                d.qtZeile = nummer;
            }
            d.qtDirekt = true;
        } else if (rest.size() > 2 && rest[0] == '"' && rest.find('/') != std::string::npos) {
            d.einbindungen.push_back({rest.substr(1, rest.find('"', 1) - 1), nummer});
        }
    }
    return d;
}

std::string seitenText(Seite s) {
    return s == Seite::Kern ? "Kern" : "Widgets";
}

std::vector<Fund> pruefen(const fs::path& wurzel, const fs::path& tabellenPfad,
                          const std::string& tabellenAnzeige) {
    std::vector<Fund> funde;
    const Tabelle tabelle = tabelleLesen(tabellenPfad, tabellenAnzeige, funde);

    const std::set<std::string> ausgenommen = {"tests",     "fuzz",   "bench", "scripts",
                                               "packaging", "assets", ".git"};
    std::map<std::string, Datei> dateien; // by path from the root
    std::set<std::string> vorhanden;
    for (const auto& eintrag : fs::directory_iterator(wurzel)) {
        const std::string name = eintrag.path().filename().string();
        if (!eintrag.is_directory() || ausgenommen.count(name) != 0 ||
            name.rfind("build", 0) == 0 || fs::exists(eintrag.path() / "CMakeCache.txt")) {
            continue;
        }
        vorhanden.insert(name);
        for (const auto& e : fs::recursive_directory_iterator(eintrag.path())) {
            if (e.is_regular_file() && istQuelle(e.path())) {
                dateien.emplace(fs::relative(e.path(), wurzel).generic_string(),
                                dateiLesen(e.path(), name));
            }
        }
    }
    for (const auto& [ordner, seiten] : tabelle.ordner) {
        if (vorhanden.count(ordner) == 0) {
            funde.push_back({tabellenAnzeige, tabelle.zeile.at(ordner),
                             ordner + "/ steht in der Tabelle, fehlt aber"});
        }
    }

    // A folder on one side puts all its files there. In a folder on both, a file is on
    // the widgets side if it includes Qt, itself or through the headers it includes.
    const auto zweiseitig = [&](const std::string& ordner) {
        const auto o = tabelle.ordner.find(ordner);
        return o != tabelle.ordner.end() && o->second.size() == 2;
    };
    std::set<std::string> ohneSchicht;
    for (auto& [pfad, d] : dateien) {
        const auto o = tabelle.ordner.find(d.ordner);
        if (o == tabelle.ordner.end()) {
            funde.push_back({pfad, 1, d.ordner + "/ steht in keiner Schicht der Tabelle"});
            ohneSchicht.insert(pfad);
            continue;
        }
        d.seite = zweiseitig(d.ordner) ? (d.qtDirekt ? Seite::Widgets : Seite::Kern)
                                       : o->second.begin()->first;
    }
    for (bool geaendert = true; geaendert;) {
        geaendert = false;
        for (auto& [pfad, d] : dateien) {
            if (d.seite == Seite::Widgets || !zweiseitig(d.ordner)) {
                continue;
            }
            for (const Einbindung& e : d.einbindungen) {
                const auto ziel = dateien.find(e.ziel);
                if (ziel != dateien.end() && ziel->second.seite == Seite::Widgets &&
                    ohneSchicht.count(e.ziel) == 0) {
                    d.seite = Seite::Widgets;
                    geaendert = true;
                    break;
                }
            }
        }
    }

    for (const auto& [pfad, d] : dateien) {
        if (ohneSchicht.count(pfad) != 0) {
            continue;
        }
        const Schicht& von = tabelle.ordner.at(d.ordner).at(d.seite);
        if (d.qtDirekt && von.seite == Seite::Kern) {
            funde.push_back(
                {pfad, d.qtZeile,
                 "bindet Qt ein, aber " + d.ordner + "/ liegt im Kern (" + von.name + ")"});
        }
        for (const Einbindung& e : d.einbindungen) {
            const std::string zielOrdner = e.ziel.substr(0, e.ziel.find('/'));
            const auto zo = tabelle.ordner.find(zielOrdner);
            if (zielOrdner == d.ordner || zo == tabelle.ordner.end()) {
                continue; // its own folder, or no folder of the program (tests report it above)
            }
            // A header the build makes (not in the tree) counts on its folder's lower side.
            const auto z = dateien.find(e.ziel);
            const Seite zielSeite =
                z != dateien.end() ? z->second.seite : zo->second.begin()->first;
            const Schicht& nach = zo->second.at(zielSeite);
            const std::string pfeil = d.ordner + " (" + seitenText(von.seite) + ", " + von.name +
                                      ") → " + zielOrdner + " (" + seitenText(nach.seite) + ", " +
                                      nach.name + ")";
            if (nach.rang > von.rang) {
                funde.push_back(
                    {pfad, e.zeile, "#include \"" + e.ziel + "\" zeigt nach oben: " + pfeil});
            } else if (nach.rang == von.rang &&
                       tabelle.seitlich.count({d.ordner, zielOrdner}) == 0) {
                funde.push_back({pfad, e.zeile,
                                 "#include \"" + e.ziel +
                                     "\" zeigt zur Seite ohne Pfeil in der Tabelle: " + pfeil});
            }
        }
    }
    return funde;
}

// The lines marked "Fund" (after "//" or "#") must be exactly the lines reported.
int beispielePruefen(const fs::path& ordner) {
    std::set<std::pair<std::string, int>> erwartet;
    for (const auto& e : fs::recursive_directory_iterator(ordner)) {
        if (!e.is_regular_file()) {
            continue;
        }
        std::ifstream ein(e.path());
        std::string zeile;
        for (int nummer = 1; std::getline(ein, zeile); ++nummer) {
            if (zeile.find("// Fund") != std::string::npos ||
                zeile.find("# Fund") != std::string::npos) {
                erwartet.insert({fs::relative(e.path(), ordner).generic_string(), nummer});
            }
        }
    }
    const std::vector<Fund> funde = pruefen(ordner, ordner / "schichten.txt", "schichten.txt");
    return pruefung::mitMarkenVergleichen(erwartet, funde);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--beispiele") {
        return beispielePruefen(argv[2]);
    }
    if (argc != 3) {
        std::cerr << "Aufruf: schichten_pruefung QUELLORDNER TABELLE\n"
                     "        schichten_pruefung --beispiele ORDNER\n";
        return 2;
    }
    const fs::path wurzel = argv[1];
    const fs::path tabelle = argv[2];
    const std::vector<Fund> funde =
        pruefen(wurzel, tabelle, fs::relative(tabelle, wurzel).generic_string());
    for (const Fund& f : funde) {
        std::cout << f.datei << ":" << f.zeile << ": " << f.grund << "\n";
    }
    std::cout << funde.size() << " Einbindungen gegen die Schichten.\n";
    return funde.empty() ? 0 : 1;
}
