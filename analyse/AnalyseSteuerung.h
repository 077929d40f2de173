#pragma once

#include "analyse/Lcg.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace tyvarin {

class Tafel;

// The menu "Analyse": lattice structure, period theory and the planes over a plot. It
// reads the generator's fields without changing them and prints on the active board.
class AnalyseSteuerung final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnalyseSteuerung)

public:
    // What the reports read from the window.
    struct Fenster {
        std::function<bool()> linear;                  // the linear generator is selected
        std::function<std::array<QString, 4>()> texte; // the fields of a, b, M and start
        std::function<Tafel&()> aktiveTafel;
    };

    // Fills the menu with the three entries.
    AnalyseSteuerung(QMenu& menue, Fenster fenster, QObject* parent);

    // During a run the entries wait, like the commands.
    void setGesperrt(bool gesperrt);

    void gitterstruktur();
    void periodeTheorie();
    void ebenenEinzeichnen();

private:
    // The parameters from the fields; on failure the board shows why and there are none.
    std::optional<LcgParameter> parameterLesen(Tafel& tafel);

    Fenster fenster_;
    std::array<QAction*, 3> eintraege_{};
};

} // namespace tyvarin
