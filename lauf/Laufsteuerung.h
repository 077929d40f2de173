#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <functional>
#include <utility>

class QWidget;

namespace tyvarin {

class Fortschrittsanzeige;
class InternerGenerator;

// The widgets' side of a long run: it locks the window's commands for the run, shows the
// progress panel, and yields to the event loop often enough for the window to repaint,
// move and close. The loops themselves are Qt-free (Graphiklauf, Listenlauf) and call
// back through small surroundings that end in here.
class Laufsteuerung final {
public:
    // `sperren(true)` locks what must wait for the run and `sperren(false)` unlocks it
    // again; `anzeigen` brings buffered texts to the screen at the end.
    struct Fenster {
        Fortschrittsanzeige* anzeige = nullptr;
        // The panel stays under this one while it is shown (the notes).
        QWidget* darueber = nullptr;
        std::function<void(bool gesperrt)> sperren;
        std::function<void()> anzeigen;
        // The built-in generator whose running sequence belongs to the run: what the
        // events of a yield draw from it is undone.
        InternerGenerator* laufGenerator = nullptr;
    };

    Laufsteuerung() = default;
    explicit Laufsteuerung(Fenster fenster) : fenster_(std::move(fenster)) {}
    Q_DISABLE_COPY_MOVE(Laufsteuerung)

    void setFenster(Fenster fenster) { fenster_ = std::move(fenster); }

    // One run, from construction to destruction: also when the window's closing cuts it
    // short, the panel goes and the commands come back.
    class Sperre final {
    public:
        explicit Sperre(Laufsteuerung& s);
        ~Sperre();
        Q_DISABLE_COPY_MOVE(Sperre)

    private:
        Laufsteuerung& s_;
    };

    bool aktiv() const { return aktiv_; }
    // Closing the window or "Ende": a run going on stops at its next yield.
    void abbrechenWennAktiv() { abbrechen_ = aktiv_; }
    bool abgebrochen() const { return abbrechen_; }

    // The panel with "Rechnung läuft!" and no bar yet.
    void fortschrittZeigen();

    // A yield after each listed value: at most every few milliseconds. False once the
    // run is to end.
    bool einmalWeichen();
    // A look at the clock of a long loop: yields and shows the share done when enough
    // time has passed since the last look that yielded.
    bool weichenWennZeit(double anteil);

private:
    Fenster fenster_;
    QElapsedTimer weichUhr_;
    QElapsedTimer uhr_;
    bool aktiv_ = false;
    bool abbrechen_ = false;
};

} // namespace tyvarin
