/*
 * Turns the system error number of a failed file step into a German sentence for the user. The
 * number is looked up in a fixed table first; only when it is not there does the failed step
 * choose a general sentence.
 */
#include "zahlenexport/Schreibfehler.h"

#include <array>
#include <cerrno>
#include <utility>

namespace tyvarin {

std::string schreibfehlerText(int fehlernummer, Schreibschritt schritt) {
    // Thirteen pairs, searched in order with the first match taken; EACCES and EPERM share one
    // text.
    static const std::array<std::pair<int, const char*>, 13> gruende{{
        {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
        {EDQUOT, "Der erlaubte Speicherplatz auf dem Datenträger ist aufgebraucht."},
        {EFBIG, "Die Datei würde größer, als das System hier erlaubt."},
        {EACCES, "Hier fehlt das Recht zu schreiben."},
        {EPERM, "Hier fehlt das Recht zu schreiben."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ENOENT, "Den Ordner gibt es nicht."},
        {ENOTDIR, "Ein Teil des Pfads ist kein Ordner."},
        {EISDIR, "Unter diesem Namen steht ein Ordner."},
        {ENAMETOOLONG, "Der Name ist zu lang."},
        {EIO, "Der Datenträger meldet einen Fehler beim Schreiben."},
        {EMFILE, "Das Programm hat zu viele Dateien offen."},
        {ENFILE, "Das System hat zu viele Dateien offen."},
    }};
    for (const auto& [nummer, text] : gruende) {
        if (nummer == fehlernummer) {
            return text;
        }
    }
    // The number matched nothing, for example zero when the failed call set no errno, so the step
    // picks the sentence.
    switch (schritt) {
    case Schreibschritt::anlegen:
        return "Die Datei ließ sich nicht anlegen.";
    case Schreibschritt::schreiben:
        return "Beim Schreiben meldete das System einen Fehler.";
    case Schreibschritt::abschliessen:
        break;
    }
    // Serves abschliessen and any value outside the enum.
    return "Die geschriebene Datei ließ sich nicht an ihren Platz legen.";
}

} // namespace tyvarin
