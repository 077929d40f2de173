#pragma once

#include "statistik/Ergebnis.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace tyvarin {

// Runs one job of the comparison on a thread of its own and hands its result to
// `fertig` on this object's thread; progress comes as queued signals, a few times a
// second at most; abbrechen sets the flag the job checks at its next block. A job that
// throws ends with a German text, never a foreign exception's own.
class VergleichsArbeit final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VergleichsArbeit)

public:
    enum class Ende { fertig, abgebrochen, fehler };
    Q_ENUM(Ende)

    explicit VergleichsArbeit(QObject* parent = nullptr);
    ~VergleichsArbeit() override; // cancels a job under way and waits for its thread

    // One job at a time: returns false (and does nothing) while one runs.
    template <class Ergebnis>
    bool starten(std::function<Ergebnis(const statistik::Steuerung&)> arbeit,
                 std::function<void(Ergebnis)> fertig) {
        if (laeuft()) {
            return false;
        }
        auto ergebnis = std::make_shared<std::optional<Ergebnis>>();
        ausfuehren([arbeit = std::move(arbeit),
                    ergebnis](const statistik::Steuerung& s) { ergebnis->emplace(arbeit(s)); },
                   [fertig = std::move(fertig), ergebnis] {
                       if (*ergebnis) {
                           fertig(std::move(**ergebnis));
                       }
                   });
        return true;
    }

    void abbrechen();
    bool laeuft() const;

signals:
    void fortschritt(double anteil);
    void beendet(tyvarin::VergleichsArbeit::Ende ende, const QString& fehler);

private:
    void ausfuehren(std::function<void(const statistik::Steuerung&)> rechnen,
                    std::function<void()> abliefern);

    std::atomic<bool> abbrechen_{false};
    std::atomic<long long> letzteMeldung_{0};
    QThread* faden_ = nullptr;
};

} // namespace tyvarin
