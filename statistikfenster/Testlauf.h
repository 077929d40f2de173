#pragma once

#include "statistik/Ergebnis.h"
#include "statistik/Strom.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <vector>

namespace tyvarin {

class Hintergrundarbeit;

// Runs tests on a copy of a stream off the window's thread (by a Hintergrundarbeit),
// so that the windows stay usable, and reports on the event loop's thread: progress
// per test, each finished test, and the end. "Abbrechen" sets the flag that the tests
// check in their long loops; the finished tests' results have been reported by then.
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
    bool laeuft() const;

private:
    std::vector<statistik::TestErgebnis> arbeiten(const std::vector<statistik::BatterieTest>& tests,
                                                  const statistik::Strom& strom,
                                                  const statistik::Steuerung& steuerung);
    void fortschrittSenden(std::size_t test, double anteil);

    Meldungen meldungen_;
    Hintergrundarbeit* arbeit_;
    // The last progress sent per test: a few reports a second are enough.
    std::vector<std::chrono::steady_clock::time_point> gesendet_;
};

} // namespace tyvarin
