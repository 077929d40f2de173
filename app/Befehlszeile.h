#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tyvarin {

// What the command line asks of the program. Read before anything of Qt exists,
// so that every answer and every mistake is told without a display.
struct Befehlszeile {
    // What the program does. An option that works without the window gets an
    // action of its own here and a case in main().
    enum class Aktion { Fenster, Hilfe, Version, Generatoren, Steckbrief, Fehler };

    Aktion aktion = Aktion::Fenster;
    std::string ausgabe; // help, version or the list of generators for standard output,
                         // a mistake for standard error
    std::string datei;   // generator file to load once the window is open; empty: none
    // The options given, by their long name ("--help"), with their values (empty
    // for an option without one), in the order given.
    std::vector<std::pair<std::string_view, std::string>> optionen;

    bool gesetzt(std::string_view lang) const;
    // The value of an option with a value; nullptr when it was not given.
    const std::string* wert(std::string_view lang) const;
};

// The exit status of a mistake on the command line, as usual for command-line tools.
inline constexpr int befehlszeileFehlerStatus = 2;

// One option of the program: a row of the table that the parser and the help
// text read. A new option is a new row.
struct Befehlszeilenoption {
    std::string_view kurz;         // "-h"; empty when there is none
    std::string_view lang;         // "--help"
    std::string_view wertName;     // "N" for "--zahl N" or "--zahl=N"; empty: takes no value
    std::string_view beschreibung; // its line in the help text
    Befehlszeile::Aktion aktion;   // what the option asks the program to do
    // Checks the value: a German sentence saying what is wrong, or empty. nullptr: any value.
    std::string (*pruefen)(std::string_view wert);
};

// The program's options, in the order of the help text.
std::span<const Befehlszeilenoption> befehlszeilenoptionen();

// Reads the arguments, the program name first, as main() receives them.
// - Help and version win over mistakes and over everything else, so that they
//   answer whatever else stands on the line.
// - The options that Qt's application reads for itself (-platform NAME,
//   -display NAME, -style NAME, -reverse, …) are let through for it; every other
//   word that starts with "-" is a mistake, up to "--", after which every word
//   is a file name.
// - At most one file name; it is handed over as given (the loader refuses what
//   does not end in ".rnd", as "Tyvarin laden" does).
// - Options of different actions on one line are a mistake; an option given
//   twice with a value is one too.
// A mistake gives Aktion::Fehler with a German text for standard error that
// names the word and points to "tyvarin --help".
Befehlszeile befehlszeileLesen(std::span<const std::string> argumente);
// The same with another table of options, as a test gives it.
Befehlszeile befehlszeileLesen(std::span<const std::string> argumente,
                               std::span<const Befehlszeilenoption> optionen);

} // namespace tyvarin
