#include "app/Befehlszeile.h"
#include "app/ProgrammVersion.h"
#include "app/QtDialoge.h"
#include "app/formZufall.h"
#include "statistik/Befehlszeile.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <optional>

namespace {

// Qt's own dialogs and the command line's messages speak German like the window.
void qtDeutschLaden(QTranslator& uebersetzer) {
    if (uebersetzer.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&uebersetzer);
    }
}

void programmBenennen() {
    QCoreApplication::setApplicationName(QStringLiteral("Tyvarin"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(tyvarin::programmVersion));
}

// --help and --version answer without a display: they are read before the
// window's application connects to one. Returns the exit status when the
// program ends here.
std::optional<int> ohneFensterAntworten(int& argc, char** argv) {
    const QCoreApplication kern(argc, argv);
    programmBenennen();
    QTranslator uebersetzer;
    qtDeutschLaden(uebersetzer);
    const tyvarin::Befehlszeile zeile = tyvarin::befehlszeileLesen(QCoreApplication::arguments());
    using Aktion = tyvarin::Befehlszeile::Aktion;
    if (zeile.aktion == Aktion::Hilfe || zeile.aktion == Aktion::Version) {
        std::fputs(zeile.ausgabe.toLocal8Bit().constData(), stdout);
        return 0;
    }
    return std::nullopt;
}

QIcon programmSymbol() {
    QIcon symbol;
    for (const int groesse : {48, 64, 128, 256}) {
        symbol.addFile(QStringLiteral(":/programmsymbol/tyvarin-%1.png").arg(groesse),
                       QSize(groesse, groesse));
    }
    return symbol;
}

} // namespace

int main(int argc, char* argv[]) {
    // The statistical tests and the number export run without a window or display.
    if (const auto status = tyvarin::statistik::statistikBefehl(argc, argv)) {
        return *status;
    }
    if (const auto status = ohneFensterAntworten(argc, argv)) {
        return *status;
    }

    QApplication app(argc, argv);
    programmBenennen();
    QTranslator qtDeutsch;
    qtDeutschLaden(qtDeutsch);
    // Errors are judged only now, when the platform's own options are gone from the list.
    const tyvarin::Befehlszeile zeile = tyvarin::befehlszeileLesen(QApplication::arguments());
    if (zeile.aktion == tyvarin::Befehlszeile::Aktion::Fehler) {
        std::fputs(zeile.ausgabe.toLocal8Bit().constData(), stderr);
        return 1;
    }
    // The window and every message box carry the program's icon; the desktop
    // matches the window with its entry by the entry's name.
    QApplication::setWindowIcon(programmSymbol());
    QGuiApplication::setDesktopFileName(QStringLiteral("tyvarin"));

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
    // A file named on the command line is loaded once the window is open, as
    // "Tyvarin laden" would load it, messages included.
    if (!zeile.datei.isEmpty()) {
        QTimer::singleShot(0, &fenster,
                           [&fenster, pfad = zeile.datei] { fenster.dateiLaden(pfad); });
    }
    return QApplication::exec();
}
