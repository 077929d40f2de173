// What the window of the statistical tests takes from the core: the tests of a run
// one by one, single tests with their parameters, the pictures' data, the generator
// read from the fields and the summary line.
#include "files/Beispiele.h"
#include "statistik/Batterie.h"
#include "statistik/Bilddaten.h"
#include "statistik/Einzeltests.h"
#include "statistik/FeldGenerator.h"

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <set>

using namespace tyvarin;
using namespace tyvarin::statistik;

namespace {

Strom randu() {
    return Strom::linear({65539, 0, U128{1} << 31U, 12345});
}

BatterieTest kurzerTest(std::string name) {
    return {name, "", 1.0, [name](const Strom& s, const Steuerung& st) {
                return einzeltest(0, std::vector<double>{2000, 0, 10, 100}).lauf(s, st);
            }};
}

} // namespace

TEST(TestsAusfuehren, JederFertigeTestWirdGemeldet) {
    std::vector<BatterieTest> tests = {kurzerTest("a"), kurzerTest("b"), kurzerTest("c")};
    std::mutex sperre;
    std::vector<std::size_t> gemeldet;
    std::vector<double> letzterStand(tests.size(), 0.0);
    TestBeobachter beobachter;
    beobachter.fertig = [&](std::size_t i, const TestErgebnis&) {
        const std::lock_guard<std::mutex> halten(sperre);
        gemeldet.push_back(i);
    };
    beobachter.fortschritt = [&](std::size_t i, double x) { letzterStand[i] = x; };
    const auto ergebnisse = testsAusfuehren(tests, randu(), {}, beobachter);
    std::sort(gemeldet.begin(), gemeldet.end());
    EXPECT_EQ(gemeldet, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(letzterStand, (std::vector<double>{1.0, 1.0, 1.0}));
    ASSERT_EQ(ergebnisse.size(), 3U);
    // The same stream each time: the same statistic.
    EXPECT_EQ(ergebnisse[0].statistiken[0].wert, ergebnisse[2].statistiken[0].wert);
}

TEST(TestsAusfuehren, AbbrechenBehaeltDieFertigenTests) {
    std::atomic<bool> abbrechen{false};
    std::atomic<int> gewartet{0};
    // A test that runs until it is cancelled, as a long one would.
    BatterieTest lang{"lang", "", 100.0, [&](const Strom&, const Steuerung& st) {
                          while (!st.sollAbbrechen()) {
                              ++gewartet;
                          }
                          throw Abgebrochen();
                          return TestErgebnis{};
                      }};
    std::vector<BatterieTest> tests = {lang, kurzerTest("kurz")};
    std::vector<std::size_t> gemeldet;
    TestBeobachter beobachter;
    beobachter.fertig = [&](std::size_t i, const TestErgebnis& e) {
        gemeldet.push_back(i);
        EXPECT_FALSE(e.statistiken.empty());
        abbrechen = true;
    };
    Steuerung steuerung;
    steuerung.abbrechen = &abbrechen;
    EXPECT_THROW(testsAusfuehren(tests, randu(), steuerung, beobachter), Abgebrochen);
    EXPECT_EQ(gemeldet, std::vector<std::size_t>{1});
}

TEST(Batterien, ListenMitNamenUndParametern) {
    const auto standard = batterieTests(Batterie::Standard);
    ASSERT_EQ(standard.size(), 10U);
    EXPECT_EQ(standard[0].name, "Geburtstagsabstände");
    EXPECT_EQ(standard[0].parameter, "n = 5000000, r = 0, d = 2^30, t = 2");
    const auto unterricht = batterieTests(Batterie::Unterricht);
    ASSERT_EQ(unterricht.size(), 14U);
    EXPECT_EQ(unterricht[12].parameter, "n = 10000, r = 0, d = 2^12, t = 3");
    // The list runs RANDU's lesson: 637 equal spacings in three dimensions.
    const TestErgebnis e = unterricht[12].lauf(randu(), {});
    EXPECT_EQ(e.statistiken.at(0).wert, 637.0);
}

// A single test starts from the classroom battery's values (the first of its name),
// or for the reference's own tests from the Standard battery's, and names them in
// the same words.
TEST(Einzeltests, VorgabenUndTexteWieInDerBatterie) {
    const auto& liste = einzeltests();
    const auto vorgabeText = [&](const std::string& name) {
        const auto gefunden =
            std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.name == name; });
        EXPECT_NE(gefunden, liste.end()) << name;
        return gefunden == liste.end()
                   ? std::string()
                   : einzeltest(static_cast<std::size_t>(gefunden - liste.begin()), {}).parameter;
    };
    std::set<std::string> gesehen;
    for (const BatterieTest& t : batterieTests(Batterie::Unterricht)) {
        if (gesehen.insert(t.name).second) {
            EXPECT_EQ(vorgabeText(t.name), t.parameter) << t.name;
        }
    }
    for (const BatterieTest& t : batterieTests(Batterie::Standard)) {
        if (gesehen.insert(t.name).second) {
            EXPECT_EQ(vorgabeText(t.name), t.parameter) << t.name;
        }
    }
}

TEST(Einzeltests, ParameterWerdenBegrenztUndGenannt) {
    const auto& liste = einzeltests();
    const auto nummer = static_cast<std::size_t>(
        std::find_if(liste.begin(), liste.end(),
                     [](const auto& t) { return t.name == "Geburtstagsabstände"; }) -
        liste.begin());
    ASSERT_LT(nummer, liste.size());
    EXPECT_FALSE(liste[nummer].erklaerung.empty());

    struct Fall {
        std::vector<double> werte;
        std::string text;
    };
    const std::vector<Fall> faelle = {
        {{10000, 0, 4096, 3}, "n = 10000, r = 0, d = 2^12, t = 3"},
        {{-5, 99, 1e12, 2.7}, "n = 2, r = 63, d = 2^30, t = 2"}, // clamped, whole
        {{}, "n = 10000, r = 0, d = 2^18, t = 2"},               // the defaults
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(einzeltest(nummer, f.werte).parameter, f.text);
    }
    const BatterieTest zweite = einzeltest(nummer, std::vector<double>{1000, 0, 1 << 20, 2}, 5);
    EXPECT_EQ(zweite.parameter, "n = 1000, r = 0, d = 2^20, t = 2, N = 5");
    const TestErgebnis e = zweite.lauf(randu(), {});
    EXPECT_EQ(e.test, "Geburtstagsabstände (2. Stufe, N = 5)");
    ASSERT_EQ(e.statistiken.size(), 1U);
    // A count's second level sums the counts: Poisson with five times the mean.
    EXPECT_EQ(statistikText(e.statistiken[0]), "Summe der Anzahlen, Poisson");
    EXPECT_NEAR(e.statistiken[0].parameter, 5 * 1e9 / (4.0 * std::pow(2.0, 40)), 1e-15);
    // Where 8·N·λ exceeds k^(1/4) the same run is refused.
    EXPECT_TRUE(einzeltest(nummer, std::vector<double>{1000, 0, 1024, 2}, 5)
                    .lauf(randu(), {})
                    .statistiken.empty());
}

TEST(Bilddaten, KlassenVerteilungUndPWerte) {
    // 100000 classes summed into at most 48 columns: nothing lost.
    Statistik chi;
    chi.test = "Maximum von t";
    chi.name = "Chi-Quadrat";
    chi.parameter = 99999;
    chi.p = 0.5;
    for (long long k = 0; k < 100000; ++k) {
        chi.klassen.push_back({k, k, static_cast<double>(k % 7), 3.0});
    }
    const BildDaten klassen = bildDaten(chi);
    EXPECT_EQ(klassen.art, BildArt::Klassen);
    EXPECT_LE(klassen.saeulen.size(), 48U);
    const double summe = std::accumulate(klassen.saeulen.begin(), klassen.saeulen.end(), 0.0,
                                         [](double s, const Saeule& x) { return s + x.hoehe; });
    EXPECT_EQ(summe, 299995.0);
    EXPECT_EQ(klassen.saeulen.size(), 40U); // groups of 2500, none short
    EXPECT_EQ(klassen.saeulen.front().beschriftung, "0–2499");
    EXPECT_EQ(klassen.unterschrift, "Chi-Quadrat = 0, 99999 Freiheitsgrade, p = 0.50");

    // A count far beyond its Poisson distribution lies right of the last column.
    Statistik poisson;
    poisson.name = "Poisson";
    poisson.verteilung = Verteilung::Poisson;
    poisson.wert = 637;
    poisson.parameter = 3.64;
    const BildDaten verteilung = bildDaten(poisson);
    EXPECT_EQ(verteilung.art, BildArt::Verteilung);
    EXPECT_GT(verteilung.marke, static_cast<double>(verteilung.saeulen.size()));
    EXPECT_EQ(verteilung.markeText, "beobachtet: 637");
    const double gesamt = std::accumulate(verteilung.saeulen.begin(), verteilung.saeulen.end(), 0.0,
                                          [](double s, const Saeule& x) { return s + x.hoehe; });
    EXPECT_NEAR(gesamt, 1.0, 1e-3);
    // A mean in the billions: 48 wide columns that still sum to 1; beyond whole doubles
    // no picture.
    poisson.parameter = 4.0e9;
    poisson.wert = 4.0e9;
    const BildDaten breit = bildDaten(poisson);
    ASSERT_EQ(breit.art, BildArt::Verteilung);
    EXPECT_LE(breit.saeulen.size(), 48U);
    EXPECT_NEAR(std::accumulate(breit.saeulen.begin(), breit.saeulen.end(), 0.0,
                                [](double s, const Saeule& x) { return s + x.hoehe; }),
                1.0, 1e-3);
    poisson.parameter = 1.5e22;
    EXPECT_EQ(bildDaten(poisson).art, BildArt::Keins);

    // Second level: the histogram of the N p-values against the uniform count.
    Statistik ks;
    ks.name = "Chi-Quadrat (KS der p-Werte)";
    ks.verteilung = Verteilung::KolmogorovSmirnov;
    ks.parameter = 100;
    for (int i = 0; i < 100; ++i) {
        ks.klassen.push_back({i, i, i < 50 ? 0.05 : 0.95, (i + 0.5) / 100});
    }
    const BildDaten pWerte = bildDaten(ks);
    EXPECT_EQ(pWerte.art, BildArt::PWerte);
    ASSERT_EQ(pWerte.saeulen.size(), 10U);
    EXPECT_EQ(pWerte.saeulen[0].hoehe, 50.0);
    EXPECT_EQ(pWerte.saeulen[9].hoehe, 50.0);
    EXPECT_EQ(pWerte.saeulen[4].erwartet, 10.0);

    Statistik ad;
    ad.name = "Anderson-Darling";
    ad.verteilung = Verteilung::AndersonDarling;
    EXPECT_EQ(bildDaten(ad).art, BildArt::Keins);
}

TEST(FeldGenerator, AusDenFeldern) {
    struct Fall {
        std::array<std::string, 4> felder;
        std::string beschreibung;
        std::string name;
        std::string fehler;
    };
    const std::vector<Fall> faelle = {
        {{"65539", "0", "2147483648", "12345"},
         "x(n+1) = (65539·x(n) + 0) mod 2147483648, Startwert 12345",
         "RANDU",
         ""},
        // a reduced modulo M is still RANDU's a
        {{"2147549187", "0", "2147483648", "1"},
         "x(n+1) = (65539·x(n) + 0) mod 2147483648, Startwert 1",
         "RANDU",
         ""},
        {{"5", "3", "31", "40"},
         "x(n+1) = (5·x(n) + 3) mod 31, Startwert 9",
         "x(n+1) = (5·x(n) + 3) mod 31",
         ""},
        {{"5", "0.5", "31", "1"},
         "",
         "",
         "Das Feld b hält „0.5“: die Tests brauchen ganze Zahlen von 0 bis 2^64."},
        {{"5", "3", "1e30", "1"},
         "",
         "",
         "Das Feld M hält „1e30“: die Tests brauchen ganze Zahlen von 0 bis 2^64."},
        {{"5", "3", "31", "1.5"},
         "",
         "",
         "Das Feld Startwert hält „1.5“: die Tests brauchen ganze Zahlen von 0 bis 2^64."},
    };
    for (const Fall& f : faelle) {
        const FeldGenerator g = feldGeneratorLesen(true, f.felder, "0.5", "die Tests brauchen");
        EXPECT_EQ(g.beschreibung, f.beschreibung) << f.felder[0];
        EXPECT_EQ(g.name, f.name);
        EXPECT_EQ(g.fehler, f.fehler);
        EXPECT_EQ(g.strom.has_value(), f.fehler.empty());
    }
    const FeldGenerator intern =
        feldGeneratorLesen(false, {"2.5", "", "", ""}, "0.25", "die Tests brauchen");
    EXPECT_EQ(intern.name, "intern");
    EXPECT_EQ(intern.beschreibung, "intern, Saat .25");
    EXPECT_TRUE(intern.strom.has_value());
    // A negative seed keeps its sign.
    EXPECT_EQ(feldGeneratorLesen(false, {}, "-3", "die Tests brauchen").beschreibung,
              "intern, Saat -3");
}

TEST(Batterien, Zusammenfassung) {
    TestErgebnis e;
    for (const double p : {0.5, 1e-12, 0.0005, 0.9995, 0.3}) {
        Statistik s;
        s.p = p;
        e.statistiken.push_back(s);
    }
    // The verdicts apart: a failure is read at once, not counted with the flagged.
    EXPECT_EQ(zusammenfassung("RANDU", {e}),
              "RANDU: 1 durchgefallen, 2 auffällig, 2 bestanden (5 Statistiken)");
    e.statistiken.resize(1);
    EXPECT_EQ(zusammenfassung("intern", {e}),
              "intern: 0 durchgefallen, 0 auffällig, 1 bestanden (1 Statistik)");
}

TEST(Bilddaten, AnzahlVorIhremGesetz) {
    // A count judged by its exact law is drawn with that law's probabilities (not
    // Poisson's), the observed count marked.
    Statistik s;
    s.test = "Kollisionen";
    s.name = "Anzahl";
    s.verteilung = Verteilung::Poisson;
    s.wert = 12;
    s.gesetz = "exakt";
    s.parameter = 11.0;
    s.streuung = 1.0;
    s.gesetzVon = 10;
    s.gesetzWerte = {0.25, 0.5, 0.25};
    const BildDaten b = bildDaten(s);
    ASSERT_EQ(b.art, BildArt::Verteilung);
    EXPECT_EQ(b.legendeSaeulen, "exaktes Gesetz, Mittel 11");
    double summe = 0.0, groesste = 0.0;
    for (const auto& saeule : b.saeulen) {
        summe += saeule.hoehe;
        groesste = std::max(groesste, saeule.hoehe);
    }
    EXPECT_DOUBLE_EQ(summe, 1.0);
    EXPECT_DOUBLE_EQ(groesste, 0.5);
    // The normal law of a sum: its density around the mean, a unit per count.
    s.gesetzWerte.clear();
    s.gesetz = "normal";
    s.name = "Summe der Anzahlen";
    s.parameter = 1000.0;
    s.streuung = 30.0;
    s.wert = 1000.0;
    const BildDaten n = bildDaten(s);
    EXPECT_EQ(n.legendeSaeulen, "Normalverteilung, Mittel 1000");
    EXPECT_EQ(n.xTitel, "Summe der Anzahlen");
    EXPECT_NEAR(n.marke, static_cast<double>(n.saeulen.size() - 1) / 2.0, 1.0);
}
