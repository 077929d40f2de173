#pragma once

#include "generator/GanzGenerator.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QDialog;
class QPushButton;
class QMenu;

namespace tyvarin {

class GeneratorWahl;
class Tafel;

// The pictures "Bitmuster" and "Zyklusgraph" of the menu "Analyse": they read the
// generator from the window's fields without changing them, and draw on the active board
// in its own pixels, with the generator they are about above and what they show beneath.
class BilderSteuerung final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BilderSteuerung)

public:
    // What the pictures read from the window.
    struct Fenster {
        std::function<bool()> linear;                  // the linear generator is selected
        std::function<std::array<QString, 4>()> texte; // the fields of a, b, M and start
        std::function<QString()> saat;                 // the start field of "intern"
        std::function<Tafel&()> aktiveTafel;
    };

    // Adds the two entries to the menu.
    BilderSteuerung(QMenu& menue, Fenster fenster, QObject* parent);

    // During a run the entries wait, like the commands.
    void setGesperrt(bool gesperrt);

    // "Bitmuster" works for both generators; "Zyklusgraph" needs the linear one.
    QAction* bitmusterEintrag() const { return eintraege_[0]; }
    QAction* zyklusgraphEintrag() const { return eintraege_[1]; }
    // "Zyklusgraph einer Familie…": a small window with the generator chooser, whose
    // "Zeichnen" draws the chosen family's states on the active board.
    QAction* familienEintrag() const { return eintraege_[2]; }

    void bitmuster();
    void zyklusgraph();
    void familienWahlZeigen();
    void familieZeichnen();

private:
    // The generator from the fields; on failure the board shows why and there is none.
    // korrektur_ then names what the list would correct in the fields.
    std::optional<GanzGenerator> generatorLesen(Tafel& tafel);

    Fenster fenster_;
    std::string korrektur_;
    std::array<QAction*, 3> eintraege_{};

    void familienWahlAnlegen();
    void zeichnenKnopfAnpassen();
    QDialog* wahlFenster_ = nullptr;
    GeneratorWahl* wahl_ = nullptr;
    QPushButton* cmdZeichnen_ = nullptr;
    bool gesperrt_ = false;
};

} // namespace tyvarin
