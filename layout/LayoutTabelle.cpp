/*
 * Holds the design table of control and line geometry in twips and scales it to a screen.
 * layoutSkalen turns the screen size and two divisors into width, height and font scales. Both
 * skaliere overloads then apply those scales to one table row each. groesser, kleiner and vollbild
 * give the view menu its divisors, which the caller passes back into layoutSkalen. The tables are
 * static, and the spans over them stay valid for the program's lifetime.
 */
#include "layout/LayoutTabelle.h"

#include <array>

namespace tyvarin {

namespace {

// The design screen is 12288 x 9216 twips. The height is kept in float, so the height base below
// is formed in single precision, unlike the width base.
constexpr double designBreite = 12288.0;
constexpr float designHoehe = 9216.0f;

// clang-format off
constexpr std::array<LayoutZeile, 59> tabelle{{
    // On the window's client area.
    {"picQuadrat_0", 120, 480, 3612, 3612, 8},
    {"picQuadrat_1", 3960, 480, 3612, 3612, 8},
    {"picQuadrat_2", 120, 4680, 3612, 3612, 8},
    {"picQuadrat_3", 3960, 4680, 3612, 3612, 8},
    {"Option1_0", 200, 4180, 252, 220, 8},
    {"Option1_1", 4080, 4180, 252, 220, 8},
    {"Option1_2", 200, 4420, 252, 220, 8},
    {"Option1_3", 4080, 4420, 252, 220, 8},
    {"Picture3", 1200, 4200, 2652, 372, 14},
    {"Command2", 4920, 4200, 2532, 348, 12},
    {"txtListe", 7680, 480, 1212, 6492, 8},
    {"Label3", 7680, 7080, 1212, 204, 8},
    {"txtPeriode", 7680, 7320, 1212, 972, 8},
    {"Command4", 9000, 480, 3012, 348, 12},
    {"Command1", 9000, 960, 1572, 348, 12},
    {"Check1", 10920, 960, 1092, 372, 10},
    {"Frame1", 9000, 1440, 3012, 3852, 10},
    {"Frame2", 9000, 5400, 3012, 2892, 10},
    {"Picture4", 120, 480, 12012, 7812, 14},
    // In Frame1.
    {"Label1_3", 120, 480, 1332, 372, 10},
    {"txtN", 1440, 480, 1332, 260, 10},
    {"Label4", 120, 1080, 2772, 252, 10},
    {"Label1_1", 1080, 1320, 1572, 372, 12},
    {"Label1_0", 240, 1680, 492, 372, 12},
    {"Label1_5", 240, 2280, 492, 372, 12},
    {"Label1_2", 240, 2880, 492, 372, 12},
    {"txtGrenze_0", 960, 1680, 612, 372, 10},
    {"txtGrenze_1", 1920, 1680, 612, 372, 10},
    {"txtGrenze_2", 960, 2280, 612, 372, 10},
    {"txtGrenze_3", 1920, 2280, 612, 372, 10},
    {"txtGrenze_4", 960, 2880, 612, 372, 10},
    {"txtGrenze_5", 1920, 2880, 612, 372, 10},
    {"vscGrenze_0", 1560, 1680, 264, 372, std::nullopt},
    {"vscGrenze_1", 2520, 1680, 264, 372, std::nullopt},
    {"vscGrenze_2", 1560, 2280, 264, 372, std::nullopt},
    {"vscGrenze_3", 2520, 2280, 264, 372, std::nullopt},
    {"vscGrenze_4", 1560, 2880, 264, 372, std::nullopt},
    {"vscGrenze_5", 2520, 2880, 264, 372, std::nullopt},
    {"Label1_4", 120, 3360, 1332, 372, 12},
    {"Option2_0", 1440, 3360, 492, 372, 10},
    {"Option2_1", 1920, 3360, 492, 372, 10},
    {"Option2_2", 2400, 3360, 492, 372, 10},
    // In Frame2.
    {"Option3_0", 240, 360, 972, 252, 10},
    {"Text1_4", 1560, 480, 1332, 288, 8},
    {"Option3_1", 240, 960, 2532, 252, 10},
    {"Label2_0", 240, 1320, 492, 372, 12},
    {"Text1_0", 720, 1320, 1092, 288, 8},
    {"Command3", 2040, 1320, 852, 252, 8},
    {"Label2_1", 240, 1680, 492, 372, 12},
    {"Text1_1", 720, 1680, 1092, 288, 8},
    {"Label6_0", 2040, 1800, 852, 252, 8},
    {"Label2_2", 240, 2040, 492, 252, 12},
    {"Text1_2", 720, 2040, 1092, 288, 8},
    {"Command5", 2040, 2040, 852, 252, 8},
    {"Label6_1", 840, 2400, 852, 252, 10},
    {"Text1_3", 1800, 2400, 1092, 288, 8},
    // In Picture4, the notes panel.
    {"Command6", 0, 0, 1572, 492, 10},
    {"Image1", 0, 0, 11496, 16000, std::nullopt},
    {"VScroll1", 11520, 0, 492, 7740, std::nullopt},
}};

// Line end points are in twips of the container and are scaled per axis like the controls.
constexpr std::array<LinienZeile, 4> linien{{
    {"Line1", 1920, 2280, 1920, 1320},
    {"Line2", 120, 960, 2760, 960},
    {"Line3", 240, 840, 2880, 840},
    {"Line4", 12240, 0, 0, 0},
}};
// clang-format on

} // namespace

// Both spans view the static arrays, so callers may keep them without copying.
std::span<const LayoutZeile> layoutTabelle() {
    return tabelle;
}

std::span<const LinienZeile> linienTabelle() {
    return linien;
}

// With the default divisors (1.0 and 1.02), a 12288 x 9216 screen gives skalaBreite 1.0 and
// skalaHoehe 9216 / 9400.32, about 0.9804. Larger divisors shrink both scales.
LayoutSkalen layoutSkalen(double bildschirmBreite, double bildschirmHoehe, LayoutDivisoren d) {
    const double basisBreite = designBreite * d.faktorBreite;
    const float basisHoehe = designHoehe * d.faktorHoehe; // formed in single precision
    LayoutSkalen s{};
    s.skalaBreite = bildschirmBreite / basisBreite;
    // The float base is widened only after its single-precision product is formed.
    s.skalaHoehe = bildschirmHoehe / static_cast<double>(basisHoehe);
    // Fonts follow the smaller scale, so stretching one axis alone never enlarges text.
    s.skalaSchrift = s.skalaHoehe < s.skalaBreite ? s.skalaHoehe : s.skalaBreite;
    return s;
}

// Each product is computed in double and rounded to float. For example, picQuadrat_0's height of
// 3612 at a 0.9804 scale becomes about 3541.2. Rows without a font multiplier leave schrift empty.
SkalierteGeometrie skaliere(const LayoutZeile& z, const LayoutSkalen& s) {
    SkalierteGeometrie g{};
    g.height = static_cast<float>(z.height * s.skalaHoehe);
    g.left = static_cast<float>(z.left * s.skalaBreite);
    g.top = static_cast<float>(z.top * s.skalaHoehe);
    g.width = static_cast<float>(z.width * s.skalaBreite);
    if (z.schrift) {
        g.schrift = static_cast<float>(*z.schrift * s.skalaSchrift);
    }
    return g;
}

// x values use the width scale and y values the height scale, so a zero end point stays zero.
SkalierteLinie skaliere(const LinienZeile& z, const LayoutSkalen& s) {
    return {static_cast<float>(z.x1 * s.skalaBreite), static_cast<float>(z.y1 * s.skalaHoehe),
            static_cast<float>(z.x2 * s.skalaBreite), static_cast<float>(z.y2 * s.skalaHoehe)};
}

// Each step tests one side only: larger tests the lower bounds, smaller the upper ones.
LayoutDivisoren groesser(LayoutDivisoren d) {
    // From the defaults (1.0 and 1.02), both products fall below their floors and are clamped
    // back, so groesser right after vollbild changes nothing.
    d.faktorBreite *= 0.95;
    if (d.faktorBreite < 1.0) {
        d.faktorBreite = 1.0;
    }
    d.faktorHoehe = static_cast<float>(static_cast<double>(d.faktorHoehe) * 0.95);
    if (d.faktorHoehe < 1.02) {
        d.faktorHoehe = 1.02f;
    }
    return d;
}

LayoutDivisoren kleiner(LayoutDivisoren d) {
    // Starting from 1.0, the width divisor reaches the 1.3 cap at the sixth step (1.05^6 is about
    // 1.34). The height divisor, starting from 1.02, is capped at the fifth step.
    d.faktorBreite *= 1.05;
    if (d.faktorBreite > 1.3) {
        d.faktorBreite = 1.3;
    }
    d.faktorHoehe = static_cast<float>(static_cast<double>(d.faktorHoehe) * 1.05);
    if (d.faktorHoehe > 1.3) {
        d.faktorHoehe = 1.3f;
    }
    return d;
}

// Returns the default divisors, the start size.
LayoutDivisoren vollbild() {
    return {};
}

} // namespace tyvarin
