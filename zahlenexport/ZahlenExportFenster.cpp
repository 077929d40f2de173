/*
 * A non-modal dialog where the user picks a generator, a count and one of three formats, then
 * writes the numbers to a chosen file in the background. speichern reads the generator at the
 * click, asks for the path and starts lauf_. lauf_'s progress drives the bar, and its end calls
 * beendet with that click's path and count. laufZeigen locks the inputs for the length of a run,
 * and ordner_ keeps the last folder for the next file dialog. Closing cancels a running write.
 */
#include "zahlenexport/ZahlenExportFenster.h"

#include "generatorwahl/GeneratorWahl.h"
#include "oberflaeche/Dialoge.h"
#include "oberflaeche/Hintergrundarbeit.h"
#include "oberflaeche/Texte.h"
#include "zahlenexport/ZahlenExportLauf.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace tyvarin {

namespace {

const QString titel = QStringLiteral("Zahlen exportieren");

// One format's button and file dialog data, kept together so that the buttons and the dialog
// filter come from a single table.
struct FormatEintrag {
    statistik::ZahlenFormat format;
    const char* name;     // the button's objectName
    const char* text;     // its label
    const char* zugang;   // what a screen reader says
    const char* dateityp; // the file dialog's filter
};

// The order must match the enumerators' integer values: speichern indexes this table with
// static_cast<int>(format), and format() returns the entry at the checked button's index.
constexpr std::array<FormatEintrag, 3> formate{{
    {statistik::ZahlenFormat::Roh32, "optRoh32", "&roh32", "Format roh32", "Binärdatei (*.bin)"},
    {statistik::ZahlenFormat::Dieharder, "optDieharder", "&dieharder", "Format dieharder",
     "Textdatei (*.txt)"},
    {statistik::ZahlenFormat::Text, "optText", "&text", "Format text", "Textdatei (*.txt)"},
}};

} // namespace

ZahlenExportFenster::ZahlenExportFenster(Dialoge& dialoge,
                                         std::function<ExportGenerator()> generatorLesen,
                                         QWidget* parent)
    : QDialog(parent), dialoge_(dialoge), generatorLesen_(std::move(generatorLesen)),
      lauf_(new Hintergrundarbeit(this)) {
    setObjectName(QStringLiteral("ZahlenExport"));
    setWindowTitle(titel);
    // Once closed, the dialog deletes itself, and its child objects go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    generatorWahl = new GeneratorWahl(this);
    connect(generatorWahl, &GeneratorWahl::geaendert, this, &ZahlenExportFenster::generatorZeigen);
    auto* lblGeneratorTitel = new QLabel(QStringLiteral("Generator:"), this);
    lblGenerator = new QLabel(this);
    lblGenerator->setObjectName(QStringLiteral("lblGenerator"));
    lblGenerator->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblGenerator->setAccessibleName(QStringLiteral("Generator"));
    // A family with many parameters makes a long line: it wraps instead of widening.
    lblGenerator->setWordWrap(true);
    lblGeneratorTitel->setBuddy(lblGenerator);

    auto* lblAnzahl = new QLabel(QStringLiteral("&Anzahl:"), this);
    spnAnzahl = new QSpinBox(this);
    spnAnzahl->setObjectName(QStringLiteral("spnAnzahl"));
    // At least one number and at most INT_MAX; speichern turns the value into a std::uint64_t.
    spnAnzahl->setRange(1, std::numeric_limits<int>::max());
    spnAnzahl->setValue(1000000);
    spnAnzahl->setGroupSeparatorShown(true);
    // The German locale groups digits with dots, for example 1.000.000, and beendet uses the same
    // locale to report the count.
    spnAnzahl->setLocale(QLocale(QLocale::German, QLocale::Germany));
    spnAnzahl->setAccessibleName(QStringLiteral("Anzahl"));
    spnAnzahl->setAccessibleDescription(QStringLiteral("Wie viele Zahlen die Datei bekommt"));
    lblAnzahl->setBuddy(spnAnzahl);

    auto* raster = new QGridLayout;
    raster->addWidget(lblGeneratorTitel, 0, 0, Qt::AlignTop);
    raster->addWidget(lblGenerator, 0, 1, 1, 2);
    raster->addWidget(lblAnzahl, 1, 0);
    // Across both columns, so that the format buttons' column keeps their width.
    raster->addWidget(spnAnzahl, 1, 1, 1, 2, Qt::AlignLeft);
    raster->addWidget(new QLabel(QStringLiteral("Format:"), this), 2, 0);
    // Each format takes row 2+k, with its button in column 1 and its description in column 2. The
    // label's name is the button's name with "opt" swapped for "lbl", for example optRoh32 →
    // lblRoh32.
    for (std::size_t k = 0; k < formate.size(); ++k) {
        const FormatEintrag& f = formate[k];
        optFormat[k] = new QRadioButton(QString::fromUtf8(f.text), this);
        optFormat[k]->setObjectName(QLatin1String(f.name));
        const QString erklaerung = alsQString(formatErklaerung(f.format));
        optFormat[k]->setAccessibleName(QString::fromUtf8(f.zugang));
        optFormat[k]->setAccessibleDescription(erklaerung);
        auto* lblErklaerung = new QLabel(erklaerung, this);
        lblErklaerung->setObjectName(QStringLiteral("lbl") + optFormat[k]->objectName().mid(3));
        const int zeile = 2 + static_cast<int>(k);
        raster->addWidget(optFormat[k], zeile, 1);
        raster->addWidget(lblErklaerung, zeile, 2);
    }
    // The first format is checked from the start, so a button is normally checked when format()
    // runs.
    optFormat[0]->setChecked(true);
    raster->setColumnStretch(2, 1);

    barFortschritt = new QProgressBar(this);
    barFortschritt->setObjectName(QStringLiteral("barFortschritt"));
    // The bar counts in thousandths: a reported share of 0.4567 becomes 456 through the cast in
    // the lambda below.
    barFortschritt->setRange(0, 1000);
    barFortschritt->setTextVisible(false);
    barFortschritt->setAccessibleName(QStringLiteral("Fortschritt des Exports"));
    cmdAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen->setAccessibleName(QStringLiteral("Export abbrechen"));
    auto* laufZeile = new QHBoxLayout;
    laufZeile->addWidget(barFortschritt, 1);
    laufZeile->addWidget(cmdAbbrechen);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lblStatus->setAccessibleName(QStringLiteral("Stand des Exports"));

    cmdSpeichern = new QPushButton(QStringLiteral("&Speichern…"), this);
    cmdSpeichern->setObjectName(QStringLiteral("cmdSpeichern"));
    cmdSpeichern->setAccessibleName(QStringLiteral("Zahlen speichern"));
    cmdSpeichern->setDefault(true);
    cmdSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    cmdSchliessen->setObjectName(QStringLiteral("cmdSchliessen"));
    cmdSchliessen->setAccessibleName(QStringLiteral("Schließen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(cmdSpeichern);
    knoepfe->addWidget(cmdSchliessen);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(generatorWahl);
    spalte->addLayout(raster);
    spalte->addLayout(laufZeile);
    spalte->addWidget(lblStatus);
    spalte->addStretch();
    spalte->addLayout(knoepfe);

    connect(cmdSpeichern, &QPushButton::clicked, this, &ZahlenExportFenster::speichern);
    connect(cmdSchliessen, &QPushButton::clicked, this, &QDialog::close);
    // Abbrechen goes straight to lauf_, which ends the job; beendet then reports the cancel.
    connect(cmdAbbrechen, &QPushButton::clicked, lauf_, &Hintergrundarbeit::abbrechen);
    // The lambda is tied to barFortschritt, so it is disconnected once the bar is destroyed.
    connect(lauf_, &Hintergrundarbeit::fortschritt, barFortschritt,
            [this](double anteil) { barFortschritt->setValue(static_cast<int>(anteil * 1000.0)); });
    // Starts with no run shown and the generator line filled in.
    laufZeigen(false);
    generatorZeigen();
}

ZahlenExportFenster::~ZahlenExportFenster() = default;

// There are three cases: the main window's fields when the chooser says so, a family generator
// when the chooser holds a valid setting, and otherwise an empty generator with the chooser's
// error.
ExportGenerator ZahlenExportFenster::generatorGewaehlt() const {
    if (generatorWahl->ausDenFeldern()) {
        return generatorLesen_();
    }
    if (const auto einstellung = generatorWahl->einstellung()) {
        return statistik::familienGenerator(*einstellung);
    }
    // The generator has no strom, so speichern shows fehler and writes nothing.
    ExportGenerator g;
    g.fehler = generatorWahl->fehler().toStdString();
    return g;
}

void ZahlenExportFenster::generatorZeigen() {
    if (lauf_->laeuft()) {
        return; // the line names the generator being written
    }
    const ExportGenerator g = generatorGewaehlt();
    lblGenerator->setText(alsQString(g.anzeige()));
}

// Falls back to the first format if no button is checked.
statistik::ZahlenFormat ZahlenExportFenster::format() const {
    for (std::size_t k = 0; k < formate.size(); ++k) {
        if (optFormat[k]->isChecked()) {
            return formate[k].format;
        }
    }
    return formate[0].format;
}

bool ZahlenExportFenster::schreibtGerade() const {
    return lauf_->laeuft();
}

void ZahlenExportFenster::speichern() {
    // A second click during a run is ignored, which keeps one job per window.
    if (lauf_->laeuft()) {
        return;
    }
    // The generator as the fields or the chooser hold it at this click.
    const ExportGenerator g = generatorGewaehlt();
    lblGenerator->setText(alsQString(g.anzeige()));
    // There is no stream to write, such as fields that do not parse, so the reason is shown and no
    // file dialog opens.
    if (!g.strom) {
        dialoge_.meldung(Dialoge::Symbol::Ausrufezeichen, titel, alsQString(g.fehler));
        return;
    }
    const statistik::ZahlenFormat f = format();
    const QString endung = alsQString(statistik::zahlenEndung(f));
    // This relies on the order of formate, noted at the table.
    const auto eintrag = static_cast<std::size_t>(static_cast<int>(f));
    // The dialog opens in the folder last used, or in the process's current directory the first
    // time.
    const QString start = ordner_.isEmpty() ? QDir::currentPath() : ordner_;
    const QString gewaehlt = dialoge_.dateiSpeichern(start, QStringLiteral("zahlen") + endung,
                                                     QString::fromUtf8(formate[eintrag].dateityp));
    if (gewaehlt.isEmpty()) {
        return;
    }
    // A name without an ending gets the format's.
    const QString pfad = QFileInfo(gewaehlt).suffix().isEmpty() ? gewaehlt + endung : gewaehlt;
    // The folder is remembered before the replace check, so it is kept even if that check refuses
    // the path.
    ordner_ = QFileInfo(pfad).absolutePath();
    if (!ersetzenErlaubt(dialoge_, titel, pfad)) {
        return;
    }
    const auto anzahl = static_cast<std::uint64_t>(spnAnzahl->value());
    // The previous click's lambda is dropped, so a run's end calls beendet once, with this click's
    // path and count.
    disconnect(lauf_, &Hintergrundarbeit::beendet, this, nullptr);
    connect(lauf_, &Hintergrundarbeit::beendet, this,
            [this, pfad, anzahl](Hintergrundarbeit::Ende ende, const QString& fehler) {
                beendet(static_cast<int>(ende), fehler, pfad, anzahl);
            });
    barFortschritt->setValue(0);
    lblStatus->setText(QStringLiteral("Schreibe %1 …").arg(QDir::toNativeSeparators(pfad)));
    laufZeigen(true);
    // The job receives its own copy of the stream through the init capture, so later changes to
    // the chooser or fields cannot reach it. Success or failure is signalled only through lauf_'s
    // end, so the result handler has nothing to do.
    lauf_->starten<bool>(
        [pfad, strom = *g.strom, f, anzahl](const statistik::Steuerung& steuerung) {
            zahlenExportSchreiben(pfad, strom, f, anzahl, steuerung);
            return true;
        },
        [](bool) {}); // the end tells all
}

// The end arrives as an int and is cast back. The switch handles each Ende enumerator.
void ZahlenExportFenster::beendet(int ende, const QString& fehler, const QString& pfad,
                                  std::uint64_t anzahl) {
    laufZeigen(false);
    const QString name = QDir::toNativeSeparators(pfad);
    switch (static_cast<Hintergrundarbeit::Ende>(ende)) {
    case Hintergrundarbeit::Ende::fertig:
        lblStatus->setText(
            QStringLiteral("%1 Zahlen gespeichert in %2")
                .arg(spnAnzahl->locale().toString(static_cast<qulonglong>(anzahl)), name));
        break;
    case Hintergrundarbeit::Ende::abgebrochen:
        lblStatus->setText(QStringLiteral("Abgebrochen: keine Datei geschrieben."));
        break;
    case Hintergrundarbeit::Ende::fehler:
        lblStatus->setText(QStringLiteral("Nicht gespeichert: ") + fehler);
        // The error goes both to the status line and to a modal message, with the path and reason
        // on lines of their own.
        dialoge_.meldung(Dialoge::Symbol::Kritisch, titel,
                         QStringLiteral("Die Zahlen konnten nicht gespeichert werden:\r\n") + name +
                             QStringLiteral("\r\n") + fehler);
        break;
    }
}

// While a run lasts, every input that decides the file is locked, so the window keeps showing what
// is being written. Focus moves to Abbrechen.
void ZahlenExportFenster::laufZeigen(bool laeuft) {
    barFortschritt->setVisible(laeuft);
    cmdAbbrechen->setVisible(laeuft);
    cmdSpeichern->setEnabled(!laeuft);
    spnAnzahl->setEnabled(!laeuft);
    generatorWahl->setEnabled(!laeuft);
    for (QRadioButton* o : optFormat) {
        o->setEnabled(!laeuft);
    }
    if (laeuft) {
        cmdAbbrechen->setFocus();
    }
}

// Fields changed in the main window show here as soon as this window is active again;
// generatorZeigen skips this during a run.
bool ZahlenExportFenster::event(QEvent* ereignis) {
    // Back in this window after a change of the main window's fields: show the new ones.
    if (ereignis->type() == QEvent::WindowActivate) {
        generatorZeigen();
    }
    return QDialog::event(ereignis);
}

// The cancel comes before the base close, so the write is stopped before the dialog deletes
// itself.
void ZahlenExportFenster::closeEvent(QCloseEvent* ereignis) {
    // Closing ends a write under way: its temporary file goes, no file appears.
    lauf_->abbrechen();
    QDialog::closeEvent(ereignis);
}

} // namespace tyvarin
