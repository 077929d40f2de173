#pragma once

#include "boards/GraphikLauf.h"
#include "boards/Koordinaten.h"

#include <QFont>
#include <QRgb>
#include <QSize>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

namespace tyvarin {

// What a board holds since it was last cleared, as the drawing calls that made it, so
// that it can be drawn again at any resolution. Positions are in the user coordinates
// of their time; a plot's dots are not kept one by one but as its run, whose loop
// computes them again.
struct TafelAufzeichnung {
    struct KoordinatenNeu {
        Koordinaten k;
    };
    struct Stift {
        int breite = 1;
    };
    struct Punkt {
        double x, y;
    };
    struct Linie {
        double x1, y1, x2, y2;
        QRgb farbe;
    };
    struct Rechteck {
        double x1, y1, x2, y2;
        QRgb farbe;
    };
    // A text with the top-left corner of its line at (x, y), as wide as the board's
    // font made it (in user units), so that a redraw at another scale keeps its extent.
    struct Text {
        double x, y;
        QString text;
        double breite;
    };
    // A graphics run: its dots (and trace) in the coordinates and pen width of its time.
    struct Lauf {
        std::shared_ptr<const GraphikLauf> lauf;
    };
    using Eintrag = std::variant<KoordinatenNeu, Stift, Punkt, Linie, Rechteck, Text, Lauf>;

    // The board as the drawing began: its size in logical pixels, the resolution its
    // text was set at, font and colours, the system and pen width after the clearing.
    QSize groesse{1, 1};
    double dpi = 96.0;
    QFont schrift;
    QRgb hintergrund = 0xFFFFFFFFU;
    QRgb zeichenfarbe = 0xFF000080U;
    Koordinaten anfangsKoordinaten;
    int anfangsStift = 1;
    std::vector<Eintrag> eintraege;

    // The last run on the board, whose settings a caption names.
    const GraphikLauf* letzterLauf() const {
        for (auto e = eintraege.rbegin(); e != eintraege.rend(); ++e) {
            if (const auto* l = std::get_if<Lauf>(&*e)) {
                return l->lauf.get();
            }
        }
        return nullptr;
    }
};

} // namespace tyvarin
