// The two run commands through the real window: the projection plot ("&Graphik") and
// the number list ("&Liste von Zufallszahlen"), checked by what the user sees: the
// list fields, the start fields, the messages and the pixels of the boards.
#include "FensterFixture.h"
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "boards/Fortschrittsanzeige.h"
#include "boards/Koordinaten.h"
#include "boards/Tafel.h"
#include "generator/Generator.h"
#include "settings/ZahlText.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

using namespace tyvarin;
using Symbol = Dialoge::Symbol;

namespace {

const QRgb navy = qRgb(0, 0, 128);
const QRgb weiss = qRgb(255, 255, 255);
const QString crlf = QStringLiteral("\r\n");

QString zt(double v) {
    return QString::fromStdString(ZahlText(Zahl::doppelt(v)));
}
QString zt(float v) {
    return QString::fromStdString(ZahlText(Zahl::einfach(v)));
}

// Lines as the list fields hold them: the display text and CR LF each.
template <typename T> QString zeilen(const std::vector<T>& werte) {
    QString text;
    for (const T w : werte) {
        text += zt(w) + crlf;
    }
    return text;
}

// The linear generator in exact whole-number arithmetic, independent of the window.
std::vector<double> lcgFolge(std::int64_t a, std::int64_t b, std::int64_t M, std::int64_t start,
                             int anzahl) {
    std::vector<double> werte;
    std::int64_t x = start;
    for (int k = 0; k < anzahl; ++k) {
        x = (a * x + b) % M;
        werte.push_back(static_cast<double>(x));
    }
    return werte;
}

// The same in double arithmetic, as the generator computes beyond 2^53.
std::vector<double> lcgFolgeDoppelt(double a, double b, double M, double start, int anzahl) {
    std::vector<double> werte;
    double x = start;
    for (int k = 0; k < anzahl; ++k) {
        x = linearerSchritt(a, b, M, x);
        werte.push_back(x);
    }
    return werte;
}

// x after `schritte` steps of x -> (a*x + b) mod 2^k, by squaring the affine map.
std::uint64_t lcgSprung(std::uint64_t a, std::uint64_t b, std::uint64_t maske, std::uint64_t x,
                        std::uint64_t schritte) {
    std::uint64_t mulGesamt = 1;
    std::uint64_t addGesamt = 0;
    while (schritte > 0) {
        if (schritte & 1U) {
            mulGesamt = (mulGesamt * a) & maske;
            addGesamt = (addGesamt * a + b) & maske;
        }
        b = ((a + 1) * b) & maske;
        a = (a * a) & maske;
        schritte >>= 1U;
    }
    return (mulGesamt * x + addGesamt) & maske;
}

// The built-in generator after reset and seeding, as a fresh reference.
InternerGenerator gesaet(double saat) {
    InternerGenerator g;
    g.Zuruecksetzen();
    g.Saeen(saat);
    return g;
}

// The period text as the commands build it: one line per count, "usw." once full.
QString periodenText(const std::vector<double>& zaehler) {
    QString text;
    for (const double z : zaehler) {
        if (text.size() >= 100) {
            break;
        }
        text += zt(z) + crlf;
        if (text.size() >= 100) {
            text += QStringLiteral("usw.");
        }
    }
    return text;
}

std::vector<double> vielfache(double p, int anzahl) {
    std::vector<double> v;
    for (int k = 1; k <= anzahl; ++k) {
        v.push_back(p * k);
    }
    return v;
}

// The pixels of a dot at (x, y), as the board places a dot of its pen width.
QRect punktPixel(const Tafel& tafel, float x, float y) {
    const QImage& bild = tafel.bild();
    const Abbildung abbildung(tafel.koordinaten(), bild.width(), bild.height());
    const int n = std::max(1, tafel.stiftbreite());
    const PixelBlock b = PunktRaster(bild.width(), bild.height(), n).block(abbildung.zuPixel(x, y));
    if (b.leer()) {
        return {};
    }
    return QRect(QPoint(b.links, b.oben), QPoint(b.rechts - 1, b.unten - 1));
}

bool ganzIn(const QImage& bild, const QRect& bereich, QRgb farbe) {
    if (bereich.isEmpty()) {
        return false;
    }
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            if (bild.pixel(x, y) != farbe) {
                return false;
            }
        }
    }
    return true;
}

// The label a run leaves at the top-left corner, drawn alone on a board of the same
// size, font and coordinate system: its white box and its text are what the run's
// board must show there.
struct Beschriftung {
    QImage bild;
    QRgb hintergrund;
    QRect kasten; // the white box in pixels
};

Beschriftung beschriftungVorlage(const Tafel& tafel, bool linear, float prozent) {
    Tafel vorlage;
    vorlage.setFont(tafel.font());
    vorlage.resize(tafel.size());
    const Koordinaten k = tafel.koordinaten();
    vorlage.setKoordinaten(k.links, k.oben, k.links + k.breite, k.oben + k.hoehe);
    vorlage.setStiftbreite(tafel.stiftbreite());
    const float breite = linear ? k.breite / 4.0f : k.breite / 2.0f;
    vorlage.rechteckFuellen(k.links, k.oben, k.links + breite, k.oben + k.hoehe / 15.0f, Qt::white);
    vorlage.setTextPosition(k.links, k.oben);
    vorlage.drucke({Zahl::einfach(prozent), QStringLiteral("%")}, Zeilenende::ja);
    Beschriftung b{vorlage.bild(), vorlage.hintergrundfarbe().rgb(), {}};
    for (int y = 0; y < b.bild.height(); ++y) {
        for (int x = 0; x < b.bild.width(); ++x) {
            if (b.bild.pixel(x, y) == weiss) {
                b.kasten |= QRect(x, y, 1, 1);
            }
        }
    }
    return b;
}

bool gleichIn(const QImage& a, const QImage& b, const QRect& bereich) {
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Navy clusters (4-connected) outside the label, and the pixels they hold.
struct Haufen {
    int anzahl = 0;
    int groessterHaufen = 0;
};

Haufen punktHaufen(const QImage& bild, const Beschriftung& beschriftung) {
    const int w = bild.width();
    const int h = bild.height();
    std::vector<char> gesehen(static_cast<std::size_t>(w * h), 0);
    auto frei = [&](int x, int y) {
        return bild.pixel(x, y) == navy &&
               beschriftung.bild.pixel(x, y) == beschriftung.hintergrund;
    };
    Haufen ergebnis;
    std::vector<QPoint> stapel;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (gesehen[static_cast<std::size_t>(y * w + x)] || !frei(x, y)) {
                continue;
            }
            ++ergebnis.anzahl;
            int groesse = 0;
            stapel.push_back({x, y});
            gesehen[static_cast<std::size_t>(y * w + x)] = 1;
            while (!stapel.empty()) {
                const QPoint p = stapel.back();
                stapel.pop_back();
                ++groesse;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h) {
                        continue;
                    }
                    const auto idx = static_cast<std::size_t>(q.y() * w + q.x());
                    if (!gesehen[idx] && frei(q.x(), q.y())) {
                        gesehen[idx] = 1;
                        stapel.push_back(q);
                    }
                }
            }
            ergebnis.groessterHaufen = std::max(ergebnis.groessterHaufen, groesse);
        }
    }
    return ergebnis;
}

// Where ink stands in a printed table: one text per line band, one character per
// column slot ('x': something printed there, '.': empty). Slot k starts at the tab
// column k*breite (column c lies c - 1 average character widths from the left edge,
// column 0 counts as 1).
QStringList tabellenBelegung(const Tafel& tafel, int zeilenAnzahl, int spaltenAnzahl, int breite) {
    QImage bild = tafel.bild();
    const QFontMetricsF masse(tafel.font(), &bild);
    const double zeile = masse.lineSpacing();
    const double zeichen = masse.averageCharWidth();
    const QRgb hintergrund = tafel.hintergrundfarbe().rgb();
    auto anfang = [&](int k) { return std::max(0, k * breite - 1) * zeichen; };
    QStringList belegung;
    for (int r = 0; r < zeilenAnzahl; ++r) {
        QString text;
        for (int k = 0; k < spaltenAnzahl; ++k) {
            const int x0 = static_cast<int>(std::ceil(anfang(k)));
            const int x1 = std::min(bild.width(), static_cast<int>(std::ceil(anfang(k + 1))));
            const int y0 = static_cast<int>(std::ceil(r * zeile));
            const int y1 = std::min(bild.height(), static_cast<int>(std::ceil((r + 1) * zeile)));
            bool tinte = false;
            for (int y = y0; y < y1 && !tinte; ++y) {
                for (int x = x0; x < x1 && !tinte; ++x) {
                    tinte = bild.pixel(x, y) != hintergrund;
                }
            }
            text += tinte ? QLatin1Char('x') : QLatin1Char('.');
        }
        belegung << text;
    }
    return belegung;
}

} // namespace

class LaeufeTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    QString text(const QString& name) { return feld(name)->text(); }
    QString listeText() { return ctl<Mehrzeilenfeld>("txtListe")->text(); }
    QString periodeText() { return ctl<Mehrzeilenfeld>("txtPeriode")->text(); }
    Tafel& tafel(int k) { return *ctl<Tafel>(QStringLiteral("picQuadrat_%1").arg(k)); }
    void klick(const QString& name) { QTest::mouseClick(ctl(name), Qt::LeftButton); }
    void graphikKlick() { klick("Command1"); }
    void listeKlick() { klick("Command4"); }

    void generator(const QString& a, const QString& b, const QString& M, const QString& start) {
        feld("Text1_0")->setText(a);
        feld("Text1_1")->setText(b);
        feld("Text1_2")->setText(M);
        feld("Text1_3")->setText(start);
    }
    void grenzen(const QStringList& g) {
        for (int k = 0; k < 6; ++k) {
            feld(QStringLiteral("txtGrenze_%1").arg(k))->setText(g[k]);
        }
    }
    void intern(const QString& saat) {
        ctl<QRadioButton>("Option3_0")->click();
        feld("Text1_4")->setText(saat);
    }

    // Dots at the places, the label reading "prozent %" on its white box, and
    // `haufen` separate dots on the board besides the label.
    void pruefeBild(const Tafel& t, const QList<QPointF>& punkte, int haufen, bool linear,
                    float prozent) {
        const QImage bild = t.bild();
        for (const QPointF& p : punkte) {
            const QRect px = punktPixel(t, static_cast<float>(p.x()), static_cast<float>(p.y()));
            QVERIFY2(ganzIn(bild, px, navy),
                     qPrintable(QStringLiteral("kein Punkt bei (%1, %2)").arg(p.x()).arg(p.y())));
        }
        const Beschriftung b = beschriftungVorlage(t, linear, prozent);
        QVERIFY(!b.kasten.isEmpty());
        QCOMPARE(b.kasten.topLeft(), QPoint(0, 0));
        // A quarter of the board for the linear generator, half for the built-in one.
        QVERIFY(std::abs(b.kasten.width() - bild.width() / (linear ? 4 : 2)) <= 2);
        QVERIFY(gleichIn(bild, b.bild, b.kasten));
        QCOMPARE(punktHaufen(bild, b).anzahl, haufen);
    }

private slots:
    void init() {
        QVERIFY(fensterAktivOeffnen());
        dialoge->meldungenErlaubt = false;
    }
    void cleanup() { fensterSchliessen(); }

    // ---- graphics -------------------------------------------------------------------

    void graphik_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QStringList>("grenzenText");
        QTest::addColumn<QList<QPointF>>("punkte"); // in generator values, divided by 23 below
        QTest::addColumn<int>("haufen");
        QTest::addColumn<std::vector<double>>("werte");
        QTest::addColumn<QString>("periodeDanach");
        QTest::addColumn<float>("prozent");
        QTest::addColumn<QString>("prozentText");
        QTest::addColumn<QString>("startDanach");

        const QStringList voll{"0", "1", "0", "1", "0", "1"};
        const std::vector<double> standard{10, 14, 3, 16, 9, 11, 17, 12, 20, 21, 1, 10, 14};
        QTest::newRow("standard") << "1"
                                  << "10" << voll
                                  << QList<QPointF>{{1, 10},  {10, 14}, {14, 3},  {3, 16},
                                                    {16, 9},  {9, 11},  {11, 17}, {17, 12},
                                                    {12, 20}, {20, 21}, {21, 1}}
                                  << 11 << standard << QString(" 11\r\n") << 100.0f << " 100"
                                  << " 14";
        QTest::newRow("zUntereHaelfte")
            << "1"
            << "10" << QStringList{"0", "1", "0", "1", "0", "0.5"}
            << QList<QPointF>{{10, 14}, {3, 16}, {16, 9}, {20, 21}, {21, 1}} << 5 << standard
            << QString(" 11\r\n") << 41.66667f << " 41.66667"
            << " 14";
        // 10/23 and 14/23 are doubles whose product with 23 is exactly 10 and 14.
        QTest::newRow("xGenauAufDenGrenzen")
            << "1"
            << "10" << QStringList{"0.43478260869565216", "0.6086956521739131", "0", "1", "0", "1"}
            << QList<QPointF>{{10, 14}, {14, 3}, {11, 17}, {12, 20}} << 4 << standard
            << QString(" 11\r\n") << 33.33333f << " 33.33333"
            << " 14";
        // One step of the double further in: 10 and 14 fall out.
        QTest::newRow("xKnappDaneben")
            << "1"
            << "10" << QStringList{"0.4347826086956522", "0.608695652173913", "0", "1", "0", "1"}
            << QList<QPointF>{{11, 17}, {12, 20}} << 2 << standard << QString(" 11\r\n")
            << 16.66667f << " 16.66667"
            << " 14";
        QTest::newRow("nNull") << "1"
                               << "0" << QStringList{"0", "1", "0", "1", "0", "0.5"}
                               << QList<QPointF>{{10, 14}} << 1 << std::vector<double>{10, 14, 3}
                               << QString() << 50.0f << " 50"
                               << " 3";
        QTest::newRow("leererQuader")
            << "1"
            << "10" << QStringList{"0.5", "0.52", "0", "1", "0", "1"} << QList<QPointF>{} << 0
            << standard << QString(" 11\r\n") << 0.0f << " 0"
            << " 14";
        // The graphics command starts from the start text as it stands.
        QTest::newRow("startGebrochen")
            << "2.5"
            << "0" << voll << QList<QPointF>{{2.5, 14.5}, {14.5, 4.5}} << 2
            << std::vector<double>{14.5, 4.5, 20.5} << QString() << 100.0f << " 100"
            << " 20.5";
    }
    void graphik() {
        QFETCH(QString, start);
        QFETCH(QString, n);
        QFETCH(QStringList, grenzenText);
        QFETCH(QList<QPointF>, punkte);
        QFETCH(int, haufen);
        QFETCH(std::vector<double>, werte);
        QFETCH(QString, periodeDanach);
        QFETCH(float, prozent);
        QFETCH(QString, prozentText);
        QFETCH(QString, startDanach);
        feld("Text1_3")->setText(start);
        feld("txtN")->setText(n);
        grenzen(grenzenText);
        graphikKlick();

        QCOMPARE(listeText(), zeilen(werte));
        QCOMPARE(periodeText(), periodeDanach);
        QCOMPARE(text("Text1_3"), startDanach);
        QCOMPARE(fenster->formState().trefferProzent, prozent);
        QCOMPARE(zt(fenster->formState().trefferProzent), prozentText);
        QList<QPointF> anteile;
        for (const QPointF& p : punkte) {
            anteile << QPointF(static_cast<float>(p.x() / 23.0), static_cast<float>(p.y() / 23.0));
        }
        pruefeBild(tafel(0), anteile, haufen, true, prozent);
        QVERIFY(ctl("Command1")->isEnabled());
        QVERIFY(ctl("Picture3")->isHidden());
    }

    // The board keeps the settings of its last run as read at the run's start, until it
    // is wiped; the other boards keep none.
    void graphikMerktLaufAufDerTafel() {
        generator("65539", "0", "2147483648", "1");
        grenzen({"0", "1", "0.25", "1", ".5", ".51"});
        feld("txtN")->setText("2000");
        ctl<QRadioButton>("Option1_2")->click();
        graphikKlick();
        const std::optional<GraphikLauf>& lauf = tafel(2).letzterGraphikLauf();
        QVERIFY(lauf.has_value());
        QVERIFY(lauf->linear);
        QCOMPARE(lauf->a, 65539.0);
        QCOMPARE(lauf->b, 0.0);
        QCOMPARE(lauf->M, 2147483648.0);
        QCOMPARE(lauf->startwert, 1.0);
        QCOMPARE(lauf->n, 2000.0);
        QCOMPARE(lauf->grenzen, (std::array<double, 6>{0, 1, 0.25, 1, 0.5, 0.51}));
        QVERIFY(text("Text1_3") != QStringLiteral(" 1"));
        QVERIFY(!tafel(0).letzterGraphikLauf().has_value());

        intern("0.25");
        graphikKlick();
        QVERIFY(!tafel(2).letzterGraphikLauf()->linear);
        QCOMPARE(tafel(2).letzterGraphikLauf()->startwert, 0.25);

        klick("Command2");
        QVERIFY(!tafel(2).letzterGraphikLauf().has_value());
    }

    void graphikGrenzenTreffenGenau() {
        // The premise of the rows above: limit times M as doubles, exactly on and just off.
        QCOMPARE(ZahlLesen("0.43478260869565216") * 23, 10.0);
        QCOMPARE(ZahlLesen("0.6086956521739131") * 23, 14.0);
        QVERIFY(ZahlLesen("0.4347826086956522") * 23 > 10.0);
        QVERIFY(ZahlLesen("0.608695652173913") * 23 < 14.0);
    }

    void graphikUeber100000MitPunktstaerke1() {
        dialoge->meldungenErlaubt = true;
        ctl<QCheckBox>("Check1")->setChecked(true);
        QVERIFY(ctl<QRadioButton>("Option2_1")->isChecked());
        feld("txtN")->setText("150000");
        graphikKlick();
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
        QCOMPARE(dialoge->meldungen[0].symbol, Symbol::Information);
        QCOMPARE(dialoge->meldungen[0].titel, QStringLiteral("Zeitoptimierung:"));
        QCOMPARE(dialoge->meldungen[0].text,
                 QStringLiteral("für n > 100.000 wird mit Punktstärke 1 gezeichnet"));
        QVERIFY(ctl<QRadioButton>("Option2_0")->isChecked());
        QVERIFY(!ctl<QCheckBox>("Check1")->isChecked());
        // Every place is a single pixel: no trace, no wider dots.
        const Beschriftung b = beschriftungVorlage(tafel(0), true, 100.0f);
        const Haufen h = punktHaufen(tafel(0).bild(), b);
        QCOMPARE(h.anzahl, 11);
        QCOMPARE(h.groessterHaufen, 1);

        dialoge->meldungenErlaubt = false;
        graphikKlick();
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
    }

    void graphikZweiMillionen() {
        dialoge->meldungenErlaubt = true;
        feld("txtN")->setText("2000000");
        grenzen({"0", "1", "0", "1", "0", "0.5"});
        graphikKlick();
        QCOMPARE(text("txtN"), QStringLiteral("1000000"));
        QCOMPARE(fenster->formState().i.wert(), 1000004.0);
        // Triples of iterations 2 to 1,000,003 with z at most M/2.
        const std::vector<double> x = lcgFolge(3, 7, 23, 1, 1000003);
        int drin = 0;
        for (std::size_t k = 1; k < x.size(); ++k) { // x[k] is x(k+1), the z of iteration k+1
            drin += x[k] <= 11.5 ? 1 : 0;
        }
        const auto soll = static_cast<float>(100.0 * (drin / 1000002.0));
        QCOMPARE(fenster->formState().trefferProzent, soll);
        QVERIFY(soll != static_cast<float>(100.0 * (drin / 1000003.0)));
        QCOMPARE(listeText(), zeilen(std::vector<double>(x.begin(), x.begin() + 99)));
        QCOMPARE(text("Text1_3"), zt(x.back()));
    }

    void graphikIntern_data() {
        QTest::addColumn<QString>("saat");
        QTest::addColumn<double>("erster");
        QTest::newRow("halb") << "0.5" << 0.5;
        QTest::newRow("vierGibtEinViertel") << "4" << 0.25;
    }
    void graphikIntern() {
        QFETCH(QString, saat);
        QFETCH(double, erster);
        intern(saat);
        feld("txtN")->setText("0");
        graphikKlick();
        InternerGenerator g = gesaet(ZahlLesen(saat.toStdString()));
        const std::vector<float> r{g.NaechsteZahl(), g.NaechsteZahl(), g.NaechsteZahl()};
        QCOMPARE(listeText(), zeilen(r));
        QCOMPARE(text("Text1_4"), zt(r[2]));
        QCOMPARE(fenster->formState().M.wert(), 1.0);
        // The triples (start, r1, r2) and (r1, r2, r3), drawn at their first two values.
        const QList<QPointF> punkte{{static_cast<float>(erster), r[0]}, {r[0], r[1]}};
        pruefeBild(tafel(0), punkte, 2, false, 100.0f);
    }

    void graphikSpurSetztAmLetztenPunktFort() {
        // First run: all points, the last one drawn is the triple (1, 10, 14).
        ctl<QCheckBox>("Check1")->setChecked(true);
        graphikKlick();
        klick("Command2");
        // Second run from 14 with z up to 1/2: the first point drawn is the triple
        // (3, 16, 9) of iteration 3, so its segments start at the stored triple.
        grenzen({"0", "1", "0", "1", "0", "0.5"});
        graphikKlick();
        QCOMPARE(text("Text1_3"), QStringLiteral(" 16"));
        const QImage bild = tafel(0).bild();
        auto bei = [&](double x, double y) {
            const QImage& b = tafel(0).bild();
            const Abbildung abb(tafel(0).koordinaten(), b.width(), b.height());
            const PixelPunkt p = abb.zuPixel(x / 23.0, y / 23.0);
            return bild.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        // From (1, 10) to (3, 16), and from (10, 14) to (16, 9): their midpoints.
        QCOMPARE(bei(2, 13), navy);
        QCOMPARE(bei(13, 11.5), navy);
        // Not from the origin.
        QVERIFY(bei(1.5, 8) != navy);
    }

    void graphikSpurErsterPunktInIterationZweiOhneSegmente() {
        ctl<QCheckBox>("Check1")->setChecked(true);
        graphikKlick();
        klick("Command2");
        // From 14 the first triple (14, 3, 16) is drawn at once, without segments: the
        // picture is that of a window that never drew before.
        graphikKlick();
        test::TestDialoge andereDialoge;
        formZufall anderes(andereDialoge);
        anderes.findChild<QCheckBox*>("Check1")->setChecked(true);
        anderes.findChild<QLineEdit*>("Text1_3")->setText("14");
        anderes.findChild<QPushButton*>("Command1")->click();
        QVERIFY(tafel(0).bild() == anderes.findChild<Tafel*>("picQuadrat_0")->bild());
    }

    void graphikSpurOhneVorlaufBeginntImUrsprung() {
        ctl<QCheckBox>("Check1")->setChecked(true);
        grenzen({"0", "1", "0", "1", "0", "0.5"});
        feld("Text1_3")->setText("14");
        graphikKlick();
        const QImage bild = tafel(0).bild();
        const Abbildung abb(tafel(0).koordinaten(), bild.width(), bild.height());
        const PixelPunkt p = abb.zuPixel(1.5 / 23.0, 8 / 23.0);
        QCOMPARE(bild.pixel(static_cast<int>(p.x), static_cast<int>(p.y)), navy);
    }

    // The built-in generator's period: both commands report the distance between the
    // first value after seeding and its return.
    // The seed 3.383 is the first of 0.001, 0.002, ... whose first value comes back
    // within 3000 steps: after 221 (a 24-bit value recurs by chance, about once in
    // 2^24 steps).
    void periodeIntern() {
        dialoge->meldungenErlaubt = true;
        const double saatWert = 3.383;
        const int abstand = 221;
        {
            InternerGenerator g = gesaet(saatWert);
            const float erster = g.NaechsteZahl();
            for (int k = 1; k < abstand; ++k) {
                QVERIFY(g.NaechsteZahl() != erster);
            }
            QCOMPARE(g.NaechsteZahl(), erster);
        }
        const QString saat = zt(saatWert);
        const QString n = QString::number(abstand);
        intern(saat);
        feld("txtN")->setText(n);
        listeKlick();
        QVERIFY(periodeText().startsWith(zt(static_cast<double>(abstand)) + crlf));
        klick("Command2");
        feld("Text1_4")->setText(saat);
        graphikKlick();
        QCOMPARE(periodeText(), zt(static_cast<double>(abstand)) + crlf);
    }

    // ---- list -----------------------------------------------------------------------

    void liste_data() {
        QTest::addColumn<QStringList>("gen"); // a, b, M, start
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("periodeVorher");
        QTest::addColumn<std::vector<double>>("werte");
        QTest::addColumn<QString>("periodeDanach");

        QTest::newRow("standard") << QStringList{"3", "7", "23", "1"} << "10" << QString()
                                  << lcgFolge(3, 7, 23, 1, 13) << QString(" 11\r\n");
        const std::vector<double> tausendDrei = lcgFolge(3, 7, 23, 1, 1003);
        QTest::newRow("nTausendOhneMeldung")
            << QStringList{"3", "7", "23", "1"} << "1000" << QString()
            << std::vector<double>(tausendDrei.begin(), tausendDrei.begin() + 1000)
            << periodenText(vielfache(11, 91));
        QTest::newRow("konstant") << QStringList{"1", "0", "23", "1"} << "100" << QString()
                                  << std::vector<double>(103, 1.0)
                                  << periodenText(vielfache(1, 103));
        QTest::newRow("ersterWertKehrtNieWieder")
            << QStringList{"2", "0", "8", "1"} << "10" << QString(" 7\r\n")
            << std::vector<double>{2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << QString(" 7\r\n");
        QTest::newRow("periodeSchonVoll")
            << QStringList{"3", "7", "23", "1"} << "10" << periodenText(vielfache(11, 19))
            << lcgFolge(3, 7, 23, 1, 13) << periodenText(vielfache(11, 19));
        // The list command rounds the start, halves to even: 2.5 starts from 2.
        QTest::newRow("startGebrochen") << QStringList{"3", "7", "23", "2.5"} << "0" << QString()
                                        << std::vector<double>{13, 0, 7} << QString();
    }
    void liste() {
        QFETCH(QStringList, gen);
        QFETCH(QString, n);
        QFETCH(QString, periodeVorher);
        QFETCH(std::vector<double>, werte);
        QFETCH(QString, periodeDanach);
        generator(gen[0], gen[1], gen[2], gen[3]);
        feld("txtN")->setText(n);
        ctl<Mehrzeilenfeld>("txtPeriode")->setText(periodeVorher);
        listeKlick();
        QCOMPARE(listeText().count(crlf), static_cast<qsizetype>(werte.size()));
        QCOMPARE(listeText(), zeilen(werte));
        QCOMPARE(periodeText(), periodeDanach);
        QVERIFY(periodeText().count(QStringLiteral("usw.")) <= 1);
        QVERIFY(dialoge->meldungen.empty());
        QVERIFY(ctl("Command4")->isEnabled());
        QVERIFY(ctl("Picture3")->isHidden());
    }

    void listeStandardUndFortsetzung() {
        listeKlick();
        QCOMPARE(text("Text1_3"), QStringLiteral(" 14"));
        listeKlick();
        const std::vector<double> werte = lcgFolge(3, 7, 23, 1, 26);
        QCOMPARE(listeText(), zeilen(werte));
        QCOMPARE(periodeText(), QStringLiteral(" 11\r\n 11\r\n"));
        QCOMPARE(text("Text1_3"), QStringLiteral(" 16"));
    }

    void listeUeber1000MeldetZuerst() {
        dialoge->meldungenErlaubt = true;
        klick("Command2");
        feld("txtN")->setText("1001");
        QString listeBeiMeldung = QStringLiteral("?");
        dialoge->beiMeldung = [&] { listeBeiMeldung = listeText(); };
        listeKlick();
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
        QCOMPARE(listeBeiMeldung, QString());
        QCOMPARE(dialoge->meldungen[0].symbol, Symbol::Information);
        QCOMPARE(dialoge->meldungen[0].titel, QStringLiteral("Zeitoptimierung:"));
        QCOMPARE(dialoge->meldungen[0].text,
                 QStringLiteral("pro Klick werden höchstens 1000 Zahlen in die Liste "
                                "aufgenommen.\n\rFür die Bestimmung der Periodenlänge wird aber "
                                "die volle Listenlänge berücksichtigt"));
        const std::vector<double> x = lcgFolge(3, 7, 23, 1, 1004);
        QCOMPARE(listeText(), zeilen(std::vector<double>(x.begin(), x.begin() + 1000)));
        QCOMPARE(periodeText(), periodenText(vielfache(11, 19)));
        QCOMPARE(periodeText().size(), 109);
        QVERIFY(periodeText().endsWith(QStringLiteral(" 209\r\nusw.")));
        QVERIFY(ctl<QRadioButton>("Option2_0")->isChecked());
        QCOMPARE(tafel(0).stiftbreite(), 1);
        QCOMPARE(text("Text1_3"), zt(x.back()));

        // The period text is full: a second click reports nothing more.
        listeKlick();
        QCOMPARE(periodeText().size(), 109);
        QCOMPARE(listeText().count(crlf), 2000);
    }

    void listeTabelle_data() {
        QTest::addColumn<bool>("linear");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QStringList>("belegung");
        // Linear: five columns; the period report before the 12th value leaves two
        // empty lines, and the table goes on in the column where it stood.
        QTest::newRow("linear") << true << 8 << QStringList{"xxxxx.", "xxxxx.", "x.....",
                                                            "......", ".xx...", "......"};
        QTest::newRow("intern") << false << 14
                                << QStringList{"xxx.", "xxx.", "xxx.", "xxx.", "x...", "...."};
    }
    void listeTabelle() {
        QFETCH(bool, linear);
        QFETCH(int, breite);
        QFETCH(QStringList, belegung);
        if (!linear) {
            intern("0.5");
        }
        listeKlick();
        QCOMPARE(tabellenBelegung(tafel(0), static_cast<int>(belegung.size()),
                                  static_cast<int>(belegung[0].size()), breite),
                 belegung);
    }

    void listeIntern() {
        intern("0.5");
        listeKlick();
        const QString erste = listeText();
        InternerGenerator g = gesaet(0.5);
        g.NaechsteZahl(); // the period reference, not listed
        std::vector<float> r;
        for (int k = 0; k < 13; ++k) {
            r.push_back(g.NaechsteZahl());
        }
        QCOMPARE(erste, zeilen(r));
        const QString letzter = text("Text1_4");
        QCOMPARE(letzter, zt(r.back()));
        QString ziffern = letzter.section(QLatin1Char('E'), 0, 0);
        ziffern.remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
        while (ziffern.startsWith(QLatin1Char('0'))) {
            ziffern.remove(0, 1);
        }
        QVERIFY(!ziffern.isEmpty() && ziffern.size() <= 7);
        QCOMPARE(static_cast<float>(ZahlLesen(letzter.toStdString())), r.back());
        QCOMPARE(fenster->formState().M.wert(), 1.0);

        klick("Command2");
        feld("Text1_4")->setText("0.5");
        listeKlick();
        QCOMPARE(listeText(), erste);
    }

    // ---- long runs ------------------------------------------------------------------

    void schliessenWaehrendLangerListe_data() {
        QTest::addColumn<bool>("spaet"); // after the listed values, in the long period watch
        QTest::newRow("beimAuflisten") << false;
        QTest::newRow("inDerPeriodensuche") << true;
    }
    void schliessenWaehrendLangerListe() {
        QFETCH(bool, spaet);
        dialoge->meldungenErlaubt = true;
        // Inexact arithmetic (a modulus with a fraction keeps the double path): the plain
        // loop, minutes for the whole run.
        generator("37037038", "1", "999999999.5", "1");
        feld("txtN")->setText("999999999");
        auto* balken = ctl<Fortschrittsanzeige>("Picture3");
        QElapsedTimer seitSchliessen;
        bool balkenGesehen = false;
        QTimer uhr;
        uhr.setInterval(spaet ? 20 : 0);
        connect(&uhr, &QTimer::timeout, this, [&] {
            if (spaet && balken->fortschritt() < 0) {
                return;
            }
            balkenGesehen = balken->fortschritt() >= 0;
            uhr.stop();
            seitSchliessen.start();
            fenster->close();
        });
        uhr.start();
        listeKlick();
        QVERIFY(seitSchliessen.isValid());
        QVERIFY(seitSchliessen.elapsed() < 3000);
        QCOMPARE(balkenGesehen, spaet);
        QVERIFY(!fenster->isVisible());
        QVERIFY(!fenster->laufAktiv());
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1}); // the notice on n > 1000 only
        // The list is the run's own up to where it stopped; the start stays.
        const auto gelistet = static_cast<int>(listeText().count(crlf));
        QCOMPARE(listeText(), zeilen(lcgFolgeDoppelt(37037038, 1, 999999999.5, 1, gelistet)));
        QCOMPARE(gelistet == 1000, spaet);
        QCOMPARE(text("Text1_3"), QStringLiteral("1"));
        // Nothing of the run is left standing in the window.
        QVERIFY(balken->isHidden());
        for (const char* knopf : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
            QVERIFY(ctl(knopf)->isEnabled());
        }
    }

    void langeListeBleibtAnsprechbar() {
        dialoge->meldungenErlaubt = true;
        // Full period 2^29: the period watch runs over a billion iterations.
        generator("5", "1", "536870912", "1");
        feld("txtN")->setText("999999999");
        auto* balken = ctl<Fortschrittsanzeige>("Picture3");
        int bedient = 0;
        int sichtbar = 0;
        QTimer uhr;
        uhr.setInterval(1);
        connect(&uhr, &QTimer::timeout, this, [&] {
            ++bedient;
            sichtbar += balken->isVisible() && fenster->laufAktiv() ? 1 : 0;
        });
        uhr.start();
        listeKlick();
        uhr.stop();
        QVERIFY(bedient > 0);
        QCOMPARE(sichtbar, bedient);
        QVERIFY(balken->isHidden());
        QCOMPARE(periodeText(), QStringLiteral(" 536870912\r\n"));
        const std::uint64_t letzter = lcgSprung(5, 1, (1ULL << 29U) - 1, 1, 1000000002ULL);
        QCOMPARE(text("Text1_3"), zt(static_cast<double>(letzter)));
        QCOMPARE(fenster->formState().i.wert(), 1000000002.0);
        QCOMPARE(listeText().count(crlf), 1000);
    }

    void fortschrittsbalkenImLangenLauf() {
        dialoge->meldungenErlaubt = true;
        // The double path: a modulus with a fraction.
        generator("37037038", "1", "999999999.5", "1");
        feld("txtN")->setText("999999999");
        auto* balken = ctl<Fortschrittsanzeige>("Picture3");
        int roteBalkenPixel = -1;
        QTimer uhr;
        uhr.setInterval(20);
        connect(&uhr, &QTimer::timeout, this, [&] {
            // Once the run has got on a little, look at the bar as it is painted.
            if (balken->fortschritt() <= 0) {
                return;
            }
            const QImage bild = balken->grab().toImage();
            const QRect bereich = balken->balkenBereich();
            roteBalkenPixel = 0;
            for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
                for (int x = bereich.left(); x <= bereich.right(); ++x) {
                    roteBalkenPixel += bild.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
                }
            }
            uhr.stop();
            fenster->close();
        });
        uhr.start();
        listeKlick();
        QVERIFY(roteBalkenPixel > 0);
    }
};

QTEST_MAIN(LaeufeTest)
#include "laeufe_test.moc"
