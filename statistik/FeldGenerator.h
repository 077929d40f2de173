#pragma once

#include "statistik/Strom.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tyvarin::statistik {

// The generator that the tests and the export take from the main window's fields, by
// the rule every command reads them (generatorFelderLesen): its stream, a line saying
// which generator it is, and a short name for summaries ("RANDU", "intern"). Where the
// linear generator's fields are not whole numbers up to 2^64, no stream and a German
// message naming the field.
struct FeldGenerator {
    std::optional<Strom> strom;
    std::string beschreibung; // "x(n+1) = (65539·x(n) + 0) mod 2147483648, Startwert 1"
    std::string name;         // "RANDU", "intern", or the formula
    std::string fehler;
    // The corrections the list would write into the fields, in one sentence
    // (GelesenerGenerator::korrekturSatz); the fields themselves stay as they are.
    std::string korrektur;

    // What a window shows of it: the description and, on a line below, the corrections;
    // or the message.
    std::string anzeige() const {
        if (!strom) {
            return fehler;
        }
        return korrektur.empty() ? beschreibung : beschreibung + "\n" + korrektur;
    }
};

// felder: a, b, M and the start value as they stand; saat: the seed of "intern";
// wer: who needs whole numbers, for the message ("die Tests brauchen").
FeldGenerator feldGeneratorLesen(bool linear, const std::array<std::string, 4>& felder,
                                 std::string_view saat, std::string_view wer);

// A family chosen in a tool window instead of the fields: its stream, its German name
// with every parameter as the description, and the command-line name for summaries.
FeldGenerator familienGenerator(const familien::Einstellung& einstellung);

} // namespace tyvarin::statistik
