// The list and graphics loops against their definitions written out plainly: every
// listed value, every dot, every period report, the yields and the values left behind.
#include "lauf/Graphiklauf.h"
#include "lauf/Listenlauf.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tyvarin {
namespace {

// What a run showed.
struct Protokoll {
    std::vector<double> liste;
    std::vector<int> spalten;
    std::vector<std::array<double, 3>> punkte;
    std::string periode;
    int zeilen = 0;
    int uhrBlicke = 0;

    bool operator==(const Protokoll&) const = default;
};

// Surroundings that write down what the window would show. The period text is a
// stand-in of dots where only its length matters.
class Mitschrift {
public:
    // Ends the run at the given look at the clock.
    explicit Mitschrift(int abbruchBeiBlick = -1) : abbruch_(abbruchBeiBlick) {}

    Protokoll p;

    bool periodeOffen() const { return !periodenTextVoll(p.periode); }
    std::size_t periodenLaenge() const { return p.periode.size(); }
    void periodeMelden(double zaehler, bool ersetzen) {
        if (ersetzen) {
            p.periode.clear();
        }
        periodenMeldungAnhaengen(p.periode, zaehler);
    }
    void periodeAnhaengen(const std::string& text) { p.periode += text; }
    bool einmalWeichen() { return true; }
    bool weichenWennZeit(double) { return ++p.uhrBlicke != abbruch_; }
    void listenwert(const Zahl& x) { p.liste.push_back(x.wert()); }
    void listenwert(const Zahl& x, int spalte) {
        listenwert(x);
        p.spalten.push_back(spalte);
    }
    void zeilenende() { ++p.zeilen; }
    void punkt(double xVor2, double xVor1, double x, double, double, double, bool) {
        p.punkte.push_back({xVor2, xVor1, x});
    }
    template <typename Strecke, typename Periode>
    void strecke(Strecke& s, std::uint64_t von, std::uint64_t bis, bool& wache, Periode& periode) {
        s.rechne(
            von, bis, wache,
            [this](double xVor2, double xVor1, double x, double, double, double) {
                p.punkte.push_back({xVor2, xVor1, x});
            },
            periode);
    }

private:
    int abbruch_;
};

struct Fall {
    const char* name;
    double a, b, M, start;
    double n;
    std::array<double, 6> grenzen; // fractions of M
    bool ganz;                     // the exact path
};

void PrintTo(const Fall& f, std::ostream* aus) {
    *aus << f.name;
}

// Small moduli with short periods (many reports, the text runs full), a power of two, a
// modulus beyond 2^53 on the exact path, a box and an empty range, runs past the listed
// values and past several looks at the clock.
const Fall faelle[] = {
    {"kurzePeriode", 3, 7, 23, 5, 500, {0, 1, 0, 1, 0, 1}, false},
    {"kurzePeriodeGanz", 3, 7, 23, 5, 500, {0, 1, 0, 1, 0, 1}, true},
    {"zweierPotenzQuader", 65539, 0, 2147483648.0, 1, 200000, {0.1, 0.6, 0.2, 0.9, 0, 0.5}, false},
    {"minstdScheibe", 16807, 0, 2147483647, 12345, 150000, {0, 1, 0, 1, 0.4, 0.41}, true},
    {"leererBereich", 69069, 1, 4294967296.0, 7, 1000, {0.7, 0.3, 0, 1, 0, 1}, false},
    {"ueber2hoch53",
     6364136223846793005.0,
     1442695040888963407.0,
     0x1p64,
     3,
     70000,
     {0, 0.5, 0, 0.5, 0, 0.5},
     true},
};

// The plot by its definition, on exact integers where the generator is whole: iteration
// i = 1 to n + 3 steps, from i = 2 the triple is tested, the returns of x(1) are reported
// as i - 1 until the text holds 100 characters.
Protokoll plotSchlicht(const Fall& f) {
    Protokoll p;
    const auto M = static_cast<U128>(f.M);
    const auto schritt = [&](U128 x) {
        if (f.ganz) {
            return (static_cast<U128>(f.a) * x + static_cast<U128>(f.b)) % M;
        }
        return static_cast<U128>(linearerSchritt(f.a, f.b, f.M, static_cast<double>(x)));
    };
    const auto innen = [&](U128 v, int achse) {
        const auto w = static_cast<std::uint64_t>(v);
        return hoechstens(f.grenzen[2 * achse] * f.M, w) &&
               hoechstens(w, f.grenzen[2 * achse + 1] * f.M);
    };
    U128 xVor2 = 0;
    U128 xVor1 = 0;
    U128 x = static_cast<U128>(f.start);
    const U128 x1 = schritt(x);
    for (double i = 1; i <= f.n + 3; ++i) {
        xVor2 = xVor1;
        xVor1 = x;
        x = schritt(xVor1);
        if (i > 1 && x == x1 && !periodenTextVoll(p.periode)) {
            periodenMeldungAnhaengen(p.periode, i - 1);
        }
        if (i < graphikListenEnde) {
            p.liste.push_back(static_cast<double>(x));
        } else if ((static_cast<std::uint64_t>(i) & (graphikUhrAbstand - 1)) == 0) {
            ++p.uhrBlicke;
        }
        if (i >= 2 && innen(xVor2, 0) && innen(xVor1, 1) && innen(x, 2)) {
            p.punkte.push_back(
                {static_cast<double>(xVor2), static_cast<double>(xVor1), static_cast<double>(x)});
        }
    }
    return p;
}

// The generator of a case as the window starts it, and the record it runs on.
struct Aufbau {
    GanzGenerator ganzGenerator;
    std::optional<GanzSchritt> schritt;
    LaufGenerator g;
    EigeneLaufWerte werte;

    Aufbau(const Fall& f, bool startRunden) {
        g.a = f.a;
        g.b = f.b;
        g.M = f.M;
        if (f.ganz) {
            ganzGenerator = {static_cast<U128>(f.a), static_cast<U128>(f.b), static_cast<U128>(f.M),
                             static_cast<U128>(f.start)};
            schritt.emplace(ganzGenerator);
            g.ganzSetzen(ganzGenerator, *schritt);
            werte.x = laufStartZahl(ganzGenerator.start, startRunden);
        } else {
            werte.x = startRunden ? Zahl::ganz32(static_cast<std::int32_t>(f.start))
                                  : Zahl::doppelt(f.start);
        }
    }
};

class GraphikFall : public testing::TestWithParam<Fall> {};

TEST_P(GraphikFall, gleichtDerDefinition) {
    const Fall& f = GetParam();
    Aufbau aufbau(f, false);
    GraphikAuftrag auftrag{aufbau.g,
                           {f.grenzen[0] * f.M, f.grenzen[1] * f.M, f.grenzen[2] * f.M,
                            f.grenzen[3] * f.M, f.grenzen[4] * f.M, f.grenzen[5] * f.M},
                           f.n};
    Mitschrift mitschrift;
    LaufWerte w = aufbau.werte.werte();
    std::int32_t treffer = 0;
    ASSERT_TRUE(graphikRechnen(auftrag, w, treffer, mitschrift));

    const Protokoll erwartet = plotSchlicht(f);
    EXPECT_EQ(mitschrift.p.liste, erwartet.liste);
    EXPECT_EQ(mitschrift.p.periode, erwartet.periode);
    EXPECT_EQ(mitschrift.p.uhrBlicke, erwartet.uhrBlicke);
    ASSERT_EQ(mitschrift.p.punkte.size(), erwartet.punkte.size());
    EXPECT_EQ(mitschrift.p.punkte, erwartet.punkte);
    EXPECT_EQ(treffer, static_cast<std::int32_t>(erwartet.punkte.size()));
    // The run leaves its last triple, the trace at its last dot and the counter past n + 3.
    EXPECT_EQ(aufbau.werte.i.wert(), f.n + 4);
    if (!erwartet.punkte.empty()) {
        EXPECT_EQ(aufbau.werte.spurZ.wert(), erwartet.punkte.back()[2]);
    }
}

INSTANTIATE_TEST_SUITE_P(Generatoren, GraphikFall, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Beyond 2^53 the sub-cuboid's bounds are exact: with M = 2^64 - 59 (whose double is
// 2^64) a value just above M/2 lies inside x, y and z min 0.5, in the listed iterations
// and in the stretches after them; limit times the double of M left it outside.
TEST(Graphiklauf, exakteGrenzenJenseitsZweiHoch53) {
    constexpr U128 M = (U128{1} << 64U) - 59;
    const double mDoppelt = static_cast<double>(M);
    const std::uint64_t ueberMitte = (std::uint64_t{1} << 63U) - 29; // M/2 = 2^63 - 29.5
    for (const bool exakt : {true, false}) {
        for (const double n : {50.0, 300.0}) {
            const GanzGenerator ganz{1, 0, M, ueberMitte}; // stays at its start
            const GanzSchritt schritt(ganz);
            LaufGenerator g;
            g.a = 1;
            g.b = 0;
            g.M = mDoppelt;
            g.ganzSetzen(ganz, schritt);
            EigeneLaufWerte werte;
            werte.x = laufStartZahl(ganz.start, false);
            GraphikAuftrag auftrag{
                g,
                {0.5 * mDoppelt, mDoppelt, 0.5 * mDoppelt, mDoppelt, 0.5 * mDoppelt, mDoppelt},
                n};
            if (exakt) {
                auftrag.grenzen.ganz = ganzeGrenzen({0.5, 1, 0.5, 1, 0.5, 1}, M);
            }
            Mitschrift mitschrift;
            LaufWerte w = werte.werte();
            std::int32_t treffer = 0;
            ASSERT_TRUE(graphikRechnen(auftrag, w, treffer, mitschrift));
            EXPECT_EQ(treffer, exakt ? static_cast<std::int32_t>(n) + 2 : 0) << n;
        }
    }
}

// The window closed at a look at the clock: the run stops there, and the record holds the
// values of that iteration, from which the start field is not written back.
TEST(Graphiklauf, endetBeimBlickAufDieUhr) {
    const Fall& f = faelle[2];
    Aufbau aufbau(f, false);
    GraphikAuftrag auftrag{aufbau.g, {0, f.M, 0, f.M, 0, f.M}, f.n};
    Mitschrift mitschrift(2);
    LaufWerte w = aufbau.werte.werte();
    std::int32_t treffer = 0;
    EXPECT_FALSE(graphikRechnen(auftrag, w, treffer, mitschrift));
    EXPECT_EQ(aufbau.werte.i.wert(), 2.0 * static_cast<double>(graphikUhrAbstand));
    double x = f.start;
    for (std::uint64_t k = 0; k < 2 * graphikUhrAbstand; ++k) {
        x = linearerSchritt(f.a, f.b, f.M, x);
    }
    EXPECT_EQ(aufbau.werte.x.wert(), x);
}

// The built-in generator: the listed values are its draws, and a return of its first
// value replaces the period text.
TEST(Graphiklauf, internerGeneratorMitSeinenZuegen) {
    InternerGenerator intern;
    intern.Saeen(17);
    InternerGenerator vergleich = intern;
    Aufbau aufbau(faelle[0], false);
    aufbau.g.linear = false;
    aufbau.g.M = 1;
    aufbau.g.intern = &intern;
    GraphikAuftrag auftrag{aufbau.g, {0, 0.5, 0, 1, 0, 1}, 300};
    Mitschrift mitschrift;
    LaufWerte w = aufbau.werte.werte();
    std::int32_t treffer = 0;
    ASSERT_TRUE(graphikRechnen(auftrag, w, treffer, mitschrift));
    ASSERT_EQ(mitschrift.p.liste.size(), 99U);
    std::vector<double> zuege;
    for (int k = 0; k < 303; ++k) {
        zuege.push_back(vergleich.NaechsteZahl());
    }
    EXPECT_EQ(mitschrift.p.liste, std::vector<double>(zuege.begin(), zuege.begin() + 99));
    std::size_t drin = 0;
    for (std::size_t k = 2; k < zuege.size(); ++k) {
        drin += zuege[k - 2] <= 0.5 ? 1 : 0;
    }
    EXPECT_EQ(mitschrift.p.punkte.size(), drin);
    EXPECT_EQ(mitschrift.p.periode, "");
    EXPECT_EQ(intern, vergleich);
}

class ListenFall : public testing::TestWithParam<Fall> {};

// The list: the first 1000 values listed with their columns, the period reports of the
// listed values with two empty board lines each, the rest by the period watch, and the
// values left behind, against the loop written out.
TEST_P(ListenFall, gleichtDerDefinition) {
    const Fall& f = GetParam();
    Aufbau aufbau(f, true);
    Mitschrift mitschrift;
    LaufWerte w = aufbau.werte.werte();
    ASSERT_TRUE(listeRechnen(aufbau.g, w, f.n, mitschrift));

    Protokoll erwartet;
    U128 x = static_cast<U128>(f.start);
    const auto schritt = [&](U128 v) {
        return f.ganz
                   ? (static_cast<U128>(f.a) * v + static_cast<U128>(f.b)) % static_cast<U128>(f.M)
                   : static_cast<U128>(linearerSchritt(f.a, f.b, f.M, static_cast<double>(v)));
    };
    const U128 x1 = schritt(x);
    for (double i = 0; i <= f.n + 2; ++i) {
        x = schritt(x);
        if (i >= 1 && x == x1 && !periodenTextVoll(erwartet.periode)) {
            periodenMeldungAnhaengen(erwartet.periode, i);
            erwartet.zeilen += 2;
        }
        if (i < listenEnde) {
            erwartet.liste.push_back(static_cast<double>(x));
            erwartet.spalten.push_back(static_cast<int>(std::fmod(i, 5.0)) * 8);
        }
    }
    mitschrift.p.uhrBlicke = 0;
    EXPECT_EQ(mitschrift.p, erwartet);
    EXPECT_EQ(aufbau.werte.x.wert(), static_cast<double>(x));
    EXPECT_EQ(aufbau.werte.i.wert(), std::max(f.n + 3, 0.0));
}

INSTANTIATE_TEST_SUITE_P(Generatoren, ListenFall, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tyvarin
