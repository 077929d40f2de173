#include "files/Beispiele.h"

#include <array>

namespace tyvarin {

namespace {

// Lines: n, the limits x min, x max, y min, y max, z min, z max, then a, b, M, the
// start value, the seed of "intern" and the comment.
const std::array<Beispiel, 6> tabelle{{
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
}};

} // namespace

std::span<const Beispiel> beispiele() {
    return tabelle;
}

} // namespace tyvarin
