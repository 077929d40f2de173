#pragma once
// Placeholder until the board widget lands.
#include <QWidget>
namespace tyvarin {
class Fortschrittsanzeige : public QWidget {
public:
    explicit Fortschrittsanzeige(QWidget* parent = nullptr) : QWidget(parent) {}
};
}
