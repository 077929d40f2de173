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

// The name a picture is saved under: ".png" appended unless the name ends so
// already, since the file holds PNG data whatever ending was typed.
QString mitEndungPng(const QString& pfad);

// Writes the picture as PNG, whole or not at all: a failed write leaves neither a
// cut file nor a changed old one.
bool pngSpeichern(const QImage& bild, const QString& pfad);

// One printed page: the picture as large as the area allows, below it the caption.
// Dots are scaled by whole device pixels without smoothing, so they stay sharp.
void druckseiteMalen(QPainter& maler, const QRect& seite, const QImage& bild,
                     const QString& unterschrift);

} // namespace tyvarin
