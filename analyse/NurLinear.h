#pragma once

class QAction;
class QMenu;

namespace tyvarin {

// Entries of the menu "Analyse" that work only on the linear generator (the
// lattice, the period theory, the planes, …) carry a mark: with "intern"
// selected they are disabled, their status tip and tool tip saying why. An entry
// opts in with this call, wherever it is created; entries without the mark (the
// cube, the statistical tests, …) stay available for both generators.
void nurFuerLinearenGenerator(QAction& eintrag);
bool istNurFuerLinearenGenerator(const QAction& eintrag);

// Applies the choice of generator to every marked entry of the menu and its
// submenus. The entries stay disabled while a command locks them (setEnabled
// on the entry itself): the two reasons add up, neither lifts the other.
void generatorWahlAnwenden(QMenu& menue, bool linear);

} // namespace tyvarin
