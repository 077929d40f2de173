#include "analyse/AnalyseSteuerung.h"

#include "analyse/Berichte.h"
#include "analyse/EbenenLinien.h"
#include "analyse/NurLinear.h"
#include "boards/Tafel.h"
#include "generator/FeldLesen.h"
#include "oberflaeche/Texte.h"

#include <QAction>
#include <QFontMetricsF>
#include <QMenu>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

namespace tyvarin {

namespace {

QString elementText(const BerichtElement& e) {
    if (const auto* s = std::get_if<std::string>(&e)) {
        return alsQString(*s);
    }
    return zahlText(std::get<double>(e)) + QLatin1Char(' ');
}

// Sets the tab columns of a table so that its columns line up, whatever the widths of
// the numbers: each tab goes to the first column a quarter character beyond the
// widest text before it in any line (and no further left than the report asks).
std::vector<BerichtZeile> spaltenSetzen(std::vector<BerichtZeile> zeilen,
                                        const QFontMetricsF& masse) {
    const double zeichen = masse.averageCharWidth();
    std::vector<int> spalten;
    for (std::size_t tab = 0;; ++tab) {
        double ende = -1;
        for (const BerichtZeile& zeile : zeilen) {
            std::size_t gesehen = 0;
            double x = 0;
            for (const BerichtElement& e : zeile) {
                if (const auto* spalte = std::get_if<BerichtSpalte>(&e)) {
                    if (gesehen == tab) {
                        ende = std::max(ende, x);
                        break;
                    }
                    // Where this tab will put the text: the report's column, if further right.
                    x = (std::max(spalte->spalte, spalten[gesehen]) - 1) * zeichen;
                    ++gesehen;
                } else {
                    x += masse.horizontalAdvance(elementText(e));
                }
            }
        }
        if (ende < 0) {
            break;
        }
        spalten.push_back(static_cast<int>(std::ceil(ende / zeichen + 0.25)) + 1);
    }
    for (BerichtZeile& zeile : zeilen) {
        std::size_t tab = 0;
        for (BerichtElement& e : zeile) {
            if (auto* spalte = std::get_if<BerichtSpalte>(&e)) {
                spalte->spalte = std::max(spalte->spalte, spalten[tab++]);
            }
        }
    }
    return zeilen;
}

void drucken(Tafel& tafel, const std::vector<BerichtZeile>& zeilen) {
    for (const BerichtZeile& zeile : spaltenSetzen(zeilen, tafel.druckMasse())) {
        std::vector<DruckElement> elemente;
        for (const BerichtElement& e : zeile) {
            if (const auto* s = std::get_if<std::string>(&e)) {
                elemente.emplace_back(alsQString(*s));
            } else if (const auto* z = std::get_if<double>(&e)) {
                elemente.emplace_back(Zahl::doppelt(*z));
            } else {
                elemente.emplace_back(Tab{std::get<BerichtSpalte>(e).spalte});
            }
        }
        tafel.drucke(elemente, Zeilenende::ja);
    }
}

// Lines in the bottom-left corner of a plot, printed over it without a box: the letters
// cover a few dots, a box would hide every dot of the corner.
void eckeBeschriften(Tafel& tafel, const std::vector<BerichtZeile>& zeilen) {
    const Koordinaten k = tafel.koordinaten();
    const float zeile = k.hoehe / 15.0f;
    const float oben = k.oben + k.hoehe - zeile * static_cast<float>(zeilen.size());
    tafel.setTextPosition(k.links, oben);
    drucken(tafel, zeilen);
}

// The lines over a plot: red stands out from the navy dots.
const QColor linienFarbe(220, 0, 0);

} // namespace

AnalyseSteuerung::AnalyseSteuerung(QMenu& menue, Fenster fenster, QObject* parent)
    : QObject(parent), fenster_(std::move(fenster)) {
    const auto eintrag = [&](const QString& text, const char* name, void (AnalyseSteuerung::*f)()) {
        QAction* a = menue.addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, f);
        nurFuerLinearenGenerator(*a); // all three read a, b and M
        return a;
    };
    eintraege_ = {
        eintrag(QStringLiteral("Gitterstruktur (Spektraltest)"), "cmdGitter",
                &AnalyseSteuerung::gitterstruktur),
        eintrag(QStringLiteral("Periode (Theorie)"), "cmdPeriodeTheorie",
                &AnalyseSteuerung::periodeTheorie),
        eintrag(QStringLiteral("Ebenen einzeichnen"), "cmdEbenen",
                &AnalyseSteuerung::ebenenEinzeichnen),
    };
}

void AnalyseSteuerung::setGesperrt(bool gesperrt) {
    for (QAction* a : eintraege_) {
        a->setEnabled(!gesperrt);
    }
}

std::optional<LcgParameter> AnalyseSteuerung::parameterLesen(Tafel& tafel) {
    if (!fenster_.linear()) {
        tafel.drucke({alsQString(nurLinear)}, Zeilenende::ja);
        return std::nullopt;
    }
    const std::array<QString, 4> q = fenster_.texte();
    const std::array<std::string, 4> t{q[0].toStdString(), q[1].toStdString(), q[2].toStdString(),
                                       q[3].toStdString()};
    const GelesenerGenerator gelesen = generatorFelderLesen({{t[0], t[1], t[2], t[3]}, {}, true});
    if (!gelesen.ganz()) {
        tafel.drucke({alsQString(gelesen.nichtGanzMeldung("die Analyse braucht"))}, Zeilenende::ja);
        return std::nullopt;
    }
    // The same generator as the list's; the fields stay as they are.
    if (const std::string satz = gelesen.korrekturSatz(); !satz.empty()) {
        tafel.drucke({alsQString(satz)}, Zeilenende::ja);
    }
    return gelesen.ganz();
}

void AnalyseSteuerung::gitterstruktur() {
    Tafel& tafel = fenster_.aktiveTafel();
    tafel.berichtBeginnen();
    if (const std::optional<LcgParameter> p = parameterLesen(tafel)) {
        try {
            drucken(tafel, gitterZeilen(*p, gitterAnalysieren(*p)));
        } catch (const std::exception&) {
            // The lattice library reports a failure it cannot recover from.
            tafel.drucke({alsQString(gitterFehler)}, Zeilenende::ja);
        }
    }
}

void AnalyseSteuerung::periodeTheorie() {
    Tafel& tafel = fenster_.aktiveTafel();
    tafel.berichtBeginnen();
    if (const std::optional<LcgParameter> p = parameterLesen(tafel)) {
        drucken(tafel, periodeZeilen(periodeAnalysieren(*p)));
    }
}

void AnalyseSteuerung::ebenenEinzeichnen() {
    Tafel& tafel = fenster_.aktiveTafel();
    const std::optional<GraphikLauf>& lauf = tafel.letzterGraphikLauf();
    if (!lauf) {
        eckeBeschriften(tafel, {{std::string(keinGraphikLauf)}});
        return;
    }
    // The lines belong in the plot's coordinates, which a later list on this board
    // replaces with the limits of its own time.
    const std::array<double, 6>& g = lauf->grenzen;
    tafel.setKoordinaten(static_cast<float>(g[0]), static_cast<float>(g[2]),
                         static_cast<float>(g[1]), static_cast<float>(g[3]));
    if (!lauf->linear) {
        eckeBeschriften(tafel, {{std::string(nurLinear)}});
        return;
    }
    const LcgLesen gelesen = lcgAusLauf(*lauf);
    if (!gelesen.parameter) {
        eckeBeschriften(tafel, {{gelesen.fehler}});
        return;
    }
    EbenenLinien linien;
    try {
        linien = ebenenLinien(*gelesen.parameter, lauf->grenzen);
    } catch (const std::exception&) {
        eckeBeschriften(tafel, {{std::string(gitterFehler)}});
        return;
    }
    // Thin lines, whatever the point size: the dots must stay visible on them.
    const int stift = tafel.stiftbreite();
    tafel.setStiftbreite(1);
    for (const Strecke& s : linien.strecken) {
        tafel.linie(s.x1, s.y1, s.x2, s.y2, linienFarbe);
    }
    tafel.setStiftbreite(stift);
    const bool zuDicht = linien.anzahl > hoechstensLinien;
    std::vector<BerichtZeile> beschriftung;
    for (const std::string& zeile : generatorKopf(*gelesen.parameter)) {
        beschriftung.push_back({zeile});
    }
    // The distance is that of the planes in the unit cube; on the board, a cut through a
    // slice or a plot of part of the square, the lines lie at other distances.
    beschriftung.push_back({static_cast<double>(linien.anzahl),
                            std::string(zuDicht ? "Linien: zu dicht" : "Linien gezeichnet")});
    beschriftung.push_back(
        {std::string("Ebenenabstand im Würfel"), vierStellen(linien.familie.abstand)});
    eckeBeschriften(tafel, beschriftung);
}

} // namespace tyvarin
