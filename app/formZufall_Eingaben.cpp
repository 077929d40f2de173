// The settings reader and the handlers of the input fields.
#include "analyse/NurLinear.h"
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "boards/Tafel.h"
#include "generator/FeldNormalisierung.h"
#include "oberflaeche/Texte.h"
#include "settings/Grenzen.h"
#include "settings/Normalisierung.h"
#include "settings/ZahlText.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include <vector>

namespace tyvarin {

namespace {

void melden(Dialoge& dialoge, const std::vector<Meldung>& meldungen) {
    for (const Meldung& m : meldungen) {
        const Dialoge::Symbol symbol = m.symbol == MeldungsSymbol::Kritisch
                                           ? Dialoge::Symbol::Kritisch
                                           : Dialoge::Symbol::Ausrufezeichen;
        dialoge.meldung(symbol, alsQString(m.titel), alsQString(m.text));
    }
}

} // namespace

void formZufall::EingabenLesen() {
    state_.n = Zahl::doppelt(feldWert(txtN));

    const Korrigiert m = modulKorrigieren(feldWert(Text1[2]));
    state_.M = m.wert;
    if (m.ersetzt) {
        Text1[2]->setText(QStringLiteral("2"));
    }
    const Korrigiert b = nichtNegativKorrigieren(feldWert(Text1[1]));
    state_.b = b.wert;
    if (b.ersetzt) {
        Text1[1]->setText(QStringLiteral("0"));
    }
    const Korrigiert a = nichtNegativKorrigieren(feldWert(Text1[0]));
    state_.a = a.wert;
    if (a.ersetzt) {
        Text1[0]->setText(QStringLiteral("0"));
    }

    for (int k = 0; k < 3; ++k) {
        state_.i = Zahl::ganz16(static_cast<std::int16_t>(k));
        if (Option2[k]->isChecked()) {
            state_.punktStaerke = k + 1;
        }
    }
    state_.i = Zahl::ganz16(3);
    aktiveTafel().setStiftbreite(alsGanz16(state_.punktStaerke));

    // z, then x, then y. Setting a scroll bar to a new value runs its change
    // handler at once, which rewrites the limit text rounded to two decimals.
    for (const int j : {4, 0, 2}) {
        const AchsenGrenzen g =
            grenzenKorrigieren(feldWert(txtGrenze[j]), feldWert(txtGrenze[j + 1]));
        txtGrenze[j + 1]->setText(zahlText(g.oben));
        txtGrenze[j]->setText(zahlText(g.unten));
        vscGrenze[j]->setValue(alsGanz32((g.unten * Zahl::ganz16(100)).wert()));
        vscGrenze[j + 1]->setValue(alsGanz32((g.oben * Zahl::ganz16(100)).wert()));
        switch (j) {
        case 4:
            state_.grenze4 = g.unten;
            state_.grenze5 = g.oben;
            break;
        case 0:
            state_.grenze0 = g.unten;
            state_.grenze1 = g.oben;
            break;
        default:
            state_.grenze2 = g.unten;
            state_.grenze3 = g.oben.wert();
            break;
        }
    }
}

QChar formZufall::Text1_KeyPress(int, QChar taste) {
    if (taste.isDigit() && taste.unicode() < 128) {
        return taste;
    }
    if (taste == QChar(8)) {
        return taste;
    }
    if (taste == QChar(',') || taste == QChar('.')) {
        return QChar('.');
    }
    return {};
}

// A mend beyond the original fields: the limits take every character as before, but a
// typed "," (also the keypad's decimal key on a German keyboard) is meant as the
// decimal point; read as typed, "0,6" would silently be 0. A "," set or loaded
// otherwise still reads as specified.
QChar formZufall::txtGrenze_KeyPress(QChar taste) {
    return taste == QChar(',') ? QChar('.') : taste;
}

void formZufall::Text1_LostFocus(int index) {
    GeneratorFeldTexte texte;
    for (std::size_t j = 0; j < generatorFelder; ++j) {
        texte[j] = Text1[j]->text().toStdString();
    }
    const auto k = static_cast<std::size_t>(index);
    // A loaded text that the user has not touched is no typing: it skips the size check.
    const GeneratorFelderNormalisiert neu = generatorFelderNormalisieren(
        texte, k, [this] { return interner_.NaechsteZahl(); }, !text1Geladen_[k]);
    melden(dialoge_, neu.meldungen);
    for (std::size_t j = 0; j < generatorFelder; ++j) {
        Text1[j]->setText(QString::fromStdString(neu.texte[j]));
    }
}

QChar formZufall::txtN_KeyPress(QChar taste) {
    if ((taste.isDigit() && taste.unicode() < 128) || taste == QChar(8)) {
        return taste;
    }
    return {};
}

void formZufall::txtN_LostFocus() {
    const AnzahlNormalisiert neu = anzahlNormalisieren(txtN->text().toStdString());
    if (neu.gekuerzt) {
        txtN->setText(QString::fromStdString(*neu.gekuerzt));
    }
    melden(dialoge_, neu.meldungen);
    txtN->setText(QString::fromStdString(neu.text));
}

void formZufall::vscGrenze_Change(int index) {
    const auto k = static_cast<std::size_t>(index);
    txtGrenze[k]->setText(zahlText(Zahl::doppelt(vscGrenze[k]->value() / 100.0)));
}

void formZufall::Option1_Click(int index) {
    state_.tafelIndex = index;
}

void formZufall::Option3_Click(int index) {
    const bool intern = index == 0;
    Label1[0]->setText(intern ? QStringLiteral("  x") : QStringLiteral("x/M"));
    Label1[5]->setText(intern ? QStringLiteral("  y") : QStringLiteral("y/M"));
    Label1[2]->setText(intern ? QStringLiteral("  z") : QStringLiteral("z/M"));
    generatorWahlAnwenden(*cmdAnalyse, !intern);
}

} // namespace tyvarin
