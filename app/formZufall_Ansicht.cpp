// Layout scaling and the view menu.
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "layout/LayoutTabelle.h"
#include "oberflaeche/Texte.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tyvarin {

namespace {

// Whole pixels from twips: both edges are rounded, so neighbouring controls
// that touch in twips also touch on the screen.
QRect pixelRechteck(const SkalierteGeometrie& g, double tppX, double tppY) {
    // Each edge is rounded on its own and the size is the difference of the rounded edges. For
    // example, at 15 twips per pixel, left 1447 and width 1446 give edges 96 and 193, so the width
    // is 97 pixels.
    const int links = static_cast<int>(std::lround(g.left / tppX));
    const int oben = static_cast<int>(std::lround(g.top / tppY));
    const int rechts = static_cast<int>(std::lround((g.left + g.width) / tppX));
    const int unten = static_cast<int>(std::lround((g.top + g.height) / tppY));
    // A negative width or height in twips gives an empty rectangle, never a negative size.
    return {links, oben, std::max(rechts - links, 0), std::max(unten - oben, 0)};
}

} // namespace

double formZufall::twipsProPixelX() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    // There are 1440 twips to an inch. Without a primary screen, 96 dpi is assumed, which gives 15
    // twips per pixel.
    return 1440.0 / (s ? s->logicalDotsPerInchX() : 96.0);
}

double formZufall::twipsProPixelY() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return 1440.0 / (s ? s->logicalDotsPerInchY() : 96.0);
}

QSizeF formZufall::bildschirmTwips() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no screen, a 1024×768 screen is assumed, measured through the same twips-per-pixel
    // fallback.
    const QSize pixel = s ? s->geometry().size() : QSize(1024, 768);
    return {pixel.width() * twipsProPixelX(), pixel.height() * twipsProPixelY()};
}

// Every table row is scaled to the screen's twips by the current width and height divisors, and
// only then converted to pixels. Each of the three zoom commands runs this after changing the
// divisors.
void formZufall::LayoutAnpassen() {
    const QSizeF bildschirm = bildschirmTwips();
    const LayoutSkalen skalen =
        layoutSkalen(bildschirm.width(), bildschirm.height(),
                     LayoutDivisoren{state_.faktorBreite.wert(), state_.faktorHoehe});
    const double tppX = twipsProPixelX();
    const double tppY = twipsProPixelY();
    for (const LayoutZeile& zeile : layoutTabelle()) {
        const QString name = alsQString(zeile.name);
        auto* w = findChild<QWidget*>(name);
        // A table row without a matching control is only warned about. The lines below skip such
        // rows without a warning.
        if (!w) {
            qWarning("LayoutAnpassen: kein Steuerelement %s", qPrintable(name));
            continue;
        }
        const SkalierteGeometrie g = skaliere(zeile, skalen);
        w->setGeometry(pixelRechteck(g, tppX, tppY));
        // These heights, still in twips, feed notizseiteOben when VScroll1 scrolls the notes page.
        if (zeile.name == "Image1") {
            image1HoeheTwips_ = g.height;
        } else if (zeile.name == "Picture4") {
            picture4HoeheTwips_ = g.height;
        }
        if (g.schrift) {
            QFont f = w->font();
            f.setPointSizeF(*g.schrift);
            w->setFont(f);
        }
    }
    for (const LinienZeile& zeile : linienTabelle()) {
        auto* linie = findChild<Linie*>(alsQString(zeile.name));
        if (!linie) {
            continue;
        }
        const SkalierteLinie l = skaliere(zeile, skalen);
        linie->setEndpunkte(QPointF(l.x1 / tppX, l.y1 / tppY), QPointF(l.x2 / tppX, l.y2 / tppY));
    }
}

void formZufall::cmdGroesser_Click() {
    const auto d = groesser(LayoutDivisoren{state_.faktorBreite.wert(), state_.faktorHoehe});
    // A width divisor of exactly 1.0 is kept as a 16-bit whole number, as cmdVoll_Click sets it;
    // any other value is kept as a double.
    state_.faktorBreite = d.faktorBreite == 1.0 ? Zahl::ganz16(1) : Zahl::doppelt(d.faktorBreite);
    state_.faktorHoehe = d.faktorHoehe;
    LayoutAnpassen();
}

void formZufall::cmdKleiner_Click() {
    const auto d = kleiner(LayoutDivisoren{state_.faktorBreite.wert(), state_.faktorHoehe});
    state_.faktorBreite = Zahl::doppelt(d.faktorBreite);
    state_.faktorHoehe = d.faktorHoehe;
    LayoutAnpassen();
}

void formZufall::cmdVoll_Click() {
    state_.faktorBreite = Zahl::ganz16(1);
    // Full size sets both divisors directly instead of stepping with groesser or kleiner.
    state_.faktorHoehe = 1.02f;
    LayoutAnpassen();
}

} // namespace tyvarin
