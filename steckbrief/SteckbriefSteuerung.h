#pragma once

#include "oberflaeche/GeneratorFelder.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace tyvarin {

class Dialoge;

// The controller of "Steckbrief als PDF…": reads the generator from the main window's
// fields (without changing any), asks for a file name and writes the one-page profile.
class SteckbriefSteuerung final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SteckbriefSteuerung)

public:
    SteckbriefSteuerung(QWidget& hauptfenster, Dialoge& dialoge, GeneratorFelder felder,
                        QString version);

    // Puts the entry "Steckbrief als PDF…" into the menu before `vor`.
    QAction* eintragEinfuegen(QMenu& menue, QAction* vor);

    // Reads the fields, asks for the file and writes it; messages through the dialogs.
    void erstellen();

private:
    Dialoge& dialoge_;
    GeneratorFelder felder_;
    QString version_;
    QString ordner_; // where the last profile went: the next dialog starts there
};

} // namespace tyvarin
