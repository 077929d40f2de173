#pragma once

#include <QPixmap>

namespace tyvarin {

// The page of mathematical notes shown in the notes panel: 948 x 1227 pixels,
// meant to be drawn at its own size, never stretched.
QPixmap notizseite();

} // namespace tyvarin
