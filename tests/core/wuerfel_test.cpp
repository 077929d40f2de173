#include "generator/Generator.h"
#include "wuerfel/Drehung.h"
#include "wuerfel/Projektion.h"
#include "wuerfel/Punktmaler.h"
#include "wuerfel/Tripel.h"
#include "wuerfel/WuerfelEbenen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace tyvarin;

namespace {

constexpr double pi = std::numbers::pi;

void erwarteNahe(Vektor3 ist, Vektor3 soll, double toleranz = 1e-12) {
    EXPECT_NEAR(ist.x, soll.x, toleranz);
    EXPECT_NEAR(ist.y, soll.y, toleranz);
    EXPECT_NEAR(ist.z, soll.z, toleranz);
}

// Orientations from no particular side, and the start view.
std::vector<Quaternion> orientierungen() {
    std::vector<Quaternion> liste{Quaternion{}};
    std::mt19937_64 zufall(13);
    std::normal_distribution<double> normal;
    for (int k = 0; k < 20; ++k) {
        liste.push_back(
            normiert(Quaternion{normal(zufall), normal(zufall), normal(zufall), normal(zufall)}));
    }
    // c already upright, and c lying exactly in the screen's plane at right angles.
    liste.push_back(kuerzesteDrehung({9, -6, 1}, {0, 1, 0}));
    liste.push_back(kuerzesteDrehung({9, -6, 1}, {1, 0, 0}));
    return liste;
}

TEST(Drehung, kuerzesteDrehungFuehrtRichtungUeber) {
    const std::vector<std::pair<Vektor3, Vektor3>> faelle{
        {{1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0.6, 0, -0.8}},
        {{3, 4, 0}, {3, 4, 0}},  {{1, 2, 3}, {-1, -2, -3}}, // opposite: half a turn
        {{1, 0, 0}, {-1, 0, 0}}, {{0, 0, 2}, {1e-9, 0, -1}}};
    for (const auto& [von, nach] : faelle) {
        const Quaternion q = kuerzesteDrehung(von, nach);
        erwarteNahe(drehen(q, normiert(von)), normiert(nach), 1e-9);
        // The smallest turn is as large as the angle between the two directions.
        const double winkel =
            std::acos(std::clamp(skalarprodukt(normiert(von), normiert(nach)), -1.0, 1.0));
        EXPECT_NEAR(drehwinkel(Quaternion{}, q), winkel, 1e-6);
    }
}

TEST(Drehung, matrixUndQuaternionDrehenGleich) {
    const Quaternion q = drehungUmAchse({0, 0, 1}, pi / 2);
    // Counterclockwise about z seen from its tip: x goes to y.
    erwarteNahe(drehen(q, {1, 0, 0}), {0, 1, 0});
    const Quaternion zwei = drehungUmAchse({1, 0, 0}, 0.3) * q;
    erwarteNahe(drehen(zwei, {0.2, -0.7, 1.1}),
                drehen(drehungUmAchse({1, 0, 0}, 0.3), drehen(q, {0.2, -0.7, 1.1})));
}

TEST(Drehung, slerpLaeuftGleichmaessigAufDemKuerzerenBogen) {
    const Quaternion von = drehungUmAchse({1, 1, 0}, 0.4);
    const Quaternion nach = drehungUmAchse({0, 1, 2}, 2.0) * von;
    // The same rotation with the opposite sign must not take the long way round.
    const Quaternion nachNegativ{-nach.w, -nach.x, -nach.y, -nach.z};
    for (const Quaternion ziel : {nach, nachNegativ}) {
        EXPECT_NEAR(drehwinkel(slerp(von, ziel, 0.0), von), 0.0, 1e-7);
        EXPECT_NEAR(drehwinkel(slerp(von, ziel, 1.0), nach), 0.0, 1e-7);
        for (const double t : {0.25, 0.5, 0.9}) {
            EXPECT_NEAR(drehwinkel(von, slerp(von, ziel, t)), 2.0 * t, 1e-9);
        }
    }
    // Nearly equal orientations: no division by a vanishing sine.
    const Quaternion fast = drehungUmAchse({0, 0, 1}, 1e-9) * von;
    EXPECT_NEAR(drehwinkel(slerp(von, fast, 0.5), von), 0.5e-9, 1e-9);
}

TEST(Drehung, arcballFuehrtDenPunktUnterDemZeiger) {
    const double mx = 400, my = 300, r = 200;
    struct Zug {
        double x0, y0, x1, y1;
    };
    for (const Zug z : {Zug{400, 300, 480, 300}, Zug{350, 250, 420, 380}, Zug{400, 300, 400, 120},
                        Zug{100, 300, 400, 600}}) {
        const Vektor3 start = arcballPunkt(z.x0, z.y0, mx, my, r);
        const Vektor3 ende = arcballPunkt(z.x1, z.y1, mx, my, r);
        EXPECT_NEAR(laenge(start), 1.0, 1e-12);
        EXPECT_LE(start.z, 0.0) << "the front half faces the viewer";
        erwarteNahe(drehen(arcballDrehung(start, ende), start), ende, 1e-9);
    }
    // Dragging to the right turns the front of the cube to the right.
    const Quaternion rechts =
        arcballDrehung(arcballPunkt(400, 300, mx, my, r), arcballPunkt(450, 300, mx, my, r));
    EXPECT_GT(drehen(rechts, {0, 0, -1}).x, 0.2);
}

TEST(Drehung, ebenenStehenWaagerechtNachKleinsterDrehung) {
    const std::vector<Vektor3> vektoren{{9, -6, 1}, {1, 0, 0}, {0, 0, 1}, {-3, 5, 7}, {0, 1, 0}};
    for (const Vektor3 c : vektoren) {
        for (const Quaternion aktuell : orientierungen()) {
            const Quaternion ziel = drehungZuEbenen(aktuell, c);
            // c stands vertically on the screen: no share in x (planes horizontal) and
            // none in depth (planes edge-on).
            const Vektor3 gesehen = drehen(ziel, normiert(c));
            EXPECT_NEAR(gesehen.x, 0.0, 1e-9);
            EXPECT_NEAR(gesehen.z, 0.0, 1e-9);
            EXPECT_NEAR(std::abs(gesehen.y), 1.0, 1e-9);
            // No larger turn than needed: the angle between c as seen now and the
            // nearer end of the vertical axis.
            const Vektor3 jetzt = drehen(aktuell, normiert(c));
            const double noetig = std::acos(std::min(1.0, std::abs(jetzt.y)));
            EXPECT_NEAR(drehwinkel(aktuell, ziel), noetig, 1e-6);
        }
    }
    const Quaternion q = drehungUmAchse({1, 2, 3}, 1.0);
    EXPECT_NEAR(drehwinkel(drehungZuEbenen(q, {0, 0, 0}), q), 0.0, 1e-12);
}

TEST(Projektion, startansichtIstDieDerTafel) {
    const Projektion p(Ansicht{Quaternion{}, 1.0, 800, 600});
    const Bildpunkt mitte = p.abbilden({0.5, 0.5, 0.5});
    EXPECT_DOUBLE_EQ(mitte.x, 400);
    EXPECT_DOUBLE_EQ(mitte.y, 300);
    EXPECT_DOUBLE_EQ(mitte.tiefe, 0);
    const Bildpunkt ursprung = p.abbilden({0, 0, 0});
    const Bildpunkt x = p.abbilden({1, 0, 0});
    const Bildpunkt y = p.abbilden({0, 1, 0});
    const Bildpunkt z = p.abbilden({0, 0, 1});
    EXPECT_NEAR(x.x - ursprung.x, p.massstab(), 1e-9) << "x to the right";
    EXPECT_NEAR(x.y, ursprung.y, 1e-9);
    EXPECT_NEAR(y.y - ursprung.y, p.massstab(), 1e-9) << "y downwards";
    EXPECT_NEAR(z.x, ursprung.x, 1e-9) << "z straight away from the viewer";
    EXPECT_NEAR(z.y, ursprung.y, 1e-9);
    EXPECT_LT(ursprung.tiefe, z.tiefe);
    // With the space diagonal pointing away, its ends are the nearest and the
    // farthest points that the cube can have.
    const Projektion diagonal(Ansicht{kuerzesteDrehung({1, 1, 1}, {0, 0, 1}), 1.0, 800, 600});
    EXPECT_NEAR(diagonal.abbilden({1, 1, 1}).tiefe, 1.0, 1e-12);
    EXPECT_NEAR(diagonal.abbilden({0, 0, 0}).tiefe, -1.0, 1e-12);
}

TEST(Projektion, zoomSkaliertUmDieMitteUndDerWuerfelPasstInsBild) {
    for (const Quaternion q : orientierungen()) {
        const Projektion eins(Ansicht{q, 1.0, 500, 400});
        const Projektion zwei(Ansicht{q, 2.0, 500, 400});
        for (int e = 0; e < 8; ++e) {
            const Bildpunkt a = eins.abbilden(wuerfelEcke(e));
            const Bildpunkt b = zwei.abbilden(wuerfelEcke(e));
            // Orthographic: zoom scales about the centre, the depth stays.
            EXPECT_NEAR(b.x - 250, 2 * (a.x - 250), 1e-9);
            EXPECT_NEAR(b.y - 200, 2 * (a.y - 200), 1e-9);
            EXPECT_NEAR(a.tiefe, b.tiefe, 1e-12);
            EXPECT_TRUE(a.x >= 0 && a.x < 500 && a.y >= 0 && a.y < 400) << "corner " << e;
        }
    }
}

// The RANDU triples of the whole cube: x(k+2) = 6 x(k+1) - 9 x(k) (mod 2^31), so
// all of them lie on 15 planes 9x - 6y + z = k.
GraphikLauf lcg(double a, double b, double M, double start) {
    GraphikLauf e;
    e.a = a;
    e.b = b;
    e.M = M;
    e.startwert = start;
    return e;
}

GraphikLauf randuEinstellungen() {
    GraphikLauf e = lcg(65539, 0, 2147483648.0, 1);
    e.n = 100000;
    return e;
}

const Tripel& randu() {
    static const Tripel t = tripelErzeugen(randuEinstellungen());
    return t;
}

// Screen heights that lie closer together than `luecke` pixels form one group.
std::vector<std::pair<double, double>> hoehenGruppen(std::vector<double> hoehen, double luecke) {
    std::sort(hoehen.begin(), hoehen.end());
    std::vector<std::pair<double, double>> gruppen;
    for (const double h : hoehen) {
        if (gruppen.empty() || h - gruppen.back().second > luecke) {
            gruppen.push_back({h, h});
        } else {
            gruppen.back().second = h;
        }
    }
    return gruppen;
}

TEST(Ebenen, randuZerfaelltNachDerDrehungInFuenfzehnWaagerechteLinien) {
    const Tripel& t = randu();
    ASSERT_EQ(t.punkte.size(), 100002U);
    const WuerfelEbenen ebenen = wuerfelEbenen(randuEinstellungen());
    ASSERT_TRUE(ebenen.c);
    std::vector<Quaternion> auswahl = orientierungen();
    auswahl.erase(auswahl.begin() + 1, auswahl.end() - 6); // a few suffice here
    for (const Quaternion aktuell : auswahl) {
        const Projektion p(Ansicht{drehungZuEbenen(aktuell, *ebenen.c), 1.0, 800, 800});
        std::vector<double> hoehen;
        for (std::size_t k = 0; k < t.punkte.size(); ++k) {
            hoehen.push_back(p.abbilden({t.punkte.x[k], t.punkte.y[k], t.punkte.z[k]}).y);
        }
        // The planes lie 1/sqrt(118) of the cube apart, about 37 pixels here; the
        // single-precision points scatter by far less than a pixel.
        const auto gruppen = hoehenGruppen(hoehen, 5.0);
        ASSERT_EQ(gruppen.size(), 15U);
        for (const auto& [unten, oben] : gruppen) {
            EXPECT_LT(oben - unten, 0.5);
        }
    }
}

TEST(Ebenen, textUndRichtungJeNachGenerator) {
    const WuerfelEbenen randu = wuerfelEbenen(randuEinstellungen());
    ASSERT_TRUE(randu.c);
    erwarteNahe(*randu.c, {9, -6, 1}, 0);
    EXPECT_EQ(randu.text, "c = (9, -6, 1): 15 Ebenen schneiden den Würfel, Abstand .09206");

    GraphikLauf internEinstellungen = randuEinstellungen();
    internEinstellungen.linear = false;
    const WuerfelEbenen intern = wuerfelEbenen(internEinstellungen);
    EXPECT_FALSE(intern.c);
    EXPECT_EQ(intern.text, "nur für den linearen Generator");

    // Parameters the lattice cannot take: the reports' own line, and no turn.
    const WuerfelEbenen gebrochen = wuerfelEbenen(lcg(2.5, 0, 23, 1));
    EXPECT_FALSE(gebrochen.c);
    EXPECT_FALSE(gebrochen.text.empty());

    // A good generator: far too many planes to see, and the view turns anyway.
    const WuerfelEbenen dicht = wuerfelEbenen(lcg(48271, 0, 2147483647.0, 1));
    ASSERT_TRUE(dicht.c);
    EXPECT_NE(dicht.text.find("Ebenen schneiden den Würfel"), std::string::npos);
    EXPECT_NE(dicht.text.find("; so viele Ebenen sind im Bild nicht zu erkennen"),
              std::string::npos);
}

TEST(Tripel, wieDerGraphikbefehl) {
    // Start settings: 12 triples, the first (1, 10, 14)/23, the last (1, 10, 14)/23 again.
    GraphikLauf e;
    e.a = 3;
    e.b = 7;
    e.M = 23;
    e.startwert = 1;
    e.n = 10;
    const Tripel alle = tripelErzeugen(e);
    EXPECT_EQ(alle.getestet, 12);
    ASSERT_EQ(alle.punkte.size(), 12U);
    EXPECT_EQ(alle.punkte.x[0], 1.0f / 23);
    EXPECT_EQ(alle.punkte.y[0], 10.0f / 23);
    EXPECT_EQ(alle.punkte.z[0], 14.0f / 23);
    EXPECT_EQ(alle.punkte.x[11], 1.0f / 23);

    // A z slab 0 .. 0.5 keeps five of them.
    e.grenzen = {0, 1, 0, 1, 0, 0.5};
    const Tripel scheibe = tripelErzeugen(e);
    const std::vector<float> xErwartet{10, 3, 16, 20, 21};
    ASSERT_EQ(scheibe.punkte.size(), xErwartet.size());
    for (std::size_t k = 0; k < xErwartet.size(); ++k) {
        EXPECT_EQ(scheibe.punkte.x[k], xErwartet[k] / 23) << k;
        EXPECT_LE(scheibe.punkte.z[k], 0.5f);
    }
    e.grenzen = {0, 1, 0, 1, 0, 1};

    // Bounds are inclusive: with M = 32 the limit 0.75 is exactly the value 24.
    GraphikLauf genau = e;
    genau.a = 5;
    genau.b = 1;
    genau.M = 32;
    genau.grenzen = {0.75, 0.75, 0, 1, 0, 1};
    EXPECT_EQ(tripelErzeugen(genau).punkte.size(), 1U);

    // A start text of 2.5 stays unrounded, as in the graphics command.
    e.startwert = 2.5;
    EXPECT_EQ(tripelErzeugen(e).punkte.y[0], 14.5f / 23);

    // No triple at all for n = -2; at most 1,000,002 triples for a huge n.
    e.n = -2;
    EXPECT_EQ(tripelErzeugen(e).punkte.size(), 0U);
    e.n = 5e6;
    EXPECT_EQ(tripelErzeugen(e).getestet, 1000002);
}

TEST(Tripel, internerGeneratorWieGeseedet) {
    GraphikLauf e;
    e.linear = false;
    e.M = 23; // not used: the built-in values are already fractions
    e.n = 10;
    for (const double saat : {0.5, 4.0}) {
        e.startwert = saat;
        const Tripel t = tripelErzeugen(e);
        InternerGenerator g;
        g.Zuruecksetzen();
        g.Saeen(saat);
        const float r1 = g.NaechsteZahl();
        const float r2 = g.NaechsteZahl();
        ASSERT_EQ(t.punkte.size(), 12U);
        EXPECT_EQ(t.punkte.x[0], saat > 1 ? 0.25f : 0.5f);
        EXPECT_EQ(t.punkte.y[0], r1);
        EXPECT_EQ(t.punkte.z[0], r2);
    }
}

class PunktmalerTest : public testing::Test {
protected:
    static constexpr int breite = 40;
    static constexpr int hoehe = 30;
    std::vector<std::uint32_t> pixel = std::vector<std::uint32_t>(breite * hoehe, 0);
    Pixelbild ziel{pixel.data(), breite, hoehe, breite};
    Punktmaler maler;
    Projektion start{Ansicht{Quaternion{}, 1.0, breite, hoehe}};

    std::uint32_t bei(Vektor3 u) const {
        const Bildpunkt b = start.abbilden(u);
        return pixel[static_cast<std::size_t>(static_cast<int>(b.y) * breite +
                                              static_cast<int>(b.x))];
    }
    std::size_t gefaerbt() const {
        return static_cast<std::size_t>(
            std::count_if(pixel.begin(), pixel.end(),
                          [](std::uint32_t p) { return p != Punktmaler::hintergrund; }));
    }
};

TEST_F(PunktmalerTest, derVorderstePunktZeigtSichInJederReihenfolge) {
    Punktwolke wolke;
    wolke.hinzufuegen(0.3f, 0.6f, 0.9f); // far
    wolke.hinzufuegen(0.3f, 0.6f, 0.1f); // near, same pixel
    Punktwolke umgekehrt;
    umgekehrt.hinzufuegen(0.3f, 0.6f, 0.1f);
    umgekehrt.hinzufuegen(0.3f, 0.6f, 0.9f);
    for (const Punktwolke* w : {&wolke, &umgekehrt}) {
        maler.zeichnen(*w, start, 1, ziel);
        EXPECT_EQ(gefaerbt(), 1U);
        EXPECT_EQ(bei({0.3, 0.6, 0.1}), maler.farbe(start.abbilden({0.3, 0.6, 0.1}).tiefe));
    }
    // Near points are darker than far ones.
    const std::uint32_t nah = maler.farbe(-1);
    const std::uint32_t fern = maler.farbe(1);
    EXPECT_LT(nah & 0xFFU, fern & 0xFFU);
    EXPECT_LT((nah >> 16U) & 0xFFU, (fern >> 16U) & 0xFFU);
}

TEST_F(PunktmalerTest, punkteAusserhalbUndUngueltigeBleibenWeg) {
    Punktwolke wolke;
    wolke.hinzufuegen(0.5f, 0.5f, 0.5f);
    wolke.hinzufuegen(-5.0f, 0.5f, 0.5f);
    wolke.hinzufuegen(0.5f, 7.0f, 0.5f);
    wolke.hinzufuegen(std::nanf(""), 0.5f, 0.5f);
    wolke.hinzufuegen(0.5f, 0.5f, std::numeric_limits<float>::infinity());
    // Zoomed in far: the corners lie outside the view.
    wolke.hinzufuegen(1.0f, 1.0f, 1.0f);
    const Projektion nah(Ansicht{Quaternion{}, groessterZoom, breite, hoehe});
    maler.zeichnen(wolke, nah, 3, ziel);
    EXPECT_EQ(gefaerbt(), 9U) << "only the centre's 3 x 3 square";
    maler.zeichnen(wolke, start, 2, ziel);
    EXPECT_EQ(gefaerbt(), 8U) << "centre and far corner, 2 x 2 each";
}

} // namespace

namespace {

TEST(Punktmaler, raeumlichGeordnetGibtDasselbeBild) {
    Punktwolke geordnet = randu().punkte;
    raeumlichOrdnen(geordnet);
    ASSERT_EQ(geordnet.size(), randu().punkte.size());
    const Projektion p(Ansicht{drehungUmAchse({1, 2, 3}, 0.7), 1.3, 300, 200});
    std::vector<std::uint32_t> vorher(300 * 200);
    std::vector<std::uint32_t> nachher(300 * 200);
    Punktmaler maler;
    maler.zeichnen(randu().punkte, p, 1, Pixelbild{vorher.data(), 300, 200, 300});
    maler.zeichnen(geordnet, p, 1, Pixelbild{nachher.data(), 300, 200, 300});
    EXPECT_EQ(vorher, nachher);
    // Neighbours on the curve lie close together: far less apart than random pairs.
    double summe = 0;
    for (std::size_t k = 1; k < geordnet.size(); ++k) {
        summe += std::abs(geordnet.x[k] - geordnet.x[k - 1]);
    }
    EXPECT_LT(summe / static_cast<double>(geordnet.size()), 0.05);
}

} // namespace
