/*
 * Bridges Qt texts and the settings number conversions through std::string.
 */
#include "oberflaeche/Texte.h"

#include "settings/ZahlText.h"

#include <QLineEdit>

namespace tyvarin {

double feldWert(const QLineEdit* feld) {
    return ZahlLesen(feld->text().toStdString());
}

QString zahlText(Zahl z) {
    return QString::fromStdString(ZahlText(z));
}

QString alsQString(std::string_view utf8) {
    // The explicit length means the view needs no terminating NUL.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace tyvarin
