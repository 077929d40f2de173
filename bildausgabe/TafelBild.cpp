#include "bildausgabe/TafelBild.h"

#include "app/Steuerelemente.h"
#include "bildausgabe/BildAngaben.h"
#include "boards/Tafel.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QRect>
#include <QSaveFile>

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

QString mitEndungPng(const QString& pfad) {
    return pfad.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)
               ? pfad
               : pfad + QStringLiteral(".png");
}

bool pngSpeichern(const QImage& bild, const QString& pfad) {
    // Encoded in memory first: the file then gets one unbuffered write, whose
    // shortfall (a full disk) shows at once rather than after commit() has put a
    // cut file in place.
    QByteArray bytes;
    {
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        QImageWriter schreiber(&puffer, "png");
        if (!schreiber.write(bild)) {
            return false;
        }
    }
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    if (datei.write(bytes) != bytes.size()) {
        return false; // QSaveFile removes its temporary file
    }
    return datei.commit();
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
