/*
 * A Dialoge that shows nothing: messages are dropped, every question, input, file choice and print
 * answers no or empty, and any dialog run through ausfuehren is rejected at once.
 */
#pragma once

#include "oberflaeche/Dialoge.h"

#include <QDialog>

namespace tyvarin {

// Dialogs that show nothing: a message is acknowledged, every question cancelled.
class StilleDialoge final : public Dialoge {
public:
    void meldung(Symbol, const QString&, const QString&) override {}
    bool frage(const QString&, const QString&) override { return false; }
    QString eingabe(const QString&, const QString&, const QString&) override { return {}; }
    QString dateiOeffnen(const QString&, const QString&, const QString&) override { return {}; }
    QString dateiSpeichern(const QString&, const QString&, const QString&) override { return {}; }
    bool drucken(QPrinter&) override { return false; }
    // reject() sets the result to Rejected, which is returned.
    int ausfuehren(QDialog& dialog) override {
        dialog.reject();
        return dialog.result();
    }
};

} // namespace tyvarin
