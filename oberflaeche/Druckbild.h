#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace tyvarin {

class Dialoge;

// A picture that is drawn anew for every output instead of scaled from the screen:
// the same drawing goes to a PNG at any resolution, to SVG and PDF as lines and
// text, and to the printer at its resolution, so paper shows what the screen does,
// only sharper.
class Druckbild {
public:
    virtual ~Druckbild() = default;

    // The picture's size on paper, in millimetres.
    virtual QSizeF groesseMm() const = 0;

    // Draws the whole picture into `ziel` (the painter's device coordinates). `dpi` is
    // the device's resolution: pens, fonts and dots take their widths from it. `vektor`
    // says the device keeps lines and text as such (SVG, PDF); many dots then go in
    // better as one raster image at `dpi`.
    virtual void malen(QPainter& maler, const QRectF& ziel, double dpi, bool vektor) const = 0;

    // Text entries (keyword, value) a PNG carries beside its pixels; none unless given.
    virtual QList<QPair<QString, QString>> textAngaben() const { return {}; }
};

enum class Bildformat { png, svg, pdf };

// Print resolution of a saved picture unless one is chosen.
inline constexpr double druckDpi = 300.0;

// The format a file name asks for by its ending; PNG for any other.
Bildformat bildformatAus(const QString& pfad);

// The name with the format's ending appended, unless it ends so already.
QString mitEndung(const QString& pfad, Bildformat format);

// The filter of the save dialog: PNG, SVG and PDF.
QString druckbildFilter();

// Pixels for millimetres at a resolution.
double mmInPixel(double mm, double dpi);

// The picture as pixels at `dpi` on a white ground, the resolution written into the
// image (a PNG's pHYs chunk), so a word processor places it at its size on paper.
QImage druckbildRaster(const Druckbild& bild, double dpi = druckDpi);

// The bytes of the picture's file in the format; `titel` names an SVG or PDF.
// Empty when it could not be made.
QByteArray druckbildBytes(const Druckbild& bild, Bildformat format, double dpi = druckDpi,
                          const QString& titel = {});

// Writes the file whole or not at all (see dateiErsetzen).
bool druckbildSpeichern(const Druckbild& bild, const QString& pfad, Bildformat format,
                        double dpi = druckDpi, const QString& titel = {});

// Draws the picture onto one page of a printer or PDF writer, as large as its page
// allows, centred, at the device's resolution.
void druckbildSeite(QPainter& maler, QPagedPaintDevice& geraet, const Druckbild& bild);

// The save flow of a print picture: the file dialog with the three formats, the
// question before replacing a file, and a message when the write fails. Returns the
// path written, or an empty text.
QString druckbildSpeichernDialog(Dialoge& dialoge, const Druckbild& bild, const QString& titel,
                                 const QString& vorschlag, QString* ordner = nullptr);

} // namespace tyvarin
