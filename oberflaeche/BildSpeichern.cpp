/*
 * Saves a picture as PNG or puts it on the clipboard. BildSpeichern::speichern asks its dialogs
 * for a path, remembers that folder for the next call, and writes through pngSpeichern. It returns
 * the written path, or an empty string when nothing was written.
 */
#include "oberflaeche/BildSpeichern.h"

#include "oberflaeche/DateiErsetzen.h"
#include "oberflaeche/Dialoge.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

namespace tyvarin {

// The test ignores case, so "bild.PNG" stays as it is, while "bild" becomes "bild.png".
QString mitEndungPng(const QString& pfad) {
    return pfad.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)
               ? pfad
               : pfad + QStringLiteral(".png");
}

bool pngSpeichern(const QImage& bild, const QString& pfad) {
    // Encoded in memory first: a picture that cannot be encoded leaves the old
    // file untouched, and the file gets its bytes in one write.
    QByteArray bytes;
    {
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        QImageWriter schreiber(&puffer, "png");
        if (!schreiber.write(bild)) {
            return false;
        }
    }
    return dateiErsetzen(pfad, bytes);
}

void bildKopieren(const QImage& bild) {
    QGuiApplication::clipboard()->setImage(bild);
}

QString BildSpeichern::speichern(const QImage& bild, const QString& titel,
                                 const QString& vorschlag) {
    // An empty ordner_ means no earlier choice, so the dialog opens in the working directory.
    const QString start = ordner_.isEmpty() ? QDir::currentPath() : ordner_;
    const QString gewaehlt =
        dialoge_.dateiSpeichern(start, vorschlag, QStringLiteral("PNG-Bild (*.png)"));
    if (gewaehlt.isEmpty()) {
        return {}; // cancelled: nothing is written
    }
    const QString pfad = mitEndungPng(gewaehlt);
    // The folder is remembered even when replacing is refused or writing fails.
    ordner_ = QFileInfo(pfad).absolutePath();
    if (!ersetzenErlaubt(dialoge_, titel, pfad)) {
        return {};
    }
    if (!pngSpeichern(bild, pfad)) {
        dialoge_.meldung(Dialoge::Symbol::Kritisch, titel,
                         QStringLiteral("Das Bild konnte nicht gespeichert werden:\r\n") +
                             QDir::toNativeSeparators(pfad));
        return {};
    }
    // Every path that does not write returns an empty string, so callers can tell success from
    // cancelling or failure.
    return pfad;
}

} // namespace tyvarin
