// Whole generators beyond 2^53 in the real window: loaded from a file or typed, the list,
// the period, the plot and the fields show the exact sequence with all its digits, and a
// click in and out of a field leaves a loaded or written-back value as it stands. The
// expected values were computed with Python's big integers and stand here as literals.
#include "FensterFixture.h"
#include "app/FormState.h"
#include "files/GeneratorDatei.h"
#include "generator/GanzSchritt.h"
#include "wuerfel/WuerfelAnsicht.h"
#include "wuerfel/WuerfelFenster.h"
#include "wuerfel/WuerfelSteuerung.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace tyvarin;
using Symbol = Dialoge::Symbol;

namespace {

const QString crlf = QStringLiteral("\r\n");

QString zeilen(const QStringList& werte) {
    QString text;
    for (const QString& w : werte) {
        text += QLatin1Char(' ') + w + crlf;
    }
    return text;
}

} // namespace

class ExaktTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    QTemporaryDir ordner_;

    // A generator file as the window writes it, loaded as "Tyvarin laden" does.
    void dateiLaden(const QStringList& generator, const QString& n = QStringLiteral("3")) {
        GeneratorDateiTexte texte{n.toStdString(), "0", "1", "0", "1", "0", "1"};
        for (int k = 0; k < 4; ++k) {
            texte[static_cast<std::size_t>(7 + k)] = generator[k].toStdString();
        }
        texte[11] = ".5";
        texte[12] = std::string(keinKommentar);
        const QString pfad = ordner_.filePath(QStringLiteral("g.rnd"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray::fromStdString(generatorDateiSchreiben(texte)));
        datei.close();
        fenster->dateiLaden(pfad);
    }
    void tippenUndVerlassen(const QString& name, const QString& text) {
        QLineEdit* f = feld(name);
        f->setFocus(Qt::MouseFocusReason);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, text);
        ctl("Command2")->setFocus(Qt::TabFocusReason);
    }
    // Into the field and out again, typing nothing.
    void hineinUndHinaus(const QString& name) {
        feld(name)->setFocus(Qt::MouseFocusReason);
        ctl("Command2")->setFocus(Qt::TabFocusReason);
    }
    QString listeText() const { return ctl<QPlainTextEdit>("txtListe")->toPlainText(); }
    QString liste() const {
        // The widget shows the program's CR LF as line breaks.
        return listeText().replace(QLatin1Char('\n'), crlf);
    }
    // Triples (x(k-2), x(k-1), x(k)) of Knuth's generator from start 1 for k = 2 .. n + 3
    // whose z lies in [M/4, M/2], counted with exact integers; x(n + 3) in `letzter`.
    static int knuthTreffer(int n, std::uint64_t& letzter) {
        const GanzSchritt f({6364136223846793005ULL, 1442695040888963407ULL, U128{1} << 64U, 1});
        std::uint64_t x = f.ersterSchritt(1);
        int treffer = 0;
        for (int i = 2; i <= n + 3; ++i) {
            x = f.naechster(x);
            treffer += x >= (std::uint64_t{1} << 62U) && x <= (std::uint64_t{1} << 63U) ? 1 : 0;
        }
        letzter = x;
        return treffer;
    }
    void klick(const char* name) { QTest::mouseClick(ctl(QLatin1String(name)), Qt::LeftButton); }
    QStringList generatorTexte() const {
        return {feld("Text1_0")->text(), feld("Text1_1")->text(), feld("Text1_2")->text(),
                feld("Text1_3")->text()};
    }

private slots:
    void init() {
        QVERIFY(ordner_.isValid());
        QVERIFY(fensterAktivOeffnen());
        dialoge->meldungenErlaubt = false;
    }
    void cleanup() { fensterSchliessen(); }

    // The first six values of the list, loaded from a file (n = 3) or typed; then the
    // start field holds the last value with every digit, and a second click continues.
    void listeExakt_data() {
        QTest::addColumn<bool>("getippt");
        QTest::addColumn<QStringList>("generator");
        QTest::addColumn<QStringList>("erste");
        QTest::addColumn<QStringList>("weiter");
        // The double path listed 1103527590, 377401600, 333417792, ...
        QTest::newRow("CBibliothekAusDatei")
            << false << QStringList{"1103515245", "12345", "2147483648", "1"}
            << QStringList{"1103527590", "377401575",  "662824084",
                           "1147902781", "2035015474", "368800899"}
            << QStringList{"1508029952", "486256185", "1062517886",
                           "267834847",  "180171308", "836760821"};
        QTest::newRow("NeunStellenGetippt")
            << true << QStringList{"123456789", "987654321", "999999937", "1"}
            << QStringList{"111111173", "492455908", "943626560",
                           "439688280", "617185182", "576084397"}
            << QStringList{"314932259", "885783936", "363426849",
                           "628235627", "118753441", "419853230"};
        QTest::newRow("Knuth2Hoch64AusDatei")
            << false
            << QStringList{"6364136223846793005", "1442695040888963407", "18446744073709551616",
                           "1"}
            << QStringList{"7806831264735756412", "9396908728118811419",  "11960119808228829710",
                           "7062582979898595269", "14673421054488193520", "9232803539723513983"}
            << QStringList{"10218303843513747618", "1206773305466921929",  "15490212636682683044",
                           "3660572683296592931",  "13756953107850766454", "9882984339513518093"};
        QTest::newRow("Java2Hoch48AusDatei")
            << false << QStringList{"25214903917", "11", "281474976710656", "1"}
            << QStringList{"25214903928",     "206026503483683", "245470556921330",
                           "105707381795861", "223576932655868", "102497929776471"}
            << QStringList{"87262199322646",  "266094224901481", "44061996164032",
                           "147838658590923", "157704700760186", "262146585501693"};
    }
    void listeExakt() {
        QFETCH(bool, getippt);
        QFETCH(QStringList, generator);
        QFETCH(QStringList, erste);
        QFETCH(QStringList, weiter);
        if (getippt) {
            // M first: below 100000 the check would reduce the others.
            for (const int k : {2, 0, 1, 3}) {
                tippenUndVerlassen(QStringLiteral("Text1_%1").arg(k), generator[k]);
            }
            tippenUndVerlassen(QStringLiteral("txtN"), QStringLiteral("3"));
            QCOMPARE(generatorTexte(), generator); // nine digits pass the check
        } else {
            dateiLaden(generator);
        }
        klick("Command2");
        klick("Command4");
        QCOMPARE(liste(), zeilen(erste));
        QCOMPARE(feld("Text1_3")->text(), QLatin1Char(' ') + erste.back());
        klick("Command4");
        QCOMPARE(liste(), zeilen(erste + weiter));
        QCOMPARE(feld("Text1_3")->text(), QLatin1Char(' ') + weiter.back());
        // The fields a, b and M kept every digit.
        QCOMPARE(generatorTexte().mid(0, 3), generator.mid(0, 3));
    }

    // The period of a generator beyond the double path's exact range over 3*10^8
    // iterations: found by the fast engine, with the exact last value written back.
    void periodeExakt() {
        // The C library's multiplier and increment modulo 2^28: full period.
        dateiLaden({"1103515245", "12345", "268435456", "1"}, QStringLiteral("300000000"));
        dialoge->meldungenErlaubt = true; // the notice on n > 1000
        klick("Command2");
        klick("Command4");
        QCOMPARE(ctl<QPlainTextEdit>("txtPeriode")->toPlainText(), QStringLiteral(" 268435456\n"));
        // x(300000003) = x(31564547), from Python's big integers.
        QCOMPARE(feld("Text1_3")->text(), QStringLiteral(" 146853268"));
    }

    // A loaded value of 20 digits and a written-back one keep every digit when the focus
    // passes through their fields; a typed value keeps the nine-digit limit.
    void fokusLaesstExakteWerte() {
        const QStringList knuth{"6364136223846793005", "1442695040888963407",
                                "18446744073709551616", "11960119808228829710"};
        dateiLaden(knuth);
        for (int k = 0; k < 5; ++k) {
            hineinUndHinaus(QStringLiteral("Text1_%1").arg(k));
        }
        QCOMPARE(generatorTexte(), knuth);
        klick("Command4");
        const QString zurueck = feld("Text1_3")->text();
        QCOMPARE(zurueck, QStringLiteral(" 15490212636682683044")); // x(9)
        hineinUndHinaus(QStringLiteral("Text1_3"));
        QCOMPARE(feld("Text1_3")->text(), zurueck.trimmed());
        // Typing over M: ten digits get the specified message and limit; a, b and the start
        // stay exact (M is 100000 or more, so nothing is reduced).
        dialoge->meldungenErlaubt = true;
        tippenUndVerlassen(QStringLiteral("Text1_2"), QStringLiteral("4294967296"));
        QCOMPARE(dialoge->meldungen.size(), std::size_t{1});
        QCOMPARE(dialoge->meldungen[0].text, QStringLiteral("999999999 ist die Obergrenze!"));
        QCOMPARE(feld("Text1_2")->text(), QStringLiteral("999999999"));
        QCOMPARE(feld("Text1_0")->text(), knuth[0]);
        QCOMPARE(feld("Text1_3")->text(), zurueck.trimmed());
    }

    // Below M = 100000 the focus check reduces a, b and the start exactly, digits and all.
    void fokusReduziertExakt() {
        dateiLaden({"18446744073709551615", "12345678901234567891", "99991", "7"});
        hineinUndHinaus(QStringLiteral("Text1_2"));
        // 18446744073709551615 mod 99991 and 12345678901234567891 mod 99991.
        QCOMPARE(generatorTexte(), (QStringList{"61353", "78905", "99991", "7"}));
    }

    // The plot's triples inside a slab, counted with exact integers here: the share in
    // the corner and the period report agree with them.
    void graphikExakt() {
        dateiLaden({"6364136223846793005", "1442695040888963407", "18446744073709551616", "1"},
                   QStringLiteral("20000"));
        feld("txtGrenze_4")->setText(QStringLiteral("0.25"));
        feld("txtGrenze_5")->setText(QStringLiteral("0.5"));
        klick("Command2");
        klick("Command1");
        std::uint64_t x = 0;
        const int treffer = knuthTreffer(20000, x);
        QVERIFY(treffer > 4000);
        const auto prozent = static_cast<float>(100.0 * (treffer / 20002.0));
        QCOMPARE(fenster->formState().trefferProzent, prozent);
        QCOMPARE(fenster->formState().x.typ(), ZahlTyp::Exakt);
        QCOMPARE(fenster->formState().x.ganz(), x);
        QCOMPARE(feld("Text1_3")->text(), QLatin1Char(' ') + QString::number(x));
        // The list of the plot shows the first values with every digit.
        QVERIFY(liste().startsWith(zeilen({"7806831264735756412", "9396908728118811419"})));
    }

    // The cube takes the same exact triples as the plot would.
    void wuerfelExakt() {
        dateiLaden({"6364136223846793005", "1442695040888963407", "18446744073709551616", "1"},
                   QStringLiteral("20000"));
        feld("txtGrenze_4")->setText(QStringLiteral("0.25"));
        feld("txtGrenze_5")->setText(QStringLiteral("0.5"));
        fenster->findChild<QAction*>(QStringLiteral("cmdWuerfel"))->trigger();
        auto* wuerfel = fenster->findChild<WuerfelFenster*>();
        QVERIFY(wuerfel);
        std::uint64_t letzter = 0;
        QCOMPARE(static_cast<int>(wuerfel->ansicht().punkte().size()),
                 knuthTreffer(20000, letzter));
    }

    // A subnormal limit text gives one range to every command that reads it: the plot,
    // the list after it, and the cube.
    void seltsameGrenzeUeberallGleich() {
        dateiLaden({"3", "7", "23", "1"}, QStringLiteral("10"));
        feld("txtGrenze_1")->setText(QStringLiteral("1e-320"));
        klick("Command1");
        QCOMPARE(fenster->formState().grenze1.wert(), 0.1);
        QCOMPARE(feld("txtGrenze_1")->text(), QStringLiteral(" .1"));
        fenster->findChild<QAction*>(QStringLiteral("cmdWuerfel"))->trigger();
        auto* wuerfel = fenster->findChild<WuerfelFenster*>();
        QVERIFY(wuerfel);
        const std::size_t wuerfelPunkte = wuerfel->ansicht().punkte().size();
        feld("txtGrenze_1")->setText(QStringLiteral("1e-320"));
        klick("Command4");
        QCOMPARE(fenster->formState().grenze1.wert(), 0.1);
        // The cube reads the text as the runs do: the same points as from ".1".
        feld("txtGrenze_1")->setText(QStringLiteral("1e-320"));
        wuerfel->close();
        fenster->findChild<QAction*>(QStringLiteral("cmdWuerfel"))->trigger();
        wuerfel = fenster->findChild<WuerfelFenster*>();
        QVERIFY(wuerfel);
        QCOMPARE(wuerfel->ansicht().punkte().size(), wuerfelPunkte);
    }
};

QTEST_MAIN(ExaktTest)
#include "exakt_test.moc"
