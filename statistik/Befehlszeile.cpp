#include "statistik/Befehlszeile.h"

#include "files/GeneratorDatei.h"
#include "generator/FeldLesen.h"
#include "settings/ZahlText.h"
#include "statistik/FeldGenerator.h"
#include "statistik/Strom.h"

#include <charconv>
#include <cmath>
#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace tyvarin::statistik {

namespace {

std::string zitat(const std::string& text) {
    return "„" + text + "“";
}

// "--name=wert" or "--name wert": the value, and whether the next argument was taken.
struct Wert {
    std::string text;
    bool vorhanden = false;
};

std::optional<std::uint64_t> anzahlLesen(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    std::uint64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    return wert;
}

std::string batterieName(Batterie b) {
    switch (b) {
    case Batterie::Standard:
        return "Standard";
    case Batterie::Linear:
        return "Lineare Strukturen";
    case Batterie::Unterricht:
        break;
    }
    return "Unterricht";
}

} // namespace

StatistikBefehl statistikBefehlLesen(const std::vector<std::string>& argumente) {
    StatistikBefehl befehl;
    for (std::size_t i = 1; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--tests" || a == "--zahlen" || a.rfind("--zahlen=", 0) == 0) {
            befehl.betroffen = true;
        }
    }
    if (!befehl.betroffen) {
        return befehl;
    }
    StatistikAuftrag auftrag;
    bool tests = false, zahlen = false, batterieGesetzt = false, formatGesetzt = false;
    std::vector<std::string> dateien;
    std::string familienName;           // a family that needs no file
    std::vector<std::string> parameter; // its --parameter NAME=WERT
    auto fehler = [&befehl](const std::string& text) {
        befehl.fehler = "tyvarin: " + text + "\nHilfe: tyvarin --help\n";
        return befehl;
    };
    for (std::size_t i = 1; i < argumente.size(); ++i) {
        std::string a = argumente[i];
        std::string wert;
        bool mitWert = false;
        const auto gleich = a.find('=');
        if (a.rfind("--", 0) == 0 && gleich != std::string::npos) {
            wert = a.substr(gleich + 1);
            a = a.substr(0, gleich);
            mitWert = true;
        }
        auto naechster = [&](const std::string& option) -> std::optional<std::string> {
            if (mitWert) {
                return wert;
            }
            if (i + 1 < argumente.size()) {
                return argumente[++i];
            }
            (void)option;
            return std::nullopt;
        };
        if (a == "--tests") {
            tests = true;
        } else if (a == "--csv") {
            auftrag.csv = true;
        } else if (a == "--zahlen") {
            zahlen = true;
            const auto text = naechster(a);
            const auto anzahl = text ? anzahlLesen(*text) : std::nullopt;
            if (!anzahl) {
                return fehler("--zahlen erwartet eine Anzahl (eine ganze Zahl ab 0), nicht " +
                              zitat(text.value_or("")) + ".");
            }
            auftrag.anzahl = *anzahl;
        } else if (a == "--batterie") {
            batterieGesetzt = true;
            const auto text = naechster(a).value_or("");
            if (text == "standard") {
                auftrag.batterie = Batterie::Standard;
            } else if (text == "unterricht") {
                auftrag.batterie = Batterie::Unterricht;
            } else if (text == "linear") {
                auftrag.batterie = Batterie::Linear;
            } else {
                return fehler("--batterie erwartet „standard“, „unterricht“ oder „linear“, nicht " +
                              zitat(text) + ".");
            }
        } else if (a == "--generator") {
            const auto text = naechster(a).value_or("");
            const familien::Familie* familie = familien::familieNamens(text);
            if (familie == nullptr) {
                return fehler("--generator erwartet „linear“, „intern“ oder einen Namen aus "
                              "„tyvarin --generatoren“, nicht " +
                              zitat(text) + ".");
            }
            auftrag.intern = text == "intern";
            familienName = familie->ausDatei ? std::string() : text;
        } else if (a == "--parameter") {
            const auto text = naechster(a);
            if (!text) {
                return fehler("--parameter erwartet NAME=WERT.");
            }
            parameter.push_back(*text);
        } else if (a == "--format") {
            formatGesetzt = true;
            const auto text = naechster(a).value_or("");
            if (text == "roh32") {
                auftrag.format = ZahlenFormat::Roh32;
            } else if (text == "dieharder") {
                auftrag.format = ZahlenFormat::Dieharder;
            } else if (text == "text") {
                auftrag.format = ZahlenFormat::Text;
            } else {
                return fehler("--format erwartet „roh32“, „dieharder“ oder „text“, nicht " +
                              zitat(text) + ".");
            }
        } else if (a.rfind("-", 0) == 0 && a != "-") {
            return fehler("unbekannte Option " + zitat(argumente[i]) + ".");
        } else {
            dateien.push_back(a);
        }
    }
    if (tests && zahlen) {
        return fehler("--tests und --zahlen schließen einander aus.");
    }
    if (tests && formatGesetzt) {
        return fehler("--format gilt nur für --zahlen.");
    }
    if (zahlen && (auftrag.csv || batterieGesetzt)) {
        return fehler(std::string(auftrag.csv ? "--csv" : "--batterie") + " gilt nur für --tests.");
    }
    if (!familienName.empty()) {
        const familien::EinstellungGelesen gelesen =
            familien::einstellungLesen(familienName, parameter);
        if (!gelesen.einstellung) {
            return fehler(gelesen.fehler);
        }
        if (!dateien.empty()) {
            return fehler("Der Generator " + zitat(familienName) +
                          " braucht keine Generatordatei, nicht " + zitat(dateien.front()) + ".");
        }
        auftrag.familie = gelesen.einstellung;
    } else if (!parameter.empty()) {
        return fehler("--parameter gilt nur für einen Generator, der keine Datei liest "
                      "(--generator NAME, siehe „tyvarin --generatoren“).");
    }
    if (dateien.empty() && !auftrag.familie) {
        return fehler("Es fehlt die Generatordatei (DATEI.rnd).");
    }
    if (dateien.size() > 1) {
        return fehler("Nur eine Generatordatei, nicht " + std::to_string(dateien.size()) + ".");
    }
    if (zahlen && auftrag.format == ZahlenFormat::Dieharder && auftrag.anzahl == 0) {
        return fehler("Das Format „dieharder“ braucht eine Anzahl größer als 0.");
    }
    auftrag.art = tests ? StatistikAuftrag::Art::Tests : StatistikAuftrag::Art::Zahlen;
    auftrag.datei = dateien.empty() ? std::string() : dateien.front();
    befehl.auftrag = auftrag;
    return befehl;
}

DateiGenerator generatorAusDatei(const std::string& bytes) {
    DateiGenerator ergebnis;
    const GeneratorDateiGelesen gelesen = generatorDateiLesen(bytes);
    if (!gelesen.vollstaendig()) {
        ergebnis.fehler = "ist keine vollständige Generatordatei (13 Textzeilen).";
        return ergebnis;
    }
    // Lines 8 to 12 hold a, b, M, the start value and the seed. They are read by the
    // rule every command beyond the window's runs uses, as the next run would take them.
    const GelesenerGenerator generator = generatorFelderLesen(
        {{gelesen.zeilen[7], gelesen.zeilen[8], gelesen.zeilen[9], gelesen.zeilen[10]},
         gelesen.zeilen[11],
         true});
    ergebnis.saat = generator.saat; // "intern" needs only the seed
    if (!generator.ganz()) {
        ergebnis.fehler = generator.nichtGanzMeldung("die Tests brauchen");
        return ergebnis;
    }
    ergebnis.linear = *generator.ganz();
    ergebnis.korrektur = generator.korrekturSatz();
    return ergebnis;
}

namespace {

// Tests or numbers of the stream; the exit status.
int stromAusfuehren(const StatistikAuftrag& auftrag, const Strom& strom,
                    const std::string& startText, std::ostream& aus) {
    if (auftrag.art == StatistikAuftrag::Art::Zahlen) {
        // A reader that has gone (a closed pipe) ends the numbers; that is no error.
        zahlenSchreiben(strom, auftrag.format, auftrag.anzahl, [&aus](std::string_view stueck) {
            aus.write(stueck.data(), static_cast<std::streamsize>(stueck.size()));
            aus.flush();
            return static_cast<bool>(aus);
        });
        return 0;
    }
    const auto ergebnisse = batterieAusfuehren(auftrag.batterie, strom);
    if (auftrag.csv) {
        aus << alsCsv(ergebnisse);
        return 0;
    }
    aus << "Batterie „" << batterieName(auftrag.batterie) << "“, Generator " << strom.beschreibung()
        << startText << "\nJeder Test beginnt beim Startwert.\n\n"
        << alsText(ergebnisse) << "\n"
        << zusammenfassung(strom.beschreibung(), ergebnisse)
        << " (auffällig: p außerhalb [0.001, 0.999]).\n";
    return 0;
}

} // namespace

int statistikAusfuehren(const StatistikAuftrag& auftrag, std::ostream& aus, std::ostream& fehler) {
    if (auftrag.familie) {
        return stromAusfuehren(auftrag, Strom::familie(*auftrag.familie), "", aus);
    }
    std::ifstream datei(auftrag.datei, std::ios::binary);
    if (!datei) {
        fehler << "tyvarin: Die Datei " << zitat(auftrag.datei) << " lässt sich nicht lesen.\n";
        return 2;
    }
    std::string bytes(maximaleDateiGroesse, '\0');
    datei.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(datei.gcount()));
    const DateiGenerator generator = generatorAusDatei(bytes);
    if (!generator.fehler.empty() && !auftrag.intern) {
        fehler << "tyvarin: " << zitat(auftrag.datei) << ": " << generator.fehler << "\n";
        return 2;
    }
    if (generator.fehler.rfind("ist keine", 0) == 0) {
        fehler << "tyvarin: " << zitat(auftrag.datei) << " " << generator.fehler << "\n";
        return 2;
    }
    if (!auftrag.intern && !generator.korrektur.empty()) {
        // The file stays as it is; the note goes beside the results.
        fehler << "tyvarin: " << zitat(auftrag.datei) << ": " << generator.korrektur << "\n";
    }
    const Strom strom =
        auftrag.intern ? Strom::intern(generator.saat) : Strom::linear(generator.linear);
    return stromAusfuehren(auftrag, strom,
                           auftrag.intern
                               ? ", Saat " + ZahlTextImSatz(generator.saat)
                               : ", Startwert " + std::to_string(static_cast<std::uint64_t>(
                                                      generator.linear.start % generator.linear.M)),
                           aus);
}

std::optional<int> statistikBefehl(int argc, char** argv) {
    std::vector<std::string> argumente(argv, argv + argc);
    const StatistikBefehl befehl = statistikBefehlLesen(argumente);
    if (!befehl.betroffen) {
        return std::nullopt;
    }
    if (!befehl.auftrag) {
        std::cerr << befehl.fehler;
        return 2;
    }
    // A reader that stops early (head, dieharder) closes the pipe: the write then
    // fails instead of ending the program by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    return statistikAusfuehren(*befehl.auftrag, std::cout, std::cerr);
}

} // namespace tyvarin::statistik
