#include "oberflaeche/Farben.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tyvarin {

namespace {

double linear(double kanal) {
    return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
}

double leuchtdichte(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

constexpr double lesbar = 4.5;

} // namespace

double kontrastVerhaeltnis(const QColor& a, const QColor& b) {
    const double la = leuchtdichte(a);
    const double lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor fehlerFarbe(const QColor& hintergrund) {
    const QColor rot(0xB0, 0x00, 0x00);
    // Towards white on a dark background, towards black on a light one, in small steps
    // until the text reads; at the end of the way the contrast is at least 4.5 anyway.
    const bool dunkel =
        kontrastVerhaeltnis(hintergrund, Qt::white) > kontrastVerhaeltnis(hintergrund, Qt::black);
    const QColor ziel = dunkel ? QColor(Qt::white) : QColor(Qt::black);
    QColor farbe = rot;
    for (int schritt = 1; schritt <= 20 && kontrastVerhaeltnis(farbe, hintergrund) < lesbar;
         ++schritt) {
        const double t = schritt / 20.0;
        const auto mischen = [t](int von, int nach) {
            return static_cast<int>(std::lround(von + (nach - von) * t));
        };
        farbe = QColor(mischen(rot.red(), ziel.red()), mischen(rot.green(), ziel.green()),
                       mischen(rot.blue(), ziel.blue()));
    }
    return farbe;
}

QString fehlerStil(const QWidget& w) {
    return QStringLiteral("color: %1")
        .arg(fehlerFarbe(w.palette().color(w.backgroundRole())).name());
}

} // namespace tyvarin
