#pragma once

#include <QByteArray>
#include <QString>

class QDialog;
class QPrinter;

namespace tyvarin {

// Every modal dialog of the window goes through this interface, so that the
// handlers can be driven without blocking.
class Dialoge {
public:
    enum class Symbol { Information, Ausrufezeichen, Kritisch };

    virtual ~Dialoge() = default;

    // A message box with one OK button.
    virtual void meldung(Symbol symbol, const QString& titel, const QString& text) = 0;
    // A question with the buttons "Ja" and "Nein"; true for "Ja".
    virtual bool frage(const QString& titel, const QString& text) = 0;
    // A text-input dialog; an empty text when the user cancels.
    virtual QString eingabe(const QString& aufforderung, const QString& titel,
                            const QString& vorgabe) = 0;
    // File dialogs: the chosen full path, or an empty text when the user cancels.
    virtual QString dateiOeffnen(const QString& startOrdner, const QString& dateiName,
                                 const QString& filter) = 0;
    virtual QString dateiSpeichern(const QString& startOrdner, const QString& dateiName,
                                   const QString& filter) = 0;
    // The print dialog for the printer, which it sets up; false when the user cancels.
    virtual bool drucken(QPrinter& drucker) = 0;
    // A subsystem's own modal dialog, made and read by the caller: runs it until it
    // closes and returns its result (QDialog::Accepted or QDialog::Rejected).
    virtual int ausfuehren(QDialog& dialog) = 0;
};

// Whether a save may write to `pfad`: the file dialogs do not ask about overwriting,
// because a save appends its extension afterwards; this asks about the name really
// written. A folder of that name is not asked about: the save fails with its message.
bool ersetzenErlaubt(Dialoge& dialoge, const QString& titel, const QString& pfad);

// The save flow of a CSV file: the file dialog in `ordner` (the current folder while it
// is empty) with `vorschlag`, ".csv" added to a name without an ending, the question
// before replacing a file, the whole-or-nothing write and a message when it fails.
// `ordner` then keeps the folder written to.
void csvSpeichernDialog(Dialoge& dialoge, const QString& titel, const QString& vorschlag,
                        const QByteArray& bytes, QString& ordner);

} // namespace tyvarin
