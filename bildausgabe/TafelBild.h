#pragma once

#include <QImage>
#include <QString>

namespace tyvarin {

class Tafel;

// The picture of a board as it goes out: the board's own pixels at its device
// resolution, with the settings of its last graphics run as text entries.
QImage tafelBild(const Tafel& tafel);

} // namespace tyvarin
