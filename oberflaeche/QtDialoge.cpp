/*
 * Implements Dialoge with Qt's standard modal dialogs, each parented to fenster_ (none until
 * setElternfenster) and each blocking in its own exec loop until it closes.
 */
#include "oberflaeche/QtDialoge.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

namespace tyvarin {

namespace {

// The texts carry CR LF (and once LF CR) line ends; the box wants plain LF.
QString fuerBox(QString text) {
    // Order matters: CR LF goes first, then LF CR, then a lone CR; replacing lone CRs first would
    // turn "\r\n" into "\n\n", an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

} // namespace

void QtDialoge::meldung(Symbol symbol, const QString& titel, const QString& text) {
    // Any symbol but Ausrufezeichen and Kritisch shows the information icon.
    QMessageBox::Icon icon = QMessageBox::Information;
    if (symbol == Symbol::Ausrufezeichen) {
        icon = QMessageBox::Warning;
    } else if (symbol == Symbol::Kritisch) {
        icon = QMessageBox::Critical;
    }
    QMessageBox box(icon, titel, fuerBox(text), QMessageBox::Ok, fenster_);
    // Plain text, so a path or message containing '<' is not taken for rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialoge::frage(const QString& titel, const QString& text) {
    QMessageBox box(QMessageBox::Question, titel, fuerBox(text), QMessageBox::Yes | QMessageBox::No,
                    fenster_);
    box.setTextFormat(Qt::PlainText);
    // No is the default, so pressing Enter never says yes by accident.
    box.setDefaultButton(QMessageBox::No);
    // The & gives the buttons the mnemonics J and N.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    return box.exec() == QMessageBox::Yes;
}

QString QtDialoge::eingabe(const QString& aufforderung, const QString& titel,
                           const QString& vorgabe) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(fenster_, titel, aufforderung, QLineEdit::Normal, vorgabe, &ok);
    // Cancel gives an empty text, and so does an accepted empty input; callers cannot tell the two
    // apart.
    return ok ? text : QString();
}

QString QtDialoge::dateiOeffnen(const QString& startOrdner, const QString& dateiName,
                                const QString& filter) {
    // Folder and name are joined into one start path; QDir::filePath returns an absolute name
    // unchanged.
    return QFileDialog::getOpenFileName(fenster_, QString(), QDir(startOrdner).filePath(dateiName),
                                        filter);
}

QString QtDialoge::dateiSpeichern(const QString& startOrdner, const QString& dateiName,
                                  const QString& filter) {
    // The window asks itself, about the name it really writes to.
    return QFileDialog::getSaveFileName(fenster_, QString(), QDir(startOrdner).filePath(dateiName),
                                        filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

bool QtDialoge::drucken(QPrinter& drucker) {
    QPrintDialog dialog(&drucker, fenster_);
    return dialog.exec() == QDialog::Accepted;
}

int QtDialoge::ausfuehren(QDialog& dialog) {
    // The dialog's own exec result is passed on unchanged.
    return dialog.exec();
}

} // namespace tyvarin
