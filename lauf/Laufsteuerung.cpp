#include "lauf/Laufsteuerung.h"

#include "boards/Fortschrittsanzeige.h"
#include "generator/Generator.h"

#include <QCoreApplication>

namespace tyvarin {

namespace {

// Beyond the iterations that yield once each, a run yields when this much time has
// passed, so that the window keeps repainting and can be moved or closed.
constexpr qint64 yieldAbstandMs = 40;
// The iterations that yield once each do so at most this often.
constexpr qint64 weichAbstandMs = 5;

} // namespace

Laufsteuerung::Sperre::Sperre(Laufsteuerung& s) : s_(s) {
    s_.aktiv_ = true;
    s_.weichUhr_.invalidate();
    s_.uhr_.start();
    s_.abbrechen_ = false;
    s_.fenster_.sperren(true);
}

Laufsteuerung::Sperre::~Sperre() {
    s_.aktiv_ = false;
    s_.fenster_.anzeigen();
    s_.fenster_.anzeige->hide();
    s_.fenster_.sperren(false);
}

void Laufsteuerung::fortschrittZeigen() {
    Fortschrittsanzeige* anzeige = fenster_.anzeige;
    anzeige->show();
    // Over the boards and lists, but under the notes panel while that is shown.
    anzeige->raise();
    anzeige->stackUnder(fenster_.darueber);
    anzeige->loeschen();
    anzeige->setFortschritt(-1);
    anzeige->drucke({QStringLiteral("   Rechnung läuft!")}, Zeilenende::ja);
}

bool Laufsteuerung::einmalWeichen() {
    // Iterations that yield come faster than the screen can show them: the first one
    // yields, later ones only once a few milliseconds have passed, so that repainting
    // does not dominate short runs.
    if (!weichUhr_.isValid() || weichUhr_.elapsed() >= weichAbstandMs) {
        // The running sequence belongs to the run: a seed typed in the meantime draws its
        // fresh number from the built-in generator, and must not take a value out of it.
        InternerGenerator* generator = fenster_.laufGenerator;
        const InternerGenerator laufGenerator = *generator;
        QCoreApplication::processEvents();
        *generator = laufGenerator;
        weichUhr_.start();
    }
    return !abbrechen_;
}

bool Laufsteuerung::weichenWennZeit(double anteil) {
    if (uhr_.elapsed() < yieldAbstandMs) {
        return !abbrechen_;
    }
    fenster_.anzeige->setFortschritt(static_cast<int>(anteil * 100.0));
    uhr_.restart();
    return einmalWeichen();
}

} // namespace tyvarin
