// The two long-running commands: the projection plot and the number list, and
// the generator's start, step and write-back that they share.
#include "analyse/AnalyseSteuerung.h"
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "boards/Fortschrittsanzeige.h"
#include "boards/Tafel.h"
#include "settings/ZahlText.h"
#include "tools/Periode.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QRadioButton>

#include <cmath>
#include <limits>

namespace tyvarin {

namespace {

const QString crlf = QStringLiteral("\r\n");

QString text(Zahl z) {
    return QString::fromStdString(ZahlText(z));
}

// Beyond the iterations that yield once each, a run yields when this much time
// has passed, so that the window keeps repainting and can be moved or closed.
constexpr qint64 yieldAbstandMs = 40;
// The iterations that yield once each do so at most this often.
constexpr qint64 weichAbstandMs = 5;
// Slices of the long period watch between two looks at the clock.
constexpr std::uint64_t scheibe = 1U << 18U;

// Text positions depend on the length only: the period watch gets a stand-in of
// the right length and hands back what it appended.
std::string platzhalter(const QString& text) {
    return std::string(static_cast<std::size_t>(text.size()), '.');
}

} // namespace

// While a run goes on, the commands that share its state wait; the board
// options, the view menu, the notes and quitting stay usable. At its end, also
// when closing the window cut it short, the progress panel goes and the commands
// come back, so that the window shown again works as before.
class formZufall::LaufSperre final {
public:
    explicit LaufSperre(formZufall& f) : f_(f) {
        f_.laufAktiv_ = true;
        f_.weichUhr_.invalidate();
        f_.abbrechen_ = false;
        for (QWidget* w : befehle()) {
            w->setEnabled(false);
        }
        f_.cmdLaden->setEnabled(false);
        f_.cmdSpeichern->setEnabled(false);
        f_.analyse_->setGesperrt(true);
    }
    ~LaufSperre() {
        f_.laufAktiv_ = false;
        f_.txtListe->anzeigen();
        f_.txtPeriode->anzeigen();
        f_.Picture3->hide();
        for (QWidget* w : befehle()) {
            w->setEnabled(true);
        }
        f_.cmdLaden->setEnabled(true);
        f_.cmdSpeichern->setEnabled(true);
        f_.analyse_->setGesperrt(false);
    }
    Q_DISABLE_COPY_MOVE(LaufSperre)

private:
    std::array<QWidget*, 5> befehle() const {
        return {f_.Command1, f_.Command2, f_.Command3, f_.Command4, f_.Command5};
    }
    formZufall& f_;
};

bool formZufall::einmalWeichen() {
    // Iterations that yield come faster than the screen can show them: the first
    // one yields, later ones only once a few milliseconds have passed, so that
    // repainting does not dominate short runs.
    if (!weichUhr_.isValid() || weichUhr_.elapsed() >= weichAbstandMs) {
        // The running sequence belongs to the run: a seed typed in the meantime draws
        // its fresh number from the built-in generator, and must not take a value out of it.
        const InternerGenerator laufGenerator = interner_;
        QCoreApplication::processEvents();
        interner_ = laufGenerator;
        weichUhr_.start();
    }
    return !abbrechen_;
}

bool formZufall::weichenWennZeit(QElapsedTimer& uhr, double anteil) {
    if (uhr.elapsed() < yieldAbstandMs) {
        return !abbrechen_;
    }
    Picture3->setFortschritt(static_cast<int>(anteil * 100.0));
    uhr.restart();
    return einmalWeichen();
}

void formZufall::fortschrittZeigen() {
    Picture3->show();
    Picture3->raise();
    Picture3->loeschen();
    Picture3->setFortschritt(-1);
    Picture3->drucke({QStringLiteral("   Rechnung läuft!")}, Zeilenende::ja);
}

bool formZufall::GeneratorStarten(bool startRunden) {
    if (Option3[1]->isChecked()) {
        const double t = ZahlLesen(Text1[3]->text().toStdString());
        // A start beyond the 32-bit range (only from a loaded file) is capped.
        state_.x = startRunden ? Zahl::ganz32(alsGanz32(t)) : Zahl::doppelt(t);
        return true;
    }
    state_.M = Zahl::ganz16(1);
    const double saat = ZahlLesen(Text1[4]->text().toStdString());
    interner_.Zuruecksetzen();
    interner_.Saeen(saat);
    if (!startRunden) {
        state_.x = Zahl::doppelt(saat > 1 ? 1.0 / saat : saat);
    }
    return false;
}

void formZufall::GeneratorSchritt(bool linear) {
    Zustand z{state_.x, state_.xVor1, state_.xVor2};
    if (linear) {
        GeneratorSchrittLinear(z, state_.a.wert(), state_.b.wert(), state_.M.wert());
    } else {
        GeneratorSchrittIntern(z, interner_);
    }
    state_.x = z.x;
    state_.xVor1 = z.xVor1;
    state_.xVor2 = z.xVor2;
}

void formZufall::StartwertZurueckschreiben(bool linear) {
    Text1[linear ? 3 : 4]->setText(text(state_.x));
}

void formZufall::periodeMelden(double zaehler, bool ersetzen) {
    const QString zeile = text(Zahl::doppelt(zaehler)) + crlf;
    if (ersetzen) {
        txtPeriode->setText(zeile);
    } else {
        txtPeriode->anhaengen(zeile);
    }
    if (txtPeriode->text().size() >= 100) {
        txtPeriode->anhaengen(QStringLiteral("usw."));
    }
}

void formZufall::Command4_Click() {
    LaufSperre sperre(*this);
    Command4->setEnabled(false);
    fortschrittZeigen();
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
        if (abbrechen_) {
            return;
        }
        tafel.setStiftbreite(1);
        Option2[0]->setChecked(true);
    }
    const bool linear = GeneratorStarten(true);
    const bool fertig = linear ? listeLinear(tafel) : listeIntern(tafel);
    if (!fertig) {
        return; // the window was closed during the run
    }
    StartwertZurueckschreiben(linear);
}

bool formZufall::listeLinear(Tafel& tafel) {
    const double a = state_.a.wert();
    const double b = state_.b.wert();
    const double M = state_.M.wert();
    const auto startGanz = static_cast<std::int32_t>(state_.x.wert());
    const double bezug = periodenBezugLinear(a, b, M, startGanz);
    const double iBis = state_.n.wert() + 2;
    double i = 0;
    for (; i <= iBis && i < 1000; ++i) {
        state_.i = Zahl::doppelt(i);
        GeneratorSchritt(true);
        if (txtPeriode->text().size() < 100 && i >= 1 &&
            periodenRest(state_.x.wert(), M) == bezug) {
            tafel.druckeZeile();
            tafel.druckeZeile();
            periodeMelden(i, false);
        }
        if (!einmalWeichen()) {
            return false;
        }
        txtListe->anhaengen(text(state_.x) + crlf);
        tafel.drucke({Tab{static_cast<int>(std::fmod(i, 5.0)) * 8}, state_.x}, Zeilenende::nein);
    }
    if (i <= iBis) {
        PeriodenLauf lauf(a, b, M, Zustand{state_.x, state_.xVor1, state_.xVor2}, i, iBis, bezug,
                          platzhalter(txtPeriode->text()));
        if (!zuEndeRechnen(lauf)) {
            return false;
        }
        for (int k = 0; k < lauf.treffer(); ++k) {
            tafel.druckeZeile();
            tafel.druckeZeile();
        }
        i = lauf.zaehler();
    }
    state_.i = Zahl::doppelt(i);
    return true;
}

template <typename Lauf> bool formZufall::zuEndeRechnen(Lauf& lauf) {
    const auto vorher = static_cast<std::size_t>(txtPeriode->text().size());
    QElapsedTimer uhr;
    uhr.start();
    while (!lauf.fertig()) {
        lauf.rechne(scheibe);
        if (!weichenWennZeit(uhr, lauf.fortschritt())) {
            return false;
        }
    }
    txtPeriode->anhaengen(QString::fromStdString(lauf.periodenText().substr(vorher)));
    state_.x = lauf.zustand().x;
    state_.xVor1 = lauf.zustand().xVor1;
    state_.xVor2 = lauf.zustand().xVor2;
    return true;
}

bool formZufall::listeIntern(Tafel& tafel) {
    const float bezug = interner_.NaechsteZahl();
    const double iBis = state_.n.wert() + 2;
    double i = 0;
    for (; i <= iBis && i < 1000; ++i) {
        state_.i = Zahl::doppelt(i);
        GeneratorSchritt(false);
        if (!einmalWeichen()) {
            return false;
        }
        txtListe->anhaengen(text(state_.x) + crlf);
        tafel.drucke({Tab{static_cast<int>(std::fmod(i, 3.0)) * 14}, state_.x}, Zeilenende::nein);
        if (txtPeriode->text().size() < 100 && static_cast<float>(state_.x.wert()) == bezug) {
            periodeMelden(i + 1, false);
        }
    }
    if (i <= iBis) {
        PeriodenLaufIntern lauf(interner_, Zustand{state_.x, state_.xVor1, state_.xVor2}, i, iBis,
                                bezug, platzhalter(txtPeriode->text()));
        if (!zuEndeRechnen(lauf)) {
            return false;
        }
        interner_ = lauf.generator();
        i = lauf.zaehler();
    }
    state_.i = Zahl::doppelt(i);
    return true;
}

void formZufall::Command1_Click() {
    LaufSperre sperre(*this);
    txtListe->setText(QString());
    txtPeriode->setText(QString());
    std::int32_t treffer = 0;
    fortschrittZeigen();
    Command1->setEnabled(false);
    EingabenLesen();
    if (state_.n.wert() > 1000000) {
        state_.n = Zahl::ganz32(1000000);
        txtN->setText(QStringLiteral("1000000"));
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
        if (abbrechen_) {
            return;
        }
        tafel.setStiftbreite(1);
        Option2[0]->setChecked(true);
    }
    const bool linear = GeneratorStarten(false);
    graphikLaufMerken(tafel, linear);
    if (!graphikSchleife(tafel, linear, treffer)) {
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
    tafel.drucke({Zahl::einfach(state_.trefferProzent), QStringLiteral("%")}, Zeilenende::ja);
}

void formZufall::graphikLaufMerken(Tafel& tafel, bool linear) const {
    GraphikLauf lauf;
    lauf.linear = linear;
    lauf.a = state_.a.wert();
    lauf.b = state_.b.wert();
    lauf.M = linear ? state_.M.wert() : 0.0;
    lauf.startwert = linear ? state_.x.wert() : ZahlLesen(Text1[4]->text().toStdString());
    lauf.n = state_.n.wert();
    lauf.grenzen = {state_.grenze0.wert(), state_.grenze1.wert(), state_.grenze2.wert(),
                    state_.grenze3,        state_.grenze4.wert(), state_.grenze5.wert()};
    tafel.setGraphikLauf(lauf);
}

bool formZufall::graphikSchleife(Tafel& tafel, bool linear, std::int32_t& treffer) {
    const Zahl M = state_.M;
    const double m = M.wert();
    const double a = state_.a.wert();
    const double b = state_.b.wert();
    // The limits times M, as the plot test compares them.
    const double xUnten = (state_.grenze0 * M).wert();
    const double xOben = (state_.grenze1 * M).wert();
    const double yUnten = (state_.grenze2 * M).wert();
    const double yOben = (Zahl::doppelt(state_.grenze3) * M).wert();
    const double zUnten = (state_.grenze4 * M).wert();
    const double zOben = (state_.grenze5 * M).wert();
    const double startWert = state_.x.wert();
    const double bezugLinear = periodenRest(a * startWert + b, m);
    float bezugIntern = 0.0f;
    const LcgSchritt schritt(a, b, m);
    // A value already in [0, M) is its own remainder: no second division per step.
    const double restSchwelle =
        m > 1e-290 && std::isfinite(m) ? m : -std::numeric_limits<double>::infinity();
    const double iBis = state_.n.wert() + 3;

    QElapsedTimer uhr;
    uhr.start();
    double i = 1;
    for (; i <= iBis; ++i) {
        if (linear && i >= 100) {
            // Past the listed iterations every value is a double: the rest of the
            // run keeps them in registers.
            const Grenzen grenzen{xUnten, xOben, yUnten, yOben, zUnten, zOben};
            return graphikLinearRest(tafel, schritt, grenzen, bezugLinear, restSchwelle, i, iBis,
                                     treffer);
        }
        if (linear) {
            state_.xVor2 = state_.xVor1;
            state_.xVor1 = state_.x;
            state_.x = Zahl::doppelt(schritt.naechster(state_.xVor1.wert()));
            const double neu = state_.x.wert();
            const double rest = neu >= 0.0 && neu < restSchwelle ? neu : periodenRest(neu, m);
            if (i > 1 && rest == bezugLinear && txtPeriode->text().size() < 100) {
                periodeMelden(i - 1, false);
            }
        } else {
            GeneratorSchritt(false);
            if (i == 1) {
                bezugIntern = static_cast<float>(state_.x.wert());
            }
        }
        if (i < 100) {
            if (!einmalWeichen()) {
                return false;
            }
            txtListe->anhaengen(text(state_.x) + crlf);
        } else if ((static_cast<std::uint64_t>(i) & 0xFFFFU) == 0 &&
                   !weichenWennZeit(uhr, i / iBis)) {
            return false;
        }
        const double x = state_.x.wert();
        const double xVor1 = state_.xVor1.wert();
        const double xVor2 = state_.xVor2.wert();
        if (i >= 2 && zUnten <= x && x <= zOben && xUnten <= xVor2 && xVor2 <= xOben &&
            yUnten <= xVor1 && xVor1 <= yOben) {
            tafel.punkt(static_cast<float>(xVor2 / m), static_cast<float>(xVor1 / m));
            ++treffer;
            if (i > 2 && Check1->isChecked()) {
                tafel.linie(static_cast<float>(state_.spurX.wert() / m),
                            static_cast<float>(state_.spurY.wert() / m),
                            static_cast<float>(xVor2 / m), static_cast<float>(xVor1 / m));
                tafel.linie(static_cast<float>(state_.spurY.wert() / m),
                            static_cast<float>(state_.spurZ.wert() / m),
                            static_cast<float>(xVor1 / m), static_cast<float>(x / m));
            }
            state_.spurX = state_.xVor2;
            state_.spurY = state_.xVor1;
            state_.spurZ = state_.x;
        }
        // The built-in generator's period: the first value after seeding coming back.
        if (!linear && i > 1 && txtPeriode->text().size() < 100 &&
            static_cast<float>(x) == bezugIntern) {
            periodeMelden(i - 1, true);
        }
        state_.i = Zahl::doppelt(i);
    }
    state_.i = Zahl::doppelt(i);
    return true;
}

bool formZufall::graphikLinearRest(Tafel& tafel, const LcgSchritt& schritt, const Grenzen& g,
                                   double bezug, double restSchwelle, double iVon, double iBis,
                                   std::int32_t& treffer) {
    const double m = state_.M.wert();
    double xVor2 = state_.xVor2.wert();
    double xVor1 = state_.xVor1.wert();
    double x = state_.x.wert();
    double spurX = state_.spurX.wert();
    double spurY = state_.spurY.wert();
    double spurZ = state_.spurZ.wert();
    bool gezeichnet = false;
    QElapsedTimer uhr;
    uhr.start();
    double i = iVon;
    const auto zurueckschreiben = [&] {
        state_.xVor2 = Zahl::doppelt(xVor2);
        state_.xVor1 = Zahl::doppelt(xVor1);
        state_.x = Zahl::doppelt(x);
        state_.i = Zahl::doppelt(i);
        if (gezeichnet) {
            state_.spurX = Zahl::doppelt(spurX);
            state_.spurY = Zahl::doppelt(spurY);
            state_.spurZ = Zahl::doppelt(spurZ);
        }
    };
    for (; i <= iBis; ++i) {
        xVor2 = xVor1;
        xVor1 = x;
        x = schritt.naechster(xVor1);
        const double rest = x >= 0.0 && x < restSchwelle ? x : periodenRest(x, m);
        if (rest == bezug && txtPeriode->text().size() < 100) {
            periodeMelden(i - 1, false);
        }
        if ((static_cast<std::uint64_t>(i) & 0xFFFFU) == 0) {
            zurueckschreiben();
            if (!weichenWennZeit(uhr, i / iBis)) {
                return false;
            }
        }
        if (g.zUnten <= x && x <= g.zOben && g.xUnten <= xVor2 && xVor2 <= g.xOben &&
            g.yUnten <= xVor1 && xVor1 <= g.yOben) {
            tafel.punkt(static_cast<float>(xVor2 / m), static_cast<float>(xVor1 / m));
            ++treffer;
            if (Check1->isChecked()) {
                tafel.linie(static_cast<float>(spurX / m), static_cast<float>(spurY / m),
                            static_cast<float>(xVor2 / m), static_cast<float>(xVor1 / m));
                tafel.linie(static_cast<float>(spurY / m), static_cast<float>(spurZ / m),
                            static_cast<float>(xVor1 / m), static_cast<float>(x / m));
            }
            spurX = xVor2;
            spurY = xVor1;
            spurZ = x;
            gezeichnet = true;
        }
    }
    zurueckschreiben();
    return true;
}

void formZufall::closeEvent(QCloseEvent* event) {
    // Closing during a run ends the run at its next look at the event loop.
    abbrechen_ = laufAktiv_;
    QMainWindow::closeEvent(event);
}

void formZufall::cmdEnde_Click() {
    abbrechen_ = laufAktiv_;
    close();
    QApplication::quit();
}

} // namespace tyvarin
