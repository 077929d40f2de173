#include "bildausgabe/TafelBildSteuerung.h"

#include "bildausgabe/BildAngaben.h"
#include "bildausgabe/TafelBild.h"
#include "bildausgabe/TafelDruckbild.h"
#include "boards/Tafel.h"
#include "oberflaeche/BildSpeichern.h"
#include "oberflaeche/Dialoge.h"
#include "oberflaeche/Druckbild.h"
#include "oberflaeche/Texte.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPrinter>

#include <memory>

namespace tyvarin {

namespace {

// The board's picture for paper: a picture that fills the board (the bit pattern, the
// cycle graph) draws itself; everything else is drawn again from the board's record.
std::shared_ptr<const Druckbild> papierbild(const Tafel& tafel) {
    if (std::shared_ptr<const Druckbild> eigenes = tafel.druckbild()) {
        return eigenes;
    }
    return std::make_shared<const TafelDruckbild>(tafel.aufzeichnung());
}

} // namespace

TafelBildSteuerung::TafelBildSteuerung(Dialoge& dialoge, std::span<Tafel* const> tafeln,
                                       AktiveTafel aktive, QObject* parent)
    : QObject(parent), dialoge_(dialoge), aktive_(std::move(aktive)) {
    for (Tafel* tafel : tafeln) {
        QMenu* menue = kontextmenueAnlegen(*tafel);
        tafel->setContextMenuPolicy(Qt::CustomContextMenu);
        // popup() does not block: a running plot goes on drawing while it is open.
        connect(tafel, &QWidget::customContextMenuRequested, menue,
                [menue, tafel](const QPoint& stelle) { menue->popup(tafel->mapToGlobal(stelle)); });
    }
}

void TafelBildSteuerung::dateiEintragEinfuegen(QMenu* menue, QAction* vor) {
    auto* eintrag = new QAction(QStringLiteral("Tafel als Bild speichern…"), menue);
    eintrag->setObjectName(QStringLiteral("cmdTafelBild"));
    menue->insertAction(vor, eintrag);
    connect(eintrag, &QAction::triggered, this, [this] { speichern(aktive_()); });
}

QMenu* TafelBildSteuerung::kontextmenueAnlegen(Tafel& tafel) {
    auto* menue = new QMenu(&tafel);
    menue->setObjectName(QStringLiteral("tafelMenue"));
    connect(menue->addAction(QStringLiteral("Bild kopieren")), &QAction::triggered, this,
            [this, &tafel] { kopieren(tafel); });
    connect(menue->addAction(QStringLiteral("Bild speichern…")), &QAction::triggered, this,
            [this, &tafel] { speichern(tafel); });
    connect(menue->addAction(QStringLiteral("Drucken…")), &QAction::triggered, this,
            [this, &tafel] { drucken(tafel); });
    return menue;
}

void TafelBildSteuerung::kopieren(const Tafel& tafel) {
    bildKopieren(tafelBild(tafel));
}

void TafelBildSteuerung::speichern(const Tafel& tafel) {
    // The board as it is when the command is given, whatever is drawn meanwhile, drawn
    // anew at print resolution.
    const std::shared_ptr<const Druckbild> bild = papierbild(tafel);
    druckbildSpeichernDialog(dialoge_, *bild, QStringLiteral("Bild speichern"),
                             alsQString(vorgeschlagenerDateiName(tafel.letzterGraphikLauf())),
                             &ordner_);
}

void TafelBildSteuerung::drucken(const Tafel& tafel) {
    // Kept while the dialog is open, whatever the board shows meanwhile.
    const std::shared_ptr<const Druckbild> bild = papierbild(tafel);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Tyvarin"));
    if (!dialoge_.drucken(drucker)) {
        return;
    }
    QPainter maler;
    if (!maler.begin(&drucker)) {
        dialoge_.meldung(Dialoge::Symbol::Kritisch, QStringLiteral("Drucken"),
                         QStringLiteral("Der Drucker ist nicht bereit."));
        return;
    }
    // The same drawing as a saved picture, at the printer's resolution.
    druckbildSeite(maler, drucker, *bild);
    maler.end();
}

} // namespace tyvarin
