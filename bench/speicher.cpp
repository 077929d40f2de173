// Peak resident memory of the idle window, after a plot of 1,000,000 triples and
// after a list run of 100,000,000 iterations: the runs store nothing per point
// or per iteration. Prints the three figures in kB.
#include "StilleDialoge.h"
#include "app/formZufall.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <sys/resource.h>

#include <cstdio>

using namespace tyvarin;

namespace {

long spitzeKb() {
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss;
}

void setze(formZufall& f, const char* name, const char* text) {
    f.findChild<QLineEdit*>(QLatin1String(name))->setText(QLatin1String(text));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication anwendung(argc, argv);
    StilleDialoge dialoge;
    formZufall fenster(dialoge);
    fenster.resize(1280, 1000);
    fenster.show();
    QCoreApplication::processEvents();
    const long leer = spitzeKb();

    setze(fenster, "Text1_0", "1664525");
    setze(fenster, "Text1_1", "12345");
    setze(fenster, "Text1_2", "536870912");
    setze(fenster, "txtN", "1000000");
    fenster.findChild<QRadioButton*>("Option2_0")->setChecked(true);
    fenster.Command1_Click();
    const long nachGraphik = spitzeKb();

    setze(fenster, "Text1_0", "37037038");
    setze(fenster, "Text1_1", "1");
    setze(fenster, "Text1_2", "999999999");
    setze(fenster, "Text1_3", "1");
    setze(fenster, "txtN", "100000000");
    fenster.Command4_Click();
    const long nachListe = spitzeKb();

    std::printf("Spitze leer: %ld kB\nnach Graphik (1000000 Tripel): %ld kB (+%ld kB)\n"
                "nach Liste (100000002 Iterationen): %ld kB (+%ld kB)\n",
                leer, nachGraphik, nachGraphik - leer, nachListe, nachListe - leer);
    return 0;
}
