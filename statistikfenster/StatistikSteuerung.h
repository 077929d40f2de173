#pragma once

#include "oberflaeche/GeneratorFelder.h"
#include "statistik/Batterie.h"
#include "statistik/FeldGenerator.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace tyvarin {

class Dialoge;
class StatistikFenster;
class Werkzeugfenster;

// The controller of the statistical tests: its menu entry "Statistische Tests…"
// opens the one window "Statistische Tests", which reads the generator from the
// main window's fields (without changing any) when it opens, when it is asked for
// again and on "Neu lesen", and closes with the main window.
class StatistikSteuerung final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatistikSteuerung)

public:
    // What the window reads from the main window: the texts of its fields, as they stand.
    using Fenster = GeneratorFelder;

    StatistikSteuerung(QWidget& hauptfenster, Dialoge& dialoge, Fenster felder);
    ~StatistikSteuerung() override;

    // Adds the entry "Statistische Tests…" to the menu.
    QAction* eintragAnlegen(QMenu& menue);

    // Opens the window with the generator of the fields, or brings the open one to
    // the front with the generator read again (unless tests run), as the export does.
    void oeffnen();
    StatistikFenster* fenster() const;
    // Opens or raises the window with a battery's results computed elsewhere.
    void ergebnisseZeigen(const statistik::FeldGenerator& generator, statistik::Batterie batterie,
                          const std::vector<statistik::TestErgebnis>& ergebnisse);

private:
    statistik::FeldGenerator generatorLesen() const;

    QWidget& hauptfenster_;
    Dialoge& dialoge_;
    Fenster felder_;
    Werkzeugfenster* platz_;
};

} // namespace tyvarin
