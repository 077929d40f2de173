#include "bildausgabe/TafelBild.h"

#include "bildausgabe/BildAngaben.h"
#include "boards/Tafel.h"
#include "oberflaeche/Texte.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace tyvarin {

QImage tafelBild(const Tafel& tafel) {
    QImage bild = tafel.bildKopie();
    // The pixels as they are; a reader should not shrink them by the screen's ratio.
    bild.setDevicePixelRatio(1.0);
    for (const BildAngabe& angabe : bildAngaben(tafel.letzterGraphikLauf())) {
        bild.setText(alsQString(angabe.schluessel), alsQString(angabe.wert));
    }
    return bild;
}

QString tafelUnterschrift(const Tafel& tafel) {
    return alsQString(bildUnterschrift(tafel.letzterGraphikLauf()));
}

void druckseiteMalen(QPainter& maler, const QRect& seite, const QImage& bild,
                     const QString& unterschrift) {
    QFont schrift = maler.font();
    schrift.setPointSizeF(10.0);
    maler.setFont(schrift);
    const QFontMetrics masse(schrift, maler.device());
    const QRect textFlaeche = masse.boundingRect(seite, Qt::TextWordWrap, unterschrift);
    const int abstand = masse.height();
    const QRect bildFlaeche(seite.left(), seite.top(), seite.width(),
                            std::max(1, seite.height() - textFlaeche.height() - abstand));
    QSize groesse = bild.size().scaled(bildFlaeche.size(), Qt::KeepAspectRatio);
    // Whole multiples of the picture keep every dot the same size, where room allows.
    const int faktor = std::min(bildFlaeche.width() / std::max(1, bild.width()),
                                bildFlaeche.height() / std::max(1, bild.height()));
    if (faktor >= 1) {
        groesse = bild.size() * faktor;
    }
    const QRect ziel(QPoint(seite.left() + (seite.width() - groesse.width()) / 2, seite.top()),
                     groesse);
    maler.save();
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.drawImage(ziel, bild);
    maler.restore();
    maler.drawText(
        QRect(seite.left(), ziel.bottom() + 1 + abstand, seite.width(), textFlaeche.height()),
        Qt::AlignHCenter | Qt::TextWordWrap, unterschrift);
}

} // namespace tyvarin
