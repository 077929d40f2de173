#pragma once

#include "generator/GanzGenerator.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;

namespace tyvarin {

// "Generator eingeben": a, b, M and the start value as whole numbers up to 2^64, typed
// as digits or short expressions (2^31-1, 7^5, 16807*3). Beside each field stands its
// value as it is typed, or what is wrong with it; "Übernehmen" closes the dialog only
// when all four are right, and otherwise names the field in the line below.
class GeneratorEingabeDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeneratorEingabeDialog)

public:
    // The fields start with the texts of the window's fields; `befund` (what the window's
    // reader found in them) stands in the message line until a field changes.
    GeneratorEingabeDialog(const std::array<QString, 4>& vorgabe, QWidget* parent,
                           const QString& befund = {});

    // The values after "Übernehmen"; nothing before, or while a field is wrong.
    std::optional<GanzGenerator> ergebnis() const;

    void accept() override;

private:
    void wertZeigen(int k);

    std::array<QLineEdit*, 4> felder_{};
    std::array<QLabel*, 4> werte_{};
    QLabel* meldung_ = nullptr;
};

} // namespace tyvarin
