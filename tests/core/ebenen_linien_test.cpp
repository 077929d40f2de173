// The lines in which a family of planes cuts a plot: every point the plot can show
// lies on one of them, and each line lies inside the plot's rectangle.
#include "analyse/EbenenLinien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

using namespace tyvarin;

namespace {

constexpr double toleranz = 1e-9;

// The distance of the point (x, y) from the segment s.
double abstand(const Strecke& s, double x, double y) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double laenge2 = dx * dx + dy * dy;
    const double t =
        laenge2 == 0 ? 0.0 : std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / laenge2, 0.0, 1.0);
    return std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy));
}

double naechsteLinie(const EbenenLinien& linien, double x, double y) {
    double kleinster = std::numeric_limits<double>::infinity();
    for (const Strecke& s : linien.strecken) {
        kleinster = std::min(kleinster, abstand(s, x, y));
    }
    return kleinster;
}

struct LinienFall {
    const char* name;
    LcgParameter p;
    std::array<double, 6> grenzen; // x min, x max, y min, y max, z min, z max
    bool paare;                    // the t = 2 family, not a slice of the t = 3 one
    std::int64_t anzahl;           // lines across the rectangle
    friend std::ostream& operator<<(std::ostream& aus, const LinienFall& f) {
        return aus << f.name;
    }
};

class EbenenLinienFall : public testing::TestWithParam<LinienFall> {};

// Each line's end points lie in the rectangle, on the family's line
// c1·x + c2·y = k + δ − c3·z; every pair of the plot inside the rectangle lies on a
// drawn line.
TEST_P(EbenenLinienFall, punkteLiegenAufDenLinien) {
    const LinienFall& f = GetParam();
    const EbenenLinien linien = ebenenLinien(f.p, f.grenzen);
    EXPECT_EQ(linien.paare, f.paare);
    EXPECT_EQ(linien.anzahl, f.anzahl);
    ASSERT_EQ(static_cast<std::int64_t>(linien.strecken.size()), f.anzahl);

    const auto& c = linien.familie.c;
    const double c3 = linien.paare ? 0.0 : static_cast<double>(c[2]);
    for (const Strecke& s : linien.strecken) {
        for (const auto [x, y] : {std::pair(s.x1, s.y1), std::pair(s.x2, s.y2)}) {
            EXPECT_GE(x, f.grenzen[0] - toleranz);
            EXPECT_LE(x, f.grenzen[1] + toleranz);
            EXPECT_GE(y, f.grenzen[2] - toleranz);
            EXPECT_LE(y, f.grenzen[3] + toleranz);
            const double v = static_cast<double>(c[0]) * x + static_cast<double>(c[1]) * y -
                             linien.familie.verschiebung + c3 * linien.z;
            EXPECT_NEAR(v, std::round(v), 1e-6) << "nicht auf einer Linie der Schar";
        }
    }

    if (!linien.paare) {
        return; // the triples of a slab lie at their own z, not on the middle's lines
    }
    const double M = static_cast<double>(f.p.M);
    int geprueft = 0;
    for (std::uint64_t n = 1; n < 20000 && geprueft < 5000; ++n) {
        const double x = static_cast<double>(folgenglied(f.p, n)) / M;
        const double y = static_cast<double>(folgenglied(f.p, n + 1)) / M;
        if (f.grenzen[0] <= x && x <= f.grenzen[1] && f.grenzen[2] <= y && y <= f.grenzen[3]) {
            ++geprueft;
            ASSERT_LT(naechsteLinie(linien, x, y), toleranz) << "n = " << n;
        }
    }
    EXPECT_GT(geprueft, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Generatoren, EbenenLinienFall,
    testing::Values(
        // 3x - y = k - 7/23: four lines cross the unit square, two the box.
        LinienFall{"Standard", {3, 7, 23, 1}, {0, 1, 0, 1, 0, 1}, true, 4},
        LinienFall{"StandardAusschnitt", {3, 7, 23, 1}, {0.2, 0.9, 0.1, 0.6, 0, 1}, true, 2},
        // RANDU: 9x - 6y + z = k, cut at z = 1/2 in 15 lines across the square.
        LinienFall{"RanduSchnitt", {65539, 0, 2147483648, 1}, {0, 1, 0, 1, 0.25, 0.75}, false, 15},
        // 5x - y = k; y from 0.05 to 0.95 keeps the corners, which k = -1 and 5 touch, out.
        LinienFall{"Multiplikativ", {5, 0, 101, 1}, {0, 1, 0.05, 0.95, 0, 1}, true, 5}),
    [](const testing::TestParamInfo<LinienFall>& info) { return info.param.name; });

// More lines than hoechstensLinien are counted, not drawn.
TEST(EbenenLinien, vieleLinienWerdenNurGezaehlt) {
    const EbenenLinien linien = ebenenLinien({65539, 0, 2147483648, 1}, {0, 1, 0, 1, 0, 1});
    EXPECT_TRUE(linien.paare);
    EXPECT_GT(linien.anzahl, hoechstensLinien);
    EXPECT_TRUE(linien.strecken.empty());
}

} // namespace
