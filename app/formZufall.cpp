/*
 * Builds the program's single main window: it creates every control and menu, hands parts of them
 * to subsystem controllers, sets the tab order and connects each signal to a handler named after
 * its control and event. The constructor's order matters: controls exist before the menus whose
 * callbacks read them, "Datei" exists before the board-picture entry is inserted into it, and
 * generatorWahlAnwenden runs only after every controller has added its entries to "Analyse".
 * Initial checked options and scroll values are set before ereignisseVerbinden, so no handler
 * fires while the window is being built. The controllers reach the current board through
 * aktiveTafel, which picks one of picQuadrat by state_.tafelIndex at the time of each call.
 */
#include "app/formZufall.h"

#include "analyse/AnalyseSteuerung.h"
#include "analyse/NurLinear.h"
#include "app/Steuerelemente.h"
#include "barrierefreiheit/Barrierefreiheit.h"
#include "bildausgabe/TafelBildSteuerung.h"
#include "boards/Fortschrittsanzeige.h"
#include "boards/Tafel.h"
#include "files/Beispiele.h"
#include "info/NotizseiteRad.h"
#include "oberflaeche/Texte.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>

namespace tyvarin {

namespace {

// Joins name and index with an underscore, e.g. ("picQuadrat", 3) gives "picQuadrat_3", the same
// pattern the single controls get by hand, such as "Label2_2".
QString feldName(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// Every text of the window uses this font; its size comes from the layout pass.
QFont fensterSchrift(bool fett) {
    // The style hint lets Qt fall back to a sans-serif family when the named family is not
    // installed.
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(fett);
    return f;
}

// Returns the same pointer with its concrete type, so creation, naming and font fit into one
// assignment; only fields and boards ask for bold.
template <typename W> W* benannt(W* widget, const QString& name, bool fett = false) {
    widget->setObjectName(name);
    widget->setFont(fensterSchrift(fett));
    return widget;
}

QLabel* beschriftung(const QString& text, const QString& name, QWidget* parent) {
    return benannt(new QLabel(text, parent), name);
}

} // namespace

formZufall::formZufall(Dialoge& dialoge, QWidget* parent) : QMainWindow(parent), dialoge_(dialoge) {
    setObjectName(QStringLiteral("formZufall"));
    setWindowTitle(QStringLiteral("Tyvarin"));
    setFont(fensterSchrift(false));
    steuerelementeAnlegen();
    menueAnlegen();
    bilderAnschliessen();
    wuerfelAnschliessen();
    statistikAnschliessen();
    zahlenExportAnschliessen();
    steckbriefAnschliessen();
    laufsteuerungEinrichten();
    tabReihenfolgeSetzen();
    ereignisseVerbinden();
    // The lambda asks for the active board on each call, so the controller follows later changes
    // of state_.tafelIndex instead of keeping the board of this moment.
    tafelBild_ = new TafelBildSteuerung(
        dialoge_, picQuadrat, [this]() -> Tafel& { return aktiveTafel(); }, this);
    // The entry is placed relative to cmdBeenden in cmdDatei, so menueAnlegen must have run before
    // this line.
    tafelBild_->dateiEintragEinfuegen(cmdDatei, cmdBeenden);
    zugangEinrichten(*this);
    // Once every controller has put its entries into "Analyse".
    generatorWahlAnwenden(*cmdAnalyse, Option3[1]->isChecked());
    resize(593, 395); // the stored client area of 8895 x 5925 twips at 15 twips per pixel
    Form_Load();
    dateiAblageEinrichten();
    // The first control of the tab order has the focus at start: a key typed
    // first reaches no field by surprise.
    Command2->setFocus(Qt::OtherFocusReason);
}

formZufall::~formZufall() = default;

void formZufall::steuerelementeAnlegen() {
    flaeche_ = new QWidget(this);
    flaeche_->setObjectName(QStringLiteral("flaeche"));
    setCentralWidget(flaeche_);

    // Controls directly on the window, in reverse stored order so that the first
    // stored control lies in front.
    Label3 = beschriftung(QStringLiteral("Periodenlänge"), QStringLiteral("Label3"), flaeche_);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Line4 = benannt(new Linie(flaeche_), QStringLiteral("Line4"));
    txtPeriode = benannt(new Mehrzeilenfeld(flaeche_), QStringLiteral("txtPeriode"));
    // The loop runs downwards, so board 0 is created after board 1 and lies above it; boards 2 and
    // 3 follow the same rule further down.
    for (int k : {1, 0}) {
        picQuadrat[k] = benannt(new Tafel(flaeche_), feldName("picQuadrat", k), true);
    }
    Command1 =
        benannt(new Befehlsknopf(QStringLiteral("&Graphik"), flaeche_), QStringLiteral("Command1"));
    Command2 = benannt(new Befehlsknopf(QStringLiteral("Tafel &wischen"), flaeche_),
                       QStringLiteral("Command2"));
    Frame1 = benannt(new QGroupBox(QStringLiteral("allgemeine Einstellungen"), flaeche_),
                     QStringLiteral("Frame1"));
    for (int k : {3, 2}) {
        picQuadrat[k] = benannt(new Tafel(flaeche_), feldName("picQuadrat", k), true);
    }
    for (int k = 0; k < 4; ++k) {
        Option1[k] = benannt(new Optionsfeld(QString(), flaeche_), feldName("Option1", k));
    }
    // Checked before ereignisseVerbinden connects toggled, so Option1_Click does not run at start;
    // the same holds for Option3[1] and Option2[1] below.
    Option1[0]->setChecked(true);
    Frame2 = benannt(new QGroupBox(QStringLiteral("Tyvarin"), flaeche_), QStringLiteral("Frame2"));
    Command4 = benannt(new Befehlsknopf(QStringLiteral("&Liste von Zufallszahlen"), flaeche_),
                       QStringLiteral("Command4"));
    Check1 = benannt(new QCheckBox(QStringLiteral("mit Spur"), flaeche_), QStringLiteral("Check1"));
    Picture3 = benannt(new Fortschrittsanzeige(flaeche_), QStringLiteral("Picture3"));
    txtListe = benannt(new Mehrzeilenfeld(flaeche_), QStringLiteral("txtListe"));
    // Picture4 is the last child of the client area and so lies above the others; the filled
    // background keeps what it covers from showing through.
    Picture4 = benannt(new QWidget(flaeche_), QStringLiteral("Picture4"));
    Picture4->setAutoFillBackground(true);

    // Inside Frame2, the generator.
    Label2[2] = beschriftung(QStringLiteral("M ="), QStringLiteral("Label2_2"), Frame2);
    Label2[1] = beschriftung(QStringLiteral("b  ="), QStringLiteral("Label2_1"), Frame2);
    Label2[0] = beschriftung(QStringLiteral("a  ="), QStringLiteral("Label2_0"), Frame2);
    Line1 = benannt(new Linie(Frame2), QStringLiteral("Line1"));
    Label6[1] = beschriftung(QStringLiteral("Startwert"), QStringLiteral("Label6_1"), Frame2);
    Label6[0] = beschriftung(QStringLiteral("Startwert"), QStringLiteral("Label6_0"), Frame2);
    Line3 = benannt(new Linie(Frame2), QStringLiteral("Line3"));
    Option3[0] =
        benannt(new Optionsfeld(QStringLiteral("intern"), Frame2), QStringLiteral("Option3_0"));
    Option3[1] = benannt(new Optionsfeld(QStringLiteral("x(n+1) = (ax(n)+b) mod M"), Frame2),
                         QStringLiteral("Option3_1"));
    Option3[1]->setChecked(true);
    // In the tab order Text1[4] stands between Option3[0] and Option3[1], so each of the two
    // buttons keeps a stop of its own.
    Option3[0]->setEinzelStopp(true);
    Option3[1]->setEinzelStopp(true);
    // Text1[k] gets startTexte[k]; the analysis callbacks in menueAnlegen read only Text1[0..3],
    // so the index order of this array must match what they expect.
    const std::array<const char*, 5> startTexte{"3", "7", "23", "1", "0.5"};
    for (int k = 0; k < 5; ++k) {
        Text1[k] = benannt(new Textfeld(Frame2), feldName("Text1", k), true);
        Text1[k]->setText(QLatin1String(startTexte[k]));
    }
    Command5 =
        benannt(new Befehlsknopf(QStringLiteral("M prim?"), Frame2), QStringLiteral("Command5"));
    Command3 =
        benannt(new Befehlsknopf(QStringLiteral("ggT(a,M)"), Frame2), QStringLiteral("Command3"));

    // Inside Frame1, the general settings.
    Line2 = benannt(new Linie(Frame1), QStringLiteral("Line2"));
    Label4 = beschriftung(QStringLiteral("für die graphische Darstellung:"),
                          QStringLiteral("Label4"), Frame1);
    const std::array<const char*, 6> label1Texte{" x/M",           "min          max", " z/M",
                                                 "Listenlänge -3", "Punktstärke",      " y/M"};
    for (int k = 0; k < 6; ++k) {
        Label1[k] = beschriftung(QString::fromUtf8(label1Texte[k]), feldName("Label1", k), Frame1);
    }
    for (int k = 0; k < 3; ++k) {
        Option2[k] =
            benannt(new Optionsfeld(QString::number(k + 1), Frame1), feldName("Option2", k));
    }
    Option2[1]->setChecked(true);
    for (int k = 0; k < 6; ++k) {
        // Even indexes start at 0 and odd ones at 100, in step with txtGrenze below, where even
        // ones read "0" and odd ones "1". Because valueChanged is connected only later, these
        // setValue calls do not reach vscGrenze_Change.
        vscGrenze[k] = benannt(new QScrollBar(Qt::Vertical, Frame1), feldName("vscGrenze", k));
        vscGrenze[k]->setRange(0, 100);
        vscGrenze[k]->setSingleStep(10);
        vscGrenze[k]->setPageStep(10);
        vscGrenze[k]->setValue(k % 2 == 0 ? 0 : 100);
    }
    for (int k = 0; k < 6; ++k) {
        txtGrenze[k] = benannt(new Textfeld(Frame1), feldName("txtGrenze", k));
        txtGrenze[k]->setText(k % 2 == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    }
    txtN = benannt(new Textfeld(Frame1), QStringLiteral("txtN"), true);
    txtN->setText(QStringLiteral("10"));

    // Inside Picture4, the notes panel: the button lies in front of the page.
    Image1 = benannt(new QLabel(Picture4), QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    VScroll1 = benannt(new QScrollBar(Qt::Vertical, Picture4), QStringLiteral("VScroll1"));
    // With a range of 0..10 and steps of 1, each arrow click or page click moves by exactly one
    // position.
    VScroll1->setRange(0, 10);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    // The page moves when the value changes, that is when a dragged thumb is released.
    VScroll1->setTracking(false);
    Command6 = benannt(new Befehlsknopf(QStringLiteral("ausblenden"), Picture4),
                       QStringLiteral("Command6"));
    new NotizseiteRad(*Picture4, *VScroll1);

    // Each option array is its own exclusive group: Qt's automatic grouping by
    // parent would also reach the buttons inside the frames.
    auto gruppe = [this](auto& knoepfe) {
        auto* g = new QButtonGroup(this);
        for (auto* k : knoepfe) {
            g->addButton(k);
        }
    };
    gruppe(Option1);
    gruppe(Option2);
    gruppe(Option3);

    // Boards and the progress display take no focus, so Tab skips them, and a click on them leaves
    // a field's focus in place without triggering its focus-lost check.
    for (auto* tafel : picQuadrat) {
        tafel->setFocusPolicy(Qt::NoFocus);
    }
    Picture3->setFocusPolicy(Qt::NoFocus);
}

void formZufall::menueAnlegen() {
    // Names the action after its member and sets its shortcut; an empty QKeySequence means no
    // shortcut.
    auto eintrag = [](QMenu* menue, const QString& text, const char* name, QKeySequence taste) {
        QAction* a = menue->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(taste);
        return a;
    };
    cmdDatei = menuBar()->addMenu(QStringLiteral("Datei"));
    cmdDatei->setObjectName(QStringLiteral("cmdDatei"));
    cmdLaden = eintrag(cmdDatei, QStringLiteral("Tyvarin laden"), "cmdLaden", Qt::CTRL | Qt::Key_L);
    cmdSpeichern = eintrag(cmdDatei, QStringLiteral("Tyvarin speichern"), "cmdSpeichern",
                           Qt::CTRL | Qt::Key_S);
    // The examples load like a file; they have no shortcuts of their own.
    cmdBeispiele = cmdDatei->addMenu(QStringLiteral("Beispiele"));
    cmdBeispiele->setObjectName(QStringLiteral("cmdBeispiele"));
    // The list is read once; each action captures its own index k by value, so entry k always
    // loads example k.
    const auto liste = beispiele();
    for (std::size_t k = 0; k < liste.size(); ++k) {
        QAction* a = cmdBeispiele->addAction(alsQString(liste[k].eintrag));
        a->setObjectName(QStringLiteral("cmdBeispiel_%1").arg(k));
        connect(a, &QAction::triggered, this, [this, k] { cmdBeispiel_Click(k); });
    }
    cmdGeneratorEingeben = eintrag(cmdDatei, QStringLiteral("Generator eingeben…"),
                                   "cmdGeneratorEingeben", QKeySequence());
    cmdBeenden =
        eintrag(cmdDatei, QStringLiteral("Programm beenden"), "cmdBeenden", Qt::CTRL | Qt::Key_E);
    cmdAnsicht = menuBar()->addMenu(QStringLiteral("Ansicht"));
    cmdAnsicht->setObjectName(QStringLiteral("cmdAnsicht"));
    cmdGroesser =
        eintrag(cmdAnsicht, QStringLiteral("größer"), "cmdGroesser", Qt::CTRL | Qt::Key_G);
    cmdKleiner = eintrag(cmdAnsicht, QStringLiteral("kleiner"), "cmdKleiner", Qt::CTRL | Qt::Key_K);
    cmdVoll = eintrag(cmdAnsicht, QStringLiteral("Vollbild"), "cmdVoll", Qt::CTRL | Qt::Key_V);
    cmdAnalyse = menuBar()->addMenu(QStringLiteral("Analyse"));
    cmdAnalyse->setObjectName(QStringLiteral("cmdAnalyse"));
    // The controller receives three callbacks: whether the linear generator is selected, the texts
    // of Text1[0..3] as they stand at the time of the call (Text1[4] is not included), and the
    // active board. The controls already exist when this runs, because steuerelementeAnlegen runs
    // first.
    analyse_ =
        new AnalyseSteuerung(*cmdAnalyse,
                             {[this] { return Option3[1]->isChecked(); },
                              [this] {
                                  return std::array<QString, 4>{Text1[0]->text(), Text1[1]->text(),
                                                                Text1[2]->text(), Text1[3]->text()};
                              },
                              [this]() -> Tafel& { return aktiveTafel(); }},
                             this);
    cmdInfo = menuBar()->addMenu(QStringLiteral("Information"));
    cmdInfo->setObjectName(QStringLiteral("cmdInfo"));
    cmdCR = eintrag(cmdInfo, QStringLiteral("copyright"), "cmdCR", Qt::CTRL | Qt::Key_C);
    cmdMathe = eintrag(cmdInfo, QStringLiteral("Mathematisches"), "cmdMathe", Qt::CTRL | Qt::Key_M);
    // F1 reaches the window from every control: no text box takes it for itself.
    cmdHilfe = eintrag(cmdInfo, QStringLiteral("Anleitung und Theorie"), "cmdHilfe", Qt::Key_F1);
    cmdHilfe->setShortcutContext(Qt::WindowShortcut);
    // A top-level action in the menu bar, without a shortcut, alongside "Programm beenden" in
    // "Datei".
    cmdEnde = menuBar()->addAction(QStringLiteral("Programm beenden"));
    cmdEnde->setObjectName(QStringLiteral("cmdEnde"));
}

void formZufall::tabReihenfolgeSetzen() {
    // The list holds 5 + 6 + 3 + 8 + 4 + 4 = 30 controls, chained by 29 setTabOrder calls, each
    // placing reihe[k] right after reihe[k - 1].
    std::vector<QWidget*> reihe{Command2, Command4, Command1, Check1, txtN};
    reihe.insert(reihe.end(), txtGrenze.begin(), txtGrenze.end());
    reihe.insert(reihe.end(), Option2.begin(), Option2.end());
    reihe.insert(reihe.end(), {Option3[0], Text1[4], Option3[1], Text1[0], Text1[1], Text1[2],
                               Text1[3], Command5});
    reihe.insert(reihe.end(), Option1.begin(), Option1.end());
    reihe.insert(reihe.end(), {Command3, Command6, txtListe, txtPeriode});
    for (std::size_t k = 1; k < reihe.size(); ++k) {
        setTabOrder(reihe[k - 1], reihe[k]);
    }
}

void formZufall::ereignisseVerbinden() {
    for (int k = 0; k < 5; ++k) {
        // k is captured by value, so each field hands its own index to Text1_KeyPress and
        // Text1_LostFocus.
        Text1[k]->setTastenFilter([this, k](QChar c) { return Text1_KeyPress(k, c); });
        connect(Text1[k], &Textfeld::fokusVerloren, this, [this, k] { Text1_LostFocus(k); });
        // Typed text, pasted text and undo all count as the user's own.
        connect(Text1[k], &QLineEdit::textEdited, this,
                [this, k] { text1Geladen_[static_cast<std::size_t>(k)] = false; });
    }
    txtN->setTastenFilter([this](QChar c) { return txtN_KeyPress(c); });
    connect(txtN, &Textfeld::fokusVerloren, this, &formZufall::txtN_LostFocus);
    for (int k = 0; k < 6; ++k) {
        // All six limit fields share one filter without an index, and none of them gets a
        // focus-lost handler, unlike Text1 and txtN.
        txtGrenze[k]->setTastenFilter([this](QChar c) { return txtGrenze_KeyPress(c); });
        connect(vscGrenze[k], &QScrollBar::valueChanged, this, [this, k] { vscGrenze_Change(k); });
    }
    // A click event fires when a button becomes selected, by the user or by a handler.
    for (int k = 0; k < 4; ++k) {
        // toggled fires on both the unchecked and the newly checked button; the check on an
        // ensures a single Option1_Click per selection, for the button that became selected.
        connect(Option1[k], &QRadioButton::toggled, this, [this, k](bool an) {
            if (an) {
                Option1_Click(k);
            }
        });
    }
    for (int k = 0; k < 2; ++k) {
        connect(Option3[k], &QRadioButton::toggled, this, [this, k](bool an) {
            if (an) {
                Option3_Click(k);
            }
        });
    }
    connect(Command1, &QPushButton::clicked, this, &formZufall::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &formZufall::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &formZufall::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &formZufall::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &formZufall::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &formZufall::Command6_Click);
    // With tracking off, this signal arrives for clicks and for a released thumb, not for each
    // step of a drag.
    connect(VScroll1, &QScrollBar::valueChanged, this, &formZufall::VScroll1_Change);
    connect(cmdLaden, &QAction::triggered, this, &formZufall::cmdLaden_Click);
    connect(cmdSpeichern, &QAction::triggered, this, &formZufall::cmdSpeichern_Click);
    connect(cmdGeneratorEingeben, &QAction::triggered, this,
            &formZufall::cmdGeneratorEingeben_Click);
    connect(cmdBeenden, &QAction::triggered, this, &formZufall::cmdBeenden_Click);
    connect(cmdGroesser, &QAction::triggered, this, &formZufall::cmdGroesser_Click);
    connect(cmdKleiner, &QAction::triggered, this, &formZufall::cmdKleiner_Click);
    connect(cmdVoll, &QAction::triggered, this, &formZufall::cmdVoll_Click);
    connect(cmdCR, &QAction::triggered, this, &formZufall::cmdCR_Click);
    connect(cmdMathe, &QAction::triggered, this, &formZufall::cmdMathe_Click);
    connect(cmdHilfe, &QAction::triggered, this, &formZufall::cmdHilfe_Click);
    connect(cmdEnde, &QAction::triggered, this, &formZufall::cmdEnde_Click);
}

// Sets the two size factors and runs the layout pass, then hides the progress display and the
// notes panel, so both start hidden.
void formZufall::Form_Load() {
    state_.faktorBreite = Zahl::ganz16(1);
    state_.faktorHoehe = 1.02f;
    LayoutAnpassen();
    Picture3->hide();
    Picture4->hide();
}

// close() delivers a close event, so this takes the same path through closeEvent as the window's
// own close button.
void formZufall::cmdBeenden_Click() {
    close();
}

// picQuadrat is indexed without a check, so state_.tafelIndex must stay within 0..3.
Tafel& formZufall::aktiveTafel() {
    return *picQuadrat[static_cast<std::size_t>(state_.tafelIndex)];
}

} // namespace tyvarin
