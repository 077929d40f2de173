#pragma once

#include "statistik/Ergebnis.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace tyvarin {

// Runs one long Qt-free job at a time on a thread of its own, so that the windows stay
// usable, and brings back on this object's thread what the job reports: its progress
// (a few times a second at most), reports of its own (`melden`), its result and how it
// ended. The job gets a `statistik::Steuerung` whose cancel flag `abbrechen` sets; it
// looks at it at its next block and ends with `statistik::Abgebrochen`. An exception is
// turned into a German sentence here, so no foreign (English) text reaches a window.
class Hintergrundarbeit final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Hintergrundarbeit)

public:
    enum class Ende { fertig, abgebrochen, fehler };
    Q_ENUM(Ende)

    explicit Hintergrundarbeit(QObject* parent = nullptr);
    // Cancels a job under way and waits for its thread; its reports not yet delivered
    // are dropped.
    ~Hintergrundarbeit() override;

    // Runs `arbeit` on a thread of its own; `fertig` gets its result on this object's
    // thread, then `beendet` follows. One job at a time: returns false (and does
    // nothing) while one runs. A job that is cancelled or throws calls no `fertig`.
    template <class Ergebnis>
    bool starten(std::function<Ergebnis(const statistik::Steuerung&)> arbeit,
                 std::function<void(Ergebnis)> fertig) {
        return arbeitStarten([arbeit = std::move(arbeit), fertig = std::move(fertig)](
                                 const statistik::Steuerung& steuerung) -> Zustellung {
            // Shared, so that a result that cannot be copied still fits a std::function.
            auto ergebnis = std::make_shared<Ergebnis>(arbeit(steuerung));
            return [fertig, ergebnis] { fertig(std::move(*ergebnis)); };
        });
    }

    // Sets the flag the job checks at its next block.
    void abbrechen();
    // True from `starten` until `beendet`; false already while `fertig` and the
    // slots of `beendet` run.
    bool laeuft() const { return faden_.joinable(); }

    // Called by the job on its thread: runs `meldung` on this object's thread, in the
    // order of the calls and before `fertig`. Dropped when this object goes first.
    void melden(std::function<void()> meldung);

signals:
    // The share of the job done, in [0, 1].
    void fortschritt(double anteil);
    // After `fertig` ran (Ende::fertig), or after a cancel or an exception; `fehler`
    // holds the German sentence of the last.
    void beendet(tyvarin::Hintergrundarbeit::Ende ende, const QString& fehler);

private:
    // What the GUI thread does with a job's result: hand it to `fertig`.
    using Zustellung = std::function<void()>;

    bool arbeitStarten(std::function<Zustellung(const statistik::Steuerung&)> lauf);
    void ausfuehren(const std::function<Zustellung(const statistik::Steuerung&)>& lauf);
    void fortschrittMelden(double anteil);
    void abschliessen(const Zustellung& zustellung, Ende ende, const QString& fehler);

    std::thread faden_;
    std::atomic<bool> abbrechen_{false};
    // Only the job's thread touches it: when the last progress went out.
    std::chrono::steady_clock::time_point gemeldet_{};
};

} // namespace tyvarin
