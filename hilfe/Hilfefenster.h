#pragma once

#include <QWidget>

class QTextBrowser;

namespace tyvarin {

// The help pages "Anleitung und Theorie" in a window of their own beside the main
// window: not modal, resizable, scrollable, and readable by a screen reader (the
// text with its headings and the figure's alt text is the document itself).
class Hilfefenster final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Hilfefenster)

public:
    explicit Hilfefenster(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

} // namespace tyvarin
