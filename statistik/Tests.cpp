/*
 * Runs ten statistical tests on a Strom: birthday spacings, collisions, gaps, poker, coupon
 * collector, maximum of t, weight distribution, binary matrix rank, Hamming independence and
 * random walk. Each test follows the same path. ergebnisAnfang sets a note on the bits read, a
 * parameter check may replace that note and return without reading, and the expected counts go to
 * Klassen. A Leser, built from the stream, the control and the count of values to read, then
 * supplies the numbers. The counts become a chi-square or Poisson Statistik, and e.gelesen records
 * how many values the Leser gave.
 */
#include "statistik/Tests.h"

#include "statistik/Anzahlgesetz.h"
#include "statistik/Klassen.h"
#include "statistik/Leser.h"
#include "statistik/LineareTests.h"
#include "statistik/Sortieren.h"
#include "statistik/Speicher.h"
#include "statistik/Verteilungen.h"
#include "statistik/Weg.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace tyvarin::statistik {

namespace {

using Zaehler = std::vector<std::int64_t>;

// A plain cast, so callers pass only non-negative values; a negative one would become a huge
// index.
std::size_t idx(long long i) {
    return static_cast<std::size_t>(i);
}

// Bits of u a test reads: r dropped plus those of d classes.
int gelesenBits(int r, std::uint64_t d) {
    // bit_width(d - 1) is the number of bits that tell d classes apart: d = 64 gives 6, d = 65
    // gives 7. With r = 2 and d = 64 the test reads 8 bits.
    return r + static_cast<int>(std::bit_width(d - 1));
}

// The note stays empty while the test reads no more bits than the generator fills. For M = 2^31
// the stream has 31 bits, so a test reading 32 gets the German sentence.
std::string bitsHinweis(const Strom& strom, int bits) {
    if (bits <= strom.bits()) {
        return "";
    }
    return "Der Generator liefert nur " + std::to_string(strom.bits()) + " Bits, der Test liest " +
           std::to_string(bits) + ".";
}

// Every test begins here, so the bits note is set even for a test that later refuses; a parameter
// error then overwrites hinweis with its own message.
TestErgebnis ergebnisAnfang(const std::string& test, const Strom& strom, int bits) {
    TestErgebnis e;
    e.test = test;
    e.hinweis = bitsHinweis(strom, bits);
    return e;
}

// The observed count is both the value and the single class row, with the Poisson mean as its
// expectation. The p-value combines the left and right tails of the discrete law.
Statistik poissonStatistik(const std::string& test, const std::string& name, double anzahl,
                           double mittel) {
    Statistik st;
    st.test = test;
    st.name = name;
    st.wert = anzahl;
    st.verteilung = Verteilung::Poisson;
    st.parameter = mittel;
    st.gesetz = "Poisson";
    st.p = pDiskret(poissonLinks(anzahl, mittel), poissonRechts(anzahl, mittel));
    st.klassen = {{static_cast<long long>(anzahl), static_cast<long long>(anzahl), anzahl, mittel}};
    return st;
}

// Cell numbers of n points of t values among d each (Horner: the first value highest).
Feld<std::uint64_t> zellen(Leser& leser, std::int64_t n, int r, std::uint64_t d, int t) {
    // Each point uses t consecutive numbers. It stays below d^t, which fits in 64 bits wherever
    // the caller's potenz check passed.
    Feld<std::uint64_t> zelle(idx(n));
    std::uint64_t* ziel = zelle.daten.get();
    std::uint64_t wert = 0;
    int j = 0;
    leser.fuer(static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(t), [&](double u) {
        // Horner step: with d = 4 and classes 1, 2, 3 the cell is ((0·4 + 1)·4 + 2)·4 + 3 = 27.
        // wert and j reset after t values, so points never share numbers.
        wert = wert * d + klasseVon(u, r, d);
        if (++j == t) {
            *ziel++ = wert;
            wert = 0;
            j = 0;
        }
    });
    return zelle;
}

// d^t, or 0 where it exceeds 2^64 - 1.
std::uint64_t potenz(std::uint64_t d, int t) {
    // The 128-bit accumulator keeps k·d exact, because k <= 2^64 - 1 and d < 2^64 before each
    // product. t = 0 gives 1. d = 0 with t >= 1 gives 0, which callers also reject.
    U128 k = 1;
    for (int j = 0; j < t; ++j) {
        // d = 2^16, t = 4 reaches 2^64 on the last step and returns 0.
        k *= d;
        if (k > std::numeric_limits<std::uint64_t>::max()) {
            return 0;
        }
    }
    return static_cast<std::uint64_t>(k);
}

// Number of 1 bits by a table of 16-bit pieces: without a CPU flag the compiler's
// popcount is a library call, slower than the table for the tests' 10-bit values.
// The table is made by the compiler, so the lookup needs no guard.
constexpr auto einsTabelle = [] {
    // Built at compile time: t[i] = t[i/2] + (i & 1), so t[6] = t[3] + 0 = t[1] + 1 = 2.
    std::array<std::uint8_t, std::size_t{1} << 16U> t{};
    for (std::size_t i = 1; i < t.size(); ++i) {
        t[i] = static_cast<std::uint8_t>(t[i >> 1U] + (i & 1U));
    }
    return t;
}();

// Adds the table entry of each 16-bit piece. The loop stops as soon as the remaining high bits are
// zero, so a 10-bit value costs one lookup.
inline int einsBits(std::uint64_t x) {
    int anzahl = 0;
    for (; x != 0; x >>= 16U) {
        anzahl += einsTabelle[x & 0xFFFFU];
    }
    return anzahl;
}

int bitsVonWert(std::uint64_t k) {
    // The bits needed for the values 0 … k - 1: k = 2^32 gives 32, k = 1 gives 0. k = 0 stands for
    // 2^64 and gives 64.
    return k == 0 ? 64 : static_cast<int>(std::bit_width(k - 1));
}

// A number for a message, six significant digits, without the C locale.
std::string zahlText(double v) {
    std::array<char, 32> puffer{};
    // A six-digit double in general form needs far fewer than 32 characters, so the error code is
    // dropped and the text ends at the returned pointer.
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), v,
                                              std::chars_format::general, 6);
    (void)fehler;
    return {puffer.data(), ende};
}

// Bits of u a test of the interval [alpha, alpha + breite) reads; r alone where the
// interval is empty (the test then refuses to run).
int intervallBits(int r, double breite) {
    if (!(breite > 0.0 && breite <= 1.0)) {
        return r;
    }
    // The bits that resolve an interval of this width: breite = 0.25 gives r + 2, and 0.3 gives r
    // + ceil(1.74) = r + 2. The negated test also sends NaN to r.
    return r + static_cast<int>(std::ceil(-std::log2(breite)));
}

} // namespace

// Gaussian elimination over GF(2), with each row one 64-bit word and columns taken from bit 63
// down. The rows are reduced in place, so the caller's span is overwritten. Rows {0b11, 0b01,
// 0b10} give pivot 0b11 at bit 1, which turns 0b10 into 0b01. Then 0b01 is the pivot at bit 0,
// which clears the last row, so the rank is 2.
int rangGF2(std::span<std::uint64_t> zeilen) {
    int rang = 0;
    const std::size_t anzahl = zeilen.size();
    // The OR of all rows skips at once every column that is zero in every row.
    std::uint64_t spalten = 0;
    for (const std::uint64_t z : zeilen) {
        spalten |= z;
    }
    // The rank can't exceed the row count, so the search stops once every row holds a pivot. Rows
    // above the pivot are never cleared, since only the number of pivots counts.
    for (int spalte = 63; spalte >= 0 && idx(rang) < anzahl; --spalte) {
        const auto s = static_cast<unsigned>(spalte);
        if (((spalten >> s) & 1U) == 0) {
            continue;
        }
        std::size_t pivot = idx(rang);
        while (pivot < anzahl && ((zeilen[pivot] >> s) & 1U) == 0) {
            ++pivot;
        }
        if (pivot == anzahl) {
            continue;
        }
        std::swap(zeilen[idx(rang)], zeilen[pivot]);
        // Without a branch per row: the pivot row masked by the row's bit.
        const std::uint64_t zeile = zeilen[idx(rang)];
        for (std::size_t i = idx(rang) + 1; i < anzahl; ++i) {
            // 0 - bit is all ones when row i has the pivot column set and 0 otherwise, so the XOR
            // applies only where it should.
            zeilen[i] ^= zeile & (0 - ((zeilen[i] >> s) & 1U));
        }
        ++rang;
    }
    return rang;
}

// The spacings between n sorted birthdays in k = d^t days. The count of repeated spacings is
// judged as Poisson with mean λ = n³/(4k).
TestErgebnis geburtstagsabstaende(const Strom& strom, const GeburtstagsParameter& p,
                                  const Steuerung& steuerung) {
    const std::string name = "Geburtstagsabstände";
    const std::uint64_t k = potenz(p.d, p.t);
    TestErgebnis e = ergebnisAnfang(name, strom, gelesenBits(p.r, p.d));
    // n < 2 leaves no spacing to repeat.
    if (k == 0 || p.n < 2) {
        e.hinweis = "d^t ist größer als 2^64 - 1 oder n < 2: der Test läuft nicht.";
        return e;
    }
    const auto n = static_cast<double>(p.n);
    // n = 1000 and k = 2^30 give λ = 10^9 / (4·1.074·10^9) ≈ 0.233.
    const double lambda = n * n / static_cast<double>(k) * (n / 4.0);
    // The count is Poisson only while the spacings are nearly all different: the
    // reference's condition, with N the repetitions of a second level.
    const double grenze = std::sqrt(std::sqrt(static_cast<double>(k)));
    // For N = 1 the example gives 8·λ ≈ 1.86, well within k^(1/4) = 2^7.5 ≈ 181, so the test runs.
    const double wert = 8.0 * std::max(p.wiederholungen, 1) * lambda;
    if (wert > grenze) {
        e.hinweis = "Es muss 8·N·λ <= k^(1/4) sein (λ = n³/(4k), k = d^t, N Wiederholungen), "
                    "sonst ist die Anzahl nicht Poisson-verteilt; hier ist 8·N·λ = " +
                    zahlText(wert) + " > " + zahlText(grenze) + ".";
        return e;
    }
    Leser leser(strom, steuerung,
                static_cast<std::uint64_t>(p.n) * static_cast<std::uint64_t>(p.t));
    Feld<std::uint64_t> tageFeld = zellen(leser, p.n, p.r, p.d, p.t);
    Feld<std::uint64_t> hilfFeld(tageFeld.groesse);
    const auto tage = tageFeld.span();
    const auto hilf = hilfFeld.span();
    leser.pruefen();
    // Sorts on just the bits of k values. The helper buffer is free again afterwards and is reused
    // for the spacings.
    radixSortieren(tage, hilf, bitsVonWert(k));
    leser.pruefen();
    // The spacings between neighbours; the last one goes around the end to the first.
    const auto abstand = hilf;
    // Computed before the loop overwrites nothing it needs. With k = 100 and days 5, 40, 90 the
    // spacings are 35, 50 and 100 - 90 + 5 = 15.
    const std::uint64_t letzter = k - tage.back() + tage.front();
    for (std::size_t j = 0; j + 1 < tage.size(); ++j) {
        abstand[j] = tage[j + 1] - tage[j];
    }
    abstand.back() = letzter;
    // The days are no longer needed, so they serve as the buffer. One extra bit is needed because
    // the wrapping spacing reaches k itself when all days are equal, and k = 2^b needs b + 1 bits.
    const std::int64_t gleiche = gleicheNachbarn(abstand, tage, bitsVonWert(k) + 1);
    leser.pruefen();
    Statistik st = poissonStatistik(name, "Poisson", static_cast<double>(gleiche), lambda);
    // Captures λ so that a sum over repeated runs is judged by poissonSummeBeurteilen with this
    // mean and the number of runs.
    st.summeBeurteilen = [lambda](Statistik& summe, int anzahl, const Steuerung&) {
        poissonSummeBeurteilen(summe, lambda, anzahl);
    };
    e.statistiken.push_back(std::move(st));
    e.gelesen = leser.gelesen();
    return e;
}

// The expected number of collisions of n points in k cells: points that land in a cell already
// taken.
double kollisionsMittel(std::int64_t anzahl, std::uint64_t k) {
    const auto n = static_cast<double>(anzahl);
    const auto kd = static_cast<double>(k);
    // With n = k = 1000 the second form gives 1000·((1 - 1/1000)^1000 - 1) + 1000 ≈ 367.7. With n
    // = 100 and k = 10^9 the series is taken instead.
    if (n < 1e-4 * kd) {
        // Far fewer points than cells: the form below cancels to nothing (or below
        // 0); the series sum_{j>=2} (-1)^j C(n, j) / k^(j-1) converges fast.
        double glied = n * (n - 1.0) / (2.0 * kd);
        double summe = 0.0;
        // The series starts at C(n, 2)/k (4.95·10^-6 in the example) and stops after 40 terms or
        // once a term underflows to 0.
        for (int j = 2; j < 40 && glied != 0.0; ++j) {
            summe += glied;
            // Each term follows from the last by the factor -(n - j)/((j + 1)·k). This keeps the
            // terms small without forming binomials.
            glied *= -(n - j) / ((j + 1.0) * kd);
        }
        return std::max(summe, 0.0);
    }
    // n - k + k(1 - 1/k)^n, without the cancellation of that form.
    return n + kd * std::expm1(n * std::log1p(-1.0 / kd));
}

// Counts points whose cell was hit before, and compares that count with kollisionsMittel as
// Poisson.
TestErgebnis kollisionen(const Strom& strom, const KollisionsParameter& p,
                         const Steuerung& steuerung) {
    const std::string name = "Kollisionen";
    const std::uint64_t k = potenz(p.d, p.t);
    TestErgebnis e = ergebnisAnfang(name, strom, gelesenBits(p.r, p.d));
    if (k == 0 || p.n < 1) {
        e.hinweis = "d^t ist größer als 2^64 - 1 oder n < 1: der Test läuft nicht.";
        return e;
    }
    Leser leser(strom, steuerung,
                static_cast<std::uint64_t>(p.n) * static_cast<std::uint64_t>(p.t));
    Feld<std::uint64_t> zellenFeld = zellen(leser, p.n, p.r, p.d, p.t);
    Feld<std::uint64_t> hilf(zellenFeld.groesse);
    const auto zelle = zellenFeld.span();
    // Grouped, the points of one cell stand together. (For n = 5·10^6 in 2^32 cells
    // one pass over 40 MB into buckets that fit the cache is faster than a hash
    // table with a miss per point.)
    leser.pruefen();
    // Groups the cell numbers using hilf and returns the count of equal neighbours, which is the
    // number of collisions.
    const std::int64_t kollision = gleicheNachbarn(zelle, hilf.span(), bitsVonWert(k));
    leser.pruefen();
    Statistik st =
        poissonStatistik(name, "Anzahl", static_cast<double>(kollision), kollisionsMittel(p.n, k));
    kollisionenBeurteilen(st, p.n, k, 1, steuerung);
    e.statistiken.push_back(std::move(st));
    e.gelesen = leser.gelesen();
    return e;
}

// Gap test: the lengths of the runs of values outside [alpha, beta) between values inside, for n
// values inside, in the classes 0 … t where t takes every longer gap.
TestErgebnis luecken(const Strom& strom, const LueckenParameter& p, const Steuerung& steuerung) {
    const std::string name = "Lücken";
    const double breite = p.beta - p.alpha;
    TestErgebnis e = ergebnisAnfang(name, strom, intervallBits(p.r, breite));
    if (!(breite > 0.0 && breite <= 1.0 && p.alpha >= 0.0) || p.n < 1) {
        e.hinweis = "Es muss 0 <= alpha < beta <= 1 und n >= 1 sein.";
        return e;
    }
    // The reference's longest class t: every class expects at least 10 gaps.
    const auto n = static_cast<double>(p.n);
    const double log1mp = std::log1p(-breite);
    // n = 1000 and width 0.5 give log(0.01)/log(0.5) = 6.64, so t = 6. laenge = 1 + 5.64 also
    // gives 6. Width 1 leaves t = 0, and the test refuses.
    int t = breite < 1.0 ? static_cast<int>(std::log(10.0 / n) / log1mp) : 0;
    const int laenge =
        breite < 1.0 ? static_cast<int>(1.0 + std::log(10.0 / (n * breite)) / log1mp) : 0;
    t = std::max(std::min(t, laenge), 0);
    if (t < 1) {
        e.hinweis = "Zu wenige Lücken für eine Klasseneinteilung (n zu klein).";
        return e;
    }
    // A gap of length l has probability p(1 - p)^l with p = breite. For p = 0.5 and n = 1000 this
    // gives 500, 250, …, 15.6 for l = 5.
    std::vector<double> erwartet(idx(t) + 1);
    double faktor = breite * n;
    erwartet[0] = faktor;
    for (int l = 1; l < t; ++l) {
        faktor *= 1.0 - breite;
        erwartet[idx(l)] = faktor;
    }
    // The last class collects all gaps of length t or more: the loop ends with p·n(1 - p)^(t-1),
    // and times (1 - p)/p this gives n(1 - p)^t (15.6 in the example).
    erwartet[idx(t)] = faktor * (1.0 - breite) / breite;
    const Klassen klassen(erwartet, 0, t);

    // Each gap uses about 1/p numbers on average, so n/breite values are expected.
    Leser leser(strom, steuerung, static_cast<std::uint64_t>(n / breite));
    Zaehler zaehler(idx(t) + 1, 0);
    // l counts the values outside since the last one inside; a value read after n
    // outside ends the test.
    const double alpha = p.alpha, beta = p.beta;
    const int r = p.r;
    std::int64_t m = 0, l = 0;
    // Reads block by block from the Leser's buffer and consumes exactly the values used. m and l
    // carry over between blocks, so a gap may span two of them.
    while (m < p.n) {
        const std::span<const double> zahlen = leser.vorrat();
        std::size_t i = 0;
        while (i < zahlen.size() && m < p.n && l < p.n) {
            const double u = nachBits(zahlen[i++], r);
            if (u >= alpha && u < beta) {
                // Gaps longer than t land in class t.
                ++zaehler[idx(klassen.ort(static_cast<long>(std::min<std::int64_t>(l, t))))];
                ++m;
                l = 0;
            } else {
                ++l;
            }
        }
        leser.verbrauchen(i);
        if (l >= p.n) {
            // Under the hypothesis a gap this long has a chance of (1 - (beta -
            // alpha))^n, far below any p-value the table could give: the row
            // stays, with p = 0.
            leser.naechste();
            e.hinweis = "Eine Lücke länger als n: der Test bricht ab; das ist bei "
                        "gleichverteilten Zahlen praktisch unmöglich (p = 0).";
            Statistik st = chiQuadratStatistik(name, "Chi-Quadrat", klassen, zaehler);
            st.p = 0.0;
            e.statistiken.push_back(std::move(st));
            e.gelesen = leser.gelesen();
            return e;
        }
    }
    e.statistiken.push_back(chiQuadratStatistik(name, "Chi-Quadrat", klassen, zaehler));
    e.gelesen = leser.gelesen();
    return e;
}

// Poker test: hands of k values among d. Each hand is classed by how many different values it
// shows, from 1 up to min(d, k).
TestErgebnis poker(const Strom& strom, const PokerParameter& p, const Steuerung& steuerung) {
    const std::string name = "Poker";
    TestErgebnis e = ergebnisAnfang(name, strom, gelesenBits(p.r, static_cast<std::uint64_t>(p.d)));
    // The bound of 128 lets the values seen fit in two 64-bit words, and keeps the Stirling table
    // small.
    if (p.d < 2 || p.k < 2 || p.d > 128 || p.k > 128 || p.n < 1) {
        e.hinweis = "Es muss 2 <= d, k <= 128 und n >= 1 sein.";
        return e;
    }
    const int kleinste = std::min(p.d, p.k);
    const auto stirling = stirlingZweiter(kleinste, p.k);
    // Expected hands with s different values: n * d(d-1)…(d-s+1) * S(k, s) / d^k.
    std::vector<double> erwartet(idx(kleinste) + 1, 0.0);
    // With d = 4, k = 3 and n = 64 the factor starts at 1 and the classes get 4·1, 12·3 and 24·1.
    // That is 4, 36 and 24, together 64.
    double faktor =
        static_cast<double>(p.n) * std::pow(static_cast<double>(p.d), -static_cast<double>(p.k));
    for (int s = 1; s <= kleinste; ++s) {
        faktor *= p.d - s + 1;
        erwartet[idx(s)] = faktor * stirling[idx(s)][idx(p.k)];
    }
    // Index 0 stays 0 and lies outside the range 1 … kleinste. Fewer than one degree of freedom
    // means the merged classes leave nothing to test.
    const Klassen klassen(erwartet, 1, kleinste);
    if (klassen.freiheitsgrade() < 1) {
        e.hinweis = "Zu wenige Hände für zwei Klassen (n zu klein).";
        return e;
    }
    Leser leser(strom, steuerung,
                static_cast<std::uint64_t>(p.n) * static_cast<std::uint64_t>(p.k));
    Zaehler zaehler(idx(kleinste) + 1, 0);
    // The values seen in a hand as bits of two words: no branch per card.
    const int r = p.r;
    const auto d = static_cast<std::uint64_t>(p.d);
    for (std::int64_t hand = 0; hand < p.n; ++hand) {
        std::array<std::uint64_t, 2> gesehen{};
        leser.fuer(static_cast<std::uint64_t>(p.k), [&](double u) {
            const auto wert = klasseVon(u, r, d);
            // wert < 128, so wert >> 6 picks word 0 or 1 and the low six bits pick the bit.
            gesehen[wert >> 6U] |= std::uint64_t{1} << (wert & 63U);
        });
        // The popcount of both words is the number of different values in the hand.
        ++zaehler[idx(klassen.ort(std::popcount(gesehen[0]) + std::popcount(gesehen[1])))];
    }
    e.statistiken.push_back(chiQuadratStatistik(name, "Chi-Quadrat", klassen, zaehler));
    e.gelesen = leser.gelesen();
    return e;
}

// Coupon collector: how many values it takes until all d classes have appeared, with class grenze
// for collections still unfinished after grenze - 1 values.
TestErgebnis sammler(const Strom& strom, const SammlerParameter& p, const Steuerung& steuerung) {
    const std::string name = "Sammler";
    // At most grenze - 1 values are read for one collection; "grenze" stands for more.
    constexpr int grenze = 62;
    TestErgebnis e = ergebnisAnfang(name, strom, gelesenBits(p.r, static_cast<std::uint64_t>(p.d)));
    // d < 62 keeps 1 << d, and every class bit, inside one word.
    if (p.d < 2 || p.d >= grenze || p.n < 1) {
        e.hinweis = "Es muss 2 <= d < 62 und n >= 1 sein.";
        return e;
    }
    const auto stirling = stirlingZweiter(p.d, grenze - 1);
    const auto n = static_cast<double>(p.n);
    const auto d = static_cast<double>(p.d);
    // P(exactly s values) = d! * S(s-1, d-1) / d^s; the last class takes the rest.
    std::vector<double> erwartet(idx(grenze) + 1, 0.0);
    double faktor = n;
    for (int s = 1; s <= p.d; ++s) {
        // The factor reaches n·d!/d^d, the chance that the first d values are all different. For d
        // = 2 that is n/2 in class 2.
        faktor *= s / d;
    }
    erwartet[idx(p.d)] = faktor;
    for (int s = p.d + 1; s < grenze; ++s) {
        faktor /= d;
        // P(s) = d!·S(s - 1, d - 1)/d^s: for d = 2 and s = 3 the factor is n/4 and S(2, 1) = 1, so
        // class 3 expects n/4.
        erwartet[idx(s)] = faktor * stirling[idx(p.d - 1)][idx(s - 1)];
    }
    // d!·S(grenze - 1, d)/d^(grenze-1) is the chance of finishing within grenze - 1 values. The
    // rest of n is the unfinished collections.
    erwartet[idx(grenze)] = n - faktor * stirling[idx(p.d)][idx(grenze - 1)];
    const Klassen klassen(erwartet, p.d, grenze);
    if (klassen.freiheitsgrade() < 1) {
        e.hinweis = "Zu wenige Sammlungen für zwei Klassen (n zu klein).";
        return e;
    }
    // About d·ln d values per collection with a margin of 1.2: d = 10 and n = 1000 give 27631.
    Leser leser(strom, steuerung, static_cast<std::uint64_t>(n * d * std::log(d) * 1.2));
    Zaehler zaehler(idx(grenze) + 1, 0);
    // The values seen as bits of a word: one OR a value, and the only branches are
    // the collection's end and the limit, both rarely taken. A collection ends with
    // its last new value, or unfinished after grenze - 1 values.
    const std::uint64_t alle = (std::uint64_t{1} << static_cast<unsigned>(p.d)) - 1;
    const int r = p.r;
    const auto klassenZahl = static_cast<std::uint64_t>(p.d);
    // The collection's state lives outside the block loop, so a collection may continue into the
    // next block of the Leser.
    std::uint64_t gesehen = 0;
    int gezogen = 0;
    std::int64_t m = 0;
    while (m < p.n) {
        const std::span<const double> zahlen = leser.vorrat();
        std::size_t i = 0;
        while (i < zahlen.size() && m < p.n) {
            gesehen |= std::uint64_t{1} << klasseVon(zahlen[i++], r, klassenZahl);
            ++gezogen;
            // A collection that completes on exactly the grenze - 1st value still counts as
            // finished, in class grenze - 1.
            if (gesehen == alle || gezogen == grenze - 1) {
                ++zaehler[idx(klassen.ort(gesehen == alle ? gezogen : grenze))];
                ++m;
                gesehen = 0;
                gezogen = 0;
            }
        }
        leser.verbrauchen(i);
    }
    e.statistiken.push_back(chiQuadratStatistik(name, "Chi-Quadrat", klassen, zaehler));
    e.gelesen = leser.gelesen();
    return e;
}

// For each of n groups of t values, v = max^t is classed into d equal classes. The sorted v values
// also give an Anderson-Darling statistic against the uniform law.
TestErgebnis maximumVonT(const Strom& strom, const MaximumParameter& p,
                         const Steuerung& steuerung) {
    const std::string name = "Maximum von t";
    TestErgebnis e = ergebnisAnfang(name, strom, gelesenBits(p.r, static_cast<std::uint64_t>(p.d)));
    if (p.d < 2 || p.t < 1 || p.n < 1) {
        e.hinweis = "Es muss d >= 2, t >= 1 und n >= 1 sein.";
        return e;
    }
    const double erwartetJe = static_cast<double>(p.n) / p.d;
    // Each class expects n/d.
    const Klassen klassen(std::vector<double>(idx(p.d), erwartetJe), 0, p.d - 1);
    if (klassen.freiheitsgrade() < 1) {
        e.hinweis = "Zu wenige Gruppen für zwei Klassen mit je mindestens 10 erwarteten "
                    "(n zu klein).";
        return e;
    }
    Leser leser(strom, steuerung,
                static_cast<std::uint64_t>(p.n) * static_cast<std::uint64_t>(p.t));
    Zaehler zaehler(idx(p.d), 0);
    // max^t is uniform for a sound generator; its bit pattern sorts like the value.
    Feld<double> werteFeld(idx(p.n));
    const auto werte = werteFeld.span();
    const int r = p.r;
    for (auto& w : werte) {
        double groesste = 0.0;
        leser.fuer(static_cast<std::uint64_t>(p.t),
                   [&](double u) { groesste = std::max(groesste, nachBits(u, r)); });
        // The maximum of t uniform values has distribution x^t, so its t-th power is uniform on
        // [0, 1).
        const double v = std::pow(groesste, static_cast<double>(p.t));
        // The cap puts any v·d that reaches d into the last class.
        const auto klasse = std::min(static_cast<long>(v * p.d), static_cast<long>(p.d - 1));
        ++zaehler[idx(klassen.ort(klasse))];
        w = v;
    }
    e.statistiken.push_back(chiQuadratStatistik(name, "Chi-Quadrat", klassen, zaehler));
    leser.pruefen();
    // Sorted only after the chi-square statistic is stored; the sorted values feed
    // Anderson-Darling.
    radixSortieren(werte, Feld<double>(werte.size()).span());
    leser.pruefen();
    const std::span<const double> sortiert = werte;
    Statistik ad;
    ad.test = name;
    ad.name = "Anderson-Darling";
    // The asymptotic law with n as its parameter gives the p-value.
    ad.wert = andersonDarling(sortiert);
    ad.verteilung = Verteilung::AndersonDarling;
    ad.parameter = static_cast<double>(p.n);
    ad.gesetz = "asymptotisch";
    ad.p = andersonDarlingRechts(ad.parameter, ad.wert);
    e.statistiken.push_back(ad);
    e.gelesen = leser.gelesen();
    return e;
}

// The number of values in [alpha, beta) among k values forms one group. Its weight is compared
// with the binomial law of k trials of chance beta - alpha.
TestErgebnis gewichtsverteilung(const Strom& strom, const GewichtParameter& p,
                                const Steuerung& steuerung) {
    const std::string name = "Gewichtsverteilung";
    const double breite = p.beta - p.alpha;
    TestErgebnis e = ergebnisAnfang(name, strom, intervallBits(p.r, breite));
    if (!(breite > 0.0 && breite <= 1.0 && p.alpha >= 0.0) || p.k < 1 || p.n < 1) {
        e.hinweis = "Es muss 0 <= alpha < beta <= 1, k >= 1 und n >= 1 sein.";
        return e;
    }
    // k = 3, width 0.5 and n = 800 expect 100, 300, 300 and 100 for weights 0 to 3.
    std::vector<double> erwartet = binomial(p.k, breite);
    for (double& x : erwartet) {
        x *= static_cast<double>(p.n);
    }
    const Klassen klassen(erwartet, 0, p.k);
    if (klassen.freiheitsgrade() < 1) {
        e.hinweis = "Zu wenige Gruppen für zwei Klassen (n zu klein).";
        return e;
    }
    Leser leser(strom, steuerung,
                static_cast<std::uint64_t>(p.n) * static_cast<std::uint64_t>(p.k));
    Zaehler zaehler(idx(p.k) + 1, 0);
    const double alpha = p.alpha, beta = p.beta;
    const int r = p.r;
    for (std::int64_t i = 0; i < p.n; ++i) {
        int gewicht = 0;
        leser.fuer(static_cast<std::uint64_t>(p.k), [&](double x) {
            const double u = nachBits(x, r);
            // The bool adds 1 for a value inside the interval, so weights run from 0 to k.
            gewicht += u >= alpha && u < beta ? 1 : 0;
        });
        ++zaehler[idx(klassen.ort(gewicht))];
    }
    e.statistiken.push_back(chiQuadratStatistik(name, "Chi-Quadrat", klassen, zaehler));
    e.gelesen = leser.gelesen();
    return e;
}

namespace {

// Matrices wider than a word: each row s bits a number (the last number of a row
// gives its leading bits only), packed into 64-bit words; `rang` gets each rank.
template <class Rang> void matrizenGross(Leser& leser, const MatrixrangParameter& p, Rang&& rang) {
    // woerter is ceil(spalten/64). Each row takes spalten/s whole values plus the leading bits of
    // one more.
    const int woerter = (p.spalten + 63) / 64;
    const int ganze = p.spalten / p.s;
    const int rest = p.spalten % p.s;
    std::vector<std::uint64_t> matrix(idx(p.zeilen) * idx(woerter));
    const auto pruefen = [&leser] { leser.pruefen(); };
    for (std::int64_t m = 0; m < p.n; ++m) {
        // anhaengen only ORs bits in, so each matrix starts from zero.
        std::fill(matrix.begin(), matrix.end(), 0);
        for (int i = 0; i < p.zeilen; ++i) {
            std::uint64_t* zeile = matrix.data() + idx(i) * idx(woerter);
            int stelle = 0;
            const auto anhaengen = [&](std::uint64_t bits, int anzahl) {
                // A value's highest bit goes to the lowest free position. With s = 3, the value
                // 0b110 sets positions 0 and 1 and leaves 2 clear. The order of columns doesn't
                // change the rank.
                for (int j = anzahl - 1; j >= 0; --j, ++stelle) {
                    zeile[idx(stelle / 64)] |= ((bits >> static_cast<unsigned>(j)) & 1U)
                                               << static_cast<unsigned>(stelle % 64);
                }
            };
            for (int j = 0; j < ganze; ++j) {
                anhaengen(bitsVon(leser.naechste(), p.r, p.s), p.s);
            }
            if (rest > 0) {
                anhaengen(bitsVon(leser.naechste(), p.r, rest), rest);
            }
        }
        // The pruefen callback is handed to bitmatrixRang together with the rows, the row count
        // and the words per row.
        rang(bitmatrixRang(matrix, p.zeilen, woerter, pruefen));
    }
}

} // namespace

// Ranks over GF(2) of n random matrices with zeilen rows and spalten columns, each row filled s
// bits per number. Matrices up to 64 columns use one word per row and rangGF2; wider ones use
// matrizenGross.
TestErgebnis matrixrang(const Strom& strom, const MatrixrangParameter& p,
                        const Steuerung& steuerung) {
    const std::string name = "Matrixrang";
    TestErgebnis e = ergebnisAnfang(name, strom, p.r + p.s);
    if (p.s < 1 || p.r + p.s > 64 || p.spalten < 1 || p.spalten > matrixrangGroesste ||
        p.zeilen < 1 || p.zeilen > matrixrangGroesste || p.n < 1) {
        e.hinweis = "Es muss 1 <= s, r + s <= 64 und 1 <= Zeilen, Spalten <= " +
                    std::to_string(matrixrangGroesste) + " sein.";
        return e;
    }
    const int kleinste = std::min(p.zeilen, p.spalten);
    // P(rank j) from the number of j-dimensional subspaces, in log2 to stay in range.
    std::vector<double> erwartet(idx(kleinste) + 1);
    // log2 of n·P(rank 0) = n·2^-(zeilen·spalten).
    double l2 = std::log2(static_cast<double>(p.n)) - static_cast<double>(p.zeilen) * p.spalten;
    erwartet[0] = std::exp2(l2);
    for (int j = 1; j <= kleinste; ++j) {
        // The ratio P(j)/P(j-1) in log2. For a 1×1 matrix, P(0) = 1/2 and the step adds 1 - 1 - 1
        // + 1 = 0, so P(1) = 1/2 as well.
        l2 += p.zeilen + p.spalten - 2 * j + 1 + std::log2(1.0 - std::exp2(-(p.zeilen - j + 1.0))) +
              std::log2(1.0 - std::exp2(-(p.spalten - j + 1.0))) - std::log2(1.0 - std::exp2(-j));
        erwartet[idx(j)] = std::exp2(l2);
    }
    const Klassen klassen(erwartet, 0, kleinste);
    if (klassen.freiheitsgrade() < 1) {
        e.hinweis = "Zu wenige Matrizen für zwei Klassen (n zu klein).";
        return e;
    }
    const int ganze = p.spalten / p.s;
    const int rest = p.spalten % p.s;
    const int jeZeile = ganze + (rest > 0 ? 1 : 0);
    Leser leser(strom, steuerung,
                static_cast<std::uint64_t>(p.n) * static_cast<std::uint64_t>(p.zeilen) *
                    static_cast<std::uint64_t>(jeZeile));
    Zaehler zaehler(idx(kleinste) + 1, 0);
    // Rows wider than one word take the packed path; it counts into the same classes and returns
    // early.
    if (p.spalten > 64) {
        matrizenGross(leser, p, [&](int rang) { ++zaehler[idx(klassen.ort(rang))]; });
        e.statistiken.push_back(chiQuadratStatistik(name, "Chi-Quadrat", klassen, zaehler));
        e.gelesen = leser.gelesen();
        return e;
    }
    std::vector<std::uint64_t> matrix(idx(p.zeilen));
    for (std::int64_t m = 0; m < p.n; ++m) {
        for (auto& zeile : matrix) {
            std::uint64_t bits = 0;
            for (int j = 0; j < ganze; ++j) {
                // Shifting left puts the first value's bits highest in the row. A row never
                // exceeds 64 bits, since spalten <= 64 here.
                bits = (bits << static_cast<unsigned>(p.s)) | bitsVon(leser.naechste(), p.r, p.s);
            }
            if (rest > 0) {
                bits = (bits << static_cast<unsigned>(rest)) | bitsVon(leser.naechste(), p.r, rest);
            }
            zeile = bits;
        }
        // rangGF2 reduces the rows in place, which is fine because each matrix is refilled
        // completely.
        ++zaehler[idx(klassen.ort(rangGF2(matrix)))];
    }
    e.statistiken.push_back(chiQuadratStatistik(name, "Chi-Quadrat", klassen, zaehler));
    e.gelesen = leser.gelesen();
    return e;
}

namespace {

// Whether the table of pairs of weights has two classes (cells expecting at least
// 10, and the rest as one more where it expects 10 too), known before any number
// is read.
bool hammingZweiKlassen(const std::vector<double>& wahrscheinlichkeit, double n) {
    // Uses the same merging rule as the table after the run, so a test that would end with one
    // class refuses before reading any number.
    std::size_t klassen = 0;
    double rest = 0.0;
    for (const double a : wahrscheinlichkeit) {
        for (const double b : wahrscheinlichkeit) {
            const double erw = n * a * b;
            klassen += erw >= 10.0 ? 1 : 0;
            rest += erw >= 10.0 ? 0.0 : erw;
        }
    }
    // The leftover cells form one more class only where they expect 10 or no cell stands alone.
    // Otherwise they join the last class and add none.
    klassen += rest >= 10.0 || klassen == 0 ? 1 : 0;
    return klassen >= 2;
}

} // namespace

// Pairs the Hamming weights of consecutive L-bit blocks, with blocks 1 and 2 forming the first
// pair and 3 and 4 the next. A chi-square over the (L + 1)² cells tests whether the weights of a
// pair are independent.
TestErgebnis hammingUnabhaengigkeit(const Strom& strom, const HammingParameter& p,
                                    const Steuerung& steuerung) {
    const std::string name = "Hamming-Unabhängigkeit";
    TestErgebnis e = ergebnisAnfang(name, strom, p.r + p.s);
    if (p.s < 1 || p.r + p.s > 64 || p.L < 1 || p.L > 4096 || p.n < 20) {
        e.hinweis = "Es muss 1 <= s, r + s <= 64, 1 <= L <= 4096 und n >= 20 sein.";
        return e;
    }
    const auto L = idx(p.L);
    const std::vector<double> wahrscheinlichkeit = binomial(p.L, 0.5);
    if (!hammingZweiKlassen(wahrscheinlichkeit, static_cast<double>(p.n))) {
        e.hinweis = "Zu wenige Paare für zwei Klassen (n zu klein).";
        return e;
    }
    const int ganze = p.L / p.s;
    const int rest = p.L % p.s;
    // Two blocks per pair give n pairs.
    const std::uint64_t bloecke = 2 * static_cast<std::uint64_t>(p.n);
    // L >= s: each block takes L/s whole values and the leading bits of one more;
    // L < s: one value gives s/L blocks, from its lowest bits up.
    const bool langeBloecke = p.L >= p.s;
    const std::uint64_t zahlen =
        langeBloecke ? bloecke * static_cast<std::uint64_t>(ganze + (rest > 0 ? 1 : 0))
                     : bloecke / static_cast<std::uint64_t>(p.s / p.L) + 1;
    Leser leser(strom, steuerung, zahlen);
    // The table is indexed first by weight, then by the partner's weight: cell i·(L + 1) + j.
    std::vector<std::int64_t> paare((L + 1) * (L + 1), 0);
    int vorher = 0;
    std::uint64_t block = 0;
    // Only every second block closes a pair. vorher holds the weight of the block before it.
    auto zaehlen = [&](int gewicht) {
        ++block;
        if ((block & 1U) == 0) {
            ++paare[idx(vorher) * (L + 1) + idx(gewicht)];
        }
        vorher = gewicht;
    };
    if (langeBloecke) {
        const int r = p.r, s = p.s;
        for (std::uint64_t b = 0; b < bloecke; ++b) {
            int gewicht = 0;
            leser.fuer(static_cast<std::uint64_t>(ganze),
                       [&](double u) { gewicht += einsBits(bitsVon(u, r, s)); });
            if (rest > 0) {
                gewicht += einsBits(bitsVon(leser.naechste(), p.r, rest));
            }
            zaehlen(gewicht);
        }
    } else {
        const int jeZahl = p.s / p.L;
        // L < s <= 64, so the shift stays below 64. With L = 3 and s = 10 a value gives blocks
        // from bits 0-2, 3-5 and 6-8, and bit 9 is not used.
        const std::uint64_t maske = (std::uint64_t{1} << L) - 1;
        while (block < bloecke) {
            std::uint64_t z = bitsVon(leser.naechste(), p.r, p.s);
            for (int j = 0; j < jeZahl && block < bloecke; ++j) {
                zaehlen(einsBits(z & maske));
                z >>= L;
            }
        }
    }
    // Cells expecting at least 10 are classes of their own; the others form one
    // more class, or join the last class where they expect less than 10 together.
    const auto n = static_cast<double>(p.n);
    std::vector<double> erwartet;
    Zaehler beobachtet;
    std::vector<Klasse> tabelle;
    double restErwartet = 0.0;
    std::int64_t restBeobachtet = 0;
    // Chi-square is computed here directly, because the cells form a two-dimensional table rather
    // than ordered classes. A row records the cell index, or -1 for the leftover class.
    for (std::size_t i = 0; i <= L; ++i) {
        for (std::size_t j = 0; j <= L; ++j) {
            const double erw = n * wahrscheinlichkeit[i] * wahrscheinlichkeit[j];
            const std::int64_t beo = paare[i * (L + 1) + j];
            if (erw >= 10.0) {
                erwartet.push_back(erw);
                beobachtet.push_back(beo);
                const auto zelle = static_cast<long long>(i * (L + 1) + j);
                tabelle.push_back({zelle, zelle, static_cast<double>(beo), erw});
            } else {
                restErwartet += erw;
                restBeobachtet += beo;
            }
        }
    }
    // The leftover cells join the last cell, in row order, that expects at least 10.
    if (restErwartet >= 10.0 || erwartet.empty()) {
        erwartet.push_back(restErwartet);
        beobachtet.push_back(restBeobachtet);
        tabelle.push_back({-1, -1, static_cast<double>(restBeobachtet), restErwartet});
    } else {
        erwartet.back() += restErwartet;
        beobachtet.back() += restBeobachtet;
        tabelle.back().erwartet += restErwartet;
        tabelle.back().beobachtet += static_cast<double>(restBeobachtet);
    }
    if (erwartet.size() < 2) {
        e.hinweis = "Zu wenige Paare für zwei Klassen (n zu klein).";
        e.gelesen = leser.gelesen();
        return e;
    }
    Statistik st;
    st.test = name;
    st.name = "Chi-Quadrat";
    for (std::size_t c = 0; c < erwartet.size(); ++c) {
        const double abstand = static_cast<double>(beobachtet[c]) - erwartet[c];
        st.wert += abstand * abstand / erwartet[c];
    }
    st.verteilung = Verteilung::ChiQuadrat;
    st.gesetz = "asymptotisch";
    // One degree of freedom less than the number of classes.
    st.parameter = static_cast<double>(erwartet.size() - 1);
    st.p = chiQuadratRechts(st.wert, st.parameter);
    st.klassen = std::move(tabelle);
    e.statistiken.push_back(std::move(st));
    e.gelesen = leser.gelesen();
    return e;
}

// Random walks of L ±1 steps taken from the bits of the numbers. Five statistics of each walk (H,
// M, J, R and C) are compared with their exact laws, each by chi-square.
TestErgebnis zufallsweg(const Strom& strom, const ZufallswegParameter& p,
                        const Steuerung& steuerung) {
    const std::string name = "Zufallsweg";
    TestErgebnis e = ergebnisAnfang(name, strom, p.r + p.s);
    if (p.s < 1 || p.r + p.s > 64 || p.L < 2 || (p.L % 2) != 0 || p.n < 30) {
        e.hinweis = "Es muss 1 <= s, r + s <= 64, L gerade und n >= 30 sein.";
        return e;
    }
    const int L = p.L;
    const int L2 = L / 2;
    const auto n = static_cast<double>(p.n);
    const double klein = 1e-16 * n;
    // Expected counts, from the largest term outwards; terms below 1e-16·n stay 0.
    std::vector<double> h(idx(L) + 1, 0.0), m(idx(L) + 1, 0.0), j(idx(L) + 1, 0.0),
        rr(idx(L) + 1, 0.0), c(idx(L) + 1, 0.0);
    // The central binomial term, n·C(L, L/2)/2^L. With L = 4 and n = 160 it is 60.
    h[idx(L2)] = n * binomial(L, 0.5)[idx(L2)];
    for (int i = L2; i > 0 && h[idx(i)] > klein; --i) {
        // Moving outwards by C(L, i - 1)/C(L, i) = i/(L - i + 1) gives 40 and then 10 in the
        // example. The upward loop mirrors this.
        h[idx(i - 1)] = h[idx(i)] * i / (L - i + 1);
    }
    for (int i = L2; i < L && h[idx(i)] > klein; ++i) {
        h[idx(i + 1)] = h[idx(i)] * (L - i) / (i + 1);
    }
    // P(maximum 0) equals the central binomial term.
    m[0] = h[idx(L2)];
    for (int i = 0; i < L && m[idx(i)] > klein; i += 2) {
        // The maximum's law comes in equal pairs. With L = 4 it is 60, 40, 40, 10, 10, which sums
        // to n = 160.
        m[idx(i + 1)] = m[idx(i)] * ((L - i) / 2) / ((L + i) / 2 + 1);
        m[idx(i + 2)] = m[idx(i + 1)];
    }
    // J counts twice the positive time, so only even indices are filled, and the law is symmetric:
    // j[0] = j[L]. With L = 4 this is 60, 40, 60.
    j[0] = m[0];
    j[idx(L)] = j[0];
    for (int i = 0; i < L2 && j[idx(i)] > klein; i += 2) {
        j[idx(i + 2)] =
            j[idx(i)] * ((L - i) / 2) * (1 + i) / (static_cast<double>(i / 2 + 1) * (L - i - 1));
        j[idx(L - i - 2)] = j[idx(i + 2)];
    }
    // For L = 4 the return counts expect 60, 60 and 40.
    rr[0] = j[0];
    for (int i = 0; i < L2 && rr[idx(i)] > klein; ++i) {
        rr[idx(i + 1)] = rr[idx(i)] * (L - 2 * i) / (L - i);
    }
    // The sign changes start from 2n·C(L - 1, L/2)/2^(L-1): for L = 4 that is 120, then 40. For L
    // = 2 the one value leaves C without classes.
    c[0] = 2.0 * n * binomial(L - 1, 0.5)[idx(L2)];
    for (int i = 0; i < L2 - 1 && c[idx(i)] > klein; ++i) {
        c[idx(i + 1)] = c[idx(i)] * (L2 - i - 1) / (L2 + i + 1);
    }
    const Klassen kH(h, 0, L), kM(m, 0, L), kJ(j, 0, L), kR(rr, 0, L2), kC(c, 0, L2);
    // A statistic whose classes merge into one has no degrees of freedom (C for
    // L = 2 has only one value): it is left out, and the test refuses to run where
    // none is left.
    const std::array<std::pair<const char*, const Klassen*>, 5> statistiken = {
        {{"H", &kH}, {"M", &kM}, {"J", &kJ}, {"R", &kR}, {"C", &kC}}};
    std::string ohne;
    std::size_t fehlen = 0;
    for (const auto& [kurzname, klassen] : statistiken) {
        if (klassen->freiheitsgrade() < 1) {
            ohne += std::string(ohne.empty() ? "" : ", ") + kurzname;
            ++fehlen;
        }
    }
    // The test refuses only where all five statistics lack classes. Otherwise the missing ones are
    // named, after any bits note.
    if (fehlen == statistiken.size()) {
        e.hinweis = "Zu wenige Wege für zwei Klassen einer Statistik (n zu klein).";
        return e;
    }
    if (!ohne.empty()) {
        const std::string satz = "Ohne " + ohne + ": zu wenige Werte für zwei Klassen.";
        e.hinweis = e.hinweis.empty() ? satz : e.hinweis + " " + satz;
    }
    Zaehler zH(idx(L) + 1, 0), zM(idx(L) + 1, 0), zJ(idx(L) + 1, 0), zR(idx(L) + 1, 0),
        zC(idx(L) + 1, 0);

    const int ganze = L / p.s;
    const int rest = L % p.s;
    Leser leser(strom, steuerung,
                static_cast<std::uint64_t>(p.n) *
                    static_cast<std::uint64_t>(ganze + (rest > 0 ? 1 : 0)));
    for (std::int64_t w = 0; w < p.n; ++w) {
        Weg weg;
        for (int z = 0; z < ganze; ++z) {
            weg.gehen(bitsVon(leser.naechste(), p.r, p.s), p.s);
        }
        if (rest > 0) {
            weg.gehen(bitsVon(leser.naechste(), p.r, rest), rest);
        }
        // (L + position)/2 is the number of upward steps, from 0 to L.
        ++zH[idx(kH.ort((L + weg.position()) / 2))];
        ++zM[idx(kM.ort(weg.maximum()))];
        ++zJ[idx(kJ.ort(2 * weg.positiv()))];
        ++zR[idx(kR.ort(weg.rueckkehr()))];
        ++zC[idx(kC.ort(weg.wechsel()))];
    }
    const std::array<const Zaehler*, 5> zaehler = {&zH, &zM, &zJ, &zR, &zC};
    // The same freiheitsgrade test as above picks which statistics are reported, so each reported
    // statistic has its counter.
    for (std::size_t i = 0; i < statistiken.size(); ++i) {
        if (statistiken[i].second->freiheitsgrade() >= 1) {
            e.statistiken.push_back(chiQuadratStatistik(name, statistiken[i].first,
                                                        *statistiken[i].second, *zaehler[i]));
        }
    }
    e.gelesen = leser.gelesen();
    return e;
}

} // namespace tyvarin::statistik
