#pragma once

#include "befehlszeile/Leser.h"
#include "statistik/Befehlszeile.h"

#include <optional>
#include <span>
#include <string>

namespace tyvarin::befehlszeile {

// What the command line asks of the program. Read before anything of Qt exists,
// so that every answer and every mistake is told without a display.
struct Befehl {
    Aktion aktion = Aktion::Fenster;
    std::optional<Fehler> fehler; // set: the line holds a mistake, told in `ausgabe`
    // Help, version or the list of generators for standard output; a mistake for
    // standard error.
    std::string ausgabe;
    std::string datei; // the window's generator file to load once it is open; empty: none
    std::optional<statistik::StatistikAuftrag> auftrag; // the job of Tests and Zahlen
    Gelesen gelesen;                                    // the options as given
};

// The program's options, in the order of the help text. A new option is a row
// here and, where it asks for a new action, a case in befehlLesen and main().
std::span<const Option> optionen();

// Reads the arguments, the program name first, as main() receives them, by the
// rules of `lesen`; the window takes at most one file and hands it over as given
// (the loader refuses what does not end in ".rnd", as "Tyvarin laden" does), the
// tests and the numbers exactly one, or a family by --generator and none.
Befehl befehlLesen(std::span<const std::string> argumente);

} // namespace tyvarin::befehlszeile
