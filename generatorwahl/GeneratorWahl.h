#pragma once

#include "familien/Familien.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace tyvarin {

// The chooser "Generator" of the tool windows: "aus den Feldern" (the main window's
// linear or built-in generator, as before) or a family with an example and its
// parameters. A parameter field out of its range or a bad combination of values gives
// a German message under the fields and no setting.
class GeneratorWahl final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeneratorWahl)

public:
    // zulassen: why a family's setting cannot be used here (empty where it can);
    // moeglich: whether a family can be chosen at all, else its entry is greyed out.
    struct Grenzen {
        std::function<std::string(const familien::Einstellung&)> zulassen;
        std::function<bool(const familien::Familie&)> moeglich;
    };

    explicit GeneratorWahl(QWidget* parent, Grenzen grenzen = {});
    ~GeneratorWahl() override;

    bool ausDenFeldern() const;
    // The family with the values of the fields, when they are valid.
    std::optional<familien::Einstellung> einstellung() const;
    // Why the values cannot be used, or empty.
    QString fehler() const;

    // Chooses a family by its command-line name (or "" for the fields) and one of its
    // examples by position.
    void waehlen(const QString& familie, int beispiel = 0);

signals:
    void geaendert();

private:
    void familieGewaehlt();
    void beispielGewaehlt();
    void werteGeaendert();
    void pruefen();

    Grenzen grenzen_;
    QComboBox* cboFamilie = nullptr;
    QComboBox* cboBeispiel = nullptr;
    QLabel* lblLehre = nullptr;
    QWidget* parameterFlaeche = nullptr;
    QGridLayout* parameterRaster = nullptr;
    std::vector<QLineEdit*> txtParameter;
    QLabel* lblFehler = nullptr;

    const familien::Familie* familie_ = nullptr;
    std::optional<familien::Einstellung> einstellung_;
    QString fehler_;
    bool fuellt_ = false;
};

} // namespace tyvarin
