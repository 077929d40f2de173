// The tests that see linearity over GF(2): Berlekamp–Massey and the rank of wide
// bit matrices against plain implementations, the reference library's values, and
// the battery "Lineare Strukturen" telling the families apart.

#include "familien/Familien.h"
#include "statistik/Batterie.h"
#include "statistik/LineareTests.h"
#include "statistik/Strom.h"
#include "statistik/Tests.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <vector>

using namespace tyvarin;
using namespace tyvarin::statistik;

namespace {

// Berlekamp–Massey on one bit per int, step by step as in the textbook: the
// complexity after the last bit and the size of every jump.
KomplexitaetsProfil schlichtesProfil(const std::vector<std::uint8_t>& s) {
    const std::size_t n = s.size();
    std::vector<int> c(n + 1, 0), b(n + 1, 0);
    c[0] = b[0] = 1;
    long long L = 0, m = -1;
    KomplexitaetsProfil profil;
    for (std::size_t k = 0; k < n; ++k) {
        int d = s[k];
        for (long long i = 1; i <= L; ++i) {
            d ^= c[static_cast<std::size_t>(i)] & s[k - static_cast<std::size_t>(i)];
        }
        if (d == 0) {
            continue;
        }
        const std::vector<int> alt = c;
        const auto schub = static_cast<std::size_t>(static_cast<long long>(k) - m);
        for (std::size_t i = 0; i + schub <= n; ++i) {
            c[i + schub] ^= b[i];
        }
        if (2 * L <= static_cast<long long>(k)) {
            profil.spruenge.push_back(static_cast<long long>(k) + 1 - 2 * L);
            L = static_cast<long long>(k) + 1 - L;
            b = alt;
            m = static_cast<long long>(k);
        }
    }
    profil.komplexitaet = L;
    return profil;
}

// Gaussian elimination on a matrix of bytes.
int schlichterRang(std::vector<std::vector<std::uint8_t>> a) {
    int rang = 0;
    const std::size_t zeilen = a.size(), spalten = a.empty() ? 0 : a[0].size();
    for (std::size_t j = 0; j < spalten && static_cast<std::size_t>(rang) < zeilen; ++j) {
        auto r = static_cast<std::size_t>(rang);
        std::size_t p = r;
        while (p < zeilen && a[p][j] == 0) {
            ++p;
        }
        if (p == zeilen) {
            continue;
        }
        std::swap(a[p], a[r]);
        for (std::size_t i = 0; i < zeilen; ++i) {
            if (i != r && a[i][j] != 0) {
                for (std::size_t k = 0; k < spalten; ++k) {
                    a[i][k] ^= a[r][k];
                }
            }
        }
        ++rang;
    }
    return rang;
}

Strom familie(const char* name) {
    const auto gelesen = familien::einstellungLesen(name, {});
    EXPECT_TRUE(gelesen.einstellung) << name;
    return Strom::familie(*gelesen.einstellung);
}

Strom minstd() {
    return Strom::linear({16807, 0, 2147483647, 12345});
}

} // namespace

TEST(BerlekampMassey, ProfilWieSchrittFuerSchritt) {
    std::mt19937 zufall(7);
    struct Fall {
        std::string name;
        std::vector<std::uint8_t> bits;
    };
    std::vector<Fall> faelle = {
        {"leer", {}},
        {"nur Nullen", std::vector<std::uint8_t>(300, 0)},
        {"eine Eins am Ende", std::vector<std::uint8_t>(200, 0)},
    };
    faelle[2].bits.back() = 1;
    // Across the word boundaries of the packed form.
    for (const std::size_t n : {1, 2, 63, 64, 65, 127, 128, 129, 191, 700, 2000}) {
        Fall f{"zufällig " + std::to_string(n), std::vector<std::uint8_t>(n)};
        for (auto& b : f.bits) {
            b = static_cast<std::uint8_t>(zufall() & 1U);
        }
        faelle.push_back(std::move(f));
    }
    // x^5 + x^2 + 1 is primitive: 31 periodic bits of complexity 5 repeated.
    Fall lfsr{"Schieberegister Grad 5", {1, 0, 0, 0, 0}};
    for (std::size_t k = 5; k < 400; ++k) {
        lfsr.bits.push_back(lfsr.bits[k - 5] ^ lfsr.bits[k - 3]);
    }
    faelle.push_back(lfsr);

    for (const Fall& f : faelle) {
        const KomplexitaetsProfil erwartet = schlichtesProfil(f.bits);
        const KomplexitaetsProfil profil = berlekampMassey(f.bits);
        EXPECT_EQ(profil.komplexitaet, erwartet.komplexitaet) << f.name;
        EXPECT_EQ(profil.spruenge, erwartet.spruenge) << f.name;
    }
    EXPECT_EQ(berlekampMassey(faelle.back().bits).komplexitaet, 5);
    EXPECT_EQ(berlekampMassey(faelle[2].bits).komplexitaet, 200);
}

TEST(Bitmatrix, RangWieGauss) {
    std::mt19937_64 zufall(11);
    struct Fall {
        int zeilen, spalten, faktorRang; // faktorRang > 0: a product of that inner size
    };
    const std::vector<Fall> faelle = {
        {1, 1, 0}, {70, 70, 0}, {130, 100, 0}, {100, 130, 0}, {64, 192, 0}, {200, 200, 37},
    };
    for (const Fall& f : faelle) {
        std::vector<std::vector<std::uint8_t>> a(
            static_cast<std::size_t>(f.zeilen),
            std::vector<std::uint8_t>(static_cast<std::size_t>(f.spalten)));
        if (f.faktorRang > 0) {
            // A x B with an inner size of faktorRang has rank at most that.
            std::vector<std::uint64_t> links(a.size()), rechts(a[0].size());
            for (auto& w : links) {
                w = zufall() & ((std::uint64_t{1} << static_cast<unsigned>(f.faktorRang)) - 1);
            }
            for (auto& w : rechts) {
                w = zufall() & ((std::uint64_t{1} << static_cast<unsigned>(f.faktorRang)) - 1);
            }
            for (std::size_t i = 0; i < a.size(); ++i) {
                for (std::size_t j = 0; j < a[i].size(); ++j) {
                    a[i][j] = static_cast<std::uint8_t>(std::popcount(links[i] & rechts[j]) & 1);
                }
            }
        } else {
            for (auto& zeile : a) {
                for (auto& b : zeile) {
                    b = static_cast<std::uint8_t>(zufall() & 1U);
                }
            }
            a.back() = a.front(); // one dependent row
        }
        const int woerter = (f.spalten + 63) / 64;
        std::vector<std::uint64_t> gepackt(a.size() * static_cast<std::size_t>(woerter), 0);
        for (std::size_t i = 0; i < a.size(); ++i) {
            for (std::size_t j = 0; j < a[i].size(); ++j) {
                gepackt[i * static_cast<std::size_t>(woerter) + j / 64] |= std::uint64_t{a[i][j]}
                                                                           << (j % 64);
            }
        }
        const int erwartet = schlichterRang(a);
        EXPECT_EQ(bitmatrixRang(gepackt, f.zeilen, woerter), erwartet)
            << f.zeilen << " x " << f.spalten;
        if (f.faktorRang > 0) {
            EXPECT_LE(erwartet, f.faktorRang);
        }
    }
}

// The reference library's LinearComp (N = 1, n = 120000, s = 1) and MatrixRank
// (N = 1, n = 100, r = 0, s = 30, L = k = 1000) on MINSTD from 12345 and on
// MRG32k3a from 12345 × 6, each test on a fresh generator.
TEST(LineareStrukturen, WieDieReferenz) {
    struct Zeile {
        const char* generator;
        int r;                    // -1: the matrix rank
        double wert, p;           // jumps (normal) or the rank's chi-square
        double groesse, groesseP; // the jump sizes' chi-square, 10 degrees of freedom
    };
    const std::vector<Zeile> referenz = {
        {"minstd", 0, 1.630283583, 0.0515208, 8.401258278, 0.589705},
        {"minstd", 29, -0.5171183318, 0.697463, 4.248889334, 0.935421},
        {"minstd", -1, 0.8589158319, 0.650862, 0, 0},
        {"mrg32k3a", 0, 0.430024718, 0.333589, 6.739060992, 0.749828},
        {"mrg32k3a", 29, -0.41097299, 0.659454, 7.124607679, 0.713631},
        {"mrg32k3a", -1, 0.6268000858, 0.730957, 0, 0},
    };
#ifdef TYVARIN_SANITIZE
    const std::size_t zeilen = 1; // Berlekamp-Massey takes seconds under the sanitizers
#else
    const std::size_t zeilen = referenz.size();
#endif
    for (std::size_t i = 0; i < zeilen; ++i) {
        const Zeile& z = referenz[i];
        const Strom strom = std::string(z.generator) == "minstd" ? minstd() : familie(z.generator);
        const std::string fall = std::string(z.generator) + " r = " + std::to_string(z.r);
        if (z.r < 0) {
            const TestErgebnis e = matrixrang(strom, {100, 0, 30, 1000, 1000});
            ASSERT_EQ(e.statistiken.size(), 1U) << fall << e.hinweis;
            EXPECT_EQ(e.statistiken[0].parameter, 2) << fall;
            EXPECT_NEAR(e.statistiken[0].wert, z.wert, 1e-8) << fall;
            EXPECT_NEAR(e.statistiken[0].p, z.p, 1e-6) << fall;
            continue;
        }
        const TestErgebnis e = lineareKomplexitaet(strom, {120'000, z.r, 1});
        ASSERT_EQ(e.statistiken.size(), 2U) << fall << e.hinweis;
        EXPECT_EQ(e.statistiken[0].name, "Sprünge");
        EXPECT_NEAR(e.statistiken[0].wert, z.wert, 1e-8) << fall;
        EXPECT_NEAR(e.statistiken[0].p, z.p, 1e-6) << fall;
        EXPECT_EQ(e.statistiken[1].name, "Sprunghöhen");
        EXPECT_EQ(e.statistiken[1].parameter, 10) << fall;
        EXPECT_NEAR(e.statistiken[1].wert, z.groesse, 1e-8) << fall;
        EXPECT_NEAR(e.statistiken[1].p, z.groesseP, 1e-6) << fall;
        EXPECT_EQ(e.gelesen, 120'000U);
    }
}

// Shift-register generators fail the battery, the others pass it.
TEST(LineareStrukturen, UrteilJeFamilie) {
    std::vector<BatterieTest> tests = batterieTests(Batterie::Linear);
    ASSERT_EQ(tests.size(), 3U);
    EXPECT_EQ(tests[2].parameter, "n = 100, r = 0, s = 30, 1000 × 1000");
#ifdef TYVARIN_SANITIZE
    // Under the sanitizers less work: 60000 bits still hold 20000 past the Mersenne
    // Twister's last jump, and 200 x 200 still exceeds xorshift32's and LFSR113's state
    // (40 matrices make two classes of rank).
    tests = {{tests[0].name, "", 1.0,
              [](const Strom& s, const Steuerung& st) {
                  return lineareKomplexitaet(s, {60'000, 0, 1}, st);
              }},
             {tests[2].name, "", 1.0, [](const Strom& s, const Steuerung& st) {
                  return matrixrang(s, {40, 0, 30, 200, 200}, st);
              }}};
#endif
    struct Fall {
        const char* name;
        bool faellt; // some statistic fails (p outside [1e-10, 1 - 1e-10])
    };
    const std::vector<Fall> faelle = {
        {"xorshift32", true}, {"lfsr113", true},   {"mt19937", true},   {"mt19937-64", true},
        {"minstd", false},    {"mrg32k3a", false}, {"inversiv", false}, {"intern", false},
    };
    for (const Fall& f : faelle) {
        const std::string name = f.name;
        const Strom strom =
            name == "minstd" ? minstd() : (name == "intern" ? Strom::intern(1) : familie(f.name));
        std::string gefallen;
        for (const TestErgebnis& e : testsAusfuehren(tests, strom)) {
            for (const Statistik& s : e.statistiken) {
                if (urteil(s.p) == Urteil::durchgefallen) {
                    gefallen += e.test + " " + s.name + " (p = " + pText(s.p) + ") ";
                }
            }
        }
        EXPECT_EQ(!gefallen.empty(), f.faellt) << f.name << ": " << gefallen;
    }
}

// Low bits that are linear too: the lagged Fibonacci generator's lowest bit obeys
// b(n) = b(n-24) xor b(n-55), and RANDU's bit 1 (r = 29 of its 31) has a period of at most 4.
// Bits a generator does not have are zeros without a jump.
TEST(LineareStrukturen, NiedrigeBits) {
    struct Fall {
        const char* name;
        Strom strom;
        int r;
        std::int64_t komplexitaetHoechstens;
    };
    const std::vector<Fall> faelle = {
        {"lfib, unterstes Bit", familie("lfib"), 31, 55},
        {"RANDU, Bit 1", Strom::linear({65539, 0, U128{1} << 31U, 12345}), 29, 4},
        {"ranlux24-base, Bit 30", familie("ranlux24-base"), 29, 0},
    };
    for (const Fall& f : faelle) {
        const TestErgebnis e = lineareKomplexitaet(f.strom, {20'000, f.r, 1});
        ASSERT_FALSE(e.statistiken.empty()) << f.name;
        EXPECT_EQ(urteil(e.statistiken[0].p), Urteil::durchgefallen) << f.name;
        std::vector<std::uint8_t> bits;
        Strom s = f.strom;
        for (int i = 0; i < 20'000; ++i) {
            bits.push_back(static_cast<std::uint8_t>(bitsVon(s.naechste(), f.r, 1)));
        }
        EXPECT_LE(berlekampMassey(bits).komplexitaet, f.komplexitaetHoechstens) << f.name;
    }
    EXPECT_EQ(lineareKomplexitaet(faelle[2].strom, {20'000, 29, 1}).statistiken.size(), 1U);
}

// A cancel inside the long computations ends them: the first progress report sets
// the flag.
TEST(LineareStrukturen, AbbruchMittenInDerRechnung) {
    std::atomic<bool> abbrechen{false};
    int meldungen = 0;
    Steuerung steuerung;
    steuerung.abbrechen = &abbrechen;
    steuerung.fortschritt = [&](double) {
        ++meldungen;
        abbrechen = true;
    };
    // The bits are all read before Berlekamp–Massey starts and report nothing: only
    // the algorithm's own checks can stop it.
    EXPECT_THROW(lineareKomplexitaet(minstd(), {120'000, 0, 1}, steuerung), Abgebrochen);
    EXPECT_EQ(meldungen, 1);
    meldungen = 0;
    abbrechen = false;
    EXPECT_THROW(matrixrang(minstd(), {40, 0, 30, 1000, 1000}, steuerung), Abgebrochen);
    EXPECT_EQ(meldungen, 1);
}
