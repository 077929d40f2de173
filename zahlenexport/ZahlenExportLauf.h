#pragma once

#include "statistik/Strom.h"
#include "statistik/ZahlenSchreiben.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>

class QThread;

namespace tyvarin {

// Writes the numbers of an export on a thread of its own, so the window goes on
// answering. The bytes go to a QSaveFile: the file appears whole when every number is
// written, and a cancelled or failed export leaves no file (and an old file of the
// name as it was). Progress and the end come back as queued signals.
class ZahlenExportLauf final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZahlenExportLauf)

public:
    enum class Ende { fertig, abgebrochen, fehler };
    Q_ENUM(Ende)

    explicit ZahlenExportLauf(QObject* parent = nullptr);
    // Cancels a write under way and waits for its thread: the temporary file goes.
    ~ZahlenExportLauf() override;

    // Starts the write; one at a time.
    void starten(const QString& pfad, const statistik::Strom& strom, statistik::ZahlenFormat format,
                 std::uint64_t anzahl);
    void abbrechen();
    bool laeuft() const;

signals:
    void fortschritt(int promille);
    void beendet(tyvarin::ZahlenExportLauf::Ende ende);

private:
    QThread* faden_ = nullptr;
    std::atomic<bool> abbrechen_{false};
    Ende ende_ = Ende::fertig; // written by the thread, read after it finished
};

} // namespace tyvarin
