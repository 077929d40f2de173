#pragma once

#include "statistik/Ergebnis.h"

#include <span>
#include <string>

namespace tyvarin::statistik {

// Upper tail P(X >= x) of the chi-square distribution with df degrees of freedom.
double chiQuadratRechts(double x, double df);

// Poisson with mean lambda: P(X <= y) and P(X >= y).
double poissonLinks(double y, double lambda);
double poissonRechts(double y, double lambda);

// The reference's two-sided p-value of a discrete statistic from its left
// p-value P(X <= y) and right p-value P(X >= y): the right one where it is the
// smaller, else 1 - pLinks while pLinks < 0.5, else 0.5.
double pDiskret(double pLinks, double pRechts);

// Upper tail of the standard normal distribution.
double normalRechts(double z);

// Distribution function of the Anderson–Darling statistic A² of n uniforms:
// 1 - andersonDarlingRechts(n, z).
double andersonDarlingVerteilung(double n, double z);

// Upper tail P(A² >= z) of the limit law of A² (n -> infinity), computed as the
// tail itself: Smirnov's series for a weighted sum of chi-square variables, whose
// terms fall like exp(-z (16 j² - 1) / 8), so far tails down to the double range
// keep their relative precision. Below z = 0.1 (tail above 0.9999) Marsaglia and
// Marsaglia's fitted formula, whose error there is below 1e-6.
double andersonDarlingGrenzeRechts(double z);

// Upper tail P(A² >= z) for n uniforms: the limit tail with Marsaglia and
// Marsaglia's correction for finite n ("Evaluating the Anderson–Darling
// distribution", 2004), written so that the correction vanishes with the tail
// (their fitted polynomial leaves 6e-4 / n at tail 0, a floor of the p-value).
double andersonDarlingRechts(double n, double z);

// A² of sorted values in [0, 1]; values closer than 2^-53 to 0 or 1 are
// clamped, so that a value 0 or 1 gives a large finite statistic.
double andersonDarling(std::span<const double> sortiert);

// A p-value with the law it was computed by: "exakt", "asymptotisch", …
struct PWert {
    double p = 1.0;
    std::string gesetz;
};

// Upper tail P(D_n >= d) of the two-sided Kolmogorov–Smirnov statistic:
// - where n d² >= 3 or d >= 1/2, 2 P(D+_n >= d) by Smirnov's exact one-sided sum
//   (the chance of crossing both bounds is below 2e-8 of the tail there, and 0
//   from d = 1/2 on); O(n) terms;
// - else where n d <= 100 and n < 4000, Durbin's matrix (Marsaglia, Tsang and
//   Wang, 2003) in long double, at most about a second; the tail is above 0.005,
//   so 1 - P(D_n < d) keeps its digits;
// - else the asymptotic series of Pelz and Good (1976) to the order 1/n^(3/2).
// The matrix power checks `steuerung` between products.
PWert kolmogorovSmirnovRechts(int n, double d, const Steuerung& steuerung = {});

// Pelz and Good's asymptotic series of P(D_n < d), for large n.
double pelzGood(int n, double x);

// P(D+_n >= d) by Smirnov's (Birnbaum and Tingey's) exact sum, in logarithms.
double kolmogorovSmirnovEinseitig(int n, double d);

// Distribution function P(D_n < d): 1 - kolmogorovSmirnovRechts(n, d).
double kolmogorovSmirnovVerteilung(int n, double d);

// D_n of sorted values in [0, 1] against the uniform distribution.
double kolmogorovSmirnov(std::span<const double> sortiert);

} // namespace tyvarin::statistik
