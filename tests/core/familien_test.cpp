// The families of generators: each pinned by published values, the period criteria
// against stepping, the parameters' reading and the stream that feeds the tests.

#include "befehlszeile/Befehlszeile.h"
#include "familien/Familien.h"
#include "familien/Periodenkriterien.h"
#include "statistik/Befehlszeile.h"
#include "statistik/Leser.h"
#include "statistik/Strom.h"
#include "statistik/ZahlenSchreiben.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace tyvarin;
using namespace tyvarin::familien;

namespace {

std::unique_ptr<FamilienGenerator> erzeugt(std::string_view name,
                                           std::vector<std::string> zuweisungen = {}) {
    const EinstellungGelesen gelesen = einstellungLesen(name, zuweisungen);
    EXPECT_TRUE(gelesen.einstellung) << name << ": " << gelesen.fehler;
    return gelesen.einstellung ? gelesen.einstellung->erzeugen() : nullptr;
}

// The n-th number (from 1) of a fresh generator, as the integer u·2^bits.
std::uint64_t nteZahl(FamilienGenerator& g, std::uint64_t n, int bits) {
    std::vector<double> u(n);
    g.fuellen(u);
    return static_cast<std::uint64_t>(std::ldexp(u.back(), bits));
}

} // namespace

// Published values. Binary families give their words back as u·2^bits exactly.
struct Veroeffentlicht {
    const char* fall;
    const char* name;
    std::vector<std::string> zuweisungen;
    std::uint64_t n;    // the n-th output, from 1
    int bits;           // u·2^bits is the word (64-bit words: their upper 53 bits)
    std::uint64_t wort; // the published word
};

class Pinnen : public testing::TestWithParam<Veroeffentlicht> {};

TEST_P(Pinnen, GibtDenVeroeffentlichtenWert) {
    const Veroeffentlicht& v = GetParam();
    const auto g = erzeugt(v.name, v.zuweisungen);
    ASSERT_TRUE(g);
    EXPECT_EQ(nteZahl(*g, v.n, v.bits), v.wort);
}

INSTANTIATE_TEST_SUITE_P(
    Familien, Pinnen,
    testing::Values(
        // The C++ standard's 10,000th output of a default-constructed engine.
        Veroeffentlicht{"mt19937", "mt19937", {}, 10000, 32, 4123659995U},
        Veroeffentlicht{"mt19937_64", "mt19937-64", {}, 10000, 53, 9981545732273789042ULL >> 11U},
        Veroeffentlicht{"ranlux24_base", "ranlux24-base", {}, 10000, 24, 7937952},
        Veroeffentlicht{"ranlux48_base", "ranlux48-base", {}, 10000, 48, 61839128582725ULL},
        // Marsaglia's xorshift paper: the first word from 2463534242.
        Veroeffentlicht{"xorshift32", "xorshift32", {}, 1, 32, 723471715},
        // The command line's example: the first five words of mt19937.
        Veroeffentlicht{"mt19937Fuenfter", "mt19937", {}, 5, 32, 545404204}),
    [](const testing::TestParamInfo<Veroeffentlicht>& info) {
        return std::string(info.param.fall);
    });

TEST(Familien, MersenneTwisterDerAutorenAusFeld) {
    // mt19937ar.c's check output for init_by_array {0x123, 0x234, 0x345, 0x456}.
    const std::array<std::uint32_t, 4> schluessel{0x123, 0x234, 0x345, 0x456};
    const auto g = mt19937AusFeld(schluessel);
    std::vector<double> u(5);
    g->fuellen(u);
    const std::vector<std::uint64_t> erwartet{1067595299, 955945823, 477289528, 4107218783,
                                              4228976476};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(static_cast<std::uint64_t>(u[i] * 0x1p32), erwartet[i]) << i;
    }
}

TEST(Familien, Xoshiro256UndSplitMix64NachIhrenAutoren) {
    // Blackman and Vigna's reference from the state {1, 2, 3, 4}: 11520, 0, 1509978240,
    // 1215971899390074240; u keeps the upper 53 bits.
    const auto g = xoshiroAusZustand({1, 2, 3, 4});
    for (const std::uint64_t wort : {11520ULL, 0ULL, 1509978240ULL, 1215971899390074240ULL}) {
        EXPECT_EQ(static_cast<std::uint64_t>(g->naechste() * 0x1p53), wort >> 11U);
    }
    std::uint64_t zustand = 0;
    EXPECT_EQ(splitMix64(zustand), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(splitMix64(zustand), 0x6E789E6AA1B965F4ULL);
    // The family seeds by four SplitMix64 words of the seed.
    std::uint64_t saat = 1;
    std::array<std::uint64_t, 4> start{};
    for (auto& w : start) {
        w = splitMix64(saat);
    }
    const auto ausSaat = erzeugt("xoshiro256ss");
    const auto ausZustand = xoshiroAusZustand(start);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(ausSaat->naechste(), ausZustand->naechste());
    }
}

TEST(Familien, DezimaleUndRationaleAusgaben) {
    // Middle-square with ten digits: 5772156649 -> 7923805949; four digits: the cycle
    // 6100 -> 2100 -> 4100 -> 8100 -> 6100.
    EXPECT_EQ(erzeugt("mittelquadrat")->naechste(), 7923805949.0 / 1e10);
    const auto vier = erzeugt("mittelquadrat", {"k=4", "x0=6100"});
    for (const double x : {2100.0, 4100.0, 8100.0, 6100.0, 2100.0}) {
        EXPECT_EQ(vier->naechste(), x / 1e4);
    }
    // MRG32k3a from 12345 × 6: L'Ecuyer's first u.
    EXPECT_NEAR(erzeugt("mrg32k3a")->naechste(), 0.127011122046577, 1e-15);
    // The multiple recursive default: x(3) = (271828183·12345 + 1833324378·12345) mod (2^31 − 1).
    const std::uint64_t x3 = (271828183ULL * 12345 + 1833324378ULL * 12345) % 2147483647ULL;
    EXPECT_EQ(erzeugt("mrg")->naechste(), static_cast<double>(x3) / 2147483647.0);
    // The inversive default from x(0) = 0: x(1) = b = 1, x(2) = a·1 + 1.
    const auto inversiv = erzeugt("inversiv");
    EXPECT_EQ(inversiv->naechste(), 1.0 / 2147483647.0);
    EXPECT_EQ(inversiv->naechste(), 1288490189.0 / 2147483647.0);
}

TEST(Familien, WerteDerReferenzbibliothek) {
    // The reference test library (ulec_CreateMRG32k3a, uinv_CreateInvImpl with z0 = 0,
    // umrg_CreateLagFib(32, 55, 24, '+') on the same start words, ulcg_CreateCombWH3):
    // u(1), u(2), u(3) and u(10000).
    struct Referenz {
        const char* name;
        std::array<double, 4> u;
        double toleranz; // 0: bit for bit
    };
    const std::vector<Referenz> werte = {
        {"mrg32k3a",
         {0.12701112204657714, 0.3185275653967945, 0.30918601558327008, 0.2044975435211065},
         0.0},
        {"inversiv",
         {1.0 / 2147483647.0, 1288490189.0 / 2147483647.0, 1610612736.0 / 2147483647.0,
          291277852.0 / 2147483647.0},
         0.0},
        {"lfib",
         {657803092 * 0x1p-32, 613969929 * 0x1p-32, 1760891421 * 0x1p-32, 4198189951 * 0x1p-32},
         0.0},
        // The library multiplies by rounded reciprocals where the rule here divides.
        {"wichmann-hill",
         {0.033818773630473781, 0.77754188755966691, 0.052735246139090419, 0.043483198036168069},
         1e-15},
    };
    for (const Referenz& r : werte) {
        const auto g = erzeugt(r.name);
        std::vector<double> u(10000);
        g->fuellen(u);
        const std::array<double, 4> gelesen{u[0], u[1], u[2], u[9999]};
        for (std::size_t i = 0; i < 4; ++i) {
            if (r.toleranz == 0.0) {
                EXPECT_EQ(gelesen[i], r.u[i]) << r.name << " " << i;
            } else {
                EXPECT_NEAR(gelesen[i], r.u[i], r.toleranz) << r.name << " " << i;
            }
        }
    }
}

TEST(Familien, WichmannHillIstEinKongruenzgeneratorNachZeisel) {
    // u = frac(x/30269 + y/30307 + z/30323) is X/M for X(n+1) = 16555425264690·X(n) mod
    // M, M = 30269·30307·30323 = 27817185604309, X = x·30307·30323 + y·30269·30323 +
    // z·30269·30307 mod M: the lattice of the sum.
    constexpr std::uint64_t M = 27817185604309ULL, a = 16555425264690ULL;
    std::uint64_t X = (1ULL * 30307 * 30323 + 2ULL * 30269 * 30323 + 3ULL * 30269 * 30307) % M;
    const auto g = erzeugt("wichmann-hill");
    for (int i = 0; i < 10000; ++i) {
        X = static_cast<std::uint64_t>(static_cast<U128>(X) * a % M);
        ASSERT_NEAR(g->naechste(), static_cast<double>(X) / static_cast<double>(M), 1e-12) << i;
    }
}

TEST(Familien, VerzoegerterFibonacciAusSplitMix64) {
    // x(55) = x(31) + x(0) mod 2^32 of the start words SplitMix64(1) >> 32, x(0) odd.
    std::uint64_t saat = 1;
    std::vector<std::uint32_t> x;
    for (int i = 0; i < 55; ++i) {
        x.push_back(static_cast<std::uint32_t>(splitMix64(saat) >> 32U));
    }
    x[0] |= 1U;
    for (int n = 55; n < 55 + 200; ++n) {
        x.push_back(x[static_cast<std::size_t>(n - 24)] + x[static_cast<std::size_t>(n - 55)]);
    }
    const auto g = erzeugt("lfib");
    for (std::size_t n = 55; n < x.size(); ++n) {
        ASSERT_EQ(static_cast<std::uint32_t>(g->naechste() * 0x1p32), x[n]) << n;
    }
}

TEST(Familien, AusgabeLiegtInNullEinsUndKopieGehtGleichWeiter) {
    for (const Familie& f : familien::familien()) {
        if (f.ausDatei) {
            continue;
        }
        const auto g = Einstellung{&f, vorgaben(f)}.erzeugen();
        std::vector<double> u(20000);
        g->fuellen(u);
        for (const double v : u) {
            ASSERT_TRUE(v >= 0.0 && v < 1.0) << f.name << " " << v;
        }
        const auto kopie = g->kopie();
        for (int i = 0; i < 100; ++i) {
            ASSERT_EQ(g->naechste(), kopie->naechste()) << f.name;
        }
        EXPECT_FALSE(f.deutscherName.empty());
        EXPECT_FALSE(f.geschichte.empty());
        EXPECT_FALSE(f.periode(vorgaben(f)).empty());
        EXPECT_GT(f.zustandBits(vorgaben(f)), 0U);
    }
}

// ------------------------------------------------------------------ periods

TEST(Perioden, InversivKriteriumGegenSchritte) {
    // For every a, b of small primes: maximal period p exactly where the criterion says.
    for (const std::uint64_t p : {3ULL, 5ULL, 7ULL, 11ULL, 13ULL, 31ULL, 101ULL}) {
        int maximal = 0;
        for (std::uint64_t a = 1; a < p; ++a) {
            for (std::uint64_t b = 0; b < p; ++b) {
                const bool geschritten = inversivKreislaenge(p, a, b, 0) == p;
                ASSERT_EQ(inversivMaximal(p, a, b), geschritten) << p << " " << a << " " << b;
                maximal += geschritten ? 1 : 0;
            }
        }
        EXPECT_GT(maximal, 0) << p;
    }
    EXPECT_TRUE(inversivMaximal(2147483647, 1288490188, 1));
    EXPECT_FALSE(inversivMaximal(2147483647, 1, 0));
}

TEST(Perioden, PrimitivesPolynomGegenSchritte) {
    // x(n) = a1·x(n−1) + a2·x(n−2) mod m from (0, 1): period m² − 1 exactly where the
    // polynomial is primitive.
    for (const std::uint64_t m : {2ULL, 3ULL, 5ULL, 7ULL, 13ULL}) {
        for (std::uint64_t a1 = 0; a1 < m; ++a1) {
            for (std::uint64_t a2 = 0; a2 < m; ++a2) {
                std::uint64_t vor = 0, jetzt = 1, schritte = 0;
                do {
                    const std::uint64_t neu = (a1 * jetzt + a2 * vor) % m;
                    vor = jetzt;
                    jetzt = neu;
                    ++schritte;
                } while ((vor != 0 || jetzt != 1) && schritte <= m * m);
                ASSERT_EQ(polynomPrimitiv(m, a1, a2), schritte == m * m - 1)
                    << m << " " << a1 << " " << a2;
            }
        }
    }
    // The family's default is primitive: m² − 1.
    const Familie& mrg = *familieNamens("mrg");
    EXPECT_EQ(mrg.periode(vorgaben(mrg)).rfind("m² − 1 = 4611686014132420608", 0), 0U)
        << mrg.periode(vorgaben(mrg));
}

TEST(Perioden, XorshiftUndMittelquadrat) {
    EXPECT_TRUE(xorshiftVoll(13, 17, 5));
    EXPECT_TRUE(xorshiftVoll(5, 17, 13));
    EXPECT_TRUE(xorshiftVoll(1, 3, 10));
    EXPECT_FALSE(xorshiftVoll(2, 2, 2));
    // Two digits from every start: the shape by Brent against a walk with memory.
    const Familie& mq = *familieNamens("mittelquadrat");
    for (std::uint64_t start = 0; start < 100; ++start) {
        const auto schritt = [](std::uint64_t x) { return x * x / 10 % 100; };
        std::vector<int> gesehen(100, -1);
        std::uint64_t x = start;
        int n = 0;
        while (gesehen[x] < 0) {
            gesehen[x] = n++;
            x = schritt(x);
        }
        const auto form = rhoForm(start, schritt, 1000);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->vorlauf, static_cast<std::uint64_t>(gesehen[x])) << start;
        EXPECT_EQ(form->kreis, static_cast<std::uint64_t>(n - gesehen[x])) << start;
    }
    EXPECT_EQ(mq.periode({4, 6100}).rfind("4 (ein Kreis nach 0 Werten", 0), 0U)
        << mq.periode({4, 6100});
}

// --------------------------------------------------------------- parameters

TEST(Parameter, LesenUndFehler) {
    struct Fall {
        const char* name;
        std::vector<std::string> zuweisungen;
        const char* fehler; // part of the message; nullptr: read
    };
    const std::vector<Fall> faelle = {
        {"mt19937", {"saat=1"}, nullptr},
        {"mrg", {"k=3", "a3=5", "x3=7"}, nullptr},
        {"inversiv", {"p=1009", "a=3", "b=5"}, nullptr},
        {"twister", {}, "Einen Generator „twister“ gibt es nicht"},
        {"mt19937", {"seed=1"}, "hat keinen Parameter „seed“; seine Parameter: saat"},
        {"mt19937", {"saat"}, "NAME=WERT"},
        {"mt19937", {"saat=4294967296"}, "von 0 bis 4294967295, nicht „4294967296“"},
        {"mt19937", {"saat=-1"}, "nicht „-1“"},
        {"mt19937", {"saat=1e3"}, "nicht „1e3“"},
        {"xorshift32", {"saat=0"}, "von 1 bis"},
        {"inversiv", {"p=1000"}, "p = 1000 ist keine Primzahl"},
        {"inversiv", {"p=101"}, "a muss kleiner als p = 101"},
        {"mrg", {"m=101"}, "a1 muss kleiner als m = 101"},
        {"mrg", {"x1=0", "x2=0"}, "nicht alle 0"},
        {"mittelquadrat", {"k=3"}, "k muss 2, 4 oder 10 sein"},
        {"mittelquadrat", {"k=4"}, "mehr als k = 4 Stellen"},
        {"mrg32k3a", {"s20=0", "s21=0", "s22=0"}, "s20, s21, s22"},
    };
    for (const Fall& f : faelle) {
        const EinstellungGelesen g = einstellungLesen(f.name, f.zuweisungen);
        if (f.fehler == nullptr) {
            EXPECT_TRUE(g.einstellung) << f.name << ": " << g.fehler;
        } else {
            EXPECT_FALSE(g.einstellung) << f.name;
            EXPECT_NE(g.fehler.find(f.fehler), std::string::npos) << f.name << ": " << g.fehler;
        }
    }
    const auto mrg = einstellungLesen("mrg", std::vector<std::string>{"k=3", "a3=5"});
    ASSERT_TRUE(mrg.einstellung);
    EXPECT_EQ(mrg.einstellung->werte[0], 3U);
    EXPECT_EQ(mrg.einstellung->werte[1], 2147483647U); // default kept
    EXPECT_EQ(mrg.einstellung->werte[4], 5U);
}

TEST(Parameter, ListeNenntJedeFamilieUndIhreVorgaben) {
    const std::string liste = familienListe();
    std::set<std::string_view> namen;
    for (const Familie& f : familien::familien()) {
        EXPECT_TRUE(namen.insert(f.name).second) << f.name;
        EXPECT_NE(liste.find("\n" + std::string(f.name) + " – "), std::string::npos) << f.name;
    }
    EXPECT_NE(liste.find("saat: Saat, 0 bis 4294967295, Vorgabe 5489"), std::string::npos);
    EXPECT_NE(liste.find("p: Primzahl p, 3 bis"), std::string::npos);
    EXPECT_EQ(namen.size(), 15U);
}

// ------------------------------------------------------------------ stream

TEST(FamilienStrom, KopieUeberspringenUndExport) {
    const auto e = einstellungLesen("mt19937", std::vector<std::string>{});
    const statistik::Strom strom = statistik::Strom::familie(*e.einstellung);
    EXPECT_EQ(strom.beschreibung(), "mt19937 (saat = 5489)");
    EXPECT_EQ(strom.bits(), 32);
    // Each test starts afresh from a copy; a skip equals reading.
    statistik::Strom a = strom, b = strom;
    std::vector<double> block(70000);
    a.fuellen(block);
    b.ueberspringen(69999);
    EXPECT_EQ(b.naechste(), block.back());
    statistik::Strom c = strom;
    EXPECT_EQ(c.naechste(), block.front());
    // The export's words are the engine's words.
    std::string text;
    statistik::zahlenSchreiben(strom, statistik::ZahlenFormat::Dieharder, 5,
                               [&text](std::string_view s) {
                                   text += s;
                                   return true;
                               });
    EXPECT_NE(text.find("# generator mt19937 (saat = 5489)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("numbit: 32\n3499211612\n581869302\n3890346734\n3586334585\n545404204\n"),
              std::string::npos)
        << text;
}

TEST(FamilienStrom, SpruengeVonWegmarkenGleichenDemLesen) {
    // The second level skips copies of one stream by 0, n, 2n, …: each skip goes on
    // from a mark an earlier copy left, also one made after a skip past it.
    const auto e = einstellungLesen("lfib", std::vector<std::string>{});
    const statistik::Strom strom = statistik::Strom::familie(*e.einstellung);
    statistik::Strom lesen = strom;
    std::vector<double> alle(300001);
    lesen.fuellen(alle);
    for (const std::uint64_t weite : {100000ULL, 250000ULL, 50000ULL, 250000ULL, 0ULL, 300000ULL}) {
        statistik::Strom kopie = strom;
        kopie.ueberspringen(weite);
        EXPECT_EQ(kopie.naechste(), alle[weite]) << weite;
    }
    // From a position past the start: a later mark, not an earlier one.
    statistik::Strom weiter = strom;
    weiter.ueberspringen(120000);
    weiter.ueberspringen(140000); // 260000: past the mark at 250000
    EXPECT_EQ(weiter.naechste(), alle[260000]);
}

// A reader of a family makes its next block ahead on the stream's helper thread where
// both cores are free; the numbers and their order stay those of the stream, also when a
// reader is dropped while its next block is still being made.
TEST(FamilienStrom, LeserMitVorausBlockLiestDenStrom) {
    for (const char* name : {"mt19937", "lfib"}) {
        const auto e = einstellungLesen(name, std::vector<std::string>{});
        const statistik::Strom strom = statistik::Strom::familie(*e.einstellung);
        statistik::Strom allein = strom;
        std::vector<double> alle(200000);
        allein.fuellen(alle);
        for (const bool beide : {true, false}) {
            const std::atomic<bool> kerne{beide};
            statistik::Steuerung steuerung;
            steuerung.zweiKerne = &kerne;
            statistik::Leser leser(strom, steuerung, alle.size());
            for (std::size_t i = 0; i < alle.size(); ++i) {
                ASSERT_EQ(leser.naechste(), alle[i]) << name << " " << beide << " " << i;
            }
            EXPECT_EQ(leser.gelesen(), alle.size());
        }
        const statistik::Steuerung ohneKerne;
        statistik::Leser verworfen(strom, ohneKerne, 1);
        EXPECT_EQ(verworfen.naechste(), alle[0]);
    }
}

TEST(FamilienStrom, LinearBleibtBitGleich) {
    // The oracles of the standard library: minstd_rand0 and minstd_rand, x(10000) from 1.
    for (const auto& [a, erwartet] : std::vector<std::pair<std::uint64_t, std::uint64_t>>{
             {16807, 1043618065}, {48271, 399268537}}) {
        statistik::Strom s = statistik::Strom::linear({a, 0, 2147483647, 1});
        std::vector<double> u(10000);
        s.fuellen(u);
        EXPECT_EQ(std::llround(u.back() * 2147483647.0), static_cast<long long>(erwartet));
    }
}

// ------------------------------------------------------------ command line

TEST(FamilienBefehl, GeneratorUndParameter) {
    struct Fall {
        std::vector<std::string> argumente;
        const char* fehler; // part of the message; nullptr: a job
    };
    const std::vector<Fall> faelle = {
        {{"tyvarin", "--zahlen", "5", "--generator", "mt19937"}, nullptr},
        {{"tyvarin", "--tests", "--generator=inversiv", "--parameter", "p=1009", "--parameter=a=3"},
         nullptr},
        {{"tyvarin", "--tests", "--generator", "linear", "x.rnd"}, nullptr},
        {{"tyvarin", "--tests", "--generator", "intern", "x.rnd"}, nullptr},
        {{"tyvarin", "--tests", "--generator", "intern"}, "Es fehlt die Generatordatei"},
        {{"tyvarin", "--zahlen", "5", "--generator", "twister"}, "nicht „twister“"},
        {{"tyvarin", "--zahlen", "5", "--generator", "mt19937", "x.rnd"},
         "„mt19937“ braucht keine Generatordatei"},
        {{"tyvarin", "--zahlen", "5", "--generator", "mt19937", "--parameter", "saat=x"},
         "nicht „x“"},
        {{"tyvarin", "--zahlen", "5", "--parameter", "saat=1", "x.rnd"}, "--parameter gilt nur"},
        {{"tyvarin", "--zahlen", "5", "--generator", "mt19937", "--parameter"}, "NAME=WERT"},
    };
    for (const Fall& f : faelle) {
        const auto b = befehlszeile::befehlLesen(f.argumente);
        if (f.fehler == nullptr) {
            EXPECT_TRUE(b.auftrag.has_value()) << f.argumente[3] << ": " << b.ausgabe;
        } else {
            EXPECT_FALSE(b.auftrag.has_value()) << f.argumente[3];
            EXPECT_NE(b.ausgabe.find(f.fehler), std::string::npos) << b.ausgabe;
            EXPECT_EQ(b.ausgabe.rfind("tyvarin: ", 0), 0U);
        }
    }
    const auto inversiv = befehlszeile::befehlLesen(std::vector<std::string>{
        "tyvarin", "--tests", "--generator=inversiv", "--parameter", "p=1009", "--parameter=a=3"});
    ASSERT_TRUE(inversiv.auftrag && inversiv.auftrag->familie);
    EXPECT_EQ(inversiv.auftrag->familie->beschreibung(),
              "inversiv (p = 1009, a = 3, b = 1, x0 = 0)");
    EXPECT_TRUE(inversiv.auftrag->datei.empty());
    // linear and intern keep their file.
    const auto intern = befehlszeile::befehlLesen(
        std::vector<std::string>{"tyvarin", "--tests", "--generator", "intern", "x.rnd"});
    EXPECT_TRUE(intern.auftrag->intern);
    EXPECT_FALSE(intern.auftrag->familie);
    EXPECT_EQ(intern.auftrag->datei, "x.rnd");
}
