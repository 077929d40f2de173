#include "statistik/Anzahlgesetz.h"

#include "statistik/Tests.h"
#include "statistik/Verteilungen.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace tyvarin::statistik {

namespace {

// Probabilities below this are left out at the ends of a law.
constexpr double winzig = 1e-300;

void beschneiden(Anzahlgesetz& g) {
    std::size_t anfang = 0;
    while (anfang + 1 < g.w.size() && g.w[anfang] < winzig) {
        ++anfang;
    }
    std::size_t ende = g.w.size();
    while (ende > anfang + 1 && g.w[ende - 1] < winzig) {
        --ende;
    }
    g.w.erase(g.w.begin() + static_cast<std::ptrdiff_t>(ende), g.w.end());
    g.w.erase(g.w.begin(), g.w.begin() + static_cast<std::ptrdiff_t>(anfang));
    g.von += static_cast<long long>(anfang);
}

Anzahlgesetz falten(const Anzahlgesetz& a, const Anzahlgesetz& b, const Steuerung& steuerung) {
    Anzahlgesetz c;
    c.von = a.von + b.von;
    c.w.assign(a.w.size() + b.w.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.w.size(); ++i) {
        if ((i & 1023U) == 0 && steuerung.sollAbbrechen()) {
            throw Abgebrochen();
        }
        const double ai = a.w[i];
        double* ziel = c.w.data() + i;
        for (std::size_t j = 0; j < b.w.size(); ++j) {
            ziel[j] += ai * b.w[j];
        }
    }
    beschneiden(c);
    return c;
}

// The normal law's p-value of a count x with mean m and standard deviation s, by
// the rule for discrete statistics (half a unit of continuity on each side).
double normalP(double x, double m, double s) {
    if (!(s > 0.0)) {
        return pDiskret(x >= m ? 1.0 : 0.0, x <= m ? 1.0 : 0.0);
    }
    return pDiskret(normalRechts((m - x - 0.5) / s), normalRechts((x - 0.5 - m) / s));
}

} // namespace

double Anzahlgesetz::mittel() const {
    double summe = 0.0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        summe += w[i] * static_cast<double>(von + static_cast<long long>(i));
    }
    return summe;
}

double Anzahlgesetz::links(double x) const {
    double summe = 0.0;
    for (std::size_t i = 0; i < w.size() && static_cast<double>(von) + i <= x; ++i) {
        summe += w[i];
    }
    return std::min(summe, 1.0);
}

double Anzahlgesetz::rechts(double x) const {
    double summe = 0.0;
    for (std::size_t i = w.size(); i > 0 && static_cast<double>(von) + (i - 1) >= x; --i) {
        summe += w[i - 1];
    }
    return std::min(summe, 1.0);
}

Anzahlgesetz kollisionsGesetz(std::int64_t n, std::uint64_t k, const Steuerung& steuerung) {
    const auto kd = static_cast<double>(k);
    const auto un = static_cast<std::size_t>(std::max<std::int64_t>(n, 0));
    // besetzt[j]: the chance of j occupied cells; after i points j <= i.
    std::vector<double> besetzt(un + 2, 0.0);
    besetzt[0] = 1.0;
    std::size_t unten = 0, oben = 0;
    for (std::size_t i = 0; i < un; ++i) {
        if ((i & 4095U) == 0 && steuerung.sollAbbrechen()) {
            throw Abgebrochen();
        }
        // Downwards, so that besetzt[j - 1] is still the value before the point.
        const std::size_t neuOben = std::min<std::size_t>(oben + 1, k);
        for (std::size_t j = neuOben; j > unten; --j) {
            const auto jd = static_cast<double>(j);
            besetzt[j] = besetzt[j] * (jd / kd) + besetzt[j - 1] * (1.0 - (jd - 1.0) / kd);
        }
        besetzt[unten] *= static_cast<double>(unten) / kd;
        oben = neuOben;
        while (unten < oben && besetzt[unten] < winzig) {
            besetzt[unten++] = 0.0;
        }
        while (oben > unten && besetzt[oben] < winzig) {
            besetzt[oben--] = 0.0;
        }
    }
    // c = n - j collisions, from the most occupied cells down.
    Anzahlgesetz g;
    g.von = static_cast<long long>(n) - static_cast<long long>(oben);
    for (std::size_t j = oben + 1; j > unten; --j) {
        g.w.push_back(besetzt[j - 1]);
    }
    return g;
}

Anzahlgesetz summenGesetz(const Anzahlgesetz& g, int N, const Steuerung& steuerung) {
    Anzahlgesetz ergebnis{0, {1.0}};
    Anzahlgesetz basis = g;
    for (int rest = N; rest > 0; rest >>= 1) {
        if ((rest & 1) != 0) {
            ergebnis = falten(ergebnis, basis, steuerung);
        }
        if (rest > 1) {
            basis = falten(basis, basis, steuerung);
        }
    }
    return ergebnis;
}

double kollisionsVarianz(std::int64_t anzahl, std::uint64_t k) {
    if (k < 2 || anzahl < 2) {
        return 0.0;
    }
    // The collisions are n minus the occupied cells, k minus the empty ones Y:
    // Var = k (q1 - q2) + k² (q2 - q1²) with q1 = (1 - 1/k)^n, q2 = (1 - 2/k)^n,
    // both differences taken as factors: q2/q1 = (1 - 1/(k-1))^n and
    // q2/q1² = (1 - 1/(k-1)²)^n.
    const auto n = static_cast<double>(anzahl);
    const auto kd = static_cast<double>(k);
    const double q1 = std::exp(n * std::log1p(-1.0 / kd));
    const double a = -q1 * std::expm1(n * std::log1p(-1.0 / (kd - 1.0)));
    const double b = q1 * q1 * std::expm1(n * std::log1p(-1.0 / ((kd - 1.0) * (kd - 1.0))));
    return std::max(kd * a + kd * kd * b, 0.0);
}

namespace {

constexpr std::int64_t exaktBis = 100'000;

// The law of the last (n, k) asked for: a second level judges each of its N runs
// by the same law, which takes up to a second to compute.
Anzahlgesetz gemerktesGesetz(std::int64_t n, std::uint64_t k, const Steuerung& steuerung) {
    static std::mutex sperre;
    static std::int64_t gemerktN = -1;
    static std::uint64_t gemerktK = 0;
    static Anzahlgesetz gemerkt;
    {
        const std::lock_guard<std::mutex> halten(sperre);
        if (gemerktN == n && gemerktK == k) {
            return gemerkt;
        }
    }
    Anzahlgesetz g = kollisionsGesetz(n, k, steuerung);
    const std::lock_guard<std::mutex> halten(sperre);
    gemerktN = n;
    gemerktK = k;
    gemerkt = g;
    return g;
}

bool duenn(std::int64_t n, std::uint64_t k) {
    return static_cast<double>(n) <= static_cast<double>(k) / 32.0;
}

void exaktSetzen(Statistik& st, const Anzahlgesetz& g) {
    st.gesetz = "exakt";
    st.p = pDiskret(g.links(st.wert), g.rechts(st.wert));
    st.parameter = g.mittel();
    double quadrate = 0.0;
    for (std::size_t i = 0; i < g.w.size(); ++i) {
        const double x = static_cast<double>(g.von + static_cast<long long>(i)) - st.parameter;
        quadrate += g.w[i] * x * x;
    }
    st.streuung = std::sqrt(quadrate);
    st.gesetzVon = g.von;
    st.gesetzWerte = g.w;
}

void normalSetzen(Statistik& st, double mittel, double varianz) {
    st.gesetz = "normal";
    st.parameter = mittel;
    st.streuung = std::sqrt(varianz);
    st.p = normalP(st.wert, mittel, st.streuung);
}

void poissonSetzen(Statistik& st, double mittel) {
    st.gesetz = "Poisson";
    st.parameter = mittel;
    st.streuung = std::sqrt(mittel);
    st.p = pDiskret(poissonLinks(st.wert, mittel), poissonRechts(st.wert, mittel));
}

} // namespace

void kollisionenBeurteilen(Statistik& st, std::int64_t n, std::uint64_t k, int N,
                           const Steuerung& steuerung) {
    st.verteilung = Verteilung::Poisson;
    st.gesetzWerte.clear();
    const double mittel = N * kollisionsMittel(n, k);
    if (n <= exaktBis) {
        const Anzahlgesetz einzeln = gemerktesGesetz(n, k, steuerung);
        // The sum's law by convolutions while they stay cheap (its width grows
        // with the square root of N); beyond, its normal law, near to exact there.
        const double breite = static_cast<double>(einzeln.w.size()) * std::sqrt(N);
        if (N == 1) {
            exaktSetzen(st, einzeln);
        } else if (breite * breite * std::log2(N + 1.0) < 2e9) {
            exaktSetzen(st, summenGesetz(einzeln, N, steuerung));
        } else {
            normalSetzen(st, mittel, N * kollisionsVarianz(n, k));
        }
    } else if (duenn(n, k)) {
        poissonSetzen(st, mittel);
    } else {
        normalSetzen(st, mittel, N * kollisionsVarianz(n, k));
    }
    st.summeBeurteilen = [n, k](Statistik& summe, int anzahl, const Steuerung& s) {
        kollisionenBeurteilen(summe, n, k, anzahl, s);
    };
}

void poissonSummeBeurteilen(Statistik& st, double lambda, int N) {
    st.verteilung = Verteilung::Poisson;
    poissonSetzen(st, N * lambda);
    st.streuung = 0.0;
    st.summeBeurteilen = [lambda](Statistik& summe, int anzahl, const Steuerung&) {
        poissonSummeBeurteilen(summe, lambda, anzahl);
    };
}

} // namespace tyvarin::statistik
