/*
 * Connects the picture commands to the window and the board. Each command reads the window only
 * through the Fenster callbacks and begins a report on the active board. It then either prints why
 * it cannot draw or passes a drawing closure to zeigen, which paints it on the board and stores it
 * as a BilderDruckbild, so printing repaints the same closure. The family window is built on first
 * use. Its Zeichnen button follows gesperrt_ through zeichnenKnopfAnpassen, like the menu entries.
 */
#include "bilder/BilderSteuerung.h"

#include "analyse/Berichte.h"
#include "bilder/BildText.h"
#include "bilder/BilderZeichnung.h"
#include "bilder/Bitmuster.h"
#include "bilder/Zyklusgraph.h"
#include "boards/Tafel.h"
#include "generator/FeldLesen.h"
#include "generatorwahl/FamilienBeispiele.h"
#include "generatorwahl/GeneratorWahl.h"
#include "settings/ZahlText.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace tyvarin {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Draws the picture on the board and leaves it there to draw itself anew for paper.
void zeigen(Tafel& tafel, BildZeichnen zeichnen) {
    {
        // The TafelFlaeche lives only for this block: its destructor gives the board back its pen
        // width before the print picture is set.
        TafelFlaeche flaeche(tafel);
        zeichnen(flaeche);
    }
    // The closure moves into the print picture together with the board's size, font and drawing
    // colour as they are now.
    tafel.setDruckbild(std::make_shared<BilderDruckbild>(std::move(zeichnen), tafel.size(),
                                                         tafel.font(), tafel.zeichenfarbe()));
}

} // namespace

BilderSteuerung::BilderSteuerung(QMenu& menue, Fenster fenster, QObject* parent)
    : QObject(parent), fenster_(std::move(fenster)) {
    const auto eintrag = [&](const QString& titel, const char* name, void (BilderSteuerung::*f)()) {
        QAction* a = menue.addAction(titel);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    // The order here is the index order of the accessors: Bitmuster, Zyklusgraph, family.
    eintraege_ = {
        eintrag(QStringLiteral("Bitmuster"), "cmdBitmuster", &BilderSteuerung::bitmuster),
        eintrag(QStringLiteral("Zyklusgraph"), "cmdZyklusgraph", &BilderSteuerung::zyklusgraph),
        eintrag(QStringLiteral("Zyklusgraph einer Familie…"), "cmdZyklusgraphFamilie",
                &BilderSteuerung::familienWahlZeigen),
    };
}

void BilderSteuerung::setGesperrt(bool gesperrt) {
    gesperrt_ = gesperrt;
    for (QAction* a : eintraege_) {
        a->setEnabled(!gesperrt);
    }
    // The family window's button follows the lock too.
    zeichnenKnopfAnpassen();
}

std::optional<GanzGenerator> BilderSteuerung::generatorLesen(Tafel& tafel) {
    const std::array<QString, 4> q = fenster_.texte();
    const std::array<std::string, 4> t{q[0].toStdString(), q[1].toStdString(), q[2].toStdString(),
                                       q[3].toStdString()};
    const GelesenerGenerator gelesen = generatorFelderLesen({{t[0], t[1], t[2], t[3]}, {}, true});
    if (!gelesen.ganz()) {
        tafel.drucke({text(gelesen.nichtGanzMeldung("die Bilder brauchen"))}, Zeilenende::ja);
    }
    // Set on every call, success or not, so no earlier command's correction is left behind for the
    // next picture.
    korrektur_ = gelesen.korrekturSatz();
    return gelesen.ganz();
}

void BilderSteuerung::bitmuster() {
    Tafel& tafel = fenster_.aktiveTafel();
    tafel.berichtBeginnen();
    if (!fenster_.linear()) {
        const std::string saatText = fenster_.saat().toStdString();
        // The seed goes into the header as typed and, parsed, into the sequence; the built-in
        // generator has no correction to show.
        const double saat = ZahlLesen(saatText);
        // Each closure captures its data by value, since the print picture runs it again after
        // this call has returned.
        zeigen(tafel, bitmusterBild(
                          internZeile(saatText), {},
                          [saat](std::size_t schritte) { return bitFolgeIntern(saat, schritte); },
                          internBitsZeile));
        return;
    }
    if (const std::optional<GanzGenerator> g = generatorLesen(tafel)) {
        zeigen(tafel, bitmusterBild(
                          generatorZeile(*g), korrektur_,
                          [g = *g](std::size_t schritte) { return bitFolgeLinear(g, schritte); },
                          bitPeriodenZeile(*g)));
    }
}

void BilderSteuerung::zyklusgraph() {
    Tafel& tafel = fenster_.aktiveTafel();
    tafel.berichtBeginnen();
    if (!fenster_.linear()) {
        tafel.drucke({text(std::string(nurLinear))}, Zeilenende::ja);
        return;
    }
    const std::optional<GanzGenerator> g = generatorLesen(tafel);
    if (!g) {
        return;
    }
    // Above zyklusGrenze the graph is not built; the board shows the generator, any correction and
    // the reason as text instead.
    if (g->M > zyklusGrenze) {
        tafel.drucke({text("Zyklusgraph: " + generatorZeile(*g))}, Zeilenende::ja);
        if (!korrektur_.empty()) {
            tafel.drucke({text(korrektur_)}, Zeilenende::ja);
        }
        tafel.drucke({text(zyklusZuGross())}, Zeilenende::ja);
        return;
    }
    zeigen(tafel,
           zyklusgraphBild(zyklusGraph(*g), "Zyklusgraph: " + generatorZeile(*g), korrektur_));
}

void BilderSteuerung::familienWahlZeigen() {
    // Built once and reused; later calls only show and raise it.
    if (wahlFenster_ == nullptr) {
        familienWahlAnlegen();
    }
    wahlFenster_->show();
    wahlFenster_->raise();
    wahlFenster_->activateWindow();
}

void BilderSteuerung::familienWahlAnlegen() {
    // Non-modal, and owned by the parent if that parent is a widget.
    auto* fenster = new QDialog(qobject_cast<QWidget*>(parent()));
    fenster->setObjectName(QStringLiteral("ZyklusgraphFamilie"));
    fenster->setWindowTitle(QStringLiteral("Zyklusgraph einer Familie"));
    fenster->setModal(false);
    // Only state spaces the board can draw node by node; the others are greyed out
    // or, where their parameters are too large, refused with the reason.
    wahl_ = new GeneratorWahl(
        fenster, {[](const familien::Einstellung& e) {
                      return familien::kleinerZustandsraum(e, zyklusGrenze).grund;
                  },
                  [](const familien::Familie& f) { return familien::kannKleinSein(f); }});
    cmdZeichnen_ = new QPushButton(QStringLiteral("&Zeichnen"), fenster);
    cmdZeichnen_->setObjectName(QStringLiteral("cmdZyklusZeichnen"));
    cmdZeichnen_->setAccessibleName(QStringLiteral("Zyklusgraph zeichnen"));
    cmdZeichnen_->setDefault(true);
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), fenster);
    schliessen->setObjectName(QStringLiteral("cmdSchliessen"));
    schliessen->setAccessibleName(QStringLiteral("Schließen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(cmdZeichnen_);
    knoepfe->addWidget(schliessen);
    auto* spalte = new QVBoxLayout(fenster);
    spalte->addWidget(wahl_);
    spalte->addStretch();
    spalte->addLayout(knoepfe);
    // Any change in the chooser re-decides whether Zeichnen is enabled; the call at the end sets
    // its first state.
    connect(wahl_, &GeneratorWahl::geaendert, this, &BilderSteuerung::zeichnenKnopfAnpassen);
    connect(cmdZeichnen_, &QPushButton::clicked, this, &BilderSteuerung::familieZeichnen);
    connect(schliessen, &QPushButton::clicked, fenster, &QDialog::close);
    wahlFenster_ = fenster;
    zeichnenKnopfAnpassen();
}

void BilderSteuerung::zeichnenKnopfAnpassen() {
    if (cmdZeichnen_ != nullptr) {
        // Zeichnen needs the lock off and either the choice from the fields or a complete setting;
        // before the window exists there is no button to adjust.
        cmdZeichnen_->setEnabled(!gesperrt_ && (wahl_->ausDenFeldern() || wahl_->einstellung()));
    }
}

void BilderSteuerung::familieZeichnen() {
    // The same conditions as the button's state, checked again for calls that do not come through
    // it.
    if (gesperrt_ || wahl_ == nullptr) {
        return;
    }
    // The choice from the fields draws just as the menu command does, with all its checks.
    if (wahl_->ausDenFeldern()) {
        zyklusgraph();
        return;
    }
    const std::optional<familien::Einstellung> einstellung = wahl_->einstellung();
    if (!einstellung) {
        return;
    }
    // The small state space gives each state's successor and the start, which move into the graph;
    // this picture carries no correction line.
    familien::KleinerZustandsraum raum = familien::kleinerZustandsraum(*einstellung, zyklusGrenze);
    Tafel& tafel = fenster_.aktiveTafel();
    tafel.berichtBeginnen();
    zeigen(tafel,
           zyklusgraphBild(zyklusGraph(std::move(raum.nachfolger), raum.start),
                           "Zyklusgraph: " + std::string(einstellung->familie->deutscherName) +
                               ", " + einstellung->beschreibung(),
                           {}));
}

} // namespace tyvarin
