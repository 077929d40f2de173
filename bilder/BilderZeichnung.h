#pragma once

#include "bilder/Bitmuster.h"
#include "bilder/Zyklusgraph.h"
#include "oberflaeche/Druckbild.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QSize>

#include <functional>
#include <string>
#include <vector>

namespace tyvarin {

class Tafel;

// Where the pictures "Bitmuster" and "Zyklusgraph" are drawn, in pixels of the size they
// are laid out for, with the board's font: the board itself, or a painter for paper that
// scales the same layout onto its device.
class Bildflaeche {
public:
    virtual ~Bildflaeche() = default;

    virtual double breite() const = 0;
    virtual double hoehe() const = 0;
    virtual const QFontMetricsF& masse() const = 0;
    virtual QColor zeichenfarbe() const = 0;
    virtual QColor hintergrundfarbe() const = 0;
    // A line of text with its top-left corner at (x, y).
    virtual void textBei(const std::string& text, double x, double y) = 0;
    // Fills the pixels x0 … x1, y0 … y1 (whole pixels, both ends included).
    virtual void pixelFuellen(double x0, double y0, double x1, double y1, const QColor& farbe) = 0;
    virtual void linie(double x1, double y1, double x2, double y2, const QColor& farbe) = 0;

    double zeile() const { return masse().height(); }
    double textBreite(const std::string& s) const;
    // The height of the digits above the base line.
    double ziffernHoehe() const;
    // The line broken to the width of the picture.
    std::vector<std::string> umbrechen(const std::string& zeile) const;
    // Prints the lines from y on at the left edge; y goes below them.
    void zeilenDrucken(const std::vector<std::string>& zeilen, double& y);
    // The headline and below it, where the fields needed a correction, the sentence that
    // names it.
    void kopfDrucken(const std::string& kopf, const std::string& hinweis, double& y);
};

// The board in the coordinates of its own pixels, cleared, pen width 1 while it lives.
class TafelFlaeche final : public Bildflaeche {
public:
    explicit TafelFlaeche(Tafel& tafel);
    ~TafelFlaeche() override;
    TafelFlaeche(const TafelFlaeche&) = delete;
    TafelFlaeche& operator=(const TafelFlaeche&) = delete;

    double breite() const override;
    double hoehe() const override;
    const QFontMetricsF& masse() const override { return masse_; }
    QColor zeichenfarbe() const override;
    QColor hintergrundfarbe() const override;
    void textBei(const std::string& text, double x, double y) override;
    void pixelFuellen(double x0, double y0, double x1, double y1, const QColor& farbe) override;
    void linie(double x1, double y1, double x2, double y2, const QColor& farbe) override;

private:
    Tafel& tafel_;
    QFontMetricsF masse_;
    int stift_ = 1;
};

// What a picture draws, on any surface.
using BildZeichnen = std::function<void(Bildflaeche&)>;

// The bit pattern: the headline, then one row per step of the values `folge` gives for a
// number of steps, a column per bit, and the lines under it.
BildZeichnen bitmusterBild(std::string kopfzeile, std::string hinweis,
                           std::function<BitFolge(std::size_t)> folge, std::string fusszeile);

// The cycle graph with its headline, the lines on its cycles and the start's way in red.
BildZeichnen zyklusgraphBild(ZyklusGraph graph, std::string kopf, std::string hinweis);

// A picture of the board drawn anew for paper: the layout of the board's pixels with its
// font and ink, scaled onto the device, text and lines as such, on white.
class BilderDruckbild final : public Druckbild {
public:
    BilderDruckbild(BildZeichnen zeichnen, QSize pixel, QFont schrift, QColor zeichenfarbe,
                    QColor hintergrund = Qt::white);

    QSizeF groesseMm() const override;
    void malen(QPainter& maler, const QRectF& ziel, double dpi, bool vektor) const override;

    // Paper in another colour, such as the board's.
    void setHintergrund(QColor farbe) { hintergrund_ = farbe; }

private:
    BildZeichnen zeichnen_;
    QSize pixel_;
    QFont schrift_;
    QColor zeichenfarbe_;
    QColor hintergrund_;
};

} // namespace tyvarin
