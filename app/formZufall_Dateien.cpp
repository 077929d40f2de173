// Generator files: save and load.
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "files/Beispiele.h"
#include "files/GeneratorDatei.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tyvarin {

namespace {

// Qt reads "name(patterns)": the type shows as "Tyvarin(*rnd)" and lists *rnd.
const QString dateiFilter = QStringLiteral("Tyvarin(*rnd)");
const QString ladenVorgabe = QStringLiteral("*rnd");

// A comment is shown up to the length a text box holds, which any comment typed
// when saving fits. A foreign file's megabyte line would freeze the message box
// for many seconds.
constexpr qsizetype laengsterKommentar = 32767;

QString alsQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string alsUtf8(const QString& text) {
    return text.toStdString();
}

// Writes the whole file or nothing: the bytes go to a temporary file that
// replaces the old one only when everything was written, so a failed save
// neither leaves a cut file nor destroys the one that was there.
bool dateiErsetzen(const QString& pfad, const std::string& bytes) {
    QSaveFile datei(pfad);
    // Unbuffered, so that a short write shows at write(): through the buffer a
    // write cut short by a full disk went unnoticed, and commit() put the cut
    // file in place of the old one.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    const auto laenge = static_cast<qint64>(bytes.size());
    if (datei.write(bytes.data(), laenge) != laenge) {
        return false; // QSaveFile removes its temporary file
    }
    return datei.commit();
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

} // namespace

void formZufall::cmdSpeichern_Click() {
    const QString gewaehlt =
        dialoge_.dateiSpeichern(QDir::currentPath(), letzterDateiName_, dateiFilter);
    if (gewaehlt.isEmpty()) {
        return; // cancelled: nothing is written
    }
    letzterDateiName_ = QFileInfo(gewaehlt).fileName();
    const QString name = alsQString(mitEndungRnd(alsUtf8(gewaehlt)));

    QString kommentar = dialoge_.eingabe(QStringLiteral("Sie können einen Kommentar eingeben"),
                                         QStringLiteral("Option"), alsQString(keinKommentar));
    if (kommentar.isEmpty()) {
        kommentar = alsQString(keinKommentar);
    }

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
    zeilen[12] = alsUtf8(kommentar);

    if (!dateiErsetzen(name, generatorDateiSchreiben(zeilen))) {
        dialoge_.meldung(Dialoge::Symbol::Kritisch, QStringLiteral("Eingabeproblem"),
                         QStringLiteral("Speichern abgebrochen!"));
    }
}

void formZufall::cmdLaden_Click() {
    const QString gewaehlt = dialoge_.dateiOeffnen(QDir::currentPath(), ladenVorgabe, dateiFilter);
    if (gewaehlt.isEmpty()) {
        return; // cancelled: nothing is read
    }
    letzterDateiName_ = QFileInfo(gewaehlt).fileName();
    if (!endetAufRnd(alsUtf8(gewaehlt))) {
        return;
    }

    // The whole file is read before any field changes, so a failed load leaves
    // every field as it was.
    const std::optional<QByteArray> bytes = dateiAnfangLesen(gewaehlt);
    const GeneratorDateiGelesen datei =
        bytes ? generatorDateiLesen(
                    std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())))
              : GeneratorDateiGelesen{};
    if (!datei.vollstaendig()) {
        dialoge_.meldung(Dialoge::Symbol::Kritisch, QStringLiteral("Fehler"),
                         QStringLiteral("Ungültiger Dateiname!"));
        return;
    }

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
        state_.i = Zahl::ganz16(static_cast<std::int16_t>(k));
        Text1[k]->setText(alsQString(zeilen[7 + k]));
    }
    state_.i = Zahl::ganz16(5);
    text1Geladen_.fill(true);

    const std::string& kommentar = zeilen[12];
    if (kommentar != keinKommentar) {
        dialoge_.meldung(Dialoge::Symbol::Information, QStringLiteral("Information zum Generator"),
                         alsQString(kommentar).left(laengsterKommentar));
    }
}

// An example loads as its file would: the same texts, the same comment.
void formZufall::cmdBeispiel_Click(std::size_t nummer) {
    const auto liste = beispiele();
    if (nummer < liste.size()) {
        generatorTexteEinsetzen(liste[nummer].zeilen);
    }
}

} // namespace tyvarin
