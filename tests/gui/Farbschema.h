#pragma once

// A dark colour scheme for the tests, with the colours of a common dark desktop theme,
// and the contrast of two colours computed as WCAG 2 defines it.
#include <QApplication>
#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace tyvarin::test {

inline QPalette dunklePalette() {
    QPalette p;
    const QColor fenster(0x31, 0x36, 0x3B);
    const QColor text(0xEF, 0xF0, 0xF1);
    p.setColor(QPalette::Window, fenster);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::AlternateBase, QColor(0x31, 0x36, 0x3B));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, fenster);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4C));
    p.setColor(QPalette::Midlight, QColor(0x38, 0x3E, 0x44));
    p.setColor(QPalette::Mid, QColor(0x25, 0x29, 0x2C));
    p.setColor(QPalette::Dark, QColor(0x1A, 0x1D, 0x1F));
    p.setColor(QPalette::Shadow, QColor(0x12, 0x14, 0x15));
    p.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    p.setColor(QPalette::HighlightedText, text);
    return p;
}

// Sets the dark scheme for the application while it lives, if asked to.
class DunklesSchema {
public:
    explicit DunklesSchema(bool dunkel = true) : vorher_(QApplication::palette()) {
        if (dunkel) {
            QApplication::setPalette(dunklePalette());
        }
    }
    ~DunklesSchema() { QApplication::setPalette(vorher_); }
    DunklesSchema(const DunklesSchema&) = delete;
    DunklesSchema& operator=(const DunklesSchema&) = delete;

private:
    QPalette vorher_;
};

inline double kontrast(const QColor& a, const QColor& b) {
    const auto leuchtdichte = [](const QColor& c) {
        const auto kanal = [](double k) {
            return k <= 0.04045 ? k / 12.92 : std::pow((k + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double la = leuchtdichte(a);
    const double lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace tyvarin::test
