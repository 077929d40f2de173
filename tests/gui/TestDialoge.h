#pragma once

#include "oberflaeche/Dialoge.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTest>

#include <deque>
#include <functional>
#include <vector>

namespace tyvarin::test {

// Dialogs that record what the window shows and answer from a queue. A message
// box is expected only when the test has announced it; anything else fails.
class TestDialoge final : public Dialoge {
public:
    struct Meldung {
        Symbol symbol;
        QString titel;
        QString text;
    };

    std::vector<Meldung> meldungen;
    std::deque<QString> eingaben;     // answers to text-input dialogs
    QStringList eingabeVorgaben;      // the default text of every text-input dialog
    std::deque<bool> antworten;       // answers to questions; none left fails
    QStringList fragen;               // the text of every question
    std::deque<QString> dateinamen;   // answers to file dialogs
    QStringList startOrdner;          // start folder of every file dialog
    QStringList vorgabeNamen;         // the name field of every file dialog
    QStringList filter;               // the type filter of every file dialog
    std::function<void()> beiMeldung; // runs while a message box is open
    int druckDialoge = 0;             // print dialogs shown
    // Answers a print dialog: sets the printer up and says whether to print; without
    // it the dialog is cancelled.
    std::function<bool(QPrinter&)> druckAntwort;
    // Answers to a subsystem's dialog: each gets the dialog, reads and fills it as a user
    // would and closes it (accept or reject); none left: the dialog is cancelled.
    std::deque<std::function<void(QDialog&)>> dialogAntworten;
    QStringList dialogNamen; // the objectName of every such dialog shown
    bool meldungenErlaubt = false;

    void meldung(Symbol symbol, const QString& titel, const QString& text) override {
        if (!meldungenErlaubt) {
            QTest::qFail(qPrintable(QStringLiteral("unerwartete Meldung: ") + text), __FILE__,
                         __LINE__);
        }
        meldungen.push_back({symbol, titel, text});
        if (beiMeldung) {
            beiMeldung();
        }
    }
    bool frage(const QString&, const QString& text) override {
        fragen << text;
        if (antworten.empty()) {
            QTest::qFail(qPrintable(QStringLiteral("unerwartete Frage: ") + text), __FILE__,
                         __LINE__);
            return false;
        }
        const bool a = antworten.front();
        antworten.pop_front();
        return a;
    }
    QString eingabe(const QString&, const QString&, const QString& vorgabe) override {
        eingabeVorgaben << vorgabe;
        return naechste(eingaben);
    }
    QString dateiOeffnen(const QString& ordner, const QString& name, const QString& f) override {
        startOrdner << ordner;
        vorgabeNamen << name;
        filter << f;
        return naechste(dateinamen);
    }
    QString dateiSpeichern(const QString& ordner, const QString& name, const QString& f) override {
        return dateiOeffnen(ordner, name, f);
    }
    bool drucken(QPrinter& drucker) override {
        ++druckDialoge;
        return druckAntwort && druckAntwort(drucker);
    }
    int ausfuehren(QDialog& dialog) override {
        dialogNamen << dialog.objectName();
        if (dialogAntworten.empty()) {
            dialog.reject();
        } else {
            const std::function<void(QDialog&)> antwort = std::move(dialogAntworten.front());
            dialogAntworten.pop_front();
            antwort(dialog);
        }
        return dialog.result();
    }

private:
    static QString naechste(std::deque<QString>& queue) {
        if (queue.empty()) {
            return {};
        }
        QString a = queue.front();
        queue.pop_front();
        return a;
    }
};

} // namespace tyvarin::test
