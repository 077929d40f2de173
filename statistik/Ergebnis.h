#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tyvarin::statistik {

// The reference distribution a statistic is judged against.
enum class Verteilung {
    ChiQuadrat,       // parameter: degrees of freedom
    Poisson,          // parameter: mean; the statistic is a count
    Normal,           // standard normal
    AndersonDarling,  // parameter: sample size
    KolmogorovSmirnov // parameter: sample size
};

// One class of a test's table: what was counted and what was expected there.
// von..bis names the merged values (for a table of 2-tuples, the cell's index).
struct Klasse {
    long long von = 0;
    long long bis = 0;
    double beobachtet = 0.0;
    double erwartet = 0.0;
};

struct Steuerung;

// One statistic of a test with its p-value.
struct Statistik {
    std::string test;  // "Lücken"
    std::string name;  // "Chi-Quadrat", "Poisson", "Anderson-Darling", "H", …
    double wert = 0.0; // the statistic (for a count: the observed count)
    Verteilung verteilung = Verteilung::ChiQuadrat;
    double parameter = 0.0; // degrees of freedom, mean or sample size
    double p = 0.0;         // the p-value: the right tail, or the two-sided rule for counts
    std::vector<Klasse> klassen;
    // The law the p-value comes from: "exakt", "Poisson", "normal" or
    // "asymptotisch" (a limit law, as chi-square for a table of counts).
    std::string gesetz;
    // A count judged by another law than Poisson: its standard deviation, and for
    // the exact law its probabilities P(X = gesetzVon + i), for the picture.
    double streuung = 0.0;
    long long gesetzVon = 0;
    std::vector<double> gesetzWerte;
    // For a count: judges the sum of N such counts held in `summe.wert` (sets p,
    // law, mean and the rest above). A second level sums counts instead of
    // testing their p-values, which are not uniform for a discrete law.
    std::function<void(Statistik& summe, int N, const Steuerung& steuerung)> summeBeurteilen;
};

// The statistic's name with its law after it, "Anderson-Darling, asymptotisch";
// the name alone where it already is the law ("Poisson").
std::string statistikText(const Statistik& s);

// What a test returns: its statistics (one or more), and a note where the
// generator's M has fewer bits than the test reads.
struct TestErgebnis {
    std::string test;
    std::vector<Statistik> statistiken;
    std::string hinweis;
    std::uint64_t gelesen = 0; // numbers of the stream read
};

// How a long computation reports progress and is cancelled: fortschritt gets a
// share in [0, 1]; a set abbrechen flag ends the work with Abgebrochen at the
// next check. Both may be left empty.
struct Steuerung {
    std::function<void(double)> fortschritt;
    const std::atomic<bool>* abbrechen = nullptr;
    // Where set, the numbers are made over both cores only while it is true: a
    // battery runs two tests at once, and a third thread would only take turns.
    const std::atomic<bool>* zweiKerne = nullptr;

    bool beideKerne() const {
        return zweiKerne == nullptr || zweiKerne->load(std::memory_order_relaxed);
    }

    bool sollAbbrechen() const {
        return abbrechen != nullptr && abbrechen->load(std::memory_order_relaxed);
    }
};

struct Abgebrochen : std::runtime_error {
    Abgebrochen() : std::runtime_error("abgebrochen") {}
};

// A computation that cannot go on for a reason the user should read: its text is a
// German sentence, shown as it is. Any other exception is a fault of the program, and
// the windows show a fixed sentence instead of its (English) text.
struct Fehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Strom;

// One test of a battery or a single run: its name and parameters for the tables,
// its share of the numbers read (for the progress), and how it runs on a stream.
struct BatterieTest {
    std::string name;      // "Geburtstagsabstände"
    std::string parameter; // "n = 10000, d = 2^12, t = 3"
    double anteil = 1.0;
    std::function<TestErgebnis(const Strom&, const Steuerung&)> lauf;
};

// Follows a run test by test; the calls come from worker threads, one at a time.
// `i` is the test's place in the list run.
struct TestBeobachter {
    std::function<void(std::size_t i, double anteil)> fortschritt;
    std::function<void(std::size_t i, const TestErgebnis& ergebnis)> fertig;
};

// The verdict on a p-value: outside [0.001, 0.999] is "auffällig", outside
// [1e-10, 1 - 1e-10] "durchgefallen".
enum class Urteil { unauffaellig, auffaellig, durchgefallen };
Urteil urteil(double p);
std::string urteilText(Urteil u);

// A p-value as the reference prints it: below 1e-300 "eps", above 1 - 1e-15
// "1 - eps1", in [0.01, 0.99] with two decimals, else with two significant
// digits ("4.0e-3", "1 - 2.5e-4").
std::string pText(double p);

// A number for the CSV: full precision (17 significant digits), '.' as the point.
std::string csvZahl(double v);

} // namespace tyvarin::statistik
