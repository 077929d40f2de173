#pragma once

#include "oberflaeche/BildSpeichern.h"
#include "statistik/Batterie.h"
#include "statistik/Ergebnis.h"
#include "statistik/FeldGenerator.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace tyvarin {

class Dialoge;
class GeneratorWahl;
class StatistikBildAnsicht;
class Testlauf;

// The tool window "Statistische Tests": which generator it tests, the choice of a
// battery or a single test with its parameters and a second level, "Start" and
// "Abbrechen" with a progress bar per test, the table of results with their
// verdicts, and the picture of the selected statistic. The tests run in a thread
// on a copy of the generator read when the window opened or on "Neu lesen", or of
// the family chosen above.
class StatistikFenster final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatistikFenster)

public:
    using Leser = std::function<statistik::FeldGenerator()>;

    StatistikFenster(Dialoge& dialoge, Leser lesen, QWidget* parent);
    ~StatistikFenster() override;

    void neuLesen();
    void starten();
    void abbrechen();
    bool laeuft() const;
    // Shows a battery's results computed elsewhere (the comparison window) for this
    // generator, as if it had run here; nothing while a run is under way.
    void ergebnisseZeigen(const statistik::FeldGenerator& generator, statistik::Batterie batterie,
                          const std::vector<statistik::TestErgebnis>& ergebnisse);

    // The finished tests' results in the order of the list run.
    std::vector<statistik::TestErgebnis> ergebnisse() const;
    // The results as text (for the clipboard) and as CSV (the command line's columns).
    QString ergebnisText() const;
    QString ergebnisCsv() const;

    void ergebnisseKopieren();
    void csvSpeichern();
    void bildKopieren();
    void bildSpeichern();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void steuerelementeAnlegen();
    void parameterZeigen();
    void knoepfeAnpassen();
    void fortschrittAnlegen(const std::vector<statistik::BatterieTest>& tests);
    void testFertig(std::size_t test, const statistik::TestErgebnis& ergebnis);
    void laufBeendet(bool abgebrochen, const QString& fehler);
    void tabelleFuellen();
    void zeileGewaehlt();
    void schlimmsteZeigen();
    void zusammenfassungZeigen();

    Dialoge& dialoge_;
    Leser lesen_;
    statistik::FeldGenerator generator_;
    // Where the last picture went: the next one is offered there.
    QString bildOrdner_;
    Testlauf* lauf_ = nullptr;

    // The run shown: its tests, their results as they come, and the generator's name.
    std::vector<statistik::BatterieTest> tests_;
    std::vector<std::optional<statistik::TestErgebnis>> fertig_;
    std::string laufName_;
    std::string laufBeschreibung_;
    QString laufZustand_;

    GeneratorWahl* generatorWahl = nullptr;
    QLabel* lblGenerator = nullptr;
    QPushButton* cmdNeuLesen = nullptr;
    QRadioButton* optBatterie = nullptr;
    QComboBox* cboBatterie = nullptr;
    QRadioButton* optEinzeltest = nullptr;
    QComboBox* cboTest = nullptr;
    QLabel* lblErklaerung = nullptr;
    QWidget* parameterFlaeche = nullptr;
    QHBoxLayout* parameterReihe = nullptr;
    std::vector<QDoubleSpinBox*> spnParameter;
    QSpinBox* spnWiederholungen = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    QWidget* fortschritte = nullptr;
    QGridLayout* fortschrittRaster = nullptr;
    std::vector<QProgressBar*> balken;
    QTableWidget* tblErgebnisse = nullptr;
    QLabel* lblZusammenfassung = nullptr;
    QPushButton* cmdErgebnisseKopieren = nullptr;
    QPushButton* cmdCsvSpeichern = nullptr;
    StatistikBildAnsicht* bild = nullptr;
    QPushButton* cmdBildKopieren = nullptr;
    QPushButton* cmdBildSpeichern = nullptr;
    QString csvOrdner_;
};

} // namespace tyvarin
