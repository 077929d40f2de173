#pragma once

#include <QImage>
#include <QString>

class QPainter;
class QRect;

namespace tyvarin {

class Tafel;

// The picture of a board as it goes out: the board's own pixels at its device
// resolution, with the settings of its last graphics run as text entries.
QImage tafelBild(const Tafel& tafel);

// The caption printed under a board's picture.
QString tafelUnterschrift(const Tafel& tafel);

// One printed page: the picture as large as the area allows, below it the caption.
// Dots are scaled by whole device pixels without smoothing, so they stay sharp.
void druckseiteMalen(QPainter& maler, const QRect& seite, const QImage& bild,
                     const QString& unterschrift);

} // namespace tyvarin
