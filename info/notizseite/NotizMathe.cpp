#include "NotizMathe.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace tyvarin::notiz {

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
    pruefe(g.M <= 1'000'000, "Periode nur für kleine Moduln abgezählt");
    // Index of the step at which each value was first seen; the first repeat closes the cycle.
    std::vector<Ganz> gesehenBei(static_cast<std::size_t>(g.M), -1);
    Ganz x = start;
    for (Ganz schritt = 0;; ++schritt) {
        auto& eintrag = gesehenBei[static_cast<std::size_t>(x)];
        if (eintrag >= 0) {
            return schritt - eintrag;
        }
        eintrag = schritt;
        x = g.naechster(x);
    }
}

Ganz potenzMod(Ganz basis, Ganz exponent, Ganz M) {
    Ganz ergebnis = 1 % M;
    basis %= M;
    while (exponent > 0) {
        if (exponent & 1) {
            ergebnis = ergebnis * basis % M;
        }
        basis = basis * basis % M;
        exponent >>= 1;
    }
    return ergebnis;
}

bool istPrim(Ganz n) {
    if (n < 2) {
        return false;
    }
    for (Ganz d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

std::vector<Ganz> primteiler(Ganz n) {
    std::vector<Ganz> teiler;
    for (Ganz d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            teiler.push_back(d);
            while (n % d == 0) {
                n /= d;
            }
        }
    }
    if (n > 1) {
        teiler.push_back(n);
    }
    return teiler;
}

Ganz eulerPhi(Ganz n) {
    Ganz phi = n;
    for (const Ganz p : primteiler(n)) {
        phi = phi / p * (p - 1);
    }
    return phi;
}

Ganz ordnung(Ganz a, Ganz M) {
    pruefe(std::gcd(a, M) == 1, "Ordnung nur für ggT(a, M) = 1");
    // The order divides phi(M): strip every prime factor that the power does not need.
    Ganz k = eulerPhi(M);
    for (const Ganz q : primteiler(k)) {
        while (k % q == 0 && potenzMod(a, k / q, M) == 1) {
            k /= q;
        }
    }
    return k;
}

bool primitiveWurzelNachTest(Ganz a, Ganz M) {
    for (const Ganz q : primteiler(M - 1)) {
        if (potenzMod(a, (M - 1) / q, M) == 1) {
            return false;
        }
    }
    return true;
}

namespace {

// The representative of v mod M nearest to 0.
Ganz naechsterRest(Ganz v, Ganz M) {
    v %= M;
    if (v < 0) {
        v += M;
    }
    return v > M / 2 ? v - M : v;
}

} // namespace

Vektor kuerzesterDualvektor(Ganz a, Ganz m, int dimension) {
    pruefe(dimension == 2 || dimension == 3, "Spektraltest in 2 oder 3 Dimensionen");
    // Hermite's constant bounds the shortest vector: sqrt(gamma_t) * m^(1/t).
    const double wurzelGamma =
        dimension == 2 ? std::pow(4.0 / 3.0, 0.25) : std::pow(2.0, 1.0 / 6.0);
    const auto grenze = static_cast<Ganz>(
        std::ceil(wurzelGamma * std::pow(static_cast<double>(m), 1.0 / dimension)));
    a %= m;
    const Ganz a2 = a * a % m;
    Vektor kuerzester{m, 0, 0};
    const Ganz u3Grenze = dimension == 3 ? grenze : 0;
    for (Ganz u3 = 0; u3 <= u3Grenze; ++u3) {
        for (Ganz u2 = -grenze; u2 <= grenze; ++u2) {
            if (u3 == 0 && u2 <= 0) {
                continue; // v and -v have the same length
            }
            const Vektor u{naechsterRest(-(a * u2 % m + a2 * u3 % m), m), u2, u3};
            if (laengeQuadrat(u) < laengeQuadrat(kuerzester)) {
                kuerzester = u;
            }
        }
    }
    pruefe(laengeQuadrat(kuerzester) <= grenze * grenze, "Spektraltest: Suchbereich reicht");
    return kuerzester;
}

Ganz laengeQuadrat(const Vektor& u) {
    return u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
}

Ganz gitterModul(const Generator& g) {
    pruefe(g.b == 0, "Gittermodul nur für b = 0");
    return g.M / std::gcd(g.a - 1, g.M);
}

std::set<Ganz> ebenenNummern(const Generator& g, Ganz start, int anzahl, const Vektor& u) {
    std::set<Ganz> nummern;
    Ganz x0 = start;
    Ganz x1 = g.naechster(x0);
    Ganz x2 = g.naechster(x1);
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

} // namespace tyvarin::notiz
