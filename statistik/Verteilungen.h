#pragma once

#include <span>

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

// Distribution function of the Anderson–Darling statistic A² of n uniforms
// (Marsaglia and Marsaglia, "Evaluating the Anderson–Darling distribution",
// 2004: the limit distribution by their fitted approximations, then their
// correction for finite n).
double andersonDarlingVerteilung(double n, double z);

// A² of sorted values in [0, 1]; values closer than 2^-53 to 0 or 1 are
// clamped, so that a value 0 or 1 gives a large finite statistic.
double andersonDarling(std::span<const double> sortiert);

// Distribution function P(D_n < d) of the two-sided Kolmogorov–Smirnov
// statistic, exact (Marsaglia, Tsang and Wang, "Evaluating Kolmogorov's
// distribution", 2003) up to their limit where the asymptotic form is as
// accurate as the double result.
double kolmogorovSmirnovVerteilung(int n, double d);

// D_n of sorted values in [0, 1] against the uniform distribution.
double kolmogorovSmirnov(std::span<const double> sortiert);

} // namespace tyvarin::statistik
