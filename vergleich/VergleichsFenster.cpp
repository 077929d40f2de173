/*
 * A window in which the user collects generators as rows, chooses which test batteries to run, and
 * fills the comparison table one cell at a time through a background job. Each added row gets a
 * new id in ids_, and ids_ is kept parallel to tabelle_.zeilen and tabelle_.zellen, so a job that
 * ends can find its row even after rows were moved or removed. naechsterAuftrag starts the first
 * open or cancelled cell in the order vergleich::reihenfolge gives. laufBeendet records how the
 * job ended and calls naechsterAuftrag again. zelleZeigen, standZeigen and knoepfeAnpassen refresh
 * the cells, the status line and the buttons. The table can be copied as text, saved as CSV or as
 * an image, or printed through VergleichsDruckbild.
 */
#include "vergleich/VergleichsFenster.h"

#include "files/Beispiele.h"
#include "generatorwahl/GeneratorWahl.h"
#include "oberflaeche/DateiErsetzen.h"
#include "oberflaeche/Dialoge.h"
#include "oberflaeche/Druckbild.h"
#include "vergleich/VergleichsBild.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tyvarin {

using vergleich::Kandidat;
using vergleich::Spalte;
using vergleich::Zelle;

namespace {

const QString titel = QStringLiteral("Generatoren vergleichen");
// This is the thumbnail side in screen pixels. The row height and the width of the last column are
// derived from it.
constexpr int bildSeite = 96;
// The standard battery reads about 2.3·10^8 numbers over two cores, and its tests
// cost about as much per number again as a fast generator. A generator slower than
// `langsam` ns per number gets the estimate in its waiting cell.
constexpr double standardZahlen = 2.3e8;
constexpr double testKostenNs = 30.0;
constexpr double langsam = 100.0;

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Sets the object name and the accessible name and returns the same pointer, so a widget can be
// created, named and stored in one expression.
template <class T> T* benannt(T* w, const QString& name, const QString& zugang) {
    w->setObjectName(name);
    w->setAccessibleName(zugang);
    return w;
}

// A row of cells is indexed both by this value and by the position in alleSpalten, so the enum
// values must equal those positions.
std::size_t index(Spalte spalte) {
    return static_cast<std::size_t>(spalte);
}

} // namespace

// arbeit_ is created with this window as its parent. The progress handler stores the fraction and
// redraws the running cell, which it finds by id because the row may have moved.
VergleichsFenster::VergleichsFenster(Dialoge& dialoge, Leser lesen, TestsZeigen testsZeigen,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), dialoge_(dialoge), lesen_(std::move(lesen)),
      testsZeigen_(std::move(testsZeigen)), arbeit_(new Arbeit(this)) {
    setObjectName(QStringLiteral("frmVergleich"));
    setWindowTitle(titel);
    setAccessibleName(titel);
    connect(arbeit_, &Arbeit::fortschritt, this, [this](double anteil) {
        anteil_ = anteil;
        if (laufend_) {
            // zeileVon finds nothing if the running row was removed, and then only the status line
            // is updated.
            if (const auto zeile = zeileVon(laufend_->first)) {
                zelleZeigen(*zeile, index(laufend_->second));
            }
        }
        standZeigen();
    });
    connect(arbeit_, &Arbeit::beendet, this, &VergleichsFenster::laufBeendet);
    // The widgets must exist before knoepfeAnpassen and standZeigen read them.
    steuerelementeAnlegen();
    knoepfeAnpassen();
    standZeigen();
}

VergleichsFenster::~VergleichsFenster() = default;

void VergleichsFenster::steuerelementeAnlegen() {
    auto* haupt = new QVBoxLayout(this);

    auto* wahlReihe = new QHBoxLayout;
    generatorWahl = new GeneratorWahl(this);
    cmdFamilie = benannt(new QPushButton(QStringLiteral("&Hinzufügen"), this),
                         QStringLiteral("cmdFamilieHinzufuegen"),
                         QStringLiteral("Gewählten Generator hinzufügen"));
    wahlReihe->addWidget(generatorWahl, 1);
    wahlReihe->addWidget(cmdFamilie, 0, Qt::AlignTop);
    haupt->addLayout(wahlReihe);

    auto* zeilenReihe = new QHBoxLayout;
    cmdAusFeldern = benannt(new QPushButton(QStringLiteral("Aus den &Feldern"), this),
                            QStringLiteral("cmdAusFeldern"),
                            QStringLiteral("Generator aus den Feldern hinzufügen"));
    cboBeispiel = benannt(new QComboBox(this), QStringLiteral("cboBeispiel"),
                          QStringLiteral("Beispiel wählen"));
    // The combo entries follow the order of beispiele(), so beispielHinzufuegen can pass the
    // combo's index straight on as an index into the examples.
    for (const Beispiel& b : beispiele()) {
        cboBeispiel->addItem(q(std::string(b.eintrag)));
    }
    cmdBeispiel =
        benannt(new QPushButton(QStringLiteral("&Beispiel hinzufügen"), this),
                QStringLiteral("cmdBeispielHinzufuegen"), QStringLiteral("Beispiel hinzufügen"));
    cmdVonRanduBisHeute =
        benannt(new QPushButton(QStringLiteral("Von &RANDU bis heute"), this),
                QStringLiteral("cmdVonRanduBisHeute"), QStringLiteral("Von RANDU bis heute"));
    cmdVonRanduBisHeute->setToolTip(
        QStringLiteral("RANDU, Minimalstandard, C-Norm, 48 Bit, MRG32k3a, Mersenne-Twister, "
                       "xorshift32, inversiv und intern"));
    zeilenReihe->addWidget(cmdAusFeldern);
    zeilenReihe->addWidget(cboBeispiel, 1);
    zeilenReihe->addWidget(cmdBeispiel);
    zeilenReihe->addWidget(cmdVonRanduBisHeute);
    haupt->addLayout(zeilenReihe);

    auto* laufReihe = new QHBoxLayout;
    cmdEntfernen = benannt(new QPushButton(QStringLiteral("&Entfernen"), this),
                           QStringLiteral("cmdEntfernen"), QStringLiteral("Zeile entfernen"));
    cmdHoch = benannt(new QPushButton(QStringLiteral("Nach &oben"), this),
                      QStringLiteral("cmdNachOben"), QStringLiteral("Zeile nach oben"));
    cmdRunter = benannt(new QPushButton(QStringLiteral("Nach &unten"), this),
                        QStringLiteral("cmdNachUnten"), QStringLiteral("Zeile nach unten"));
    chkUnterricht = benannt(new QCheckBox(QStringLiteral("Unterricht"), this),
                            QStringLiteral("chkUnterricht"), QStringLiteral("Batterie Unterricht"));
    chkStandard = benannt(new QCheckBox(QStringLiteral("Standard"), this),
                          QStringLiteral("chkStandard"), QStringLiteral("Batterie Standard"));
    chkLinear = benannt(new QCheckBox(QStringLiteral("Lineare Strukturen"), this),
                        QStringLiteral("chkLinear"), QStringLiteral("Batterie Lineare Strukturen"));
    // All three batteries start out chosen.
    for (QCheckBox* c : {chkUnterricht, chkStandard, chkLinear}) {
        c->setChecked(true);
    }
    chkStandard->setToolTip(
        QStringLiteral("2,3·10^8 Zahlen je Generator: bis zu einer Minute, bei langsamen "
                       "Generatoren länger"));
    cmdBerechnen = benannt(new QPushButton(QStringLiteral("Berech&nen"), this),
                           QStringLiteral("cmdBerechnen"), QStringLiteral("Berechnen"));
    cmdAbbrechen = benannt(new QPushButton(QStringLiteral("&Abbrechen"), this),
                           QStringLiteral("cmdAbbrechen"), QStringLiteral("Abbrechen"));
    prgFortschritt = benannt(new QProgressBar(this), QStringLiteral("prgFortschritt"),
                             QStringLiteral("Fortschritt"));
    // The range 0 to 1000 gives a tenth of a percent per step; standZeigen scales its fraction by
    // the same 1000.
    prgFortschritt->setRange(0, 1000);
    prgFortschritt->setTextVisible(false);
    lblStand = benannt(new QLabel(this), QStringLiteral("lblStand"), QStringLiteral("Stand"));
    laufReihe->addWidget(cmdEntfernen);
    laufReihe->addWidget(cmdHoch);
    laufReihe->addWidget(cmdRunter);
    laufReihe->addSpacing(16);
    laufReihe->addWidget(chkUnterricht);
    laufReihe->addWidget(chkStandard);
    laufReihe->addWidget(chkLinear);
    laufReihe->addSpacing(16);
    laufReihe->addWidget(cmdBerechnen);
    laufReihe->addWidget(cmdAbbrechen);
    laufReihe->addWidget(prgFortschritt, 1);
    haupt->addLayout(laufReihe);
    haupt->addWidget(lblStand);

    // There is one column per entry of alleSpalten. The generator's name goes into the vertical
    // header, not into a column.
    tblVergleich =
        benannt(new QTableWidget(0, static_cast<int>(vergleich::alleSpalten.size()), this),
                QStringLiteral("tblVergleich"), QStringLiteral("Vergleichstabelle"));
    tblVergleich->setAccessibleDescription(
        QStringLiteral("Eine Zeile je Generator; ein Klick auf eine Batterie zeigt ihre "
                       "Ergebnisse, ein Klick auf ein Bild zeigt es groß"));
    QStringList titel;
    for (const Spalte s : vergleich::alleSpalten) {
        titel << q(std::string(vergleich::spaltenTitel(s)));
    }
    tblVergleich->setHorizontalHeaderLabels(titel);
    tblVergleich->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblVergleich->setSelectionMode(QAbstractItemView::SingleSelection);
    tblVergleich->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblVergleich->setWordWrap(true);
    tblVergleich->setIconSize(QSize(bildSeite, bildSeite));
    tblVergleich->verticalHeader()->setDefaultSectionSize(bildSeite + 6);
    tblVergleich->horizontalHeader()->setStretchLastSection(false);
    // The widths follow the order of alleSpalten, and the last one fits the thumbnail plus 12
    // pixels.
    const std::array<int, vergleich::alleSpalten.size()> breiten{240, 80,  170, 190,           150,
                                                                 150, 150, 90,  bildSeite + 12};
    for (std::size_t s = 0; s < breiten.size(); ++s) {
        tblVergleich->setColumnWidth(static_cast<int>(s), breiten[s]);
    }
    haupt->addWidget(tblVergleich, 1);

    auto* ausgabe = new QHBoxLayout;
    cmdKopieren = benannt(new QPushButton(QStringLiteral("Als &Text kopieren"), this),
                          QStringLiteral("cmdTextKopieren"), QStringLiteral("Als Text kopieren"));
    cmdCsv = benannt(new QPushButton(QStringLiteral("Als &CSV speichern…"), this),
                     QStringLiteral("cmdCsvSpeichern"), QStringLiteral("Als CSV speichern"));
    cmdBild = benannt(new QPushButton(QStringLiteral("Als B&ild speichern…"), this),
                      QStringLiteral("cmdBildSpeichern"), QStringLiteral("Als Bild speichern"));
    cmdDrucken = benannt(new QPushButton(QStringLiteral("&Drucken…"), this),
                         QStringLiteral("cmdDrucken"), QStringLiteral("Drucken"));
    ausgabe->addWidget(cmdKopieren);
    ausgabe->addWidget(cmdCsv);
    ausgabe->addWidget(cmdBild);
    ausgabe->addWidget(cmdDrucken);
    ausgabe->addStretch(1);
    haupt->addLayout(ausgabe);

    connect(cmdFamilie, &QPushButton::clicked, this, &VergleichsFenster::familieHinzufuegen);
    connect(cmdAusFeldern, &QPushButton::clicked, this, &VergleichsFenster::ausDenFeldern);
    connect(cmdBeispiel, &QPushButton::clicked, this, &VergleichsFenster::beispielHinzufuegen);
    connect(cmdVonRanduBisHeute, &QPushButton::clicked, this, &VergleichsFenster::vonRanduBisHeute);
    connect(cmdEntfernen, &QPushButton::clicked, this, &VergleichsFenster::entfernen);
    connect(cmdHoch, &QPushButton::clicked, this, [this] { verschieben(-1); });
    connect(cmdRunter, &QPushButton::clicked, this, [this] { verschieben(1); });
    for (QCheckBox* c : {chkUnterricht, chkStandard, chkLinear}) {
        // If the running cell's battery is no longer chosen, its job is cancelled.
        // naechsterAuftrag then returns early while that job is still running, and laufBeendet
        // goes on to the next cell. The redraw makes the unchosen cells read "nicht gewählt".
        connect(c, &QCheckBox::toggled, this, [this] {
            if (laufend_) {
                const auto spalten = gewaehlteSpalten();
                if (std::find(spalten.begin(), spalten.end(), laufend_->second) == spalten.end()) {
                    arbeit_->abbrechen();
                }
            }
            tabelleZeigen();
            naechsterAuftrag();
        });
    }
    connect(cmdBerechnen, &QPushButton::clicked, this, &VergleichsFenster::berechnen);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &VergleichsFenster::abbrechen);
    // A click and an activation, such as from the keyboard, both lead to the same handler.
    connect(tblVergleich, &QTableWidget::cellClicked, this, &VergleichsFenster::zelleAngeklickt);
    connect(tblVergleich, &QTableWidget::cellActivated, this, &VergleichsFenster::zelleAngeklickt);
    connect(tblVergleich, &QTableWidget::itemSelectionChanged, this,
            &VergleichsFenster::knoepfeAnpassen);
    connect(cmdKopieren, &QPushButton::clicked, this, &VergleichsFenster::textKopieren);
    connect(cmdCsv, &QPushButton::clicked, this, &VergleichsFenster::csvSpeichern);
    connect(cmdBild, &QPushButton::clicked, this, &VergleichsFenster::bildSpeichern);
    connect(cmdDrucken, &QPushButton::clicked, this, &VergleichsFenster::drucken);
}

// Keeps the order of alleSpalten and drops only unchecked batteries; all other columns are always
// included.
std::vector<Spalte> VergleichsFenster::gewaehlteSpalten() const {
    std::vector<Spalte> spalten;
    for (const Spalte s : vergleich::alleSpalten) {
        if ((s == Spalte::Unterricht && !chkUnterricht->isChecked()) ||
            (s == Spalte::Standard && !chkStandard->isChecked()) ||
            (s == Spalte::Linear && !chkLinear->isChecked())) {
            continue;
        }
        spalten.push_back(s);
    }
    return spalten;
}

// The candidate, an empty row of cells and a new id are pushed together, which keeps the three
// vectors parallel. Ids only ever grow, so a removed row's id is never reused. Clearing
// angehalten_ means that adding rows resumes the computing after a cancel.
void VergleichsFenster::zeilenHinzufuegen(std::vector<Kandidat> kandidaten) {
    for (Kandidat& k : kandidaten) {
        tabelle_.zeilen.push_back(std::move(k));
        tabelle_.zellen.emplace_back();
        ids_.push_back(naechsteId_++);
    }
    angehalten_ = false;
    meldung_.clear();
    tabelleZeigen();
    naechsterAuftrag();
}

void VergleichsFenster::vonRanduBisHeute() {
    zeilenHinzufuegen(vergleich::vonRanduBisHeute());
}

void VergleichsFenster::ausDenFeldern() {
    vergleich::KandidatGelesen gelesen = lesen_();
    if (!gelesen.kandidat) {
        dialoge_.meldung(Dialoge::Symbol::Ausrufezeichen, titel, q(gelesen.fehler));
        return;
    }
    zeilenHinzufuegen({std::move(*gelesen.kandidat)});
}

void VergleichsFenster::beispielHinzufuegen() {
    // currentIndex is −1 when the combo is empty, and then nothing is added.
    const int nummer = cboBeispiel->currentIndex();
    if (nummer >= 0) {
        zeilenHinzufuegen({vergleich::kandidatAusBeispiel(static_cast<std::size_t>(nummer))});
    }
}

// If the selector is set to read from the fields, ausDenFeldern takes over. Otherwise a row is
// built from the selector's setting, or its error text is shown.
void VergleichsFenster::familieHinzufuegen() {
    if (generatorWahl->ausDenFeldern()) {
        ausDenFeldern();
        return;
    }
    const auto einstellung = generatorWahl->einstellung();
    if (!einstellung) {
        dialoge_.meldung(Dialoge::Symbol::Ausrufezeichen, titel, generatorWahl->fehler());
        return;
    }
    zeilenHinzufuegen({vergleich::familienKandidat(einstellung->beschreibung(), *einstellung)});
}

// Linear search; the position of the id in ids_ is the row's index, because ids_ runs parallel to
// the table. It returns nullopt once the row has been removed.
std::optional<std::size_t> VergleichsFenster::zeileVon(std::uint64_t id) const {
    const auto ort = std::find(ids_.begin(), ids_.end(), id);
    if (ort == ids_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(ort - ids_.begin());
}

// Removes the current row from all three parallel vectors at the same index.
void VergleichsFenster::entfernen() {
    const int zeile = tblVergleich->currentRow();
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= ids_.size()) {
        return;
    }
    const auto z = static_cast<std::size_t>(zeile);
    // The job is cancelled only if it runs on this row. laufBeendet will then not find the id and
    // simply moves on.
    if (laufend_ && laufend_->first == ids_[z]) {
        arbeit_->abbrechen();
    }
    tabelle_.zeilen.erase(tabelle_.zeilen.begin() + zeile);
    tabelle_.zellen.erase(tabelle_.zellen.begin() + zeile);
    ids_.erase(ids_.begin() + zeile);
    tabelleZeigen();
    if (!ids_.empty()) {
        // The selection stays at the same index or moves to the new last row. For example,
        // removing index 4 of five rows selects index 3.
        tblVergleich->selectRow(std::min(zeile, static_cast<int>(ids_.size()) - 1));
    }
    standZeigen();
}

// direction −1 moves the row up and +1 moves it down.
void VergleichsFenster::verschieben(int richtung) {
    const int zeile = tblVergleich->currentRow();
    const int ziel = zeile + richtung;
    if (zeile < 0 || ziel < 0 || ziel >= static_cast<int>(ids_.size())) {
        return;
    }
    const auto a = static_cast<std::size_t>(zeile);
    const auto b = static_cast<std::size_t>(ziel);
    // All three vectors are swapped together, so the running job's id keeps pointing at its row.
    std::swap(tabelle_.zeilen[a], tabelle_.zeilen[b]);
    std::swap(tabelle_.zellen[a], tabelle_.zellen[b]);
    std::swap(ids_[a], ids_[b]);
    tabelleZeigen();
    tblVergleich->selectRow(ziel);
}

// Lifts a stop that abbrechen set and starts the next open cell.
void VergleichsFenster::berechnen() {
    angehalten_ = false;
    meldung_.clear();
    naechsterAuftrag();
    standZeigen();
}

// angehalten_ is set before the cancel, so when laufBeendet calls naechsterAuftrag, no new job
// starts.
void VergleichsFenster::abbrechen() {
    angehalten_ = true;
    arbeit_->abbrechen();
    standZeigen();
    knoepfeAnpassen();
}

bool VergleichsFenster::laeuft() const {
    return arbeit_->laeuft();
}

// Only one job runs at a time: while halted or busy, this only refreshes the display.
void VergleichsFenster::naechsterAuftrag() {
    if (angehalten_ || arbeit_->laeuft()) {
        standZeigen();
        knoepfeAnpassen();
        return;
    }
    for (const vergleich::Auftrag& a : vergleich::reihenfolge(ids_.size(), gewaehlteSpalten())) {
        const Zelle& zelle = tabelle_.zellen[a.zeile][index(a.spalte)];
        // Only open or cancelled cells are computed. Cells that are finished or that failed are
        // skipped, so an error is not retried by itself.
        if (zelle.stand != Zelle::Stand::offen && zelle.stand != Zelle::Stand::abgebrochen) {
            continue;
        }
        // The lambda holds its own copy of the candidate, so moving or removing the row during the
        // run does not touch the job's input.
        const Kandidat kandidat = tabelle_.zeilen[a.zeile];
        const std::uint64_t id = ids_[a.zeile];
        const Spalte spalte = a.spalte;
        // laufend_ is set before the start, so the first progress signals already find the running
        // cell.
        laufend_ = std::make_pair(id, spalte);
        anteil_ = 0;
        arbeit_->starten<Zelle>(
            [kandidat, spalte](const statistik::Steuerung& s) {
                return vergleich::zelleBerechnen(kandidat, spalte, s);
            },
            [this, id, spalte](Zelle z) { zelleFertig(id, spalte, std::move(z)); });
        // Redraws the cell so that it reads "läuft … 0 %".
        zelleZeigen(a.zeile, index(spalte));
        break;
    }
    standZeigen();
    knoepfeAnpassen();
}

// The result is dropped if its row was removed during the run.
void VergleichsFenster::zelleFertig(std::uint64_t id, Spalte spalte, Zelle zelle) {
    if (const auto zeile = zeileVon(id)) {
        tabelle_.zellen[*zeile][index(spalte)] = std::move(zelle);
        zelleZeigen(*zeile, index(spalte));
        if (spalte == Spalte::Tempo) {
            // The standard battery's cell tells how long a slow generator will take.
            zelleZeigen(*zeile, index(Spalte::Standard));
        }
    }
}

// laufend_ is cleared before the cell is redrawn, so the cell no longer reads as running. An error
// stores its message, and a cancel marks the cell so that naechsterAuftrag will take it up again.
// Any other ending keeps what zelleFertig stored. The next job starts afterwards.
void VergleichsFenster::laufBeendet(Arbeit::Ende ende, const QString& fehler) {
    const auto war = laufend_;
    laufend_.reset();
    if (war) {
        if (const auto zeile = zeileVon(war->first)) {
            Zelle& zelle = tabelle_.zellen[*zeile][index(war->second)];
            if (ende == Arbeit::Ende::fehler) {
                zelle.stand = Zelle::Stand::fehler;
                zelle.text = fehler.toStdString();
            } else if (ende == Arbeit::Ende::abgebrochen) {
                zelle.stand = Zelle::Stand::abgebrochen;
                zelle.text = "abgebrochen"; // also in the copied text
            }
            zelleZeigen(*zeile, index(war->second));
        }
    }
    naechsterAuftrag();
}

// The text is chosen in this order: running, finished or failed text, battery not chosen,
// cancelled, waiting. Every call installs a new item in place of the old one.
void VergleichsFenster::zelleZeigen(std::size_t zeile, std::size_t spalte) {
    const Zelle& zelle = tabelle_.zellen[zeile][spalte];
    const Kandidat& kandidat = tabelle_.zeilen[zeile];
    const Spalte art = vergleich::alleSpalten[spalte];
    const auto gewaehlt = gewaehlteSpalten();
    const bool laeuftHier = laufend_ && laufend_->first == ids_[zeile] && laufend_->second == art;
    auto* item = new QTableWidgetItem;
    QString text;
    if (laeuftHier) {
        text = QStringLiteral("läuft … %1 %").arg(static_cast<int>(std::lround(anteil_ * 100)));
    } else if (zelle.stand == Zelle::Stand::fertig || zelle.stand == Zelle::Stand::fehler) {
        text = q(zelle.text);
    } else if (std::find(gewaehlt.begin(), gewaehlt.end(), art) == gewaehlt.end()) {
        text = QStringLiteral("nicht gewählt");
    } else if (zelle.stand == Zelle::Stand::abgebrochen) {
        text = QStringLiteral("abgebrochen");
    } else {
        text = QStringLiteral("wartet");
        const Zelle& tempo = tabelle_.zellen[zeile][index(Spalte::Tempo)];
        if (art == Spalte::Standard && tempo.stand == Zelle::Stand::fertig &&
            tempo.nsProZahl > langsam) {
            // Half the time, since the reading is spread over two cores. At 200 ns per number:
            // 2.3e8 × 230 ns = 52.9 s, halved 26.5 s, about 0.44 min, which rounds to 0 and is
            // shown as 1 min. At 1000 ns the estimate comes to about 2 min.
            const double minuten =
                standardZahlen * (tempo.nsProZahl + testKostenNs) * 1e-9 / 2.0 / 60.0;
            text = QStringLiteral("wartet (langsamer Generator: etwa %1 min)")
                       .arg(std::max(1L, std::lround(minuten)));
        }
    }
    item->setText(text);
    // A screen reader hears the generator, the column and the text, because the cell alone would
    // not say which row it belongs to.
    item->setData(Qt::AccessibleTextRole, q(kandidat.name) + QStringLiteral(", ") +
                                              q(std::string(vergleich::spaltenTitel(art))) +
                                              QStringLiteral(": ") + text);
    if (zelle.stand == Zelle::Stand::fertig && vergleich::batterieVon(art)) {
        // The verdict's light colour takes dark text on any scheme; the other cells keep
        // the scheme's own text and ground.
        item->setBackground(urteilFarbe(vergleich::schlimmstes(zelle)));
        item->setForeground(Qt::black);
        item->setToolTip(QStringLiteral("Klicken: die Ergebnisse im Fenster „Statistische Tests“"));
    }
    // A finished image cell shows no text, only the thumbnail as its decoration. Its accessible
    // name is short, and the full description goes into the accessible description and the
    // tooltip.
    if (zelle.stand == Zelle::Stand::fertig && art == Spalte::Bild) {
        const QString beschreibung = bildBeschreibung(kandidat, zelle);
        item->setText({});
        item->setData(Qt::DecorationRole, QPixmap::fromImage(vorschaubild(zelle, bildSeite)));
        item->setData(Qt::AccessibleTextRole, QStringLiteral("Bild von ") + q(kandidat.name));
        item->setData(Qt::AccessibleDescriptionRole, beschreibung);
        item->setToolTip(beschreibung + QStringLiteral("; klicken: groß zeigen"));
    }
    tblVergleich->setItem(static_cast<int>(zeile), static_cast<int>(spalte), item);
}

// Rebuilds every cell of every row. setRowCount trims or extends the table to match ids_, and the
// previous current row is selected again if it still exists.
void VergleichsFenster::tabelleZeigen() {
    const int gewaehlt = tblVergleich->currentRow();
    tblVergleich->setRowCount(static_cast<int>(ids_.size()));
    QStringList namen;
    for (std::size_t z = 0; z < ids_.size(); ++z) {
        namen << q(tabelle_.zeilen[z].name);
        for (std::size_t s = 0; s < vergleich::alleSpalten.size(); ++s) {
            zelleZeigen(z, s);
        }
    }
    tblVergleich->setVerticalHeaderLabels(namen);
    if (gewaehlt >= 0 && gewaehlt < static_cast<int>(ids_.size())) {
        tblVergleich->selectRow(gewaehlt);
    }
    knoepfeAnpassen();
}

// Only finished cells react. Clicks outside the rows or before a result exists do nothing.
void VergleichsFenster::zelleAngeklickt(int zeile, int spalte) {
    if (zeile < 0 || spalte < 0 || static_cast<std::size_t>(zeile) >= ids_.size()) {
        return;
    }
    const auto z = static_cast<std::size_t>(zeile);
    const Spalte art = vergleich::alleSpalten[static_cast<std::size_t>(spalte)];
    const Zelle& zelle = tabelle_.zellen[z][static_cast<std::size_t>(spalte)];
    if (zelle.stand != Zelle::Stand::fertig) {
        return;
    }
    // Battery columns open their results through testsZeigen_ when it is set; the image column
    // opens the large view instead.
    if (const auto batterie = vergleich::batterieVon(art); batterie && testsZeigen_) {
        testsZeigen_(tabelle_.zeilen[z], *batterie, zelle.ergebnisse);
    } else if (art == Spalte::Bild) {
        grossZeigen(z);
    }
}

// Opens a separate top-level label with a 500-pixel thumbnail; it deletes itself on close. Each
// click opens another window.
void VergleichsFenster::grossZeigen(std::size_t zeile) {
    const Zelle& zelle = tabelle_.zellen[zeile][index(Spalte::Bild)];
    const Kandidat& kandidat = tabelle_.zeilen[zeile];
    auto* gross = new QLabel(this, Qt::Window);
    gross->setAttribute(Qt::WA_DeleteOnClose);
    gross->setObjectName(QStringLiteral("lblBildGross"));
    gross->setWindowTitle(QStringLiteral("Bild: ") + q(kandidat.name));
    gross->setAccessibleName(QStringLiteral("Bild von ") + q(kandidat.name));
    gross->setAccessibleDescription(bildBeschreibung(kandidat, zelle));
    gross->setToolTip(bildBeschreibung(kandidat, zelle));
    gross->setPixmap(QPixmap::fromImage(vorschaubild(zelle, 500)));
    gross->setMargin(8);
    gross->show();
}

// Only chosen columns are counted, and the running cell adds its fraction. For example, 5 of 18
// cells done with the running one at 0.4 gives 5.4 / 18 = 0.3, so the bar shows 300 of 1000.
void VergleichsFenster::standZeigen() {
    std::size_t fertig = 0;
    std::size_t alle = 0;
    const auto spalten = gewaehlteSpalten();
    for (const auto& zeile : tabelle_.zellen) {
        for (const Spalte s : spalten) {
            ++alle;
            fertig += zeile[index(s)].stand == Zelle::Stand::fertig ? 1 : 0;
        }
    }
    const double anteil = alle == 0 ? 0.0
                                    : (static_cast<double>(fertig) + (laufend_ ? anteil_ : 0.0)) /
                                          static_cast<double>(alle);
    prgFortschritt->setValue(static_cast<int>(std::lround(anteil * 1000)));
    QString text;
    if (alle == 0) {
        text = QStringLiteral("Noch kein Generator in der Tabelle.");
    } else if (fertig == alle) {
        text = QStringLiteral("Fertig: alle %1 Zellen berechnet.").arg(alle);
    } else if (const auto zeile = laufend_ ? zeileVon(laufend_->first) : std::nullopt) {
        text = QStringLiteral("%1 von %2 Zellen berechnet, läuft: %3, %4")
                   .arg(fertig)
                   .arg(alle)
                   .arg(q(tabelle_.zeilen[*zeile].name),
                        q(std::string(vergleich::spaltenTitel(laufend_->second))));
    } else if (angehalten_) {
        text =
            QStringLiteral("Abgebrochen: %1 von %2 Zellen berechnet; „Berechnen“ rechnet weiter.")
                .arg(fertig)
                .arg(alle);
    } else {
        text = QStringLiteral("%1 von %2 Zellen berechnet.").arg(fertig).arg(alle);
    }
    lblStand->setText(text);
}

// Up needs a row above the current one, and Down needs one below it. Cancel is enabled only while
// a job runs and no stop is pending, and Compute only when rows exist and nothing runs.
void VergleichsFenster::knoepfeAnpassen() {
    const bool zeilen = !ids_.empty();
    const int gewaehlt = tblVergleich->currentRow();
    cmdEntfernen->setEnabled(gewaehlt >= 0 && zeilen);
    cmdHoch->setEnabled(gewaehlt > 0);
    cmdRunter->setEnabled(gewaehlt >= 0 && gewaehlt + 1 < static_cast<int>(ids_.size()));
    cmdAbbrechen->setEnabled(arbeit_->laeuft() && !angehalten_);
    cmdBerechnen->setEnabled(zeilen && !arbeit_->laeuft());
    for (QPushButton* k : {cmdKopieren, cmdCsv, cmdBild, cmdDrucken}) {
        k->setEnabled(zeilen);
    }
}

void VergleichsFenster::textKopieren() {
    QGuiApplication::clipboard()->setText(q(vergleich::alsText(tabelle_)));
}

void VergleichsFenster::csvSpeichern() {
    csvSpeichernDialog(dialoge_, titel, QStringLiteral("vergleich.csv"),
                       QByteArray::fromStdString(vergleich::alsCsv(tabelle_)), ordner_);
}

void VergleichsFenster::bildSpeichern() {
    // The print image holds a reference to tabelle_, so it must not outlive this call.
    const VergleichsDruckbild bild(tabelle_);
    druckbildSpeichernDialog(dialoge_, bild, titel, QStringLiteral("vergleich.png"), &ordner_);
}

// A4 landscape is set before the dialog, so the dialog opens with these settings.
void VergleichsFenster::drucken() {
    const VergleichsDruckbild bild(tabelle_);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(titel);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Landscape);
    // If the dialog is declined, nothing is printed.
    if (!dialoge_.drucken(drucker)) {
        return;
    }
    QPainter maler;
    if (!maler.begin(&drucker)) {
        dialoge_.meldung(Dialoge::Symbol::Kritisch, QStringLiteral("Drucken"),
                         QStringLiteral("Der Drucker ist nicht bereit."));
        return;
    }
    druckbildSeite(maler, drucker, bild);
    maler.end();
}

// closeEvent stops the computing before the base class handles the close.
void VergleichsFenster::closeEvent(QCloseEvent* ereignis) {
    // The run stops with the window; its thread is joined when the window goes.
    angehalten_ = true;
    arbeit_->abbrechen();
    QWidget::closeEvent(ereignis);
}

} // namespace tyvarin
