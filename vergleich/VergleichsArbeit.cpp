/*
 * Runs a comparison job on a QThread created for that job, with results coming back on this
 * object's thread. The worker's Steuerung points at the shared cancel flag, and progress is
 * thinned out and posted as a queued call. Exceptions become an Ende plus a German message, kept
 * in shared_ptrs owned by both the thread body and the finished handler. When the thread finishes,
 * the handler clears faden_, delivers the result only for Ende::fertig, and then emits beendet.
 */
#include "vergleich/VergleichsArbeit.h"

#include <QMetaObject>
#include <QThread>

#include <chrono>
#include <new>

namespace tyvarin {

namespace {

long long jetztMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

VergleichsArbeit::VergleichsArbeit(QObject* parent) : QObject(parent) {}

// Sets the flag and blocks until the job returns at its next check, so the thread never outlives
// the object its lambdas capture.
VergleichsArbeit::~VergleichsArbeit() {
    if (faden_ != nullptr) {
        abbrechen_ = true;
        faden_->wait();
        delete faden_;
    }
}

void VergleichsArbeit::abbrechen() {
    abbrechen_ = true;
}

bool VergleichsArbeit::laeuft() const {
    return faden_ != nullptr;
}

void VergleichsArbeit::ausfuehren(std::function<void(const statistik::Steuerung&)> rechnen,
                                  std::function<void()> abliefern) {
    abbrechen_ = false;
    auto ende = std::make_shared<Ende>(Ende::fertig);
    auto fehler = std::make_shared<QString>();
    faden_ = QThread::create([this, rechnen = std::move(rechnen), ende, fehler] {
        statistik::Steuerung steuerung;
        steuerung.abbrechen = &abbrechen_;
        steuerung.fortschritt = [this](double anteil) {
            // The job reports at every block; the window needs a few a second.
            const long long jetzt = jetztMs();
            // Drops reports within 100 ms of the last one, but a completion report (anteil 1.0)
            // always passes.
            if (jetzt - letzteMeldung_.load() < 100 && anteil < 1.0) {
                return;
            }
            letzteMeldung_ = jetzt;
            QMetaObject::invokeMethod(
                this, [this, anteil] { emit fortschritt(anteil); }, Qt::QueuedConnection);
        };
        try {
            rechnen(steuerung);
        } catch (const statistik::Abgebrochen&) {
            *ende = Ende::abgebrochen;
        } catch (const std::bad_alloc&) {
            *ende = Ende::fehler;
            *fehler = QStringLiteral("Zu wenig Arbeitsspeicher für diese Rechnung.");
        } catch (...) {
            *ende = Ende::fehler;
            *fehler = QStringLiteral("Die Rechnung ist an einem inneren Fehler gescheitert.");
        }
    });
    connect(faden_, &QThread::finished, this,
            [this, abliefern = std::move(abliefern), ende, fehler] {
                faden_->deleteLater();
                faden_ = nullptr;
                if (*ende == Ende::fertig) {
                    abliefern();
                }
                emit beendet(*ende, *fehler);
            });
    faden_->start();
}

} // namespace tyvarin
