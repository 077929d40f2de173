/*
 * Lets the user pick a generator family, optionally one of its examples, and edit its parameters
 * in fields built for that family. A new family rebuilds the fields and the example list.
 * beispielGewaehlt then fills the fields with the example's values or the defaults. pruefen reads
 * them as NAME=WERT assignments through einstellungLesen, applies the optional zulassen check of
 * the limits and emits geaendert. einstellung and fehler return what the last pruefen found. A
 * null familie_ stands for the entry "aus den Feldern".
 */
#include "generatorwahl/GeneratorWahl.h"

#include "generatorwahl/FamilienBeispiele.h"
#include "oberflaeche/Farben.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <utility>

namespace tyvarin {

namespace {

// Converts by pointer and length because a string_view need not end in a NUL.
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A wrapping label that takes the width it gets and grows in height.
QSizePolicy umbrechend() {
    // Ignored width keeps the text's natural width from widening the layout; height-for-width lets
    // the label gain rows instead.
    QSizePolicy politik(QSizePolicy::Ignored, QSizePolicy::Preferred);
    politik.setHeightForWidth(true);
    return politik;
}

// Two parameters side by side keep the ten of a multiple recursive generator short.
constexpr int parameterJeZeile = 2;

} // namespace

GeneratorWahl::GeneratorWahl(QWidget* parent, Grenzen grenzen)
    : QWidget(parent), grenzen_(std::move(grenzen)) {
    setObjectName(QStringLiteral("generatorWahl"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);

    auto* zeile = new QHBoxLayout;
    auto* titel = new QLabel(QStringLiteral("&Generator:"), this);
    cboFamilie = new QComboBox(this);
    cboFamilie->setObjectName(QStringLiteral("cboGeneratorFamilie"));
    cboFamilie->setAccessibleName(QStringLiteral("Generator"));
    titel->setBuddy(cboFamilie);
    // The empty data marks this entry; familieGewaehlt turns empty data into a null familie_.
    cboFamilie->addItem(QStringLiteral("aus den Feldern"), QString());
    for (const familien::Familie& f : familien::familien()) {
        if (f.ausDatei) {
            continue; // the fields of the main window stand for these
        }
        cboFamilie->addItem(q(f.deutscherName), q(f.name));
        // Rejected families stay in the list but cannot be chosen; an unset moeglich admits every
        // family.
        if (grenzen_.moeglich && !grenzen_.moeglich(f)) {
            // A QComboBox's default model is a QStandardItemModel, and count() − 1 is the item
            // just added.
            auto* modell = qobject_cast<QStandardItemModel*>(cboFamilie->model());
            QStandardItem* eintrag = modell->item(cboFamilie->count() - 1);
            eintrag->setEnabled(false);
            eintrag->setToolTip(QStringLiteral("Hier nicht wählbar: zu viele Zustände"));
        }
    }
    auto* beispielTitel = new QLabel(QStringLiteral("Beisp&iel:"), this);
    cboBeispiel = new QComboBox(this);
    cboBeispiel->setObjectName(QStringLiteral("cboGeneratorBeispiel"));
    cboBeispiel->setAccessibleName(QStringLiteral("Beispiel der Familie"));
    beispielTitel->setBuddy(cboBeispiel);
    zeile->addWidget(titel);
    zeile->addWidget(cboFamilie, 1);
    zeile->addWidget(beispielTitel);
    zeile->addWidget(cboBeispiel, 1);
    spalte->addLayout(zeile);

    lblLehre = new QLabel(this);
    lblLehre->setObjectName(QStringLiteral("lblGeneratorLehre"));
    lblLehre->setAccessibleName(QStringLiteral("Was das Beispiel zeigt"));
    lblLehre->setWordWrap(true);
    // A long lesson wraps in the width the window has instead of widening it.
    lblLehre->setSizePolicy(umbrechend());
    spalte->addWidget(lblLehre);

    parameterFlaeche = new QWidget(this);
    parameterRaster = new QGridLayout(parameterFlaeche);
    parameterRaster->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(parameterFlaeche);

    lblFehler = new QLabel(this);
    lblFehler->setObjectName(QStringLiteral("lblGeneratorFehler"));
    lblFehler->setAccessibleName(QStringLiteral("Fehler in den Parametern"));
    lblFehler->setWordWrap(true);
    lblFehler->setSizePolicy(umbrechend());
    lblFehler->setStyleSheet(fehlerStil(*lblFehler));
    spalte->addWidget(lblFehler);

    // Connected only after filling, so adding the items triggers nothing; the explicit call builds
    // the fields for the first entry.
    connect(cboFamilie, &QComboBox::currentIndexChanged, this, &GeneratorWahl::familieGewaehlt);
    connect(cboBeispiel, &QComboBox::currentIndexChanged, this, &GeneratorWahl::beispielGewaehlt);
    familieGewaehlt();
}

GeneratorWahl::~GeneratorWahl() = default;

bool GeneratorWahl::ausDenFeldern() const {
    return familie_ == nullptr;
}

std::optional<familien::Einstellung> GeneratorWahl::einstellung() const {
    return einstellung_;
}

QString GeneratorWahl::fehler() const {
    return fehler_;
}

// An unknown family name changes nothing. If the family is already selected, no index change
// fires, so the fields are not rebuilt before the example is chosen. An example index of −1 clears
// the selection and so leads to the defaults.
void GeneratorWahl::waehlen(const QString& familie, int beispiel) {
    const int index = cboFamilie->findData(familie);
    if (index >= 0) {
        cboFamilie->setCurrentIndex(index);
        if (beispiel < cboBeispiel->count()) {
            cboBeispiel->setCurrentIndex(beispiel);
        }
    }
}

void GeneratorWahl::familieGewaehlt() {
    const QString name = cboFamilie->currentData().toString();
    familie_ = name.isEmpty() ? nullptr : familien::familieNamens(name.toStdString());
    // Clearing and filling cboBeispiel emits currentIndexChanged; while fuellt_ is set,
    // beispielGewaehlt returns at once, and it runs once at the end instead.
    fuellt_ = true;
    qDeleteAll(txtParameter);
    txtParameter.clear();
    // The fields were deleted through txtParameter above; this removes the labels, which are the
    // remaining direct children.
    qDeleteAll(parameterFlaeche->findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
    cboBeispiel->clear();
    if (familie_ != nullptr) {
        int stelle = 0;
        for (const familien::Parameter& p : familie_->parameter) {
            auto* beschriftung = new QLabel(q(p.beschriftung) + QLatin1Char(':'), parameterFlaeche);
            auto* feld = new QLineEdit(parameterFlaeche);
            feld->setObjectName(QStringLiteral("txtParameter_") + q(p.name));
            feld->setAccessibleName(q(p.beschriftung));
            feld->setToolTip(QStringLiteral("Ganze Zahl von %1 bis %2")
                                 .arg(QString::number(p.kleinster), QString::number(p.groesster)));
            beschriftung->setBuddy(feld);
            // With two parameters per row, position 5 goes to row 2, columns 2 and 3.
            const int reihe = stelle / parameterJeZeile;
            const int spalte = 2 * (stelle % parameterJeZeile);
            parameterRaster->addWidget(beschriftung, reihe, spalte);
            parameterRaster->addWidget(feld, reihe, spalte + 1);
            // textEdited does not fire for setText, so filling the fields in beispielGewaehlt does
            // not run pruefen once per field.
            connect(feld, &QLineEdit::textEdited, this, &GeneratorWahl::werteGeaendert);
            txtParameter.push_back(feld);
            ++stelle;
        }
        for (const familien::Beispiel* b : familien::beispieleVon(familie_->name)) {
            cboBeispiel->addItem(q(b->titel));
        }
    }
    cboBeispiel->setEnabled(familie_ != nullptr);
    // A family without parameters shows no empty grid.
    parameterFlaeche->setVisible(familie_ != nullptr && !txtParameter.empty());
    fuellt_ = false;
    beispielGewaehlt();
}

void GeneratorWahl::beispielGewaehlt() {
    if (fuellt_) {
        return;
    }
    lblLehre->clear();
    if (familie_ != nullptr) {
        const auto liste = familien::beispieleVon(familie_->name);
        const int index = cboBeispiel->currentIndex();
        // The defaults stay if no example is selected or if reading its assignments fails;
        // werte[i] belongs to parameter i, like txtParameter[i].
        familien::Werte werte = familien::vorgaben(*familie_);
        if (index >= 0 && index < static_cast<int>(liste.size())) {
            const familien::Beispiel& b = *liste[static_cast<std::size_t>(index)];
            lblLehre->setText(q(b.lehre));
            if (const auto gelesen = familien::beispielEinstellung(b); gelesen.einstellung) {
                werte = gelesen.einstellung->werte;
            }
        }
        for (std::size_t i = 0; i < txtParameter.size(); ++i) {
            txtParameter[i]->setText(QString::number(werte[i]));
        }
    }
    lblLehre->setVisible(!lblLehre->text().isEmpty());
    pruefen();
}

void GeneratorWahl::werteGeaendert() {
    pruefen();
}

// Each field becomes "name=text" in parameter order, for example "k=1". A read error wins over a
// zulassen reason, and einstellung_ is set only when both checks pass. geaendert is emitted on
// every call, even when nothing changed.
void GeneratorWahl::pruefen() {
    einstellung_.reset();
    fehler_.clear();
    if (familie_ != nullptr) {
        std::vector<std::string> zuweisungen;
        for (std::size_t i = 0; i < txtParameter.size(); ++i) {
            zuweisungen.push_back(std::string(familie_->parameter[i].name) + '=' +
                                  txtParameter[i]->text().trimmed().toStdString());
        }
        familien::EinstellungGelesen gelesen =
            familien::einstellungLesen(familie_->name, zuweisungen);
        if (!gelesen.einstellung) {
            fehler_ = QString::fromStdString(gelesen.fehler);
        } else if (const std::string grund =
                       grenzen_.zulassen ? grenzen_.zulassen(*gelesen.einstellung) : std::string();
                   !grund.empty()) {
            fehler_ = QString::fromStdString(grund);
        } else {
            einstellung_ = std::move(gelesen.einstellung);
        }
    }
    lblFehler->setText(fehler_);
    lblFehler->setVisible(!fehler_.isEmpty());
    emit geaendert();
}

} // namespace tyvarin
