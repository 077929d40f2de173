/*
 * Builds a dialog of four fields for a, b, M and the start value and checks each field as it is
 * typed. Every text change runs that field's text through ausdruckLesen, shows "= value" or the
 * German reason in the label beside it, and clears the message line. "Übernehmen" goes to accept,
 * which reads all four texts through generatorEingabeLesen and closes the dialog only if a
 * generator comes out; otherwise it shows the message and selects the first wrong field. ergebnis
 * reads the fields again after acceptance instead of keeping the value from accept.
 */
#include "generatoreingabe/GeneratorEingabeDialog.h"

#include "generator/GanzLesen.h"
#include "generatoreingabe/Ausdruck.h"
#include "oberflaeche/Farben.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tyvarin {

namespace {

// Usual length limit of a field; the constructor raises it to the length of a longer preset text
// so that text is kept whole.
constexpr int hoechstensZeichen = 100;

// What a screen reader says for the four fields.
struct FeldText {
    const char* name;
    const char* beschreibung;
};
// Same order as eingabeFeldNamen and the field indices 0 to 3: name labels the field and its value
// label, and beschreibung becomes the field's accessible description.
constexpr std::array<FeldText, 4> feldTexte{{
    {"a", "Faktor a: ganze Zahl bis 2^64 oder Ausdruck wie 7^5"},
    {"b", "Summand b: ganze Zahl bis 2^64 oder Ausdruck"},
    {"M", "Modul M: ganze Zahl von 1 bis 2^64 oder Ausdruck wie 2^31-1"},
    {"Startwert", "Startwert x(0): ganze Zahl bis 2^64 oder Ausdruck"},
}};

// Converts to UTF-8 so the reader meets superscript digits and U+2212 as the multibyte sequences
// it compares against.
std::array<std::string, 4> alsUtf8(const std::array<QLineEdit*, 4>& felder) {
    std::array<std::string, 4> texte;
    for (std::size_t k = 0; k < felder.size(); ++k) {
        texte[k] = felder[k]->text().toStdString();
    }
    return texte;
}

// generatorEingabeLesen gets string_views into t, so t has to live until the call returns.
GeneratorEingabe lesen(const std::array<QLineEdit*, 4>& felder) {
    const std::array<std::string, 4> t = alsUtf8(felder);
    return generatorEingabeLesen({t[0], t[1], t[2], t[3]});
}

} // namespace

GeneratorEingabeDialog::GeneratorEingabeDialog(const std::array<QString, 4>& vorgabe,
                                               QWidget* parent, const QString& befund)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dlgGeneratorEingeben"));
    setWindowTitle(QStringLiteral("Generator eingeben"));
    setAccessibleName(QStringLiteral("Generator eingeben"));

    auto* hinweis = new QLabel(QStringLiteral("x(n+1) = (a·x(n) + b) mod M\nGanze Zahlen bis 2^64, "
                                              "auch als Ausdruck,\nz. B. 2^31-1, 7^5 (deutsche "
                                              "Tastatur: ^ und Leertaste)"),
                               this);
    hinweis->setObjectName(QStringLiteral("lblHinweis"));

    auto* raster = new QGridLayout;
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        auto* beschriftung = new QLabel(QString::fromUtf8(feldTexte[i].name), this);
        beschriftung->setObjectName(QStringLiteral("lblEingabe_%1").arg(k));
        // Preset texts are trimmed, so blanks copied from the window's fields do not count toward
        // the length limit below.
        felder_[i] = new QLineEdit(vorgabe[i].trimmed(), this);
        felder_[i]->setObjectName(QStringLiteral("txtEingabe_%1").arg(k));
        // Far more than any value up to 2^64 needs; a pasted text of thousands of
        // characters is cut off instead of being read again at every change. A longer
        // text taken over from the window stays whole: cut, it could read as another value.
        felder_[i]->setMaxLength(
            std::max(hoechstensZeichen, static_cast<int>(felder_[i]->text().size())));
        felder_[i]->setAccessibleName(QString::fromUtf8(feldTexte[i].name));
        felder_[i]->setAccessibleDescription(QString::fromUtf8(feldTexte[i].beschreibung));
        // Wide enough for the 20 digits of 2^64 plus 16 pixels; the value label beside it gets the
        // same minimum width.
        felder_[i]->setMinimumWidth(
            felder_[i]->fontMetrics().horizontalAdvance(QStringLiteral("18446744073709551616")) +
            16);
        beschriftung->setBuddy(felder_[i]);
        werte_[i] = new QLabel(this);
        werte_[i]->setObjectName(QStringLiteral("lblWert_%1").arg(k));
        werte_[i]->setAccessibleName(QStringLiteral("Wert von ") +
                                     QString::fromUtf8(feldTexte[i].name));
        werte_[i]->setMinimumWidth(felder_[i]->minimumWidth());
        raster->addWidget(beschriftung, k, 0);
        raster->addWidget(felder_[i], k, 1);
        raster->addWidget(werte_[i], k, 2);
        // k is captured by value, so each field updates only its own value label.
        connect(felder_[i], &QLineEdit::textChanged, this, [this, k] { wertZeigen(k); });
        // These first calls run while meldung_ is still null, which is why wertZeigen checks it;
        // the preset values show at once.
        wertZeigen(k);
    }

    meldung_ = new QLabel(this);
    meldung_->setObjectName(QStringLiteral("lblMeldung"));
    meldung_->setAccessibleName(QStringLiteral("Meldung"));
    meldung_->setStyleSheet(fehlerStil(*meldung_));
    meldung_->setWordWrap(true);
    // Set after the loop, so the first wertZeigen calls cannot clear it; the first later edit
    // does.
    meldung_->setText(befund);
    meldung_->setAccessibleDescription(befund);

    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->setObjectName(QStringLiteral("knoepfe"));
    QPushButton* uebernehmen =
        knoepfe->addButton(QStringLiteral("Übernehmen"), QDialogButtonBox::AcceptRole);
    uebernehmen->setObjectName(QStringLiteral("cmdUebernehmen"));
    // Enter in a field presses "Übernehmen" and so also passes through the check in accept.
    uebernehmen->setDefault(true);
    QPushButton* abbrechen =
        knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &GeneratorEingabeDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &GeneratorEingabeDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(hinweis);
    spalte->addLayout(raster);
    spalte->addWidget(meldung_);
    spalte->addWidget(knoepfe);
    // With the whole text selected, typing replaces the preset a.
    felder_[0]->setFocus(Qt::OtherFocusReason);
    felder_[0]->selectAll();
}

void GeneratorEingabeDialog::wertZeigen(int k) {
    const auto i = static_cast<std::size_t>(k);
    const AusdruckWert w = ausdruckLesen(felder_[i]->text().toStdString());
    if (w.wert) {
        werte_[i]->setText(QStringLiteral("= ") + QString::fromStdString(ganzText(*w.wert)));
        werte_[i]->setStyleSheet(QString());
    } else {
        werte_[i]->setText(QString::fromStdString(w.fehler));
        werte_[i]->setStyleSheet(fehlerStil(*werte_[i]));
    }
    // Mirrors the label text so a screen reader announces the value or the error.
    werte_[i]->setAccessibleDescription(werte_[i]->text());
    if (meldung_) { // a new text answers the last refusal
        meldung_->clear();
    }
}

// Returns nothing unless the dialog ended as Accepted; the fields are read again, and accept
// closed the dialog only after the same read succeeded.
std::optional<GanzGenerator> GeneratorEingabeDialog::ergebnis() const {
    if (result() != QDialog::Accepted) {
        return std::nullopt;
    }
    return lesen(felder_).generator;
}

void GeneratorEingabeDialog::accept() {
    // When generator is empty, feld is the index 0 to 3 of the first wrong field, so the lookup
    // below stays inside felder_.
    const GeneratorEingabe gelesen = lesen(felder_);
    if (!gelesen.generator) {
        meldung_->setText(QString::fromStdString(gelesen.fehler));
        meldung_->setAccessibleDescription(meldung_->text());
        QLineEdit* feld = felder_[static_cast<std::size_t>(gelesen.feld)];
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
        // Returning without QDialog::accept keeps the dialog open.
        return;
    }
    QDialog::accept();
}

} // namespace tyvarin
