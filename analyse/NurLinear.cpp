#include "analyse/NurLinear.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QVariant>

namespace tyvarin {

namespace {

constexpr char markierung[] = "nurLinearerGenerator";

const QString grund =
    QStringLiteral("Nur für den linearen Generator: „intern“ hat keine Parameter a, b, M und kein "
                   "Gitter. Wählen Sie „x(n+1) = (ax(n)+b) mod M“.");

// The marked entries of a menu sit in one group of it: a disabled group disables
// them without touching their own enabled state, which the run lock uses.
QActionGroup& gruppe(QMenu& menue) {
    if (auto* vorhanden =
            menue.findChild<QActionGroup*>(QLatin1String(markierung), Qt::FindDirectChildrenOnly)) {
        return *vorhanden;
    }
    auto* neu = new QActionGroup(&menue);
    neu->setObjectName(QLatin1String(markierung));
    neu->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    return *neu;
}

} // namespace

void nurFuerLinearenGenerator(QAction& eintrag) {
    eintrag.setProperty(markierung, true);
}

bool istNurFuerLinearenGenerator(const QAction& eintrag) {
    return eintrag.property(markierung).toBool();
}

void generatorWahlAnwenden(QMenu& menue, bool linear) {
    QActionGroup& marken = gruppe(menue);
    for (QAction* eintrag : menue.actions()) {
        if (QMenu* unter = eintrag->menu()) {
            generatorWahlAnwenden(*unter, linear);
        } else if (istNurFuerLinearenGenerator(*eintrag)) {
            marken.addAction(eintrag);
            eintrag->setStatusTip(linear ? QString() : grund);
            eintrag->setToolTip(linear ? QString() : grund);
        }
    }
    marken.setEnabled(linear);
    // A menu shows the tool tips of its entries only when asked to; entries
    // without one of their own show none.
    menue.setToolTipsVisible(true);
}

} // namespace tyvarin
