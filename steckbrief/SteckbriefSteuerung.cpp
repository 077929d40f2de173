/*
 * Adds the menu entry for the PDF profile and builds the profile from the main window's generator
 * fields. eintragEinfuegen connects the entry to erstellen. erstellen reads the fields by the
 * common rule, asks for a file name, confirms any replacing, computes the profile under a wait
 * cursor and writes the PDF, reporting failures in dialogs. ordner_ keeps the last folder chosen
 * and offers it on the next call.
 */
#include "steckbrief/SteckbriefSteuerung.h"

#include "oberflaeche/DateiErsetzen.h"
#include "oberflaeche/Dialoge.h"
#include "oberflaeche/Druckbild.h"
#include "oberflaeche/Texte.h"
#include "steckbrief/SteckbriefSeite.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

#include <utility>

namespace tyvarin {

namespace {

const QString titel = QStringLiteral("Steckbrief als PDF");

// The file name offered: "Steckbrief RANDU.pdf", or without a name "Steckbrief.pdf".
QString vorschlag(const std::string& name) {
    if (name.empty()) {
        return QStringLiteral("Steckbrief.pdf");
    }
    return QStringLiteral("Steckbrief ") + alsQString(name) + QStringLiteral(".pdf");
}

} // namespace

// The main window is the QObject parent, so the controller is deleted together with it.
SteckbriefSteuerung::SteckbriefSteuerung(QWidget& hauptfenster, Dialoge& dialoge,
                                         GeneratorFelder felder, QString version)
    : QObject(&hauptfenster), dialoge_(dialoge), felder_(std::move(felder)),
      version_(std::move(version)) {
    setObjectName(QStringLiteral("steckbriefSteuerung"));
}

QAction* SteckbriefSteuerung::eintragEinfuegen(QMenu& menue, QAction* vor) {
    // Owned by the menu, which deletes it.
    auto* eintrag = new QAction(QStringLiteral("Steckbrief als PDF…"), &menue);
    eintrag->setObjectName(QStringLiteral("cmdSteckbrief"));
    menue.insertAction(vor, eintrag);
    connect(eintrag, &QAction::triggered, this, &SteckbriefSteuerung::erstellen);
    return eintrag;
}

void SteckbriefSteuerung::erstellen() {
    const std::array<std::string, 4> texte = felder_.texte();
    const std::string saat = felder_.saatText();
    const SteckbriefGenerator gelesen =
        steckbriefGenerator({{texte[0], texte[1], texte[2], texte[3]}, saat, felder_.linear()});
    if (!gelesen.generator) {
        dialoge_.meldung(Dialoge::Symbol::Ausrufezeichen, titel, alsQString(gelesen.fehler));
        return;
    }
    // The first call starts in the working directory; later calls start in the folder last saved
    // to.
    const QString start = ordner_.isEmpty() ? QDir::currentPath() : ordner_;
    const QString gewaehlt = dialoge_.dateiSpeichern(start, vorschlag(gelesen.name),
                                                     QStringLiteral("PDF-Dokument (*.pdf)"));
    if (gewaehlt.isEmpty()) {
        return;
    }
    const QString pfad = mitEndung(gewaehlt, Bildformat::pdf);
    // The folder is remembered even when replacing is then declined.
    ordner_ = QFileInfo(pfad).absolutePath();
    if (!ersetzenErlaubt(dialoge_, titel, pfad)) {
        return;
    }
    // The classroom battery takes about a second: the cursor says the window is busy.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Steckbrief steckbrief = steckbriefRechnen(*gelesen.generator, gelesen.name);
    steckbrief.korrektur = gelesen.korrektur;
    const QByteArray pdf = steckbriefPdf(steckbrief, steckbriefFuss(version_));
    // Restored before any dialog, so a message box never shows the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (pdf.isEmpty() || !dateiErsetzen(pfad, pdf)) {
        dialoge_.meldung(Dialoge::Symbol::Kritisch, titel,
                         QStringLiteral("Der Steckbrief konnte nicht gespeichert werden:\r\n") +
                             QDir::toNativeSeparators(pfad));
    }
}

} // namespace tyvarin
