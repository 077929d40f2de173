#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tyvarin {

// The place of a tool window that belongs to the main window ("Würfel – 3D",
// "Statistische Tests", "Zahlen exportieren"): at most one is open; asked for again,
// the open one comes to the front; it closes when the main window closes.
class Werkzeugfenster final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Werkzeugfenster)

public:
    explicit Werkzeugfenster(QWidget& hauptfenster);
    ~Werkzeugfenster() override;

    // The open window, or nullptr.
    QWidget* fenster() const { return fenster_; }
    template <class W> W* fenster() const { return qobject_cast<W*>(fenster_.data()); }

    // Brings the open window to the front; false when none is open.
    bool nachVorn();
    // Keeps `neues`, a window made as the main window's child (so that it stays in
    // front of it and goes with it), as the open one; zeigen shows it.
    void aufnehmen(QWidget* neues);
    void zeigen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget& hauptfenster_;
    QPointer<QWidget> fenster_;
};

} // namespace tyvarin
