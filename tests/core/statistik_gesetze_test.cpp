// The laws behind the p-values: far tails of Anderson–Darling and
// Kolmogorov–Smirnov, the exact law of the collision count, the second level by
// sums, and parameters under which a statistic has no law. The reference values
// were computed at 40 to 80 digits (Smirnov's series and sums, Durbin's matrix in
// rational arithmetic) and are pinned here as literals.

#include "statistik/Anzahlgesetz.h"
#include "statistik/Batterie.h"
#include "statistik/Einzeltests.h"
#include "statistik/Strom.h"
#include "statistik/Tests.h"
#include "statistik/Unterricht.h"
#include "statistik/Verteilungen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

using namespace tyvarin;
using namespace tyvarin::statistik;

namespace {

// The generator of faults 2 and 3: a = 1103515246, b = 12345, M = 2^31, start 777.
GanzGenerator gerade() {
    return {1103515246, 12345, U128{1} << 31U, 777};
}

double relativ(double ist, double soll) {
    return std::abs(ist - soll) / soll;
}

std::size_t nummerVon(const std::string& name) {
    const auto& liste = einzeltests();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i].name == name) {
            return i;
        }
    }
    ADD_FAILURE() << name;
    return 0;
}

TestErgebnis einzeln(const std::string& name, std::vector<double> werte, int N = 1,
                     const Strom& strom = Strom::intern(0.5)) {
    return einzeltest(nummerVon(name), werte, N).lauf(strom, {});
}

} // namespace

TEST(Schwaenze, AndersonDarlingGrenzgesetz) {
    struct Fall {
        double z;
        double tail;
    };
    const std::vector<Fall> faelle = {
        {0.5, 0.74681437353034448443},      {1.0, 0.35726667321401908601},
        {2.492, 0.050022186359607865726},   {10.0, 1.3815035410685864128e-05},
        {36.30, 2.7730912687597141443e-17}, // fault 2's A²
    };
    for (const auto& f : faelle) {
        EXPECT_LT(relativ(andersonDarlingGrenzeRechts(f.z), f.tail), 1e-6) << f.z;
    }
    // Far out the tail is sqrt(3 / (pi z)) e^(-z) (1 + O(1/z)), never a floor.
    const double z = 300.0;
    const double fuehrend = std::sqrt(3.0 / (3.14159265358979 * z)) * std::exp(-z);
    EXPECT_NEAR(andersonDarlingGrenzeRechts(z) / fuehrend, 1.0, 0.01);
    EXPECT_EQ(andersonDarlingGrenzeRechts(11743.5), 0.0);
}

TEST(Schwaenze, AndersonDarlingOhneBodenFuerEndlichesN) {
    // Marsaglia's correction for n = 10^4 used to leave 6.0e-8 whatever A² was.
    for (const double n : {1e4, 2e6}) {
        const double p = andersonDarlingRechts(n, 36.30);
        EXPECT_LT(p, 1e-10) << n;
        EXPECT_LT(relativ(p, 2.7730912687597141443e-17), 1e-3) << n;
        EXPECT_EQ(urteil(p), Urteil::durchgefallen);
    }
    // Inside, the correction is as before: the 95 % point of n = 10 is about 2.5.
    EXPECT_NEAR(andersonDarlingRechts(1e9, 2.492), 0.05, 1e-4);
}

TEST(Schwaenze, KolmogorovSmirnov) {
    struct Fall {
        int n;
        double d;
        double tail;
        const char* gesetz;
    };
    const std::vector<Fall> faelle = {
        // 2 P(D+ >= d) by Smirnov's sum; the first two are the cases where
        // the asymptotic form gave 3.658e-9 and 6.60e-7.
        {1000, 0.1, 3.70368709681772e-9, "exakt"},
        {100, 0.27, 6.26667384122573e-7, "exakt"},
        {100000, 0.01, 4.09327802354926e-9, "exakt"},
        {2000, 0.05, 8.74309579589504e-5, "exakt"},
        {10, 0.9, 2.0e-10, "exakt"}, // 2 (1 - d)^n
        // Durbin's matrix.
        {100, 0.15, 0.019839242125646, "exakt"},
        {400, 0.06, 0.107771268146838, "exakt"},
        {10, 0.274, 0.371520384543496, "exakt"},
    };
    for (const auto& f : faelle) {
        const PWert p = kolmogorovSmirnovRechts(f.n, f.d);
        EXPECT_LT(relativ(p.p, f.tail), 1e-6) << f.n << " " << f.d;
        EXPECT_EQ(p.gesetz, f.gesetz);
    }
    // Large n near the middle: Pelz and Good's series, against the matrix (an
    // independent method, 0.39043921240 for n = 10^4, d = 0.009).
    const PWert gross = kolmogorovSmirnovRechts(10000, 0.009);
    EXPECT_EQ(gross.gesetz, "asymptotisch");
    EXPECT_LT(relativ(gross.p, 0.390439212405), 1e-7);
}

TEST(Schwaenze, KolmogorovSmirnovLaesstSichAbbrechen) {
    std::atomic<bool> abbrechen{true};
    Steuerung steuerung;
    steuerung.abbrechen = &abbrechen;
    EXPECT_THROW(kolmogorovSmirnovRechts(3000, 0.03, steuerung), Abgebrochen);
}

TEST(Kollisionen, ExaktesGesetzWieKnuthsTafel) {
    // Knuth, vol. 2, §3.3.2 I: n = 2^14 points in m = 2^20 cells.
    const Anzahlgesetz g = kollisionsGesetz(1 << 14, 1 << 20);
    const std::vector<std::pair<int, double>> tafel = {
        {101, .009}, {108, .043}, {119, .244}, {126, .476}, {134, .742}, {145, .946}, {153, .989}};
    for (const auto& [anzahl, p] : tafel) {
        EXPECT_NEAR(g.links(anzahl), p, 0.0005) << anzahl;
    }
    // Its mean and variance are the closed forms, sparse and dense (more points
    // than cells, where Poisson is far off).
    struct Fall {
        std::int64_t n;
        std::uint64_t k;
    };
    for (const Fall f : {Fall{1 << 14, 1 << 20}, Fall{20000, 16384}, Fall{3000, 100}}) {
        const Anzahlgesetz h = kollisionsGesetz(f.n, f.k);
        double summe = 0.0, quadrate = 0.0;
        for (std::size_t i = 0; i < h.w.size(); ++i) {
            const double x = static_cast<double>(h.von) + static_cast<double>(i) - h.mittel();
            summe += h.w[i];
            quadrate += h.w[i] * x * x;
        }
        EXPECT_NEAR(summe, 1.0, 1e-12) << f.n;
        EXPECT_LT(relativ(h.mittel(), kollisionsMittel(f.n, f.k)), 1e-12) << f.n;
        EXPECT_LT(relativ(quadrate, kollisionsVarianz(f.n, f.k)), 1e-9) << f.n;
    }
    // A long computation stops at the cancel flag.
    std::atomic<bool> abbrechen{true};
    Steuerung steuerung;
    steuerung.abbrechen = &abbrechen;
    EXPECT_THROW(kollisionsGesetz(100000, 100000, steuerung), Abgebrochen);
}

TEST(Kollisionen, UrteilNachDemExaktenGesetz) {
    // MINSTD's classroom run has 150 collisions: exact p 0.02578, Poisson 0.02705;
    // at 164 the exact law flags (0.00091), Poisson (0.00102) would not.
    struct Fall {
        double anzahl;
        double p;
        Urteil u;
    };
    for (const Fall f :
         {Fall{150, 0.02578, Urteil::unauffaellig}, Fall{164, 0.00091, Urteil::auffaellig}}) {
        Statistik st;
        st.wert = f.anzahl;
        kollisionenBeurteilen(st, 1 << 14, 1 << 20, 1);
        EXPECT_EQ(st.gesetz, "exakt");
        EXPECT_NEAR(st.p, f.p, 0.000005) << f.anzahl;
        EXPECT_EQ(urteil(st.p), f.u);
        EXPECT_EQ(statistikText({.name = "Anzahl", .gesetz = st.gesetz}), "Anzahl, exakt");
    }
    // Above 10^5 points: Poisson where they are sparse, else normal.
    Statistik duenn{.wert = 2909};
    kollisionenBeurteilen(duenn, 5'000'000, std::uint64_t{1} << 32U, 1);
    EXPECT_EQ(duenn.gesetz, "Poisson");
    Statistik dicht{.wert = 100};
    kollisionenBeurteilen(dicht, 200'000, 400'000, 1);
    EXPECT_EQ(dicht.gesetz, "normal");
    EXPECT_EQ(urteil(dicht.p), Urteil::durchgefallen); // far below the mean of about 42000
}

// The six faults of the statistics and the fuzzer's findings, as a user meets them
// in single tests: a refusal names its condition, no statistic has fewer than one
// degree of freedom, and no generator fails by the law alone.
TEST(Gueltigkeit, UngueltigeParameterWerdenAbgelehnt) {
    struct Fall {
        const char* test;
        std::vector<double> werte;
        int N;
        const char* meldung; // part of the note; the test yields no statistic
    };
    const std::vector<Fall> faelle = {
        {"Geburtstagsabstände", {10000, 0, 4096, 2}, 1, "8·N·λ <= k^(1/4)"},
        {"Geburtstagsabstände", {10000, 0, 262144, 2}, 18, "8·N·λ <= k^(1/4)"},
        {"Gleichverteilung", {5, 0, 2, 5}, 1, "zwei Klassen"},
        {"Serientest", {9, 0, 2}, 1, "zwei Klassen"},
        {"Permutationen", {12, 0, 3}, 1, "zwei Klassen"},
        {"Maximum von t", {9, 0, 2, 5}, 1, "zwei Klassen"},
        {"Hamming-Unabhängigkeit", {20, 20, 10, 300}, 1, "zwei Klassen"}, // before reading
        {"Lücken", {1000, 0, 0.25, 0.25}, 1, "alpha < beta"},
        {"Gewichtsverteilung", {1000, 0, 16, 0.5, 0.5}, 1, "alpha < beta"},
    };
    for (const auto& f : faelle) {
        const TestErgebnis e = einzeln(f.test, f.werte, f.N);
        for (const auto& s : e.statistiken) {
            ADD_FAILURE() << f.test << ": " << s.name << " p = " << s.p;
        }
        EXPECT_NE(e.hinweis.find(f.meldung), std::string::npos) << f.test << ": " << e.hinweis;
    }
    // Just inside the birthday condition the second level runs.
    EXPECT_EQ(einzeln("Geburtstagsabstände", {10000, 0, 262144, 2}, 17).statistiken.size(), 1U);
}

TEST(Gueltigkeit, KeinUrteilAusDemGesetzAllein) {
    // L = 2: C has a single value; it is left out instead of failing every generator.
    const TestErgebnis weg = einzeln("Zufallsweg", {30, 0, 1, 2});
    for (const auto& s : weg.statistiken) {
        EXPECT_NE(s.name, "C");
        EXPECT_GE(s.parameter, 1.0) << s.name;
    }
    EXPECT_NE(weg.hinweis.find("Ohne"), std::string::npos) << weg.hinweis;
    // A mean that cancelled to -4.4e-16 made every generator fail.
    const TestErgebnis k = einzeln("Kollisionen", {3, 0, 1000000007, 2});
    ASSERT_EQ(k.statistiken.size(), 1U);
    EXPECT_GE(k.statistiken[0].parameter, 0.0);
    EXPECT_NE(urteil(k.statistiken[0].p), Urteil::durchgefallen);
    EXPECT_NEAR(kollisionsMittel(3, 1000000007ULL * 1000000007ULL), 3.0 / 1.000000014e18, 1e-30);
}

TEST(Gueltigkeit, LueckentestBehaeltSeineZeile) {
    // A gap longer than n (chance about e^-782): the row stays, p = 0.
    const TestErgebnis e =
        luecken(Strom::linear(gerade()), LueckenParameter{10'000, 0, 0.0, 1.0 / 16.0});
    ASSERT_EQ(e.statistiken.size(), 1U);
    EXPECT_EQ(e.statistiken[0].p, 0.0);
    EXPECT_EQ(urteil(e.statistiken[0].p), Urteil::durchgefallen);
    EXPECT_NE(e.hinweis.find("länger als n"), std::string::npos);
}

TEST(Gueltigkeit, AndersonDarlingFaelltDurch) {
    // Standard parameters, a = 1000000, b = 0, M = 10^9 + 7, start 2024: A² = 36.30,
    // true tail 2.8e-17 (the floor gave 3.0e-10, "auffällig").
    const TestErgebnis e =
        maximumVonT(Strom::linear({1000000, 0, 1000000007, 2024}), MaximumParameter{});
    ASSERT_EQ(e.statistiken.size(), 2U);
    const Statistik& ad = e.statistiken[1];
    EXPECT_NEAR(ad.wert, 36.30, 0.005);
    EXPECT_NEAR(ad.p, 2.8e-17, 0.1e-17);
    EXPECT_EQ(statistikText(ad), "Anderson-Darling, asymptotisch");
    // The classroom case: A² = 11743.5, p far below the double range.
    const TestErgebnis u =
        maximumVonT(Strom::linear(gerade()), MaximumParameter{10'000, 0, 100, 5});
    EXPECT_NEAR(u.statistiken[1].wert, 11743.5, 0.05);
    EXPECT_EQ(urteil(u.statistiken[1].p), Urteil::durchgefallen);
}

TEST(ZweiteStufe, ZaehlendeTestsNachDerSumme) {
    // "intern" passes a second level of N = 1000 (8·N·λ = 455 <= 1448); the KS test
    // of the discrete p-values failed it from N of about 91 on.
    const TestErgebnis g = einzeln("Geburtstagsabstände", {10000, 0, 2097152, 2}, 1000);
    ASSERT_EQ(g.statistiken.size(), 1U) << g.hinweis;
    const Statistik& summe = g.statistiken[0];
    EXPECT_EQ(summe.name, "Summe der Anzahlen");
    EXPECT_EQ(summe.gesetz, "Poisson");
    EXPECT_NEAR(summe.parameter, 1000 * 1e12 / (4.0 * std::pow(2.0, 42)), 1e-9);
    EXPECT_EQ(urteil(summe.p), Urteil::unauffaellig) << summe.wert << " p = " << summe.p;

    const TestErgebnis k = einzeln("Kollisionen", {16384, 0, 1024, 2}, 1000);
    ASSERT_EQ(k.statistiken.size(), 1U);
    EXPECT_EQ(k.statistiken[0].name, "Summe der Anzahlen");
    EXPECT_NEAR(k.statistiken[0].parameter, 1000 * kollisionsMittel(16384, 1 << 20), 1e-6);
    EXPECT_EQ(urteil(k.statistiken[0].p), Urteil::unauffaellig) << k.statistiken[0].p;
}
