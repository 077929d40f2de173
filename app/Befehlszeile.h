#pragma once
#include <QString>
#include <QStringList>

namespace tyvarin {

// What the command line asks of the program.
struct Befehlszeile {
    enum class Aktion { Fenster, Hilfe, Version, Fehler };
    Aktion aktion = Aktion::Fenster;
    QString ausgabe; // help or version for standard output, an error for standard error
    QString datei;   // generator file to load once the window is open; empty: none
};

// Reads the arguments (the program name first), as QCommandLineParser sees them.
// Help and version win over errors, so that they answer also where the platform's
// own options (-platform, -display, …) are still in the list.
Befehlszeile befehlszeileLesen(const QStringList& argumente);

} // namespace tyvarin
