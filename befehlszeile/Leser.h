#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tyvarin::befehlszeile {

// What the program does. An option either asks for one of these (`waehlt`) or
// sets something for some of them (`gilt`).
enum class Aktion : unsigned {
    Fenster = 1U << 0U,
    Hilfe = 1U << 1U,
    Version = 1U << 2U,
    Generatoren = 1U << 3U,
    Tests = 1U << 4U,
    Zahlen = 1U << 5U,
    Steckbrief = 1U << 6U,
};
using Aktionen = unsigned; // a set of Aktion bits
constexpr Aktionen bit(Aktion a) {
    return static_cast<Aktionen>(a);
}
constexpr Aktionen operator|(Aktion a, Aktion b) {
    return bit(a) | bit(b);
}

// One option: a row of the table that the reader and the help text read.
struct Option {
    std::string_view kurz;         // "-h"; empty when there is none
    std::string_view lang;         // "--help"
    std::string_view wertName;     // "N" for "--zahlen N" or "--zahlen=N"; empty: takes no value
    std::string_view beschreibung; // its line in the help text; empty: told in the usage lines
    std::optional<Aktion> waehlt;  // the action it asks for; none: a setting
    Aktionen gilt = 0;             // the actions a setting belongs to
    bool wiederholbar = false;     // may stand more than once ("--parameter a=1 --parameter b=2")
    // Checks the value: a German sentence saying what is wrong, or empty. nullptr: any value.
    std::string (*pruefen)(std::string_view wert) = nullptr;
};

// A mistake on the command line, by its kind; `text` is the German sentence for it.
struct Fehler {
    enum class Art {
        UnbekannteOption, // "-x"
        WertFehlt,        // "--zahlen" at the end
        KeinWertErlaubt,  // "--csv=nein"
        Doppelt,          // "--csv --csv"
        FalscherWert,     // a value the option's check or its action refuses
        SchliessenAus,    // "--tests --zahlen 5"
        GiltNicht,        // "--csv" without "--tests"
        ZuVieleDateien,
        DateiFehlt,
        DateiZuviel, // a file where the action reads none
    };
    Art art;
    std::string text;
};

// The exit status of a mistake on the command line, as usual for command-line tools.
inline constexpr int fehlerStatus = 2;

// The whole answer to a mistake for standard error: the program's name, the
// sentence, and where to read more.
std::string fehlerAusgabe(const Fehler& fehler);

// "„wort“".
std::string inZeichen(std::string_view wort);

// The words of a command line, read against a table of options.
struct Gelesen {
    Aktion aktion = Aktion::Fenster;
    // The options given, by their long name, with their values (empty for an
    // option without one), in the order given.
    std::vector<std::pair<std::string_view, std::string>> optionen;
    std::vector<std::string> dateien;
    std::optional<Fehler> fehler;

    bool gesetzt(std::string_view lang) const;
    // The value of an option; nullptr when it was not given.
    const std::string* wert(std::string_view lang) const;
    // Every value of a repeatable option, in the order given.
    std::vector<std::string> werte(std::string_view lang) const;
};

// Reads the arguments, the program name first, as main() receives them.
// - Help and version win over every other option and every mistake.
// - The options that Qt's application reads for itself (-platform NAME,
//   -display NAME, -style NAME, -reverse, …) are let through for it; every other
//   word that starts with "-" is a mistake, up to "--", after which every word
//   is a file name. "-" alone is a file name.
// - A value follows its option ("--zahlen 5", taken as it stands, even "-5") or
//   stands in the word ("--zahlen=5"); an option without a value refuses one.
// - An option given twice is a mistake unless its row allows repeating it.
// - Options asking for different actions are a mistake, so is a setting beside an
//   action it does not belong to.
// The first mistake found is kept; files are left to the action to judge.
Gelesen lesen(std::span<const std::string> argumente, std::span<const Option> tabelle);

// The option lines of a help text: "  -h, --help     Zeigt …", aligned, for every row
// with a description.
std::string optionsZeilen(std::span<const Option> tabelle);
// The width of their left column, and one line of that layout for other rows.
std::size_t spaltenBreite(std::span<const Option> tabelle);
std::string hilfeZeile(std::string_view links, std::string_view rechts, std::size_t breite);

} // namespace tyvarin::befehlszeile
