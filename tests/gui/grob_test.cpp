// Rough handling: while a graphics or list run yields to the event loop, the user
// clicks every button, switches boards, opens the notes, types into fields, rescales
// the window and finally closes it. No run may be spoilt by it: afterwards the lists,
// the start fields and the board show what an undisturbed run of the same settings
// shows, and a window closed in the middle of a run is closed cleanly.
#include "FensterFixture.h"
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "boards/Tafel.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace tyvarin;

namespace {

using Aktion = std::function<void()>;

// A run's settings: which command, which generator, how many values.
struct Einstellung {
    QString befehl; // "Command1" (graphics) or "Command4" (list)
    bool intern = false;
    QString n;
    QStringList generator{"3", "7", "23", "1"};
};

// What a run leaves for the user to see.
struct Ergebnis {
    QString liste;
    QString periode;
    QString startLinear;
    QString startIntern;
    QImage bild; // board 0, where the run was started
    float prozent = 0.0f;
    double i = 0.0;
};

template <typename T = QWidget> T* ctl(formZufall& f, const QString& name) {
    auto* w = f.findChild<T*>(name);
    if (!w) {
        qFatal("Steuerelement fehlt: %s", qPrintable(name));
    }
    return w;
}

void einstellen(formZufall& f, const Einstellung& e) {
    for (int k = 0; k < 4; ++k) {
        ctl<QLineEdit>(f, QStringLiteral("Text1_%1").arg(k))->setText(e.generator[k]);
    }
    ctl<QLineEdit>(f, "txtN")->setText(e.n);
    ctl<QRadioButton>(f, e.intern ? "Option3_0" : "Option3_1")->click();
    // The trace takes part wherever n allows it.
    ctl<QCheckBox>(f, "Check1")->setChecked(true);
}

Ergebnis ablesen(formZufall& f) {
    return {ctl<Mehrzeilenfeld>(f, "txtListe")->text(),
            ctl<Mehrzeilenfeld>(f, "txtPeriode")->text(),
            ctl<QLineEdit>(f, "Text1_3")->text(),
            ctl<QLineEdit>(f, "Text1_4")->text(),
            ctl<Tafel>(f, "picQuadrat_0")->bild(),
            f.formState().trefferProzent,
            f.formState().i.wert()};
}

bool leer(const Tafel& tafel) {
    const QImage& bild = tafel.bild();
    const QRgb hintergrund = tafel.hintergrundfarbe().rgb();
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, y) != hintergrund) {
                return false;
            }
        }
    }
    return true;
}

// Every ink pixel of `soll` is in `ist` too, and `ist` has ink only within
// `abstand` pixels of ink in `soll`: the same picture, up to the softening that
// shrinking and enlarging leave around what was drawn before.
bool gleichesBildBisAufRaender(const QImage& ist, const QImage& soll, QRgb hintergrund,
                               int abstand) {
    if (ist.size() != soll.size()) {
        return false;
    }
    for (int y = 0; y < soll.height(); ++y) {
        for (int x = 0; x < soll.width(); ++x) {
            const QRgb s = soll.pixel(x, y);
            if (s == qRgb(0, 0, 128) && ist.pixel(x, y) != s) {
                return false;
            }
            if (ist.pixel(x, y) == hintergrund) {
                continue;
            }
            bool nahe = false;
            for (int dy = -abstand; dy <= abstand && !nahe; ++dy) {
                for (int dx = -abstand; dx <= abstand && !nahe; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    nahe = soll.rect().contains(p) && soll.pixel(p) != hintergrund;
                }
            }
            if (!nahe) {
                return false;
            }
        }
    }
    return true;
}

// Runs the actions at the first turn of the event loop, that is at a run's first
// yield (later iterations yield only every few milliseconds), and notes whether a
// run was going on at each.
class Stoerer final {
public:
    Stoerer(formZufall& f, std::vector<Aktion> aktionen)
        : fenster_(f), aktionen_(std::move(aktionen)) {
        uhr_.setInterval(0);
        uhr_.setSingleShot(true);
        QObject::connect(&uhr_, &QTimer::timeout, [this] {
            while (naechste_ < aktionen_.size()) {
                imLauf_.push_back(fenster_.laufAktiv());
                aktionen_[naechste_++]();
            }
        });
    }
    void start() { uhr_.start(); }
    void stop() { uhr_.stop(); }
    bool alleImLauf() const {
        return imLauf_.size() == aktionen_.size() &&
               std::all_of(imLauf_.begin(), imLauf_.end(), [](bool b) { return b; });
    }
    std::size_t ausgefuehrt() const { return naechste_; }

private:
    formZufall& fenster_;
    std::vector<Aktion> aktionen_;
    std::vector<bool> imLauf_;
    std::size_t naechste_ = 0;
    QTimer uhr_;
};

} // namespace

class GrobTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    Tafel& tafel(int k) { return *ctl<Tafel>(QStringLiteral("picQuadrat_%1").arg(k)); }

    // The same settings in a window of its own, left alone during the run.
    static Ergebnis ungestoert(const Einstellung& e) {
        test::TestDialoge d;
        d.meldungenErlaubt = true; // a list run's notice on its 1000 numbers
        formZufall f(d);
        f.show();
        if (!QTest::qWaitForWindowExposed(&f)) {
            qFatal("Vergleichsfenster erscheint nicht");
        }
        einstellen(f, e);
        QTest::mouseClick(::ctl(f, e.befehl), Qt::LeftButton);
        return ablesen(f);
    }

    // The window gets the keyboard again, so that leaving a field runs its check.
    void aktivieren() {
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }
    void klicken(const QString& name) { QTest::mouseClick(ctl(name), Qt::LeftButton); }
    // Types into a field as a user would and leaves it, so that its check runs.
    void tippen(const QString& name, const QString& text) {
        QLineEdit* f = feld(name);
        f->setFocus(Qt::MouseFocusReason);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClicks(f, text);
        ctl("Check1")->setFocus(Qt::TabFocusReason);
    }
    void ausloesen(const QString& name) { fenster->findChild<QAction*>(name)->trigger(); }

    // What may and may not be used while a run goes on.
    QStringList sperrenWaehrendDesLaufs() {
        QStringList gesperrt;
        for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command5",
                                 "Command6", "Check1", "Option1_2", "Option2_0", "Option3_0",
                                 "Text1_0", "txtN", "txtGrenze_0", "vscGrenze_0"}) {
            if (!ctl(name)->isEnabled()) {
                gesperrt << QString::fromLatin1(name);
            }
        }
        for (const char* name : {"cmdLaden", "cmdSpeichern", "cmdBeenden", "cmdKleiner",
                                 "cmdGroesser", "cmdVoll", "cmdCR", "cmdMathe", "cmdEnde"}) {
            if (!fenster->findChild<QAction*>(name)->isEnabled()) {
                gesperrt << QString::fromLatin1(name);
            }
        }
        return gesperrt;
    }

    // Everything a user might do in between, but closing and rescaling.
    std::vector<Aktion> grobeAktionen(QStringList& gesperrt) {
        return {
            [&] { gesperrt = sperrenWaehrendDesLaufs(); },
            [this] { klicken("Command1"); },
            [this] { klicken("Command2"); },
            [this] { klicken("Command3"); },
            [this] { klicken("Command4"); },
            [this] { klicken("Command5"); },
            [this] { ausloesen("cmdLaden"); },
            [this] { ausloesen("cmdSpeichern"); },
            [this] { klicken("Option1_2"); },
            [this] { ausloesen("cmdMathe"); },
            [this] { tippen("Text1_0", "5"); },
            [this] { tippen("Text1_3", "30"); },
            [this] { tippen("Text1_4", "5"); },
            [this] { tippen("txtN", "77"); },
            [this] { tippen("txtGrenze_1", "0.3"); },
            [this] { klicken("Command2"); }, // wipe, with board 2 active
            [this] { QTest::keyClick(fenster.get(), Qt::Key_W, Qt::AltModifier); },
            [this] { klicken("Command6"); },
            [this] { klicken("Option2_2"); },
            [this] {
                klicken(fenster->formState().x.typ() == ZahlTyp::Einfach ? "Option3_1"
                                                                         : "Option3_0");
            },
            [this] {
                auto* bar = ctl<QScrollBar>("vscGrenze_0");
                QTest::mouseClick(bar, Qt::LeftButton, {},
                                  QPoint(bar->width() / 2, bar->height() - 3));
            },
            [this] { ausloesen("cmdCR"); },
            [this] { klicken("Option1_1"); },
        };
    }

private slots:
    void init() {
        // Qt's offscreen platform says this of every window; anything else is an error.
        QTest::failOnWarning(QRegularExpression(
            QStringLiteral("^(?!This plugin does not support propagateSizeHints)")));
        QVERIFY(fensterAktivOeffnen());
    }
    void cleanup() { fensterSchliessen(); }

    void grobWaehrendDesLaufs_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<bool>("intern");
        QTest::addColumn<QString>("n");
        // Graphics yields in its first 99 iterations, the list in its first 1000.
        QTest::newRow("graphikLinear") << "Command1" << false << "200";
        QTest::newRow("graphikIntern") << "Command1" << true << "200";
        QTest::newRow("listeLinear") << "Command4" << false << "1500";
        QTest::newRow("listeIntern") << "Command4" << true << "1500";
    }
    void grobWaehrendDesLaufs() {
        // Rough handling opens message boxes on the way; what counts is that nothing breaks.
        dialoge->meldungenErlaubt = true;
        QFETCH(QString, befehl);
        QFETCH(bool, intern);
        QFETCH(QString, n);
        const Einstellung e{befehl, intern, n};
        const Ergebnis soll = ungestoert(e);
        aktivieren();

        einstellen(*fenster, e);
        QStringList gesperrt;
        Stoerer stoerer(*fenster, grobeAktionen(gesperrt));
        stoerer.start();
        klicken(befehl);
        stoerer.stop();
        QVERIFY(stoerer.alleImLauf());

        // Only what shares the run's state waits for it.
        QCOMPARE(gesperrt, (QStringList{"Command1", "Command2", "Command3", "Command4", "Command5",
                                        "cmdLaden", "cmdSpeichern"}));
        QVERIFY(dialoge->startOrdner.isEmpty()); // no file dialog opened

        const Ergebnis ist = ablesen(*fenster);
        QCOMPARE(ist.liste, soll.liste);
        QCOMPARE(ist.periode, soll.periode);
        QCOMPARE(intern ? ist.startIntern : ist.startLinear,
                 intern ? soll.startIntern : soll.startLinear);
        QCOMPARE(ist.prozent, soll.prozent);
        QCOMPARE(ist.i, soll.i);
        QVERIFY(ist.bild == soll.bild);
        // The run kept its board; the others stayed empty, also the one wiped in between.
        for (int k = 1; k < 4; ++k) {
            QVERIFY(leer(tafel(k)));
        }

        // What the user did in between stands as the user left it.
        QCOMPARE(fenster->formState().tafelIndex, 1);
        QCOMPARE(feld("Text1_0")->text(), QStringLiteral("5"));
        QCOMPARE(feld("txtN")->text(), QStringLiteral("77"));
        QVERIFY(ctl<QRadioButton>("Option2_2")->isChecked());
        QVERIFY(ctl<QRadioButton>(intern ? "Option3_1" : "Option3_0")->isChecked());
        QVERIFY(ctl("Picture4")->isHidden());
        QVERIFY(ctl("Picture3")->isHidden());
        for (const char* knopf : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
            QVERIFY(ctl(knopf)->isEnabled());
        }
    }

    void ansichtWaehrendDesLaufs_data() {
        QTest::addColumn<QString>("befehl");
        QTest::newRow("graphik") << "Command1";
        QTest::newRow("liste") << "Command4";
    }
    void ansichtWaehrendDesLaufs() {
        // Rough handling opens message boxes on the way; what counts is that nothing breaks.
        dialoge->meldungenErlaubt = true;
        QFETCH(QString, befehl);
        const Einstellung e{befehl, false, befehl == "Command1" ? "200" : "1500"};
        const Ergebnis soll = ungestoert(e);
        aktivieren();

        einstellen(*fenster, e);
        Stoerer stoerer(*fenster,
                        {[this] { ausloesen("cmdKleiner"); }, [this] { ausloesen("cmdKleiner"); },
                         [this] { ausloesen("cmdGroesser"); }, [this] { ausloesen("cmdMathe"); },
                         [this] { ausloesen("cmdVoll"); }, [this] { klicken("Command6"); }});
        stoerer.start();
        klicken(befehl);
        stoerer.stop();
        QVERIFY(stoerer.alleImLauf());

        const Ergebnis ist = ablesen(*fenster);
        QCOMPARE(ist.liste, soll.liste);
        QCOMPARE(ist.periode, soll.periode);
        QCOMPARE(ist.startLinear, soll.startLinear);
        QCOMPARE(ist.prozent, soll.prozent);
        if (befehl == "Command1") {
            // Every place is drawn again after the window is back at its size.
            QVERIFY(gleichesBildBisAufRaender(ist.bild, soll.bild,
                                              tafel(0).hintergrundfarbe().rgb(), 2));
        } else {
            QVERIFY(!leer(tafel(0)));
        }
    }

    void schliessenMittenImLauf_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QStringList>("generator");
        QTest::addColumn<QString>("n");
        QTest::newRow("graphik") << "Command1" << QStringList{"3", "7", "23", "1"} << "1000000";
        // Inexact arithmetic (a modulus with a fraction keeps the double path): the plain
        // period watch, minutes for the whole run.
        QTest::newRow("liste") << "Command4" << QStringList{"37037038", "1", "999999999.5", "1"}
                               << "999999999";
    }
    void schliessenMittenImLauf() {
        // Rough handling opens message boxes on the way; what counts is that nothing breaks.
        dialoge->meldungenErlaubt = true;
        QFETCH(QString, befehl);
        QFETCH(QStringList, generator);
        QFETCH(QString, n);
        einstellen(*fenster, {befehl, false, n, generator});
        QStringList gesperrt;
        std::vector<Aktion> aktionen = grobeAktionen(gesperrt);
        QElapsedTimer seitSchliessen;
        aktionen.push_back([&] {
            seitSchliessen.start();
            fenster->close();
        });
        Stoerer stoerer(*fenster, std::move(aktionen));
        stoerer.start();
        klicken(befehl);
        stoerer.stop();
        QVERIFY(stoerer.alleImLauf());
        QVERIFY(seitSchliessen.isValid());
        QVERIFY(seitSchliessen.elapsed() < 3000);
        QVERIFY(!fenster->isVisible());
        QVERIFY(!fenster->laufAktiv());
        QVERIFY(ctl("Picture3")->isHidden());

        // Shown again, the window works as before.
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        ctl<QRadioButton>("Option1_0")->click();
        klicken("Command2");
        const Einstellung standard{"Command1", false, "10"};
        einstellen(*fenster, standard);
        klicken("Command1");
        const Ergebnis soll = ungestoert(standard);
        const Ergebnis ist = ablesen(*fenster);
        QCOMPARE(ist.liste, soll.liste);
        QCOMPARE(ist.periode, soll.periode);
        QCOMPARE(ist.startLinear, soll.startLinear);
    }
};

QTEST_MAIN(GrobTest)
#include "grob_test.moc"
