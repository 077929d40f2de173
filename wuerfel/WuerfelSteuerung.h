#pragma once

#include "oberflaeche/GeneratorFelder.h"
#include "wuerfel/Tripel.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace tyvarin {

class Dialoge;
class Werkzeugfenster;
class WuerfelFenster;

// The controller of the 3D view: its menu entry "Würfel drehen (3D)" opens the
// one window "Würfel – 3D"; it reads the settings from the main window's fields
// (without changing any), computes the triples and the planes, and closes the
// window with the main window.
class WuerfelSteuerung final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WuerfelSteuerung)

public:
    // What the view reads from the main window: the texts of its fields, as they stand.
    struct Fenster {
        GeneratorFelder generator;
        std::function<QString()> anzahl;                 // n
        std::function<std::array<QString, 6>()> grenzen; // x min, x max, y min, … z max
    };

    WuerfelSteuerung(QWidget& hauptfenster, Dialoge& dialoge, Fenster felder);
    ~WuerfelSteuerung() override;

    // Adds the entry "Würfel drehen (3D)" to the menu.
    QAction* eintragAnlegen(QMenu& menue);

    // Opens the window with the triples of the current settings, or brings the open
    // one to the front as it is.
    void oeffnen();
    WuerfelFenster* fenster() const;

private:
    // The settings as the graphics command's reader would see them.
    GraphikLauf eingabenLesen() const;
    void neuBerechnen();
    void ebenenZeigen();

    QWidget& hauptfenster_;
    Dialoge& dialoge_;
    Fenster felder_;
    Werkzeugfenster* platz_;
    // The settings the points shown were made with; their planes come from these too.
    GraphikLauf gelesen_;
    // The family the points shown come from, if one was chosen.
    std::optional<familien::Einstellung> familie_;
};

} // namespace tyvarin
