#pragma once

#include "oberflaeche/GeneratorFelder.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace tyvarin {

class Dialoge;
class Werkzeugfenster;
class ZahlenExportFenster;

// The controller of the export: its menu entry "Zahlen exportieren…" opens the one
// window "Zahlen exportieren", which reads the generator from the main window's
// fields (without changing any); the window closes with the main window.
class ZahlenExportSteuerung final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZahlenExportSteuerung)

public:
    // What the export reads from the main window: the texts of its fields, as they stand.
    using Fenster = GeneratorFelder;

    ZahlenExportSteuerung(QWidget& hauptfenster, Dialoge& dialoge, Fenster felder);
    ~ZahlenExportSteuerung() override;

    // Puts the entry "Zahlen exportieren…" into the menu before `vor`.
    QAction* eintragEinfuegen(QMenu& menue, QAction* vor);

    // Opens the window, or brings the open one to the front with the generator read
    // again (unless it writes), as the statistical tests do.
    void oeffnen();
    ZahlenExportFenster* fenster() const;

private:
    QWidget& hauptfenster_;
    Dialoge& dialoge_;
    Fenster felder_;
    Werkzeugfenster* platz_;
};

} // namespace tyvarin
