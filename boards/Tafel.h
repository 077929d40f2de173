#pragma once
// Placeholder until the board widget lands.
#include <QWidget>
namespace tyvarin {
class Tafel : public QWidget {
public:
    explicit Tafel(QWidget* parent = nullptr) : QWidget(parent) {}
    void setStiftbreite(int w) { stift_ = w; }
    int stiftbreite() const { return stift_; }
    void loeschen() {}
private:
    int stift_ = 1;
};
}
