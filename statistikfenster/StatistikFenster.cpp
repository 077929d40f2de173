/*
 * The window of statistical tests. The user picks a generator (from the main window's fields
 * through the Leser, or from a GeneratorWahl setting) and either a battery or a single test with
 * its parameters, then starts a Testlauf. The Testlauf reports progress, each finished test and
 * the end of the run through three callbacks. Finished results gather in fertig_, one optional
 * slot for each entry of tests_, and the table, the summary, the buttons and the picture are all
 * rebuilt from it. The first cell of each result row holds that row's (test, statistic) position,
 * which selection, the picture and the search for the worst row read back. ergebnisseZeigen loads
 * results from elsewhere into the same state.
 */
#include "statistikfenster/StatistikFenster.h"

#include "generatorwahl/GeneratorWahl.h"
#include "oberflaeche/DateiErsetzen.h"
#include "oberflaeche/Dialoge.h"
#include "oberflaeche/Farben.h"
#include "settings/Zahlformat.h"
#include "statistik/Batterie.h"
#include "statistik/Bilddaten.h"
#include "statistik/Einzeltests.h"
#include "statistik/Urteil.h"
#include "statistikfenster/StatistikBild.h"
#include "statistikfenster/Testlauf.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace tyvarin {

using namespace statistik;

namespace {

const QString titel = QStringLiteral("Statistische Tests");

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// A field for a share such as alpha or beta, written with the program's decimal point.
// On a German keyboard the decimal key types ",": it is taken as "." instead of being
// dropped, in typed and pasted text alike.
class Dezimalfeld final : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString& text, int& pos) const override {
        // The text is taken by reference, so the replaced form is also what the field shows:
        // typing "0,5" leaves "0.5".
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleSpinBox::validate(text, pos);
    }
};

QColor urteilFarbe(Urteil u) {
    const Rgb farbe = urteilAngabe(u).farbe;
    return {farbe.rot, farbe.gruen, farbe.blau};
}

QString wertText(const Statistik& s) {
    // Poisson counts are shown as whole numbers; other values use zahlKurz with 6.
    return QString::fromStdString(s.verteilung == Verteilung::Poisson ? zahlFest(s.wert, 0)
                                                                      : zahlKurz(s.wert, 6));
}

// The object name lets the widget be found by name, and the accessible name is what screen readers
// announce; returning the widget lets creation and naming share one expression.
template <class T> T* benannt(T* w, const QString& name, const QString& zugang) {
    w->setObjectName(name);
    w->setAccessibleName(zugang);
    return w;
}

} // namespace

StatistikFenster::StatistikFenster(Dialoge& dialoge, Leser lesen, QWidget* parent)
    : QWidget(parent, Qt::Window), dialoge_(dialoge), lesen_(std::move(lesen)) {
    setObjectName(QStringLiteral("frmStatistik"));
    setWindowTitle(titel);
    setAccessibleName(titel);
    // The progress callback checks the index against balken, because the bars are rebuilt for each
    // run. A share x from 0 to 1 maps to the bars' range of 0 to 1000, so 0.25 sets 250.
    lauf_ = new Testlauf(
        {[this](std::size_t i, double x) {
             if (i < balken.size()) {
                 balken[i]->setValue(static_cast<int>(x * 1000.0));
             }
         },
         [this](std::size_t i, const TestErgebnis& e) { testFertig(i, e); },
         [this](bool abgebrochen, const QString& fehler) { laufBeendet(abgebrochen, fehler); }},
        this);
    steuerelementeAnlegen();
    // neuLesen comes last because its knoepfeAnpassen touches every control made above.
    neuLesen();
}

StatistikFenster::~StatistikFenster() = default;

void StatistikFenster::steuerelementeAnlegen() {
    auto* haupt = new QVBoxLayout(this);

    auto* kopf = new QHBoxLayout;
    lblGenerator = benannt(new QLabel(this), QStringLiteral("lblGenerator"),
                           QStringLiteral("Getesteter Generator"));
    lblGenerator->setWordWrap(true);
    lblGenerator->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdNeuLesen = benannt(new QPushButton(QStringLiteral("Neu lesen"), this),
                          QStringLiteral("cmdNeuLesen"), QStringLiteral("Neu lesen"));
    cmdNeuLesen->setToolTip(
        QStringLiteral("Den Generator neu aus den Feldern des Hauptfensters lesen"));
    kopf->addWidget(lblGenerator, 1);
    kopf->addWidget(cmdNeuLesen);
    generatorWahl = new GeneratorWahl(this);
    connect(generatorWahl, &GeneratorWahl::geaendert, this, &StatistikFenster::neuLesen);
    haupt->addWidget(generatorWahl);
    haupt->addLayout(kopf);

    auto* wahl = new QGroupBox(QStringLiteral("Was getestet wird"), this);
    auto* raster = new QGridLayout(wahl);
    optBatterie = benannt(new QRadioButton(QStringLiteral("&Batterie"), wahl),
                          QStringLiteral("optBatterie"), QStringLiteral("Batterie"));
    cboBatterie = benannt(new QComboBox(wahl), QStringLiteral("cboBatterie"),
                          QStringLiteral("Batterie wählen"));
    // The order of these entries must match the batterien arrays in starten and ergebnisseZeigen,
    // which map an index to a Batterie.
    cboBatterie->addItem(QStringLiteral("Unterricht"));
    cboBatterie->addItem(QStringLiteral("Standard"));
    cboBatterie->setItemData(0, QStringLiteral("Knuths Tests in Klassengröße, Sekundenbruchteile"),
                             Qt::ToolTipRole);
    cboBatterie->setItemData(
        1, QStringLiteral("Die zehn Tests der kleinen Standardbatterie, 2,3·10^8 Zahlen"),
        Qt::ToolTipRole);
    cboBatterie->addItem(QStringLiteral("Lineare Strukturen"));
    cboBatterie->setItemData(2,
                             QStringLiteral("Lineare Komplexität und Matrixrang 1000 × 1000 über "
                                            "GF(2): Schieberegistergeneratoren fallen durch"),
                             Qt::ToolTipRole);
    optEinzeltest = benannt(new QRadioButton(QStringLiteral("&Einzeltest"), wahl),
                            QStringLiteral("optEinzeltest"), QStringLiteral("Einzeltest"));
    cboTest =
        benannt(new QComboBox(wahl), QStringLiteral("cboTest"), QStringLiteral("Test wählen"));
    for (const auto& t : einzeltests()) {
        cboTest->addItem(q(t.name));
    }
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(optBatterie);
    gruppe->addButton(optEinzeltest);
    optBatterie->setChecked(true);
    lblErklaerung = benannt(new QLabel(wahl), QStringLiteral("lblErklaerung"),
                            QStringLiteral("Was der Test zählt"));
    lblErklaerung->setWordWrap(true);
    parameterFlaeche = new QWidget(wahl);
    parameterFlaeche->setObjectName(QStringLiteral("parameterFlaeche"));
    parameterReihe = new QHBoxLayout(parameterFlaeche);
    parameterReihe->setContentsMargins(0, 0, 0, 0);
    spnWiederholungen = benannt(new QSpinBox(wahl), QStringLiteral("spnWiederholungen"),
                                QStringLiteral("N, Wiederholungen für die zweite Stufe"));
    // N = 1 runs the test once, without the second stage.
    spnWiederholungen->setRange(1, 10'000);
    spnWiederholungen->setToolTip(
        QStringLiteral("N > 1: der Test läuft N-mal auf aufeinanderfolgenden Abschnitten, "
                       "und ein Kolmogorov-Smirnov-Test prüft seine N p-Werte."));
    auto* lblN = new QLabel(QStringLiteral("&N (2. Stufe):"), wahl);
    lblN->setBuddy(spnWiederholungen);
    raster->addWidget(optBatterie, 0, 0);
    raster->addWidget(cboBatterie, 0, 1);
    raster->addWidget(optEinzeltest, 1, 0);
    raster->addWidget(cboTest, 1, 1);
    raster->addWidget(lblErklaerung, 1, 2, 1, 3);
    raster->addWidget(parameterFlaeche, 2, 1, 1, 2);
    raster->addWidget(lblN, 2, 3);
    raster->addWidget(spnWiederholungen, 2, 4);
    raster->setColumnStretch(2, 1);
    haupt->addWidget(wahl);

    auto* knoepfe = new QHBoxLayout;
    cmdStart = benannt(new QPushButton(QStringLiteral("&Start"), this), QStringLiteral("cmdStart"),
                       QStringLiteral("Start"));
    cmdAbbrechen = benannt(new QPushButton(QStringLiteral("&Abbrechen"), this),
                           QStringLiteral("cmdAbbrechen"), QStringLiteral("Abbrechen"));
    lblZusammenfassung = benannt(new QLabel(this), QStringLiteral("lblZusammenfassung"),
                                 QStringLiteral("Zusammenfassung"));
    QFont fett = lblZusammenfassung->font();
    fett.setBold(true);
    lblZusammenfassung->setFont(fett);
    knoepfe->addWidget(cmdStart);
    knoepfe->addWidget(cmdAbbrechen);
    knoepfe->addSpacing(12);
    knoepfe->addWidget(lblZusammenfassung, 1);
    haupt->addLayout(knoepfe);

    auto* teiler = new QSplitter(Qt::Horizontal, this);
    auto* links = new QWidget(teiler);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(0, 0, 0, 0);
    auto* rollen = new QScrollArea(links);
    rollen->setObjectName(QStringLiteral("fortschrittsRollen"));
    rollen->setWidgetResizable(true);
    // The height is capped at 150 px; further bars scroll.
    rollen->setMaximumHeight(150);
    fortschritte = new QWidget(rollen);
    fortschritte->setObjectName(QStringLiteral("fortschritte"));
    fortschrittRaster = new QGridLayout(fortschritte);
    fortschrittRaster->setContentsMargins(2, 2, 2, 2);
    fortschrittRaster->setVerticalSpacing(1);
    rollen->setWidget(fortschritte);
    linksLayout->addWidget(rollen);

    // Seven columns, matching the seven texts each row gets in tabelleFuellen.
    tblErgebnisse = benannt(new QTableWidget(0, 7, links), QStringLiteral("tblErgebnisse"),
                            QStringLiteral("Ergebnisse"));
    tblErgebnisse->setHorizontalHeaderLabels({QStringLiteral("Test"), QStringLiteral("Parameter"),
                                              QStringLiteral("Statistik"), QStringLiteral("Wert"),
                                              QStringLiteral("FG / Mittel"),
                                              QStringLiteral("p-Wert"), QStringLiteral("Urteil")});
    tblErgebnisse->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblErgebnisse->setSelectionMode(QAbstractItemView::SingleSelection);
    tblErgebnisse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblErgebnisse->verticalHeader()->setVisible(false);
    tblErgebnisse->setWordWrap(false);
    tblErgebnisse->horizontalHeader()->setStretchLastSection(true);
    linksLayout->addWidget(tblErgebnisse, 1);
    auto* tabellenKnoepfe = new QHBoxLayout;
    cmdErgebnisseKopieren =
        benannt(new QPushButton(QStringLiteral("Ergebnisse &kopieren"), links),
                QStringLiteral("cmdErgebnisseKopieren"), QStringLiteral("Ergebnisse kopieren"));
    cmdCsvSpeichern =
        benannt(new QPushButton(QStringLiteral("Als &CSV speichern…"), links),
                QStringLiteral("cmdCsvSpeichern"), QStringLiteral("Ergebnisse als CSV speichern"));
    tabellenKnoepfe->addWidget(cmdErgebnisseKopieren);
    tabellenKnoepfe->addWidget(cmdCsvSpeichern);
    tabellenKnoepfe->addStretch(1);
    linksLayout->addLayout(tabellenKnoepfe);

    auto* rechts = new QWidget(teiler);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    bild = benannt(new StatistikBildAnsicht(rechts), QStringLiteral("bildStatistik"),
                   QStringLiteral("Bild der gewählten Statistik"));
    rechtsLayout->addWidget(bild, 1);
    auto* bildKnoepfe = new QHBoxLayout;
    cmdBildKopieren = benannt(new QPushButton(QStringLiteral("Bild k&opieren"), rechts),
                              QStringLiteral("cmdBildKopieren"), QStringLiteral("Bild kopieren"));
    cmdBildSpeichern =
        benannt(new QPushButton(QStringLiteral("Bild s&peichern…"), rechts),
                QStringLiteral("cmdBildSpeichern"), QStringLiteral("Bild speichern"));
    bildKnoepfe->addWidget(cmdBildKopieren);
    bildKnoepfe->addWidget(cmdBildSpeichern);
    bildKnoepfe->addStretch(1);
    rechtsLayout->addLayout(bildKnoepfe);
    // The picture's context menu offers the same as its buttons, as on the boards.
    auto* kopieren = new QAction(QStringLiteral("Bild kopieren"), bild);
    auto* speichern = new QAction(QStringLiteral("Bild speichern…"), bild);
    bild->addAction(kopieren);
    bild->addAction(speichern);
    // The widget shows its own actions as its context menu.
    bild->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(kopieren, &QAction::triggered, this, &StatistikFenster::bildKopieren);
    connect(speichern, &QAction::triggered, this, &StatistikFenster::bildSpeichern);

    teiler->addWidget(links);
    teiler->addWidget(rechts);
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);
    teiler->setSizes({860, 380});
    haupt->addWidget(teiler, 1);

    connect(cmdNeuLesen, &QPushButton::clicked, this, &StatistikFenster::neuLesen);
    connect(optBatterie, &QRadioButton::toggled, this, &StatistikFenster::knoepfeAnpassen);
    connect(cboTest, &QComboBox::currentIndexChanged, this, &StatistikFenster::parameterZeigen);
    connect(cmdStart, &QPushButton::clicked, this, &StatistikFenster::starten);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &StatistikFenster::abbrechen);
    connect(tblErgebnisse, &QTableWidget::itemSelectionChanged, this,
            &StatistikFenster::zeileGewaehlt);
    connect(cmdErgebnisseKopieren, &QPushButton::clicked, this,
            &StatistikFenster::ergebnisseKopieren);
    connect(cmdCsvSpeichern, &QPushButton::clicked, this, &StatistikFenster::csvSpeichern);
    connect(cmdBildKopieren, &QPushButton::clicked, this, &StatistikFenster::bildKopieren);
    connect(cmdBildSpeichern, &QPushButton::clicked, this, &StatistikFenster::bildSpeichern);

    // This builds the fields for the first test and sets the buttons, so it needs every control to
    // exist already.
    parameterZeigen();
}

void StatistikFenster::parameterZeigen() {
    // The old labels, fields, spacings and stretch are removed; spacing and stretch items have no
    // widget, and deleting their null widget does nothing.
    while (QLayoutItem* eintrag = parameterReihe->takeAt(0)) {
        delete eintrag->widget();
        delete eintrag;
    }
    spnParameter.clear();
    // currentIndex is -1 for an empty box, which the clamp turns into 0.
    const auto nummer = static_cast<std::size_t>(std::max(0, cboTest->currentIndex()));
    const EinzeltestAngabe& test = einzeltests().at(nummer);
    lblErklaerung->setText(q(test.erklaerung));
    for (std::size_t k = 0; k < test.parameter.size(); ++k) {
        const ParameterAngabe& p = test.parameter[k];
        // Whole counts use a plain spin box; shares use Dezimalfeld, so that "," also works.
        auto* feld = benannt(p.nachkomma == 0 ? new QDoubleSpinBox(parameterFlaeche)
                                              : new Dezimalfeld(parameterFlaeche),
                             QStringLiteral("spnParameter_%1").arg(k),
                             QStringLiteral("Parameter %1").arg(q(p.name)));
        feld->setDecimals(p.nachkomma);
        feld->setRange(p.minimum, p.maximum);
        // Steps of 1 for counts and 0.001 for shares.
        feld->setSingleStep(p.nachkomma == 0 ? 1.0 : 0.001);
        feld->setValue(p.vorgabe);
        // Counts grouped as the export's count is (1.000.000); shares with the program's
        // decimal point (0.0625), whatever the system's language.
        feld->setLocale(p.nachkomma == 0 ? QLocale(QLocale::German, QLocale::Germany)
                                         : QLocale::c());
        feld->setGroupSeparatorShown(p.nachkomma == 0);
        auto* beschriftung = new QLabel(q(p.name) + QStringLiteral(":"), parameterFlaeche);
        beschriftung->setBuddy(feld);
        parameterReihe->addWidget(beschriftung);
        parameterReihe->addWidget(feld);
        parameterReihe->addSpacing(8);
        spnParameter.push_back(feld);
    }
    parameterReihe->addStretch(1);
    // Made after the other controls, the fields would come last in the Tab order: they
    // follow the test's choice instead, before N and "Start".
    QWidget* vorher = cboTest;
    for (QDoubleSpinBox* feld : spnParameter) {
        setTabOrder(vorher, feld);
        vorher = feld;
    }
    setTabOrder(vorher, spnWiederholungen);
    setTabOrder(spnWiederholungen, cmdStart);
    knoepfeAnpassen();
}

void StatistikFenster::knoepfeAnpassen() {
    // Every state change ends here: running locks the choices and frees Abbrechen, and the copy
    // buttons follow the results and the picture.
    const bool frei = !laeuft();
    const bool einzeln = optEinzeltest->isChecked();
    // Neu lesen only matters when the generator comes from the main window's fields.
    cmdNeuLesen->setEnabled(frei && generatorWahl->ausDenFeldern());
    generatorWahl->setEnabled(frei);
    optBatterie->setEnabled(frei);
    optEinzeltest->setEnabled(frei);
    cboBatterie->setEnabled(frei && !einzeln);
    cboTest->setEnabled(frei && einzeln);
    // The explanation stays readable during a run; it is greyed only when the battery is chosen.
    lblErklaerung->setEnabled(einzeln);
    parameterFlaeche->setEnabled(frei && einzeln);
    spnWiederholungen->setEnabled(frei && einzeln);
    // Start needs a readable stream.
    cmdStart->setEnabled(frei && generator_.strom.has_value());
    cmdAbbrechen->setEnabled(!frei);
    const bool ergebnisse =
        std::any_of(fertig_.begin(), fertig_.end(), [](const auto& e) { return e.has_value(); });
    cmdErgebnisseKopieren->setEnabled(ergebnisse);
    cmdCsvSpeichern->setEnabled(ergebnisse);
    cmdBildKopieren->setEnabled(bild->hatBild());
    cmdBildSpeichern->setEnabled(bild->hatBild());
}

void StatistikFenster::neuLesen() {
    // While a run is going, the generator is not swapped.
    if (laeuft()) {
        return;
    }
    if (generatorWahl->ausDenFeldern()) {
        generator_ = lesen_();
    } else if (const auto einstellung = generatorWahl->einstellung()) {
        generator_ = familienGenerator(*einstellung);
    } else {
        generator_ = FeldGenerator{};
        generator_.fehler = generatorWahl->fehler().toStdString();
    }
    if (generator_.strom) {
        lblGenerator->setText(QStringLiteral("Getestet wird: ") + q(generator_.anzeige()));
        lblGenerator->setStyleSheet(QString());
    } else {
        lblGenerator->setText(q(generator_.fehler));
        lblGenerator->setStyleSheet(fehlerStil(*lblGenerator));
    }
    knoepfeAnpassen();
}

bool StatistikFenster::laeuft() const {
    return lauf_->laeuft();
}

void StatistikFenster::starten() {
    if (laeuft() || !generator_.strom) {
        return;
    }
    if (optBatterie->isChecked()) {
        // In the order of the list's entries.
        static constexpr std::array batterien = {Batterie::Unterricht, Batterie::Standard,
                                                 Batterie::Linear};
        tests_ = batterieTests(
            batterien.at(static_cast<std::size_t>(std::max(cboBatterie->currentIndex(), 0))));
    } else {
        std::vector<double> werte;
        for (const QDoubleSpinBox* feld : spnParameter) {
            werte.push_back(feld->value());
        }
        // The parameter values are passed in field order, together with N.
        tests_ = {einzeltest(static_cast<std::size_t>(cboTest->currentIndex()), werte,
                             spnWiederholungen->value())};
    }
    // One empty slot for each test; slots fill in as tests finish.
    fertig_.assign(tests_.size(), std::nullopt);
    // The name and description are frozen at the start, so re-reading the generator later leaves
    // copied and saved results tied to the run that made them.
    laufName_ = generator_.name;
    laufBeschreibung_ = generator_.beschreibung;
    laufZustand_ = QStringLiteral("Läuft …");
    fortschrittAnlegen(tests_);
    tabelleFuellen();
    lauf_->starten(tests_, *generator_.strom);
    // After lauf_->starten, laeuft() is true, so the buttons lock.
    knoepfeAnpassen();
    zusammenfassungZeigen();
}

void StatistikFenster::ergebnisseZeigen(const FeldGenerator& generator, Batterie batterie,
                                        const std::vector<TestErgebnis>& ergebnisse) {
    // Loading is refused during a run, and for a generator without a stream.
    if (laeuft() || !generator.strom) {
        return;
    }
    generator_ = generator;
    lblGenerator->setText(QStringLiteral("Getestet wird: ") + q(generator_.anzeige()));
    lblGenerator->setStyleSheet(QString());
    optBatterie->setChecked(true);
    static constexpr std::array batterien = {Batterie::Unterricht, Batterie::Standard,
                                             Batterie::Linear};
    cboBatterie->setCurrentIndex(static_cast<int>(
        std::find(batterien.begin(), batterien.end(), batterie) - batterien.begin()));
    tests_ = batterieTests(batterie);
    fertig_.assign(tests_.size(), std::nullopt);
    // Results beyond the battery's tests are dropped, and tests without a result keep empty slots.
    for (std::size_t i = 0; i < std::min(tests_.size(), ergebnisse.size()); ++i) {
        fertig_[i] = ergebnisse[i];
    }
    laufName_ = generator_.name;
    laufBeschreibung_ = generator_.beschreibung;
    laufZustand_.clear();
    fortschrittAnlegen(tests_);
    // Loaded results count as done, so every bar is full.
    for (QProgressBar* b : balken) {
        b->setValue(1000);
    }
    tabelleFuellen();
    // The worst row is selected and its picture drawn at once.
    schlimmsteZeigen();
    zusammenfassungZeigen();
    knoepfeAnpassen();
}

void StatistikFenster::abbrechen() {
    lauf_->abbrechen();
}

void StatistikFenster::fortschrittAnlegen(const std::vector<BatterieTest>& tests) {
    // The same clearing as for the parameter fields; the bars are then rebuilt one row each.
    while (QLayoutItem* eintrag = fortschrittRaster->takeAt(0)) {
        delete eintrag->widget();
        delete eintrag;
    }
    balken.clear();
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const QString name = q(tests[i].name);
        auto* text =
            new QLabel(name + QStringLiteral(" (") + q(tests[i].parameter) + QStringLiteral(")"),
                       fortschritte);
        auto* b = benannt(new QProgressBar(fortschritte), QStringLiteral("balken_%1").arg(i),
                          QStringLiteral("Fortschritt: ") + name);
        // The range of 0 to 1000 matches x·1000 in the progress callback.
        b->setRange(0, 1000);
        b->setValue(0);
        b->setTextVisible(false);
        b->setMaximumHeight(14);
        fortschrittRaster->addWidget(text, static_cast<int>(i), 0);
        fortschrittRaster->addWidget(b, static_cast<int>(i), 1);
        balken.push_back(b);
    }
    fortschrittRaster->setColumnStretch(1, 1);
}

void StatistikFenster::testFertig(std::size_t test, const TestErgebnis& ergebnis) {
    // An index outside the current run's tests is ignored.
    if (test >= fertig_.size()) {
        return;
    }
    fertig_[test] = ergebnis;
    if (test < balken.size()) {
        balken[test]->setValue(1000);
    }
    // The whole table is rebuilt each time a test finishes; tabelleFuellen keeps the selected
    // statistic.
    tabelleFuellen();
    zusammenfassungZeigen();
    knoepfeAnpassen();
}

void StatistikFenster::laufBeendet(bool abgebrochen, const QString& fehler) {
    // The count of finished tests goes into the state line, as "Abgebrochen nach 3 von 10 Tests."
    const auto fertige =
        std::count_if(fertig_.begin(), fertig_.end(), [](const auto& e) { return e.has_value(); });
    // A cancel takes the state line even when an error text came too; the error is still shown in
    // a message below.
    if (abgebrochen) {
        laufZustand_ =
            QStringLiteral("Abgebrochen nach %1 von %2 Tests.").arg(fertige).arg(fertig_.size());
    } else if (!fehler.isEmpty()) {
        laufZustand_ =
            QStringLiteral("Gescheitert nach %1 von %2 Tests.").arg(fertige).arg(fertig_.size());
    } else {
        // A clean end leaves no state line, so the summary stands alone.
        laufZustand_.clear();
    }
    knoepfeAnpassen();
    zusammenfassungZeigen();
    schlimmsteZeigen();
    // The message comes after the window is updated, so it appears over the final table.
    if (!fehler.isEmpty()) {
        dialoge_.meldung(Dialoge::Symbol::Ausrufezeichen, titel, fehler);
    }
}

void StatistikFenster::schlimmsteZeigen() {
    // A failure may lie below the visible rows: the first failed row, else the
    // first flagged one, is selected, scrolled to and drawn.
    int gefunden = -1;
    // Failed rows are searched first, flagged rows only if none failed; once a row is found, the
    // inner loop's condition stops every further search.
    for (const Urteil gesucht : {Urteil::durchgefallen, Urteil::auffaellig}) {
        for (int zeile = 0; zeile < tblErgebnisse->rowCount() && gefunden < 0; ++zeile) {
            const QTableWidgetItem* erste = tblErgebnisse->item(zeile, 0);
            const QList<QVariant> ort =
                erste ? erste->data(Qt::UserRole).toList() : QList<QVariant>();
            // Note rows carry no position and are skipped.
            if (ort.size() != 2) {
                continue;
            }
            const auto t = ort[0].toULongLong();
            const auto s = ort[1].toULongLong();
            if (t < fertig_.size() && fertig_[t] && s < fertig_[t]->statistiken.size() &&
                urteil(fertig_[t]->statistiken[s].p) == gesucht) {
                gefunden = zeile;
            }
        }
    }
    if (gefunden < 0) {
        return;
    }
    tblErgebnisse->setCurrentCell(gefunden, 0);
    tblErgebnisse->selectRow(gefunden);
    tblErgebnisse->scrollToItem(tblErgebnisse->item(gefunden, 0));
    // Called directly, because a row that was already selected signals no change and would leave
    // the picture as it was.
    zeileGewaehlt();
}

// Only the finished tests, in the order of tests_, with the gaps closed.
std::vector<TestErgebnis> StatistikFenster::ergebnisse() const {
    std::vector<TestErgebnis> liste;
    for (const auto& e : fertig_) {
        if (e) {
            liste.push_back(*e);
        }
    }
    return liste;
}

void StatistikFenster::tabelleFuellen() {
    // The statistic selected before stays selected.
    const int gewaehlt = tblErgebnisse->currentRow();
    const QVariant vorher = gewaehlt >= 0 && tblErgebnisse->item(gewaehlt, 0) != nullptr
                                ? tblErgebnisse->item(gewaehlt, 0)->data(Qt::UserRole)
                                : QVariant();
    // Blocked signals keep the clearing from emptying the picture through zeileGewaehlt. The
    // blocker lives to the end, so the reselection below does not redraw either; the picture
    // already shows that statistic.
    const QSignalBlocker sperre(tblErgebnisse);
    tblErgebnisse->clearContents();
    tblErgebnisse->clearSpans();
    tblErgebnisse->setRowCount(0);
    int neueWahl = -1;
    for (std::size_t t = 0; t < fertig_.size(); ++t) {
        if (!fertig_[t]) {
            continue;
        }
        const TestErgebnis& e = *fertig_[t];
        // The result's own test name wins; the name from tests_ stands in when it is empty.
        const QString name = q(e.test.empty() ? tests_[t].name : e.test);
        for (std::size_t s = 0; s < e.statistiken.size(); ++s) {
            const Statistik& st = e.statistiken[s];
            const Urteil u = urteil(st.p);
            const int zeile = tblErgebnisse->rowCount();
            tblErgebnisse->insertRow(zeile);
            const std::array<QString, 7> texte = {name,
                                                  q(tests_[t].parameter),
                                                  q(statistikText(st)),
                                                  wertText(st),
                                                  q(verteilungKurz(st)),
                                                  q(pText(st.p)),
                                                  q(urteilMitZeichen(u))};
            for (int spalte = 0; spalte < 7; ++spalte) {
                auto* zelle = new QTableWidgetItem(texte[static_cast<std::size_t>(spalte)]);
                // The whole row takes the colour of its verdict; black text keeps it readable on
                // every colour.
                zelle->setBackground(urteilFarbe(u));
                zelle->setForeground(Qt::black);
                if (!e.hinweis.empty()) {
                    zelle->setToolTip(q(e.hinweis));
                }
                tblErgebnisse->setItem(zeile, spalte, zelle);
            }
            // The (test, statistic) position that zeileGewaehlt and schlimmsteZeigen read back.
            const QList<QVariant> ort = {static_cast<qulonglong>(t), static_cast<qulonglong>(s)};
            tblErgebnisse->item(zeile, 0)->setData(Qt::UserRole, ort);
            if (QVariant(ort) == vorher) {
                neueWahl = zeile;
            }
        }
        if (!e.hinweis.empty()) {
            // A note of the test (too few bits, parameters that do not fit) on a row of its own.
            const int zeile = tblErgebnisse->rowCount();
            tblErgebnisse->insertRow(zeile);
            tblErgebnisse->setItem(zeile, 0, new QTableWidgetItem(name));
            tblErgebnisse->setItem(zeile, 1, new QTableWidgetItem(q(tests_[t].parameter)));
            auto* hinweis = new QTableWidgetItem(QStringLiteral("Hinweis: ") + q(e.hinweis));
            tblErgebnisse->setItem(zeile, 2, hinweis);
            // The note spans the five columns from Statistik to Urteil.
            tblErgebnisse->setSpan(zeile, 2, 1, 5);
        }
    }
    tblErgebnisse->resizeColumnsToContents();
    // A long note spans the columns; it must not widen the column it starts in.
    for (int spalte = 0; spalte < tblErgebnisse->columnCount(); ++spalte) {
        // Columns are capped at 175 px, so a long value also cannot stretch its column beyond
        // that.
        tblErgebnisse->setColumnWidth(spalte, std::min(tblErgebnisse->columnWidth(spalte), 175));
    }
    if (neueWahl >= 0) {
        tblErgebnisse->selectRow(neueWahl);
    }
}

void StatistikFenster::zeileGewaehlt() {
    const int zeile = tblErgebnisse->currentRow();
    const QTableWidgetItem* erste = zeile >= 0 ? tblErgebnisse->item(zeile, 0) : nullptr;
    // Rows without a position, such as notes, clear the picture.
    const QList<QVariant> ort = erste ? erste->data(Qt::UserRole).toList() : QList<QVariant>();
    if (ort.size() != 2) {
        bild->leeren();
        knoepfeAnpassen();
        return;
    }
    const auto t = ort[0].toULongLong();
    const auto s = ort[1].toULongLong();
    // A position outside the results leaves the picture as it was.
    if (t < fertig_.size() && fertig_[t] && s < fertig_[t]->statistiken.size()) {
        bild->setDaten(bildDaten(fertig_[t]->statistiken[s]));
    }
    knoepfeAnpassen();
}

void StatistikFenster::zusammenfassungZeigen() {
    const auto liste = ergebnisse();
    QString text;
    if (!liste.empty()) {
        text = q(zusammenfassung(laufName_, liste));
    }
    if (!laufZustand_.isEmpty()) {
        // The state comes first, then two spaces and the summary.
        text = laufZustand_ + (text.isEmpty() ? QString() : QStringLiteral("  ") + text);
    }
    lblZusammenfassung->setText(text);
}

QString StatistikFenster::ergebnisText() const {
    const auto liste = ergebnisse();
    return QStringLiteral("Statistische Tests, Generator ") + q(laufBeschreibung_) +
           QStringLiteral("\nJeder Test beginnt beim Startwert.\n\n") + q(alsText(liste)) +
           QStringLiteral("\n") + q(zusammenfassung(laufName_, liste)) + QStringLiteral("\n");
}

QString StatistikFenster::ergebnisCsv() const {
    return q(alsCsv(ergebnisse()));
}

void StatistikFenster::ergebnisseKopieren() {
    if (ergebnisse().empty()) {
        return;
    }
    QApplication::clipboard()->setText(ergebnisText());
}

void StatistikFenster::csvSpeichern() {
    if (ergebnisse().empty()) {
        return;
    }
    // csvOrdner_ keeps the folder chosen last for the next save.
    csvSpeichernDialog(dialoge_, titel, QStringLiteral("statistik.csv"), ergebnisCsv().toUtf8(),
                       csvOrdner_);
}

void StatistikFenster::bildKopieren() {
    if (bild->hatBild()) {
        tyvarin::bildKopieren(bild->bild());
    }
}

void StatistikFenster::bildSpeichern() {
    if (bild->hatBild()) {
        // The print picture is handed over, not the screen image, so the save does not depend on
        // the widget's pixel size.
        druckbildSpeichernDialog(dialoge_, bild->druckbild(), titel,
                                 QStringLiteral("statistik.png"), &bildOrdner_);
    }
}

void StatistikFenster::closeEvent(QCloseEvent* ereignis) {
    // The run stops with the window; its thread is joined when the window goes.
    lauf_->abbrechen();
    QWidget::closeEvent(ereignis);
}

} // namespace tyvarin
