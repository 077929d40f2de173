/*
 * Connects the main window's fields to the cube window. oeffnen creates the window once, wires its
 * two signals and fills it at once through neuBerechnen. neuBerechnen stores what it read in
 * gelesen_ and familie_, computes the triples and hands them to the window. ebenenZeigen later
 * works from these stored values, so the planes match the points shown even after the fields
 * change. Both handlers find the window through the Werkzeugfenster and return quietly when there
 * is none.
 */
#include "wuerfel/WuerfelSteuerung.h"

#include "generator/FeldLesen.h"
#include "generatorwahl/GeneratorWahl.h"
#include "oberflaeche/Werkzeugfenster.h"
#include "settings/Grenzen.h"
#include "settings/ZahlText.h"
#include "wuerfel/WuerfelEbenen.h"
#include "wuerfel/WuerfelFenster.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <utility>

namespace tyvarin {

WuerfelSteuerung::WuerfelSteuerung(QWidget& hauptfenster, Dialoge& dialoge, Fenster felder)
    : QObject(&hauptfenster), hauptfenster_(hauptfenster), dialoge_(dialoge),
      felder_(std::move(felder)), platz_(new Werkzeugfenster(hauptfenster)) {
    setObjectName(QStringLiteral("wuerfelSteuerung"));
}

WuerfelSteuerung::~WuerfelSteuerung() = default;

QAction* WuerfelSteuerung::eintragAnlegen(QMenu& menue) {
    QAction* eintrag = menue.addAction(QStringLiteral("Würfel drehen (3D)"));
    eintrag->setObjectName(QStringLiteral("cmdWuerfel"));
    connect(eintrag, &QAction::triggered, this, &WuerfelSteuerung::oeffnen);
    return eintrag;
}

void WuerfelSteuerung::oeffnen() {
    // An open window is only raised: its points and orientation stay and nothing is recomputed.
    if (platz_->nachVorn()) {
        return;
    }
    auto* neues = new WuerfelFenster(dialoge_, &hauptfenster_);
    connect(neues, &WuerfelFenster::neuBerechnenGeklickt, this, &WuerfelSteuerung::neuBerechnen);
    connect(neues, &WuerfelFenster::ebenenZeigenGeklickt, this, &WuerfelSteuerung::ebenenZeigen);
    // The window must be registered before neuBerechnen, which finds it through fenster();
    // otherwise it would get nullptr and leave the new window empty.
    platz_->aufnehmen(neues);
    neuBerechnen();
    neues->resize(600, 680);
    platz_->zeigen();
}

WuerfelFenster* WuerfelSteuerung::fenster() const {
    return platz_->fenster<WuerfelFenster>();
}

GraphikLauf WuerfelSteuerung::eingabenLesen() const {
    const auto lies = [](const QString& text) { return text.toStdString(); };
    GraphikLauf t;
    t.linear = felder_.generator.linear();
    // The generator by the rule of the runs, exact where it is whole; the fields stay.
    const GelesenerGenerator g = felder_.generator.gelesen();
    t.a = g.werte.a;
    t.b = g.werte.b;
    t.M = g.werte.M;
    // A linear run starts from the start value and gets ganz; any other run starts from the seed,
    // with ganz left empty.
    t.startwert = t.linear ? g.werte.start : g.saat;
    t.ganz = t.linear ? g.ganz() : std::nullopt;
    t.n = ZahlLesen(lies(felder_.anzahl()));
    const std::array<QString, 6> grenzen = felder_.grenzen();
    // The six texts are a min/max pair per axis, so axis 1 (y) reads entries 2 and 3; the
    // corrected pair is stored while the fields keep their text.
    for (std::size_t achse = 0; achse < 3; ++achse) {
        const AchsenGrenzen gr = grenzenKorrigieren(ZahlLesen(lies(grenzen[2 * achse])),
                                                    ZahlLesen(lies(grenzen[2 * achse + 1])));
        t.grenzen[2 * achse] = gr.unten.wert();
        t.grenzen[2 * achse + 1] = gr.oben.wert();
    }
    return t;
}

void WuerfelSteuerung::neuBerechnen() {
    WuerfelFenster* f = fenster();
    if (f == nullptr) {
        return;
    }
    const GeneratorWahl& wahl = f->generatorWahl();
    if (!wahl.ausDenFeldern() && !wahl.einstellung()) {
        // Returning early also keeps gelesen_ and familie_, so "Ebenen zeigen" still matches the
        // points shown.
        return; // the chooser names what is wrong; the points shown stay
    }
    gelesen_ = eingabenLesen();
    // Reassigned on every computation, so ebenenZeigen follows the chooser's state at the time
    // these points were made.
    familie_ = wahl.einstellung();
    if (familie_) {
        // The wait cursor covers only the computation; each set is matched by a restore before the
        // window is updated.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Tripel tripel = tripelAusFamilie(*familie_, gelesen_.n, gelesen_.grenzen);
        QApplication::restoreOverrideCursor();
        f->setTripel(
            std::move(tripel),
            QString::fromUtf8(familie_->familie->deutscherName.data(),
                              static_cast<qsizetype>(familie_->familie->deutscherName.size())));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Tripel tripel = tripelErzeugen(gelesen_);
    QApplication::restoreOverrideCursor();
    f->setTripel(std::move(tripel));
    // The fields stay as they are; what the list would correct is named below the view.
    if (gelesen_.linear) {
        // The correction sentence is written after setTripel, because setTripel clears the plane
        // line.
        const std::string satz = felder_.generator.gelesen().korrekturSatz();
        if (!satz.empty()) {
            f->ebenenMelden(QString::fromStdString(satz));
        }
    }
}

void WuerfelSteuerung::ebenenZeigen() {
    WuerfelFenster* f = fenster();
    if (f == nullptr) {
        return;
    }
    // The planes of the points shown: the settings read with them, not the fields now.
    const WuerfelEbenen ebenen = familie_ ? familienEbenen(*familie_) : wuerfelEbenen(gelesen_);
    const QString text = QString::fromStdString(ebenen.text);
    // With a c the view turns and shows the text; without one, including every family, only the
    // text is shown.
    if (ebenen.c) {
        f->ebenenZeigen(*ebenen.c, text);
    } else {
        f->ebenenMelden(text);
    }
}

} // namespace tyvarin
