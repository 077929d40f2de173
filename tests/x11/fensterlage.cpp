// Prints where the controls of the window lie on this display, for the tests that
// drive the real program with xdotool: the window is opened as the program opens
// it, so the layout, which depends on the screen only, is the same.
//   x11_fensterlage NAME...   →   one line "NAME x y breite hoehe" per control
#include "app/formZufall.h"
#include "oberflaeche/QtDialoge.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <QWidget>

namespace {

QRect menueTitel(QMainWindow& fenster, const QString& titel) {
    QMenuBar* leiste = fenster.menuBar();
    for (QAction* a : leiste->actions()) {
        if (a->text() == titel) {
            const QRect r = leiste->actionGeometry(a);
            return r.translated(leiste->mapToGlobal(QPoint(0, 0)));
        }
    }
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tyvarin::QtDialoge dialoge;
    tyvarin::formZufall fenster(dialoge);
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        fenster.setGeometry(bildschirm->availableGeometry());
    }
    fenster.showMaximized();
    if (!QTest::qWaitForWindowExposed(&fenster, 60000)) {
        return 1;
    }
    QTextStream aus(stdout);
    int fehlend = 0;
    for (int k = 1; k < argc; ++k) {
        const QString name = QString::fromLocal8Bit(argv[k]);
        if (name.startsWith(QLatin1String("menue:"))) {
            // A menu of the menu bar by its title, where a click opens it.
            const QRect r = menueTitel(fenster, name.mid(6));
            if (r.isNull()) {
                ++fehlend;
            } else {
                aus << name << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height()
                    << '\n';
            }
            continue;
        }
        const auto* w = fenster.findChild<QWidget*>(name);
        if (!w) {
            ++fehlend;
            continue;
        }
        const QPoint oben = w->mapToGlobal(QPoint(0, 0));
        aus << name << ' ' << oben.x() << ' ' << oben.y() << ' ' << w->width() << ' ' << w->height()
            << '\n';
    }
    return fehlend == 0 ? 0 : 2;
}
