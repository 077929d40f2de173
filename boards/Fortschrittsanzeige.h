#pragma once

#include "boards/Tafel.h"

namespace tyvarin {

// The small panel that the long-running commands show while they compute: a board
// with the window colour as background, red writing in a regular font, and a thin
// progress bar along its bottom edge.
class Fortschrittsanzeige final : public Tafel {
    Q_OBJECT

public:
    explicit Fortschrittsanzeige(QWidget* parent = nullptr);
    ~Fortschrittsanzeige() override;
    Q_DISABLE_COPY_MOVE(Fortschrittsanzeige)

    // 0 to 100 shows the bar filled that far (values above 100 count as 100); a negative
    // value hides it. The bar is repainted on the next turn of the event loop, so a
    // command that yields with QCoreApplication::processEvents() shows its progress.
    void setFortschritt(int prozent);
    // The percentage shown, or -1 while the bar is hidden.
    int fortschritt() const { return fortschritt_; }

    // Where the bar is drawn, in widget coordinates.
    QRect balkenBereich() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int gefuellteBreite(int prozent) const;

    int fortschritt_ = -1;
};

} // namespace tyvarin
