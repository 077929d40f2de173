#pragma once

#include "statistik/ZahlenSchreiben.h"
#include "zahlenexport/ExportGenerator.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tyvarin {

class Dialoge;
class GeneratorWahl;
class Hintergrundarbeit;

// The window "Zahlen exportieren": which generator (the fields' or a family), how many numbers,
// which format; "Speichern…" asks for the file and writes it with a progress bar while the main
// window stays usable. The same bytes as the command line's --zahlen.
class ZahlenExportFenster final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZahlenExportFenster)

public:
    // generatorLesen reads the main window's fields as they stand now.
    ZahlenExportFenster(Dialoge& dialoge, std::function<ExportGenerator()> generatorLesen,
                        QWidget* parent);
    ~ZahlenExportFenster() override;

    // Shows the generator of the fields (or of the chooser) now; not while writing.
    void generatorZeigen();
    // Asks for the file and starts the write.
    void speichern();
    bool schreibtGerade() const;

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    statistik::ZahlenFormat format() const;
    // The family of the chooser, or the fields' generator as they stand now.
    ExportGenerator generatorGewaehlt() const;
    void laufZeigen(bool laeuft);
    void beendet(int ende, const QString& fehler, const QString& pfad, std::uint64_t anzahl);

    Dialoge& dialoge_;
    std::function<ExportGenerator()> generatorLesen_;
    Hintergrundarbeit* lauf_;
    QString ordner_;

    GeneratorWahl* generatorWahl = nullptr;
    QLabel* lblGenerator;
    QSpinBox* spnAnzahl;
    std::array<QRadioButton*, 3> optFormat{};
    QProgressBar* barFortschritt;
    QPushButton* cmdAbbrechen;
    QLabel* lblStatus;
    QPushButton* cmdSpeichern;
    QPushButton* cmdSchliessen;
};

} // namespace tyvarin
