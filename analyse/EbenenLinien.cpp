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

// The part of the line c1·x + c2·y = v inside the rectangle (Liang-Barsky on the whole line).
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
    if (!begrenzen(px, dx, r.x0, r.x1) || !begrenzen(py, dy, r.y0, r.y1) || von > bis) {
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
    const double kVon = std::ceil(unten - verschiebung);
    const double kBis = std::floor(oben - verschiebung);
    linien.anzahl = kBis >= kVon ? static_cast<std::int64_t>(kBis - kVon) + 1 : 0;
    if (linien.anzahl > hoechstensLinien) {
        return linien;
    }
    for (double k = kVon; k <= kBis; ++k) {
        if (const std::optional<Strecke> s = schneiden(c1, c2, k + verschiebung, r)) {
            linien.strecken.push_back(*s);
        }
    }
    return linien;
}

} // namespace tyvarin
