#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tyvarin {

// A generator file holds 13 lines: txtN, txtGrenze(0..5), Text1(0..4) and the
// comment, each the field's text exactly as it stood, ended by CR LF, in
// Windows-1252.
inline constexpr std::size_t generatorDateiZeilen = 13;
using GeneratorDateiTexte = std::array<std::string, generatorDateiZeilen>;

inline constexpr std::string_view keinKommentar = "kein Kommentar";
inline constexpr std::string_view generatorDateiEndung = ".rnd";

// The most bytes of a generator file that are read. A file written from the
// window is about 60 bytes; even 13 single-line fields filled to their limit of
// 32767 characters stay below this. Larger files are read only up to here.
inline constexpr std::size_t maximaleDateiGroesse = 1024 * 1024;

// The bytes of a generator file: each UTF-8 text converted to Windows-1252 and
// ended by CR LF. A character that Windows-1252 cannot hold is written as "?",
// as the system code page conversion does; so is each byte of invalid UTF-8.
// U+0081, U+008D, U+008F, U+0090 and U+009D go back to their single bytes, so a
// loaded file with those bytes is saved unchanged. Each CR or LF inside a text
// becomes a blank, so the file always has 13 lines; texts are not otherwise
// changed.
std::string generatorDateiSchreiben(const GeneratorDateiTexte& zeilen);

// The characters of a UTF-8 text that a generator file cannot hold, which
// generatorDateiSchreiben writes as "?": each once, in the order in which they
// first stand, in UTF-8. A byte of invalid UTF-8 is listed as U+FFFD.
std::vector<std::string> zeichenOhneWindows1252(std::string_view text);

// Why a file was refused although it could be read.
enum class GeneratorDateiAblehnung {
    keine,
    Steuerzeichen, // a line read holds a control character: not a text file
    Kodierung,     // a byte-order mark of UTF-32, or text that breaks its own encoding
};

// What reading a generator file gave: the lines in UTF-8, as many as were read.
struct GeneratorDateiGelesen {
    GeneratorDateiTexte zeilen;   // only the first anzahlZeilen hold read lines
    std::size_t anzahlZeilen = 0; // lines read before the text ended, at most 13
    GeneratorDateiAblehnung ablehnung = GeneratorDateiAblehnung::keine; // refused: no lines

    // All 13 lines were read and none was refused; only then may a load change
    // the fields.
    bool vollstaendig() const {
        return ablehnung == GeneratorDateiAblehnung::keine && anzahlZeilen == generatorDateiZeilen;
    }
};

// Reads the lines of a generator file from its bytes (the whole file, or its
// first maximaleDateiGroesse bytes; anything beyond is ignored here too).
// - The encoding: a file that starts with a byte-order mark of UTF-8 or of
//   UTF-16 (little or big endian) is read in that encoding, without the mark, as
//   editors write such files; a mark of UTF-32, and UTF-8 or UTF-16 that breaks
//   its own rules (a cut or unpaired surrogate, an odd byte, an invalid sequence)
//   in the lines read, refuse the file. A file without a mark is UTF-8 when
//   every byte beyond ASCII in it belongs to a valid UTF-8 sequence, at least
//   one such sequence stands in it and none of them is a C1 control (U+0080 to
//   U+009F), as editors write such files; a sequence cut by the size limit at
//   the end of the bytes does not count against it. Any other file is
//   Windows-1252; its five bytes without a character (0x81, 0x8D, 0x8F, 0x90,
//   0x9D) become the control characters U+0081 and so on, which writing turns
//   back into the same bytes.
// - A line ends at CR LF, at a lone CR or at a lone LF; the line end is not part
//   of the line. So files edited with an LF-only editor load as well.
// - The last line may lack its line end when the file ends there. When the
//   bytes reach maximaleDateiGroesse the file may go on, so an unended last
//   line there is not counted: it could be cut.
// - A generator file is text: a line read that holds a control character other
//   than the tab (U+0000 to U+001F, U+007F, and U+0080 to U+009F except the five
//   above) refuses the file, so that binary files are not taken for one.
// - Lines after the 13th are not read or checked; nothing is trimmed.
GeneratorDateiGelesen generatorDateiLesen(std::string_view bytes);

// The case-sensitive test of a file name: its last four characters are exactly
// ".rnd". Bytes of a UTF-8 name are compared, which is the same for this ASCII
// ending.
bool endetAufRnd(std::string_view name);

// The name a save writes to: the name itself if it ends in ".rnd", else the
// name with ".rnd" appended (so "x.RND" becomes "x.RND.rnd").
std::string mitEndungRnd(std::string_view name);

} // namespace tyvarin
