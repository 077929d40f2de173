#include "befehlszeile/ProgrammVersion.h"
#include "app/formZufall.h"
#include "befehlszeile/Befehlszeile.h"
#include "oberflaeche/QtDialoge.h"
#include "statistik/Befehlszeile.h"
#include "steckbrief/SteckbriefSeite.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Qt's own dialogs speak German like the window.
void qtDeutschLaden(QTranslator& uebersetzer) {
    if (uebersetzer.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&uebersetzer);
    }
}

// Writes an answer of the command line; false when it could not be written
// (a closed pipe, a full disk).
bool schreiben(const std::string& text, std::FILE* ziel) {
    return std::fputs(text.c_str(), ziel) >= 0 && std::fflush(ziel) == 0;
}

// Without any display Qt's application would end the program with an abort and
// an English message; say it in German instead. Only where nothing names a
// display or a platform: Qt finds the display from these alone.
bool anzeigeGenannt(const std::vector<std::string>& argumente) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* wert = std::getenv(variable);
        if (wert && *wert) {
            return true;
        }
    }
    return std::any_of(argumente.begin(), argumente.end(), [](const std::string& a) {
        return a == "-platform" || a == "--platform" || a == "-display" || a == "--display";
    });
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
    // The command line is answered before Qt exists, so every answer and every
    // mistake comes without a display; the statistical tests and the number export
    // run without a window.
    namespace bz = tyvarin::befehlszeile;
    const std::vector<std::string> argumente(argv, argv + argc);
    const bz::Befehl zeile = bz::befehlLesen(argumente);
    if (zeile.fehler) {
        schreiben(zeile.ausgabe, stderr);
        return bz::fehlerStatus;
    }
    switch (zeile.aktion) {
    case bz::Aktion::Hilfe:
    case bz::Aktion::Version:
    case bz::Aktion::Generatoren:
        return schreiben(zeile.ausgabe, stdout) ? 0 : 1;
    case bz::Aktion::Tests:
    case bz::Aktion::Zahlen:
        return tyvarin::statistik::statistikStarten(*zeile.auftrag);
    case bz::Aktion::Steckbrief: {
        // The profile is drawn without a window: Qt's offscreen platform needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return tyvarin::steckbriefSchreiben(*zeile.gelesen.wert("--steckbrief"), zeile.datei,
                                            QString::fromLatin1(tyvarin::programmVersion),
                                            std::cerr);
    }
    case bz::Aktion::Fenster:
        break;
    }
    if (!anzeigeGenannt(argumente)) {
        schreiben("tyvarin: Keine Anzeige gefunden: Das Fenster braucht eine grafische "
                  "Oberfläche (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt).\n",
                  stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tyvarin"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(tyvarin::programmVersion));
    QTranslator qtDeutsch;
    qtDeutschLaden(qtDeutsch);
    // The window and every message box carry the program's icon; the desktop
    // matches the window with its entry by the entry's name.
    QApplication::setWindowIcon(programmSymbol());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tyvarin.Tyvarin"));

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
    if (!zeile.datei.empty()) {
        QTimer::singleShot(0, &fenster, [&fenster, pfad = QString::fromLocal8Bit(zeile.datei)] {
            fenster.dateiLaden(pfad);
        });
    }
    return QApplication::exec();
}
