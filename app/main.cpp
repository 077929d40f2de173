#include "app/QtDialoge.h"
#include "app/formZufall.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tyvarin"));

    // Qt's own dialogs speak German like the rest of the window.
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtDeutsch);
    }
    // The window asks for "MS Sans Serif"; where it is missing a clean sans font stands in.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});

    tyvarin::QtDialoge dialoge;
    tyvarin::formZufall fenster(dialoge);
    dialoge.setElternfenster(&fenster);
    // The layout spans nearly the whole screen: the window opens maximised, and
    // where no window manager maximises it, it takes the available area itself.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        fenster.setGeometry(bildschirm->availableGeometry());
    }
    fenster.showMaximized();
    return QApplication::exec();
}
