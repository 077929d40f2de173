#include "statistik/Befehlszeile.h"

#include "files/GeneratorDatei.h"
#include "generator/FeldLesen.h"
#include "settings/ZahlText.h"
#include "statistik/FeldGenerator.h"
#include "statistik/Strom.h"
#include "statistik/Urteil.h"

#include <cmath>
#include <csignal>
#include <fstream>
#include <iostream>

namespace tyvarin::statistik {

namespace {

std::string zitat(const std::string& text) {
    return "„" + text + "“";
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

DateiGenerator generatorAusDatei(const std::string& bytes) {
    DateiGenerator ergebnis;
    const GeneratorDateiGelesen gelesen = generatorDateiLesen(bytes);
    if (!gelesen.vollstaendig()) {
        ergebnis.mangel = DateiGenerator::Mangel::KeineGeneratordatei;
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
        ergebnis.mangel = DateiGenerator::Mangel::NichtGanz;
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
        << zusammenfassung(strom.beschreibung(), ergebnisse) << " ("
        << urteilAngabe(Urteil::auffaellig).wort << ": "
        << urteilAngabe(Urteil::auffaellig).schwelle << ").\n";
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
    if (generator.mangel != DateiGenerator::Mangel::Keiner && !auftrag.intern) {
        fehler << "tyvarin: " << zitat(auftrag.datei) << ": " << generator.fehler << "\n";
        return 2;
    }
    if (generator.mangel == DateiGenerator::Mangel::KeineGeneratordatei) {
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

int statistikStarten(const StatistikAuftrag& auftrag) {
    // A reader that stops early (head, dieharder) closes the pipe: the write then
    // fails instead of ending the program by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    return statistikAusfuehren(auftrag, std::cout, std::cerr);
}

} // namespace tyvarin::statistik
