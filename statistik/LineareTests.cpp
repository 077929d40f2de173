#include "statistik/LineareTests.h"

#include "statistik/Leser.h"
#include "statistik/Verteilungen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace tyvarin::statistik {

namespace {

std::size_t idx(std::int64_t i) {
    return static_cast<std::size_t>(i);
}

// 64 bits of a bit array from bit `position` on (bit i of the array is bit i % 64
// of word i / 64); the array has a word of zeros past its end.
std::uint64_t bitsAb(const std::vector<std::uint64_t>& feld, std::int64_t position) {
    const std::size_t wort = idx(position >> 6);
    const auto versatz = static_cast<unsigned>(position & 63);
    if (versatz == 0) {
        return feld[wort];
    }
    return (feld[wort] >> versatz) | (feld[wort + 1] << (64U - versatz));
}

constexpr std::int64_t pruefAbstand = 4096; // bits between two looks at the cancel flag

} // namespace

KomplexitaetsProfil berlekampMassey(std::span<const std::uint8_t> bits,
                                    const std::function<void()>& pruefen) {
    const auto n = static_cast<std::int64_t>(bits.size());
    const std::size_t woerter = idx(n / 64 + 2);
    // The sequence backwards: the window s(k), s(k-1), …, s(k-L) that the connection
    // polynomial C = 1 + c1·x + … + cL·x^L meets is then read forwards, from bit
    // n-1-k on, so the discrepancy is the parity of C AND that window, word by word.
    std::vector<std::uint64_t> rueckwaerts(woerter + 1, 0);
    for (std::int64_t i = 0; i < n; ++i) {
        if (bits[idx(i)] != 0) {
            const std::int64_t j = n - 1 - i;
            rueckwaerts[idx(j >> 6)] |= std::uint64_t{1} << static_cast<unsigned>(j & 63);
        }
    }
    std::vector<std::uint64_t> c(woerter, 0), b(woerter, 0), alt(woerter, 0);
    c[0] = 1;
    b[0] = 1;
    KomplexitaetsProfil profil;
    std::int64_t L = 0, m = -1, laengeB = 0;
    for (std::int64_t k = 0; k < n; ++k) {
        if (pruefen && k % pruefAbstand == 0) {
            pruefen();
        }
        const std::int64_t anfang = n - 1 - k;
        std::uint64_t summe = 0;
        for (std::size_t w = 0; w <= idx(L >> 6); ++w) {
            summe ^= c[w] & bitsAb(rueckwaerts, anfang + static_cast<std::int64_t>(64 * w));
        }
        if ((std::popcount(summe) & 1) == 0) {
            continue;
        }
        const bool sprung = 2 * L <= k;
        if (sprung) {
            std::copy_n(c.begin(), idx(L >> 6) + 1, alt.begin());
        }
        // C += x^(k-m)·B
        const std::int64_t schub = k - m;
        const std::size_t wortSchub = idx(schub >> 6);
        const auto bitSchub = static_cast<unsigned>(schub & 63);
        for (std::size_t w = 0; w <= idx(laengeB >> 6); ++w) {
            c[w + wortSchub] ^= b[w] << bitSchub;
            if (bitSchub != 0 && w + wortSchub + 1 < woerter) {
                c[w + wortSchub + 1] ^= b[w] >> (64U - bitSchub);
            }
        }
        if (sprung) {
            profil.spruenge.push_back(k + 1 - 2 * L);
            std::copy_n(alt.begin(), idx(L >> 6) + 1, b.begin());
            laengeB = L;
            L = k + 1 - L;
            m = k;
        }
    }
    profil.komplexitaet = L;
    return profil;
}

int bitmatrixRang(std::span<std::uint64_t> matrix, int zeilen, int woerter,
                  const std::function<void()>& pruefen) {
    const auto breite = idx(woerter);
    const auto zeile = [&](int i) { return matrix.data() + idx(i) * breite; };
    int rang = 0;
    for (int spalte = 0; spalte < 64 * woerter && rang < zeilen; ++spalte) {
        if (pruefen && spalte % 64 == 0) {
            pruefen();
        }
        const std::size_t w = idx(spalte / 64);
        const std::uint64_t maske = std::uint64_t{1} << static_cast<unsigned>(spalte % 64);
        int pivot = rang;
        while (pivot < zeilen && (zeile(pivot)[w] & maske) == 0) {
            ++pivot;
        }
        if (pivot == zeilen) {
            continue;
        }
        if (pivot != rang) {
            std::swap_ranges(zeile(pivot), zeile(pivot) + breite, zeile(rang));
        }
        const std::uint64_t* oben = zeile(rang);
        for (int i = rang + 1; i < zeilen; ++i) {
            std::uint64_t* unten = zeile(i);
            if ((unten[w] & maske) != 0) {
                // Words left of w are zero in the pivot's row.
                for (std::size_t v = w; v < breite; ++v) {
                    unten[v] ^= oben[v];
                }
            }
        }
        ++rang;
    }
    return rang;
}

TestErgebnis lineareKomplexitaet(const Strom& strom, const LineareKomplexitaetParameter& p,
                                 const Steuerung& steuerung) {
    const std::string name = "Lineare Komplexität";
    TestErgebnis e;
    e.test = name;
    if (p.s < 1 || p.r < 0 || p.r + p.s > 64 || p.n < p.s) {
        e.hinweis = "Es muss 1 <= s, r + s <= 64 und n >= s sein.";
        return e;
    }
    if (p.r + p.s > strom.bits()) {
        e.hinweis = "Der Generator liefert nur " + std::to_string(strom.bits()) +
                    " Bits, der Test liest " + std::to_string(p.r + p.s) + ".";
    }
    const std::int64_t zahlen = p.n / p.s;
    const std::int64_t n = zahlen * p.s;
    // Mean and variance of the number of jumps and the classes of their sizes as the
    // reference computes them (its statistic, so its values compare).
    const int paritaet = static_cast<int>(n & 1);
    const double zweiHochMinusN = n >= 1024 ? 0.0 : std::exp2(-static_cast<double>(n));
    const double dn = static_cast<double>(n);
    const double mittel = dn / 4.0 + (4 + paritaet) / 12.0 - zweiHochMinusN / 3.0;
    const double streuung =
        std::sqrt(dn / 8.0 - (2 - paritaet) / (9.0 - paritaet) + dn * zweiHochMinusN / 6.0 +
                  (6 + paritaet) * zweiHochMinusN / 18.0 - zweiHochMinusN * zweiHochMinusN / 9.0);
    const int m0 = static_cast<int>(std::log2(mittel / 10.0));

    std::vector<std::uint8_t> bits(idx(n));
    {
        // Reading is quick against the algorithm: the progress is the algorithm's.
        Steuerung lesen;
        lesen.abbrechen = steuerung.abbrechen;
        lesen.zweiKerne = steuerung.zweiKerne;
        Leser leser(strom, lesen, static_cast<std::uint64_t>(zahlen));
        std::size_t i = 0;
        leser.fuer(static_cast<std::uint64_t>(zahlen), [&](double u) {
            const std::uint64_t wert = bitsVon(u, p.r, p.s);
            for (int j = p.s - 1; j >= 0; --j) {
                bits[i++] = static_cast<std::uint8_t>((wert >> static_cast<unsigned>(j)) & 1U);
            }
        });
        e.gelesen = leser.gelesen();
    }
    // The work grows with the square of the bits done.
    std::int64_t erledigt = 0;
    const auto pruefen = [&] {
        if (steuerung.sollAbbrechen()) {
            throw Abgebrochen();
        }
        if (steuerung.fortschritt) {
            const double anteil = static_cast<double>(erledigt) / dn;
            steuerung.fortschritt(anteil * anteil);
        }
        erledigt += pruefAbstand;
    };
    const KomplexitaetsProfil profil = berlekampMassey(bits, pruefen);
    const auto spruenge = static_cast<double>(profil.spruenge.size());

    Statistik anzahl;
    anzahl.test = name;
    anzahl.name = "Sprünge";
    anzahl.wert = (spruenge - mittel) / streuung;
    anzahl.verteilung = Verteilung::Normal;
    anzahl.gesetz = "normal";
    anzahl.p = normalRechts(anzahl.wert);
    e.statistiken.push_back(anzahl);

    if (m0 >= 2 && profil.spruenge.empty()) {
        // Constant zeros: no jump to measure, and the count above has failed already.
        e.hinweis += std::string(e.hinweis.empty() ? "" : " ") +
                     "Keine Sprünge: Die Bits sind alle 0, Sprunghöhen gibt es nicht.";
    } else if (m0 >= 2) {
        // Sizes 1 … m0-1 expect spruenge/2^k each, "m0 or more" spruenge/2^(m0-1).
        std::vector<std::int64_t> zaehler(idx(m0) + 1, 0);
        for (const std::int64_t h : profil.spruenge) {
            ++zaehler[idx(std::min<std::int64_t>(h, m0))];
        }
        Statistik groesse;
        groesse.test = name;
        groesse.name = "Sprunghöhen";
        groesse.verteilung = Verteilung::ChiQuadrat;
        groesse.parameter = m0 - 1;
        groesse.gesetz = "asymptotisch";
        for (int k = 1; k <= m0; ++k) {
            const double erwartet = spruenge / std::exp2(k < m0 ? k : m0 - 1);
            const auto beobachtet = static_cast<double>(zaehler[idx(k)]);
            if (erwartet > 0.0) {
                groesse.wert += (beobachtet - erwartet) * (beobachtet - erwartet) / erwartet;
            }
            groesse.klassen.push_back({k, k < m0 ? k : n, beobachtet, erwartet});
        }
        groesse.p = chiQuadratRechts(groesse.wert, groesse.parameter);
        e.statistiken.push_back(groesse);
    } else {
        e.hinweis += std::string(e.hinweis.empty() ? "" : " ") +
                     "Zu wenige Bits für die Sprunghöhen (n zu klein).";
    }
    return e;
}

} // namespace tyvarin::statistik
