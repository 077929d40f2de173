// The graphics command against the plain double loop, for many random generators,
// limits, start values and counts in one window, run after run: the board (pixel for
// pixel, label included), the list, the period report, the start text and the values
// the run leaves behind (value and number type) must be the same.
#include "FensterFixture.h"
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "bildausgabe/TafelDruckbild.h"
#include "boards/Tafel.h"
#include "generator/Generator.h"
#include "oberflaeche/Texte.h"
#include "settings/ZahlText.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

using namespace tyvarin;

namespace {

const QString crlf = QStringLiteral("\r\n");

// Enough digits that the text reads back as the same double.
QString genau(double v) {
    return QString::number(v, 'g', 17);
}

bool gleich(Zahl a, Zahl b) {
    return a.typ() == b.typ() &&
           std::bit_cast<std::uint64_t>(a.wert()) == std::bit_cast<std::uint64_t>(b.wert());
}

QString beschreibe(Zahl z) {
    return QStringLiteral("%1 (Typ %2)").arg(genau(z.wert())).arg(static_cast<int>(z.typ()));
}

// The texts of one run's settings fields.
struct Fall {
    QString a, b, M, start, n;
    QStringList grenzen; // txtGrenze(0..5)
    int punktStaerke = 1;
    bool spur = false;

    QString text() const {
        return QStringLiteral("a=%1 b=%2 M=%3 start=%4 n=%5 grenzen=%6 punkt=%7 spur=%8")
            .arg(a, b, M, start, n, grenzen.join(QLatin1Char(' ')))
            .arg(punktStaerke)
            .arg(spur);
    }
};

class Zufall {
public:
    explicit Zufall(std::uint64_t saat) : gen_(saat) {}

    double gleich01() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
    std::int64_t ganz(std::int64_t von, std::int64_t bis) {
        return std::uniform_int_distribution<std::int64_t>(von, bis)(gen_);
    }
    bool wahr(double anteil) { return gleich01() < anteil; }

    Fall fall(int nummer) {
        Fall f;
        double M = 0;
        double a = 0;
        double b = 0;
        const int art = static_cast<int>(ganz(0, 9));
        if (art <= 3) { // small moduli: short periods, the period text fills up
            M = static_cast<double>(ganz(2, 2000));
            a = static_cast<double>(ganz(0, static_cast<std::int64_t>(M)));
            b = static_cast<double>(ganz(0, static_cast<std::int64_t>(M)));
        } else if (art <= 5) { // powers of two and large moduli, exact
            M = wahr(0.5) ? std::ldexp(1.0, static_cast<int>(ganz(1, 40)))
                          : static_cast<double>(ganz(2, std::int64_t{1} << 40));
            const double aMax = std::min(M, std::floor(9007199254740991.0 / M));
            a = static_cast<double>(ganz(0, static_cast<std::int64_t>(aMax)));
            b = static_cast<double>(ganz(0, static_cast<std::int64_t>(M)));
        } else if (art <= 7) { // a*(M-1) + b at 2^53, one side or the other
            M = static_cast<double>(ganz(1000, 999999999));
            a = std::floor(9007199254740992.0 / (M - 1)) + static_cast<double>(ganz(-1, 1));
            b = static_cast<double>(ganz(0, 3));
        } else if (art == 8) { // not exact: large products rounded
            M = static_cast<double>(ganz(2, 999999999));
            a = static_cast<double>(ganz(1, 999999999));
            b = static_cast<double>(ganz(0, 999999999));
        } else { // fractions, only from loaded files
            M = static_cast<double>(ganz(2, 100000)) + (wahr(0.5) ? 0.5 : 0.0);
            a = static_cast<double>(ganz(0, 1000)) + (wahr(0.5) ? 0.25 : 0.0);
            b = static_cast<double>(ganz(0, 1000)) + (wahr(0.5) ? 0.75 : 0.0);
        }
        f.a = genau(a);
        f.b = genau(b);
        f.M = genau(M);

        // The start: mostly a value of the sequence's range, else beyond it.
        const int startArt = static_cast<int>(ganz(0, 9));
        const auto mGanz = static_cast<std::int64_t>(std::min(M, 9007199254740991.0));
        double start = static_cast<double>(ganz(0, mGanz - 1));
        if (startArt == 7) {
            start = M + static_cast<double>(ganz(0, 1000000));
        } else if (startArt == 8) {
            start = -static_cast<double>(ganz(1, mGanz * 2));
        } else if (startArt == 9) {
            start += 0.5;
        }
        f.start = genau(start);

        // Counts: mostly small, a few past the clock interval, very few up to the largest.
        if (nummer % 500 == 7) {
            f.n = QString::number(ganz(100000, 1000000));
        } else if (nummer % 50 == 3) {
            f.n = QString::number(ganz(10000, 140000));
        } else if (nummer % 100 == 11) {
            f.n = QString::number(ganz(-3, -1));
        } else {
            f.n = QString::number(
                static_cast<std::int64_t>(std::exp(gleich01() * std::log(10001.0))) - 1);
        }

        for (int achse = 0; achse < 3; ++achse) {
            const int grenzArt = static_cast<int>(ganz(0, 3));
            if (grenzArt == 0) {
                f.grenzen << QStringLiteral("0") << QStringLiteral("1");
            } else if (grenzArt == 1) { // thin slab
                const double unten = gleich01() * 0.9;
                f.grenzen << genau(unten) << genau(unten + 0.01 + 0.02 * gleich01());
            } else if (grenzArt == 2) { // limits that are values over M: limit*M on a value
                const double u = static_cast<double>(ganz(0, mGanz / 2));
                const double o = static_cast<double>(ganz(mGanz / 2, mGanz));
                f.grenzen << genau(u / M) << genau(o / M);
            } else {
                const double unten = gleich01();
                f.grenzen << genau(unten) << genau(unten + (1.0 - unten) * gleich01());
            }
        }
        f.punktStaerke = static_cast<int>(ganz(1, 3));
        f.spur = wahr(0.3);
        return f;
    }

private:
    std::mt19937_64 gen_;
};

__extension__ using U128 = unsigned __int128;

bool ganzNichtNegativ(double v) {
    return v >= 0.0 && v == std::floor(v) && v <= 0x1p64;
}

// A whole value against a double limit, exactly: long double holds both.
bool imBereich(std::uint64_t v, double unten, double oben) {
    const auto w = static_cast<long double>(v);
    return static_cast<long double>(unten) <= w && w <= static_cast<long double>(oben);
}

// What a run leaves behind, as the plain loop computes it.
struct Erwartung {
    QString liste;
    QString periode;
    Zahl x, xVor1, xVor2, spurX, spurY, spurZ, i;
    float prozent = 0.0f;
};

} // namespace

class GraphikEigenschaftTest : public QObject, protected test::FensterFixture {
    Q_OBJECT

private:
    Tafel& tafel() { return *ctl<Tafel>(QStringLiteral("picQuadrat_0")); }

    void einstellen(const Fall& f) {
        feld("Text1_0")->setText(f.a);
        feld("Text1_1")->setText(f.b);
        feld("Text1_2")->setText(f.M);
        feld("Text1_3")->setText(f.start);
        feld("txtN")->setText(f.n);
        for (int k = 0; k < 6; ++k) {
            feld(QStringLiteral("txtGrenze_%1").arg(k))->setText(f.grenzen[k]);
        }
        ctl<QRadioButton>(QStringLiteral("Option2_%1").arg(f.punktStaerke - 1))->setChecked(true);
        ctl<QCheckBox>("Check1")->setChecked(f.spur);
    }

    // The graphics command's linear loop, one iteration after the other in double
    // arithmetic, on a board of the same size, font and pen width as the window's.
    Erwartung schlichteSchleife(const FormState& vorher, const FormState& s, double startWert,
                                bool spur, Tafel& vergleich) {
        const double a = s.a.wert();
        const double b = s.b.wert();
        const double M = s.M.wert();
        const double xU = (s.grenze0 * s.M).wert();
        const double xO = (s.grenze1 * s.M).wert();
        const double yU = (s.grenze2 * s.M).wert();
        const double yO = (Zahl::doppelt(s.grenze3) * s.M).wert();
        const double zU = (s.grenze4 * s.M).wert();
        const double zO = (s.grenze5 * s.M).wert();
        const double bezug = periodenRest(a * startWert + b, M);
        // Through a volatile: the rounding to single must happen whatever the optimiser does.
        const auto m = [M](Zahl z) {
            const volatile float koordinate = static_cast<float>(z.wert() / M);
            return koordinate;
        };

        // A whole generator with a whole start steps in exact integer arithmetic, also where
        // the double step rounds; its values are exact ones.
        if (ganzNichtNegativ(a) && ganzNichtNegativ(b) && ganzNichtNegativ(M) &&
            ganzNichtNegativ(startWert)) {
            return ganzeSchleife(vorher, s, startWert, spur, vergleich);
        }
        Erwartung e;
        e.x = Zahl::doppelt(startWert);
        e.xVor1 = vorher.xVor1;
        e.xVor2 = vorher.xVor2;
        e.spurX = vorher.spurX;
        e.spurY = vorher.spurY;
        e.spurZ = vorher.spurZ;
        std::int32_t treffer = 0;
        const double iBis = s.n.wert() + 3;
        double i = 1;
        for (; i <= iBis; ++i) {
            e.xVor2 = e.xVor1;
            e.xVor1 = e.x;
            e.x = Zahl::doppelt(linearerSchritt(a, b, M, e.xVor1.wert()));
            if (e.periode.size() < 100 && i > 1 && periodenRest(e.x.wert(), M) == bezug) {
                e.periode += zahlText(Zahl::doppelt(i - 1)) + crlf;
                if (e.periode.size() >= 100) {
                    e.periode += QStringLiteral("usw.");
                }
            }
            if (i < 100) {
                e.liste += zahlText(e.x) + crlf;
            }
            const double x = e.x.wert();
            const double v1 = e.xVor1.wert();
            const double v2 = e.xVor2.wert();
            if (i >= 2 && zU <= x && x <= zO && xU <= v2 && v2 <= xO && yU <= v1 && v1 <= yO) {
                vergleich.punkt(m(e.xVor2), m(e.xVor1));
                ++treffer;
                if (spur && i > 2) {
                    vergleich.linie(m(e.spurX), m(e.spurY), m(e.xVor2), m(e.xVor1));
                    vergleich.linie(m(e.spurY), m(e.spurZ), m(e.xVor1), m(e.x));
                }
                e.spurX = e.xVor2;
                e.spurY = e.xVor1;
                e.spurZ = e.x;
            }
        }
        e.i = Zahl::doppelt(i);
        const Koordinaten k = vergleich.koordinaten();
        vergleich.rechteckFuellen(k.links, k.oben, k.links + k.breite / 4.0f,
                                  k.oben + k.hoehe / 15.0f, Qt::white);
        vergleich.setTextPosition(k.links, k.oben);
        const double getestet = s.n.wert() + 2;
        e.prozent = getestet == 0 ? 0.0f : static_cast<float>(100.0 * (treffer / getestet));
        vergleich.drucke({Zahl::einfach(e.prozent), QStringLiteral("%")}, Zeilenende::ja);
        return e;
    }

    // The same loop on exact integers, with the remainder of the 128-bit division.
    Erwartung ganzeSchleife(const FormState& vorher, const FormState& s, double startWert,
                            bool spur, Tafel& vergleich) {
        const double M = s.M.wert();
        const auto a = static_cast<U128>(s.a.wert());
        const auto b = static_cast<U128>(s.b.wert());
        const auto m = static_cast<U128>(M);
        const double xU = (s.grenze0 * s.M).wert();
        const double xO = (s.grenze1 * s.M).wert();
        const double yU = (s.grenze2 * s.M).wert();
        const double yO = (Zahl::doppelt(s.grenze3) * s.M).wert();
        const double zU = (s.grenze4 * s.M).wert();
        const double zO = (s.grenze5 * s.M).wert();
        const auto start = static_cast<U128>(startWert);
        const auto bezug = static_cast<std::uint64_t>((a * (start % m) + b) % m);
        const auto koordinate = [M](double v) {
            const volatile float k = static_cast<float>(v / M);
            return k;
        };
        Erwartung e;
        e.xVor1 = vorher.xVor1;
        e.xVor2 = vorher.xVor2;
        e.spurX = vorher.spurX;
        e.spurY = vorher.spurY;
        e.spurZ = vorher.spurZ;
        // The start stands as a double (whole below 2^53 here); the values as exact ones.
        e.x = Zahl::doppelt(startWert);
        const auto ganz = [](Zahl z) {
            return z.typ() == ZahlTyp::Exakt ? z.ganz() : static_cast<std::uint64_t>(z.wert());
        };
        std::int32_t treffer = 0;
        const double iBis = s.n.wert() + 3;
        double i = 1;
        for (; i <= iBis; ++i) {
            e.xVor2 = e.xVor1;
            e.xVor1 = e.x;
            const U128 vor = i == 1 ? start % m : U128{ganz(e.xVor1)};
            e.x = Zahl::exakt(static_cast<std::uint64_t>((a * vor + b) % m));
            if (e.periode.size() < 100 && i > 1 && e.x.ganz() == bezug) {
                e.periode += zahlText(Zahl::doppelt(i - 1)) + crlf;
                if (e.periode.size() >= 100) {
                    e.periode += QStringLiteral("usw.");
                }
            }
            if (i < 100) {
                e.liste += zahlText(e.x) + crlf;
            }
            if (i >= 2 && imBereich(e.x.ganz(), zU, zO) && imBereich(ganz(e.xVor2), xU, xO) &&
                imBereich(ganz(e.xVor1), yU, yO)) {
                vergleich.punkt(koordinate(e.xVor2.wert()), koordinate(e.xVor1.wert()));
                ++treffer;
                if (spur && i > 2) {
                    vergleich.linie(koordinate(e.spurX.wert()), koordinate(e.spurY.wert()),
                                    koordinate(e.xVor2.wert()), koordinate(e.xVor1.wert()));
                    vergleich.linie(koordinate(e.spurY.wert()), koordinate(e.spurZ.wert()),
                                    koordinate(e.xVor1.wert()), koordinate(e.x.wert()));
                }
                // The trace keeps its triple as doubles: only the board uses it.
                e.spurX = Zahl::doppelt(e.xVor2.wert());
                e.spurY = Zahl::doppelt(e.xVor1.wert());
                e.spurZ = Zahl::doppelt(e.x.wert());
            }
        }
        e.i = Zahl::doppelt(i);
        const Koordinaten k = vergleich.koordinaten();
        vergleich.rechteckFuellen(k.links, k.oben, k.links + k.breite / 4.0f,
                                  k.oben + k.hoehe / 15.0f, Qt::white);
        vergleich.setTextPosition(k.links, k.oben);
        const double getestet = s.n.wert() + 2;
        e.prozent = getestet == 0 ? 0.0f : static_cast<float>(100.0 * (treffer / getestet));
        vergleich.drucke({Zahl::einfach(e.prozent), QStringLiteral("%")}, Zeilenende::ja);
        return e;
    }

    // One run in the window and in the plain loop; an empty text when they agree.
    QString vergleiche(const Fall& f, Tafel& vergleich, bool neuZeichnen) {
        fenster->Command2_Click();
        einstellen(f);
        const FormState vorher = fenster->formState();
        fenster->Command1_Click();
        const FormState& s = fenster->formState();

        Tafel& t = tafel();
        vergleich.resize(t.size());
        vergleich.loeschen();
        vergleich.setKoordinaten(
            static_cast<float>(s.grenze0.wert()), static_cast<float>(s.grenze2.wert()),
            static_cast<float>(s.grenze1.wert()), static_cast<float>(s.grenze3));
        vergleich.setStiftbreite(t.stiftbreite());
        const Erwartung e = schlichteSchleife(vorher, s, ZahlLesen(f.start.toStdString()),
                                              ctl<QCheckBox>("Check1")->isChecked(), vergleich);

        if (t.bild() != vergleich.bild()) {
            return QStringLiteral("Bild");
        }
        if (neuZeichnen) {
            // The run drawn again from the board's record, as a saved picture draws it.
            const TafelAufzeichnung a = t.aufzeichnung();
            if (tafelNeuGezeichnet(a, t.bild().size(), a.dpi) != t.bild()) {
                return QStringLiteral("neu gezeichnet");
            }
        }
        if (ctl<Mehrzeilenfeld>("txtListe")->text() != e.liste) {
            return QStringLiteral("Liste");
        }
        if (ctl<Mehrzeilenfeld>("txtPeriode")->text() != e.periode) {
            return QStringLiteral("Periode: ") + ctl<Mehrzeilenfeld>("txtPeriode")->text() +
                   QStringLiteral(" statt ") + e.periode;
        }
        if (feld("Text1_3")->text() != zahlText(e.x)) {
            return QStringLiteral("Startwert ") + feld("Text1_3")->text();
        }
        if (s.trefferProzent != e.prozent) {
            return QStringLiteral("Prozent %1 statt %2").arg(s.trefferProzent).arg(e.prozent);
        }
        const std::pair<const char*, std::pair<Zahl, Zahl>> werte[] = {
            {"x", {s.x, e.x}},
            {"xVor1", {s.xVor1, e.xVor1}},
            {"xVor2", {s.xVor2, e.xVor2}},
            {"spurX", {s.spurX, e.spurX}},
            {"spurY", {s.spurY, e.spurY}},
            {"spurZ", {s.spurZ, e.spurZ}},
            {"i", {s.i, e.i}}};
        for (const auto& [name, paar] : werte) {
            if (!gleich(paar.first, paar.second)) {
                return QStringLiteral("%1: %2 statt %3")
                    .arg(QLatin1String(name), beschreibe(paar.first), beschreibe(paar.second));
            }
        }
        return {};
    }

private slots:
    void initTestCase() {
        QVERIFY(fensterOeffnen());
        // Counts above 100,000 with point size 2 or 3 bring the notice; it is acknowledged.
        dialoge->meldungenErlaubt = true;
        // Hidden, the yields of 10,000 runs do not repaint the whole window each time; the
        // board keeps its size and its picture, which is what is compared.
        fenster->hide();
    }
    void cleanupTestCase() { fensterSchliessen(); }

    void gleichtDerSchlichtenSchleife() {
        Tafel vergleich;
        vergleich.setFont(tafel().font());
        Zufall zufall(20261213);
        for (int nummer = 0; nummer < 10000; ++nummer) {
            const Fall f = zufall.fall(nummer);
            // Every tenth case is also drawn anew: the redraw runs the same loop again.
            const QString abweichung = vergleiche(f, vergleich, nummer % 10 == 0);
            QVERIFY2(abweichung.isEmpty(),
                     qPrintable(
                         QStringLiteral("Fall %1 (%2): %3").arg(nummer).arg(f.text(), abweichung)));
        }
    }
};

QTEST_MAIN(GraphikEigenschaftTest)
#include "graphik_eigenschaft_test.moc"
