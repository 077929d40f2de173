#pragma once

#include <QObject>

class QScrollBar;
class QWidget;

namespace tyvarin {

// The mouse wheel over the notes panel moves its scroll bar, as over any page:
// the page, the button "ausblenden" and the panel itself hand the wheel on to
// the bar, which moves one step of its range per notch. The wheel over the bar
// itself is the bar's own.
class NotizseiteRad final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotizseiteRad)

public:
    // Watches the panel and every child of it but the bar; lives as long as the panel.
    NotizseiteRad(QWidget& panel, QScrollBar& leiste);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QScrollBar& leiste_;
};

} // namespace tyvarin
