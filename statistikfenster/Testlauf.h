#pragma once

#include "statistik/Ergebnis.h"
#include "statistik/Strom.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace tyvarin {

// Runs tests on a copy of a stream in a thread of its own, so that the windows stay
// usable, and reports on the event loop's thread: progress per test, each finished
// test, and the end. "Abbrechen" sets a flag that the tests check in their long
// loops; the finished tests' results have been reported by then.
class Testlauf final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Testlauf)

public:
    struct Meldungen {
        std::function<void(std::size_t test, double anteil)> fortschritt;
        std::function<void(std::size_t test, const statistik::TestErgebnis&)> fertig;
        // After the last test, a cancel or a failure (its German text; empty when not).
        std::function<void(bool abgebrochen, const QString& fehler)> beendet;
    };

    Testlauf(Meldungen meldungen, QObject* parent);
    ~Testlauf() override;

    // Starts the tests; the stream is copied, so the caller may change its own at once.
    void starten(std::vector<statistik::BatterieTest> tests, const statistik::Strom& strom);
    void abbrechen();
    bool laeuft() const { return thread_.joinable(); }

private:
    void arbeiten(std::vector<statistik::BatterieTest> tests, statistik::Strom strom);
    void fortschrittSenden(std::size_t test, double anteil);
    void beenden();

    Meldungen meldungen_;
    std::thread thread_;
    std::atomic<bool> abbrechen_{false};
    // The last progress sent per test: a few reports a second are enough.
    std::vector<std::chrono::steady_clock::time_point> gesendet_;
};

} // namespace tyvarin
