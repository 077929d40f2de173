// The menu "Analyse" through the real window: what its reports print on the active board,
// the lines it draws over a plot, and that it changes no field.
#include "FensterFixture.h"
#include "app/formZufall.h"
#include "boards/Koordinaten.h"
#include "boards/Tafel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QtTest>

#include <array>

using namespace tyvarin;

namespace {

const QRgb linienRot = qRgb(220, 0, 0);
const QStringList generatorFelder{"Text1_0", "Text1_1", "Text1_2", "Text1_3", "Text1_4"};

} // namespace

class AnalyseTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    Tafel& tafel(int k) { return *ctl<Tafel>(QStringLiteral("picQuadrat_%1").arg(k)); }
    QAction* eintrag(const char* name) { return fenster->findChild<QAction*>(name); }
    void ausloesen(const char* name) { eintrag(name)->trigger(); }
    void generator(const QString& a, const QString& b, const QString& M, const QString& start) {
        feld("Text1_0")->setText(a);
        feld("Text1_1")->setText(b);
        feld("Text1_2")->setText(M);
        feld("Text1_3")->setText(start);
    }
    QStringList feldTexte() {
        QStringList texte;
        for (const QString& name : generatorFelder) {
            texte << feld(name)->text();
        }
        return texte;
    }
    // The printed lines without the empty one that the last line end opens.
    static QStringList zeilen(const Tafel& t) {
        QStringList z = t.gedruckt();
        if (!z.isEmpty() && z.last().isEmpty()) {
            z.removeLast();
        }
        return z;
    }
    // Whether the board shows the line colour within a pixel of the point, in the board's
    // coordinates or in those given.
    static bool rotNahe(const Tafel& t, double x, double y) {
        return rotNahe(t, t.koordinaten(), x, y);
    }
    static bool rotNahe(const Tafel& t, const Koordinaten& k, double x, double y) {
        const QImage bild = t.bild();
        const PixelPunkt p = Abbildung(k, bild.width(), bild.height()).zuPixel(x, y);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                if (bild.rect().contains(q) && bild.pixel(q) == linienRot) {
                    return true;
                }
            }
        }
        return false;
    }
    static int rotePixel(const Tafel& t) {
        const QImage bild = t.bild();
        int anzahl = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                anzahl += bild.pixel(x, y) == linienRot ? 1 : 0;
            }
        }
        return anzahl;
    }

private slots:
    void init() { QVERIFY(fensterOeffnen()); }
    void cleanup() {
        QVERIFY(dialoge->meldungen.empty());
        fensterSchliessen();
    }

    void menueZwischenAnsichtUndInformation() {
        QStringList menues;
        for (const QAction* a : fenster->menuBar()->actions()) {
            menues << a->text();
        }
        const qsizetype ansicht = menues.indexOf("Ansicht");
        QCOMPARE(menues.mid(ansicht, 3), (QStringList{"Ansicht", "Analyse", "Information"}));
        const auto* analyse = fenster->findChild<QMenu*>("cmdAnalyse");
        QVERIFY(analyse);
        QStringList eintraege;
        for (const QAction* a : analyse->actions()) {
            eintraege << a->text();
            QVERIFY(a->shortcut().isEmpty());
        }
        QCOMPARE(eintraege, (QStringList{"Gitterstruktur (Spektraltest)", "Periode (Theorie)",
                                         "Ebenen einzeichnen", "Bitmuster", "Zyklusgraph",
                                         "Zyklusgraph einer Familie…", "", "Würfel drehen (3D)",
                                         "Statistische Tests…", "Generatoren vergleichen…"}));
    }

    void berichte_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QStringList>("felder"); // a, b, M, start
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<int>("ab"); // the expected lines begin at this printed line
        const QStringList randu{"65539", "0", "2147483648", "1"};
        QTest::newRow("randuKopf")
            << "cmdGitter" << randu << QStringList{"a = 65539, b = 0, M = 2147483648,",
                                                   "x(0) = 1",
                                                   "Spektraltest, M' = 1073741824 ",
                                                   QString(30, '-'),
                                                   "t\tAbstand\tEbenen\tSchranke\tS",
                                                   "2\t 4.316E-05\t 32770\t 46341\t .6581",
                                                   "3\t .09206\t 15\t 1861\t .009451",
                                                   "4\t .09285\t 17\t 401\t .05003",
                                                   "\t .09206\t 15\tweniger Ebenen"}
            << 0;
        QTest::newRow("randuVektoren")
            << "cmdGitter" << randu
            << QStringList{"Vektoren c: t=2 (16387, 16383)", "t=3 (9, -6, 1)",
                           "t=4 (9, 3, -5, 1) / (9, -6, 1, 0)"}
            << 13;
        QTest::newRow("minimalStandard")
            << "cmdGitter" << QStringList{"16807", "0", "2147483647", "1"}
            << QStringList{"a = 16807, b = 0, M = 2147483647,",
                           "x(0) = 1",
                           "Spektraltest, M = 2147483647 ",
                           QString(29, '-'),
                           "t\tAbstand\tEbenen\tSchranke\tS",
                           "2\t 5.95E-05\t 16807\t 65536\t .3375",
                           "3\t .001565\t 764\t 2344\t .4412"}
            << 0;
        QTest::newRow("fixpunkt") << "cmdGitter" << QStringList{"1", "0", "5", "3"}
                                  << QStringList{"a = 1, b = 0, M = 5, x(0) = 3",
                                                 "Spektraltest, M' = 1 ", QString(21, '-'),
                                                 "Die Folge ist konstant: 3 ",
                                                 "(Fixpunkt), kein Gitter zu messen"}
                                  << 0;
        QTest::newRow("wenigePunkte")
            << "cmdGitter" << QStringList{"5", "7", "50", "10"}
            << QStringList{"Kreis: 2 Punkte auf weniger Ebenen:", "t=2: 1 von 2",
                           "Vektoren c: t=2 (1, 1)"}
            << 9;
        QTest::newRow("startwerte") << "cmdPeriodeTheorie" << QStringList{"3", "7", "23", "1"}
                                    << QStringList{"a = 3, b = 7, M = 23, x(0) = 1",
                                                   "Periode von x(0) = 1 ",
                                                   QString(21, '-'),
                                                   "M = 23 (Primzahl)",
                                                   "Volle Periode M (Hull-Dobell):",
                                                   "ggT(b, M) = 1: ja",
                                                   "p | M => p | a-1: nein (p = 23)",
                                                   "4 | M => 4 | a-1: ja",
                                                   "=> keine volle Periode",
                                                   "",
                                                   "Vorperiode: 0 ",
                                                   "Periode: 11 "}
                                    << 0;
        QTest::newRow("randuOrdnung") << "cmdPeriodeTheorie" << randu
                                      << QStringList{"M = 2^31",
                                                     "b = 0 (mod M): x(n+1) = a·x(n) mod M",
                                                     "Ordnung von a mod M: 536870912 ",
                                                     "(Periode jedes Starts teilerfremd zu M)",
                                                     "M = 2^31: höchstens M/4 = 536870912 ",
                                                     "  (a ≡ 3, 5 mod 8, Start ungerade)",
                                                     "a = 65539 ≡ 3 mod 8: ja"}
                                      << 4;
        QTest::newRow("primModul")
            << "cmdPeriodeTheorie" << QStringList{"16807", "0", "2147483647", "1"}
            << QStringList{"M prim: höchstens M - 1 = 2147483646 ",
                           "  (a Primitivwurzel, Start ≠ 0)", "a ist Primitivwurzel mod M", ""}
            << 8;
        QTest::newRow("vorperiode") << "cmdPeriodeTheorie" << QStringList{"6", "1", "12", "30"}
                                    << QStringList{"M = 2^2 · 3",
                                                   "Volle Periode M (Hull-Dobell):",
                                                   "ggT(b, M) = 1: ja",
                                                   "p | M => p | a-1: nein (p = 2)",
                                                   "4 | M => 4 | a-1: nein",
                                                   "=> keine volle Periode",
                                                   "",
                                                   "Vorperiode: 2 ",
                                                   "Periode: 1 "}
                                    << 3;
        // The analysis reads the fields as the list does, and says where it cannot.
        QTest::newRow("mGebrochen")
            << "cmdGitter" << QStringList{"3", "7", "2.5", "1"}
            << QStringList{"Das Feld M hält „2.5“: die Analyse braucht ganze Zahlen von 0 bis "
                           "2^64."}
            << 0;
        QTest::newRow("mUeber2hoch64")
            << "cmdGitter" << QStringList{"3", "7", "2e19", "1"}
            << QStringList{"Das Feld M hält „2e19“: die Analyse braucht ganze Zahlen von 0 bis "
                           "2^64."}
            << 0;
        QTest::newRow("aGebrochen")
            << "cmdPeriodeTheorie" << QStringList{"2.5", "7", "23", "1"}
            << QStringList{"Das Feld a hält „2.5“: die Analyse braucht ganze Zahlen von 0 bis "
                           "2^64."}
            << 0;
        QTest::newRow("startGebrochen")
            << "cmdGitter" << QStringList{"3", "7", "23", "2.5"}
            << QStringList{"Das Feld Startwert hält „2.5“: die Analyse braucht ganze Zahlen von 0 "
                           "bis 2^64."}
            << 0;
        QTest::newRow("aUeber2hoch64")
            << "cmdGitter" << QStringList{"18446744073709551617", "7", "23", "1"}
            << QStringList{"Das Feld a hält „18446744073709551617“: die Analyse braucht ganze "
                           "Zahlen von 0 bis 2^64."}
            << 0;
        // M below 2 reads as 2, as in the list, and the report says so first.
        QTest::newRow("mKorrigiert") << "cmdPeriodeTheorie" << QStringList{"3", "1", "1e-3", "1"}
                                     << QStringList{"M = 1e-3 wird wie bei „Liste“ als 2 gelesen.",
                                                    "a = 3, b = 1, M = 2, x(0) = 1"}
                                     << 0;
        // Beyond 2^53 the analysis reads the fields exactly: Knuth's 64-bit generator has
        // the full period 2^64.
        QTest::newRow("knuth2hoch64") << "cmdPeriodeTheorie"
                                      << QStringList{"6364136223846793005", "1442695040888963407",
                                                     "18446744073709551616", "1"}
                                      << QStringList{"M = 2^64",
                                                     "Volle Periode M (Hull-Dobell):",
                                                     "ggT(b, M) = 1: ja",
                                                     "p | M => p | a-1: ja",
                                                     "4 | M => 4 | a-1: ja",
                                                     "=> volle Periode M",
                                                     "",
                                                     "Vorperiode: 0 ",
                                                     "Periode: 18446744073709551616 "}
                                      << 5;
    }

    // Each report clears the board, prints what the fields say and leaves them as they were.
    void berichte() {
        QFETCH(QString, eintrag);
        QFETCH(QStringList, felder);
        QFETCH(QStringList, erwartet);
        QFETCH(int, ab);
        generator(felder[0], felder[1], felder[2], felder[3]);
        const QStringList vorher = feldTexte();
        const QByteArray name = eintrag.toLatin1();
        ausloesen(name.constData());
        ausloesen(name.constData());
        const QStringList gedruckt = zeilen(tafel(0));
        QCOMPARE(gedruckt.mid(ab, erwartet.size()), erwartet);
        if (erwartet.size() == 1) { // the one line instead of a report
            QCOMPARE(gedruckt.size(), 1);
        }
        QCOMPARE(feldTexte(), vorher);
        QCOMPARE(tafel(0).koordinaten().breite, 100.0f);
    }

    void tabelleInZeilen_data() {
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<bool>("passt"); // within the board's right edge
        QTest::newRow("start") << QStringList{"3", "7", "23", "1"} << true;
        QTest::newRow("randu") << QStringList{"65539", "0", "2147483648", "1"} << true;
        QTest::newRow("nullModulEins") << QStringList{"0", "0", "1", "0"} << true;
        QTest::newRow("lcg32") << QStringList{"1664525", "1013904223", "4294967296", "0"} << true;
        QTest::newRow("a1664525M2hoch32") << QStringList{"1664525", "0", "4294967296", "1"} << true;
        // The widest figures there are: the last column runs a little beyond the edge.
        QTest::newRow("einsNahe2hoch53")
            << QStringList{"1", "100", "9007199254740881", "1"} << false;
        QTest::newRow("knuth2hoch64") << QStringList{"6364136223846793005", "1442695040888963407",
                                                     "18446744073709551616", "1"}
                                      << false;
        QTest::newRow("c2hoch31") << QStringList{"1103515245", "12345", "2147483648", "1"} << false;
        // Nine digits each, as typed: exact, no longer refused.
        QTest::newRow("neunStellen") << QStringList{"999999999", "7", "999999998", "1"} << false;
    }

    // Whatever the widths of the numbers, each t keeps one line with its five columns,
    // and nothing runs off the board's right edge.
    void tabelleInZeilen() {
        QFETCH(QStringList, felder);
        QFETCH(bool, passt);
        generator(felder[0], felder[1], felder[2], felder[3]);
        ausloesen("cmdGitter");
        const QStringList gedruckt = zeilen(tafel(0));
        if (gedruckt.contains(QStringLiteral("(Fixpunkt), kein Gitter zu messen"))) {
            return; // a constant sequence has no table
        }
        const qsizetype kopf = gedruckt.indexOf(QStringLiteral("t\tAbstand\tEbenen\tSchranke\tS"));
        QVERIFY2(kopf >= 3, qPrintable(gedruckt.join('|')));
        // The generator first, then heading and rule.
        QVERIFY(gedruckt.first().startsWith(QStringLiteral("a = ") + felder[0] + ","));
        qsizetype zeile = kopf + 1;
        for (int t = 2; t <= 6; ++t) {
            QVERIFY2(gedruckt.value(zeile).startsWith(QString::number(t) + '\t') &&
                         gedruckt.value(zeile).count('\t') == 4,
                     qPrintable(gedruckt.join('|')));
            // A second row for a family with fewer planes: the same columns, no t.
            ++zeile;
            if (gedruckt.value(zeile).startsWith('\t')) {
                QVERIFY(gedruckt.value(zeile).endsWith(QStringLiteral("\tweniger Ebenen")));
                ++zeile;
            }
        }
        const QImage bild = tafel(0).bild();
        const QRgb schrift = tafel(0).zeichenfarbe().rgb();
        int rechts = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (bild.pixel(x, y) == schrift) {
                    rechts = std::max(rechts, x);
                }
            }
        }
        if (passt) {
            QVERIFY2(rechts < bild.width() - 2, qPrintable(gedruckt.join(QLatin1Char('|'))));
        }
    }

    // RANDU's triples in a thin z slab lie on 15 lines, which are drawn over them.
    void ebenenUeberRanduStreifen() {
        generator("65539", "0", "2147483648", "1");
        const std::array<const char*, 6> grenzen{"0", "1", "0", "1", ".5", ".51"};
        for (int k = 0; k < 6; ++k) {
            feld(QStringLiteral("txtGrenze_%1").arg(k))->setText(grenzen[k]);
        }
        feld("txtN")->setText("30000");
        ctl<QRadioButton>("Option1_1")->click();
        Tafel& t = tafel(1);
        ausloesen("cmdEbenen");
        QCOMPARE(zeilen(t), QStringList{"keine Graphik auf dieser Tafel"});
        QCOMPARE(rotePixel(t), 0);

        QTest::mouseClick(ctl("Command1"), Qt::LeftButton);
        const QStringList vorher = feldTexte();
        ausloesen("cmdEbenen");
        QCOMPARE(zeilen(t).mid(zeilen(t).size() - 4),
                 (QStringList{"a = 65539, b = 0, M = 2147483648,", "x(0) = 1",
                              " 15 Linien gezeichnet", "Ebenenabstand im Würfel .09206 "}));
        QCOMPARE(feldTexte(), vorher);
        // 9x - 6y + z = k at z = .505: each of the 15 lines, where it crosses y = .3.
        for (int k = -5; k <= 9; ++k) {
            const double x = (k - 0.505 + 6 * 0.3) / 9;
            if (x > 0.01 && x < 0.99) {
                QVERIFY2(rotNahe(t, x, 0.3), qPrintable(QString::number(k)));
            }
        }
        QVERIFY(!rotNahe(t, (2 - 0.505 + 6 * 0.3 + 0.5) / 9, 0.3)); // halfway between two lines

        QTest::mouseClick(ctl("Command2"), Qt::LeftButton); // wiping forgets the run
        ausloesen("cmdEbenen");
        QCOMPARE(zeilen(t), QStringList{"keine Graphik auf dieser Tafel"});
    }

    // With the whole z range the pairs' lines are drawn: for a = 3, M = 23 the family
    // c = (3, -1) holds the pairs (x, 3x + 7 mod 23).
    void ebenenDerPaare() {
        QTest::mouseClick(ctl("Command1"), Qt::LeftButton);
        ausloesen("cmdEbenen");
        const QStringList gedruckt = zeilen(tafel(0));
        QCOMPARE(gedruckt.mid(gedruckt.size() - 3),
                 (QStringList{"a = 3, b = 7, M = 23, x(0) = 1", " 4 Linien gezeichnet",
                              "Ebenenabstand im Würfel .3162 "}));
        for (int x = 0; x < 23; ++x) {
            const double u = x / 23.0;
            const double v = ((3 * x + 7) % 23) / 23.0;
            // Not under the white box of the share (top left) nor under the label (bottom left).
            if (!(u < 0.26 && v < 0.07) && !(u < 0.71 && v > 0.78)) {
                QVERIFY2(rotNahe(tafel(0), u, v), qPrintable(QString::number(x)));
            }
        }
    }

    // The list resets the board's coordinates to the limits as they stand now, without
    // wiping the plot: the lines still go where the plotted pairs are.
    void ebenenNachListeMitAnderenGrenzen() {
        Tafel& t = tafel(0);
        QTest::mouseClick(ctl("Command1"), Qt::LeftButton);
        const Koordinaten plot = t.koordinaten();
        feld("txtGrenze_1")->setText(".5");
        feld("txtGrenze_3")->setText(".5");
        QTest::mouseClick(ctl("Command4"), Qt::LeftButton);
        QVERIFY(!(t.koordinaten() == plot));
        ausloesen("cmdEbenen");
        // The label goes on the list's last line, which ended without a line end.
        const QStringList gedruckt = zeilen(t);
        QVERIFY(gedruckt.at(gedruckt.size() - 3)
                    .endsWith(QStringLiteral("a = 3, b = 7, M = 23, x(0) = 1")));
        QCOMPARE(gedruckt.mid(gedruckt.size() - 2),
                 (QStringList{" 4 Linien gezeichnet", "Ebenenabstand im Würfel .3162 "}));
        for (int x = 0; x < 23; ++x) {
            const double u = x / 23.0;
            const double v = ((3 * x + 7) % 23) / 23.0;
            if (!(u < 0.26 && v < 0.07) && !(u < 0.71 && v > 0.78)) {
                QVERIFY2(rotNahe(t, plot, u, v), qPrintable(QString::number(x)));
            }
        }
    }

    // With "intern" selected the entries that read a, b and M are disabled and
    // say why; the cube stays. The run lock and the choice add up.
    void internSperrtDieEintraegeDesLinearen() {
        const QStringList linear{"cmdGitter", "cmdPeriodeTheorie", "cmdEbenen", "cmdZyklusgraph"};
        dialoge->meldungenErlaubt = true; // the run below announces its point size
        ctl<QRadioButton>("Option3_0")->click();
        for (const QString& name : linear) {
            const QAction* a = eintrag(name.toLatin1().constData());
            QVERIFY2(!a->isEnabled(), qPrintable(name));
            QVERIFY(a->statusTip().startsWith(QStringLiteral("Nur für den linearen Generator")));
            QCOMPARE(a->toolTip(), a->statusTip());
            ausloesen(name.toLatin1().constData());
        }
        QVERIFY(eintrag("cmdWuerfel")->isEnabled());
        QVERIFY(eintrag("cmdWuerfel")->statusTip().isEmpty());
        QVERIFY(zeilen(tafel(0)).isEmpty()); // a disabled entry prints nothing

        // A run with "intern": still disabled after it; "linear" chosen during a
        // run waits for the run's end.
        feld("txtN")->setText("150000");
        bool waehrendFrei = true;
        dialoge->beiMeldung = [&] {
            ctl<QRadioButton>("Option3_1")->click();
            waehrendFrei = eintrag("cmdGitter")->isEnabled();
        };
        QTest::mouseClick(ctl("Command1"), Qt::LeftButton);
        QVERIFY(!waehrendFrei);
        for (const QString& name : linear) {
            const QAction* a = eintrag(name.toLatin1().constData());
            QVERIFY2(a->isEnabled(), qPrintable(name));
            QVERIFY(a->statusTip().isEmpty());
            QCOMPARE(a->toolTip(), a->text()); // Qt's default: no tip of its own
        }
        dialoge->meldungen.clear();
    }

    // Only lines that cross the plot count and are drawn: for a = 12, M = 101 the pairs lie on
    // 12 lines; two more would only touch the corners. The label has no box: the dots in its
    // corner stay visible.
    void ebenenOhneEckenUndOhneKasten() {
        generator("12", "0", "101", "1");
        feld("txtN")->setText("100");
        QTest::mouseClick(ctl("Command1"), Qt::LeftButton);
        Tafel& t = tafel(0);
        const QImage vorher = t.bild();
        ausloesen("cmdEbenen");
        QCOMPARE(zeilen(t).mid(zeilen(t).size() - 2),
                 (QStringList{" 12 Linien gezeichnet", "Ebenenabstand im Würfel .106 "}));
        const QImage nachher = t.bild();
        const QRgb hintergrund = t.hintergrundfarbe().rgb();
        int verdeckt = 0;
        int imKasten = 0;
        // The bottom left, where the label stands: no pixel that showed a dot turns to the
        // background or to white.
        for (int y = nachher.height() * 3 / 4; y < nachher.height(); ++y) {
            for (int x = 0; x < nachher.width() * 3 / 4; ++x) {
                if (vorher.pixel(x, y) != hintergrund) {
                    ++imKasten;
                    verdeckt += nachher.pixel(x, y) == hintergrund ||
                                        nachher.pixel(x, y) == qRgb(255, 255, 255)
                                    ? 1
                                    : 0;
                }
            }
        }
        QVERIFY(imKasten > 0);
        QCOMPARE(verdeckt, 0);
    }

    // The plot was drawn with "intern": there are no planes to draw into it.
    void ebenenNachInternemLauf() {
        ctl<QRadioButton>("Option3_0")->click();
        QTest::mouseClick(ctl("Command1"), Qt::LeftButton);
        ctl<QRadioButton>("Option3_1")->click();
        ausloesen("cmdEbenen");
        QCOMPARE(zeilen(tafel(0)).last(), QStringLiteral("nur für den linearen Generator"));
        QCOMPARE(rotePixel(tafel(0)), 0);
    }

    // While a run goes on the entries wait, like the commands.
    void gesperrtWaehrendDesLaufs() {
        // The notice on the point size for n > 100,000 is the moment to look.
        dialoge->meldungenErlaubt = true;
        feld("txtN")->setText("150000");
        QStringList waehrend;
        dialoge->beiMeldung = [&] {
            for (const char* name : {"cmdGitter", "cmdPeriodeTheorie", "cmdEbenen"}) {
                if (!eintrag(name)->isEnabled()) {
                    waehrend << QLatin1String(name);
                }
            }
        };
        QTest::mouseClick(ctl("Command1"), Qt::LeftButton);
        QCOMPARE(waehrend, (QStringList{"cmdGitter", "cmdPeriodeTheorie", "cmdEbenen"}));
        QVERIFY(eintrag("cmdGitter")->isEnabled() && eintrag("cmdEbenen")->isEnabled());
        dialoge->meldungen.clear();
    }
};

QTEST_MAIN(AnalyseTest)
#include "analyse_test.moc"
