#pragma once

#include <QImage>
#include <QString>

namespace tyvarin {

class Dialoge;

// The name a picture is saved under: ".png" appended unless the name ends so
// already, since the file holds PNG data whatever ending was typed.
QString mitEndungPng(const QString& pfad);

// Writes the picture as PNG, whole or not at all (see dateiErsetzen).
bool pngSpeichern(const QImage& bild, const QString& pfad);

// Puts the picture on the clipboard.
void bildKopieren(const QImage& bild);

// The one way a picture leaves the program as a file, for every window that
// offers "Bild speichern…": the file dialog with the PNG filter, opened in the
// folder of the last picture saved (the working folder before the first), the
// question before replacing a file, and a message when the write fails.
class BildSpeichern final {
public:
    explicit BildSpeichern(Dialoge& dialoge) : dialoge_(dialoge) {}

    // Offers `vorschlag` as the file name; messages carry the title `titel`.
    // Returns the path written, or an empty text when nothing was written.
    QString speichern(const QImage& bild, const QString& titel, const QString& vorschlag);

private:
    Dialoge& dialoge_;
    QString ordner_;
};

} // namespace tyvarin
