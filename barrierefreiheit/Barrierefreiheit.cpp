#include "barrierefreiheit/Barrierefreiheit.h"

#include "barrierefreiheit/ZugangsNamen.h"
#include "boards/Tafel.h"
#include "oberflaeche/Texte.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>
#include <vector>

namespace tyvarin {

namespace {

// A board as a picture whose description is the text printed on it, read when a
// screen reader asks, so that it is never behind the board.
class TafelZugang final : public QAccessibleWidget {
public:
    explicit TafelZugang(Tafel* tafel) : QAccessibleWidget(tafel, QAccessible::Graphic) {}

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Description) {
            return gedruckterText(static_cast<const Tafel*>(widget())->gedruckt());
        }
        return QAccessibleWidget::text(art);
    }
};

QAccessibleInterface* tafelZugangBauen(const QString&, QObject* objekt) {
    if (auto* tafel = qobject_cast<Tafel*>(objekt)) {
        return new TafelZugang(tafel); // owned by Qt's accessibility cache
    }
    return nullptr;
}

// Tells assistive tools that a board's text changed, once per turn of the event
// loop: a list run prints a thousand numbers in a row.
class TafelMelder final : public QObject {
public:
    explicit TafelMelder(QObject* parent) : QObject(parent) {}

    void geaendert(Tafel* tafel) {
        if (!QAccessible::isActive()) {
            return; // no assistive tool listens
        }
        for (const QPointer<Tafel>& t : offen_) {
            if (t == tafel) {
                return;
            }
        }
        offen_.emplace_back(tafel);
        if (offen_.size() == 1) {
            QTimer::singleShot(0, this, &TafelMelder::melden);
        }
    }

private:
    void melden() {
        for (const QPointer<Tafel>& tafel : std::exchange(offen_, {})) {
            if (tafel) {
                QAccessibleEvent ereignis(tafel.data(), QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&ereignis);
            }
        }
    }

    std::vector<QPointer<Tafel>> offen_;
};

} // namespace

QString gedruckterText(const QStringList& zeilen) {
    QStringList gelesen;
    for (const QString& zeile : zeilen) {
        const QString einfach = zeile.simplified();
        if (!einfach.isEmpty()) {
            gelesen << einfach;
        }
    }
    return gelesen.join(QLatin1Char('\n'));
}

void zugangEinrichten(QWidget& fenster) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(tafelZugangBauen);
        return true;
    }();
    Q_UNUSED(eingerichtet);

    for (const ZugangsName& eintrag : zugangsNamen()) {
        auto* widget = fenster.findChild<QWidget*>(alsQString(eintrag.objektName));
        if (!widget) {
            continue; // the table also names controls that a window may lack
        }
        widget->setAccessibleName(alsQString(eintrag.name));
        widget->setAccessibleDescription(alsQString(eintrag.beschreibung));
    }
    auto* melder = new TafelMelder(&fenster);
    for (Tafel* tafel : fenster.findChildren<Tafel*>()) {
        QObject::connect(tafel, &Tafel::gedrucktGeaendert, melder,
                         [melder, tafel] { melder->geaendert(tafel); });
    }
}

} // namespace tyvarin
