#include "wuerfel/WuerfelSteuerung.h"

#include "settings/Grenzen.h"
#include "settings/ZahlText.h"
#include "wuerfel/WuerfelEbenen.h"
#include "wuerfel/WuerfelFenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>

#include <string>

namespace tyvarin {

WuerfelSteuerung::WuerfelSteuerung(QWidget& hauptfenster, Dialoge& dialoge)
    : QObject(&hauptfenster), hauptfenster_(hauptfenster), dialoge_(dialoge) {
    setObjectName(QStringLiteral("wuerfelSteuerung"));
    hauptfenster_.installEventFilter(this);
}

WuerfelSteuerung::~WuerfelSteuerung() = default;

QAction* WuerfelSteuerung::eintragAnlegen(QMenu& menue) {
    QAction* eintrag = menue.addAction(QStringLiteral("Würfel drehen (3D)"));
    eintrag->setObjectName(QStringLiteral("cmdWuerfel"));
    connect(eintrag, &QAction::triggered, this, &WuerfelSteuerung::oeffnen);
    return eintrag;
}

void WuerfelSteuerung::oeffnen() {
    if (fenster_) {
        fenster_->raise();
        fenster_->activateWindow();
        return;
    }
    // A window of its own, but the main window's child: it stays in front of it
    // and goes with it.
    fenster_ = new WuerfelFenster(dialoge_, &hauptfenster_);
    connect(fenster_, &WuerfelFenster::neuBerechnenGeklickt, this, &WuerfelSteuerung::neuBerechnen);
    connect(fenster_, &WuerfelFenster::ebenenZeigenGeklickt, this, &WuerfelSteuerung::ebenenZeigen);
    neuBerechnen();
    fenster_->resize(600, 680);
    fenster_->show();
    fenster_->activateWindow();
}

WuerfelFenster* WuerfelSteuerung::fenster() const {
    return fenster_;
}

bool WuerfelSteuerung::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &hauptfenster_ && ereignis->type() == QEvent::Close && fenster_) {
        fenster_->close();
    }
    return QObject::eventFilter(objekt, ereignis);
}

QString WuerfelSteuerung::feldText(const char* name) const {
    const auto* feld = hauptfenster_.findChild<const QLineEdit*>(QLatin1String(name));
    return feld ? feld->text() : QString();
}

GraphikLauf WuerfelSteuerung::eingabenLesen() const {
    auto lies = [this](const char* name) { return ZahlLesen(feldText(name).toStdString()); };
    const auto* linear =
        hauptfenster_.findChild<const QAbstractButton*>(QStringLiteral("Option3_1"));
    GraphikLauf t;
    t.linear = linear == nullptr || linear->isChecked();
    // The graphics command's reader corrects these values; here they are only read.
    t.a = nichtNegativKorrigieren(lies("Text1_0")).wert.wert();
    t.b = nichtNegativKorrigieren(lies("Text1_1")).wert.wert();
    t.M = modulKorrigieren(lies("Text1_2")).wert.wert();
    t.startwert = lies(t.linear ? "Text1_3" : "Text1_4");
    t.n = lies("txtN");
    for (int achse = 0; achse < 3; ++achse) {
        const std::string unten = "txtGrenze_" + std::to_string(2 * achse);
        const std::string oben = "txtGrenze_" + std::to_string(2 * achse + 1);
        const AchsenGrenzen g = grenzenKorrigieren(lies(unten.c_str()), lies(oben.c_str()));
        t.grenzen[static_cast<std::size_t>(2 * achse)] = g.unten.wert();
        t.grenzen[static_cast<std::size_t>(2 * achse + 1)] = g.oben.wert();
    }
    return t;
}

void WuerfelSteuerung::neuBerechnen() {
    if (!fenster_) {
        return;
    }
    gelesen_ = eingabenLesen();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Tripel tripel = tripelErzeugen(gelesen_);
    QApplication::restoreOverrideCursor();
    fenster_->setTripel(std::move(tripel));
}

void WuerfelSteuerung::ebenenZeigen() {
    if (!fenster_) {
        return;
    }
    // The planes of the points shown: the settings read with them, not the fields now.
    const WuerfelEbenen ebenen = wuerfelEbenen(gelesen_);
    const QString text = QString::fromStdString(ebenen.text);
    if (ebenen.c) {
        fenster_->ebenenZeigen(*ebenen.c, text);
    } else {
        fenster_->ebenenMelden(text);
    }
}

} // namespace tyvarin
