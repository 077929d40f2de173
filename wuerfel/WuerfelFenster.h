#pragma once

#include "wuerfel/Drehung.h"
#include "wuerfel/Tripel.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tyvarin {

class Dialoge;
class WuerfelDruckbild;
class GeneratorWahl;
class WuerfelAnsicht;

// The tool window "Würfel – 3D": the turning cube, a line on the points shown,
// a line on the planes, and the buttons "Neu berechnen" and "Ebenen zeigen".
// What the buttons compute comes from its controller; the window shows it and
// copies or saves the picture.
class WuerfelFenster final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WuerfelFenster)

public:
    WuerfelFenster(Dialoge& dialoge, QWidget* parent);
    ~WuerfelFenster() override;

    WuerfelAnsicht& ansicht() { return *ansicht_; }
    // The chooser above the cube: the fields or a family.
    GeneratorWahl& generatorWahl() { return *generatorWahl_; }

    // New points; the view keeps its orientation, the plane line is cleared.
    // A family's points are captioned with its name.
    void setTripel(Tripel tripel, const QString& generator = {});
    // Turns to the planes perpendicular to c and prints `text` under the picture.
    void ebenenZeigen(Vektor3 c, const QString& text);
    // Prints `text` under the picture without turning.
    void ebenenMelden(const QString& text);

    void bildKopieren();
    // Saves the view drawn anew for paper, as PNG at print resolution, SVG or PDF.
    void bildSpeichern();
    // The view as it stands, with the lines under it, for paper.
    WuerfelDruckbild druckbild() const;

signals:
    void neuBerechnenGeklickt();
    void ebenenZeigenGeklickt();

private:
    void kontextmenueZeigen(const QPoint& position);

    Dialoge& dialoge_;
    // Where the last picture went: the next one is offered there.
    QString bildOrdner_;
    GeneratorWahl* generatorWahl_ = nullptr;
    WuerfelAnsicht* ansicht_ = nullptr;
    QLabel* lblPunkte = nullptr;
    QLabel* lblEbenen = nullptr;
    QPushButton* cmdNeuBerechnen = nullptr;
    QPushButton* cmdEbenenZeigen = nullptr;
    // The name offered next: the last one saved.
    QString bildName_ = QStringLiteral("wuerfel.png");
};

} // namespace tyvarin
