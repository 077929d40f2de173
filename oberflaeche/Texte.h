#pragma once

#include "settings/Zahl.h"

#include <QString>

#include <string_view>

class QLineEdit;

namespace tyvarin {

// A field's text read as a number, the way every handler reads it.
double feldWert(const QLineEdit* feld);
// A number's display text, as the fields and lists show it.
QString zahlText(Zahl z);
// A computed double as its display text.
inline QString zahlText(double v) {
    return zahlText(Zahl::doppelt(v));
}
// A UTF-8 text of the Qt-free core as the widgets show it.
QString alsQString(std::string_view utf8);

} // namespace tyvarin
