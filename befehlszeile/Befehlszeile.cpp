/*
 * Turns the program's arguments into a Befehl. The fixed option table goes to the generic reader
 * `lesen`. befehlLesen then acts on the chosen action: it prints help, the version or the
 * generator list, picks the file for the window or the profile, or builds the StatistikAuftrag for
 * --tests and --zahlen. The check functions in the table refuse bad values while reading, so
 * auftragLesen can dereference lookups of --zahlen, --batterie, --format and --generator without
 * testing them again. Every later mistake goes through mitFehler, which also fills `ausgabe` with
 * the text for standard error.
 */
#include "befehlszeile/Befehlszeile.h"

#include "befehlszeile/ProgrammVersion.h"
#include "familien/Familien.h"

#include <array>

namespace tyvarin::befehlszeile {

namespace {

using Art = Fehler::Art;

// Tail of most error sentences: for the word 5x it gives ", nicht „5x“." so the message names the
// refused word.
std::string nicht(std::string_view wert) {
    return ", nicht " + inZeichen(wert) + ".";
}

std::string anzahlPruefen(std::string_view wert) {
    // An empty string means the value passes, as Option::pruefen expects. Exactly the values that
    // familien::ziffernLesen reads pass, which auftragLesen relies on when it dereferences that
    // result.
    return familien::ziffernLesen(wert)
               ? ""
               : "--zahlen erwartet eine Anzahl (eine ganze Zahl ab 0)" + nicht(wert);
}

// A value out of a short list of names: its place in the list, or nothing.
template <std::size_t N>
std::optional<std::size_t> namensStelle(const std::array<std::string_view, N>& namen,
                                        std::string_view wert) {
    // The comparison is exact and case-sensitive, so "Text" is not found among the format names.
    for (std::size_t k = 0; k < N; ++k) {
        if (namen[k] == wert) {
            return k;
        }
    }
    return std::nullopt;
}

// The names of --batterie and --format, in the order of their enums' uses below.
constexpr std::array<std::string_view, 3> batterieNamen{"standard", "unterricht", "linear"};
// Both name lists run parallel to the enum arrays in auftragLesen: place k of a name selects
// element k there, so reordering one list without the other maps an option to a different enum
// value.
constexpr std::array<std::string_view, 3> formatNamen{"roh32", "dieharder", "text"};

std::string batteriePruefen(std::string_view wert) {
    return namensStelle(batterieNamen, wert)
               ? ""
               : "--batterie erwartet „standard“, „unterricht“ oder „linear“" + nicht(wert);
}

std::string formatPruefen(std::string_view wert) {
    return namensStelle(formatNamen, wert)
               ? ""
               : "--format erwartet „roh32“, „dieharder“ oder „text“" + nicht(wert);
}

std::string generatorPruefen(std::string_view wert) {
    // familieNamens yields nullptr for an unknown name. auftragLesen later dereferences its result
    // without a test, relying on this check having refused such a value while reading.
    return familien::familieNamens(wert) != nullptr
               ? ""
               : "--generator erwartet „linear“, „intern“ oder einen Namen aus "
                 "„tyvarin --generatoren“" +
                     nicht(wert);
}

// A setting with this mask is accepted beside either --tests or --zahlen; aktionBestimmen tests it
// against bit(aktion).
constexpr Aktionen testsUndZahlen = Aktion::Tests | Aktion::Zahlen;

// Row order is the order of the help text and of the option names in "gilt nur für" messages. Rows
// with an action ask for it; rows with only `gilt` adjust the actions listed there. --parameter is
// the only row that may be repeated.
const std::array tabelle{
    Option{"-h", "--help", "", "Zeigt diese Hilfe an.", Aktion::Hilfe},
    Option{"-v", "--version", "", "Zeigt die Versionsnummer an.", Aktion::Version},
    Option{"", "--generatoren", "",
           "Zeigt die Generatoren für --generator mit ihren Parametern an.", Aktion::Generatoren},
    Option{"", "--steckbrief", "DATEI.pdf",
           "Schreibt den Steckbrief des Generators der Datei als PDF, ohne Fenster.",
           Aktion::Steckbrief},
    Option{"", "--tests", "", "Statistische Tests ohne Fenster (siehe unten).", Aktion::Tests},
    Option{"", "--zahlen", "ANZAHL", "Schreibt ANZAHL Zahlen ohne Fenster (siehe unten).",
           Aktion::Zahlen, 0, false, anzahlPruefen},
    Option{"", "--batterie", "NAME", "Die Batterie der Tests: standard, unterricht oder linear.",
           std::nullopt, bit(Aktion::Tests), false, batteriePruefen},
    Option{"", "--csv", "", "Schreibt die Ergebnisse der Tests als CSV.", std::nullopt,
           bit(Aktion::Tests)},
    Option{"", "--format", "NAME", "Das Format der Zahlen: roh32, dieharder oder text.",
           std::nullopt, bit(Aktion::Zahlen), false, formatPruefen},
    Option{"", "--generator", "NAME",
           "Der Generator: linear, intern oder ein Name aus --generatoren.", std::nullopt,
           testsUndZahlen, false, generatorPruefen},
    Option{"", "--parameter", "NAME=WERT", "Ein Parameter seiner Familie, auch mehrmals.",
           std::nullopt, testsUndZahlen, true},
};

std::string hilfeText() {
    // The width comes from the option rows, so the argument lines below line up with the option
    // lines.
    const std::size_t breite = spaltenBreite(tabelle);
    return "Aufruf: tyvarin [Optionen] [datei]\n"
           "Tyvarin – ein Lehrprogramm zu Pseudozufallszahlen: lineare "
           "Kongruenzgeneratoren,\nPeriodenlänge, ggT, Primzahltest, die "
           "Gitterstruktur der Zahlentripel (Menü „Analyse“)\nund ihr Würfel in "
           "3D; die Hilfe öffnet F1 im Fenster.\n\nOptionen:\n" +
           optionsZeilen(tabelle) + "\nArgumente:\n" +
           hilfeZeile("datei", "Generatordatei (.rnd), die nach dem Start geladen wird,", breite) +
           hilfeZeile("", "wie mit „Tyvarin laden“.", breite) +
           "\nOhne Fenster und ohne Anzeige:\n"
           "  tyvarin --tests [--batterie standard|unterricht|linear]\n"
           "                  [--generator linear|intern] [--csv] DATEI.rnd\n"
           "      Statistische Tests mit dem Generator der Datei, eine Zeile je Statistik.\n"
           "  tyvarin --zahlen ANZAHL [--format roh32|dieharder|text]\n"
           "                  [--generator linear|intern] DATEI.rnd\n"
           "      Schreibt die Zahlen u = x/M für andere Testprogramme (ANZAHL 0: ohne Ende).\n"
           "  tyvarin --tests|--zahlen ANZAHL … --generator NAME [--parameter NAME=WERT …]\n"
           "      Dasselbe mit einem Generator einer anderen Familie, ohne Datei\n"
           "      (etwa mt19937, mrg32k3a, inversiv; alle Namen: tyvarin --generatoren).\n"
           "  tyvarin --steckbrief DATEI.pdf DATEI.rnd\n"
           "      Eine Seite A4 über den Generator der Datei: Periode, Gitter, Tests, Bilder.\n"
           "\nDazu versteht das Fenster die Optionen von Qt, etwa -platform NAME,\n"
           "-display ANZEIGE und -style STIL.\n";
}

// Keeps `aktion` and `gelesen` as read, so the caller still sees which action failed, and fills
// `ausgabe` ready for standard error.
Befehl mitFehler(Befehl befehl, Art art, std::string text) {
    befehl.fehler = Fehler{art, std::move(text)};
    befehl.ausgabe = fehlerAusgabe(*befehl.fehler);
    return befehl;
}

std::string zuVieleDateien(std::size_t anzahl) {
    return "Nur eine Generatordatei kann geladen werden, nicht " + std::to_string(anzahl) + ".";
}

// The job of --tests and --zahlen from the options read without a mistake.
Befehl auftragLesen(Befehl befehl) {
    const Gelesen& g = befehl.gelesen;
    statistik::StatistikAuftrag auftrag;
    auftrag.art = befehl.aktion == Aktion::Tests ? statistik::StatistikAuftrag::Art::Tests
                                                 : statistik::StatistikAuftrag::Art::Zahlen;
    if (const std::string* anzahl = g.wert("--zahlen")) {
        // Dereferenced without a test because anzahlPruefen refused every value ziffernLesen
        // cannot read, and a line with a refused value never reaches this function.
        auftrag.anzahl = *familien::ziffernLesen(*anzahl);
    }
    if (const std::string* name = g.wert("--batterie")) {
        constexpr std::array batterien{statistik::Batterie::Standard,
                                       statistik::Batterie::Unterricht,
                                       statistik::Batterie::Linear};
        // The place is never empty here because batteriePruefen accepted only listed names;
        // "linear" is place 2 and gives Batterie::Linear.
        auftrag.batterie = batterien[*namensStelle(batterieNamen, *name)];
    }
    if (const std::string* name = g.wert("--format")) {
        constexpr std::array formate{statistik::ZahlenFormat::Roh32,
                                     statistik::ZahlenFormat::Dieharder,
                                     statistik::ZahlenFormat::Text};
        auftrag.format = formate[*namensStelle(formatNamen, *name)];
    }
    auftrag.csv = g.gesetzt("--csv");
    const std::vector<std::string> parameter = g.werte("--parameter");
    const std::string* generator = g.wert("--generator");
    auftrag.intern = generator && *generator == "intern";
    // A family that does not read a file takes its settings from the --parameter values and must
    // come without a file. Families marked ausDatei, and a call without --generator, go to the
    // file branches below. The result of familieNamens is not tested for nullptr because
    // generatorPruefen refused unknown names.
    if (generator && !familien::familieNamens(*generator)->ausDatei) {
        const familien::EinstellungGelesen gelesen =
            familien::einstellungLesen(*generator, parameter);
        // einstellungLesen reports a wrong parameter through an empty einstellung and a sentence
        // in `fehler`, which becomes the message.
        if (!gelesen.einstellung) {
            return mitFehler(std::move(befehl), Art::FalscherWert, gelesen.fehler);
        }
        if (!g.dateien.empty()) {
            return mitFehler(std::move(befehl), Art::DateiZuviel,
                             "Der Generator " + inZeichen(*generator) +
                                 " braucht keine Generatordatei" + nicht(g.dateien.front()));
        }
        auftrag.familie = gelesen.einstellung;
    } else if (!parameter.empty()) {
        return mitFehler(std::move(befehl), Art::GiltNicht,
                         "--parameter gilt nur für einen Generator, der keine Datei liest "
                         "(--generator NAME, siehe „tyvarin --generatoren“).");
    } else if (g.dateien.empty()) {
        return mitFehler(std::move(befehl), Art::DateiFehlt,
                         "Es fehlt die Generatordatei (DATEI.rnd).");
    }
    // The family branch has already refused any file, so this only applies to the file branches:
    // two .rnd files give "…, nicht 2.".
    if (g.dateien.size() > 1) {
        return mitFehler(std::move(befehl), Art::ZuVieleDateien, zuVieleDateien(g.dateien.size()));
    }
    // For --zahlen the count 0 means without end, which the dieharder format cannot take, so this
    // combination is refused.
    if (befehl.aktion == Aktion::Zahlen && auftrag.format == statistik::ZahlenFormat::Dieharder &&
        auftrag.anzahl == 0) {
        return mitFehler(std::move(befehl), Art::FalscherWert,
                         "Das Format „dieharder“ braucht eine Anzahl größer als 0.");
    }
    // A family generator reads no file, so the job gets an empty file name.
    auftrag.datei = g.dateien.empty() ? std::string() : g.dateien.front();
    befehl.auftrag = std::move(auftrag);
    return befehl;
}

} // namespace

std::span<const Option> optionen() {
    return tabelle;
}

// Reading runs before the action is judged, so every mistake in the words is reported ahead of any
// check that depends on the action.
Befehl befehlLesen(std::span<const std::string> argumente) {
    Befehl befehl;
    befehl.gelesen = lesen(argumente, tabelle);
    befehl.aktion = befehl.gelesen.aktion;
    // lesen leaves `fehler` empty when help or version was asked for, so "tyvarin --help --foo"
    // still prints the help.
    if (befehl.gelesen.fehler) {
        befehl.fehler = befehl.gelesen.fehler;
        befehl.ausgabe = fehlerAusgabe(*befehl.fehler);
        return befehl;
    }
    const std::vector<std::string>& dateien = befehl.gelesen.dateien;
    switch (befehl.aktion) {
    case Aktion::Hilfe:
        befehl.ausgabe = hilfeText();
        return befehl;
    case Aktion::Version:
        befehl.ausgabe = "Tyvarin " + std::string(programmVersion) + "\n";
        return befehl;
    case Aktion::Generatoren:
        // The generator list takes no file, and a given one is reported rather than ignored.
        if (!dateien.empty()) {
            return mitFehler(std::move(befehl), Art::DateiZuviel,
                             "Die Option „--generatoren“ liest keine Datei" +
                                 nicht(dateien.front()));
        }
        befehl.ausgabe = familien::familienListe();
        return befehl;
    case Aktion::Tests:
    case Aktion::Zahlen:
        return auftragLesen(std::move(befehl));
    case Aktion::Steckbrief:
        // The PDF path stays as the value of --steckbrief in `gelesen`; the .rnd file must come as
        // the one plain argument.
        if (dateien.empty()) {
            return mitFehler(std::move(befehl), Art::DateiFehlt,
                             "Die Option „--steckbrief“ braucht eine Generatordatei (DATEI.rnd).");
        }
        break;
    case Aktion::Fenster:
        break;
    }
    // The window and --steckbrief take at most one file; an empty `datei` means the window starts
    // without loading one.
    if (dateien.size() > 1) {
        return mitFehler(std::move(befehl), Art::ZuVieleDateien, zuVieleDateien(dateien.size()));
    }
    befehl.datei = dateien.empty() ? std::string() : dateien.front();
    return befehl;
}

} // namespace tyvarin::befehlszeile
