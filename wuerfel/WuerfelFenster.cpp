#include "wuerfel/WuerfelFenster.h"

#include "app/Dialoge.h"
#include "bildausgabe/TafelBild.h"
#include "settings/ZahlText.h"
#include "wuerfel/WuerfelAnsicht.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace tyvarin {

WuerfelFenster::WuerfelFenster(Dialoge& dialoge, QWidget* parent)
    : QWidget(parent, Qt::Window), dialoge_(dialoge) {
    setObjectName(QStringLiteral("Wuerfel3D"));
    setWindowTitle(QStringLiteral("Würfel – 3D"));
    setAttribute(Qt::WA_DeleteOnClose);

    ansicht_ = new WuerfelAnsicht(this);
    ansicht_->setObjectName(QStringLiteral("picWuerfel"));
    ansicht_->setAccessibleName(QStringLiteral("Würfel"));
    ansicht_->setAccessibleDescription(
        QStringLiteral("Ziehen dreht den Würfel, das Mausrad zoomt, die Pfeiltasten drehen in "
                       "Schritten, 0 zeigt die Startansicht"));
    ansicht_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ansicht_, &QWidget::customContextMenuRequested, this,
            &WuerfelFenster::kontextmenueZeigen);

    lblPunkte = new QLabel(this);
    lblPunkte->setObjectName(QStringLiteral("lblPunkte"));
    lblEbenen = new QLabel(this);
    lblEbenen->setObjectName(QStringLiteral("lblEbenen"));
    lblEbenen->setWordWrap(true);
    // Room for two lines from the start, so that the picture keeps its size when
    // a long plane line wraps.
    lblEbenen->setMinimumHeight(2 * lblEbenen->fontMetrics().lineSpacing());
    lblEbenen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblEbenen->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdNeuBerechnen = new QPushButton(QStringLiteral("&Neu berechnen"), this);
    cmdNeuBerechnen->setObjectName(QStringLiteral("cmdNeuBerechnen"));
    cmdEbenenZeigen = new QPushButton(QStringLiteral("&Ebenen zeigen"), this);
    cmdEbenenZeigen->setObjectName(QStringLiteral("cmdEbenenZeigen"));
    connect(cmdNeuBerechnen, &QPushButton::clicked, this, &WuerfelFenster::neuBerechnenGeklickt);
    connect(cmdEbenenZeigen, &QPushButton::clicked, this, &WuerfelFenster::ebenenZeigenGeklickt);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdNeuBerechnen);
    knoepfe->addWidget(cmdEbenenZeigen);
    knoepfe->addStretch();
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(ansicht_, 1);
    spalte->addWidget(lblPunkte);
    spalte->addWidget(lblEbenen);
    spalte->addLayout(knoepfe);
    ansicht_->setFocus();
}

WuerfelFenster::~WuerfelFenster() = default;

void WuerfelFenster::setTripel(Tripel tripel) {
    const auto anzahl = static_cast<double>(tripel.punkte.size());
    lblPunkte->setText(QStringLiteral("%1 von %2 Tripeln im Teilquader")
                           .arg(QString::fromStdString(ZahlText(anzahl)).trimmed(),
                                QString::fromStdString(ZahlText(tripel.getestet)).trimmed()));
    lblEbenen->clear();
    ansicht_->setPunkte(std::move(tripel.punkte));
}

void WuerfelFenster::ebenenZeigen(Vektor3 c, const QString& text) {
    lblEbenen->setText(text);
    ansicht_->drehenZu(drehungZuEbenen(ansicht_->drehung(), c));
}

void WuerfelFenster::ebenenMelden(const QString& text) {
    lblEbenen->setText(text);
}

void WuerfelFenster::kontextmenueZeigen(const QPoint& position) {
    QMenu menue(this);
    menue.addAction(QStringLiteral("Bild kopieren"), this, &WuerfelFenster::bildKopieren);
    menue.addAction(QStringLiteral("Bild speichern…"), this, &WuerfelFenster::bildSpeichern);
    menue.exec(ansicht_->mapToGlobal(position));
}

void WuerfelFenster::bildKopieren() {
    QApplication::clipboard()->setImage(ansicht_->bild());
}

void WuerfelFenster::bildSpeichern() {
    // The picture as it is when the command is given, whatever turn follows.
    const QImage bild = ansicht_->bild();
    const QString start = ordner_.isEmpty() ? QDir::currentPath() : ordner_;
    const QString gewaehlt =
        dialoge_.dateiSpeichern(start, bildName_, QStringLiteral("PNG-Bild (*.png)"));
    if (gewaehlt.isEmpty()) {
        return; // cancelled: nothing is written
    }
    const QString pfad = mitEndungPng(gewaehlt);
    ordner_ = QFileInfo(pfad).absolutePath();
    if (!ersetzenErlaubt(dialoge_, windowTitle(), pfad)) {
        return;
    }
    if (!pngSpeichern(bild, pfad)) {
        dialoge_.meldung(Dialoge::Symbol::Kritisch, windowTitle(),
                         QStringLiteral("Das Bild konnte nicht gespeichert werden:\r\n") +
                             QDir::toNativeSeparators(pfad));
        return;
    }
    bildName_ = QFileInfo(pfad).fileName();
}

} // namespace tyvarin
