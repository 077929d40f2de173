#include "statistikfenster/Testlauf.h"

#include "statistik/Batterie.h"

#include <QMetaObject>

#include <exception>
#include <utility>

namespace tyvarin {

using namespace statistik;

Testlauf::Testlauf(Meldungen meldungen, QObject* parent)
    : QObject(parent), meldungen_(std::move(meldungen)) {}

Testlauf::~Testlauf() {
    abbrechen();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void Testlauf::starten(std::vector<BatterieTest> tests, const Strom& strom) {
    if (thread_.joinable()) {
        return;
    }
    abbrechen_ = false;
    gesendet_.assign(tests.size(), {});
    thread_ = std::thread(&Testlauf::arbeiten, this, std::move(tests), strom);
}

void Testlauf::abbrechen() {
    abbrechen_ = true;
}

void Testlauf::fortschrittSenden(std::size_t test, double anteil) {
    // Called from the workers one at a time (the battery's lock), so gesendet_ needs none.
    const auto jetzt = std::chrono::steady_clock::now();
    if (anteil < 1.0 && jetzt - gesendet_[test] < std::chrono::milliseconds(50)) {
        return;
    }
    gesendet_[test] = jetzt;
    QMetaObject::invokeMethod(
        this, [this, test, anteil] { meldungen_.fortschritt(test, anteil); }, Qt::QueuedConnection);
}

void Testlauf::arbeiten(std::vector<BatterieTest> tests, Strom strom) {
    Steuerung steuerung;
    steuerung.abbrechen = &abbrechen_;
    TestBeobachter beobachter;
    beobachter.fortschritt = [this](std::size_t i, double x) { fortschrittSenden(i, x); };
    beobachter.fertig = [this](std::size_t i, const TestErgebnis& e) {
        QMetaObject::invokeMethod(
            this, [this, i, e] { meldungen_.fertig(i, e); }, Qt::QueuedConnection);
    };
    bool abgebrochen = false;
    QString fehler;
    try {
        testsAusfuehren(tests, strom, steuerung, beobachter);
    } catch (const Abgebrochen&) {
        abgebrochen = true;
    } catch (const std::bad_alloc&) {
        fehler = QStringLiteral("Für diese Parameter reicht der Speicher nicht.");
    } catch (const std::exception& e) {
        fehler = QStringLiteral("Der Test ist gescheitert: ") + QString::fromUtf8(e.what());
    }
    QMetaObject::invokeMethod(
        this,
        [this, abgebrochen, fehler] {
            beenden();
            meldungen_.beendet(abgebrochen, fehler);
        },
        Qt::QueuedConnection);
}

void Testlauf::beenden() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace tyvarin
