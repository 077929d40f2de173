/*
 * Turns one Statistik into the data of a chart, BildDaten: columns with observed heights and
 * expected values, axis titles, legend texts, a marker for the observed value, and a caption.
 * bildDaten picks the chart from the statistic's kind. A Kolmogorov-Smirnov statistic with classes
 * gets a histogram of the runs' p-values, a Poisson statistic the probabilities of its count law,
 * a normal one the standard density, and a chi-square one with classes its grouped classes;
 * everything else gets no chart. verteilungKurz and statistikZeile build the short description of
 * the law and the caption line. hoechstens caps the number of columns in the class and count
 * charts.
 */
#include "statistik/Bilddaten.h"

#include "settings/Zahlformat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tyvarin::statistik {

namespace {

// Whole values (counts, sample sizes) with all their digits, others with six.
std::string kurz(double v) {
    // Doubles hold every integer exactly well beyond 1e15, so all digits printed below that bound
    // are true. NaN and infinities are not treated as whole values.
    const bool ganz = std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15;
    return ganz ? zahlFest(v, 0) : zahlKurz(v, 6);
}

std::string bereich(long long von, long long bis) {
    return von == bis ? std::to_string(von) : std::to_string(von) + "–" + std::to_string(bis);
}

// In such a statistic, each class's beobachtet holds one run's p-value, which pWerteBild reads.
bool istZweiteStufe(const Statistik& s) {
    return s.verteilung == Verteilung::KolmogorovSmirnov && !s.klassen.empty();
}

BildDaten klassenBild(const Statistik& s, std::size_t hoechstens) {
    BildDaten b;
    b.art = BildArt::Klassen;
    b.xTitel = "Klasse";
    b.yTitel = "Anzahl";
    b.legendeSaeulen = "beobachtet";
    b.legendeLinie = "erwartet";
    const std::size_t k = s.klassen.size();
    // Starts from ceil(k / hoechstens) classes per column, which keeps the count of columns at
    // most hoechstens. For example, 70 classes with at most 30 columns give 3 per column. Neither
    // 3 nor 4 divides 70, but 5 does, so the chart gets 14 equal columns. If no size up to twice
    // the start divides k, the start stays and the last column is shorter.
    std::size_t je = (k + hoechstens - 1) / hoechstens;
    // Groups of equal size where a slightly larger one divides the classes: a short
    // last column would look like a deviation.
    for (std::size_t versuch = je; versuch > 1 && versuch <= 2 * je; ++versuch) {
        if (k % versuch == 0) {
            je = versuch;
            break;
        }
    }
    if (je > 1) {
        b.xTitel = "Klassen, je " + std::to_string(je) + " zusammengefasst";
    }
    // Each column sums the observed and expected counts of its classes and is labelled from the
    // first class's lower bound to the last class's upper bound.
    for (std::size_t i = 0; i < k; i += je) {
        const std::size_t ende = std::min(k, i + je);
        Saeule saeule;
        for (std::size_t j = i; j < ende; ++j) {
            saeule.hoehe += s.klassen[j].beobachtet;
            saeule.erwartet += s.klassen[j].erwartet;
        }
        saeule.beschriftung = bereich(s.klassen[i].von, s.klassen[ende - 1].bis);
        b.saeulen.push_back(std::move(saeule));
    }
    return b;
}

BildDaten pWerteBild(const Statistik& s) {
    BildDaten b;
    b.art = BildArt::PWerte;
    b.xTitel = "p-Wert der Läufe";
    b.yTitel = "Anzahl der Läufe";
    b.legendeSaeulen = "beobachtet";
    b.legendeLinie = "gleichverteilt";
    const std::size_t n = s.klassen.size();
    // Uses 20 bins from 200 runs up, else 10, each expecting n / bins runs. A p-value is clamped
    // to [0, 1], and p = 1 falls into the last bin through the min. With 10 bins, p = 0.37 lands
    // in bin 3, which is labelled with its lower edge, "0.30".
    const std::size_t faecher = n >= 200 ? 20 : 10;
    std::vector<double> anzahl(faecher, 0.0);
    for (const auto& k : s.klassen) {
        const auto fach = static_cast<std::size_t>(std::clamp(k.beobachtet, 0.0, 1.0) *
                                                   static_cast<double>(faecher));
        anzahl[std::min(fach, faecher - 1)] += 1.0;
    }
    for (std::size_t i = 0; i < faecher; ++i) {
        b.saeulen.push_back({zahlFest(static_cast<double>(i) / static_cast<double>(faecher), 2),
                             anzahl[i], static_cast<double>(n) / static_cast<double>(faecher)});
    }
    return b;
}

// Computed in log space, so neither λ^k nor k! overflows. A mean of zero or less puts all the mass
// on the count 0.
double poissonWahrscheinlichkeit(double k, double lambda) {
    if (lambda <= 0.0) {
        return k == 0.0 ? 1.0 : 0.0;
    }
    return std::exp(k * std::log(lambda) - lambda - std::lgamma(k + 1.0));
}

// The chance of a count j under the statistic's law: its exact probabilities where
// it has them, the normal law (a unit wide) or Poisson.
double anzahlWahrscheinlichkeit(const Statistik& s, long long j) {
    // The exact probabilities are indexed from gesetzVon, and counts outside their window have
    // probability 0. For the normal law, the density at j stands for the chance of the interval
    // one unit wide around j. The Poisson fallback clamps a negative mean to 0.
    if (!s.gesetzWerte.empty()) {
        const long long i = j - s.gesetzVon;
        return i >= 0 && i < static_cast<long long>(s.gesetzWerte.size())
                   ? s.gesetzWerte[static_cast<std::size_t>(i)]
                   : 0.0;
    }
    if (s.gesetz == "normal" && s.streuung > 0.0) {
        const double z = (static_cast<double>(j) - s.parameter) / s.streuung;
        return std::exp(-z * z / 2.0) / (s.streuung * std::sqrt(2.0 * std::numbers::pi));
    }
    return poissonWahrscheinlichkeit(static_cast<double>(j), std::max(s.parameter, 0.0));
}

BildDaten poissonBild(const Statistik& s, std::size_t hoechstens) {
    BildDaten b;
    const double lambda = std::max(s.parameter, 0.0);
    // The negated comparison also sends a NaN mean here.
    if (!(lambda < 1e15)) {
        // Counts that large are no longer whole doubles: the line under it says it all.
        b.art = BildArt::Keins;
        return b;
    }
    b.art = BildArt::Verteilung;
    b.xTitel = s.name == "Summe der Anzahlen" ? "Summe der Anzahlen" : "Anzahl";
    b.yTitel = "Wahrscheinlichkeit";
    const bool eigenesGesetz = !s.gesetzWerte.empty() || s.gesetz == "normal";
    b.legendeSaeulen = (s.gesetz == "exakt"    ? "exaktes Gesetz, Mittel "
                        : s.gesetz == "normal" ? "Normalverteilung, Mittel "
                                               : "Poisson, Mittel ") +
                       kurz(s.parameter);
    // The window spans the mean ± (4σ + 2), clipped at 0 from below. σ is the law's own standard
    // deviation, or √λ for Poisson. For example, Poisson with λ = 16 gives σ = 4 and a window of 0
    // to 34, which is 35 counts. With at most 20 columns that is 2 counts per column, so 18
    // columns, the last holding only 34.
    const double streuung = eigenesGesetz && s.streuung > 0.0 ? s.streuung : std::sqrt(lambda);
    const double breite = 4.0 * streuung + 2.0;
    const auto unten = static_cast<long long>(std::max(0.0, std::floor(lambda - breite)));
    const auto oben = static_cast<long long>(std::ceil(lambda + breite));
    const auto spanne = static_cast<std::size_t>(oben - unten + 1);
    const auto je = static_cast<long long>((spanne + hoechstens - 1) / hoechstens);
    for (long long k = unten; k <= oben; k += je) {
        Saeule saeule;
        const long long ende = std::min(oben, k + je - 1);
        // Columns of fewer than 64 counts are summed exactly; wider ones are estimated.
        if (ende - k < 64) {
            for (long long j = k; j <= ende; ++j) {
                saeule.hoehe += anzahlWahrscheinlichkeit(s, j);
            }
        } else {
            // A wide column of a wide distribution: the middle value times the width.
            saeule.hoehe =
                static_cast<double>(ende - k + 1) *
                anzahlWahrscheinlichkeit(
                    s, std::llround((static_cast<double>(k) + static_cast<double>(ende)) / 2.0));
        }
        saeule.beschriftung = bereich(k, ende);
        b.saeulen.push_back(std::move(saeule));
    }
    // The marker is measured in columns. A value equal to a column's first count gives that
    // column's index, so in the λ = 16 example an observed 21 gives 10.5.
    b.marke = (s.wert - static_cast<double>(unten)) / static_cast<double>(je);
    b.markeText = "beobachtet: " + kurz(s.wert);
    return b;
}

BildDaten normalBild(const Statistik& s) {
    BildDaten b;
    b.art = BildArt::Verteilung;
    b.xTitel = "z";
    b.yTitel = "Dichte";
    b.legendeSaeulen = "Normalverteilung (0, 1)";
    constexpr int spalten = 40;
    for (int i = 0; i < spalten; ++i) {
        // Forty column centres are spaced 0.2 apart over [−4, 4]. Each column is labelled with its
        // lower edge, z − 0.1. The heights are densities, and the chart has no observed columns.
        const double z = -4.0 + (i + 0.5) * 8.0 / spalten;
        Saeule saeule;
        saeule.hoehe = std::exp(-z * z / 2.0) / std::sqrt(2.0 * std::numbers::pi);
        saeule.beschriftung = zahlFest(z - 4.0 / spalten, 1);
        b.saeulen.push_back(std::move(saeule));
    }
    // A whole-number marker falls on a column centre. For example, z = 0 gives 19.5, halfway
    // between the columns centred at −0.1 and 0.1.
    b.marke = (s.wert + 4.0) * spalten / 8.0 - 0.5;
    b.markeText = "beobachtet: z = " + kurz(s.wert);
    return b;
}

} // namespace

// Anderson-Darling and Kolmogorov-Smirnov both show only their n. The standard deviation is shown
// only for the normal law.
std::string verteilungKurz(const Statistik& s) {
    switch (s.verteilung) {
    case Verteilung::ChiQuadrat:
        return kurz(s.parameter) + " FG";
    case Verteilung::Poisson:
        return "Mittel " + kurz(s.parameter) +
               (s.gesetz == "normal" ? ", Streuung " + kurz(s.streuung) : "");
    case Verteilung::Normal:
        return "normal (0, 1)";
    case Verteilung::AndersonDarling:
    case Verteilung::KolmogorovSmirnov:
        return "n = " + kurz(s.parameter);
    }
    return "";
}

// For Poisson, the "name = value" start is replaced by the observed count and the short law. The
// normal law adds nothing before the p-value.
std::string statistikZeile(const Statistik& s) {
    std::string zeile = s.name + " = " + kurz(s.wert);
    switch (s.verteilung) {
    case Verteilung::ChiQuadrat:
        zeile += ", " + kurz(s.parameter) + " Freiheitsgrade";
        break;
    case Verteilung::Poisson:
        zeile = "beobachtet " + kurz(s.wert) + ", " + verteilungKurz(s);
        break;
    case Verteilung::Normal:
        break;
    case Verteilung::AndersonDarling:
    case Verteilung::KolmogorovSmirnov:
        zeile += ", n = " + kurz(s.parameter);
        break;
    }
    return zeile + ", p = " + pText(s.p);
}

// At least two columns are always allowed. The order of the tests matters: a Kolmogorov-Smirnov
// statistic with classes is caught before the other kinds. Chi-square without classes and
// Anderson-Darling get no chart, and the caption then gives the reason. For Poisson, that reason
// is a mean too large to draw.
BildDaten bildDaten(const Statistik& s, std::size_t hoechstens) {
    hoechstens = std::max<std::size_t>(hoechstens, 2);
    BildDaten b;
    if (istZweiteStufe(s)) {
        b = pWerteBild(s);
    } else if (s.verteilung == Verteilung::Poisson) {
        b = poissonBild(s, hoechstens);
    } else if (s.verteilung == Verteilung::Normal) {
        b = normalBild(s);
    } else if (s.verteilung == Verteilung::ChiQuadrat && !s.klassen.empty()) {
        b = klassenBild(s, hoechstens);
    } else {
        b.art = BildArt::Keins;
    }
    b.titel = s.test + " – " + s.name;
    b.unterschrift = statistikZeile(s);
    if (b.art == BildArt::Keins) {
        b.unterschrift += s.verteilung == Verteilung::Poisson
                              ? ". Der Mittelwert ist zu groß zum Zeichnen."
                              : ". Diese Statistik hat keine Klassen zum Zeichnen.";
    }
    return b;
}

} // namespace tyvarin::statistik
