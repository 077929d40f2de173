#include "bildausgabe/TafelBildSteuerung.h"

#include "bildausgabe/BildAngaben.h"
#include "bildausgabe/TafelBild.h"
#include "boards/Tafel.h"
#include "oberflaeche/Dialoge.h"
#include "oberflaeche/Druckbild.h"
#include "oberflaeche/Texte.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPrinter>

namespace tyvarin {

TafelBildSteuerung::TafelBildSteuerung(Dialoge& dialoge, std::span<Tafel* const> tafeln,
                                       AktiveTafel aktive, QObject* parent)
    : QObject(parent), dialoge_(dialoge), aktive_(std::move(aktive)), bildSpeichern_(dialoge) {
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
    if (const std::shared_ptr<const Druckbild> druckbild = tafel.druckbild()) {
        // A picture that draws itself anew: print resolution, SVG or PDF.
        druckbildSpeichernDialog(dialoge_, *druckbild, QStringLiteral("Bild speichern"),
                                 alsQString(vorgeschlagenerDateiName(tafel.letzterGraphikLauf())),
                                 &druckbildOrdner_);
        return;
    }
    // The picture as it is when the command is given, whatever is drawn meanwhile.
    const QImage bild = tafelBild(tafel);
    bildSpeichern_.speichern(bild, QStringLiteral("Bild speichern"),
                             alsQString(vorgeschlagenerDateiName(tafel.letzterGraphikLauf())));
}

void TafelBildSteuerung::drucken(const Tafel& tafel) {
    const QImage bild = tafelBild(tafel);
    const QString unterschrift = tafelUnterschrift(tafel);
    // Kept while the dialog is open, whatever the board shows meanwhile.
    const std::shared_ptr<const Druckbild> druckbild = tafel.druckbild();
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
    if (druckbild) {
        druckbildSeite(maler, drucker, *druckbild);
        return;
    }
    druckseiteMalen(maler, drucker.pageLayout().paintRectPixels(drucker.resolution()), bild,
                    unterschrift);
    maler.end();
}

} // namespace tyvarin
