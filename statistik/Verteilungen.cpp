#include "statistik/Verteilungen.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tyvarin::statistik {

namespace {

// Extreme arguments (a count of millions against a mean of 27) give 0 or 1, never
// an exception: the p-value is then simply beyond the double range.
using namespace boost::math::policies;
using OhneAusnahmen =
    policy<domain_error<ignore_error>, pole_error<ignore_error>, overflow_error<ignore_error>,
           underflow_error<ignore_error>, evaluation_error<ignore_error>>;

double begrenzt(double p) {
    if (std::isnan(p)) {
        return 0.0;
    }
    return std::clamp(p, 0.0, 1.0);
}

} // namespace

double chiQuadratRechts(double x, double df) {
    if (x <= 0.0) {
        return 1.0;
    }
    return begrenzt(boost::math::gamma_q(df / 2.0, x / 2.0, OhneAusnahmen()));
}

double poissonLinks(double y, double lambda) {
    if (y < 0.0) {
        return 0.0;
    }
    // P(X <= y) = Q(y + 1, lambda), the regularised upper incomplete gamma function.
    return begrenzt(boost::math::gamma_q(y + 1.0, lambda, OhneAusnahmen()));
}

double poissonRechts(double y, double lambda) {
    if (y <= 0.0) {
        return 1.0;
    }
    // P(X >= y) = P(y, lambda), the regularised lower incomplete gamma function.
    return begrenzt(boost::math::gamma_p(y, lambda, OhneAusnahmen()));
}

double pDiskret(double pLinks, double pRechts) {
    if (pRechts < pLinks) {
        return pRechts;
    }
    if (pLinks > 0.5) {
        return 0.5;
    }
    return 1.0 - pLinks;
}

double normalRechts(double z) {
    return 0.5 * boost::math::erfc(z / std::sqrt(2.0), OhneAusnahmen());
}

namespace {

// The limit distribution of A² (n -> infinity), by Marsaglia and Marsaglia's two
// fitted approximations: below 2 and from 2 on. Their error reaches 2e-5 (near
// z = 1); only the first one is still used, below z = 0.1.
double andersonDarlingGrenze(double z) {
    return std::exp(-1.2337141 / z) / std::sqrt(z) *
           (2.00012 +
            (0.247105 - (0.0649821 - (0.0347962 - (0.011672 - 0.00168691 * z) * z) * z) * z) * z);
}

// Their correction of the limit value x for a sample of n, in three pieces of x.
// From x = 0.8 on it is a polynomial in the tail y = 1 - x; its constant term, a
// residue of the fit of -6e-4, fades out linearly towards y = 0, so that the
// corrected tail goes to 0 with the limit tail.
double andersonDarlingKorrektur(double n, double x, double y) {
    if (x > 0.8) {
        const double g = -0.0006 * (y / 0.2) +
                         (-0.4717 + (6.531 - (43.05 - (162.562 - 255.7844 * y) * y) * y) * y) * y;
        return g / n;
    }
    const double c = 0.01265 + 0.1757 / n;
    if (x < c) {
        double t = x / c;
        t = std::sqrt(t) * (1.0 - t) * (49.0 * t - 102.0);
        return t * (0.0037 / (n * n) + 0.00078 / n + 0.00006) / n;
    }
    double v = (x - c) / (0.8 - c);
    v = -0.00022633 + (6.54034 - (14.6538 - (14.458 - (8.259 - 1.91864 * v) * v) * v) * v) * v;
    return v * (0.04213 / n + 0.01365 / (n * n)) / n;
}

// The j-th term of Smirnov's series for the tail of A² = sum of Y_k / (k (k+1)),
// Y_k chi-square with one degree of freedom, times exp(z):
//   (-1)^(j+1) / sqrt(pi) * integral over w in [4j-1, 4j+1] of
//   w exp(-z (w² - 9) / 8) / sqrt((w² - 1) |cos(pi w / 2)|) dw,
// where w = sqrt(1 + 4u) and prod (1 - u / (k (k+1))) = -cos(pi w / 2) / (pi u).
// With w = 4j + sin(t) the ends are no longer singular: cos(pi w / 2) =
// cos(pi/2 sin t), which near t = -+pi/2 is sin(pi (1 -+ sin t) / 2) with
// 1 -+ sin t = 2 sin²(pi/4 -+ t/2), and cos(t) = sin(pi/2 -+ t).
double smirnovGlied(int j, double z) {
    constexpr double pi = 3.14159265358979323846;
    const double m = 4.0 * j;
    auto integrand = [m, z](double t) {
        const double nahe = t < 0.0 ? pi / 4.0 + t / 2.0 : pi / 4.0 - t / 2.0;
        const double s = std::sin(nahe);
        const double abstand = 2.0 * s * s; // 1 - |sin t|
        const double kos = std::sin(pi / 2.0 * abstand);
        const double cosT = std::sin(2.0 * nahe);
        if (kos <= 0.0) {
            return 0.0;
        }
        const double w = m + std::sin(t);
        return w * std::exp(-z * (w * w - 9.0) / 8.0) * cosT / std::sqrt((w * w - 1.0) * kos);
    };
    const double summe = boost::math::quadrature::gauss_kronrod<double, 31>::integrate(
        integrand, -pi / 2.0, pi / 2.0, 20, 1e-13);
    return (j % 2 == 1 ? 1.0 : -1.0) * summe / std::sqrt(pi);
}

} // namespace

double andersonDarlingGrenzeRechts(double z) {
    if (!(z > 0.0)) {
        return 1.0;
    }
    if (z < 0.1) {
        return 1.0 - andersonDarlingGrenze(z);
    }
    if (z > 800.0) {
        return 0.0; // below the smallest double
    }
    double summe = 0.0;
    for (int j = 1; j < 60; ++j) {
        const double glied = smirnovGlied(j, z);
        summe += glied;
        if (std::abs(glied) < 1e-17 * std::abs(summe)) {
            break;
        }
    }
    return begrenzt(std::exp(-z) * summe);
}

double andersonDarlingRechts(double n, double z) {
    if (!(z > 0.0)) {
        return 1.0;
    }
    const double y = andersonDarlingGrenzeRechts(z);
    return std::clamp(y - andersonDarlingKorrektur(n, 1.0 - y, y), 0.0, 1.0);
}

double andersonDarlingVerteilung(double n, double z) {
    return 1.0 - andersonDarlingRechts(n, z);
}

double andersonDarling(std::span<const double> sortiert) {
    const auto n = static_cast<double>(sortiert.size());
    if (sortiert.empty()) {
        return 0.0;
    }
    constexpr double eps = 0x1p-53;
    double summe = 0.0;
    for (std::size_t i = 0; i < sortiert.size(); ++i) {
        const double u = std::clamp(sortiert[i], eps, 1.0 - eps);
        const double links = 2.0 * static_cast<double>(i) + 1.0;
        const double rechts = 2.0 * (n - static_cast<double>(i)) - 1.0;
        summe += links * std::log(u) + rechts * std::log1p(-u);
    }
    return -n - summe / n;
}

namespace {

// P(D_n < d) by Durbin's matrix H of order m = 2k - 1 with k - h = n d, raised
// to the power n, in long double (the sum 1 - P keeps 18 digits).
long double durbin(int n, double d, const Steuerung& steuerung) {
    using LD = long double;
    const int k = static_cast<int>(n * d) + 1;
    const int m = 2 * k - 1;
    const LD h = k - static_cast<LD>(n) * d;
    const auto um = static_cast<std::size_t>(m);
    std::vector<LD> matrix(um * um, 0.0L);
    auto feld = [um](std::vector<LD>& a, int i, int j) -> LD& {
        return a[static_cast<std::size_t>(i) * um + static_cast<std::size_t>(j)];
    };
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            feld(matrix, i, j) = i - j + 1 >= 0 ? 1.0L : 0.0L;
        }
    }
    for (int i = 0; i < m; ++i) {
        feld(matrix, i, 0) -= std::pow(h, static_cast<LD>(i + 1));
        feld(matrix, m - 1, i) -= std::pow(h, static_cast<LD>(m - i));
    }
    if (2.0L * h - 1.0L > 0.0L) {
        feld(matrix, m - 1, 0) += std::pow(2.0L * h - 1.0L, static_cast<LD>(m));
    }
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            LD fakultaet = 1.0L;
            for (int g = 2; g <= i - j + 1; ++g) {
                fakultaet *= g;
            }
            if (i - j + 1 > 0) {
                feld(matrix, i, j) /= fakultaet;
            }
        }
    }
    // matrix^n by squaring; the entries grow, so a power of two is kept aside.
    auto produkt = [&](const std::vector<LD>& a, const std::vector<LD>& b) {
        if (steuerung.sollAbbrechen()) {
            throw Abgebrochen();
        }
        std::vector<LD> c(um * um, 0.0L);
        for (std::size_t i = 0; i < um; ++i) {
            for (std::size_t l = 0; l < um; ++l) {
                const LD ail = a[i * um + l];
                for (std::size_t j = 0; j < um; ++j) {
                    c[i * um + j] += ail * b[l * um + j];
                }
            }
        }
        return c;
    };
    auto skalieren = [&](std::vector<LD>& a, int& exponent) {
        const LD mitte = a[static_cast<std::size_t>(k - 1) * um + static_cast<std::size_t>(k - 1)];
        if (mitte > 0x1p400L) {
            for (LD& v : a) {
                v = std::ldexp(v, -400);
            }
            exponent += 400;
        }
    };
    std::vector<LD> ergebnis(um * um, 0.0L);
    for (std::size_t i = 0; i < um; ++i) {
        ergebnis[i * um + i] = 1.0L;
    }
    int expErgebnis = 0;
    int expBasis = 0;
    for (int rest = n; rest > 0; rest >>= 1) {
        if ((rest & 1) != 0) {
            ergebnis = produkt(ergebnis, matrix);
            expErgebnis += expBasis;
            skalieren(ergebnis, expErgebnis);
        }
        if (rest > 1) {
            matrix = produkt(matrix, matrix);
            expBasis *= 2;
            skalieren(matrix, expBasis);
        }
    }
    // P = n!/n^n * (H^n)[k-1][k-1].
    LD wert = ergebnis[static_cast<std::size_t>(k - 1) * um + static_cast<std::size_t>(k - 1)];
    for (int i = 1; i <= n; ++i) {
        wert = wert * i / n;
        if (wert < 0x1p-400L) {
            wert = std::ldexp(wert, 400);
            expErgebnis -= 400;
        }
    }
    return std::clamp(std::ldexp(wert, expErgebnis), 0.0L, 1.0L);
}

} // namespace

// Pelz and Good's asymptotic series of P(D_n < d) to the order 1/n^(3/2) (as
// Simard and L'Ecuyer evaluate it, "Computing the two-sided Kolmogorov–Smirnov
// distribution", 2011); from n = 4000 on its relative error in the tail is
// below 1e-7 where n d² < 3.
double pelzGood(int n, double x) {
    constexpr int jMax = 40;
    constexpr double genau = 1.0e-16;
    constexpr double pi = 3.14159265358979323846;
    constexpr double c = 2.506628274631000502;  // sqrt(2 pi)
    constexpr double c2 = 1.253314137315500251; // sqrt(pi / 2)
    constexpr double pi2 = pi * pi;
    constexpr double pi4 = pi2 * pi2;
    const double wurzelN = std::sqrt(static_cast<double>(n));
    const auto nd = static_cast<double>(n);
    const double z = wurzelN * x;
    const double z2 = z * z;
    const double z4 = z2 * z2;
    const double z6 = z4 * z2;
    const double w = pi2 / (2.0 * z2);
    // sum over j of f(t) exp(-t² w) with t = j + 1/2 (ab 0) or t = j (ab 1).
    auto reihe = [&](int ab, double halb, auto f) {
        double summe = 0.0;
        for (int j = ab; j <= jMax; ++j) {
            const double t = j + halb;
            const double glied = f(t * t) * std::exp(-t * t * w);
            summe += glied;
            if (std::abs(glied) <= genau * std::abs(summe)) {
                break;
            }
        }
        return summe;
    };
    double p = reihe(0, 0.5, [](double) { return 1.0; }) * c / z;
    p += reihe(0, 0.5, [&](double t2) { return pi2 * t2 - z2; }) * c2 / (wurzelN * 3.0 * z4);
    p += reihe(0, 0.5,
               [&](double t2) {
                   return 6.0 * z6 + 2.0 * z4 + pi2 * (2.0 * z4 - 5.0 * z2) * t2 +
                          pi4 * (1.0 - 2.0 * z2) * t2 * t2;
               }) *
         c2 / (nd * 36.0 * z * z6);
    p -= reihe(1, 0.0, [&](double t2) { return pi2 * t2; }) * c2 / (nd * 18.0 * z * z2);
    p += reihe(0, 0.5,
               [&](double t2) {
                   return -30.0 * z6 - 90.0 * z6 * z2 + pi2 * (135.0 * z4 - 96.0 * z6) * t2 +
                          pi4 * (212.0 * z4 - 60.0 * z2) * t2 * t2 +
                          pi2 * pi4 * t2 * t2 * t2 * (5.0 - 30.0 * z2);
               }) *
         c2 / (wurzelN * nd * 3240.0 * z4 * z6);
    p += reihe(1, 0.0, [&](double t2) { return 3.0 * pi2 * t2 * z2 - pi4 * t2 * t2; }) * c2 /
         (wurzelN * nd * 108.0 * z6);
    return p;
}

double kolmogorovSmirnovEinseitig(int n, double d) {
    if (d <= 0.0) {
        return 1.0;
    }
    if (d >= 1.0) {
        return 0.0;
    }
    // P(D+ >= d) = d * sum_{j=0}^{floor(n(1-d))} C(n,j) (1-d-j/n)^(n-j) (d+j/n)^(j-1).
    const auto nd = static_cast<double>(n);
    const auto letztes = static_cast<int>(std::floor(nd * (1.0 - d)));
    const double lgN = std::lgamma(nd + 1.0);
    std::vector<double> logGlied;
    logGlied.reserve(static_cast<std::size_t>(letztes) + 1);
    double groesstes = -std::numeric_limits<double>::infinity();
    for (int j = 0; j <= letztes; ++j) {
        const double links = ((nd - j) - nd * d) / nd; // 1 - d - j/n
        if (links <= 0.0) {
            break;
        }
        const double g = lgN - std::lgamma(j + 1.0) - std::lgamma(nd - j + 1.0) +
                         (nd - j) * std::log(links) + (j - 1.0) * std::log(d + j / nd);
        logGlied.push_back(g);
        groesstes = std::max(groesstes, g);
    }
    double summe = 0.0;
    for (const double g : logGlied) {
        summe += std::exp(g - groesstes);
    }
    return begrenzt(d * summe * std::exp(groesstes));
}

PWert kolmogorovSmirnovRechts(int n, double d, const Steuerung& steuerung) {
    if (n <= 0 || d <= 0.5 / n) {
        return {1.0, "exakt"};
    }
    if (d >= 1.0) {
        return {0.0, "exakt"};
    }
    const double s = d * d * n;
    if (s >= 3.0 || d >= 0.5) {
        return {begrenzt(2.0 * kolmogorovSmirnovEinseitig(n, d)), "exakt"};
    }
    if (n * d <= 100.0 && n < 4000) {
        return {static_cast<double>(1.0L - durbin(n, d, steuerung)), "exakt"};
    }
    return {begrenzt(1.0 - pelzGood(n, d)), "asymptotisch"};
}

double kolmogorovSmirnovVerteilung(int n, double d) {
    return 1.0 - kolmogorovSmirnovRechts(n, d).p;
}

double kolmogorovSmirnov(std::span<const double> sortiert) {
    const auto n = static_cast<double>(sortiert.size());
    double d = 0.0;
    for (std::size_t i = 0; i < sortiert.size(); ++i) {
        const double u = sortiert[i];
        d = std::max({d, (static_cast<double>(i) + 1.0) / n - u, u - static_cast<double>(i) / n});
    }
    return d;
}

} // namespace tyvarin::statistik
