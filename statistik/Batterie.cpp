#include "statistik/Batterie.h"

#include "statistik/Tests.h"
#include "statistik/Unterricht.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <numeric>
#include <thread>

namespace tyvarin::statistik {

namespace {

using Lauf = std::function<TestErgebnis(const Strom&, const Steuerung&)>;

// A test with its share of the battery's numbers, for the progress.
struct Schritt {
    double anteil;
    Lauf lauf;
};

// Runs the tests on two worker threads (each test reads its own copy of the
// stream, so they are independent), the longest first; results keep the list's
// order. Progress sums the tests' shares, reported under a lock; a cancelled or
// failed test ends the battery with its exception once both workers have stopped.
std::vector<TestErgebnis> schritteAusfuehren(const std::vector<Schritt>& schritte,
                                             const Strom& strom, const Steuerung& steuerung) {
    double gesamt = 0.0;
    for (const auto& s : schritte) {
        gesamt += s.anteil;
    }
    std::vector<std::size_t> reihenfolge(schritte.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](std::size_t x, std::size_t y) {
        return schritte[x].anteil > schritte[y].anteil;
    });

    std::vector<TestErgebnis> ergebnisse(schritte.size());
    std::vector<double> stand(schritte.size(), 0.0);
    std::mutex sperre;
    std::atomic<std::size_t> naechster{0};
    std::exception_ptr fehler;
    std::atomic<bool> gescheitert{false};

    auto melden = [&](std::size_t i, double x) {
        if (!steuerung.fortschritt) {
            return;
        }
        const std::lock_guard<std::mutex> halten(sperre);
        stand[i] = x * schritte[i].anteil;
        double fertig = 0.0;
        for (const double v : stand) {
            fertig += v;
        }
        steuerung.fortschritt(fertig / gesamt);
    };
    auto arbeiten = [&] {
        for (std::size_t k = naechster++; k < reihenfolge.size() && !gescheitert; k = naechster++) {
            const std::size_t i = reihenfolge[k];
            Steuerung teil;
            teil.abbrechen = steuerung.abbrechen;
            teil.fortschritt = [&melden, i](double x) { melden(i, x); };
            try {
                ergebnisse[i] = schritte[i].lauf(strom, teil);
                melden(i, 1.0);
            } catch (...) {
                const std::lock_guard<std::mutex> halten(sperre);
                if (!fehler) {
                    fehler = std::current_exception();
                }
                gescheitert = true;
            }
        }
    };
    std::thread helfer(arbeiten);
    arbeiten();
    helfer.join();
    if (fehler) {
        std::rethrow_exception(fehler);
    }
    return ergebnisse;
}

template <class Parameter, class Funktion>
Schritt schritt(double anteil, Funktion funktion, Parameter parameter) {
    return {anteil, [funktion, parameter](const Strom& s, const Steuerung& st) {
                return funktion(s, parameter, st);
            }};
}

std::string feste(double v, int stellen) {
    std::array<char, 48> puffer{};
    std::snprintf(puffer.data(), puffer.size(), "%.*f", stellen, v);
    return puffer.data();
}

std::string kurz(double v) {
    std::array<char, 48> puffer{};
    std::snprintf(puffer.data(), puffer.size(), "%.6g", v);
    return puffer.data();
}

std::string verteilungText(const Statistik& s) {
    switch (s.verteilung) {
    case Verteilung::ChiQuadrat:
        return "Chi-Quadrat, " + kurz(s.parameter) + " Freiheitsgrade";
    case Verteilung::Poisson:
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

std::string wertText(const Statistik& s) {
    if (s.verteilung == Verteilung::Poisson) {
        return feste(s.wert, 0) + " beobachtet";
    }
    return kurz(s.wert);
}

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

std::vector<TestErgebnis> standardBatterie(const Strom& strom, const Steuerung& steuerung) {
    // Shares: the numbers each test reads (millions).
    const std::vector<Schritt> schritte = {
        schritt(10.0, geburtstagsabstaende, GeburtstagsParameter{}),
        schritt(10.0, kollisionen, KollisionsParameter{}),
        schritt(51.0, luecken, LueckenParameter{}),
        schritt(26.0, poker, PokerParameter{}),
        schritt(27.0, sammler, SammlerParameter{}),
        schritt(12.0, maximumVonT, MaximumParameter{}),
        schritt(51.0, gewichtsverteilung, GewichtParameter{}),
        schritt(7.0, matrixrang, MatrixrangParameter{}),
        schritt(30.0, hammingUnabhaengigkeit, HammingParameter{}),
        schritt(5.0, zufallsweg, ZufallswegParameter{}),
    };
    return schritteAusfuehren(schritte, strom, steuerung);
}

std::vector<TestErgebnis> batterieAusfuehren(Batterie batterie, const Strom& strom,
                                             const Steuerung& steuerung) {
    if (batterie == Batterie::Standard) {
        return standardBatterie(strom, steuerung);
    }
    return unterrichtBatterie(strom, steuerung);
}

std::string alsText(const std::vector<TestErgebnis>& ergebnisse) {
    std::string text;
    int nummer = 0;
    for (const auto& e : ergebnisse) {
        for (const auto& s : e.statistiken) {
            ++nummer;
            std::string zeile = aufBreite(std::to_string(nummer), 4) + aufBreite(e.test, 26) +
                                aufBreite(s.name, 20) + aufBreite(wertText(s), 22) +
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
            text += std::to_string(nummer) + ";" + e.test + ";" + s.name + ";" + csvZahl(s.wert) +
                    ";" + csvZahl(s.p) + "\n";
        }
    }
    return text;
}

} // namespace tyvarin::statistik
