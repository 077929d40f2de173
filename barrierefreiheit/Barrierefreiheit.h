#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tyvarin {

// Gives the window's controls their accessible names and descriptions from the
// table, and the boards an accessible interface whose description is the text
// printed on them; screen readers hear when that text changes.
void zugangEinrichten(QWidget& fenster);

// The printed lines of a board as a screen reader reads them: tabs and runs of
// blanks as one blank, empty lines left out.
QString gedruckterText(const QStringList& zeilen);

} // namespace tyvarin
