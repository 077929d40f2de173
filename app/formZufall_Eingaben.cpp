// The settings reader and the handlers of the input fields.
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "boards/Tafel.h"
#include "settings/Grenzen.h"
#include "settings/ZahlText.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace tyvarin {

namespace {

double lies(const QLineEdit* feld) {
    return ZahlLesen(feld->text().toStdString());
}

QString text(Zahl z) {
    return QString::fromStdString(ZahlText(z));
}

QString getrimmt(Zahl z) {
    return text(z).trimmed();
}

constexpr double groessteEingabe = 999999999.0;

} // namespace

void formZufall::EingabenLesen() {
    state_.n = Zahl::doppelt(lies(txtN));

    const Korrigiert m = modulKorrigieren(lies(Text1[2]));
    state_.M = m.wert;
    if (m.ersetzt) {
        Text1[2]->setText(QStringLiteral("2"));
    }
    const Korrigiert b = nichtNegativKorrigieren(lies(Text1[1]));
    state_.b = b.wert;
    if (b.ersetzt) {
        Text1[1]->setText(QStringLiteral("0"));
    }
    const Korrigiert a = nichtNegativKorrigieren(lies(Text1[0]));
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
        const AchsenGrenzen g = grenzenKorrigieren(lies(txtGrenze[j]), lies(txtGrenze[j + 1]));
        txtGrenze[j + 1]->setText(text(g.oben));
        txtGrenze[j]->setText(text(g.unten));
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

void formZufall::Text1_LostFocus(int index) {
    Textfeld* feld = Text1[static_cast<std::size_t>(index)];
    const QString t = feld->text();
    const qsizetype p = t.indexOf(QChar('.')) + 1;
    if (p == 0 && t.size() > 9) {
        dialoge_.meldung(Dialoge::Symbol::Kritisch, QStringLiteral("Zahl zu groß"),
                         QStringLiteral("999999999 ist die Obergrenze!"));
        feld->setText(QStringLiteral("999999999"));
    } else if (p > 10) {
        dialoge_.meldung(Dialoge::Symbol::Kritisch, QStringLiteral("Zahl zu groß"),
                         QStringLiteral("eine Milliarde ist die Obergrenze!"));
        feld->setText(QStringLiteral("999999999"));
    } else if (std::fabs(lies(feld)) > groessteEingabe) {
        // Pasted exponent notation ("1e300") is short but far too large: it gets
        // the same limit as a long number.
        dialoge_.meldung(Dialoge::Symbol::Kritisch, QStringLiteral("Zahl zu groß"),
                         QStringLiteral("999999999 ist die Obergrenze!"));
        feld->setText(QStringLiteral("999999999"));
    }

    std::array<double, 5> z{};
    for (int j = 0; j < 4; ++j) {
        z[j] = std::floor(lies(Text1[j]));
    }
    if (z[2] < 1) {
        z[2] = 1;
    }
    if (lies(Text1[2]) < 100000) {
        for (const int j : {0, 1, 3}) {
            if (z[j] >= z[2]) {
                // Both are whole and the remainder of whole doubles is exact: the same
                // as the 32-bit remainder wherever that exists, and sound beyond it.
                z[j] = std::fmod(z[j], z[2]);
            }
        }
    }
    // The seed keeps its fraction; a seed above 1 is replaced by a fresh draw.
    z[4] = lies(Text1[4]);
    if (z[4] > 1) {
        z[4] = static_cast<double>(interner_.NaechsteZahl());
    }
    for (int j = 0; j < 5; ++j) {
        Text1[j]->setText(getrimmt(Zahl::doppelt(z[j])));
    }
}

QChar formZufall::txtN_KeyPress(QChar taste) {
    if ((taste.isDigit() && taste.unicode() < 128) || taste == QChar(8)) {
        return taste;
    }
    return {};
}

void formZufall::txtN_LostFocus() {
    if (txtN->text().size() > 9) {
        txtN->setText(txtN->text().left(9));
    }
    std::int32_t v = alsGanz32(lies(txtN));
    if (v > 1000000) {
        dialoge_.meldung(
            Dialoge::Symbol::Ausrufezeichen, QStringLiteral("Information"),
            QStringLiteral("1 Million ist die Obergrenze für die graphische Darstellung!\r\n"
                           "ggf. mehrfach laufen lassen."));
    }
    if (v > 999999999) {
        dialoge_.meldung(Dialoge::Symbol::Ausrufezeichen, QStringLiteral("Information"),
                         QStringLiteral("eine Milliarde ist die Obergrenze"));
        v = 999999999;
    }
    txtN->setText(getrimmt(Zahl::ganz32(v)));
}

void formZufall::vscGrenze_Change(int index) {
    const auto k = static_cast<std::size_t>(index);
    txtGrenze[k]->setText(text(Zahl::doppelt(vscGrenze[k]->value() / 100.0)));
}

void formZufall::Option1_Click(int index) {
    state_.tafelIndex = index;
}

void formZufall::Option3_Click(int index) {
    const bool intern = index == 0;
    Label1[0]->setText(intern ? QStringLiteral("  x") : QStringLiteral("x/M"));
    Label1[5]->setText(intern ? QStringLiteral("  y") : QStringLiteral("y/M"));
    Label1[2]->setText(intern ? QStringLiteral("  z") : QStringLiteral("z/M"));
}

} // namespace tyvarin
