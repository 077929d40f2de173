// Scans the program's sources for number texts that follow the C library's locale:
// the window sets LC_NUMERIC from the desktop when it starts, so "%g" writes "0,5" and
// strtod stops at the "." of "0.5" on a German desktop. Reports each place as
// FILE:LINE: reason and fails if there is one.
//
//   zahlformat_pruefung QUELLORDNER [ORDNER_ODER_DATEI …]
//   zahlformat_pruefung --beispiele DATEI …
//
// With --beispiele the scanner checks itself: exactly the lines marked "// Fund" in the
// given files must be reported.
//
// Without further arguments every folder of the source tree is scanned except the
// tests, the fuzz oracles, the benchmarks, build trees and non-code folders.
// The check works on tokens (comments skipped, string literals kept whole), not on
// types: std::to_string is reported where its argument is visibly floating (a
// floating literal or cast, or a name whose latest declaration above it in the same
// file is double or float).

#include "Funde.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tyvarin;

namespace {

enum class Art { Name, Text, Zahl, Zeichen };

struct Token {
    Art art;
    std::string text; // for Text: the literal's content
    int zeile;
};

bool namensZeichen(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Splits C++ source into names, string literals, numbers and single characters.
std::vector<Token> zerlegen(const std::string& q) {
    std::vector<Token> tokens;
    int zeile = 1;
    std::size_t i = 0;
    const auto weiter = [&](std::size_t bis) {
        zeile += static_cast<int>(std::count(q.begin() + static_cast<std::ptrdiff_t>(i),
                                             q.begin() + static_cast<std::ptrdiff_t>(bis), '\n'));
        i = bis;
    };
    while (i < q.size()) {
        const char c = q[i];
        if (q.compare(i, 2, "//") == 0) {
            weiter(std::min(q.find('\n', i), q.size()));
        } else if (q.compare(i, 2, "/*") == 0) {
            const std::size_t ende = q.find("*/", i + 2);
            weiter(ende == std::string::npos ? q.size() : ende + 2);
        } else if (c == 'R' && i + 1 < q.size() && q[i + 1] == '"' &&
                   (i == 0 || !namensZeichen(q[i - 1]) || q[i - 1] == 'u' || q[i - 1] == '8' ||
                    q[i - 1] == 'L' || q[i - 1] == 'U')) {
            const std::size_t klammer = q.find('(', i + 2);
            const std::string schluss = ")" + q.substr(i + 2, klammer - i - 2) + "\"";
            const std::size_t ende = q.find(schluss, klammer);
            const std::size_t bis = ende == std::string::npos ? q.size() : ende + schluss.size();
            tokens.push_back({Art::Text, q.substr(klammer + 1, ende - klammer - 1), zeile});
            weiter(bis);
        } else if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            std::string inhalt;
            while (j < q.size() && q[j] != c && q[j] != '\n') {
                if (q[j] == '\\' && j + 1 < q.size()) {
                    inhalt += q[j];
                    ++j;
                }
                inhalt += q[j];
                ++j;
            }
            if (c == '"') {
                tokens.push_back({Art::Text, inhalt, zeile});
            }
            weiter(std::min(j + 1, q.size()));
        } else if (c >= '0' && c <= '9') {
            std::size_t j = i;
            while (j < q.size() &&
                   (namensZeichen(q[j]) || q[j] == '.' || q[j] == '\'' ||
                    ((q[j] == '+' || q[j] == '-') &&
                     (q[j - 1] == 'e' || q[j - 1] == 'E' || q[j - 1] == 'p' || q[j - 1] == 'P')))) {
                ++j;
            }
            tokens.push_back({Art::Zahl, q.substr(i, j - i), zeile});
            weiter(j);
        } else if (namensZeichen(c)) {
            std::size_t j = i;
            while (j < q.size() && namensZeichen(q[j])) {
                ++j;
            }
            tokens.push_back({Art::Name, q.substr(i, j - i), zeile});
            weiter(j);
        } else {
            if (c == '\n') {
                ++zeile;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                tokens.push_back({Art::Zeichen, std::string(1, c), zeile});
            }
            ++i;
        }
    }
    return tokens;
}

const std::set<std::string> leser = {"strtod", "strtof",  "strtold", "atof",    "stod",   "stof",
                                     "stold",  "wcstod",  "wcstof",  "wcstold", "sscanf", "scanf",
                                     "fscanf", "vsscanf", "vscanf",  "vfscanf"};
const std::set<std::string> schreiber = {"printf",   "fprintf",   "sprintf",  "snprintf",
                                         "vprintf",  "vfprintf",  "vsprintf", "vsnprintf",
                                         "dprintf",  "vdprintf",  "asprintf", "vasprintf",
                                         "swprintf", "vswprintf", "wprintf",  "fwprintf"};

// A conversion of a floating value in a printf or scanf format: %f, %.3e, %-8.*G, %Lf …
// Not Qt's "%1", and not a German "50 % aller" (a blank is no flag here).
const std::regex gleitFormat(R"(%[-+#0]*(\d+|\*)?(\.(\d+|\*)?)?[lL]?[eEfFgGaA])");
// Qt's placeholder in the user's locale: "%L1".
const std::regex qtGebietsschema(R"(%L\d)");

// Outside a printf-family call a bare width ("%1e") is taken for Qt's placeholder "%1".
bool gleitFormatIn(const std::string& text, bool imAufruf) {
    static const std::regex qtPlatzhalter(R"(%\d+[eEfFgGaA])");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), gleitFormat);
         it != std::sregex_iterator(); ++it) {
        if (imAufruf || !std::regex_match(it->str(), qtPlatzhalter)) {
            return true;
        }
    }
    return false;
}

bool istGleitLiteral(const std::string& zahl) {
    if (zahl.size() > 1 && zahl[0] == '0' && (zahl[1] == 'x' || zahl[1] == 'X')) {
        return false;
    }
    return zahl.find_first_of(".eE") != std::string::npos;
}

using pruefung::Fund;

// The tokens of the argument list that opens at `auf` (a "("), without the brackets.
std::size_t klammerEnde(const std::vector<Token>& t, std::size_t auf) {
    int tiefe = 0;
    for (std::size_t k = auf; k < t.size(); ++k) {
        if (t[k].art == Art::Zeichen && t[k].text == "(") {
            ++tiefe;
        } else if (t[k].art == Art::Zeichen && t[k].text == ")" && --tiefe == 0) {
            return k;
        }
    }
    return t.size();
}

void pruefeDatei(const fs::path& pfad, const std::string& anzeige, std::vector<Fund>& funde) {
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    const std::vector<Token> t = zerlegen(inhalt.str());

    // The type of the latest declaration of each name so far, by the token before it:
    // "double x", "const float& y", "std::size_t x", "auto [a, b]". Only floating or not.
    std::map<std::string, bool> gleitend;
    const std::set<std::string> keinTyp = {
        "return",    "case",     "else",   "throw",    "new",   "delete",    "sizeof",
        "co_return", "co_yield", "goto",   "operator", "using", "namespace", "do",
        "typename",  "class",    "struct", "enum",     "not",   "and",       "or"};
    const auto deklarationsTyp = [&](std::size_t k) -> const Token* {
        std::size_t v = k - 1;
        while (v > 0 && (t[v].text == "&" || t[v].text == "*")) {
            --v;
        }
        if (t[v].art == Art::Name && keinTyp.count(t[v].text) == 0) {
            return &t[v];
        }
        return t[v].text == ">" && v + 1 == k ? &t[v] : nullptr;
    };
    bool inBindung = false;
    // Literals in the arguments of a printf-family call: there "%1e" is a width of 1.
    std::vector<bool> inFormatAufruf(t.size(), false);
    for (std::size_t k = 0; k + 1 < t.size(); ++k) {
        if (t[k].art == Art::Name && schreiber.count(t[k].text) != 0 && t[k + 1].text == "(") {
            std::fill(inFormatAufruf.begin() + static_cast<std::ptrdiff_t>(k),
                      inFormatAufruf.begin() +
                          static_cast<std::ptrdiff_t>(std::min(klammerEnde(t, k + 1), t.size())),
                      true);
        }
    }
    for (std::size_t k = 0; k < t.size(); ++k) {
        const Token& tok = t[k];
        if (tok.art == Art::Text) {
            if (gleitFormatIn(tok.text, inFormatAufruf[k])) {
                funde.push_back({anzeige, tok.zeile,
                                 "Format einer Gleitkommazahl „" + tok.text +
                                     "“ (folgt dem Gebietsschema; Zahlformat.h nehmen)"});
            }
            if (std::regex_search(tok.text, qtGebietsschema)) {
                funde.push_back({anzeige, tok.zeile, "„%L“ schreibt im Gebietsschema des Systems"});
            }
            continue;
        }
        if (tok.art == Art::Zeichen && tok.text == "[" && k > 0 &&
            (t[k - 1].text == "auto" || t[k - 1].text == "&")) {
            inBindung = true;
        } else if (tok.art == Art::Zeichen && tok.text == "]") {
            inBindung = false;
        }
        if (tok.art != Art::Name) {
            continue;
        }
        if (inBindung) {
            gleitend[tok.text] = false;
        } else if (k > 0) {
            if (const Token* typ = deklarationsTyp(k)) {
                gleitend[tok.text] = typ->text == "double" || typ->text == "float";
            }
        }
        const bool aufruf = k + 1 < t.size() && t[k + 1].text == "(";
        const bool member = k > 0 && (t[k - 1].text == "." || t[k - 1].text == ">");
        if (aufruf && !member && leser.count(tok.text) != 0) {
            funde.push_back(
                {anzeige, tok.zeile, tok.text + " liest im Gebietsschema (zahlAusText nehmen)"});
        } else if (aufruf && !member && schreiber.count(tok.text) != 0) {
            const std::size_t ende = klammerEnde(t, k + 1);
            const bool literal = std::any_of(t.begin() + static_cast<std::ptrdiff_t>(k + 2),
                                             t.begin() + static_cast<std::ptrdiff_t>(ende),
                                             [](const Token& a) { return a.art == Art::Text; });
            if (!literal) {
                funde.push_back({anzeige, tok.zeile,
                                 tok.text + " mit einem Format, das nicht im Aufruf steht"});
            }
        } else if (aufruf && !member && tok.text == "to_string") {
            const std::size_t ende = klammerEnde(t, k + 1);
            for (std::size_t a = k + 2; a < ende; ++a) {
                const bool gleit =
                    (t[a].art == Art::Zahl && istGleitLiteral(t[a].text)) ||
                    (t[a].art == Art::Name &&
                     (t[a].text == "double" || t[a].text == "float" || gleitend[t[a].text]));
                if (gleit) {
                    funde.push_back({anzeige, tok.zeile,
                                     "std::to_string einer Gleitkommazahl („" + t[a].text +
                                         "“) folgt dem Gebietsschema"});
                    break;
                }
            }
        } else if (tok.text == "QLocale" && k + 2 < t.size() &&
                   ((t[k + 1].text == "(" && t[k + 2].text == ")") ||
                    (t[k + 1].text == "{" && t[k + 2].text == "}") ||
                    (t[k + 1].text == ":" && k + 3 < t.size() && t[k + 3].text == "system"))) {
            funde.push_back({anzeige, tok.zeile, "QLocale des Systems (QLocale::c() nehmen)"});
        }
    }
}

bool istQuelle(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".cpp" || e == ".h" || e == ".hpp" || e == ".cc";
}

} // namespace

// The lines marked "// Fund" must be exactly the lines reported.
int beispielePruefen(int argc, char** argv) {
    std::set<std::pair<std::string, int>> erwartet;
    std::vector<Fund> funde;
    for (int k = 2; k < argc; ++k) {
        std::ifstream ein(argv[k]);
        std::string zeile;
        for (int nummer = 1; std::getline(ein, zeile); ++nummer) {
            if (zeile.find("// Fund") != std::string::npos) {
                erwartet.insert({argv[k], nummer});
            }
        }
        pruefeDatei(argv[k], argv[k], funde);
    }
    return pruefung::mitMarkenVergleichen(erwartet, funde);
}

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--beispiele") {
        return beispielePruefen(argc, argv);
    }
    if (argc < 2) {
        std::cerr << "Aufruf: zahlformat_pruefung QUELLORDNER [ORDNER_ODER_DATEI …]\n";
        return 2;
    }
    const fs::path wurzel = argv[1];
    std::vector<fs::path> ziele;
    for (int k = 2; k < argc; ++k) {
        ziele.push_back(wurzel / argv[k]);
    }
    if (ziele.empty()) {
        const std::set<std::string> ausgenommen = {"tests",     "fuzz",   "bench", "scripts",
                                                   "packaging", "assets", ".git"};
        for (const auto& eintrag : fs::directory_iterator(wurzel)) {
            const std::string name = eintrag.path().filename().string();
            if (eintrag.is_directory() && ausgenommen.count(name) == 0 &&
                name.rfind("build", 0) != 0) {
                ziele.push_back(eintrag.path());
            }
        }
    }

    std::vector<std::pair<fs::path, std::string>> dateien;
    for (const fs::path& ziel : ziele) {
        if (fs::is_regular_file(ziel)) {
            dateien.emplace_back(ziel, fs::relative(ziel, wurzel).generic_string());
            continue;
        }
        if (!fs::is_directory(ziel)) {
            std::cerr << "Nicht gefunden: " << ziel.string() << "\n";
            return 2;
        }
        for (const auto& eintrag : fs::recursive_directory_iterator(ziel)) {
            if (eintrag.is_regular_file() && istQuelle(eintrag.path())) {
                dateien.emplace_back(eintrag.path(),
                                     fs::relative(eintrag.path(), wurzel).generic_string());
            }
        }
    }
    std::sort(dateien.begin(), dateien.end());

    std::vector<Fund> funde;
    for (const auto& [pfad, anzeige] : dateien) {
        pruefeDatei(pfad, anzeige, funde);
    }
    for (const Fund& f : funde) {
        std::cout << f.datei << ":" << f.zeile << ": " << f.grund << "\n";
    }
    std::cout << dateien.size() << " Dateien geprüft, " << funde.size() << " Fundstellen.\n";
    return funde.empty() ? 0 : 1;
}
