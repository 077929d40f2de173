/*
 * Wraps Qt's standard dialogs, each opened modally with fenster_ as its parent, behind the methods
 * of QtDialoge. The message box turns the program's CR-based line ends into LF and shows the text
 * as plain text; the input, file and print dialogs pass their results straight back, with
 * cancellation seen as an empty string or false.
 */
#include "app/QtDialoge.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace tyvarin {

void QtDialoge::meldung(Symbol symbol, const QString& titel, const QString& text) {
    // Any symbol other than the two checked shows as information.
    QMessageBox::Icon icon = QMessageBox::Information;
    if (symbol == Symbol::Ausrufezeichen) {
        icon = QMessageBox::Warning;
    } else if (symbol == Symbol::Kritisch) {
        icon = QMessageBox::Critical;
    }
    // The texts carry CR LF (and once LF CR) line ends; the box wants plain LF.
    QString anzeige = text;
    // Order matters: CR LF first, then LF CR, then a lone CR, so that neither pair turns into two
    // line breaks.
    anzeige.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    anzeige.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    anzeige.replace(QChar('\r'), QChar('\n'));
    QMessageBox box(icon, titel, anzeige, QMessageBox::Ok, fenster_);
    // Plain text keeps a text that looks like markup from being rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QtDialoge::eingabe(const QString& aufforderung, const QString& titel,
                           const QString& vorgabe) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(fenster_, titel, aufforderung, QLineEdit::Normal, vorgabe, &ok);
    // Cancel returns an empty QString, the same as an accepted empty entry.
    return ok ? text : QString();
}

QString QtDialoge::dateiOeffnen(const QString& startOrdner, const QString& dateiName,
                                const QString& filter) {
    // The start path is the folder joined with the file name, so the dialog opens in that folder
    // with the name preset; it returns an empty string when cancelled.
    return QFileDialog::getOpenFileName(fenster_, QString(), QDir(startOrdner).filePath(dateiName),
                                        filter);
}

QString QtDialoge::dateiSpeichern(const QString& startOrdner, const QString& dateiName,
                                  const QString& filter) {
    return QFileDialog::getSaveFileName(fenster_, QString(), QDir(startOrdner).filePath(dateiName),
                                        filter);
}

bool QtDialoge::drucken(QPrinter& drucker) {
    QPrintDialog dialog(&drucker, fenster_);
    // True only when the user accepts; the printer then holds the chosen settings.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tyvarin
