#include "statistik/Verteilungen.h"

#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
#include <cmath>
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
// fitted approximations: below 2 and from 2 on; their error is below 2e-6.
double andersonDarlingGrenze(double z) {
    if (z < 2.0) {
        return std::exp(-1.2337141 / z) / std::sqrt(z) *
               (2.00012 +
                (0.247105 - (0.0649821 - (0.0347962 - (0.011672 - 0.00168691 * z) * z) * z) * z) *
                    z);
    }
    return std::exp(-std::exp(
        1.0776 - (2.30695 - (0.43424 - (0.082433 - (0.008056 - 0.0003146 * z) * z) * z) * z) * z));
}

// Their correction of the limit value x for a sample of n, in three pieces of x.
double andersonDarlingKorrektur(double n, double x) {
    if (x > 0.8) {
        return (-130.2137 +
                (745.2337 - (1705.091 - (1950.646 - (1116.360 - 255.7844 * x) * x) * x) * x) * x) /
               n;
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

} // namespace

double andersonDarlingVerteilung(double n, double z) {
    if (z <= 0.0) {
        return 0.0;
    }
    const double x = andersonDarlingGrenze(z);
    return std::clamp(x + andersonDarlingKorrektur(n, x), 0.0, 1.0);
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

double kolmogorovSmirnovVerteilung(int n, double d) {
    if (n <= 0 || d <= 0.5 / n) {
        return 0.0;
    }
    if (d >= 1.0) {
        return 1.0;
    }
    const double s = d * d * n;
    // Where the asymptotic form is as good as the exact one (their limit).
    if (s > 7.24 || (s > 3.76 && n > 99)) {
        return 1.0 - 2.0 * std::exp(-(2.000071 + 0.331 / std::sqrt(n) + 1.409 / n) * s);
    }
    // Durbin's matrix H of order m = 2k - 1 with k - h = n*d, raised to the power n.
    const int k = static_cast<int>(n * d) + 1;
    const int m = 2 * k - 1;
    const double h = k - n * d;
    const auto um = static_cast<std::size_t>(m);
    std::vector<double> matrix(um * um, 0.0);
    auto feld = [um](std::vector<double>& a, int i, int j) -> double& {
        return a[static_cast<std::size_t>(i) * um + static_cast<std::size_t>(j)];
    };
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            feld(matrix, i, j) = i - j + 1 >= 0 ? 1.0 : 0.0;
        }
    }
    for (int i = 0; i < m; ++i) {
        feld(matrix, i, 0) -= std::pow(h, i + 1);
        feld(matrix, m - 1, i) -= std::pow(h, m - i);
    }
    if (2.0 * h - 1.0 > 0.0) {
        feld(matrix, m - 1, 0) += std::pow(2.0 * h - 1.0, m);
    }
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            double fakultaet = 1.0;
            for (int g = 2; g <= i - j + 1; ++g) {
                fakultaet *= g;
            }
            if (i - j + 1 > 0) {
                feld(matrix, i, j) /= fakultaet;
            }
        }
    }
    // matrix^n by squaring; the entries grow, so a power of two is kept aside.
    auto produkt = [&](const std::vector<double>& a, const std::vector<double>& b) {
        std::vector<double> c(um * um, 0.0);
        for (std::size_t i = 0; i < um; ++i) {
            for (std::size_t l = 0; l < um; ++l) {
                const double ail = a[i * um + l];
                for (std::size_t j = 0; j < um; ++j) {
                    c[i * um + j] += ail * b[l * um + j];
                }
            }
        }
        return c;
    };
    auto skalieren = [&](std::vector<double>& a, int& exponent) {
        const double mitte =
            a[static_cast<std::size_t>(k - 1) * um + static_cast<std::size_t>(k - 1)];
        if (mitte > 0x1p400) {
            for (double& v : a) {
                v = std::ldexp(v, -400);
            }
            exponent += 400;
        }
    };
    std::vector<double> ergebnis(um * um, 0.0);
    for (std::size_t i = 0; i < um; ++i) {
        ergebnis[i * um + i] = 1.0;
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
    double wert = ergebnis[static_cast<std::size_t>(k - 1) * um + static_cast<std::size_t>(k - 1)];
    for (int i = 1; i <= n; ++i) {
        wert = wert * i / n;
        if (wert < 0x1p-400) {
            wert = std::ldexp(wert, 400);
            expErgebnis -= 400;
        }
    }
    return std::clamp(std::ldexp(wert, expErgebnis), 0.0, 1.0);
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
