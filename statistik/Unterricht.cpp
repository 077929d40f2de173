/*
 * Runs five of the classic teaching tests (equal distribution, pairs, orders of groups, runs up
 * and serial correlation), puts them together with the tests of Tests.h into the teaching battery,
 * and lifts any single test to a second level. Each test names its result in anfang. It refuses
 * bad parameters with a hint and an otherwise empty result, builds its classes and reads its
 * values through one Leser sized to the count it needs. It records how many values it read in
 * gelesen. zweiteStufe relies on that count to move a copy of the stream past each repetition
 * before running the next one, and then combines the repetitions' statistics.
 */
#include "statistik/Unterricht.h"

#include "statistik/Batterie.h"

#include "statistik/Anzahlgesetz.h"
#include "statistik/Klassen.h"
#include "statistik/Leser.h"
#include "statistik/Tests.h"
#include "statistik/Verteilungen.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tyvarin::statistik {

namespace {

using Zaehler = std::vector<std::int64_t>;

// Turns a signed index into a vector subscript; it does not check the sign.
std::size_t idx(long long i) {
    return static_cast<std::size_t>(i);
}

// Where the test reads more bits per value than the generator yields, a hint is left but the test
// still runs; bits 0 never sets the hint.
TestErgebnis anfang(const std::string& test, const Strom& strom, int bits) {
    TestErgebnis e;
    e.test = test;
    if (bits > strom.bits()) {
        e.hinweis = "Der Generator liefert nur " + std::to_string(strom.bits()) +
                    " Bits, der Test liest " + std::to_string(bits) + ".";
    }
    return e;
}

// Bits read per value are r dropped plus the least b with 2^b >= d. For example r = 0 and d = 100
// give 7 (2^7 = 128), while d <= 1 adds nothing.
int bitsFuer(int r, long long d) {
    int b = 0;
    while ((1LL << b) < d) {
        ++b;
    }
    return r + b;
}

// Where equal classes merge into one: a chi-square needs at least one degree of freedom.
const std::string zuWenig =
    "Zu wenige Werte für zwei Klassen mit je mindestens 10 erwarteten (n zu klein).";

// Equal classes 0..d-1 expecting `je` each.
Klassen gleicheKlassen(long d, double je) {
    // Passes d equal expectations over the range 0..d-1 to Klassen, whose freiheitsgrade each
    // caller checks before reading anything.
    return Klassen(std::vector<double>(idx(d), je), 0, d - 1);
}

} // namespace

TestErgebnis gleichverteilung(const Strom& strom, const GleichverteilungParameter& p,
                              const Steuerung& steuerung) {
    const std::string name = "Gleichverteilung";
    TestErgebnis e = anfang(name, strom, bitsFuer(p.r, p.d));
    if (p.d < 2 || p.n < 1 || p.nKs < 1) {
        e.hinweis = "Es muss d >= 2, n >= 1 und n(KS) >= 1 sein.";
        return e;
    }
    // Each class expects n/d values; for example n = 10'000 and d = 100 give 100 each.
    const Klassen klassen = gleicheKlassen(p.d, static_cast<double>(p.n) / p.d);
    if (klassen.freiheitsgrade() < 1) {
        e.hinweis = zuWenig;
        return e;
    }
    // One reader serves both statistics and reads max(n, nKs) values, so the chi-square and KS
    // samples share their leading values rather than coming from separate stretches.
    Leser leser(strom, steuerung, static_cast<std::uint64_t>(std::max<std::int64_t>(p.n, p.nKs)));
    Zaehler zaehler(idx(p.d), 0);
    std::vector<double> ks;
    ks.reserve(idx(p.nKs));
    for (std::int64_t i = 0; i < std::max<std::int64_t>(p.n, p.nKs); ++i) {
        // nachBits already drops the r leading bits, which is why klasseVon below is called with
        // 0.
        const double u = nachBits(leser.naechste(), p.r);
        if (i < p.n) {
            ++zaehler[idx(
                klassen.ort(static_cast<long>(klasseVon(u, 0, static_cast<std::uint64_t>(p.d)))))];
        }
        if (i < p.nKs) {
            ks.push_back(u);
        }
    }
    e.statistiken.push_back(chiQuadratStatistik(name, "Chi-Quadrat", klassen, zaehler));
    std::sort(ks.begin(), ks.end());
    Statistik d;
    d.test = name;
    d.name = "Kolmogorov-Smirnov";
    d.wert = kolmogorovSmirnov(ks);
    d.verteilung = Verteilung::KolmogorovSmirnov;
    d.parameter = static_cast<double>(p.nKs);
    // The p-value comes with the name of the law that gave it, kept in gesetz.
    const PWert ksP = kolmogorovSmirnovRechts(p.nKs, d.wert, steuerung);
    d.p = ksP.p;
    d.gesetz = ksP.gesetz;
    e.statistiken.push_back(d);
    e.gelesen = leser.gelesen();
    return e;
}

TestErgebnis serientest(const Strom& strom, const SerienParameter& p, const Steuerung& steuerung) {
    const std::string name = "Serientest";
    TestErgebnis e = anfang(name, strom, bitsFuer(p.r, p.d));
    // With d capped at 4096 there are at most d² = 16'777'216 cells, which fit the counter vector
    // and a long.
    if (p.d < 2 || p.d > 4096 || p.n < 1) {
        e.hinweis = "Es muss 2 <= d <= 4096 und n >= 1 sein.";
        return e;
    }
    const long zellen = static_cast<long>(p.d) * p.d;
    const Klassen klassen =
        gleicheKlassen(zellen, static_cast<double>(p.n) / static_cast<double>(zellen));
    if (klassen.freiheitsgrade() < 1) {
        e.hinweis = zuWenig;
        return e;
    }
    // Pairs do not overlap: each of the n points takes two fresh values, so 2n values are read in
    // all.
    Leser leser(strom, steuerung, 2 * static_cast<std::uint64_t>(p.n));
    Zaehler zaehler(idx(zellen), 0);
    const auto d = static_cast<std::uint64_t>(p.d);
    for (std::int64_t i = 0; i < p.n; ++i) {
        const auto erste = klasseVon(leser.naechste(), p.r, d);
        const auto zweite = klasseVon(leser.naechste(), p.r, d);
        // The pair (erste, zweite) goes to cell erste·d + zweite, e.g. (2, 3) with d = 4 to cell
        // 11, and then through ort to its merged class.
        ++zaehler[idx(klassen.ort(static_cast<long>(erste * d + zweite)))];
    }
    e.statistiken.push_back(chiQuadratStatistik(name, "Chi-Quadrat", klassen, zaehler));
    e.gelesen = leser.gelesen();
    return e;
}

TestErgebnis permutationen(const Strom& strom, const PermutationsParameter& p,
                           const Steuerung& steuerung) {
    const std::string name = "Permutationen t = " + std::to_string(p.t);
    TestErgebnis e = anfang(name, strom, p.r);
    // Keeping t <= 8 holds t! at 40'320 at most and keeps the group within the eight-slot array.
    if (p.t < 2 || p.t > 8 || p.n < 1) {
        e.hinweis = "Es muss 2 <= t <= 8 und n >= 1 sein.";
        return e;
    }
    long fakultaet = 1;
    for (int i = 2; i <= p.t; ++i) {
        fakultaet *= i;
    }
    const Klassen klassen =
        gleicheKlassen(fakultaet, static_cast<double>(p.n) / static_cast<double>(fakultaet));
    if (klassen.freiheitsgrade() < 1) {
        e.hinweis = zuWenig;
        return e;
    }
    Leser leser(strom, steuerung,
                static_cast<std::uint64_t>(p.n) * static_cast<std::uint64_t>(p.t));
    Zaehler zaehler(idx(fakultaet), 0);
    std::array<double, 8> gruppe{};
    for (std::int64_t i = 0; i < p.n; ++i) {
        for (int j = 0; j < p.t; ++j) {
            gruppe[idx(j)] = nachBits(leser.naechste(), p.r);
        }
        // Knuth's algorithm P: the order as a number in the factorial system.
        long f = 0;
        // For t = 3 and the group (0.5, 0.9, 0.1): at rest 3 the largest is at index 1, so f = 1,
        // and the swap gives (0.5, 0.1, 0.9). At rest 2 the largest is at index 0, so f = 2·1 + 0
        // = 2. f thus covers 0 .. t!-1, one number per order.
        for (int rest = p.t; rest >= 2; --rest) {
            const auto groesste =
                std::max_element(gruppe.begin(), gruppe.begin() + rest) - gruppe.begin();
            f = rest * f + static_cast<long>(groesste);
            // Moving the largest value to slot rest-1 leaves the other rest-1 values in front for
            // the next step.
            std::swap(gruppe[idx(rest - 1)], gruppe[idx(groesste)]);
        }
        ++zaehler[idx(klassen.ort(f))];
    }
    e.statistiken.push_back(chiQuadratStatistik(name, "Chi-Quadrat", klassen, zaehler));
    e.gelesen = leser.gelesen();
    return e;
}

TestErgebnis aufwaertslaeufe(const Strom& strom, const LaeufeParameter& p,
                             const Steuerung& steuerung) {
    const std::string name = "Aufwärtsläufe";
    TestErgebnis e = anfang(name, strom, 0);
    // n >= 7 keeps the divisor n - 6 of V positive.
    if (p.n < 7) {
        e.hinweis = "Es muss n >= 7 sein.";
        return e;
    }
    // Knuth's matrix a(i, j) and probabilities b(i) for run lengths 1 … 5 and 6 or more:
    // the counts of neighbouring runs are not independent.
    static constexpr std::array<std::array<double, 6>, 6> a = {{
        {4529.4, 9044.9, 13568, 18091, 22615, 27892},
        {9044.9, 18097, 27139, 36187, 45234, 55789},
        {13568, 27139, 40721, 54281, 67852, 83685},
        {18091, 36187, 54281, 72414, 90470, 111580},
        {22615, 45234, 67852, 90470, 113262, 139476},
        {27892, 55789, 83685, 111580, 139476, 172860},
    }};
    // The b sum to 1/2, so about n/2 runs are expected among n values, n·b(i) of them of length i.
    static constexpr std::array<double, 6> b = {1.0 / 6,    5.0 / 24,    11.0 / 120,
                                                19.0 / 720, 29.0 / 5040, 1.0 / 840};
    Leser leser(strom, steuerung, static_cast<std::uint64_t>(p.n));
    std::array<std::int64_t, 6> laeufe{};
    double vorher = leser.naechste();
    int laenge = 1;
    // A run grows while each value exceeds the one before it. A value not above it closes the run,
    // counted under min(length, 6), and starts a new run of length 1.
    for (std::int64_t i = 1; i < p.n; ++i) {
        const double u = leser.naechste();
        if (u > vorher) {
            ++laenge;
        } else {
            ++laeufe[idx(std::min(laenge, 6) - 1)];
            laenge = 1;
        }
        vorher = u;
    }
    // The run still open at the end is counted too, so the lengths of all runs add up to n.
    ++laeufe[idx(std::min(laenge, 6) - 1)];
    const auto n = static_cast<double>(p.n);
    // V is the quadratic form of the deviations from n·b with the matrix a, divided by n - 6 and
    // judged as chi-square with 6 degrees of freedom.
    double v = 0.0;
    for (std::size_t i = 0; i < 6; ++i) {
        for (std::size_t j = 0; j < 6; ++j) {
            v += (static_cast<double>(laeufe[i]) - n * b[i]) *
                 (static_cast<double>(laeufe[j]) - n * b[j]) * a[i][j];
        }
    }
    Statistik st;
    st.test = name;
    st.name = "V";
    st.wert = v / (n - 6.0);
    st.verteilung = Verteilung::ChiQuadrat;
    st.gesetz = "asymptotisch";
    st.parameter = 6;
    st.p = chiQuadratRechts(st.wert, 6);
    for (std::size_t i = 0; i < 6; ++i) {
        // The table rows give lengths 1..6, observed against expected; the sixth row has -1 as its
        // upper end, standing for "6 or more".
        st.klassen.push_back({static_cast<long long>(i) + 1,
                              i == 5 ? -1 : static_cast<long long>(i) + 1,
                              static_cast<double>(laeufe[i]), n * b[i]});
    }
    e.statistiken.push_back(st);
    e.gelesen = leser.gelesen();
    return e;
}

TestErgebnis serielleKorrelation(const Strom& strom, const KorrelationsParameter& p,
                                 const Steuerung& steuerung) {
    const std::string name = "Serielle Korrelation";
    TestErgebnis e = anfang(name, strom, 0);
    // n >= 3 keeps n - 1 and the root of n - 2 above zero in the standardization.
    if (p.n < 3) {
        e.hinweis = "Es muss n >= 3 sein.";
        return e;
    }
    Leser leser(strom, steuerung, static_cast<std::uint64_t>(p.n));
    const double erste = leser.naechste();
    // The first value is kept so the circle can close: the last product pairs the final value with
    // it.
    double vorher = erste, summe = erste, quadrate = erste * erste, produkte = 0.0;
    for (std::int64_t i = 1; i < p.n; ++i) {
        const double u = leser.naechste();
        produkte += vorher * u;
        summe += u;
        quadrate += u * u;
        vorher = u;
    }
    produkte += vorher * erste; // around the end
    const auto n = static_cast<double>(p.n);
    const double nenner = n * quadrate - summe * summe;
    // nenner is zero only when all values are equal, and c is then set to 1.
    const double c = nenner != 0.0 ? (n * produkte - summe * summe) / nenner : 1.0;
    // c is standardized with mean -1/(n-1) and spread n/((n-1)·sqrt(n-2)); for example n = 3 gives
    // -0.5 and 1.5.
    const double mittel = -1.0 / (n - 1.0);
    const double streuung = n / ((n - 1.0) * std::sqrt(n - 2.0));
    Statistik st;
    st.test = name;
    st.name = "Normal";
    st.wert = (c - mittel) / streuung;
    st.verteilung = Verteilung::Normal;
    st.gesetz = "normal";
    st.parameter = 0;
    st.p = normalRechts(st.wert);
    e.statistiken.push_back(st);
    e.gelesen = leser.gelesen();
    return e;
}

// Some tests appear more than once with other parameters. The second birthday run has n = 10'000,
// d = 2^12 and t = 3, so d^t = 2^36 and λ = 10^12/(4·2^36) ≈ 3.6, and 8·λ ≈ 29 stays below
// (2^36)^(1/4) = 512.
std::vector<BatterieTest> unterrichtTests() {
    // Shares: the time each test takes, roughly.
    return {
        batterieTest("Gleichverteilung", 1.0, gleichverteilung, unterrichtGleichverteilung),
        batterieTest("Serientest", 2.0, serientest, unterrichtSerien),
        batterieTest("Lücken", 1.6, luecken, unterrichtLuecken),
        batterieTest("Poker", 0.5, poker, unterrichtPoker),
        batterieTest("Sammler", 2.2, sammler, unterrichtSammler),
        batterieTest("Permutationen", 0.4, permutationen, unterrichtPermutationen),
        batterieTest("Permutationen", 1.0, permutationen, PermutationsParameter{24'000, 0, 4}),
        batterieTest("Permutationen", 6.0, permutationen, PermutationsParameter{120'000, 0, 5}),
        batterieTest("Aufwärtsläufe", 1.0, aufwaertslaeufe, unterrichtLaeufe),
        batterieTest("Maximum von t", 0.5, maximumVonT, unterrichtMaximum),
        batterieTest("Kollisionen", 0.3, kollisionen, unterrichtKollisionen),
        batterieTest("Geburtstagsabstände", 0.2, geburtstagsabstaende, unterrichtGeburtstage),
        batterieTest("Geburtstagsabstände", 0.3, geburtstagsabstaende,
                     GeburtstagsParameter{10'000, 0, 1U << 12U, 3}),
        batterieTest("Serielle Korrelation", 1.0, serielleKorrelation, unterrichtKorrelation),
    };
}

std::vector<TestErgebnis> unterrichtBatterie(const Strom& strom, const Steuerung& steuerung) {
    // Builds the list anew on each call and runs every entry on the same stream.
    return testsAusfuehren(unterrichtTests(), strom, steuerung);
}

namespace {

// The second level of a count: the N counts summed and the sum judged by its law
// (the p-values of a discrete count are not uniform, so a test of their
// uniformity fails a sound generator once N is large).
Statistik summeDerAnzahlen(const std::vector<TestErgebnis>& einzelne, std::size_t s,
                           const std::string& test, const Steuerung& steuerung) {
    // Needs at least one repetition whose first result has a statistic at index s; later
    // repetitions that lack it are skipped and not counted in anzahl.
    const Statistik& erste = einzelne.front().statistiken[s];
    Statistik st;
    st.test = test;
    st.name = "Summe der Anzahlen";
    int anzahl = 0;
    for (const auto& e : einzelne) {
        if (s < e.statistiken.size()) {
            st.wert += e.statistiken[s].wert;
            ++anzahl;
        }
    }
    // The first repetition's summeBeurteilen judges the sum of anzahl counts and fills in the rest
    // of st.
    erste.summeBeurteilen(st, anzahl, steuerung);
    // The single table row holds the sum, cut to an integer for its bounds, against st.parameter
    // as summeBeurteilen left it.
    st.klassen = {
        {static_cast<long long>(st.wert), static_cast<long long>(st.wert), st.wert, st.parameter}};
    return st;
}

} // namespace

TestErgebnis zweiteStufe(const EinzelTest& test, const Strom& strom, int wiederholungen,
                         const Steuerung& steuerung) {
    TestErgebnis gesamt;
    // For N < 1 nothing runs, and the result carries only the hint, without a test name.
    if (wiederholungen < 1) {
        gesamt.hinweis = "Es muss N >= 1 sein.";
        return gesamt;
    }
    std::vector<TestErgebnis> einzelne;
    std::uint64_t gelesen = 0;
    // Each repetition reads on where the last one stopped: the stream goes on by the
    // numbers it read, instead of skipping again from the start.
    Strom weiter = strom;
    for (int i = 0; i < wiederholungen; ++i) {
        if (i > 0) {
            // Repetition i thus starts right after all the values read by repetitions 0..i-1.
            weiter.ueberspringen(einzelne.back().gelesen);
        }
        const Strom& stueck = weiter;
        // Each repetition gets its own control: the cancel flag is shared, while progress is
        // rescaled.
        Steuerung teil;
        teil.abbrechen = steuerung.abbrechen;
        if (steuerung.fortschritt) {
            // Progress x of repetition i becomes (i + x)/N overall; for example N = 4, i = 2 and x
            // = 0.5 give 0.625.
            teil.fortschritt = [&steuerung, i, wiederholungen](double x) {
                steuerung.fortschritt((i + x) / wiederholungen);
            };
        }
        einzelne.push_back(test(stueck, teil));
        gelesen += einzelne.back().gelesen;
    }
    // Name and hint come from the first repetition only, while gelesen is the total over all
    // repetitions.
    gesamt.test = einzelne.front().test + " (2. Stufe, N = " + std::to_string(wiederholungen) + ")";
    gesamt.hinweis = einzelne.front().hinweis;
    gesamt.gelesen = gelesen;
    // The first repetition decides which statistics exist and how each is combined. Counts with
    // summeBeurteilen are summed, and every other statistic is judged by the KS distance of its
    // sorted p-values from the uniform law.
    for (std::size_t s = 0; s < einzelne.front().statistiken.size(); ++s) {
        const Statistik& erste = einzelne.front().statistiken[s];
        if (erste.summeBeurteilen) {
            gesamt.statistiken.push_back(summeDerAnzahlen(einzelne, s, gesamt.test, steuerung));
            continue;
        }
        std::vector<double> p;
        for (const auto& e : einzelne) {
            if (s < e.statistiken.size()) {
                p.push_back(e.statistiken[s].p);
            }
        }
        std::sort(p.begin(), p.end());
        Statistik st;
        st.test = gesamt.test;
        st.name = erste.name + " (KS der p-Werte)";
        st.wert = kolmogorovSmirnov(p);
        st.verteilung = Verteilung::KolmogorovSmirnov;
        st.parameter = static_cast<double>(p.size());
        const PWert ksP = kolmogorovSmirnovRechts(static_cast<int>(p.size()), st.wert, steuerung);
        st.p = ksP.p;
        st.gesetz = ksP.gesetz;
        // The p-values themselves, as the table of this statistic.
        for (std::size_t i = 0; i < p.size(); ++i) {
            // The expected value for the i-th of m sorted p-values is the midpoint (i + 0.5)/m;
            // for example m = 4 gives 0.125, 0.375, 0.625 and 0.875.
            st.klassen.push_back({static_cast<long long>(i), static_cast<long long>(i), p[i],
                                  (static_cast<double>(i) + 0.5) / static_cast<double>(p.size())});
        }
        gesamt.statistiken.push_back(std::move(st));
    }
    return gesamt;
}

} // namespace tyvarin::statistik
