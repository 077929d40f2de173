/*
 * Turns a Druckbild into PNG, SVG or PDF bytes, or onto a printer page, by letting the picture
 * draw itself anew at each target's resolution. The format follows the ending of the chosen name,
 * PNG for any other; druckbildBytes picks one of three builders, each painting into an in-memory
 * QBuffer, and an empty result counts as failure. druckbildSpeichernDialog chains the file dialog,
 * the ending, the replace question, the bytes and the whole-or-nothing write of dateiErsetzen.
 */
#include "oberflaeche/Druckbild.h"

#include "oberflaeche/DateiErsetzen.h"
#include "oberflaeche/Dialoge.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace tyvarin {

namespace {

QString endung(Bildformat format) {
    switch (format) {
    case Bildformat::svg:
        return QStringLiteral(".svg");
    case Bildformat::pdf:
        return QStringLiteral(".pdf");
    case Bildformat::png:
        break;
    }
    return QStringLiteral(".png");
}

// Each side is rounded and kept at least 1, so a zero or tiny size still gives a valid image; 210
// mm at 300 dpi is 210 / 25.4 × 300 ≈ 2480.3, rounded to 2480.
QSize pixelGroesse(const Druckbild& bild, double dpi) {
    const QSizeF mm = bild.groesseMm();
    return {std::max(1, static_cast<int>(std::lround(mmInPixel(mm.width(), dpi)))),
            std::max(1, static_cast<int>(std::lround(mmInPixel(mm.height(), dpi))))};
}

// An empty array on a failed encode tells druckbildSpeichern to write nothing.
QByteArray pngBytes(const Druckbild& bild, double dpi) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "png");
    if (!schreiber.write(druckbildRaster(bild, dpi))) {
        return {};
    }
    return bytes;
}

QByteArray svgBytes(const Druckbild& bild, double dpi, const QString& titel) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    const QSize groesse = pixelGroesse(bild, dpi);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(groesse);
    // Size and view box both equal the pixel size, so one drawing unit is one pixel at `dpi`, and
    // the resolution gives the physical size.
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setResolution(static_cast<int>(std::lround(dpi)));
    svg.setTitle(titel);
    svg.setDescription(QStringLiteral("Tyvarin"));
    QPainter maler;
    if (!maler.begin(&svg)) {
        return {};
    }
    bild.malen(maler, QRectF(QPointF(0, 0), QSizeF(groesse)), dpi, true);
    maler.end();
    return bytes;
}

QByteArray pdfBytes(const Druckbild& bild, double dpi, const QString& titel) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setTitle(titel);
    pdf.setCreator(QStringLiteral("Tyvarin"));
    pdf.setResolution(static_cast<int>(std::lround(dpi)));
    // The page is exactly the picture's size with zero margins, so pdf.width() and pdf.height()
    // cover the whole picture at the set resolution.
    pdf.setPageLayout(QPageLayout(QPageSize(bild.groesseMm(), QPageSize::Millimeter),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                  QPageLayout::Millimeter));
    QPainter maler;
    if (!maler.begin(&pdf)) {
        return {};
    }
    bild.malen(maler, QRectF(0, 0, pdf.width(), pdf.height()), dpi, true);
    maler.end();
    return bytes;
}

} // namespace

// Case-insensitive: "Bild.SVG" gives svg, and any other ending, ".jpg" included, gives png.
Bildformat bildformatAus(const QString& pfad) {
    if (pfad.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        return Bildformat::svg;
    }
    if (pfad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        return Bildformat::pdf;
    }
    return Bildformat::png;
}

QString mitEndung(const QString& pfad, Bildformat format) {
    const QString e = endung(format);
    // "Bild.PNG" stays as it is, while "Bild.jpg" with PNG becomes "Bild.jpg.png".
    return pfad.endsWith(e, Qt::CaseInsensitive) ? pfad : pfad + e;
}

QString druckbildFilter() {
    return QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)");
}

// 25.4 mm per inch: 25.4 mm at 300 dpi is 300 pixels.
double mmInPixel(double mm, double dpi) {
    return mm / 25.4 * dpi;
}

QImage druckbildRaster(const Druckbild& bild, double dpi) {
    // RGB32 has no alpha, so the white fill gives an opaque ground.
    QImage raster(pixelGroesse(bild, dpi), QImage::Format_RGB32);
    raster.fill(Qt::white);
    // Dots per metre are dots per inch over 0.0254 m: 300 dpi gives 11811.02, rounded to 11811.
    const int punkteProMeter = static_cast<int>(std::lround(dpi / 0.0254));
    raster.setDotsPerMeterX(punkteProMeter);
    raster.setDotsPerMeterY(punkteProMeter);
    for (const auto& [schluessel, wert] : bild.textAngaben()) {
        raster.setText(schluessel, wert);
    }
    QPainter maler(&raster);
    bild.malen(maler, QRectF(QPointF(0, 0), QSizeF(raster.size())), dpi, false);
    return raster;
}

QByteArray druckbildBytes(const Druckbild& bild, Bildformat format, double dpi,
                          const QString& titel) {
    switch (format) {
    case Bildformat::svg:
        return svgBytes(bild, dpi, titel);
    case Bildformat::pdf:
        return pdfBytes(bild, dpi, titel);
    case Bildformat::png:
        break;
    }
    return pngBytes(bild, dpi);
}

bool druckbildSpeichern(const Druckbild& bild, const QString& pfad, Bildformat format, double dpi,
                        const QString& titel) {
    const QByteArray bytes = druckbildBytes(bild, format, dpi, titel);
    // Empty bytes fail before dateiErsetzen is called, so an empty file never replaces an existing
    // one.
    return !bytes.isEmpty() && dateiErsetzen(pfad, bytes);
}

void druckbildSeite(QPainter& maler, QPagedPaintDevice& geraet, const Druckbild& bild) {
    const QRectF seite(0, 0, geraet.width(), geraet.height());
    const QSizeF mm = bild.groesseMm();
    QSizeF groesse(mmInPixel(mm.width(), geraet.logicalDpiX()),
                   mmInPixel(mm.height(), geraet.logicalDpiY()));
    // Scales up or down to the largest size that fits the page at the same proportions: a 100 × 50
    // mm picture on a page 2000 units wide becomes 2000 × 1000.
    groesse.scale(seite.size(), Qt::KeepAspectRatio);
    QRectF ziel(QPointF(0, 0), groesse);
    ziel.moveCenter(seite.center());
    // Centred horizontally, then pushed to the page's top edge.
    ziel.moveTop(seite.top());
    bild.malen(maler, ziel, geraet.logicalDpiX(), true);
}

QString druckbildSpeichernDialog(Dialoge& dialoge, const Druckbild& bild, const QString& titel,
                                 const QString& vorschlag, QString* ordner) {
    // A null or empty `ordner` starts the dialog in the current folder.
    const QString start = ordner != nullptr && !ordner->isEmpty() ? *ordner : QDir::currentPath();
    const QString gewaehlt = dialoge.dateiSpeichern(start, vorschlag, druckbildFilter());
    if (gewaehlt.isEmpty()) {
        return {}; // cancelled: nothing is written
    }
    const Bildformat format = bildformatAus(gewaehlt);
    const QString pfad = mitEndung(gewaehlt, format);
    // Set before the replace question and the write, so the folder is remembered even when the
    // replace is refused or the write fails.
    if (ordner != nullptr) {
        *ordner = QFileInfo(pfad).absolutePath();
    }
    if (!ersetzenErlaubt(dialoge, titel, pfad)) {
        return {};
    }
    // Files are always written at druckDpi here.
    if (!druckbildSpeichern(bild, pfad, format, druckDpi, titel)) {
        dialoge.meldung(Dialoge::Symbol::Kritisch, titel,
                        QStringLiteral("Das Bild konnte nicht gespeichert werden:\r\n") +
                            QDir::toNativeSeparators(pfad));
        return {};
    }
    return pfad;
}

} // namespace tyvarin
