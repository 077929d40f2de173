#pragma once

#include "generator/GanzGenerator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tyvarin {

// The largest M whose graph the board draws: every residue is a node.
inline constexpr std::uint64_t zyklusGrenze = 1000;
// Up to this M the nodes carry their values, where they fit.
inline constexpr std::uint64_t beschriftungsGrenze = 100;

// The functional graph x -> (a·x + b) mod M of all residues 0 … M-1: every value runs
// after a tail into one of the cycles.
struct ZyklusGraph {
    std::vector<std::uint32_t> nachfolger;
    // Steps until the value reaches its cycle: 0 on a cycle.
    std::vector<std::uint32_t> tiefe;
    // The index of the cycle the value runs into.
    std::vector<std::uint32_t> zyklusVon;
    // Each cycle in the order of the steps, from its smallest value; the cycles ordered
    // by their smallest value.
    std::vector<std::vector<std::uint32_t>> zyklen;
    // The way of the start value: x(0) (or x(1) if the start is not below M), its
    // successors, up to the last value before the first repetition.
    std::vector<std::uint32_t> startweg;
    // The start itself lies beyond M - 1 and is no node.
    bool startAusserhalb = false;

    std::size_t groesse() const { return nachfolger.size(); }
};

// Precondition: 1 <= M <= zyklusGrenze.
ZyklusGraph zyklusGraph(const GanzGenerator& g);
// The graph of any map of 0 … n-1 into itself, n >= 1, its way from `start` < n: the
// state spaces of the small families.
ZyklusGraph zyklusGraph(std::vector<std::uint32_t> nachfolger, std::uint32_t start);

// "k Zyklen, Längen …; längste Vorperiode …", equal lengths counted ("4 (2-mal)").
std::string zyklusZeile(const ZyklusGraph& graph);

// The message for an M above the limit.
std::string zyklusZuGross();

// A place in the unit square, x to the right and y downwards.
struct Ort {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Ort&, const Ort&) = default;
};

// Where the nodes stand, inside the unit square. Every cycle with the trees that run into
// it gets a square cell of its own, whose side grows with the root of its number of
// nodes; the cells are laid in rows, the largest first. In its cell a cycle is a ring
// round the centre (a fixed point stands at the centre), and each tree grows outward
// from its node of the ring, one ring further per step, its branches sharing out the
// angle of their parent by the number of their leaves. The same graph always gets the
// same picture.
struct GraphLage {
    std::vector<Ort> knoten;   // per value
    std::vector<Ort> mitte;    // per cycle: the centre of its cell
    std::vector<double> zelle; // per cycle: the side of its cell
};
// The outermost ring keeps `rand` (in units of the square) from the edge of its cell, at
// most a third of the cell; without it, a tenth of the cell, room for labels beside.
GraphLage graphLegen(const ZyklusGraph& graph, std::optional<double> rand = std::nullopt);

// The place of each value's label, a box of breite × hoehe centred there, near its node
// and clear of every other label and node (a node a square of side `knoten`); none where
// no place is free. A label stands just outward of its node, seen from the centre of its
// cell; a node at the centre tries above, then right.
std::vector<std::optional<Ort>> beschriftungenLegen(const GraphLage& lage,
                                                    const std::vector<double>& breite, double hoehe,
                                                    double knoten);

} // namespace tyvarin
