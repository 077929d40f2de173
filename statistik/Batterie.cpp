/*
 * Runs a battery's tests on two threads and turns their results into a table, CSV and a one-line
 * summary. testsAusfuehren sorts the test indices by share, largest first. The calling thread and
 * one helper then both run the same loop: each takes the next index from a shared atomic counter,
 * runs that test with a Steuerung of its own, and writes the result into the slot of the test's
 * position in the list. Fortschritt turns each test's own fraction into one overall fraction
 * weighted by the shares, and it makes the observer calls one at a time under a single mutex. The
 * first exception is kept and rethrown after both threads have joined.
 */
#include "statistik/Batterie.h"

#include "settings/Zahlformat.h"
#include "statistik/LineareTests.h"
#include "statistik/Speicher.h"
#include "statistik/Tests.h"
#include "statistik/Unterricht.h"
#include "statistik/Urteil.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <numeric>
#include <thread>

namespace tyvarin::statistik {

namespace {

// The shares of progress sum the tests' parts, reported under a lock.
class Fortschritt final {
public:
    // Keeps references to the tests, the control and the observer, so all three must outlive it.
    // gesamt_ is the sum of all shares, and stand_ starts with one zero per test.
    Fortschritt(const std::vector<BatterieTest>& tests, const Steuerung& steuerung,
                const TestBeobachter& beobachter)
        : tests_(tests), steuerung_(steuerung), beobachter_(beobachter), stand_(tests.size(), 0.0) {
        for (const auto& t : tests) {
            gesamt_ += t.anteil;
        }
    }

    // Returns before taking the lock when no callback is set. The overall fraction is the sum of
    // stand_ over gesamt_. For example, with shares 43 and 23, the first test at 0.5 and the
    // second finished, it reports (21.5 + 23) / 66 ≈ 0.674. When all shares are zero it reports 1.
    void melden(std::size_t i, double x) {
        if (!steuerung_.fortschritt && !beobachter_.fortschritt) {
            return;
        }
        const std::lock_guard<std::mutex> halten(sperre_);
        if (beobachter_.fortschritt) {
            beobachter_.fortschritt(i, x);
        }
        if (steuerung_.fortschritt) {
            // The entry is overwritten, not added to, because x is the test's whole fraction so
            // far.
            stand_[i] = x * tests_[i].anteil;
            double fertig = 0.0;
            for (const double v : stand_) {
                fertig += v;
            }
            steuerung_.fortschritt(gesamt_ > 0.0 ? fertig / gesamt_ : 1.0);
        }
    }

    // Reports 1.0 first, so the overall progress already counts this test when the observer gets
    // its result. The lock is taken only after melden returns: std::mutex is not recursive, so
    // holding it across melden would deadlock. Holding it here keeps fertig from running at the
    // same time as a progress callback.
    void fertig(std::size_t i, const TestErgebnis& ergebnis) {
        melden(i, 1.0);
        if (beobachter_.fertig) {
            const std::lock_guard<std::mutex> halten(sperre_);
            beobachter_.fertig(i, ergebnis);
        }
    }

private:
    const std::vector<BatterieTest>& tests_;
    const Steuerung& steuerung_;
    const TestBeobachter& beobachter_;
    std::vector<double> stand_;
    double gesamt_ = 0.0;
    std::mutex sperre_;
};

std::string feste(double v, int stellen) {
    return zahlFest(v, stellen);
}

std::string kurz(double v) {
    return zahlKurz(v, 6);
}

// A Poisson statistic is described by its gesetz string. "exakt" and "normal" get their own text,
// and the standard deviation is shown only for the normal law. Any other string reads as Poisson.
std::string verteilungText(const Statistik& s) {
    switch (s.verteilung) {
    case Verteilung::ChiQuadrat:
        return "Chi-Quadrat, " + kurz(s.parameter) + " Freiheitsgrade";
    case Verteilung::Poisson:
        if (s.gesetz == "exakt") {
            return "exakt, Mittel " + kurz(s.parameter);
        }
        if (s.gesetz == "normal") {
            return "normal, Mittel " + kurz(s.parameter) + ", Streuung " + kurz(s.streuung);
        }
        return "Poisson, Mittel " + kurz(s.parameter);
    case Verteilung::Normal:
        return "Normal (0, 1)";
    case Verteilung::AndersonDarling:
        return "Anderson-Darling, n = " + kurz(s.parameter);
    case Verteilung::KolmogorovSmirnov:
        return "Kolmogorov-Smirnov, n = " + kurz(s.parameter);
    }
    return "";
}

// Poisson values are counts, so they are printed without decimals.
std::string wertText(const Statistik& s) {
    if (s.verteilung == Verteilung::Poisson) {
        return feste(s.wert, 0) + " beobachtet";
    }
    return kurz(s.wert);
}

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "Lücken" has 7 bytes but 6
// characters, so padding it to 26 adds 20 spaces. Text longer than the width is never cut; it
// pushes the following columns to the right.
std::string aufBreite(std::string text, std::size_t breite) {
    // Widths count characters, not the bytes of UTF-8.
    std::size_t zeichen = 0;
    for (const char c : text) {
        zeichen += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    if (zeichen < breite) {
        text.append(breite - zeichen, ' ');
    }
    return text;
}

} // namespace

std::vector<TestErgebnis> testsAusfuehren(const std::vector<BatterieTest>& tests,
                                          const Strom& strom, const Steuerung& steuerung,
                                          const TestBeobachter& beobachter) {
    // Indices are ordered by share, descending. The stable sort keeps list order among equal
    // shares. Results are still stored by index i, so the output follows the list.
    std::vector<std::size_t> reihenfolge(tests.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](std::size_t x, std::size_t y) {
        return tests[x].anteil > tests[y].anteil;
    });

    std::vector<TestErgebnis> ergebnisse(tests.size());
    Fortschritt fortschritt(tests, steuerung, beobachter);
    std::mutex fehlerSperre;
    std::atomic<std::size_t> naechster{0};
    std::exception_ptr fehler;
    std::atomic<bool> gescheitert{false};
    // While both workers run a test, each makes its numbers on its own core; the
    // last test running has both.
    std::atomic<bool> kernFrei{false};
    // A later test takes the large arrays an earlier one gave back.
    const GrossVorrat vorrat;

    auto arbeiten = [&] {
        // The atomic post-increment hands each index to exactly one thread; an index past the end
        // simply ends the loop. After a failure in either thread, no new test is started, but a
        // test already running in the other thread finishes.
        for (std::size_t k = naechster++; k < reihenfolge.size() && !gescheitert; k = naechster++) {
            const std::size_t i = reihenfolge[k];
            // Each test gets a fresh control. It shares the caller's abbrechen, sends its progress
            // through Fortschritt under this test's index, and points zweiKerne at the shared
            // flag.
            Steuerung teil;
            teil.abbrechen = steuerung.abbrechen;
            teil.zweiKerne = &kernFrei;
            teil.fortschritt = [&fortschritt, i](double x) { fortschritt.melden(i, x); };
            try {
                ergebnisse[i] = tests[i].lauf(strom, teil);
                fortschritt.fertig(i, ergebnisse[i]);
            } catch (...) {
                const std::lock_guard<std::mutex> halten(fehlerSperre);
                if (!fehler) {
                    fehler = std::current_exception();
                }
                gescheitert = true;
            }
        }
        // Set after the loop ends, whether it ran out of tests or stopped after a failure.
        kernFrei = true;
    };
    // The calling thread is the second worker. Joining before the rethrow keeps the helper from
    // touching these locals after the function has returned.
    std::thread helfer(arbeiten);
    arbeiten();
    helfer.join();
    if (fehler) {
        std::rethrow_exception(fehler);
    }
    return ergebnisse;
}

// Any value other than Unterricht and Linear gives the Standard list.
std::vector<BatterieTest> batterieTests(Batterie batterie) {
    if (batterie == Batterie::Unterricht) {
        return unterrichtTests();
    }
    if (batterie == Batterie::Linear) {
        // Shares as below: Berlekamp-Massey over 120000 bits takes about as long as
        // 10^7 numbers, the hundred eliminations of 1000 x 1000 bits four times that.
        return {
            batterieTest("Lineare Komplexität", 10.0, lineareKomplexitaet,
                         LineareKomplexitaetParameter{120'000, 0, 1}),
            batterieTest("Lineare Komplexität", 10.0, lineareKomplexitaet,
                         LineareKomplexitaetParameter{120'000, 29, 1}),
            batterieTest("Matrixrang", 40.0, matrixrang,
                         MatrixrangParameter{100, 0, 30, 1000, 1000}),
        };
    }
    // Shares: the work of each test in millions of numbers read, its own work
    // (sorting, walking, powers) counted as the numbers that take as long. The
    // largest run first, so that the two workers end together; the progress
    // follows them.
    return {
        batterieTest("Geburtstagsabstände", 43.0, geburtstagsabstaende, GeburtstagsParameter{}),
        batterieTest("Kollisionen", 23.0, kollisionen, KollisionsParameter{}),
        batterieTest("Lücken", 51.0, luecken, LueckenParameter{}),
        batterieTest("Poker", 28.0, poker, PokerParameter{}),
        batterieTest("Sammler", 29.0, sammler, SammlerParameter{}),
        batterieTest("Maximum von t", 45.0, maximumVonT, MaximumParameter{}),
        batterieTest("Gewichtsverteilung", 51.0, gewichtsverteilung, GewichtParameter{}),
        batterieTest("Matrixrang", 16.0, matrixrang, MatrixrangParameter{}),
        batterieTest("Hamming-Unabhängigkeit", 34.0, hammingUnabhaengigkeit, HammingParameter{}),
        batterieTest("Zufallsweg", 32.0, zufallsweg, ZufallswegParameter{}),
    };
}

std::vector<TestErgebnis> standardBatterie(const Strom& strom, const Steuerung& steuerung) {
    return testsAusfuehren(batterieTests(Batterie::Standard), strom, steuerung);
}

std::vector<TestErgebnis> batterieAusfuehren(Batterie batterie, const Strom& strom,
                                             const Steuerung& steuerung) {
    return testsAusfuehren(batterieTests(batterie), strom, steuerung);
}

// Numbers run on across tests, one per statistic. Trailing spaces left by the padding are trimmed
// from each row, and a test's note follows its rows, indented by four spaces.
std::string alsText(const std::vector<TestErgebnis>& ergebnisse) {
    std::string text;
    int nummer = 0;
    for (const auto& e : ergebnisse) {
        for (const auto& s : e.statistiken) {
            ++nummer;
            std::string zeile = aufBreite(std::to_string(nummer), 4) + aufBreite(e.test, 26) +
                                aufBreite(statistikText(s), 32) + aufBreite(wertText(s), 22) +
                                aufBreite(verteilungText(s), 38) +
                                "p = " + aufBreite(pText(s.p), 12) + urteilText(urteil(s.p));
            while (!zeile.empty() && zeile.back() == ' ') {
                zeile.pop_back();
            }
            text += zeile + "\n";
        }
        if (!e.hinweis.empty()) {
            text += "    " + e.test + ": " + e.hinweis + "\n";
        }
    }
    return text;
}

std::string alsCsv(const std::vector<TestErgebnis>& ergebnisse) {
    std::string text = "Nr;Test;Statistik;Wert;p-Wert\n";
    int nummer = 0;
    for (const auto& e : ergebnisse) {
        for (const auto& s : e.statistiken) {
            ++nummer;
            text += std::to_string(nummer) + ";" + e.test + ";" + statistikText(s) + ";" +
                    csvZahl(s.wert) + ";" + csvZahl(s.p) + "\n";
        }
    }
    return text;
}

// Writes "Statistik" in the singular only when the count is exactly one.
std::string zusammenfassung(const std::string& name, const std::vector<TestErgebnis>& ergebnisse) {
    const UrteilZaehlung z = urteileZaehlen(ergebnisse);
    const int anzahl = z.gesamt();
    return name + ": " + std::to_string(z.durchgefallen) + " durchgefallen, " +
           std::to_string(z.auffaellig) + " auffällig, " + std::to_string(z.bestanden) +
           " bestanden (" + std::to_string(anzahl) +
           (anzahl == 1 ? " Statistik)" : " Statistiken)");
}

} // namespace tyvarin::statistik
