/*
 * Keeps ten example generators as the 13 text lines a generator file would hold, with the comment
 * last, in menu order. beispiele hands out this table. beispielName parses the a, b and M lines of
 * each entry and compares them with a generator's values. The first entry that matches gives the
 * generator's short name, cut from the menu entry.
 */
#include "files/Beispiele.h"

#include "generator/GanzLesen.h"

#include <algorithm>
#include <array>

namespace tyvarin {

namespace {

// Lines: n, the limits x min, x max, y min, y max, z min, z max, then a, b, M, the
// start value, the seed of "intern" and the comment.
const std::array<Beispiel, 10> tabelle{{
    {"Starteinstellungen (a = 3, b = 7, M = 23)",
     {"10", "0", "1", "0", "1", "0", "1", "3", "7", "23", "1", "0.5",
      "Starteinstellungen: a = 3, b = 7, M = 23, Startwert 1. Die Periode ist 11, nicht 23: "
      "Die Primzahl 23 teilt a - 1 = 2 nicht, also ist die Periode nicht voll. Die Differenz "
      "zum Fixpunkt 8 wird bei jedem Schritt mit 3 malgenommen, und 3 hat modulo 23 die "
      "Ordnung 11."}},
    {"RANDU: 15 Ebenen (a = 65539, M = 2^31)",
     {"100000", "0", "1", "0", "1", "0.5", "0.52", "65539", "0", "2147483648", "1", "0.5",
      "RANDU: a = 65539 = 2^16 + 3, b = 0, M = 2^31. Wegen x(k+2) = 6 x(k+1) - 9 x(k) (mod M) "
      "liegen alle Tripel auf nur 15 Ebenen 9x - 6y + z = k. Die dünne Scheibe z = 0.5 bis "
      "0.52 zeigt sie nach „Graphik“ als Geraden."}},
    {"Minimalstandard (a = 16807, M = 2^31 - 1)",
     {"20000", "0", "1", "0", "1", "0", "1", "16807", "0", "2147483647", "1", "0.5",
      "Minimalstandard: a = 16807 = 7^5, b = 0, M = 2^31 - 1, eine Primzahl. a ist primitive "
      "Wurzel modulo M, die Periode ist M - 1 für jeden Startwert ungleich 0. Die Tafel "
      "füllt sich gleichmäßig; Gitterstruktur und Periode zeigt das Menü „Analyse“."}},
    {"Minimalstandard neu (a = 48271, M = 2^31 - 1)",
     {"20000", "0", "1", "0", "1", "0", "1", "48271", "0", "2147483647", "1", "0.5",
      "a = 48271, b = 0, M = 2^31 - 1: ebenfalls primitive Wurzel und Periode M - 1, mit "
      "besserer Gitterstruktur als a = 16807 (größere Kennzahl S in 2 und 3 Dimensionen)."}},
    {"Volle Periode 2^32 (a = 1664525, b = 1013904223)",
     {"20000", "0", "1", "0", "1", "0", "1", "1664525", "1013904223", "4294967296", "1", "0.5",
      "a = 1664525, b = 1013904223, M = 2^32: volle Periode 2^32 nach Hull und Dobell, denn b "
      "ist ungerade und a - 1 ist durch 4 teilbar. Die niedrigen Bits sind schwach: x(n) ist "
      "abwechselnd gerade und ungerade."}},
    {"Vorlauf und Kreis (a = 22, b = 6, M = 56)",
     {"20", "0", "1", "0", "1", "0", "1", "22", "6", "56", "1", "0.5",
      "Vorlauf und Kreis: a = 22, b = 6, M = 56, Startwert 1. Die Werte 1, 28, 6 kommen nie "
      "wieder; danach läuft die Folge im Kreis 26, 18, 10, 2, 50, 42, 34: Die Periode ist 7. "
      "Einen Vorlauf gibt es, weil a und M den Teiler 2 gemeinsam haben."}},
    {"C-Norm (a = 1103515245, b = 12345, M = 2^31)",
     {"20000", "0", "1", "0", "1", "0", "1", "1103515245", "12345", "2147483648", "1", "0.5",
      "a = 1103515245, b = 12345, M = 2^31: das Beispiel für rand() aus der C-Norm von 1989, "
      "das viele Laufzeitbibliotheken übernommen haben. Volle Periode 2^31 nach Hull und "
      "Dobell; weil die niedrigen Bits schwach sind, gab das Beispiel nur die Bits 16 bis 30 "
      "aus."}},
    {"48 Bit (a = 25214903917, b = 11, M = 2^48)",
     {"20000", "0", "1", "0", "1", "0", "1", "25214903917", "11", "281474976710656", "1", "0.5",
      "a = 25214903917, b = 11, M = 2^48: der Generator drand48 der POSIX-Norm, den auch die "
      "Laufzeitumgebung einer verbreiteten Programmiersprache benutzt. Volle Periode 2^48, "
      "denn b ist ungerade und a - 1 ist durch 4 teilbar; ausgegeben werden dort nur die "
      "oberen Bits."}},
    {"64 Bit nach Knuth (a = 6364136223846793005, M = 2^64)",
     {"20000", "0", "1", "0", "1", "0", "1", "6364136223846793005", "1442695040888963407",
      "18446744073709551616", "1", "0.5",
      "a = 6364136223846793005, b = 1442695040888963407, M = 2^64: Knuth wählte diese "
      "Konstanten für den 64-Bit-Lehrrechner seiner Bücher. Volle Periode 2^64 nach Hull und "
      "Dobell; das Menü „Analyse“ zeigt das Gitter bis in 6 Dimensionen."}},
    {"Pascal-Übersetzer (a = 134775813, b = 1, M = 2^32)",
     {"20000", "0", "1", "0", "1", "0", "1", "134775813", "1", "4294967296", "1", "0.5",
      "a = 134775813, b = 1, M = 2^32: der Generator eines verbreiteten Pascal-Übersetzers der "
      "1980er und 1990er Jahre. Volle Periode 2^32 nach Hull und Dobell, denn b ist ungerade "
      "und a - 1 = 134775812 ist durch 4 teilbar."}},
}};

} // namespace

std::span<const Beispiel> beispiele() {
    return tabelle;
}

std::string beispielName(const GanzGenerator& generator) {
    // M of zero returns at once, so the modulo by generator.M below never divides by zero.
    if (generator.M == 0) {
        return {};
    }
    for (const Beispiel& b : tabelle) {
        const auto a = ganzLesen(b.zeilen[7]);
        const auto c = ganzLesen(b.zeilen[8]);
        const auto m = ganzLesen(b.zeilen[9]);
        // *m equals the nonzero generator.M, so both reductions are defined. A generator with a =
        // 26 and M = 23 matches an entry with a = 3, since 26 % 23 = 3.
        if (a && c && m && *m == generator.M && *a % *m == generator.a % generator.M &&
            *c % *m == generator.b % generator.M) {
            const std::string_view eintrag = b.eintrag;
            // find gives npos where a mark is absent, so min picks whichever mark stands first.
            // "RANDU: 15 Ebenen (…" has ':' at 5 and gives "RANDU". "Minimalstandard neu (a = …"
            // has no ':' and gives "Minimalstandard neu". Where neither mark stands, substr keeps
            // the whole entry.
            return std::string(eintrag.substr(0, std::min(eintrag.find(':'), eintrag.find(" ("))));
        }
    }
    // No entry has these reduced values, so the name is empty.
    return {};
}

} // namespace tyvarin
