#pragma once

#include "familien/Familien.h"
#include "generator/GanzGenerator.h"
#include "statistik/Batterie.h"
#include "statistik/ZahlenSchreiben.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tyvarin::statistik {

// The job of the command line's statistical part, without any window or display
// (befehlszeile/ reads it from the line):
//   tyvarin --tests [--batterie standard|unterricht|linear] [--generator linear|intern]
//                   [--csv] DATEI.rnd
//   tyvarin --zahlen ANZAHL [--format roh32|dieharder|text] [--generator linear|intern] DATEI.rnd
// and for a family of familien/ without a file:
//   tyvarin --tests|--zahlen … --generator NAME [--parameter NAME=WERT …]
struct StatistikAuftrag {
    enum class Art { Tests, Zahlen };
    Art art = Art::Tests;
    Batterie batterie = Batterie::Unterricht;
    bool intern = false;
    std::optional<familien::Einstellung> familie; // set: no file is read
    bool csv = false;
    std::uint64_t anzahl = 0;
    ZahlenFormat format = ZahlenFormat::Roh32;
    std::string datei;
};

// The generator of a file's fields: a, b, M and the start value as whole numbers
// up to 2^64 (digits, or a whole value in exponent form such as 1e9), corrected as
// a run of the window corrects them (M below 2 becomes 2, a and b below 0 become 0);
// or a German message naming the field.
struct DateiGenerator {
    // Why the file gives no whole generator: not a generator file at all, or a field
    // that holds no whole number (then "intern" still runs on its seed).
    enum class Mangel { Keiner, KeineGeneratordatei, NichtGanz };
    Mangel mangel = Mangel::Keiner;
    GanzGenerator linear;
    double saat = 0.0;
    std::string fehler;
    std::string korrektur; // what the list would correct, in one sentence
};
DateiGenerator generatorAusDatei(const std::string& bytes);

// Runs the tests or writes the numbers; returns the exit status: 0 when it ran,
// 2 for a usage or file error (a German message on `fehler`). A closed pipe ends
// the numbers quietly with 0.
int statistikAusfuehren(const StatistikAuftrag& auftrag, std::ostream& aus, std::ostream& fehler);

// Runs the job for main() on standard output and standard error; the exit status.
int statistikStarten(const StatistikAuftrag& auftrag);

} // namespace tyvarin::statistik
