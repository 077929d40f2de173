/*
 * Builds the help window around a text browser. The worked numbers are computed once. They feed
 * both the figure "bild:paare", which is painted here and registered as an image resource, and the
 * HTML from hilfeHtml that refers to that figure. The constructor then adds zoom and close
 * shortcuts and fits the window size to the primary screen.
 */
#include "hilfe/Hilfefenster.h"

#include "analyse/EbenenLinien.h"
#include "hilfe/HilfeSeite.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tyvarin {

// Maps the unit square to pixels with a 10-pixel margin and flips v, so v grows upwards. With a
// side of 300 the inner side is 280: (0, 0) lands at (10, 290) and (1, 1) at (290, 10).
QPointF paareBildPunkt(double u, double v) {
    constexpr double rand = 10;
    constexpr double seite = paareBildSeite - 2 * rand;
    return {rand + u * seite, paareBildSeite - rand - v * seite};
}

QImage paareBild(const HilfeZahlen& z) {
    QImage bild(paareBildSeite, paareBildSeite, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const auto punkt = [](double u, double v) { return paareBildPunkt(u, v); };
    maler.setPen(QPen(Qt::gray, 1));
    maler.drawRect(QRectF(punkt(0, 1), punkt(1, 0)));

    const LcgParameter& p = z.bildGenerator;
    const auto M = static_cast<double>(p.M);
    // The pairs' lines (a full z range selects the t = 2 family), clipped to the square.
    // A line that only touches a corner is left out: drawn, it would be a red speck there.
    maler.setPen(QPen(QColor(200, 30, 30), 1.5));
    // A segment whose two ends coincide is the touched corner that the comment above describes, so
    // it is skipped.
    for (const Strecke& s : ebenenLinien(p, {0, 1, 0, 1, 0, 1}).strecken) {
        if (s.x1 != s.x2 || s.y1 != s.y2) {
            maler.drawLine(punkt(s.x1, s.y1), punkt(s.x2, s.y2));
        }
    }

    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(0, 0, 128));
    // The loop makes M steps from x(0) and draws one dot per pair (x, next). It advances with the
    // recurrence itself, so each dot costs one multiplication and one remainder.
    std::uint64_t x = folgenglied(p, 0);
    for (std::uint64_t n = 0; n < p.M; ++n) {
        const std::uint64_t naechster = (p.a * x + p.b) % p.M;
        maler.drawEllipse(punkt(static_cast<double>(x) / M, static_cast<double>(naechster) / M),
                          2.5, 2.5);
        x = naechster;
    }
    return bild;
}

Hilfefenster::Hilfefenster(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("Hilfefenster"));
    setWindowTitle(QStringLiteral("Tyvarin – Anleitung und Theorie"));
    setAccessibleName(QStringLiteral("Anleitung und Theorie"));
    browser_->setObjectName(QStringLiteral("hilfeText"));
    browser_->setAccessibleName(QStringLiteral("Hilfetext"));
    browser_->setOpenLinks(true);
    // Links are followed inside the browser, which serves the contents anchors; external links are
    // not handed to the desktop.
    browser_->setOpenExternalLinks(false);
    browser_->document()->setDocumentMargin(12);

    // The numbers are computed once and used by both the figure and the text, so the two always
    // show the same generator.
    const HilfeZahlen zahlen = hilfeZahlenBerechnen();
    // The image is registered before setHtml, so the document finds "bild:paare" among its
    // resources when it lays out the page.
    browser_->document()->addResource(QTextDocument::ImageResource,
                                      QUrl(QStringLiteral("bild:paare")), paareBild(zahlen));
    browser_->document()->setDefaultStyleSheet(
        QStringLiteral("h1 { font-size: x-large; } h2 { font-size: large; margin-top: 16px; } "
                       "h3 { font-size: medium; } li { margin-bottom: 4px; }"));
    browser_->setHtml(QString::fromStdString(hilfeHtml(zahlen)));

    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(browser_);

    // Larger or smaller text for a small screen or weak eyes; Escape closes.
    auto* groesser = new QShortcut(QKeySequence::ZoomIn, this);
    // Each press changes the browser's font size by one step, the same step that zoomOut undoes.
    connect(groesser, &QShortcut::activated, browser_, [this] { browser_->zoomIn(1); });
    auto* kleiner = new QShortcut(QKeySequence::ZoomOut, this);
    connect(kleiner, &QShortcut::activated, browser_, [this] { browser_->zoomOut(1); });
    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);

    // Two thirds of the screen at most, so that it fits a small screen beside the program.
    QSize groesse(760, 640);
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        // boundedTo keeps the smaller value in each dimension. With 1024 x 768 available, two
        // thirds is 682 x 512, which replaces both sides of 760 x 640.
        groesse = groesse.boundedTo(schirm->availableGeometry().size() * 2 / 3);
    }
    resize(groesse);
    setMinimumSize(240, 160);
}

} // namespace tyvarin
