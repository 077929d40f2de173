#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tyvarin {

// One control of the design table: position and size in twips on the design
// screen of 12288 x 9216 twips, relative to the interior of its container, and
// the font multiplier in points (none where the pass sets no font size).
struct LayoutZeile {
    std::string_view name; // objectName of the control, array members as "Name_Index"
    float left;
    float top;
    float width;
    float height;
    std::optional<float> schrift;
};

// A line decoration with its end points in design twips.
struct LinienZeile {
    std::string_view name;
    float x1;
    float y1;
    float x2;
    float y2;
};

std::span<const LayoutZeile> layoutTabelle();
std::span<const LinienZeile> linienTabelle();

// The two layout divisors: a larger divisor gives a smaller layout.
struct LayoutDivisoren {
    double faktorBreite = 1.0;
    float faktorHoehe = 1.02f;
};

struct LayoutSkalen {
    double skalaBreite;
    double skalaHoehe;
    double skalaSchrift;
};

// Scales for a screen of the given size in twips.
LayoutSkalen layoutSkalen(double bildschirmBreite, double bildschirmHoehe,
                          LayoutDivisoren divisoren);

// Geometry and font size of one control after scaling, each rounded to single.
struct SkalierteGeometrie {
    float left;
    float top;
    float width;
    float height;
    std::optional<float> schrift;
};
SkalierteGeometrie skaliere(const LayoutZeile& zeile, const LayoutSkalen& skalen);

struct SkalierteLinie {
    float x1;
    float y1;
    float x2;
    float y2;
};
SkalierteLinie skaliere(const LinienZeile& zeile, const LayoutSkalen& skalen);

// The view menu: one step larger, one step smaller, back to the start size.
LayoutDivisoren groesser(LayoutDivisoren d);
LayoutDivisoren kleiner(LayoutDivisoren d);
LayoutDivisoren vollbild();

} // namespace tyvarin
