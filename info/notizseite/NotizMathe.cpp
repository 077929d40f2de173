/*
 * Each number on the notes page is computed here, from the core's own functions or by plain
 * counting. The signed values the page uses are converted to the core's unsigned ones through
 * ohneVorzeichen, which rejects negatives. Every statement is checked with pruefe, which throws
 * runtime_error on the first failed statement, so a generator run stops before anything is
 * painted.
 */
#include "NotizMathe.h"

#include "analyse/Faktorisierung.h"
#include "analyse/Gitter.h"
#include "analyse/PeriodeTheorie.h"
#include "generator/Modular.h"
#include "lauf/Graphiklauf.h"

#include <numeric>
#include <stdexcept>

namespace tyvarin::notiz {

namespace {

// A negative value is rejected before the cast; otherwise it would become a huge unsigned number.
std::uint64_t ohneVorzeichen(Ganz v) {
    pruefe(v >= 0, "keine negativen Zahlen in der Zahlentheorie");
    return static_cast<std::uint64_t>(v);
}

} // namespace

void pruefe(bool gilt, const std::string& aussage) {
    if (!gilt) {
        throw std::runtime_error("Aussage der Notizseite stimmt nicht: " + aussage);
    }
}

std::vector<Ganz> folge(const Generator& g, Ganz start, int anzahl) {
    std::vector<Ganz> werte;
    Ganz x = start;
    for (int k = 0; k < anzahl; ++k) {
        werte.push_back(x);
        x = g.naechster(x);
    }
    return werte;
}

Ganz periode(const Generator& g, Ganz start) {
    // The limit keeps the table at a million entries at most. x and start must lie below M,
    // because they index it.
    pruefe(g.M <= 1'000'000, "Periode nur für kleine Moduln abgezählt");
    // Index of the step at which each value was first seen; the first repeat closes the cycle.
    std::vector<Ganz> gesehenBei(static_cast<std::size_t>(g.M), -1);
    Ganz x = start;
    for (Ganz schritt = 0;; ++schritt) {
        auto& eintrag = gesehenBei[static_cast<std::size_t>(x)];
        if (eintrag >= 0) {
            // The tail before the cycle is not counted. Example: a = 2, b = 0, M = 8 from 1 gives
            // 1, 2, 4, 0, 0; at step 4 the value 0 was first seen at step 3, so the result is 1.
            return schritt - eintrag;
        }
        eintrag = schritt;
        x = g.naechster(x);
    }
}

Ganz potenzMod(Ganz basis, Ganz exponent, Ganz M) {
    return static_cast<Ganz>(
        tyvarin::potenzMod(ohneVorzeichen(basis), ohneVorzeichen(exponent), ohneVorzeichen(M)));
}

bool istPrim(Ganz n) {
    return n >= 0 && istPrimzahl(static_cast<std::uint64_t>(n));
}

std::vector<Ganz> primteiler(Ganz n) {
    std::vector<Ganz> teiler;
    for (const PrimPotenz& f : primfaktoren(ohneVorzeichen(n))) {
        teiler.push_back(static_cast<Ganz>(f.p));
    }
    return teiler;
}

// Dividing before multiplying keeps each step exact, because p divides phi at that point. For n =
// 6: 6 / 2 · 1 = 3, then 3 / 3 · 2 = 2.
Ganz eulerPhi(Ganz n) {
    Ganz phi = n;
    for (const Ganz p : primteiler(n)) {
        phi = phi / p * (p - 1);
    }
    return phi;
}

Ganz ordnung(Ganz a, Ganz M) {
    pruefe(std::gcd(a, M) == 1, "Ordnung nur für ggT(a, M) = 1");
    return static_cast<Ganz>(ordnungModulo(ohneVorzeichen(a), primfaktoren(ohneVorzeichen(M))));
}

// Example: a = 2, M = 7. The prime q = 2 gives 2^3 = 8 ≡ 1, so 2 fails. For a = 3, 3^3 ≡ 6 and 3^2
// ≡ 2, so 3 passes.
bool primitiveWurzelNachTest(Ganz a, Ganz M) {
    for (const Ganz q : primteiler(M - 1)) {
        if (potenzMod(a, (M - 1) / q, M) == 1) {
            return false;
        }
    }
    return true;
}

Vektor kuerzesterDualvektor(const Generator& g, int dimension) {
    pruefe(dimension == 2 || dimension == 3, "Spektraltest in 2 oder 3 Dimensionen");
    // The lattice is analysed from start 1, the x(0) that the header promises.
    const LcgParameter p{ohneVorzeichen(g.a), ohneVorzeichen(g.b), ohneVorzeichen(g.M), 1};
    const GitterBericht bericht = gitterAnalysieren(p, dimension);
    // For b = 0 the core's lattice modulus must agree with gitterModul. The page relies on this
    // for its dual condition.
    pruefe(g.b != 0 || static_cast<Ganz>(bericht.modulGitter) == gitterModul(g),
           "Gitter zum Modul M / ggT(a - 1, M)");
    // The last row of the report belongs to the requested dimension; its size is checked next.
    const std::vector<std::int64_t>& c = bericht.zeilen.back().kuerzester.c;
    pruefe(static_cast<int>(c.size()) == dimension, "Dualvektor der Dimension");
    return {c[0], c[1], dimension == 3 ? c[2] : 0};
}

Ganz laengeQuadrat(const Vektor& u) {
    return u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
}

Ganz gitterModul(const Generator& g) {
    pruefe(g.b == 0, "Gittermodul nur für b = 0");
    return g.M / std::gcd(g.a - 1, g.M);
}

// r is taken from the first triple. For every later triple, summe − r is a multiple of M, so the
// division gives the plane number j exactly. Example: a = 3, M = 7, u = (3, −1, 0): the pairs (1,
// 3) and (3, 2) give sums 0 and 7, so j = 0 and j = 1.
std::set<Ganz> ebenenNummern(const Generator& g, Ganz start, int anzahl, const Vektor& u) {
    std::set<Ganz> nummern;
    Ganz x0 = start;
    Ganz x1 = g.naechster(x0);
    Ganz x2 = g.naechster(x1);
    // The double remainder brings negative sums into 0 … M − 1, since % keeps the sign of a
    // negative dividend.
    const auto rest = [&g](Ganz v) { return (v % g.M + g.M) % g.M; };
    const Ganz r = rest(u[0] * x0 + u[1] * x1 + u[2] * x2);
    for (int k = 0; k < anzahl; ++k) {
        const Ganz summe = u[0] * x0 + u[1] * x1 + u[2] * x2;
        pruefe(rest(summe) == r, "Tripel liegt auf einer Ebene der Schar");
        nummern.insert((summe - r) / g.M);
        x0 = x1;
        x1 = x2;
        x2 = g.naechster(x2);
    }
    return nummern;
}

TafelPunkte tafelPunkte(const Generator& g, Ganz start, int n, double zMax) {
    const auto M = static_cast<double>(g.M);
    // The limits times M, as the graphics command compares them; no period watch.
    GraphikAuftrag auftrag;
    auftrag.generator.a = static_cast<double>(g.a);
    auftrag.generator.b = static_cast<double>(g.b);
    auftrag.generator.M = M;
    // The limits are scaled by M because the plot loop compares raw sequence values; z stops at
    // zMax · M.
    auftrag.grenzen = GraphikGrenzen{0, M, 0, M, 0, zMax * M};
    auftrag.n = n;
    EigeneLaufWerte werte;
    werte.x = Zahl::doppelt(static_cast<double>(start));
    TafelPunkte ergebnis;
    // The collector gets raw values and stores them divided by M. z is not kept, since the board
    // shows only x and y.
    TripelSammler sammler([&ergebnis, M](double x, double y, double) {
        ergebnis.punkte.push_back({x / M, y / M});
    });
    LaufWerte w = werte.werte();
    graphikRechnen(auftrag, w, ergebnis.treffer, sammler);
    return ergebnis;
}

} // namespace tyvarin::notiz
