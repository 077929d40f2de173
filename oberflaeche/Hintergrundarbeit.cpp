#include "oberflaeche/Hintergrundarbeit.h"

#include <QMetaObject>
#include <QPointer>

#include <exception>
#include <new>

namespace tyvarin {

namespace {

// A progress bar needs no more reports than the eye follows.
constexpr auto meldeAbstand = std::chrono::milliseconds(100);

// The German sentence for what a job threw; never the text of a foreign exception,
// which is English and written for programmers.
QString fehlerText(const std::exception_ptr& fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Zu wenig Arbeitsspeicher für diese Rechnung.");
    } catch (const statistik::Fehler& f) {
        return QString::fromUtf8(f.what());
    } catch (...) {
        return QStringLiteral("Die Rechnung ist an einem unerwarteten Fehler gescheitert.");
    }
}

} // namespace

Hintergrundarbeit::Hintergrundarbeit(QObject* parent) : QObject(parent) {}

Hintergrundarbeit::~Hintergrundarbeit() {
    abbrechen();
    if (faden_.joinable()) {
        faden_.join();
    }
    // Reports the job posted meanwhile go with this object (Qt drops its posted events).
}

bool Hintergrundarbeit::arbeitStarten(std::function<Zustellung(const statistik::Steuerung&)> lauf) {
    if (laeuft()) {
        return false;
    }
    abbrechen_ = false;
    gemeldet_ = {};
    faden_ = std::thread([this, lauf = std::move(lauf)] { ausfuehren(lauf); });
    return true;
}

void Hintergrundarbeit::abbrechen() {
    abbrechen_ = true;
}

void Hintergrundarbeit::melden(std::function<void()> meldung) {
    QMetaObject::invokeMethod(this, std::move(meldung), Qt::QueuedConnection);
}

void Hintergrundarbeit::fortschrittMelden(double anteil) {
    const auto jetzt = std::chrono::steady_clock::now();
    if (anteil < 1.0 && jetzt - gemeldet_ < meldeAbstand) {
        return;
    }
    gemeldet_ = jetzt;
    melden([this, anteil] { emit fortschritt(anteil); });
}

void Hintergrundarbeit::ausfuehren(
    const std::function<Zustellung(const statistik::Steuerung&)>& lauf) {
    statistik::Steuerung steuerung;
    steuerung.abbrechen = &abbrechen_;
    steuerung.fortschritt = [this](double anteil) { fortschrittMelden(anteil); };
    Zustellung zustellung;
    Ende ende = Ende::fertig;
    QString fehler;
    try {
        zustellung = lauf(steuerung);
    } catch (const statistik::Abgebrochen&) {
        ende = Ende::abgebrochen;
    } catch (...) {
        ende = Ende::fehler;
        fehler = fehlerText(std::current_exception());
    }
    // The last report: it arrives after every one the job posted before.
    melden([this, zustellung = std::move(zustellung), ende, fehler] {
        abschliessen(zustellung, ende, fehler);
    });
}

void Hintergrundarbeit::abschliessen(const Zustellung& zustellung, Ende ende,
                                     const QString& fehler) {
    faden_.join(); // the thread ends right after posting this
    const QPointer<Hintergrundarbeit> selbst(this);
    if (zustellung) {
        zustellung();
    }
    if (selbst) { // `fertig` may have closed the window that owns this
        emit beendet(ende, fehler);
    }
}

} // namespace tyvarin
