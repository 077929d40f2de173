#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <span>

class QAction;
class QMenu;

namespace tyvarin {

class Dialoge;
class Tafel;

// Pictures of the boards out of the program: each board's context menu copies,
// saves or prints its picture; an entry of the file menu saves the active board.
class TafelBildSteuerung final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TafelBildSteuerung)

public:
    using AktiveTafel = std::function<Tafel&()>;

    TafelBildSteuerung(Dialoge& dialoge, std::span<Tafel* const> tafeln, AktiveTafel aktive,
                       QObject* parent);

    // Puts "Tafel als Bild speichern…" into the menu before the entry vor.
    void dateiEintragEinfuegen(QMenu* menue, QAction* vor);

    void kopieren(const Tafel& tafel);
    void speichern(const Tafel& tafel);
    void drucken(const Tafel& tafel);

private:
    QMenu* kontextmenueAnlegen(Tafel& tafel);

    Dialoge& dialoge_;
    AktiveTafel aktive_;
    // The folder of the last picture saved, where the next save dialog opens.
    QString ordner_;
};

} // namespace tyvarin
