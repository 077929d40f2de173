#pragma once

#include "app/FormState.h"
#include "files/GeneratorDatei.h"
#include "generator/GanzGenerator.h"
#include "generator/GanzSchritt.h"
#include "generator/Generator.h"
#include "lauf/Laufsteuerung.h"
#include "oberflaeche/Dialoge.h"
#include "oberflaeche/GeneratorFelder.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstddef>
#include <optional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollBar;

namespace tyvarin {

class AnalyseSteuerung;
struct GanzeZerlegung;
class BilderSteuerung;
class Befehlsknopf;
class Fortschrittsanzeige;
class Hilfefenster;
class Linie;
class Mehrzeilenfeld;
class Optionsfeld;
class Tafel;
class TafelBildSteuerung;
class Textfeld;
struct GraphikAuftrag;
struct LaufGenerator;
struct LaufWerte;

// The one window of the program with all its controls, menus and handlers.
// Handlers are split by subsystem across several source files.
class formZufall final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(formZufall)

public:
    explicit formZufall(Dialoge& dialoge, QWidget* parent = nullptr);
    ~formZufall() override;

    const FormState& formState() const { return state_; }

    // The screen size in twips; the layout pass reads it anew each time.
    QSizeF bildschirmTwips() const;
    double twipsProPixelX() const;
    double twipsProPixelY() const;

    // Handlers, named after control and event.
    void Form_Load();
    void cmdBeenden_Click();
    void cmdEnde_Click();
    void cmdGroesser_Click();
    void cmdKleiner_Click();
    void cmdVoll_Click();
    QChar Text1_KeyPress(int index, QChar taste);
    void Text1_LostFocus(int index);
    QChar txtN_KeyPress(QChar taste);
    QChar txtGrenze_KeyPress(QChar taste);
    void txtN_LostFocus();
    void vscGrenze_Change(int index);
    void Option1_Click(int index);
    void Option3_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void VScroll1_Change();
    void cmdLaden_Click();
    void cmdSpeichern_Click();
    // Loads a generator file as "Tyvarin laden" does once its dialog has given
    // the path, with the same messages; also for dropped files.
    void dateiLaden(const QString& pfad);
    void cmdCR_Click();
    void cmdMathe_Click();
    // Additions: the examples of the menu "Datei", the dialog "Generator eingeben" and
    // the help window.
    void cmdBeispiel_Click(std::size_t nummer);
    void cmdGeneratorEingeben_Click();
    void cmdHilfe_Click();

    // The settings reader of the list and graphics commands.
    void EingabenLesen();

    // The generator's start and write-back, shared by the two run commands (the step is
    // laufSchritt in lauf/).
    bool GeneratorStarten(bool startRunden);
    void StartwertZurueckschreiben(bool linear);

    // A list or graphics run is going on.
    bool laufAktiv() const { return lauf_.aktiv(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The generator fields by their one reader, as they stand.
    GelesenerGenerator feldTexteLesen() const;
    void primzahltestDrucken(const GanzeZerlegung& zerlegung);
    void steuerelementeAnlegen();
    void menueAnlegen();
    void tabReihenfolgeSetzen();
    void ereignisseVerbinden();
    // The 3D view of the triples: its controller and its entry in the menu "Analyse".
    void wuerfelAnschliessen();
    // The generator's fields as the tool windows read them.
    GeneratorFelder felderFuerWerkzeuge();
    // The window "Statistische Tests": its controller and its entry in the menu "Analyse".
    void statistikAnschliessen();
    // The export of numbers into a file: the entry "Zahlen exportieren…" in "Datei".
    void zahlenExportAnschliessen();
    void steckbriefAnschliessen();
    // The pictures "Bitmuster" and "Zyklusgraph": their controller and entries in "Analyse".
    void bilderAnschliessen();
    void LayoutAnpassen();
    Tafel& aktiveTafel();

    // Runs: the list and graphics loops (lauf/) with the window as their surroundings,
    // locked, yielding and showing their progress through lauf_.
    class LaufUmgebung;
    void laufsteuerungEinrichten();
    // The generator that GeneratorStarten set up, and the record's fields a run carries.
    LaufGenerator laufGenerator(bool linear);
    LaufWerte laufWerte();
    GraphikAuftrag graphikAuftrag(bool linear);
    void periodeMelden(double zaehler, bool ersetzen);
    // Whether the period text takes further reports (it stops at 100 characters).
    bool periodenTextOffen() const;
    // Keeps the run's settings with the board, for what refers to the plot later.
    void graphikLaufMerken(Tafel& tafel, bool linear, const GraphikAuftrag& auftrag) const;
    Laufsteuerung lauf_;

    // Generator files: the file name last chosen in either file dialog, shown
    // again in the save dialog's name field.
    QString letzterDateiName_;
    // The folder of the file last loaded or saved; the dialogs start there.
    QString letzterOrdner_;
    QString dialogOrdner() const;
    // One generator file dropped onto the window loads as through "Tyvarin laden".
    class DateiAblage;
    void dateiAblageEinrichten();
    // Puts the texts of a read generator file into the fields and shows its comment.
    void generatorTexteEinsetzen(const GeneratorDateiTexte& zeilen);
    // The 13 lines a save writes: the fields' texts as they stand, then the comment.
    GeneratorDateiTexte generatorTexte(std::string kommentar);
    // Puts a text into a generator field as loading does: as it stands, unedited.
    void text1Einsetzen(int index, const std::string& text);
    // Per generator field: its text came from a file or an example and the user has
    // not edited it since. Such a text keeps its value when the field loses the
    // focus: the size limit is one of typing, and M = 2^31 has ten digits.
    std::array<bool, 5> text1Geladen_{};

    // Information: the notes page and the panel's heights in twips from the last
    // layout pass, so that scrolling works with the exact design values.
    void notizseiteAnzeigen();
    float image1HoeheTwips_ = 0.0f;
    float picture4HoeheTwips_ = 0.0f;
    // The help window, made when first asked for; it lives beside the main window.
    QPointer<Hilfefenster> hilfe_;

    Dialoge& dialoge_;
    FormState state_;
    InternerGenerator interner_;
    // The linear generator of the run going on, where it is whole: then every step is
    // exact integer arithmetic and the values in state_ are exact ones.
    std::optional<GanzGenerator> ganz_;
    std::optional<GanzSchritt> ganzSchritt_;

    // Controls, in the inventory's names.
    QWidget* flaeche_ = nullptr; // the client area
    QWidget* Picture4 = nullptr;
    Mehrzeilenfeld* txtListe = nullptr;
    Fortschrittsanzeige* Picture3 = nullptr;
    QCheckBox* Check1 = nullptr;
    Befehlsknopf* Command4 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 4> Option1{};
    std::array<Tafel*, 4> picQuadrat{};
    QGroupBox* Frame1 = nullptr;
    Befehlsknopf* Command2 = nullptr;
    Befehlsknopf* Command1 = nullptr;
    Mehrzeilenfeld* txtPeriode = nullptr;
    Linie* Line4 = nullptr;
    QLabel* Label3 = nullptr;

    Befehlsknopf* Command3 = nullptr;
    Befehlsknopf* Command5 = nullptr;
    std::array<Textfeld*, 5> Text1{};
    std::array<Optionsfeld*, 2> Option3{};
    Linie* Line3 = nullptr;
    std::array<QLabel*, 2> Label6{};
    Linie* Line1 = nullptr;
    std::array<QLabel*, 3> Label2{};

    Textfeld* txtN = nullptr;
    std::array<Textfeld*, 6> txtGrenze{};
    std::array<QScrollBar*, 6> vscGrenze{};
    std::array<QRadioButton*, 3> Option2{};
    std::array<QLabel*, 6> Label1{};
    QLabel* Label4 = nullptr;
    Linie* Line2 = nullptr;

    QScrollBar* VScroll1 = nullptr;
    Befehlsknopf* Command6 = nullptr;
    QLabel* Image1 = nullptr;

    QMenu* cmdDatei = nullptr;
    QAction* cmdLaden = nullptr;
    QAction* cmdSpeichern = nullptr;
    QMenu* cmdBeispiele = nullptr;
    QAction* cmdGeneratorEingeben = nullptr;
    QAction* cmdBeenden = nullptr;
    QMenu* cmdAnsicht = nullptr;
    QAction* cmdGroesser = nullptr;
    QAction* cmdKleiner = nullptr;
    QAction* cmdVoll = nullptr;
    QMenu* cmdAnalyse = nullptr;
    AnalyseSteuerung* analyse_ = nullptr;
    BilderSteuerung* bilder_ = nullptr;
    QMenu* cmdInfo = nullptr;
    QAction* cmdCR = nullptr;
    QAction* cmdMathe = nullptr;
    QAction* cmdHilfe = nullptr;
    QAction* cmdEnde = nullptr;

    // Pictures of the boards: context menus and the file menu's entry.
    TafelBildSteuerung* tafelBild_ = nullptr;
};

} // namespace tyvarin
