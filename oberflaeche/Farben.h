#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace tyvarin {

// The contrast ratio of two colours by their relative luminance (WCAG 2): 1 for equal
// colours, 21 for black on white. Text reads well from 4.5 on.
double kontrastVerhaeltnis(const QColor& a, const QColor& b);

// The dark red of error texts on a light background; on a dark one, a lighter red that
// keeps a contrast of at least 4.5:1.
QColor fehlerFarbe(const QColor& hintergrund);

// The style sheet that shows a widget's text in the error colour for its background.
QString fehlerStil(const QWidget& w);

} // namespace tyvarin
