#pragma once

#include "boards/GraphikLauf.h"

#include <optional>
#include <string>
#include <vector>

namespace tyvarin {

// One text entry of an exported picture: a PNG keyword (Latin-1 letters, digits
// and single blanks) and its value.
struct BildAngabe {
    std::string schluessel;
    std::string wert;
};

// What a picture of a board carries: the program's name, and for a board with a
// graphics run since it was last cleared the settings of that run as read at its
// start (generator, a, b, M, start value, n, the six limits) and a caption.
std::vector<BildAngabe> bildAngaben(const std::optional<GraphikLauf>& lauf);

// The caption of a printed board: the settings of the last graphics run in one
// line, or the program's name for a board without one.
std::string bildUnterschrift(const std::optional<GraphikLauf>& lauf);

// The caption under a board's print picture, in lines: the generator with its exact
// values, the start value and n, the sub-cuboid, and the share of triples inside as the
// board's label shows it (once the run has ended).
std::vector<std::string> druckUnterschrift(const GraphikLauf& lauf);

// The axes' names of a plot: fractions of M for the linear generator, the values
// themselves for the built-in one.
std::string achsenNameX(const GraphikLauf& lauf);
std::string achsenNameY(const GraphikLauf& lauf);

// A limit as a tick label: the program's number text without its sign blank.
std::string grenzText(double grenze);

// The file name proposed when a board is saved: "tafel.png" without a graphics
// run, otherwise the run's settings in a name that is safe on every file system,
// e.g. "tafel_a3_b7_M23_s1_n10_x0-1_y0-1_z0-1.png".
std::string vorgeschlagenerDateiName(const std::optional<GraphikLauf>& lauf);

} // namespace tyvarin
