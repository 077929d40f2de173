#pragma once

#include "statistik/Ergebnis.h"
#include "statistik/Strom.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tyvarin::statistik {

// The formats in which the numbers of a stream leave the program:
// - Roh32: the 32-bit words floor(u·2^32), little-endian, without separators;
// - Dieharder: the text that dieharder's -g 202 reads: comment lines, then
//   "type: d", "count: N", "numbit: 32" and one word floor(u·2^32) a line;
// - Text: u itself with 17 significant digits, one a line.
enum class ZahlenFormat { Roh32, Dieharder, Text };

// Takes the next piece of the output; false when it could not be written.
using ZahlenAusgabe = std::function<bool(std::string_view)>;

// What zahlenSchreiben ends with.
enum class ZahlenEnde {
    fertig,       // every number written
    ausgabeFehler // the output took a piece no more: a full disk, a closed pipe
};

// Writes `anzahl` numbers of the stream (0: without end, for a reader that stops
// early) in the format to `ausgabe`, in pieces of a block of numbers each. After
// each piece the progress (the share written) goes to steuerung.fortschritt; a set
// cancel flag ends the writing with Abgebrochen. The one writer of the command line's
// --zahlen and of the window's export, so both give the same bytes.
ZahlenEnde zahlenSchreiben(Strom strom, ZahlenFormat format, std::uint64_t anzahl,
                           const ZahlenAusgabe& ausgabe, const Steuerung& steuerung = {});

// The ending a file of the format gets: ".bin" for roh32, ".txt" for the text formats.
std::string zahlenEndung(ZahlenFormat format);

} // namespace tyvarin::statistik
