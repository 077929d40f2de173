// Pictures of the boards out of the program: the context menu, the file menu's
// entry, the saved picture's size and text entries, and the printed page.
#include "FensterFixture.h"
#include "app/formZufall.h"
#include "bildausgabe/TafelBild.h"
#include "boards/Tafel.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tyvarin;

namespace {

const QColor navy(0, 0, 128);

// The pixels of an image in one format, without its screen ratio.
QImage alsRgb32(const QImage& bild) {
    QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    rgb.setDevicePixelRatio(1.0);
    return rgb;
}

bool enthaelt(const QImage& bild, const QColor& farbe) {
    const QImage rgb = alsRgb32(bild);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            if (rgb.pixel(x, y) == farbe.rgb()) {
                return true;
            }
        }
    }
    return false;
}

QStringList texte(const QList<QAction*>& aktionen) {
    QStringList t;
    for (const QAction* a : aktionen) {
        t << a->text();
    }
    return t;
}

} // namespace

class BildausgabeTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> ordner;

    Tafel& tafel(int k) const { return *ctl<Tafel>(QStringLiteral("picQuadrat_%1").arg(k)); }
    QString pfad(const QString& name) const { return ordner->filePath(name); }
    QStringList dateien() const {
        return QDir(ordner->path()).entryList(QDir::Files | QDir::Hidden);
    }

    // Right click on a board: its menu opens as a popup.
    QMenu* kontextmenue(int k) {
        Tafel& t = tafel(k);
        const QPoint stelle(t.width() / 2, t.height() / 2);
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, stelle, t.mapToGlobal(stelle));
        QApplication::sendEvent(&t, &ereignis);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue) {
            qFatal("kein Kontextmenü auf Tafel %d", k);
        }
        return menue;
    }
    void imKontextmenue(int k, const QString& eintrag) {
        QMenu* menue = kontextmenue(k);
        for (QAction* a : menue->actions()) {
            if (a->text() == eintrag) {
                menue->hide();
                a->trigger();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("kein Eintrag ") + eintrag));
    }
    QAction* dateiEintrag() const { return ctl<QAction>("cmdTafelBild"); }

private slots:
    void init() {
        QVERIFY(fensterOeffnen());
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
    }
    void cleanup() {
        fensterSchliessen();
        ordner.reset();
    }

    void kontextmenueUndDateimenue() {
        QCOMPARE(texte(kontextmenue(3)->actions()),
                 QStringList({"Bild kopieren", "Bild speichern…", "Drucken…"}));
        QApplication::activePopupWidget()->hide();
        // In "Datei" after the generator file entries, before "Programm beenden",
        // without a shortcut of its own.
        const QList<QAction*> datei = ctl<QMenu>("cmdDatei")->actions();
        const QStringList eintraege = texte(datei);
        const qsizetype bild = eintraege.indexOf("Tafel als Bild speichern…");
        QVERIFY(bild > eintraege.indexOf("Tyvarin speichern"));
        QCOMPARE(eintraege.indexOf("Programm beenden"), bild + 1);
        QVERIFY(datei[bild]->shortcut().isEmpty());
    }

    // A plot saved from its board's menu: the file holds the board drawn anew at print
    // resolution, and its text entries and name the settings as read at the run's start.
    void speichernNachGraphik() {
        ctl<QPushButton>("Command1")->click();
        QCOMPARE(feld("Text1_3")->text(), QStringLiteral(" 14")); // the start field moved on
        dialoge->meldungenErlaubt = false;
        dialoge->dateinamen.push_back(pfad("streifen")); // typed without the extension
        imKontextmenue(0, "Bild speichern…");

        QCOMPARE(dialoge->vorgabeNamen, QStringList{"tafel_a3_b7_M23_s1_n10_x0-1_y0-1_z0-1.png"});
        QCOMPARE(dialoge->filter,
                 QStringList{"PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)"});
        QCOMPARE(dateien(), QStringList{"streifen.png"});
        QImageReader leser(pfad("streifen.png"));
        QCOMPARE(leser.format(), QByteArray("png"));
        const QImage gelesen = leser.read();
        QCOMPARE(gelesen.size(), QSize(1417, 1417)); // 12 cm at 300 dpi
        QCOMPARE(gelesen.dotsPerMeterX(), 11811);
        QVERIFY(enthaelt(gelesen, navy)); // the plot's dots
        QCOMPARE(gelesen.text("Software"), QStringLiteral("Tyvarin"));
        QCOMPARE(gelesen.text("Generator"), QStringLiteral("x(n+1) = (ax(n)+b) mod M"));
        QCOMPARE(gelesen.text("a"), QStringLiteral("3"));
        QCOMPARE(gelesen.text("M"), QStringLiteral("23"));
        QCOMPARE(gelesen.text("Startwert"), QStringLiteral("1"));
        QCOMPARE(gelesen.text("y max"), QStringLiteral("1"));
        QVERIFY(gelesen.text("Description").contains("n = 10"));

        // The next save starts in the folder of this one.
        dialoge->dateinamen.push_back(pfad("zwei.PNG"));
        imKontextmenue(0, "Bild speichern…");
        QCOMPARE(dialoge->startOrdner.last(), ordner->path());
        QCOMPARE(dateien(), QStringList({"streifen.png", "zwei.PNG"}));

        // The ending typed picks the format.
        dialoge->dateinamen.push_back(pfad("vektor.svg"));
        imKontextmenue(0, "Bild speichern…");
        QFile svg(pfad("vektor.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray inhalt = svg.readAll();
        QVERIFY(inhalt.contains("<svg"));
        QVERIFY(inhalt.contains("x(n+1)/M"));
    }

    // The file menu saves the active board; a board without a run since it was wiped
    // gets the program's name only and the name "tafel.png".
    void dateimenueSpeichertDieAktiveTafel() {
        ctl<QPushButton>("Command1")->click(); // a plot on board 1
        ctl<QRadioButton>("Option1_2")->click();
        ctl<QPushButton>("Command3")->click(); // a gcd report on board 3
        dialoge->dateinamen.push_back(pfad("bericht.png"));
        dateiEintrag()->trigger();
        QCOMPARE(dialoge->vorgabeNamen, QStringList{"tafel.png"});
        const QImage gelesen(pfad("bericht.png"));
        // The report in the board's shape, 12 cm wide, without the plot's dots.
        QCOMPARE(gelesen.width(), 1417);
        QVERIFY(qAbs(gelesen.height() - 1417.0 * tafel(2).height() / tafel(2).width()) <= 1);
        QVERIFY(enthaelt(gelesen, navy)); // its text
        QCOMPARE(gelesen.textKeys(), QStringList{"Software"});

        ctl<QRadioButton>("Option1_0")->click();
        ctl<QPushButton>("Command2")->click();
        dateiEintrag()->trigger();
        QCOMPARE(dialoge->vorgabeNamen.last(), QStringLiteral("tafel.png"));
    }

    void abbrechenTutNichts() {
        ctl<QPushButton>("Command1")->click();
        dialoge->meldungenErlaubt = false;
        imKontextmenue(0, "Bild speichern…");
        dateiEintrag()->trigger();
        QCOMPARE(dialoge->vorgabeNamen.size(), 2);
        imKontextmenue(0, "Drucken…");
        QCOMPARE(dialoge->druckDialoge, 1);
        QVERIFY(dateien().isEmpty());
    }

    // Printed through the dialog into a PDF file: one page with the print picture at
    // the top, centred, its caption's text on it.
    void druckenInEineDatei() {
        ctl<QPushButton>("Command1")->click();
        dialoge->druckAntwort = [this](QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pfad("tafel.pdf"));
            return true;
        };
        imKontextmenue(0, "Drucken…");
        QFile pdf(pfad("tafel.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
        QVERIFY(dialoge->meldungen.empty());
        QProcess text;
        text.start("pdftotext", {pfad("tafel.pdf"), "-"});
        QVERIFY(text.waitForFinished(60000));
        const QString gelesen = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(gelesen.contains("a = 3, b = 7, M = 23") && gelesen.contains("x(n+1)/M"),
                 qPrintable(gelesen));
        QProcess seite;
        seite.start("pdftoppm", {"-r", "20", "-gray", pfad("tafel.pdf"), pfad("seite")});
        QVERIFY(seite.waitForFinished(60000));
        const QImage bild(pfad("seite-1.pgm"));
        QVERIFY(!bild.isNull());
        QRect dunkel;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (qGray(bild.pixel(x, y)) < 160) {
                    dunkel |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY(qAbs(dunkel.center().x() - bild.width() / 2) <= bild.width() / 20);
        QVERIFY(dunkel.top() < bild.height() / 8);
        // As wide as the page's printable area allows.
        QVERIFY2(dunkel.width() > bild.width() * 3 / 5 && dunkel.right() < bild.width() - 1,
                 qPrintable(QStringLiteral("%1 von %2").arg(dunkel.width()).arg(bild.width())));
    }
};

QTEST_MAIN(BildausgabeTest)
#include "bildausgabe_test.moc"
