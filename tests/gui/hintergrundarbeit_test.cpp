#include "oberflaeche/Hintergrundarbeit.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace tyvarin;
using Ende = Hintergrundarbeit::Ende;

namespace {

bool aufDemFensterFaden() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// A job that goes on in blocks until it is cancelled, as the long ones do.
int bisZumAbbruch(const statistik::Steuerung& steuerung, std::atomic<bool>& begonnen) {
    for (int block = 0;; ++block) {
        if (steuerung.sollAbbrechen()) {
            throw statistik::Abgebrochen();
        }
        begonnen = true;
        steuerung.fortschritt(0.5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

Q_DECLARE_METATYPE(std::exception_ptr)

class HintergrundarbeitTest final : public QObject {
    Q_OBJECT

private slots:
    // The job runs on a thread of its own; its reports, its result (one that cannot be
    // copied) and the end arrive on the window's thread in the order they were made,
    // and the progress is thinned to a few reports a second.
    void ergebnisKommtAufDemFensterFaden() {
        Hintergrundarbeit arbeit;
        QSignalSpy fortschritte(&arbeit, &Hintergrundarbeit::fortschritt);
        QStringList ablauf;
        bool ueberallFensterFaden = true;
        connect(&arbeit, &Hintergrundarbeit::fortschritt, this,
                [&](double) { ueberallFensterFaden &= aufDemFensterFaden(); });
        connect(&arbeit, &Hintergrundarbeit::beendet, this, [&](Ende ende, const QString& fehler) {
            ueberallFensterFaden &= aufDemFensterFaden();
            QVERIFY(!arbeit.laeuft());
            ablauf << QStringLiteral("beendet %1 %2").arg(static_cast<int>(ende)).arg(fehler);
        });

        std::atomic<bool> eigenerFaden = false;
        std::atomic<bool> weiter = false;
        std::atomic<long long> dauerMs = 0;
        constexpr int schritte = 200000;
        const bool gestartet = arbeit.starten<std::unique_ptr<int>>(
            [&](const statistik::Steuerung& steuerung) {
                eigenerFaden = !aufDemFensterFaden();
                while (!weiter) {
                    std::this_thread::yield();
                }
                const auto beginn = std::chrono::steady_clock::now();
                for (int i = 1; i <= schritte; ++i) {
                    steuerung.fortschritt(static_cast<double>(i) / schritte);
                }
                dauerMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - beginn)
                              .count();
                for (int k = 1; k <= 3; ++k) {
                    arbeit.melden([&ablauf, k] { ablauf << QStringLiteral("meldung %1").arg(k); });
                }
                return std::make_unique<int>(42);
            },
            [&](std::unique_ptr<int> ergebnis) {
                ueberallFensterFaden &= aufDemFensterFaden();
                ablauf << QStringLiteral("fertig %1").arg(*ergebnis);
            });
        QVERIFY(gestartet);
        QVERIFY(arbeit.laeuft());
        // One job at a time: a second start is refused and its job never runs.
        bool zweiteLief = false;
        QVERIFY(!arbeit.starten<int>(
            [&](const statistik::Steuerung&) {
                zweiteLief = true;
                return 0;
            },
            [](int) {}));
        weiter = true;

        QTRY_VERIFY(!arbeit.laeuft());
        QVERIFY(eigenerFaden);
        QVERIFY(ueberallFensterFaden);
        QVERIFY(!zweiteLief);
        QCOMPARE(ablauf,
                 (QStringList{"meldung 1", "meldung 2", "meldung 3", "fertig 42", "beendet 0 "}));
        QVERIFY(!fortschritte.isEmpty());
        QCOMPARE(fortschritte.last().at(0).toDouble(), 1.0);
        // At most one report per 100 ms besides the first and the last.
        QVERIFY2(fortschritte.size() <= 2 + dauerMs / 100,
                 qPrintable(QStringLiteral("%1 Meldungen in %2 ms")
                                .arg(fortschritte.size())
                                .arg(dauerMs.load())));
    }

    // "Abbrechen" mid-job ends it at its next block: no result, Ende::abgebrochen, no
    // text; then the runner takes the next job.
    void abbrechenMittenImJob() {
        Hintergrundarbeit arbeit;
        QSignalSpy beendet(&arbeit, &Hintergrundarbeit::beendet);
        std::atomic<bool> begonnen = false;
        bool fertig = false;
        QVERIFY(arbeit.starten<int>(
            [&](const statistik::Steuerung& s) { return bisZumAbbruch(s, begonnen); },
            [&](int) { fertig = true; }));
        QTRY_VERIFY(begonnen);
        arbeit.abbrechen();
        QTRY_COMPARE(beendet.size(), 1);
        QVERIFY(!arbeit.laeuft());
        QVERIFY(!fertig);
        QCOMPARE(beendet[0][0].value<Ende>(), Ende::abgebrochen);
        QCOMPARE(beendet[0][1].toString(), QString());

        int zweites = 0;
        QVERIFY(arbeit.starten<int>([](const statistik::Steuerung&) { return 7; },
                                    [&](int e) { zweites = e; }));
        QTRY_COMPARE(beendet.size(), 2);
        QCOMPARE(zweites, 7);
        QCOMPARE(beendet[1][0].value<Ende>(), Ende::fertig);
    }

    // A job that throws ends with a German sentence: ours as it is, a lack of memory
    // named, and anything foreign as a fixed sentence without its English text.
    void fehlerAufDeutsch_data() {
        QTest::addColumn<std::exception_ptr>("ausnahme");
        QTest::addColumn<QString>("text");
        QTest::newRow("eigener Grund")
            << std::make_exception_ptr(statistik::Fehler("Auf dem Datenträger ist kein Platz."))
            << "Auf dem Datenträger ist kein Platz.";
        QTest::newRow("Speicher") << std::make_exception_ptr(std::bad_alloc())
                                  << "Zu wenig Arbeitsspeicher für diese Rechnung.";
        QTest::newRow("fremde Ausnahme")
            << std::make_exception_ptr(std::out_of_range("vector::_M_range_check: __n"))
            << "Die Rechnung ist an einem unerwarteten Fehler gescheitert.";
        QTest::newRow("keine Ausnahmeklasse")
            << std::make_exception_ptr(42)
            << "Die Rechnung ist an einem unerwarteten Fehler gescheitert.";
    }
    void fehlerAufDeutsch() {
        QFETCH(std::exception_ptr, ausnahme);
        QFETCH(QString, text);
        Hintergrundarbeit arbeit;
        QSignalSpy beendet(&arbeit, &Hintergrundarbeit::beendet);
        bool fertig = false;
        QVERIFY(arbeit.starten<int>(
            [ausnahme](const statistik::Steuerung&) -> int { std::rethrow_exception(ausnahme); },
            [&](int) { fertig = true; }));
        QTRY_COMPARE(beendet.size(), 1);
        QVERIFY(!fertig);
        QCOMPARE(beendet[0][0].value<Ende>(), Ende::fehler);
        QCOMPARE(beendet[0][1].toString(), text);
    }

    // Going away while a job runs, or while its result is on the way, cancels it,
    // waits for the thread and drops what it posted: nothing arrives afterwards.
    void zerstoerenWaehrendDerArbeit_data() {
        QTest::addColumn<bool>("ergebnisUnterwegs");
        QTest::newRow("mitten in der Arbeit") << false;
        QTest::newRow("Ergebnis unterwegs") << true;
    }
    void zerstoerenWaehrendDerArbeit() {
        QFETCH(bool, ergebnisUnterwegs);
        auto arbeit = std::make_unique<Hintergrundarbeit>();
        auto angekommen = std::make_shared<int>(0);
        connect(arbeit.get(), &Hintergrundarbeit::fortschritt, this,
                [angekommen] { ++*angekommen; });
        connect(arbeit.get(), &Hintergrundarbeit::beendet, this, [angekommen] { ++*angekommen; });
        std::atomic<bool> begonnen = false;
        std::atomic<bool> gepostet = false;
        QVERIFY(arbeit->starten<std::vector<int>>(
            [&, ergebnisUnterwegs](const statistik::Steuerung& s) {
                if (ergebnisUnterwegs) {
                    gepostet = true; // the result follows at once
                    return std::vector<int>(1000, 1);
                }
                bisZumAbbruch(s, begonnen);
                return std::vector<int>();
            },
            [angekommen](std::vector<int>) { ++*angekommen; }));
        // Waits without the event loop, so that nothing is delivered before the reset.
        while (!(ergebnisUnterwegs ? gepostet : begonnen)) {
            std::this_thread::yield();
        }
        if (ergebnisUnterwegs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        arbeit.reset();
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QCOMPARE(*angekommen, 0);
    }
};

QTEST_GUILESS_MAIN(HintergrundarbeitTest)
#include "hintergrundarbeit_test.moc"
