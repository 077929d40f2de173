/*
 * Tests the resumable period run of the list command: a PeriodenLauf is advanced by rechne in
 * slices until fertig, then checked against periodenLaufSchlicht, the plain loop, for the last
 * three values, the period text and the hit count. Cases cover expected texts, a handover after
 * the first 1000 iterations, slice bounds, rounded steps beyond 2^53, empty runs and 12000 random
 * cases. The same comparison is then made for PeriodenLaufIntern, the run on the built-in
 * generator, against periodenLaufInternSchlicht.
 */
#include "tools/Periode.h"

#include "generator/Modular.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

using namespace tyvarin;

namespace {

// Used as a slice size, it lets one rechne call run a whole run.
constexpr std::uint64_t ohneGrenze = std::numeric_limits<std::uint64_t>::max();

// Runs a resumable run to its end in slices of the given size.
template <typename Lauf> void bisZumEnde(Lauf& lauf, std::uint64_t scheibe) {
    // The loop ends only through fertig; rechne(0) leaves the counter where it was, so a slice of
    // 0 would never end here.
    while (!lauf.fertig()) {
        lauf.rechne(scheibe);
    }
}

// Compares the type and the exact bit pattern of the double, so 0.0 and -0.0 differ, and two equal
// NaNs still match.
void erwarteGleich(const Zahl& ist, const Zahl& soll, const char* name) {
    EXPECT_EQ(ist.typ(), soll.typ()) << name;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ist.wert()), std::bit_cast<std::uint64_t>(soll.wert()))
        << name << ": " << ist.wert() << " statt " << soll.wert();
}

// The counter is not compared here; tests that need it check zaehler on their own.
template <typename Lauf> void erwarteGleich(const Lauf& lauf, const PeriodenErgebnis& soll) {
    erwarteGleich(lauf.zustand().x, soll.zustand.x, "x");
    erwarteGleich(lauf.zustand().xVor1, soll.zustand.xVor1, "xVor1");
    erwarteGleich(lauf.zustand().xVor2, soll.zustand.xVor2, "xVor2");
    EXPECT_EQ(lauf.periodenText(), soll.periodenText);
    EXPECT_EQ(lauf.treffer(), soll.treffer);
}

// The list command with the given settings and a rounded start, run from i = 0.
struct Liste {
    double a, b, M;
    std::int32_t start;
    double n;
    std::string text;

    // The rounded start is a 32-bit integer; the two earlier values start as empty Zahl().
    Zustand startZustand() const { return {Zahl::ganz32(start), Zahl(), Zahl()}; }
    double bezug() const { return periodenBezugLinear(a, b, M, start); }

    // Iterations run from 0 to n + 2 inclusive, so the counter ends at n + 3, e.g. 1004 for n =
    // 1001.
    PeriodenLauf lauf() const { return {a, b, M, startZustand(), 0, n + 2, bezug(), text}; }
    PeriodenErgebnis schlicht() const {
        return periodenLaufSchlicht(a, b, M, startZustand(), 0, n + 2, bezug(), text);
    }
};

// ---------------------------------------------------------------------------
// What the list command shows

struct TextFall {
    const char* name;
    Liste liste;
    std::string erwartet;
};

// zeilen(11, 209, 11) gives 19 lines " 11\r\n" to " 209\r\n": nine of 5 characters and ten of 6,
// 105 in all.
std::string zeilen(int von, int bis, int schritt) {
    std::string text;
    for (int k = von; k <= bis; k += schritt) {
        text += " " + std::to_string(k) + "\r\n";
    }
    return text;
}

class PeriodenText : public testing::TestWithParam<TextFall> {};

TEST_P(PeriodenText, wieDieListeIhnZeigt) {
    const auto& fall = GetParam();
    auto lauf = fall.liste.lauf();
    bisZumEnde(lauf, ohneGrenze);
    EXPECT_EQ(lauf.periodenText(), fall.erwartet);
    // The plain loop steps every iteration, so it is the reference only up to n = 1e6.
    if (fall.liste.n <= 1e6) {
        erwarteGleich(lauf, fall.liste.schlicht());
    }
}

// 98 characters plus CRLF make 100.
const std::string vollerText = std::string(98, 'x') + "\r\n";

// 18 lines of the standard run make 99 characters, so a 19th follows and gives 105, then "usw."; a
// text already 100 long gets nothing. With a = 2, b = 0, M = 8 the values 1, 2, 4, 0, 0, ... never
// return to the reference, so the text stays empty.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, PeriodenText,
    testing::Values(
        TextFall{"Standard", {3, 7, 23, 1, 10, ""}, " 11\r\n"},
        // 19 lines reach 105 characters; with "usw." 109.
        TextFall{"StandardN1001", {3, 7, 23, 1, 1001, ""}, zeilen(11, 209, 11) + "usw."},
        TextFall{"StandardMilliarde", {3, 7, 23, 1, 999999999, ""}, zeilen(11, 209, 11) + "usw."},
        // As a loaded file can set n: the exact path's work does not grow with n.
        TextFall{"StandardBilliarde", {3, 7, 23, 1, 1e15, ""}, zeilen(11, 209, 11) + "usw."},
        TextFall{"Konstant", {1, 0, 23, 1, 100, ""}, zeilen(1, 22, 1) + "usw."},
        TextFall{"ErsterWertKehrtNieZurueck", {2, 0, 8, 1, 1000000, ""}, ""},
        TextFall{"TextSchonVoll", {3, 7, 23, 1, 1001, vollerText}, vollerText},
        TextFall{"TextFastVoll",
                 {3, 7, 23, 1, 1001, std::string(97, 'x')},
                 std::string(97, 'x') + " 11\r\nusw."},
        TextFall{"ANull", {0, 5, 23, 1, 50, ""}, zeilen(1, 22, 1) + "usw."},
        TextFall{
            "VolleLcgPeriode", {1664525, 12345, 536870912, 1, 999999999, ""}, " 536870912\r\n"},
        TextFall{"NEins", {3, 7, 23, 1, 0, ""}, ""}),
    [](const auto& info) { return info.param.name; });

// The 19 hits are the lines of zeilen(11, 209, 11) plus "usw.".
TEST(PeriodenLauf, standardN1001Ergibt109Zeichen) {
    auto lauf = Liste{3, 7, 23, 1, 1001, ""}.lauf();
    bisZumEnde(lauf, ohneGrenze);
    EXPECT_EQ(lauf.periodenText().size(), 109U);
    EXPECT_EQ(lauf.treffer(), 19);
    EXPECT_EQ(lauf.zaehler(), 1004.0);
}

// The window runs the first 1000 iterations itself and hands over the rest.
TEST(PeriodenLauf, uebernimmtNachDenErsten1000Iterationen) {
    const Liste liste{1664525, 12345, 536870912, 3, 999999999, ""};
    // The plain loop does the window's own iterations 0 to 999; the run then continues at 1000
    // with that state and text.
    const PeriodenErgebnis anfang = periodenLaufSchlicht(
        liste.a, liste.b, liste.M, liste.startZustand(), 0, 999, liste.bezug(), "");
    PeriodenLauf lauf(liste.a, liste.b, liste.M, anfang.zustand, 1000, liste.n + 2, liste.bezug(),
                      anfang.periodenText);
    // Slices of 2^20, so the run takes many rechne calls.
    bisZumEnde(lauf, 1 << 20);
    EXPECT_EQ(lauf.periodenText(), " 536870912\r\n");
    EXPECT_EQ(lauf.treffer(), 1);
    EXPECT_EQ(lauf.fortschritt(), 1.0);
    EXPECT_EQ(lauf.zaehler(), liste.n + 3);

    // The last three values, checked by the jump of the exact stepper.
    const LcgSchritt schritt(liste.a, liste.b, liste.M);
    // x1 is the value after the start; the last value x lies n + 2 = 1000000001 steps beyond it,
    // and the two before one and two steps less.
    const std::uint64_t x1 = schritt.naechsterGanz(3);
    EXPECT_EQ(lauf.zustand().x.wert(), static_cast<double>(schritt.sprung(x1, 1000000001)));
    EXPECT_EQ(lauf.zustand().xVor1.wert(), static_cast<double>(schritt.sprung(x1, 1000000000)));
    EXPECT_EQ(lauf.zustand().xVor2.wert(), static_cast<double>(schritt.sprung(x1, 999999999)));
}

// a·M is about 3.7e16, above 2^53, so the run takes the plain, sliced path.
TEST(PeriodenLauf, schlichteScheibenHaltenIhreGrenze) {
    // Beyond 2^53: the plain loop, sliced.
    PeriodenLauf lauf(37037038, 1, 999999999, {Zahl::ganz32(1), Zahl(), Zahl()}, 0, 10001,
                      periodenBezugLinear(37037038, 1, 999999999, 1), "");
    // Each slice does exactly as many iterations as asked; progress is the counter over iBis + 1,
    // here 10 over 10002.
    lauf.rechne(10);
    EXPECT_EQ(lauf.zaehler(), 10.0);
    EXPECT_DOUBLE_EQ(lauf.fortschritt(), 10.0 / 10002.0);
    lauf.rechne(1000);
    EXPECT_EQ(lauf.zaehler(), 1010.0);
    lauf.rechne(0);
    EXPECT_EQ(lauf.zaehler(), 1010.0);
    EXPECT_FALSE(lauf.fertig());
}

// Beyond 2^53 the rounded step can leave [0, M); the watch then compares the value
// brought back by periodenRest, not the value itself.
TEST(PeriodenLauf, gerundeterWertAusserhalbVonNullBisM) {
    // Pairs found where a·x + 1, rounded as a double, falls below 0 or at or above M.
    struct Fall {
        double a, M, x;
    };
    for (const Fall f :
         {Fall{956409697055, 173895540, 170258792}, Fall{677649251483, 204684664, 101238004}}) {
        const double y = linearerSchritt(f.a, 1, f.M, f.x);
        ASSERT_TRUE(y < 0 || y >= f.M) << y;
        // The reference is the rounded value brought back into [0, M).
        const double bezug = periodenRest(y, f.M);
        // With iVon and iBis both 5 only iteration 5 runs, and it reports " 5" only when the
        // reference is the value brought back.
        const Zustand start{Zahl::doppelt(f.x), Zahl::doppelt(1), Zahl::doppelt(2)};
        for (const double b : {bezug, y}) {
            PeriodenLauf lauf(f.a, 1, f.M, start, 5, 5, b, "");
            bisZumEnde(lauf, ohneGrenze);
            erwarteGleich(lauf, periodenLaufSchlicht(f.a, 1, f.M, start, 5, 5, b, ""));
            EXPECT_EQ(lauf.periodenText(), b == bezug ? " 5\r\n" : "");
        }
    }
}

TEST(PeriodenLauf, leererLaufIstFertig) {
    // iVon 1000 lies beyond iBis 999: no iteration, the run is finished from the start, progress
    // is 1 and x is unchanged.
    PeriodenLauf lauf(3, 7, 23, {Zahl::ganz32(5), Zahl(), Zahl()}, 1000, 999, 10, "");
    EXPECT_TRUE(lauf.fertig());
    EXPECT_EQ(lauf.fortschritt(), 1.0);
    EXPECT_EQ(lauf.zustand().x, Zahl::ganz32(5));
}

// ---------------------------------------------------------------------------
// Proof of sameness: the fast run against the plain loop

struct Zufallsfall {
    double a, b, M;
    Zustand start;
    double iVon, iBis, bezug;
    std::string text;
};

// The text is given by its length only.
std::string beschreibe(const Zufallsfall& f) {
    return "a=" + std::to_string(f.a) + " b=" + std::to_string(f.b) + " M=" + std::to_string(f.M) +
           " x=" + std::to_string(f.start.x.wert()) + " iVon=" + std::to_string(f.iVon) +
           " iBis=" + std::to_string(f.iBis) + " bezug=" + std::to_string(f.bezug) +
           " text=" + std::to_string(f.text.size());
}

// Deterministic for a given seed, so any failing case can be repeated.
class Zufallsfaelle {
public:
    explicit Zufallsfaelle(std::uint64_t saat) : zufall_(saat) {}

    Zufallsfall naechster() {
        Zufallsfall f{};
        waehleModul(f);
        waehleParameter(f);
        waehleStart(f);
        waehleText(f);
        return f;
    }

private:
    // Gives a number from 0 to grenze inclusive.
    std::uint64_t bis(std::uint64_t grenze) { return zufall_() % (grenze + 1); }
    // True in about prozent out of 100 draws.
    bool wuerfel(int prozent) { return static_cast<int>(zufall_() % 100) < prozent; }

    void waehleModul(Zufallsfall& f) {
        switch (zufall_() % 6) {
        case 0: // tiny
            f.M = static_cast<double>(1 + bis(30));
            break;
        case 1: // with many factors, for tails before the cycle
            // A power of two times 1, 3, 5 or 7, and half the time times 3.
            f.M = static_cast<double>(std::uint64_t{1} << bis(20)) *
                  static_cast<double>(1 + bis(3) * 2) * (wuerfel(50) ? 3.0 : 1.0);
            break;
        case 2: // medium: long cycles that the search must find
            f.M = static_cast<double>(100 + bis(30000));
            break;
        case 3: // large
            f.M = static_cast<double>(1 + bis(1'000'000'000));
            break;
        case 4: // near the edge of 2^53
            f.M = static_cast<double>(1 + bis(std::uint64_t{1} << 52));
            break;
        default: // fractional, as a loaded file can leave it
            // M from 2 to 102.875, in eighths.
            f.M = static_cast<double>(2 + bis(100)) + static_cast<double>(bis(7)) / 8.0;
            break;
        }
    }

    void waehleParameter(Zufallsfall& f) {
        // The bounds below use M rounded down.
        const auto M = static_cast<std::uint64_t>(f.M);
        switch (zufall_() % 8) {
        case 0:
            f.a = 0;
            break;
        case 1:
            f.a = 1;
            break;
        case 2: // shares factors with M
            f.a = static_cast<double>(2 * (1 + bis(M)));
            break;
        case 3: // a product beyond 2^53
            f.a = static_cast<double>(bis(std::uint64_t{1} << 40));
            break;
        case 4: // just below or at the edge of 2^53
            // a is chosen so that a·M is at or just below exakteGrenze.
            f.a = static_cast<double>(exakteGrenze / std::max<std::uint64_t>(M, 1) - bis(2));
            break;
        case 5:
            // A multiplier that is not whole.
            f.a = static_cast<double>(bis(100)) + 0.5;
            break;
        default:
            f.a = static_cast<double>(bis(M + 10));
            break;
        }
        // b is 0 in about 30 percent of cases; in about 5 percent a quarter is added.
        f.b = wuerfel(30) ? 0.0 : static_cast<double>(bis(M + 5));
        if (wuerfel(5)) {
            f.b += 0.25;
        }
    }

    void waehleStart(Zufallsfall& f) {
        const auto M = static_cast<std::uint64_t>(f.M);
        // The bound keeps the start within int32 and lets it lie up to 3 above M.
        const auto start =
            static_cast<std::int32_t>(bis(std::min<std::uint64_t>(M + 3, 2'000'000'000)));
        f.iVon = 0;
        f.iBis = static_cast<double>(bis(wuerfel(80) ? 3000 : 60000));
        // The reference comes from the integer start, before the start may turn fractional or
        // negative below.
        f.bezug = periodenBezugLinear(f.a, f.b, f.M, start);
        if (wuerfel(10)) {
            // A fractional start of the graphics command.
            f.start = {Zahl::doppelt(start + 0.5), Zahl(), Zahl()};
        } else if (wuerfel(10)) {
            f.start = {Zahl::ganz32(-start), Zahl(), Zahl()};
        } else {
            // Earlier values of other types, so the run must carry them like the plain loop.
            f.start = {Zahl::ganz32(start), Zahl::einfach(0.25F), Zahl::doppelt(7)};
        }
        if (wuerfel(10)) {
            // A reference that is not a value of the sequence's start.
            f.bezug = static_cast<double>(bis(M));
        }
        if (wuerfel(20)) {
            // Handed over after the window's own iterations.
            f.iVon = static_cast<double>(bis(1000));
            // The state after iterations 0 to iVon - 1 of the plain loop, as if the window handed
            // over at iVon.
            f.start =
                periodenLaufSchlicht(f.a, f.b, f.M, f.start, 0, f.iVon - 1, f.bezug, "").zustand;
        }
    }

    // Texts of 0 to 99 characters, of 100 to 105, or empty in half the cases.
    void waehleText(Zufallsfall& f) {
        switch (zufall_() % 4) {
        case 0:
            f.text = std::string(bis(99), 'x');
            break;
        case 1:
            f.text = std::string(100 + bis(5), 'x');
            break;
        default:
            f.text.clear();
            break;
        }
    }

    std::mt19937_64 zufall_;
};

TEST(PeriodenLauf, gleichtDerSchlichtenSchleifeAufZufallsfaellen) {
    // A fixed seed makes the 12000 cases the same in every run.
    Zufallsfaelle faelle(2024);
    // The slice size rotates with the case number, so each size meets all kinds of cases.
    const std::uint64_t scheiben[] = {1, 7, 1000, ohneGrenze};
    int mitTreffer = 0;
    int exakt = 0;
    for (int nummer = 0; nummer < 12000; ++nummer) {
        const Zufallsfall f = faelle.naechster();
        const PeriodenErgebnis soll =
            periodenLaufSchlicht(f.a, f.b, f.M, f.start, f.iVon, f.iBis, f.bezug, f.text);
        PeriodenLauf lauf(f.a, f.b, f.M, f.start, f.iVon, f.iBis, f.bezug, f.text);
        bisZumEnde(lauf, scheiben[nummer % 4]);
        SCOPED_TRACE(beschreibe(f));
        erwarteGleich(lauf, soll);
        // Stops at the first failing case so the trace names it.
        ASSERT_FALSE(testing::Test::HasFailure());
        mitTreffer += soll.treffer > 0 ? 1 : 0;
        // Counts the cases taking the exact stepper's path.
        exakt += LcgSchritt(f.a, f.b, f.M).exakt() ? 1 : 0;
    }
    // The cases must reach both paths and find reports often.
    EXPECT_GT(mitTreffer, 2000);
    EXPECT_GT(exakt, 4000);
    EXPECT_GT(12000 - exakt, 2000);
    std::printf("Faelle mit Treffern: %d, exakt: %d\n", mitTreffer, exakt);
}

// ---------------------------------------------------------------------------
// The built-in generator

InternerGenerator geseet(double saat) {
    // The generator is reset before seeding, so each call gives the same sequence for the same
    // seed.
    InternerGenerator g;
    g.Zuruecksetzen();
    g.Saeen(saat);
    return g;
}

struct InternFall {
    const char* name;
    // With wiederkehrBei k >= 0 the reference is draw k + 1 after the first.
    int wiederkehrBei; // the draw whose value becomes the reference; -1: the first draw
    std::string text;
    double iBis;
};

class PeriodenLaufInternTest : public testing::TestWithParam<InternFall> {};

TEST_P(PeriodenLaufInternTest, gleichtDerSchlichtenSchleife) {
    const auto& fall = GetParam();
    // A reference taken from later in the sequence makes reports certain.
    InternerGenerator vorschau = geseet(0.5);
    float bezug = vorschau.NaechsteZahl();
    for (int k = 0; k < fall.wiederkehrBei; ++k) {
        bezug = vorschau.NaechsteZahl();
    }
    // The first draw is taken off, as the start state x = 0.5 stands for it.
    InternerGenerator g = geseet(0.5);
    g.NaechsteZahl();
    const Zustand start{Zahl::doppelt(0.5), Zahl(), Zahl()};

    for (const std::uint64_t scheibe : {std::uint64_t{1}, std::uint64_t{999}, ohneGrenze}) {
        // Each slice size starts from the same g; the plain loop draws from its own copy, which
        // must end where the run's generator does.
        InternerGenerator schlichtGenerator = g;
        const PeriodenErgebnis soll =
            periodenLaufInternSchlicht(schlichtGenerator, start, 0, fall.iBis, bezug, fall.text);
        PeriodenLaufIntern lauf(g, start, 0, fall.iBis, bezug, fall.text);
        bisZumEnde(lauf, scheibe);
        erwarteGleich(lauf, soll);
        EXPECT_EQ(lauf.generator(), schlichtGenerator);
        // Iterations 0 to iBis give iBis + 1; with iBis = -1 the counter stays 0.
        EXPECT_EQ(lauf.zaehler(), fall.iBis + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PeriodenLaufInternTest,
    testing::Values(InternFall{"ErsterWert", -1, "", 200000},
                    InternFall{"WiederkehrBei5000", 5000, "", 200000},
                    InternFall{"TextFastVoll", 5000, std::string(95, 'x'), 200000},
                    InternFall{"TextVoll", 5000, std::string(100, 'x'), 200000},
                    InternFall{"ZweiIterationen", 1, "", 1},
                    InternFall{"KeineIteration", 1, "", -1}),
    [](const auto& info) { return info.param.name; });

TEST(PeriodenLaufIntern, meldetDenAbstandGleicherWerte) {
    InternerGenerator vorschau = geseet(0.5);
    vorschau.NaechsteZahl();
    // 1 + 41 draws, so the reference below is the 43rd.
    for (int k = 0; k < 41; ++k) {
        vorschau.NaechsteZahl();
    }
    const float bezug = vorschau.NaechsteZahl(); // the 43rd draw after seeding
    InternerGenerator g = geseet(0.5);
    g.NaechsteZahl();
    PeriodenLaufIntern lauf(g, {Zahl::doppelt(0.5), Zahl(), Zahl()}, 0, 100, bezug, "");
    bisZumEnde(lauf, ohneGrenze);
    // Iteration 41 draws the 43rd value: the report is i + 1 = 42.
    EXPECT_EQ(lauf.periodenText().substr(0, 5), " 42\r\n");
}

TEST(PeriodenLaufIntern, unziehbarerBezugSpringtSofort) {
    const InternerGenerator g = geseet(0.5);
    // 0.1F can never be drawn, so the run from 1000 to 1e9 finishes in one rechne(1); its
    // 999999001 draws end on the value after skipping 999999000.
    PeriodenLaufIntern lauf(g, {Zahl::doppelt(0.5), Zahl(), Zahl()}, 1000, 1e9, 0.1F, "");
    lauf.rechne(1);
    EXPECT_TRUE(lauf.fertig());
    InternerGenerator schlicht = g;
    schlicht.Ueberspringen(999'999'000);
    EXPECT_EQ(lauf.zustand().x, Zahl::einfach(schlicht.NaechsteZahl()));
}

} // namespace
