#include "info/Notizseite.h"

// A resource compiled into a static library is not registered by itself; the
// macro must be expanded at global scope, outside any namespace.
static void notizseiteRessourceAnmelden() {
    Q_INIT_RESOURCE(assets);
}

namespace tyvarin {

QPixmap notizseite() {
    static const bool angemeldet = (notizseiteRessourceAnmelden(), true);
    Q_UNUSED(angemeldet);
    return QPixmap(QStringLiteral(":/notizseite.jpg"));
}

} // namespace tyvarin
