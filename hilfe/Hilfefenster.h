#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

class QTextBrowser;

namespace tyvarin {

struct HilfeZahlen;

// The figure "bild:paare": the pairs (x(n), x(n+1))/M of the figure's generator over
// its whole cycle in navy, and the lines c·u = k + δ of its family in red, clipped to
// the unit square; v grows upwards. paareBildPunkt maps (u, v) to its pixel.
inline constexpr int paareBildSeite = 300;
QImage paareBild(const HilfeZahlen& zahlen);
QPointF paareBildPunkt(double u, double v);

// The help pages "Anleitung und Theorie" in a window of their own beside the main
// window: not modal, resizable, scrollable, and readable by a screen reader (the
// text with its headings and the figure's alt text is the document itself).
class Hilfefenster final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Hilfefenster)

public:
    explicit Hilfefenster(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

} // namespace tyvarin
