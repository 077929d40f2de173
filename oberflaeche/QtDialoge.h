/*
 * Declares the Qt-backed Dialoge, whose only state is the parent window every dialog it opens is
 * given.
 */
#pragma once

#include "oberflaeche/Dialoge.h"

class QWidget;

namespace tyvarin {

// The real dialogs: QMessageBox, QInputDialog and QFileDialog.
class QtDialoge final : public Dialoge {
public:
    // Only the pointer is stored; the window must outlive any dialog opened while it is set.
    void setElternfenster(QWidget* fenster) { fenster_ = fenster; }

    void meldung(Symbol symbol, const QString& titel, const QString& text) override;
    bool frage(const QString& titel, const QString& text) override;
    QString eingabe(const QString& aufforderung, const QString& titel,
                    const QString& vorgabe) override;
    QString dateiOeffnen(const QString& startOrdner, const QString& dateiName,
                         const QString& filter) override;
    QString dateiSpeichern(const QString& startOrdner, const QString& dateiName,
                           const QString& filter) override;
    bool drucken(QPrinter& drucker) override;
    int ausfuehren(QDialog& dialog) override;

private:
    // Null until setElternfenster, which makes the dialogs top-level windows.
    QWidget* fenster_ = nullptr;
};

} // namespace tyvarin
