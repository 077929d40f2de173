// Generator files: save and load; the examples and the dialog "Generator eingeben" put
// their values into the fields in the same way.
#include "analyse/Lcg.h"
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "files/Beispiele.h"
#include "files/GeneratorDatei.h"
#include "generator/FeldLesen.h"
#include "generatoreingabe/GeneratorEingabeDialog.h"
#include "oberflaeche/DateiErsetzen.h"
#include "oberflaeche/Texte.h"

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tyvarin {

namespace {

// Qt reads "name(patterns)": the type shows as "Tyvarin(*rnd)" and lists *rnd.
const QString dateiFilter = QStringLiteral("Tyvarin(*rnd)");
const QString ladenVorgabe = QStringLiteral("*rnd");

// A comment is shown up to the length a text box holds, which any comment typed
// when saving fits. A foreign file's megabyte line would freeze the message box
// for many seconds.
constexpr qsizetype laengsterKommentar = 32767;

std::string alsUtf8(const QString& text) {
    return text.toStdString();
}

// The start of a file, at most maximaleDateiGroesse bytes; nothing when it cannot
// be read. Only regular files: a pipe or a device under a .rnd name could block
// or never end.
std::optional<QByteArray> dateiAnfangLesen(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) {
        return std::nullopt;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = datei.read(static_cast<qint64>(maximaleDateiGroesse));
    if (datei.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

// The path of the one local generator file a drag carries; nothing for several
// files, a folder, another name or anything that is not a file.
std::optional<QString> abgelegteGeneratorDatei(const QMimeData* daten) {
    if (!daten || !daten->hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> urls = daten->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return std::nullopt;
    }
    const QString pfad = urls.front().toLocalFile();
    if (!endetAufRnd(alsUtf8(pfad)) || QFileInfo(pfad).isDir()) {
        return std::nullopt;
    }
    return pfad;
}

// The characters of the 13 lines that a save would write as "?".
struct SpeicherVerlust {
    std::vector<std::string> zeichen; // each once, the comment's first
    bool imKommentar = false;
};

SpeicherVerlust speicherVerlust(const GeneratorDateiTexte& zeilen) {
    std::string alle = zeilen[generatorDateiZeilen - 1];
    for (std::size_t k = 0; k + 1 < generatorDateiZeilen; ++k) {
        alle += zeilen[k];
    }
    return {zeichenOhneWindows1252(alle),
            !zeichenOhneWindows1252(zeilen[generatorDateiZeilen - 1]).empty()};
}

QString verlustFrage(const SpeicherVerlust& verlust) {
    constexpr std::size_t hoechstensGenannt = 12;
    QStringList genannt;
    for (std::size_t k = 0; k < verlust.zeichen.size() && k < hoechstensGenannt; ++k) {
        genannt << QStringLiteral("„%1“").arg(alsQString(verlust.zeichen[k]));
    }
    if (verlust.zeichen.size() > hoechstensGenannt) {
        genannt << QStringLiteral("…");
    }
    return QStringLiteral("Eine Generatordatei ist in Windows-1252 geschrieben und kann diese "
                          "Zeichen nicht aufnehmen: %1. An ihrer Stelle würde jeweils „?“ "
                          "gespeichert.\n\nTrotzdem so speichern? %2")
        .arg(genannt.join(QStringLiteral(", ")),
             verlust.imKommentar
                 ? QStringLiteral("Mit „Nein“ können Sie den Kommentar ändern.")
                 : QStringLiteral("Sie stehen in den Feldern des Generators; mit „Nein“ wird "
                                  "nicht gespeichert."));
}

} // namespace

// Takes the drag events of the window and of every control on it before the
// control does: a text box would otherwise insert the dragged file's path. Drags
// that carry no files stay the control's own business.
class formZufall::DateiAblage final : public QObject {
public:
    explicit DateiAblage(formZufall& fenster) : QObject(&fenster), fenster_(fenster) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        const QEvent::Type art = ereignis->type();
        if (art == QEvent::DragLeave) {
            angeboten_.reset();
        }
        if (art != QEvent::DragEnter && art != QEvent::DragMove && art != QEvent::Drop) {
            return QObject::eventFilter(ziel, ereignis);
        }
        auto* ablage = static_cast<QDropEvent*>(ereignis);
        if (!ablage->mimeData() || !ablage->mimeData()->hasUrls()) {
            return false;
        }
        std::optional<QString> pfad = abgelegteGeneratorDatei(ablage->mimeData());
        if (art == QEvent::Drop) {
            // Under X11 the file list of a drop can come back empty where the same
            // drag's moves read it: then the drop holds what the drag offered.
            if (!pfad && ablage->mimeData()->urls().isEmpty()) {
                pfad = angeboten_;
            }
            angeboten_.reset();
        } else {
            angeboten_ = pfad;
        }
        // Copy only: a drag that the window accepted as a move would have the file
        // manager delete the file.
        if (!pfad || !ladenErlaubt() || !(ablage->possibleActions() & Qt::CopyAction)) {
            ablage->ignore();
            return true;
        }
        ablage->setDropAction(Qt::CopyAction);
        ablage->accept();
        if (art == QEvent::Drop) {
            // After the drop has ended: the drag source waits for its answer, and
            // a load may open a message box.
            QMetaObject::invokeMethod(
                this,
                [this, datei = *pfad] {
                    if (ladenErlaubt()) {
                        fenster_.dateiLaden(datei);
                    }
                },
                Qt::QueuedConnection);
        }
        return true;
    }

private:
    // Loading is disabled during a run, and so are drops.
    bool ladenErlaubt() const { return fenster_.cmdLaden->isEnabled(); }

    formZufall& fenster_;
    std::optional<QString> angeboten_; // the file of the drag over the window
};

void formZufall::dateiAblageEinrichten() {
    auto* ablage = new DateiAblage(*this);
    setAcceptDrops(true);
    installEventFilter(ablage);
    for (QWidget* w : findChildren<QWidget*>()) {
        w->installEventFilter(ablage);
    }
}

// A folder removed since then gives way to the working directory again.
QString formZufall::dialogOrdner() const {
    return QFileInfo(letzterOrdner_).isDir() ? letzterOrdner_ : QDir::currentPath();
}

void formZufall::cmdSpeichern_Click() {
    const QString gewaehlt =
        dialoge_.dateiSpeichern(dialogOrdner(), letzterDateiName_, dateiFilter);
    if (gewaehlt.isEmpty()) {
        return; // cancelled: nothing is written
    }
    letzterDateiName_ = QFileInfo(gewaehlt).fileName();
    const QString name = alsQString(mitEndungRnd(alsUtf8(gewaehlt)));
    if (!ersetzenErlaubt(dialoge_, QStringLiteral("Tyvarin speichern"), name)) {
        return;
    }

    // A comment with characters that the file cannot hold goes back to the user
    // with them named, rather than losing them silently.
    QString vorgabe = alsQString(keinKommentar);
    GeneratorDateiTexte zeilen;
    for (;;) {
        QString kommentar = dialoge_.eingabe(QStringLiteral("Sie können einen Kommentar eingeben"),
                                             QStringLiteral("Option"), vorgabe);
        if (kommentar.isEmpty()) {
            kommentar = alsQString(keinKommentar);
        }
        zeilen = generatorTexte(alsUtf8(kommentar));
        const SpeicherVerlust verlust = speicherVerlust(zeilen);
        if (verlust.zeichen.empty() ||
            dialoge_.frage(QStringLiteral("Tyvarin speichern"), verlustFrage(verlust))) {
            break;
        }
        if (!verlust.imKommentar) {
            return; // the fields hold them: nothing is written
        }
        vorgabe = kommentar;
    }

    if (!dateiErsetzen(name, generatorDateiSchreiben(zeilen))) {
        dialoge_.meldung(Dialoge::Symbol::Kritisch, QStringLiteral("Eingabeproblem"),
                         QStringLiteral("Speichern abgebrochen!"));
        return;
    }
    letzterOrdner_ = QFileInfo(name).absolutePath();
}

GeneratorDateiTexte formZufall::generatorTexte(std::string kommentar) {
    GeneratorDateiTexte zeilen;
    zeilen[0] = alsUtf8(txtN->text());
    for (int k = 0; k < 6; ++k) {
        state_.i = Zahl::ganz16(static_cast<std::int16_t>(k));
        zeilen[1 + k] = alsUtf8(txtGrenze[k]->text());
    }
    for (int k = 0; k < 5; ++k) {
        state_.i = Zahl::ganz16(static_cast<std::int16_t>(k));
        zeilen[7 + k] = alsUtf8(Text1[k]->text());
    }
    state_.i = Zahl::ganz16(5);
    zeilen[12] = std::move(kommentar);
    return zeilen;
}

void formZufall::cmdLaden_Click() {
    const QString gewaehlt = dialoge_.dateiOeffnen(dialogOrdner(), ladenVorgabe, dateiFilter);
    if (gewaehlt.isEmpty()) {
        return; // cancelled: nothing is read
    }
    dateiLaden(gewaehlt);
}

void formZufall::dateiLaden(const QString& pfad) {
    letzterDateiName_ = QFileInfo(pfad).fileName();
    if (!endetAufRnd(alsUtf8(pfad))) {
        return;
    }

    // The whole file is read before any field changes, so a failed load leaves
    // every field as it was.
    const std::optional<QByteArray> bytes = dateiAnfangLesen(pfad);
    const GeneratorDateiGelesen datei =
        bytes ? generatorDateiLesen(
                    std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())))
              : GeneratorDateiGelesen{};
    if (!datei.vollstaendig()) {
        dialoge_.meldung(Dialoge::Symbol::Kritisch, QStringLiteral("Fehler"),
                         QStringLiteral("Ungültiger Dateiname!"));
        return;
    }

    letzterOrdner_ = QFileInfo(pfad).absolutePath();

    generatorTexteEinsetzen(datei.zeilen);
}

void formZufall::generatorTexteEinsetzen(const GeneratorDateiTexte& zeilen) {
    // The texts stand as read: no field event runs and nothing is checked.
    txtN->setText(alsQString(zeilen[0]));
    for (int k = 0; k < 6; ++k) {
        state_.i = Zahl::ganz16(static_cast<std::int16_t>(k));
        txtGrenze[k]->setText(alsQString(zeilen[1 + k]));
    }
    for (int k = 0; k < 5; ++k) {
        text1Einsetzen(k, zeilen[7 + static_cast<std::size_t>(k)]);
    }
    state_.i = Zahl::ganz16(5);

    const std::string& kommentar = zeilen[12];
    if (kommentar != keinKommentar) {
        dialoge_.meldung(Dialoge::Symbol::Information, QStringLiteral("Information zum Generator"),
                         alsQString(kommentar).left(laengsterKommentar));
    }
}

void formZufall::text1Einsetzen(int index, const std::string& text) {
    state_.i = Zahl::ganz16(static_cast<std::int16_t>(index));
    Text1[index]->setText(alsQString(text));
    text1Geladen_[static_cast<std::size_t>(index)] = true;
}

// The dialog's values go into a, b, M and the start field as a file's would, with all
// their digits; the seed of "intern" stays.
void formZufall::cmdGeneratorEingeben_Click() {
    // The dialog starts from the generator the fields' reader finds: every digit of a
    // whole field, the list's corrections, and a field it cannot take as it stands.
    const GelesenerGenerator gelesen = feldTexteLesen();
    std::array<QString, 4> vorgabe;
    for (std::size_t k = 0; k < vorgabe.size(); ++k) {
        vorgabe[k] = gelesen.exakt[k] ? alsQString(ganzText(*gelesen.exakt[k])) : Text1[k]->text();
    }
    for (const FeldKorrektur& k : gelesen.korrekturen) {
        vorgabe[k.feld] = alsQString(k.ersatz);
    }
    if (const std::optional<GanzGenerator>& ganz = gelesen.ganz()) {
        const std::array<U128, 4> werte{ganz->a, ganz->b, ganz->M, ganz->start};
        for (std::size_t k = 0; k < vorgabe.size(); ++k) {
            vorgabe[k] = alsQString(ganzText(werte[k]));
        }
    }
    std::string hinweis = gelesen.nichtGanzMeldung("„Generator eingeben“ braucht");
    const std::string korrektur = gelesen.korrekturSatz();
    hinweis += hinweis.empty() || korrektur.empty() ? korrektur : " " + korrektur;
    GeneratorEingabeDialog dialog(vorgabe, this, alsQString(hinweis));
    dialoge_.ausfuehren(dialog);
    const std::optional<GanzGenerator> g = dialog.ergebnis();
    if (!g) {
        return;
    }
    const std::array<U128, 4> werte{g->a, g->b, g->M, g->start};
    for (int k = 0; k < 4; ++k) {
        text1Einsetzen(k, ganzText(werte[static_cast<std::size_t>(k)]));
    }
}

// An example loads as its file would: the same texts, the same comment. Every
// example is a linear generator, and its texts are meant for it: it selects the
// linear generator first, so that its comment speaks of what the window shows.
void formZufall::cmdBeispiel_Click(std::size_t nummer) {
    const auto liste = beispiele();
    if (nummer < liste.size()) {
        Option3[1]->setChecked(true);
        generatorTexteEinsetzen(liste[nummer].zeilen);
    }
}

} // namespace tyvarin
