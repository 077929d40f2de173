#pragma once

#include "TestDialoge.h"
#include "app/formZufall.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

namespace tyvarin::test {

// The real window with scripted dialogs, opened afresh for every test function.
class FensterFixture {
protected:
    std::unique_ptr<TestDialoge> dialoge;
    std::unique_ptr<formZufall> fenster;

    [[nodiscard]] bool fensterOeffnen() {
        dialoge = std::make_unique<TestDialoge>();
        fenster = std::make_unique<formZufall>(*dialoge);
        fenster->show();
        return QTest::qWaitForWindowExposed(fenster.get());
    }
    // Opened and active, for tests of keys and focus.
    [[nodiscard]] bool fensterAktivOeffnen() {
        if (!fensterOeffnen()) {
            return false;
        }
        fenster->activateWindow();
        return QTest::qWaitForWindowActive(fenster.get());
    }
    void fensterSchliessen() {
        fenster.reset();
        dialoge.reset();
    }

    // A control by its name from the inventory; a missing one ends the test run.
    template <typename T = QWidget> T* ctl(const QString& name) const {
        auto* w = fenster->findChild<T*>(name);
        if (!w) {
            qFatal("Steuerelement fehlt: %s", qPrintable(name));
        }
        return w;
    }
    QLineEdit* feld(const QString& name) const { return ctl<QLineEdit>(name); }
};

} // namespace tyvarin::test
