#include "statistikfenster/Testlauf.h"

#include "oberflaeche/Hintergrundarbeit.h"
#include "statistik/Batterie.h"

#include <new>
#include <utility>

namespace tyvarin {

using namespace statistik;

Testlauf::Testlauf(Meldungen meldungen, QObject* parent)
    : QObject(parent), meldungen_(std::move(meldungen)), arbeit_(new Hintergrundarbeit(this)) {
    connect(arbeit_, &Hintergrundarbeit::beendet, this,
            [this](Hintergrundarbeit::Ende ende, const QString& fehler) {
                meldungen_.beendet(ende == Hintergrundarbeit::Ende::abgebrochen, fehler);
            });
}

Testlauf::~Testlauf() {
    // The job reports through this object's members, so it must end before they go,
    // not with the children after them: the runner cancels and waits as it goes.
    delete arbeit_;
}

void Testlauf::starten(std::vector<BatterieTest> tests, const Strom& strom) {
    if (laeuft()) {
        return;
    }
    gesendet_.assign(tests.size(), {});
    arbeit_->starten<std::vector<TestErgebnis>>(
        [this, tests = std::move(tests), strom](const Steuerung& steuerung) {
            return arbeiten(tests, strom, steuerung);
        },
        // Each result went to the window when its test finished.
        [](std::vector<TestErgebnis>) {});
}

void Testlauf::abbrechen() {
    arbeit_->abbrechen();
}

bool Testlauf::laeuft() const {
    return arbeit_->laeuft();
}

std::vector<TestErgebnis> Testlauf::arbeiten(const std::vector<BatterieTest>& tests,
                                             const Strom& strom, const Steuerung& steuerung) {
    TestBeobachter beobachter;
    beobachter.fortschritt = [this](std::size_t i, double x) { fortschrittSenden(i, x); };
    beobachter.fertig = [this](std::size_t i, const TestErgebnis& e) {
        arbeit_->melden([this, i, e] { meldungen_.fertig(i, e); });
    };
    try {
        return testsAusfuehren(tests, strom, steuerung, beobachter);
    } catch (const std::bad_alloc&) {
        // What runs short here are the tables the test's parameters ask for.
        throw Fehler("Für diese Parameter reicht der Speicher nicht.");
    }
}

void Testlauf::fortschrittSenden(std::size_t test, double anteil) {
    // Called from the workers one at a time (the battery's lock), so gesendet_ needs none.
    const auto jetzt = std::chrono::steady_clock::now();
    if (anteil < 1.0 && jetzt - gesendet_[test] < std::chrono::milliseconds(50)) {
        return;
    }
    gesendet_[test] = jetzt;
    arbeit_->melden([this, test, anteil] { meldungen_.fortschritt(test, anteil); });
}

} // namespace tyvarin
