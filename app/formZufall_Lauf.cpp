// The two long-running commands: the projection plot and the number list, and
// the generator's start, step and write-back that they share.
#include "analyse/AnalyseSteuerung.h"
#include "bilder/BilderSteuerung.h"
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "boards/Fortschrittsanzeige.h"
#include "boards/Tafel.h"
#include "oberflaeche/Texte.h"
#include "generator/GanzLesen.h"
#include "settings/ZahlText.h"
#include "tools/Periode.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QRadioButton>

#include <cmath>
#include <limits>

namespace tyvarin {

namespace {

const QString crlf = QStringLiteral("\r\n");

// Beyond the iterations that yield once each, a run yields when this much time
// has passed, so that the window keeps repainting and can be moved or closed.
constexpr qint64 yieldAbstandMs = 40;
// The iterations that yield once each do so at most this often.
constexpr qint64 weichAbstandMs = 5;
// Slices of the long period watch between two looks at the clock.
constexpr std::uint64_t scheibe = 1U << 18U;

// The plot past the listed iterations looks at the clock at every multiple of this.
constexpr std::uint64_t uhrAbstand = 1U << 16U;

// A value as a coordinate on the board: the double quotient by M, as a single.
inline float aufTafel(double wert, double m) {
    return alsEinfach(wert / m);
}

// A dot and the two trace segments from the previous dot.
auto mitSpur(Tafel& tafel, double m) {
    return [&tafel, m](double xVor2, double xVor1, double x, double spurX, double spurY,
                       double spurZ) {
        tafel.punkt(aufTafel(xVor2, m), aufTafel(xVor1, m));
        tafel.linie(aufTafel(spurX, m), aufTafel(spurY, m), aufTafel(xVor2, m), aufTafel(xVor1, m));
        tafel.linie(aufTafel(spurY, m), aufTafel(spurZ, m), aufTafel(xVor1, m), aufTafel(x, m));
    };
}

// The limits test of one value: exact for the exact path's values.
bool innen(Zahl wert, double unten, double oben) {
    if (wert.typ() == ZahlTyp::Exakt) {
        return hoechstens(unten, wert.ganz()) && hoechstens(wert.ganz(), oben);
    }
    return unten <= wert.wert() && wert.wert() <= oben;
}

// A start value of the exact path in the state: of the list command's 32-bit type where it
// fits, as today, a double where that holds it, else exact.
Zahl startZahl(U128 start, bool startRunden) {
    if (startRunden && start <= 2147483647U) {
        return Zahl::ganz32(static_cast<std::int32_t>(start));
    }
    if (start < (U128{1} << 53U) || start == zweiHoch64) {
        return Zahl::doppelt(static_cast<double>(start));
    }
    return Zahl::exakt(static_cast<std::uint64_t>(start));
}

void werteZurueck(FormState& s, const GraphikWerte& w, double i) {
    s.xVor2 = Zahl::doppelt(w.xVor2);
    s.xVor1 = Zahl::doppelt(w.xVor1);
    s.x = Zahl::doppelt(w.x);
    s.i = Zahl::doppelt(i);
    if (w.gezeichnet) {
        s.spurX = Zahl::doppelt(w.spurX);
        s.spurY = Zahl::doppelt(w.spurY);
        s.spurZ = Zahl::doppelt(w.spurZ);
    }
}

void werteZurueck(FormState& s, const GanzGraphikWerte& w, double i) {
    s.xVor2 = Zahl::exakt(w.xVor2);
    s.xVor1 = Zahl::exakt(w.xVor1);
    s.x = Zahl::exakt(w.x);
    s.i = Zahl::doppelt(i);
    if (w.gezeichnet) {
        s.spurX = Zahl::doppelt(w.spurX);
        s.spurY = Zahl::doppelt(w.spurY);
        s.spurZ = Zahl::doppelt(w.spurZ);
    }
}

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
        f_.cmdBeispiele->menuAction()->setEnabled(false);
        f_.cmdGeneratorEingeben->setEnabled(false);
        f_.analyse_->setGesperrt(true);
        f_.bilder_->setGesperrt(true);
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
        f_.cmdBeispiele->menuAction()->setEnabled(true);
        f_.cmdGeneratorEingeben->setEnabled(true);
        f_.analyse_->setGesperrt(false);
        f_.bilder_->setGesperrt(false);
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
    // Over the boards and lists, but under the notes panel while that is shown.
    Picture3->raise();
    Picture3->stackUnder(Picture4);
    Picture3->loeschen();
    Picture3->setFortschritt(-1);
    Picture3->drucke({QStringLiteral("   Rechnung läuft!")}, Zeilenende::ja);
}

bool formZufall::GeneratorStarten(bool startRunden) {
    ganz_.reset();
    ganzSchritt_.reset();
    if (Option3[1]->isChecked()) {
        const auto text = [this](int k) { return Text1[k]->text().toStdString(); };
        const GeneratorEinstellung e =
            generatorLesen(text(0), text(1), text(2), text(3),
                           startRunden ? StartRegel::gerundet : StartRegel::wieGelesen);
        if (e.ganz) {
            // Whole a, b, M and start: every step is exact, also beyond 2^53, and the
            // start keeps all its digits.
            ganz_ = e.ganz;
            ganzSchritt_.emplace(*e.ganz);
            state_.x = startZahl(e.ganz->start, startRunden);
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

void formZufall::GeneratorSchritt(bool linear) {
    if (linear && ganzSchritt_) {
        state_.xVor2 = state_.xVor1;
        state_.xVor1 = state_.x;
        state_.x = Zahl::exakt(ganzSchritt_->ersterSchritt(ganzWert(state_.xVor1)));
        return;
    }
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
    const int k = linear ? 3 : 4;
    Text1[k]->setText(zahlText(state_.x));
    // Not typed: the focus check leaves the value of every digit as it stands.
    text1Geladen_[static_cast<std::size_t>(k)] = true;
}

void formZufall::periodeMelden(double zaehler, bool ersetzen) {
    // The report and its "usw." by the period watch's own rule, on a stand-in of the
    // text's length.
    std::string text = ersetzen ? std::string() : platzhalter(txtPeriode->text());
    const std::size_t vorher = text.size();
    periodenMeldungAnhaengen(text, zaehler);
    const QString neu = QString::fromStdString(text.substr(vorher));
    if (ersetzen) {
        txtPeriode->setText(neu);
    } else {
        txtPeriode->anhaengen(neu);
    }
}

bool formZufall::periodenTextOffen() const {
    return static_cast<std::size_t>(txtPeriode->text().size()) < periodenTextGrenze;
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
    // The double path's start is a 32-bit whole number; the exact path's may be larger.
    const double bezug =
        ganz_ ? 0.0
              : periodenBezugLinear(a, b, M, static_cast<std::int32_t>(state_.x.wert()));
    // The exact path's reference: x(1), exact.
    const std::uint64_t bezugGanz = ganz_ ? ganzSchritt_->ersterSchritt(ganz_->start) : 0;
    const auto zurueck = [&] {
        return ganz_ ? state_.x.ganz() == bezugGanz : periodenRest(state_.x.wert(), M) == bezug;
    };
    const double iBis = state_.n.wert() + 2;
    double i = 0;
    for (; i <= iBis && i < 1000; ++i) {
        state_.i = Zahl::doppelt(i);
        GeneratorSchritt(true);
        if (periodenTextOffen() && i >= 1 && zurueck()) {
            tafel.druckeZeile();
            tafel.druckeZeile();
            periodeMelden(i, false);
        }
        if (!einmalWeichen()) {
            return false;
        }
        txtListe->anhaengen(zahlText(state_.x) + crlf);
        tafel.drucke({Tab{static_cast<int>(std::fmod(i, 5.0)) * 8}, state_.x}, Zeilenende::nein);
    }
    if (i <= iBis) {
        const Zustand zustand{state_.x, state_.xVor1, state_.xVor2};
        PeriodenLauf lauf =
            ganz_
                ? PeriodenLauf(*ganz_, zustand, i, iBis, bezugGanz, platzhalter(txtPeriode->text()))
                : PeriodenLauf(a, b, M, zustand, i, iBis, bezug, platzhalter(txtPeriode->text()));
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
        txtListe->anhaengen(zahlText(state_.x) + crlf);
        tafel.drucke({Tab{static_cast<int>(std::fmod(i, 3.0)) * 14}, state_.x}, Zeilenende::nein);
        if (periodenTextOffen() && static_cast<float>(state_.x.wert()) == bezug) {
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
    lauf.ganz = linear ? ganz_ : std::nullopt;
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
    const std::uint64_t bezugGanz = ganz_ ? ganzSchritt_->ersterSchritt(ganz_->start) : 0;
    float bezugIntern = 0.0f;
    const LcgSchritt schritt(a, b, m);
    const SchnellerRest schnellerRest(m);
    const double iBis = state_.n.wert() + 3;

    QElapsedTimer uhr;
    uhr.start();
    double i = 1;
    for (; i <= iBis; ++i) {
        if (linear && i >= 100 && ganz_) {
            // Past the listed iterations every value is an exact one in [0, M).
            GanzGraphikStrecke strecke(
                *ganzSchritt_, GraphikGrenzen{xUnten, xOben, yUnten, yOben, zUnten, zOben},
                bezugGanz,
                GanzGraphikWerte{state_.xVor2.ganz(), state_.xVor1.ganz(), state_.x.ganz(),
                                 state_.spurX.wert(), state_.spurY.wert(), state_.spurZ.wert(),
                                 false, treffer});
            const bool fertig = graphikLinearRest(tafel, strecke, i, iBis);
            treffer = strecke.werte().treffer;
            return fertig;
        }
        if (linear && i >= 100) {
            // Past the listed iterations every value is a double: the rest of the
            // run goes in stretches between looks at the clock, on integers where
            // the arithmetic is exact.
            const GraphikWerte werte{
                state_.xVor2.wert(), state_.xVor1.wert(), state_.x.wert(), state_.spurX.wert(),
                state_.spurY.wert(), state_.spurZ.wert(), false,           treffer};
            GraphikStrecke strecke(schritt, a, b, m,
                                   GraphikGrenzen{xUnten, xOben, yUnten, yOben, zUnten, zOben},
                                   bezugLinear, werte);
            const bool fertig = graphikLinearRest(tafel, strecke, i, iBis);
            treffer = strecke.werte().treffer;
            return fertig;
        }
        if (linear && ganz_) {
            GeneratorSchritt(true);
            if (i > 1 && state_.x.ganz() == bezugGanz && periodenTextOffen()) {
                periodeMelden(i - 1, false);
            }
        } else if (linear) {
            state_.xVor2 = state_.xVor1;
            state_.xVor1 = state_.x;
            state_.x = Zahl::doppelt(schritt.naechster(state_.xVor1.wert()));
            const double neu = state_.x.wert();
            const double rest = schnellerRest(neu);
            if (i > 1 && rest == bezugLinear && periodenTextOffen()) {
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
            txtListe->anhaengen(zahlText(state_.x) + crlf);
        } else if ((static_cast<std::uint64_t>(i) & 0xFFFFU) == 0 &&
                   !weichenWennZeit(uhr, i / iBis)) {
            return false;
        }
        const double x = state_.x.wert();
        const double xVor1 = state_.xVor1.wert();
        const double xVor2 = state_.xVor2.wert();
        if (i >= 2 && innen(state_.x, zUnten, zOben) && innen(state_.xVor2, xUnten, xOben) &&
            innen(state_.xVor1, yUnten, yOben)) {
            tafel.punkt(aufTafel(xVor2, m), aufTafel(xVor1, m));
            ++treffer;
            if (i > 2 && Check1->isChecked()) {
                tafel.linie(aufTafel(state_.spurX.wert(), m), aufTafel(state_.spurY.wert(), m),
                            aufTafel(xVor2, m), aufTafel(xVor1, m));
                tafel.linie(aufTafel(state_.spurY.wert(), m), aufTafel(state_.spurZ.wert(), m),
                            aufTafel(xVor1, m), aufTafel(x, m));
            }
            if (ganz_) {
                // The trace keeps its triple as doubles: only the board uses it.
                state_.spurX = Zahl::doppelt(state_.xVor2.wert());
                state_.spurY = Zahl::doppelt(state_.xVor1.wert());
                state_.spurZ = Zahl::doppelt(state_.x.wert());
            } else {
                state_.spurX = state_.xVor2;
                state_.spurY = state_.xVor1;
                state_.spurZ = state_.x;
            }
        }
        // The built-in generator's period: the first value after seeding coming back.
        if (!linear && i > 1 && periodenTextOffen() &&
            static_cast<float>(x) == bezugIntern) {
            periodeMelden(i - 1, true);
        }
        state_.i = Zahl::doppelt(i);
    }
    state_.i = Zahl::doppelt(i);
    return true;
}

template <typename Strecke>
bool formZufall::graphikLinearRest(Tafel& tafel, Strecke& strecke, double iVon, double iBis) {
    const double m = state_.M.wert();
    auto i = static_cast<std::uint64_t>(iVon);
    const auto letzte = static_cast<std::uint64_t>(std::floor(iBis));
    const auto zurueckschreiben = [&] {
        werteZurueck(state_, strecke.werte(), static_cast<double>(i));
    };
    QElapsedTimer uhr;
    uhr.start();
    while (i <= letzte) {
        // Every multiple of the clock interval takes a look at the clock, between the
        // step and the dot of its iteration; the stretches in between run alone.
        const std::uint64_t naechsterBlick = (i + uhrAbstand - 1) & ~(uhrAbstand - 1);
        const std::uint64_t ende = std::min(naechsterBlick, letzte + 1);
        graphikStrecke(tafel, strecke, i, ende);
        i = ende;
        if (i > letzte) {
            break;
        }
        bool wache = periodenTextOffen();
        strecke.schrittMitWache(i, wache, [this](std::uint64_t k) { return periodeGefunden(k); });
        zurueckschreiben();
        if (!weichenWennZeit(uhr, static_cast<double>(i) / iBis)) {
            return false;
        }
        if (Check1->isChecked()) {
            strecke.pruefen(mitSpur(tafel, m));
        } else {
            strecke.pruefen(
                [&tafel, m](double xVor2, double xVor1, double, double, double, double) {
                    tafel.punkt(aufTafel(xVor2, m), aufTafel(xVor1, m));
                });
        }
        ++i;
    }
    zurueckschreiben();
    return true;
}

template <typename Strecke>
void formZufall::graphikStrecke(Tafel& tafel, Strecke& strecke, std::uint64_t von,
                                std::uint64_t bis) {
    const double m = state_.M.wert();
    bool wache = periodenTextOffen();
    const auto periode = [this](std::uint64_t i) { return periodeGefunden(i); };
    // The event loop runs only between stretches, so the trace box keeps its state
    // throughout one.
    if (Check1->isChecked()) {
        strecke.rechne(von, bis, wache, mitSpur(tafel, m), periode);
        return;
    }
    Tafel::Punktreihe reihe(tafel);
    const TafelMassstab massstab(m);
    // Two loops written out: one lambda that takes the coordinate as a parameter made
    // GCC compile the general loop about a fifth slower.
    if (massstab.zweierPotenz() && reihe.einzelnePixel()) {
        // Without the test for the middle between two singles, nor the choice of size.
        strecke.rechne(
            von, bis, wache,
            [&reihe, &massstab](double xVor2, double xVor1, double, double, double, double) {
                reihe.punktEinzeln(massstab.alsProdukt(xVor2), massstab.alsProdukt(xVor1));
            },
            periode);
        return;
    }
    if (massstab.zweierPotenz()) {
        // Without the test for the middle between two singles.
        strecke.rechne(
            von, bis, wache,
            [&reihe, &massstab](double xVor2, double xVor1, double, double, double, double) {
                reihe.punkt(massstab.alsProdukt(xVor2), massstab.alsProdukt(xVor1));
            },
            periode);
        return;
    }
    strecke.rechne(
        von, bis, wache,
        [&reihe, &massstab](double xVor2, double xVor1, double, double, double, double) {
            reihe.punkt(massstab(xVor2), massstab(xVor1));
        },
        periode);
}

bool formZufall::periodeGefunden(std::uint64_t i) {
    periodeMelden(static_cast<double>(i) - 1, false);
    return periodenTextOffen();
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
