#pragma once

#include "oberflaeche/Hintergrundarbeit.h"
#include "vergleich/Vergleich.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace tyvarin {

class Dialoge;
class GeneratorWahl;

// The tool window "Generatoren vergleichen": one row per generator (from the fields,
// an example, a family, or the ready set "Von RANDU bis heute"), removable and
// reorderable; its cells are computed one at a time off the window's thread, the
// quick columns first, each shown as it finishes; "Abbrechen" stops at the next block,
// "Berechnen" goes on with what is missing. The table goes to the clipboard as text,
// into a CSV file, into a picture file and onto paper.
class VergleichsFenster final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VergleichsFenster)

public:
    // The run of the cells, one at a time.
    using Arbeit = Hintergrundarbeit;
    // Reads a row from the main window's fields.
    using Leser = std::function<vergleich::KandidatGelesen()>;
    // Shows a battery's stored results in the window "Statistische Tests".
    using TestsZeigen = std::function<void(const vergleich::Kandidat&, statistik::Batterie,
                                           const std::vector<statistik::TestErgebnis>&)>;

    VergleichsFenster(Dialoge& dialoge, Leser lesen, TestsZeigen testsZeigen, QWidget* parent);
    ~VergleichsFenster() override;

    void zeilenHinzufuegen(std::vector<vergleich::Kandidat> kandidaten);
    void vonRanduBisHeute();
    void ausDenFeldern();
    void beispielHinzufuegen();
    void familieHinzufuegen();
    void entfernen();
    void verschieben(int richtung);
    void berechnen();
    void abbrechen();
    bool laeuft() const;

    const vergleich::Tabelle& tabelle() const { return tabelle_; }
    void textKopieren();
    void csvSpeichern();
    void bildSpeichern();
    void drucken();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void steuerelementeAnlegen();
    std::vector<vergleich::Spalte> gewaehlteSpalten() const;
    void naechsterAuftrag();
    void zelleFertig(std::uint64_t id, vergleich::Spalte spalte, vergleich::Zelle zelle);
    void laufBeendet(Arbeit::Ende ende, const QString& fehler);
    void zelleZeigen(std::size_t zeile, std::size_t spalte);
    void tabelleZeigen();
    void zelleAngeklickt(int zeile, int spalte);
    void grossZeigen(std::size_t zeile);
    void standZeigen();
    void knoepfeAnpassen();
    std::optional<std::size_t> zeileVon(std::uint64_t id) const;

    Dialoge& dialoge_;
    Leser lesen_;
    TestsZeigen testsZeigen_;
    Arbeit* arbeit_ = nullptr;

    vergleich::Tabelle tabelle_;
    std::vector<std::uint64_t> ids_; // a row keeps its id when rows move or go
    std::uint64_t naechsteId_ = 1;
    // The cell under way: its row's id and its column.
    std::optional<std::pair<std::uint64_t, vergleich::Spalte>> laufend_;
    double anteil_ = 0;
    bool angehalten_ = false;
    QString meldung_;
    QString ordner_;

    GeneratorWahl* generatorWahl = nullptr;
    QPushButton* cmdFamilie = nullptr;
    QPushButton* cmdAusFeldern = nullptr;
    QComboBox* cboBeispiel = nullptr;
    QPushButton* cmdBeispiel = nullptr;
    QPushButton* cmdVonRanduBisHeute = nullptr;
    QPushButton* cmdEntfernen = nullptr;
    QPushButton* cmdHoch = nullptr;
    QPushButton* cmdRunter = nullptr;
    QCheckBox* chkUnterricht = nullptr;
    QCheckBox* chkStandard = nullptr;
    QCheckBox* chkLinear = nullptr;
    QPushButton* cmdBerechnen = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    QProgressBar* prgFortschritt = nullptr;
    QLabel* lblStand = nullptr;
    QTableWidget* tblVergleich = nullptr;
    QPushButton* cmdKopieren = nullptr;
    QPushButton* cmdCsv = nullptr;
    QPushButton* cmdBild = nullptr;
    QPushButton* cmdDrucken = nullptr;
};

} // namespace tyvarin
