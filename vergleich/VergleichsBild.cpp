/*
 * Draws the comparison results as pictures: a light fill per verdict, a dot thumbnail of one
 * cell's points, a spoken description of that thumbnail, and the whole table on one page. malen
 * lays out a title, a header row and one row per table entry. It sizes the columns from fixed
 * weights and the rows from the height left over. It calls vorschaubild for finished image cells
 * and urteilFarbe for finished battery cells. The window uses the same three helpers for its
 * on-screen table, so the screen and the page show the same colours and dots.
 */
#include "vergleich/VergleichsBild.h"

#include <QPainter>

#include <algorithm>

namespace tyvarin {

using vergleich::Spalte;
using vergleich::Zelle;

// Each of the three verdicts gets its own light fill. The white return after the switch covers any
// value that is none of the listed enumerators.
QColor urteilFarbe(statistik::Urteil urteil) {
    switch (urteil) {
    case statistik::Urteil::unauffaellig:
        return {200, 238, 200};
    case statistik::Urteil::auffaellig:
        return {255, 240, 160};
    case statistik::Urteil::durchgefallen:
        return {244, 176, 176};
    }
    return Qt::white;
}

QImage vorschaubild(const Zelle& zelle, int seite) {
    QImage bild(seite, seite, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const QRgb schwarz = qRgb(0, 0, 0);
    for (const vergleich::Punkt& p : zelle.punkte) {
        // Scales a coordinate from the unit interval to pixels and clamps it into the image, so a
        // value of 1.0 or one outside [0,1] still lands on an edge pixel. For example, with seite
        // 96, p.x 1.0 gives 96, which is clamped to 95.
        const int x = std::clamp(static_cast<int>(p.x * static_cast<float>(seite)), 0, seite - 1);
        // The row is flipped so that u(n+1) rises upwards. With seite 96, p.y 0 lands on row 95 at
        // the bottom, and p.y 0.5 lands on row 95 − 48 = 47.
        const int y =
            std::clamp(seite - 1 - static_cast<int>(p.y * static_cast<float>(seite)), 0, seite - 1);
        bild.setPixel(x, y, schwarz);
    }
    // The grey frame is painted after the dots, so it covers any dot on the outermost pixels. The
    // last pixel is seite − 1, which keeps the frame inside the image.
    QPainter maler(&bild);
    maler.setPen(QColor(128, 128, 128));
    maler.drawRect(0, 0, seite - 1, seite - 1);
    return bild;
}

// The placeholders are filled in order: %1 the candidate's name, %2 the number of dots, %3 the
// number of triples read.
QString bildBeschreibung(const vergleich::Kandidat& kandidat, const Zelle& zelle) {
    return QStringLiteral("Bild von %1: %2 Punkte (u(n), u(n+1)) der Tripel mit 0.5 ≤ u(n+2) < "
                          "0.52, aus %3 Tripeln")
        .arg(QString::fromStdString(kandidat.name))
        .arg(zelle.punkte.size())
        .arg(zelle.tripel);
}

// save and restore bracket the drawing, so the caller gets its painter state back unchanged.
void VergleichsDruckbild::malen(QPainter& maler, const QRectF& ziel, double dpi, bool) const {
    maler.save();
    maler.fillRect(ziel, Qt::white);
    // mm is device pixels per millimetre, and every size below is given in millimetres. At 300
    // dpi, mm is about 11.81, so body text gets 28 px and the title gets 53 px.
    const double mm = dpi / 25.4;
    QFont schrift(QStringLiteral("DejaVu Sans"));
    // std::max keeps the pixel size at one or more even at very low dpi, since a font's pixel size
    // must be positive.
    schrift.setPixelSize(std::max(1, static_cast<int>(2.4 * mm)));
    QFont titelSchrift = schrift;
    titelSchrift.setPixelSize(std::max(1, static_cast<int>(4.5 * mm)));
    titelSchrift.setBold(true);
    maler.setFont(titelSchrift);
    maler.setPen(Qt::black);
    const double titelHoehe = 8.0 * mm;
    maler.drawText(QRectF(ziel.left(), ziel.top(), ziel.width(), titelHoehe),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Generatoren vergleichen"));

    // The name and the nine columns; the family's text and the period get more room.
    const std::array<double, 10> gewichte{1.2, 2.6, 0.8, 1.6, 1.8, 1.3, 1.3, 1.3, 0.8, 1.5};
    // The weights add up to 14.2, and column i gets that share of the width. On a 3000 px wide
    // target the name column is 3000 × 1.2 / 14.2 ≈ 253 px wide. x holds the eleven column edges,
    // and its last entry is the right edge of the target.
    double summe = 0;
    for (const double g : gewichte) {
        summe += g;
    }
    std::array<double, 11> x{};
    x[0] = ziel.left();
    for (std::size_t i = 0; i < gewichte.size(); ++i) {
        x[i + 1] = x[i] + ziel.width() * gewichte[i] / summe;
    }
    const double kopfHoehe = 7.0 * mm;
    const std::size_t zeilen = tabelle_.zeilen.size();
    const double verfuegbar = ziel.height() - titelHoehe - kopfHoehe;
    // The rows share the height left below the title and the header, up to at most 22 mm each. On
    // a 190 mm page, 175 mm remain: five rows are capped at 22 mm, and ten rows get 17.5 mm. With
    // no rows the height is 0, which avoids a division by zero.
    const double zeilenHoehe =
        zeilen == 0 ? 0 : std::min(verfuegbar / static_cast<double>(zeilen), 22.0 * mm);
    const double rand = 0.8 * mm;
    QPen linie(QColor(120, 120, 120));
    linie.setWidthF(std::max(1.0, 0.2 * mm));
    maler.setFont(schrift);

    // Fills and frames the cell, then draws its text inset by rand with word wrap. The font is set
    // each time because header cells are bold and body cells are not, and the pen goes back to
    // black after the grey frame.
    auto zelleMalen = [&](const QRectF& r, const QString& text, const QColor& grund, bool fett) {
        maler.fillRect(r, grund);
        maler.setPen(linie);
        maler.drawRect(r);
        QFont f = schrift;
        f.setBold(fett);
        maler.setFont(f);
        maler.setPen(Qt::black);
        maler.drawText(r.adjusted(rand, rand, -rand, -rand),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    };
    const double kopfOben = ziel.top() + titelHoehe;
    zelleMalen(QRectF(x[0], kopfOben, x[1] - x[0], kopfHoehe), QStringLiteral("Generator"),
               QColor(230, 230, 230), true);
    // Column s of alleSpalten lies between x[s+1] and x[s+2], because x[0] to x[1] is the name
    // column. x[s+2] must therefore exist, so alleSpalten may hold at most nine columns here.
    for (std::size_t s = 0; s < vergleich::alleSpalten.size(); ++s) {
        zelleMalen(
            QRectF(x[s + 1], kopfOben, x[s + 2] - x[s + 1], kopfHoehe),
            QString::fromStdString(std::string(vergleich::spaltenTitel(vergleich::alleSpalten[s]))),
            QColor(230, 230, 230), true);
    }
    // Row z starts below the header, z row heights down.
    for (std::size_t z = 0; z < zeilen; ++z) {
        const double oben = kopfOben + kopfHoehe + static_cast<double>(z) * zeilenHoehe;
        zelleMalen(QRectF(x[0], oben, x[1] - x[0], zeilenHoehe),
                   QString::fromStdString(tabelle_.zeilen[z].name), Qt::white, true);
        for (std::size_t s = 0; s < vergleich::alleSpalten.size(); ++s) {
            const Spalte spalte = vergleich::alleSpalten[s];
            const Zelle& zelle = tabelle_.zellen[z][s];
            const QRectF r(x[s + 1], oben, x[s + 2] - x[s + 1], zeilenHoehe);
            const bool fertig = zelle.stand == Zelle::Stand::fertig;
            // A finished image cell gets an empty white frame and then a centred square thumbnail.
            // The square's side is the cell's shorter side minus the margin on both sides.
            if (spalte == Spalte::Bild && fertig) {
                zelleMalen(r, {}, Qt::white, false);
                const double seite = std::min(r.width(), r.height()) - 2 * rand;
                const QRectF quadrat(r.center().x() - seite / 2, r.center().y() - seite / 2, seite,
                                     seite);
                // The thumbnail is rendered at the square's own size in pixels, at least 8, and
                // drawImage fits it into the square.
                maler.drawImage(quadrat, vorschaubild(zelle, std::max(8, static_cast<int>(seite))));
                continue;
            }
            // Only finished battery columns are coloured, by their worst verdict. Every other
            // cell, including an unfinished image cell, shows its text on white.
            const QColor grund = fertig && vergleich::batterieVon(spalte)
                                     ? urteilFarbe(vergleich::schlimmstes(zelle))
                                     : QColor(Qt::white);
            zelleMalen(r, QString::fromStdString(zelle.text), grund, false);
        }
    }
    maler.restore();
}

} // namespace tyvarin
