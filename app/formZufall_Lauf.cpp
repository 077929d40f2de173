// The two long-running commands, the projection plot and the number list: their loops
// (lauf/) wired to the window, and the generator's start and write-back that
// they share.
#include "analyse/AnalyseSteuerung.h"
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "bilder/BilderSteuerung.h"
#include "boards/Fortschrittsanzeige.h"
#include "boards/Tafel.h"
#include "generator/FeldLesen.h"
#include "lauf/Graphiklauf.h"
#include "lauf/Listenlauf.h"
#include "oberflaeche/Texte.h"
#include "settings/ZahlText.h"
#include "tools/Periode.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>

#include <string>

namespace tyvarin {

namespace {

const QString crlf = QStringLiteral("\r\n");

} // namespace

// What the list and graphics loops ask of the window: its list box, period text,
// board, trace box and the run's yielding.
class formZufall::LaufUmgebung {
public:
    LaufUmgebung(formZufall& f, Tafel& tafel) : f_(f), tafel_(tafel), m_(f.state_.M.wert()) {}

    bool periodeOffen() const { return f_.periodenTextOffen(); }
    std::size_t periodenLaenge() const {
        return static_cast<std::size_t>(f_.txtPeriode->text().size());
    }
    void periodeMelden(double zaehler, bool ersetzen) { f_.periodeMelden(zaehler, ersetzen); }
    void periodeAnhaengen(const std::string& text) {
        f_.txtPeriode->anhaengen(QString::fromStdString(text));
    }
    bool einmalWeichen() { return f_.lauf_.einmalWeichen(); }
    bool weichenWennZeit(double anteil) { return f_.lauf_.weichenWennZeit(anteil); }

    // The graphics command lists its first values; the list command also prints them.
    void listenwert(const Zahl& x) { f_.txtListe->anhaengen(zahlText(x) + crlf); }
    void listenwert(const Zahl& x, int spalte) {
        listenwert(x);
        tafel_.drucke({Tab{spalte}, x}, Zeilenende::nein);
    }
    void zeilenende() { tafel_.druckeZeile(); }

    void punkt(double xVor2, double xVor1, double x, double spurX, double spurY, double spurZ,
               bool spur) {
        if (spur && f_.Check1->isChecked()) {
            punktMitSpur(tafel_, m_, xVor2, xVor1, x, spurX, spurY, spurZ);
        } else {
            tafel_.punkt(aufTafel(xVor2, m_), aufTafel(xVor1, m_));
        }
    }

    // The event loop runs only between stretches, so the trace box keeps its state
    // throughout one.
    template <typename Strecke, typename Periode>
    void strecke(Strecke& strecke, std::uint64_t von, std::uint64_t bis, bool& wache,
                 Periode& periode) {
        if (f_.Check1->isChecked()) {
            strecke.rechne(
                von, bis, wache,
                [this](double xVor2, double xVor1, double x, double spurX, double spurY,
                       double spurZ) {
                    punktMitSpur(tafel_, m_, xVor2, xVor1, x, spurX, spurY, spurZ);
                },
                periode);
            return;
        }
        Tafel::Punktreihe reihe(tafel_);
        streckeAufTafel(strecke, von, bis, wache, reihe, m_, periode);
    }

private:
    formZufall& f_;
    Tafel& tafel_;
    double m_;
};

bool formZufall::GeneratorStarten(bool startRunden) {
    ganz_.reset();
    ganzSchritt_.reset();
    if (Option3[1]->isChecked()) {
        const auto text = [this](int k) { return Text1[k]->text().toStdString(); };
        const std::array<std::string, 5> texte{text(0), text(1), text(2), text(3), text(4)};
        const GeneratorEinstellung e =
            generatorFelderLesen({{texte[0], texte[1], texte[2], texte[3]}, texte[4], true},
                                 startRunden ? StartRegel::gerundet : StartRegel::wieGelesen)
                .werte;
        if (e.ganz) {
            // Whole a, b, M and start: every step is exact, also beyond 2^53, and the
            // start keeps all its digits.
            ganz_ = e.ganz;
            ganzSchritt_.emplace(*e.ganz);
            state_.x = laufStartZahl(e.ganz->start, startRunden);
            return true;
        }
        const double t = feldWert(Text1[3]);
        // A start beyond the 32-bit range (only from a loaded file) is capped.
        state_.x = startRunden ? Zahl::ganz32(alsGanz32(t)) : Zahl::doppelt(t);
        return true;
    }
    state_.M = Zahl::ganz16(1);
    const double saat = feldWert(Text1[4]);
    interner_.Zuruecksetzen();
    interner_.Saeen(saat);
    if (!startRunden) {
        state_.x = Zahl::doppelt(saat > 1 ? 1.0 / saat : saat);
    }
    return false;
}

LaufGenerator formZufall::laufGenerator(bool linear) {
    LaufGenerator g;
    g.linear = linear;
    g.a = state_.a.wert();
    g.b = state_.b.wert();
    g.M = state_.M.wert();
    if (linear && ganzSchritt_) {
        g.ganzSetzen(*ganz_, *ganzSchritt_);
    }
    g.intern = &interner_;
    return g;
}

LaufWerte formZufall::laufWerte() {
    return {state_.x,     state_.xVor1, state_.xVor2, state_.spurX,
            state_.spurY, state_.spurZ, state_.i};
}

void formZufall::StartwertZurueckschreiben(bool linear) {
    const int k = linear ? 3 : 4;
    Text1[k]->setText(zahlText(state_.x));
    // Not typed: the focus check leaves the value of every digit as it stands.
    text1Geladen_[static_cast<std::size_t>(k)] = true;
}

void formZufall::periodeMelden(double zaehler, bool ersetzen) {
    // The report and its "usw." by the period watch's own rule.
    const auto laenge =
        ersetzen ? std::size_t{0} : static_cast<std::size_t>(txtPeriode->text().size());
    const QString neu = QString::fromStdString(periodenMeldung(laenge, zaehler));
    if (ersetzen) {
        txtPeriode->setText(neu);
    } else {
        txtPeriode->anhaengen(neu);
    }
}

bool formZufall::periodenTextOffen() const {
    return !periodenTextVoll(static_cast<std::size_t>(txtPeriode->text().size()));
}

void formZufall::Command4_Click() {
    Laufsteuerung::Sperre sperre(lauf_);
    Command4->setEnabled(false);
    lauf_.fortschrittZeigen();
    EingabenLesen();
    // A count from a loaded file is held to the count that a typed one can reach.
    if (state_.n.wert() > 999999999) {
        state_.n = Zahl::ganz32(999999999);
        txtN->setText(QStringLiteral("999999999"));
    }
    Tafel& tafel = aktiveTafel();
    tafel.setKoordinaten(
        static_cast<float>(state_.grenze0.wert()), static_cast<float>(state_.grenze2.wert()),
        static_cast<float>(state_.grenze1.wert()), static_cast<float>(state_.grenze3));
    if (state_.n.wert() > 1000) {
        dialoge_.meldung(
            Dialoge::Symbol::Information, QStringLiteral("Zeitoptimierung:"),
            QStringLiteral("pro Klick werden höchstens 1000 Zahlen in die Liste aufgenommen.\n\r"
                           "Für die Bestimmung der Periodenlänge wird aber die volle Listenlänge "
                           "berücksichtigt"));
        if (lauf_.abgebrochen()) {
            return;
        }
        tafel.setStiftbreite(1);
        Option2[0]->setChecked(true);
    }
    const bool linear = GeneratorStarten(true);
    LaufUmgebung umgebung(*this, tafel);
    LaufWerte werte = laufWerte();
    if (!listeRechnen(laufGenerator(linear), werte, state_.n.wert(), umgebung)) {
        return; // the window was closed during the run
    }
    StartwertZurueckschreiben(linear);
}

void formZufall::Command1_Click() {
    Laufsteuerung::Sperre sperre(lauf_);
    txtListe->setText(QString());
    txtPeriode->setText(QString());
    std::int32_t treffer = 0;
    lauf_.fortschrittZeigen();
    Command1->setEnabled(false);
    EingabenLesen();
    if (state_.n.wert() > graphikHoechstesN) {
        state_.n = Zahl::ganz32(graphikHoechstesN);
        txtN->setText(QString::number(graphikHoechstesN));
    }
    if (state_.n.wert() > 1000) {
        Check1->setChecked(false);
    }
    Tafel& tafel = aktiveTafel();
    tafel.setKoordinaten(
        static_cast<float>(state_.grenze0.wert()), static_cast<float>(state_.grenze2.wert()),
        static_cast<float>(state_.grenze1.wert()), static_cast<float>(state_.grenze3));
    if (state_.n.wert() > 100000 && !Option2[0]->isChecked()) {
        dialoge_.meldung(Dialoge::Symbol::Information, QStringLiteral("Zeitoptimierung:"),
                         QStringLiteral("für n > 100.000 wird mit Punktstärke 1 gezeichnet"));
        if (lauf_.abgebrochen()) {
            return;
        }
        tafel.setStiftbreite(1);
        Option2[0]->setChecked(true);
    }
    const bool linear = GeneratorStarten(false);
    const GraphikAuftrag auftrag = graphikAuftrag(linear);
    graphikLaufMerken(tafel, linear, auftrag);
    LaufUmgebung umgebung(*this, tafel);
    LaufWerte werte = laufWerte();
    if (!graphikRechnen(auftrag, werte, treffer, umgebung)) {
        tafel.graphikLaufBeendet(std::nullopt);
        return;
    }
    StartwertZurueckschreiben(linear);

    // The share of points inside, on a white box at the top-left corner.
    const Koordinaten k = tafel.koordinaten();
    const float boxBreite = linear ? k.breite / 4.0f : k.breite / 2.0f;
    tafel.rechteckFuellen(k.links, k.oben, k.links + boxBreite, k.oben + k.hoehe / 15.0f,
                          Qt::white);
    tafel.setTextPosition(k.links, k.oben);
    // A count of -2 (only from a pasted or loaded text) tests no triple: 0 %, not 0/0.
    const double getestet = state_.n.wert() + 2;
    state_.trefferProzent = getestet == 0 ? 0.0f : static_cast<float>(100.0 * (treffer / getestet));
    tafel.graphikLaufBeendet(state_.trefferProzent);
    tafel.drucke({Zahl::einfach(state_.trefferProzent), QStringLiteral("%")}, Zeilenende::ja);
}

GraphikAuftrag formZufall::graphikAuftrag(bool linear) {
    const Zahl M = state_.M;
    // The limits times M, as the plot test compares them.
    GraphikGrenzen grenzen{(state_.grenze0 * M).wert(), (state_.grenze1 * M).wert(),
                           (state_.grenze2 * M).wert(), (Zahl::doppelt(state_.grenze3) * M).wert(),
                           (state_.grenze4 * M).wert(), (state_.grenze5 * M).wert()};
    if (linear && ganz_ && ganz_->M > exakteGrenzenAb) {
        grenzen.ganz =
            ganzeGrenzen({state_.grenze0.wert(), state_.grenze1.wert(), state_.grenze2.wert(),
                          state_.grenze3, state_.grenze4.wert(), state_.grenze5.wert()},
                         ganz_->M);
    }
    return {laufGenerator(linear), grenzen, state_.n.wert()};
}

void formZufall::graphikLaufMerken(Tafel& tafel, bool linear, const GraphikAuftrag& auftrag) const {
    GraphikLauf lauf;
    lauf.linear = linear;
    lauf.a = state_.a.wert();
    lauf.b = state_.b.wert();
    lauf.M = linear ? state_.M.wert() : 0.0;
    lauf.startwert = linear ? state_.x.wert() : ZahlLesen(Text1[4]->text().toStdString());
    lauf.ganz = linear ? ganz_ : std::nullopt;
    lauf.n = state_.n.wert();
    lauf.grenzen = {state_.grenze0.wert(), state_.grenze1.wert(), state_.grenze2.wert(),
                    state_.grenze3,        state_.grenze4.wert(), state_.grenze5.wert()};
    // The values the loop starts from, so that the board can draw the run again.
    lauf.start = GraphikLauf::Start{
        state_.x, state_.xVor1,    state_.xVor2,    state_.spurX,        state_.spurY, state_.spurZ,
        state_.i, auftrag.grenzen, state_.M.wert(), Check1->isChecked(), interner_};
    tafel.graphikLaufBeginnt(lauf);
}

void formZufall::closeEvent(QCloseEvent* event) {
    // Closing during a run ends the run at its next look at the event loop.
    lauf_.abbrechenWennAktiv();
    QMainWindow::closeEvent(event);
}

void formZufall::cmdEnde_Click() {
    lauf_.abbrechenWennAktiv();
    close();
    QApplication::quit();
}

void formZufall::laufsteuerungEinrichten() {
    Laufsteuerung::Fenster f;
    f.anzeige = Picture3;
    f.darueber = Picture4;
    f.laufGenerator = &interner_;
    // While a run goes on, the commands that share its state wait; the board options,
    // the view menu, the notes and quitting stay usable.
    f.sperren = [this](bool gesperrt) {
        for (Befehlsknopf* w : {Command1, Command2, Command3, Command4, Command5}) {
            w->setEnabled(!gesperrt);
        }
        cmdLaden->setEnabled(!gesperrt);
        cmdSpeichern->setEnabled(!gesperrt);
        cmdBeispiele->menuAction()->setEnabled(!gesperrt);
        cmdGeneratorEingeben->setEnabled(!gesperrt);
        analyse_->setGesperrt(gesperrt);
        bilder_->setGesperrt(gesperrt);
    };
    f.anzeigen = [this] {
        txtListe->anzeigen();
        txtPeriode->anzeigen();
    };
    lauf_.setFenster(std::move(f));
}

} // namespace tyvarin
