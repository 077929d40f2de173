#include "zahlenexport/ZahlenExportLauf.h"

#include <QSaveFile>
#include <QThread>

#include <exception>

namespace tyvarin {

namespace {

ZahlenExportLauf::Ende schreiben(const QString& pfad, const statistik::Strom& strom,
                                 statistik::ZahlenFormat format, std::uint64_t anzahl,
                                 const statistik::Steuerung& steuerung) {
    QSaveFile datei(pfad);
    // No direct write as a fallback: a cancelled export must not leave a cut file.
    // Unbuffered, so that a write cut short by a full disk shows at once.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return ZahlenExportLauf::Ende::fehler;
    }
    try {
        const auto ende = statistik::zahlenSchreiben(
            strom, format, anzahl,
            [&datei](std::string_view stueck) {
                const auto groesse = static_cast<qint64>(stueck.size());
                return datei.write(stueck.data(), groesse) == groesse;
            },
            steuerung);
        if (ende != statistik::ZahlenEnde::fertig) {
            return ZahlenExportLauf::Ende::fehler; // QSaveFile removes its temporary file
        }
    } catch (const statistik::Abgebrochen&) {
        return ZahlenExportLauf::Ende::abgebrochen;
    } catch (const std::exception&) {
        return ZahlenExportLauf::Ende::fehler;
    }
    return datei.commit() ? ZahlenExportLauf::Ende::fertig : ZahlenExportLauf::Ende::fehler;
}

} // namespace

ZahlenExportLauf::ZahlenExportLauf(QObject* parent) : QObject(parent) {}

ZahlenExportLauf::~ZahlenExportLauf() {
    if (faden_ != nullptr) {
        abbrechen_ = true;
        faden_->wait();
    }
}

void ZahlenExportLauf::starten(const QString& pfad, const statistik::Strom& strom,
                               statistik::ZahlenFormat format, std::uint64_t anzahl) {
    if (laeuft()) {
        return;
    }
    abbrechen_ = false;
    faden_ = QThread::create([this, pfad, strom, format, anzahl] {
        int gemeldet = -1;
        statistik::Steuerung steuerung;
        steuerung.abbrechen = &abbrechen_;
        steuerung.fortschritt = [this, &gemeldet](double anteil) {
            const int promille = static_cast<int>(anteil * 1000.0);
            if (promille != gemeldet) {
                gemeldet = promille;
                emit fortschritt(promille); // queued to the window's thread
            }
        };
        ende_ = schreiben(pfad, strom, format, anzahl, steuerung);
    });
    faden_->setParent(this);
    connect(faden_, &QThread::finished, this, [this] {
        faden_->deleteLater();
        faden_ = nullptr;
        emit beendet(ende_);
    });
    faden_->start();
}

void ZahlenExportLauf::abbrechen() {
    abbrechen_ = true;
}

bool ZahlenExportLauf::laeuft() const {
    return faden_ != nullptr;
}

} // namespace tyvarin
