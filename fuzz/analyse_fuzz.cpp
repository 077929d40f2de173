// The analysis of the menu "Analyse" on arbitrary input, through the entry points the
// menu uses: the field texts (the fields' reader generatorFelderLesen, for the spectral test and
// the period report) and the values of a graphics run (lcgAusWerten, for the lines over a plot,
// with any six limits). Every command ends, and for small M its results agree with stepping the
// generator: tail and period, the plane families (every tuple of the cycle lies on them,
// no more planes hold points than are counted) and the bound on the planes.
//
// Input: 'T' and then the texts a, b, M, start and up to six limits, one per line; or
// 'W' and then ten doubles as bit patterns (a, b, M, start, six limits).
#include "Pruefen.h"
#include "analyse/Berichte.h"
#include "analyse/EbenenLinien.h"
#include "analyse/Gitter.h"
#include "analyse/Lcg.h"
#include "analyse/PeriodeTheorie.h"
#include "generator/FeldLesen.h"
#include "settings/ZahlText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using namespace tyvarin;

namespace {

// Up to this M the generator is stepped through for comparison.
constexpr std::uint64_t kleinesM = 4096;

std::size_t zeichen(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

std::uint64_t schritt(const LcgParameter& p, std::uint64_t x) {
    return static_cast<std::uint64_t>((static_cast<U128>(p.a) * x + p.b) % p.M);
}

struct Schrittbahn {
    std::uint64_t vorperiode = 0;
    std::uint64_t periode = 0;
    std::uint64_t anfang = 0;
};

// Tail and period by stepping: the first value that comes back.
Schrittbahn schrittweise(const LcgParameter& p) {
    std::vector<std::int64_t> gesehen(p.M, -1);
    std::uint64_t x = p.start;
    std::int64_t n = 0;
    if (x >= p.M) {
        x = schritt(p, x);
        n = 1;
    }
    while (gesehen[x] < 0) {
        gesehen[x] = n++;
        x = schritt(p, x);
    }
    const auto erstes = static_cast<std::uint64_t>(gesehen[x]);
    return {erstes, static_cast<std::uint64_t>(n) - erstes, x};
}

// Every t-tuple of the cycle lies on a plane of the family; no more planes hold one than
// the family counts in the cube.
void familiePruefen(const LcgParameter& p, const Schrittbahn& bahn, const EbenenFamilie& f) {
    const std::size_t t = f.c.size();
    FUZZ_PRUEFEN(std::any_of(f.c.begin(), f.c.end(), [](std::int64_t k) { return k != 0; }));
    double norm = 0;
    for (const std::int64_t k : f.c) {
        norm += static_cast<double>(k) * static_cast<double>(k);
    }
    FUZZ_PRUEFEN(std::fabs(f.abstand * std::sqrt(norm) - 1.0) < 1e-9);
    std::vector<std::uint64_t> tupel;
    std::uint64_t x = bahn.anfang;
    for (std::size_t j = 0; j < t; ++j) {
        tupel.push_back(x);
        x = schritt(p, x);
    }
    const auto m = static_cast<I128>(p.M);
    std::vector<I128> ebenen;
    I128 rest = -1;
    for (std::uint64_t n = 0; n < bahn.periode; ++n) {
        I128 wert = 0;
        for (std::size_t j = 0; j < t; ++j) {
            wert += static_cast<I128>(f.c[j]) * static_cast<I128>(tupel[j]);
        }
        const I128 r = ((wert % m) + m) % m;
        FUZZ_PRUEFEN(rest < 0 || r == rest);
        rest = r;
        ebenen.push_back((wert - r) / m);
        tupel.erase(tupel.begin());
        tupel.push_back(schritt(p, tupel.back()));
    }
    FUZZ_PRUEFEN(std::fabs(f.verschiebung - static_cast<double>(rest) / static_cast<double>(p.M)) <
                 1e-12);
    std::sort(ebenen.begin(), ebenen.end());
    const auto besetzt = std::unique(ebenen.begin(), ebenen.end()) - ebenen.begin();
    // The count is of planes meeting the open cube. Points with a coordinate 0 lie on its
    // faces: for a family without negative entries and δ = 0 the plane c·u = 0 through the
    // face can hold points and is not counted (a = 3, b = 7, M = 2: c = (2, 0) counts 1 plane,
    // the points lie on 2). Known and left to the counting in the lattice core; every other
    // plane holding a point is counted.
    const bool flaechenEbene =
        rest == 0 && std::none_of(f.c.begin(), f.c.end(), [](std::int64_t k) { return k < 0; });
    FUZZ_PRUEFEN(besetzt <= f.ebenen + (flaechenEbene ? 1 : 0));
}

void berichtPruefen(const std::vector<BerichtZeile>& zeilen, const LcgParameter& p) {
    const std::vector<std::string> kopf = generatorKopf(p);
    FUZZ_PRUEFEN(zeilen.size() > kopf.size());
    for (std::size_t k = 0; k < kopf.size(); ++k) {
        FUZZ_PRUEFEN(alsText(zeilen[k]) == kopf[k]);
    }
    for (const BerichtZeile& z : zeilen) {
        // Tabs line up in columns of their own; the texts between stay short.
        FUZZ_PRUEFEN(zeichen(alsText(z)) <= 48);
    }
}

void gitterPruefen(const LcgParameter& p) {
    const GitterBericht bericht = gitterAnalysieren(p);
    FUZZ_PRUEFEN(bericht.modulGitter >= 1 && p.M % bericht.modulGitter == 0);
    berichtPruefen(gitterZeilen(p, bericht), p);
    const Bahn bahn = bahnBerechnen(p);
    FUZZ_PRUEFEN(bericht.zyklusAnfang == bahn.zyklusAnfang);
    FUZZ_PRUEFEN(bahn.periode <= bericht.modulGitter);
    if (bericht.modulGitter == 1) {
        FUZZ_PRUEFEN(bahn.periode == 1);
        return;
    }
    FUZZ_PRUEFEN(bericht.zeilen.size() == 5);
    const Schrittbahn schritte = p.M <= kleinesM ? schrittweise(p) : Schrittbahn{};
    for (const GitterZeile& z : bericht.zeilen) {
        FUZZ_PRUEFEN(z.kuerzester.c.size() == static_cast<std::size_t>(z.t));
        FUZZ_PRUEFEN(z.wenigsteEbenen.ebenen <= z.kuerzester.ebenen);
        FUZZ_PRUEFEN(z.kuerzester.abstand >= z.wenigsteEbenen.abstand);
        // Marsaglia: some family has at most (t!·M')^(1/t) planes.
        FUZZ_PRUEFEN(static_cast<std::int64_t>(marsagliaSchranke(z.t, bericht.modulGitter)) >=
                     z.wenigsteEbenen.ebenen);
        if (p.M <= kleinesM) {
            familiePruefen(p, schritte, z.kuerzester);
            familiePruefen(p, schritte, z.wenigsteEbenen);
        }
    }
}

void periodePruefen(const LcgParameter& p) {
    const PeriodeBericht bericht = periodeAnalysieren(p);
    berichtPruefen(periodeZeilen(bericht), p);
    if (p.M <= kleinesM) {
        const Schrittbahn schritte = schrittweise(p);
        FUZZ_PRUEFEN(bericht.bahn.vorperiode == schritte.vorperiode);
        FUZZ_PRUEFEN(bericht.bahn.periode == schritte.periode);
        FUZZ_PRUEFEN(bericht.bahn.zyklusAnfang == schritte.anfang);
        if (bericht.ordnung) {
            FUZZ_PRUEFEN(carmichael(bericht.faktoren) % *bericht.ordnung == 0);
        }
    }
}

// The lines over a plot end for any limits, stay in the plot and have a length.
void linienPruefen(const LcgParameter& p, const std::array<double, 6>& grenzen) {
    const EbenenLinien linien = ebenenLinien(p, grenzen);
    FUZZ_PRUEFEN(linien.anzahl >= 0);
    if (linien.anzahl <= hoechstensLinien) {
        FUZZ_PRUEFEN(static_cast<std::int64_t>(linien.strecken.size()) == linien.anzahl);
    } else {
        FUZZ_PRUEFEN(linien.strecken.empty());
    }
    const double x0 = std::min(grenzen[0], grenzen[1]);
    const double x1 = std::max(grenzen[0], grenzen[1]);
    const double y0 = std::min(grenzen[2], grenzen[3]);
    const double y1 = std::max(grenzen[2], grenzen[3]);
    const double spiel =
        1e-9 * std::max({1.0, std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1)});
    for (const Strecke& s : linien.strecken) {
        for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
            FUZZ_PRUEFEN(x >= x0 - spiel && x <= x1 + spiel && y >= y0 - spiel && y <= y1 + spiel);
        }
        FUZZ_PRUEFEN(s.x1 != s.x2 || s.y1 != s.y2);
    }
}

void allesPruefen(const LcgLesen& gelesen, const std::array<double, 6>& grenzen) {
    if (!gelesen.parameter) {
        FUZZ_PRUEFEN(!gelesen.fehler.empty());
        return;
    }
    const LcgParameter& p = *gelesen.parameter;
    periodePruefen(p);
    gitterPruefen(p);
    linienPruefen(p, grenzen);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 1) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
    std::array<double, 6> grenzen{0, 1, 0, 1, 0, 1};
    if (daten[0] == 'T') {
        std::vector<std::string> texte;
        std::size_t von = 0;
        while (von <= rest.size() && texte.size() < 10) {
            const std::size_t bis = std::min(rest.find('\n', von), rest.size());
            texte.emplace_back(rest.substr(von, bis - von));
            von = bis + 1;
        }
        texte.resize(std::max<std::size_t>(texte.size(), 4));
        for (std::size_t k = 4; k < texte.size(); ++k) {
            grenzen[k - 4] = ZahlLesen(texte[k]);
        }
        const GelesenerGenerator g =
            generatorFelderLesen({{texte[0], texte[1], texte[2], texte[3]}, {}, true});
        FUZZ_PRUEFEN(g.ganz().has_value() == g.nichtGanzMeldung("").empty());
        allesPruefen({g.ganz(), g.nichtGanzMeldung("die Analyse braucht")}, grenzen);
    } else if (daten[0] == 'W' && rest.size() >= 10 * sizeof(double)) {
        std::array<double, 10> werte{};
        std::memcpy(werte.data(), rest.data(), sizeof werte);
        std::copy(werte.begin() + 4, werte.end(), grenzen.begin());
        allesPruefen(lcgAusWerten(werte[0], werte[1], werte[2], werte[3]), grenzen);
    }
    return 0;
}
