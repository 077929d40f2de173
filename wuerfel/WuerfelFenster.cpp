/*
 * Builds the tool window around a WuerfelAnsicht and feeds it. setTripel replaces the points and
 * the captions, ebenenZeigen and ebenenMelden write the plane line, and ebenenZeigen also turns
 * the view. The buttons and the generator chooser only emit signals; the controller computes and
 * calls back into these methods. The context menu copies the view's picture, or saves a
 * WuerfelDruckbild built from the view's current points, orientation and zoom plus the three
 * caption lines.
 */
#include "wuerfel/WuerfelFenster.h"

#include "generatorwahl/GeneratorWahl.h"
#include "oberflaeche/BildSpeichern.h"
#include "oberflaeche/Druckbild.h"
#include "oberflaeche/Texte.h"
#include "wuerfel/WuerfelAnsicht.h"
#include "wuerfel/WuerfelDruckbild.h"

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
    // Closing deletes the window, and with it the view, the labels and the chooser it owns.
    setAttribute(Qt::WA_DeleteOnClose);

    generatorWahl_ = new GeneratorWahl(this);
    // A valid family is shown at once; while its values are wrong the points stay.
    connect(generatorWahl_, &GeneratorWahl::geaendert, this, [this] {
        // The same test is repeated in the controller; when it fails nothing is emitted, so the
        // old points stay on screen.
        if (generatorWahl_->ausDenFeldern() || generatorWahl_->einstellung()) {
            emit neuBerechnenGeklickt();
        }
    });
    ansicht_ = new WuerfelAnsicht(this);
    ansicht_->setObjectName(QStringLiteral("picWuerfel"));
    ansicht_->setAccessibleName(QStringLiteral("Würfel"));
    ansicht_->setAccessibleDescription(
        QStringLiteral("Ziehen dreht den Würfel, das Mausrad zoomt, die Pfeiltasten drehen in "
                       "Schritten, 0 zeigt die Startansicht"));
    // The view then emits customContextMenuRequested with a position in its own coordinates, which
    // kontextmenueZeigen maps to the screen.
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
    spalte->addWidget(generatorWahl_);
    // Stretch factor 1: the view takes all extra height, while labels and buttons keep their
    // natural size.
    spalte->addWidget(ansicht_, 1);
    spalte->addWidget(lblPunkte);
    spalte->addWidget(lblEbenen);
    spalte->addLayout(knoepfe);
    // Focus goes to the view so that the arrow keys and "0" work without a click first.
    ansicht_->setFocus();
}

WuerfelFenster::~WuerfelFenster() = default;

void WuerfelFenster::setTripel(Tripel tripel, const QString& generator) {
    // trimmed drops any whitespace around the formatted numbers, so the sentence has single
    // spaces.
    const auto anzahl = static_cast<double>(tripel.punkte.size());
    const QString punkte =
        QStringLiteral("%1 von %2 Tripeln im Teilquader")
            .arg(zahlText(anzahl).trimmed(), zahlText(tripel.getestet).trimmed());
    // With no generator name the line is just the count, e.g. "5 von 10 Tripeln im Teilquader";
    // otherwise it is prefixed with "name: ".
    lblPunkte->setText(generator.isEmpty() ? punkte : generator + QStringLiteral(": ") + punkte);
    // Cleared before the points change so that no plane line describes points no longer shown; the
    // controller may write a correction line right after.
    lblEbenen->clear();
    ansicht_->setPunkte(std::move(tripel.punkte));
}

void WuerfelFenster::ebenenZeigen(Vektor3 c, const QString& text) {
    lblEbenen->setText(text);
    // drehungZuEbenen works from the current orientation, and drehenZu animates the turn to the
    // result.
    ansicht_->drehenZu(drehungZuEbenen(ansicht_->drehung(), c));
}

void WuerfelFenster::ebenenMelden(const QString& text) {
    lblEbenen->setText(text);
}

void WuerfelFenster::kontextmenueZeigen(const QPoint& position) {
    QMenu menue(this);
    menue.addAction(QStringLiteral("Bild kopieren"), this, &WuerfelFenster::bildKopieren);
    menue.addAction(QStringLiteral("Bild speichern…"), this, &WuerfelFenster::bildSpeichern);
    // exec blocks until an entry is chosen or the menu is dismissed, so the menu can live on the
    // stack.
    menue.exec(ansicht_->mapToGlobal(position));
}

void WuerfelFenster::bildKopieren() {
    tyvarin::bildKopieren(ansicht_->bild());
}

WuerfelDruckbild WuerfelFenster::druckbild() const {
    // The axis key, the point line and the plane line; empty ones, such as a cleared plane line,
    // are removed by the WuerfelDruckbild constructor.
    return WuerfelDruckbild(ansicht_->punkte(), ansicht_->drehung(), ansicht_->zoom(),
                            {wuerfelAchsenZeile(), lblPunkte->text(), lblEbenen->text()});
}

void WuerfelFenster::bildSpeichern() {
    // The picture as it is when the command is given, whatever turn follows.
    const QString pfad =
        druckbildSpeichernDialog(dialoge_, druckbild(), windowTitle(), bildName_, &bildOrdner_);
    // An empty path means the dialog was cancelled; only a saved name is offered next time.
    if (!pfad.isEmpty()) {
        bildName_ = QFileInfo(pfad).fileName();
    }
}

} // namespace tyvarin
