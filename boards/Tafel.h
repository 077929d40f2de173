#pragma once

#include "boards/GraphikLauf.h"
#include "boards/Koordinaten.h"
#include "boards/TafelAufzeichnung.h"
#include "settings/Zahl.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <variant>

class QFontMetricsF;
class QPainter;

namespace tyvarin {

class Druckbild;

// A tab to a column of the current line, counted from 1 in average character widths
// of the board font; columns below 1 count as 1.
struct Tab {
    int spalte = 1;
};

// One item of a print call: a text as it stands, a number (its display text and one
// blank) or a tab.
using DruckElement = std::variant<QString, Zahl, Tab>;

// Whether a print call ends the line after its last item.
enum class Zeilenende { nein, ja };

// The boards' background: the light grey that the system's light 3-D colour (Midlight)
// has in Qt's light palette. It stays the same in a dark colour scheme, where the
// palette's Midlight is dark and the navy drawing could not be seen on it.
inline constexpr QRgb tafelHintergrund = 0xFFCACACAU;
// The window colour of the light palette, behind the progress panel's red text.
inline constexpr QRgb tafelFensterHintergrund = 0xFFEFEFEFU;

// A drawing board. It keeps what was drawn in an image of its own, so that the picture
// stays until the board is cleared, also while the board is covered or its window is
// rescaled. All positions are in the user coordinate system (x to the right, y
// downwards with the default system 0..1 on both axes).
class Tafel : public QWidget {
    Q_OBJECT

public:
    // A board: background the system's light 3-D colour, drawing colour navy, bold font.
    explicit Tafel(QWidget* parent = nullptr);
    ~Tafel() override;
    Q_DISABLE_COPY_MOVE(Tafel)

    // Left edge x1, top edge y1, right edge x2, bottom edge y2. A system without extent
    // (x1 = x2 or y1 = y2) or with non-finite values is ignored. The text position keeps
    // its place on the board, so printing goes on where it stopped.
    void setKoordinaten(float x1, float y1, float x2, float y2);
    Koordinaten koordinaten() const { return koordinaten_; }

    // A report starts on a cleared board with the coordinate system 0..100.
    void berichtBeginnen() {
        setKoordinaten(0, 0, 100, 100);
        loeschen();
    }

    // Fills the board with the background colour; the text position goes to the top-left
    // corner (left, top) of the current coordinate system.
    void loeschen();

    // Pen width in pixels for dots and lines, held as a 16-bit whole number (values
    // beyond that range are capped); widths below 1 draw as 1.
    void setStiftbreite(int breite);
    int stiftbreite() const { return stiftbreite_; }

    // A square dot in the drawing colour, pen width pixels wide, centred on the point.
    // Defined below in this header: a plot draws up to a million dots in a row, and the
    // inlined call costs little more than the memory writes themselves.
    void punkt(double x, double y);
    // Dots in a row, as a plot's loop draws them between two turns of the event loop:
    // the image is made ready once, and a repaint of the board is asked for once, when
    // the row ends (a row's dots are spread over the board). Every dot lands where
    // punkt() puts it. While a row lives, nothing else may draw on the board or hand
    // out its image.
    class Punktreihe;
    // A straight segment in the drawing colour and pen width.
    void linie(double x1, double y1, double x2, double y2);
    // A straight segment in the pen width and another colour, such as lines laid over a plot.
    void linie(double x1, double y1, double x2, double y2, const QColor& farbe);
    // The rectangle with the opposite corners (x1, y1) and (x2, y2), outline (pen width)
    // and interior in the colour.
    void rechteckFuellen(double x1, double y1, double x2, double y2, const QColor& farbe);

    // Where the next printed item begins (its top-left corner).
    void setTextPosition(double x, double y);
    double textX() const { return textX_; }
    double textY() const { return textY_; }

    // Prints the items one after the other from the text position, in the drawing colour
    // and the board font over the picture (the background shows between the letters),
    // and then ends the line if asked. A call without items only ends the line.
    void drucke(std::initializer_list<DruckElement> elemente, Zeilenende ende);
    void drucke(std::span<const DruckElement> elemente, Zeilenende ende);
    // Ends the line: text position to the left edge, one line height lower.
    void druckeZeile();
    // The measures of the board font as printing applies them (at the picture's
    // resolution), for callers that line up columns of text.
    QFontMetricsF druckMasse() const;

    QColor hintergrundfarbe() const { return hintergrund_; }
    QColor zeichenfarbe() const { return zeichenfarbe_; }

    // The retained picture, at the widget's device pixel ratio.
    const QImage& bild() const;
    // A copy of it that shares nothing with the board, for pictures that leave the
    // program: unlike bild(), it leaves the fast path of later dots as it is.
    QImage bildKopie() const;

    // What was printed since the board was last cleared, as text: one entry per
    // printed line, a tab to a column written as "\t".
    const QStringList& gedruckt() const { return gedruckt_; }

    // The settings of the last graphics run on this board since it was last cleared.
    void setGraphikLauf(const GraphikLauf& lauf) { graphikLauf_ = lauf; }
    const std::optional<GraphikLauf>& letzterGraphikLauf() const { return graphikLauf_; }

    // A picture that fills the board since it was last cleared and draws itself anew for
    // paper (the bit pattern, the cycle graph): saving and printing use it.
    void setDruckbild(std::shared_ptr<const Druckbild> bild) { druckbild_ = std::move(bild); }
    const std::shared_ptr<const Druckbild>& druckbild() const { return druckbild_; }

    // A graphics run begins on the board: its record is kept, and the dots and trace
    // drawn until graphikLaufBeendet() belong to it rather than to the board's own
    // record, since its loop makes them again when the board is drawn anew.
    void graphikLaufBeginnt(const GraphikLauf& lauf);
    // The run has ended, with the share of triples inside as its label shows it.
    void graphikLaufBeendet(std::optional<float> trefferProzent);

    // Everything drawn since the board was last cleared, to be drawn again at any
    // resolution (bildausgabe/TafelDruckbild).
    TafelAufzeichnung aufzeichnung() const;

signals:
    // Something was printed or the board was cleared: gedruckt() has changed.
    void gedrucktGeaendert();

protected:
    // For panels of the same kind in other colours, such as the progress panel.
    struct Farbschema {
        QColor hintergrund;
        QColor zeichenfarbe;
        bool fett;
    };

    Tafel(const Farbschema& schema, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Layout passes resize the board even while it is hidden, and a hidden widget gets
    // no resize event until it is shown; every drawing call therefore checks the size.
    void groesseNachfuehren() {
        if (size() != bildLogisch_) {
            bildAnpassen();
        }
    }
    void bildAnpassen();
    void abbildungNeu();

    void zeichnenVorbereiten();
    void pixelZeigerHolen();
    void blockFuellen(const PixelBlock& b, QRgb farbe) {
        for (int y = b.oben; y < b.unten; ++y) {
            QRgb* const zeile = pixel_ + y * zeilenPixel_;
            std::fill(zeile + b.links, zeile + b.rechts, farbe);
        }
    }
    // The pen widths of the point-size options, written with the size known when compiled.
    template <int n> void quadratFuellen(QRgb* erstes) const {
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                erstes[y * zeilenPixel_ + x] = zeichenRgb_;
            }
        }
    }
    void quadratFuellen(QRgb* erstes, int n) const {
        for (int y = 0; y < n; ++y) {
            std::fill(erstes + y * zeilenPixel_, erstes + y * zeilenPixel_ + n, zeichenRgb_);
        }
    }
    void punktAmRand(PixelPunkt mitte);
    // Asks for a repaint of the block unless one is asked for already.
    void anfordern(const PixelBlock& b) {
        if (!angefordert_.enthaelt(b)) {
            geaendert(b);
        }
    }
    void geaendert(const PixelBlock& b);
    void geaendert(const QRectF& logisch);
    void allesGeaendert();

    void druckeElement(QPainter& maler, const QFontMetricsF& masse, const DruckElement& element);
    void druckeText(QPainter& maler, const QFontMetricsF& masse, const QString& text);
    void tabulieren(const QFontMetricsF& masse, int spalte);
    void zeilenende(const QFontMetricsF& masse);

    QColor hintergrund_;
    QColor zeichenfarbe_;
    QRgb zeichenRgb_;
    bool fett_;

    QImage bild_;
    QSize bildLogisch_;
    qreal pixelVerhaeltnis_ = 1.0;
    // Dots of the pen width on the image, in device pixels.
    PunktRaster raster_;
    // The image's pixels, fetched once per change of the image rather than per dot.
    QRgb* pixel_ = nullptr;
    qsizetype zeilenPixel_ = 0;
    // Set once bild() has handed the image out: a copy made from it shares the pixels, so
    // from then on every dot fetches them anew, which detaches the board's image first.
    mutable bool bildHerausgegeben_ = false;

    Koordinaten koordinaten_;
    Abbildung abbildung_;
    int stiftbreite_ = 1;
    QStringList gedruckt_{QString()};
    std::optional<GraphikLauf> graphikLauf_;
    std::shared_ptr<const Druckbild> druckbild_;

    TafelAufzeichnung aufzeichnung_;
    // Between graphikLaufBeginnt and graphikLaufBeendet: dots and lines belong to the run.
    bool imGraphikLauf_ = false;
    double textX_ = 0.0;
    double textY_ = 0.0;

    // What update() has already been asked to repaint since the last paint: a dot inside
    // it needs no further request, which keeps a dot down to a few memory writes.
    PixelBlock angefordert_;
    bool allesAngefordert_ = false;
};

inline void Tafel::punkt(double x, double y) {
    if (size() != bildLogisch_ || bildHerausgegeben_) [[unlikely]] {
        zeichnenVorbereiten();
    }
    if (!imGraphikLauf_) [[unlikely]] {
        aufzeichnung_.eintraege.push_back(TafelAufzeichnung::Punkt{x, y});
    }
    const PixelPunkt mitte = abbildung_.zuPixel(x, y);
    const std::optional<PixelPosition> anfang = raster_.ganzInnen(mitte);
    if (!anfang) [[unlikely]] {
        punktAmRand(mitte);
        return;
    }
    QRgb* const erstes = pixel_ + anfang->y * zeilenPixel_ + anfang->x;
    switch (raster_.groesse()) {
    case 1:
        quadratFuellen<1>(erstes);
        break;
    case 2:
        quadratFuellen<2>(erstes);
        break;
    case 3:
        quadratFuellen<3>(erstes);
        break;
    default:
        quadratFuellen(erstes, raster_.groesse());
        break;
    }
    if (!allesAngefordert_) [[unlikely]] {
        const int n = raster_.groesse();
        anfordern({anfang->x, anfang->y, anfang->x + n, anfang->y + n});
    }
}

class Tafel::Punktreihe {
public:
    explicit Punktreihe(Tafel& tafel);
    ~Punktreihe();
    Q_DISABLE_COPY_MOVE(Punktreihe)

    // Dots of one pixel, the size of every plot above 100,000 points: punkt() without
    // the choice of size.
    bool einzelnePixel() const { return groesse_ == 1; }
    void punktEinzeln(double x, double y) {
        const std::optional<PixelPosition> anfang = raster_.ganzInnen(abbildung_.zuPixel(x, y));
        if (!anfang) [[unlikely]] {
            tafel_.punkt(x, y);
            return;
        }
        pixel_[anfang->y * zeilenPixel_ + anfang->x] = farbe_;
        gezeichnet_ = true;
    }

    void punkt(double x, double y) {
        const PixelPunkt mitte = abbildung_.zuPixel(x, y);
        const std::optional<PixelPosition> anfang = raster_.ganzInnen(mitte);
        if (!anfang) [[unlikely]] {
            tafel_.punkt(x, y);
            return;
        }
        QRgb* const erstes = pixel_ + anfang->y * zeilenPixel_ + anfang->x;
        switch (groesse_) {
        case 1:
            *erstes = farbe_;
            break;
        case 2:
            tafel_.quadratFuellen<2>(erstes);
            break;
        case 3:
            tafel_.quadratFuellen<3>(erstes);
            break;
        default:
            tafel_.quadratFuellen(erstes, static_cast<int>(groesse_));
            break;
        }
        gezeichnet_ = true;
    }

private:
    Tafel& tafel_;
    QRgb* pixel_;
    qsizetype zeilenPixel_;
    Abbildung abbildung_;
    PunktRaster raster_;
    qsizetype groesse_;
    QRgb farbe_;
    bool gezeichnet_ = false;
};

} // namespace tyvarin
