#include "analyse/EbenenLinien.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace tyvarin {

namespace {

struct Rechteck {
    double x0, x1, y0, y1;
};

// The part of the line c1·x + c2·y = v inside the rectangle (Liang-Barsky on the whole line),
// if it has a length: a line that only touches a corner is no line of the plot.
std::optional<Strecke> schneiden(double c1, double c2, double v, const Rechteck& r) {
    const double n2 = c1 * c1 + c2 * c2;
    const double px = v * c1 / n2;
    const double py = v * c2 / n2;
    const double dx = -c2;
    const double dy = c1;
    double von = -std::numeric_limits<double>::infinity();
    double bis = std::numeric_limits<double>::infinity();
    const auto begrenzen = [&](double p, double d, double unten, double oben) {
        if (d == 0) {
            return unten <= p && p <= oben;
        }
        const double t1 = (unten - p) / d;
        const double t2 = (oben - p) / d;
        von = std::max(von, std::min(t1, t2));
        bis = std::min(bis, std::max(t1, t2));
        return true;
    };
    if (!begrenzen(px, dx, r.x0, r.x1) || !begrenzen(py, dy, r.y0, r.y1)) {
        return std::nullopt;
    }
    // Lengths far below the rectangle's size are rounding at a corner.
    const double groesse = std::max(r.x1 - r.x0, r.y1 - r.y0);
    if (!(bis - von > 0) || (bis - von) * std::sqrt(n2) <= 1e-9 * groesse) {
        return std::nullopt;
    }
    return Strecke{px + von * dx, py + von * dy, px + bis * dx, py + bis * dy};
}

} // namespace

EbenenLinien ebenenLinien(const LcgParameter& p, const std::array<double, 6>& grenzen) {
    EbenenLinien linien;
    const double zUnten = std::min(grenzen[4], grenzen[5]);
    const double zOben = std::max(grenzen[4], grenzen[5]);
    linien.paare = zUnten <= 0.0 && zOben >= 1.0;
    if (linien.paare) {
        linien.familie = gitterAnalysieren(p, 2).zeilen.at(0).kuerzester;
    } else {
        linien.familie = schnittFamilie(p, 3);
        linien.z = (zUnten + zOben) / 2.0;
    }
    const EbenenFamilie& f = linien.familie;
    const auto c1 = static_cast<double>(f.c[0]);
    const auto c2 = static_cast<double>(f.c[1]);
    const double c3 = linien.paare ? 0.0 : static_cast<double>(f.c[2]);
    const Rechteck r{std::min(grenzen[0], grenzen[1]), std::max(grenzen[0], grenzen[1]),
                     std::min(grenzen[2], grenzen[3]), std::max(grenzen[2], grenzen[3])};
    // c1·x + c2·y = k + δ - c3·z over the rectangle: its extremes lie at the corners.
    const double unten = std::min(c1 * r.x0, c1 * r.x1) + std::min(c2 * r.y0, c2 * r.y1);
    const double oben = std::max(c1 * r.x0, c1 * r.x1) + std::max(c2 * r.y0, c2 * r.y1);
    const double verschiebung = f.verschiebung - c3 * linien.z;
    // The k whose line meets the closed rectangle. Counted with a whole number: beyond
    // 2^53 the doubles k would not advance.
    const double kVon = std::ceil(unten - verschiebung);
    const double kBis = std::floor(oben - verschiebung);
    const double spanne = kBis - kVon + 1; // NaN for limits that are not finite
    if (!(spanne >= 1)) {
        return linien;
    }
    // At most two of these only touch a corner; beyond the bound the count of the open
    // interval serves, with no lines drawn.
    if (spanne > static_cast<double>(hoechstensLinien + 2)) {
        const double offen = std::ceil(oben - verschiebung) - std::floor(unten - verschiebung) - 1;
        constexpr double kappe = 0x1p62;
        linien.anzahl = static_cast<std::int64_t>(std::min(offen, kappe));
        return linien;
    }
    const auto anzahl = static_cast<std::int64_t>(spanne);
    for (std::int64_t i = 0; i < anzahl; ++i) {
        const double k = kVon + static_cast<double>(i);
        if (const std::optional<Strecke> s = schneiden(c1, c2, k + verschiebung, r)) {
            linien.strecken.push_back(*s);
        }
    }
    linien.anzahl = static_cast<std::int64_t>(linien.strecken.size());
    return linien;
}

} // namespace tyvarin
