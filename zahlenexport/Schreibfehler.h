#pragma once

#include <string>

namespace tyvarin {

// The step of writing a file that failed.
enum class Schreibschritt {
    anlegen,     // the file (or its temporary twin) could not be made
    schreiben,   // a piece of the content was not taken
    abschliessen // the written file could not take the place of the name
};

// Why a file could not be written, as a German sentence for the user: from the system's
// error number of the failed call (errno) and, where the number says nothing known, from
// the step. The system's own texts are not used: they follow its language, not the
// program's.
std::string schreibfehlerText(int fehlernummer, Schreibschritt schritt);

} // namespace tyvarin
