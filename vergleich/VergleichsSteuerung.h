#pragma once

#include "oberflaeche/GeneratorFelder.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace tyvarin {

class Dialoge;
class StatistikSteuerung;
class VergleichsFenster;
class Werkzeugfenster;

// The controller of the comparison: its menu entry "Generatoren vergleichen…" opens
// the one window "Generatoren vergleichen" (or brings it to the front), which reads
// rows from the main window's fields and shows a battery's results through the
// controller of the tests window.
class VergleichsSteuerung final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VergleichsSteuerung)

public:
    VergleichsSteuerung(QWidget& hauptfenster, Dialoge& dialoge, GeneratorFelder felder,
                        StatistikSteuerung& statistik);
    ~VergleichsSteuerung() override;

    QAction* eintragAnlegen(QMenu& menue);
    void oeffnen();
    VergleichsFenster* fenster() const;

private:
    QWidget& hauptfenster_;
    Dialoge& dialoge_;
    GeneratorFelder felder_;
    StatistikSteuerung& statistik_;
    Werkzeugfenster* platz_;
};

} // namespace tyvarin
