#include "bilder/BilderSteuerung.h"

#include "analyse/Berichte.h"
#include "bilder/BildText.h"
#include "bilder/Bitmuster.h"
#include "bilder/Zyklusgraph.h"
#include "boards/Tafel.h"
#include "generator/FeldLesen.h"
#include "generatorwahl/FamilienBeispiele.h"
#include "generatorwahl/GeneratorWahl.h"
#include "settings/ZahlText.h"

#include <QAction>
#include <QDialog>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tyvarin {

namespace {

// The free edge round a picture, in pixels.
constexpr double randPixel = 4.0;

const QColor wegFarbe(220, 0, 0);      // the way of the start value
const QColor baumFarbe(120, 120, 150); // edges of the trees
const QColor hellFarbe(Qt::white);     // a 0 bit

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A board in the coordinates of its own pixels, cleared, for a picture with text.
class Bildflaeche {
public:
    explicit Bildflaeche(Tafel& tafel) : tafel_(tafel), masse_(tafel.druckMasse()) {
        tafel_.setKoordinaten(0, 0, static_cast<float>(std::max(1, tafel.width())),
                              static_cast<float>(std::max(1, tafel.height())));
        tafel_.loeschen();
        stift_ = tafel_.stiftbreite();
        tafel_.setStiftbreite(1);
    }
    ~Bildflaeche() { tafel_.setStiftbreite(stift_); }
    Q_DISABLE_COPY_MOVE(Bildflaeche)

    double breite() const { return std::max(1, tafel_.width()); }
    double hoehe() const { return std::max(1, tafel_.height()); }
    double zeile() const { return masse_.height(); }
    double oberlaenge() const { return masse_.ascent(); }
    // The height of the digits above the base line.
    double ziffernHoehe() const {
        return -masse_.tightBoundingRect(QStringLiteral("0123456789")).top();
    }
    double textBreite(const std::string& s) const { return masse_.horizontalAdvance(text(s)); }

    // The line broken to the width of the board.
    std::vector<std::string> umbrechen(const std::string& zeile) const {
        return zeilenUmbrechen(
            zeile, [this](const std::string& s) { return textBreite(s); },
            breite() - 2 * randPixel);
    }
    // Prints the lines from y on at the left edge; y goes below them.
    void zeilenDrucken(const std::vector<std::string>& zeilen, double& y) {
        for (const std::string& z : zeilen) {
            tafel_.setTextPosition(randPixel, y);
            tafel_.drucke({text(z)}, Zeilenende::ja);
            y += zeile();
        }
    }
    // The headline of a picture and below it, where the fields needed a correction, the
    // sentence that names it.
    void kopfDrucken(const std::string& kopf, double& y) {
        zeilenDrucken(umbrechen(kopf), y);
        if (!hinweis_.empty()) {
            zeilenDrucken(umbrechen(hinweis_), y);
        }
    }
    void setHinweis(std::string hinweis) { hinweis_ = std::move(hinweis); }
    void textBei(const std::string& s, double x, double y) {
        tafel_.setTextPosition(x, y);
        tafel_.drucke({text(s)}, Zeilenende::ja);
    }
    // Fills the pixels x0 … x1, y0 … y1 (whole pixels, both ends included).
    void pixelFuellen(double x0, double y0, double x1, double y1, const QColor& farbe) {
        tafel_.rechteckFuellen(x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, farbe);
    }
    void linie(double x1, double y1, double x2, double y2, const QColor& farbe) {
        tafel_.linie(x1, y1, x2, y2, farbe);
    }
    Tafel& tafel() { return tafel_; }

private:
    Tafel& tafel_;
    QFontMetricsF masse_;
    int stift_ = 1;
    std::string hinweis_;
};

// ---- Bitmuster ----

// The bit numbers above the columns: as many as fit, bit 0 and the highest always.
void spaltenKoepfe(Bildflaeche& f, int bits, double links, double band, double y) {
    const double breitester = f.textBreite(std::to_string(bits - 1)) + 3;
    int jede = 1;
    while (jede * band < breitester && jede < bits) {
        jede *= 2;
    }
    const auto kopf = [&](int bit) {
        const std::string s = std::to_string(bit);
        const double mitte = links + (bits - 1 - bit + 0.5) * band;
        f.textBei(s, mitte - f.textBreite(s) / 2, y);
    };
    for (int bit = 0; bit < bits; bit += jede) {
        kopf(bit);
    }
    const int naechster = (bits - 1) / jede * jede;
    if (naechster != bits - 1 && (bits - 1 - naechster) * band >= breitester) {
        kopf(bits - 1);
    }
}

void bitmusterZeichnen(Bildflaeche& f, const std::string& kopfzeile,
                       const std::function<BitFolge(std::size_t)>& folge,
                       const std::string& fusszeile) {
    double y = randPixel;
    f.kopfDrucken("Bitmuster: " + kopfzeile, y);
    const double kopfY = y;
    const double oben = std::round(y + f.zeile());
    const std::vector<std::string> fuss = f.umbrechen(fusszeile);
    const double unten =
        std::round(f.hoehe() - randPixel - f.zeile() * static_cast<double>(fuss.size()));
    // One row per step: as many steps as the picture has rows of pixels.
    const auto schritte = static_cast<std::size_t>(std::max(1.0, unten - 2 - oben));
    const BitFolge bits = folge(schritte);
    const BitSpalten spalten = bitSpalten(f.breite(), bits.bits, randPixel);
    const double band = spalten.band;
    const double links = spalten.links;
    const double luecke = spalten.luecke;
    spaltenKoepfe(f, bits.bits, links, band, kopfY);
    f.pixelFuellen(links, oben, links + band * bits.bits - 1 - luecke,
                   oben + static_cast<double>(schritte) - 1, hellFarbe);
    const QColor dunkel = f.tafel().zeichenfarbe();
    for (int bit = 0; bit < bits.bits; ++bit) {
        const double x0 = spalten.anfang(bit, bits.bits);
        const double x1 = x0 + band - 1 - luecke;
        if (luecke > 0) {
            f.pixelFuellen(x1 + 1, oben, x1 + 1, oben + static_cast<double>(schritte) - 1,
                           f.tafel().hintergrundfarbe());
        }
        // A run of 1s from one step to the next is one rectangle.
        std::size_t n = 0;
        while (n < schritte) {
            if (((bits.werte[n] >> bit) & 1U) == 0) {
                ++n;
                continue;
            }
            std::size_t ende = n;
            while (ende + 1 < schritte && ((bits.werte[ende + 1] >> bit) & 1U) != 0) {
                ++ende;
            }
            f.pixelFuellen(x0, oben + static_cast<double>(n), x1, oben + static_cast<double>(ende),
                           dunkel);
            n = ende + 1;
        }
    }
    double fussY = unten;
    f.zeilenDrucken(fuss, fussY);
}

// ---- Zyklusgraph ----

struct Pixel {
    double x, y;
};

// An arrow from p to q, held off p by `vonP` and off q by `vorQ` pixels, and moved
// `versatz` pixels to its right, so that the two arrows of a cycle of two lie apart.
void pfeil(Bildflaeche& f, Pixel p, Pixel q, double vonP, double vorQ, double versatz,
           const QColor& farbe) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double laenge = std::hypot(dx, dy);
    if (laenge <= vonP + vorQ + 1) {
        return;
    }
    const double ux = dx / laenge;
    const double uy = dy / laenge;
    const Pixel a{p.x + ux * vonP - uy * versatz, p.y + uy * vonP + ux * versatz};
    const Pixel b{q.x - ux * vorQ - uy * versatz, q.y - uy * vorQ + ux * versatz};
    f.linie(a.x, a.y, b.x, b.y, farbe);
    const double spitze = std::min(7.0, 0.4 * (laenge - vonP - vorQ));
    if (spitze < 3) {
        return;
    }
    constexpr double winkel = 0.45;
    for (const double w : {winkel, -winkel}) {
        const double rx = ux * std::cos(w) - uy * std::sin(w);
        const double ry = ux * std::sin(w) + uy * std::cos(w);
        f.linie(b.x, b.y, b.x - rx * spitze, b.y - ry * spitze, farbe);
    }
}

// The arrow of a fixed point back to itself: a small loop that touches the node `abstand`
// pixels outward (ux, uy) of its centre.
void schleife(Bildflaeche& f, Pixel p, double ux, double uy, double abstand, double r,
              const QColor& farbe) {
    const Pixel m{p.x + ux * (abstand + r), p.y + uy * (abstand + r)};
    constexpr int ecken = 14;
    for (int k = 0; k < ecken; ++k) {
        const double w1 = 2 * std::numbers::pi * k / ecken;
        const double w2 = 2 * std::numbers::pi * (k + 1) / ecken;
        f.linie(m.x + r * std::cos(w1), m.y + r * std::sin(w1), m.x + r * std::cos(w2),
                m.y + r * std::sin(w2), farbe);
    }
}

void knotenZeichnen(Bildflaeche& f, Pixel p, double seite, const QColor& farbe) {
    const double x0 = std::round(p.x - seite / 2);
    const double y0 = std::round(p.y - seite / 2);
    f.pixelFuellen(x0, y0, x0 + seite - 1, y0 + seite - 1, farbe);
}

// A node as a box of breite × hoehe pixels with a frame of `rahmen` pixels.
void kastenZeichnen(Bildflaeche& f, Pixel p, double breite, double hoehe, int rahmen,
                    const QColor& farbe) {
    const double x0 = std::round(p.x - breite / 2);
    const double y0 = std::round(p.y - hoehe / 2);
    f.pixelFuellen(x0, y0, x0 + breite - 1, y0 + hoehe - 1, farbe);
    f.pixelFuellen(x0 + rahmen, y0 + rahmen, x0 + breite - 1 - rahmen, y0 + hoehe - 1 - rahmen,
                   hellFarbe);
}

void zyklusgraphZeichnen(Bildflaeche& f, const ZyklusGraph& graph, const std::string& kopf) {
    double y = randPixel;
    f.kopfDrucken(kopf, y);
    const std::string weg =
        graph.startAusserhalb ? "rot: der Weg ab x(1) = " + std::to_string(graph.startweg.front())
                              : "rot: der Weg von x(0) = " + std::to_string(graph.startweg.front());
    std::vector<std::string> fuss = f.umbrechen(zyklusZeile(graph));
    for (const std::string& z : f.umbrechen(weg)) {
        fuss.push_back(z);
    }
    double fussY = std::round(f.hoehe() - randPixel - f.zeile() * static_cast<double>(fuss.size()));
    // The unit square of the layout stretched onto the free rectangle between the lines:
    // on a square board a ring becomes a slightly wider ellipse, with room for more nodes.
    const double oben = y + 2;
    const double links = randPixel;
    const double breite = std::max(1.0, f.breite() - 2 * randPixel);
    const double hoehe = std::max(1.0, fussY - 2 - oben);
    f.zeilenDrucken(fuss, fussY);

    const std::size_t m = graph.groesse();
    const auto inPixeln = [&](const GraphLage& lage) {
        std::vector<Pixel> px(m);
        for (std::size_t x = 0; x < m; ++x) {
            px[x] = {links + lage.knoten[x].x * breite, oben + lage.knoten[x].y * hoehe};
        }
        return px;
    };
    const auto getrennt = [&](const std::vector<Pixel>& px, double breite, double hoehe) {
        for (std::size_t i = 0; i < m; ++i) {
            for (std::size_t j = i + 1; j < m; ++j) {
                if (std::abs(px[i].x - px[j].x) < breite && std::abs(px[i].y - px[j].y) < hoehe) {
                    return false;
                }
            }
        }
        return true;
    };
    const bool beschriften = m <= beschriftungsGrenze;
    // Small graphs: every value in a box of its own, just large enough for its digits,
    // where all boxes stand apart.
    std::vector<double> textBreiten;
    double kastenBreite = 0;
    for (std::size_t x = 0; x < m && beschriften; ++x) {
        textBreiten.push_back(f.textBreite(std::to_string(x)));
        kastenBreite = std::max(kastenBreite, textBreiten.back() + 4);
    }
    const double ziffern = f.ziffernHoehe();
    const double kastenHoehe = std::ceil(ziffern) + 5;
    GraphLage lage;
    std::vector<Pixel> px;
    bool kaesten = false;
    if (beschriften) {
        lage = graphLegen(graph, std::max(kastenBreite / breite, kastenHoehe / hoehe) / 2 +
                                     4 / std::min(breite, hoehe));
        px = inPixeln(lage);
        kaesten = getrennt(px, kastenBreite + 1, kastenHoehe + 1);
    }
    if (!kaesten) {
        lage = graphLegen(graph);
        px = inPixeln(lage);
    }
    double naechster = std::min(breite, hoehe);
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = i + 1; j < m; ++j) {
            naechster = std::min(naechster, std::hypot(px[i].x - px[j].x, px[i].y - px[j].y));
        }
    }
    const double knoten = beschriften ? std::clamp(std::round(naechster * 0.3), 3.0, 6.0)
                                      : std::clamp(std::round(naechster * 0.5), 1.0, 3.0);
    // How far from its centre an arrow in direction (ux, uy) leaves a node.
    const auto rand = [&](double ux, double uy) {
        if (!kaesten) {
            return knoten / 2 + 1;
        }
        const double waagrecht = std::abs(ux) < 1e-9 ? 1e9 : kastenBreite / 2 / std::abs(ux);
        const double senkrecht = std::abs(uy) < 1e-9 ? 1e9 : kastenHoehe / 2 / std::abs(uy);
        return std::min(waagrecht, senkrecht) + 1;
    };

    std::vector<bool> aufWeg(m, false);
    for (const std::uint32_t x : graph.startweg) {
        aufWeg[x] = true;
    }
    const QColor zyklusFarbe = f.tafel().zeichenfarbe();
    const auto farbe = [&](std::size_t x) {
        return aufWeg[x] ? wegFarbe : graph.tiefe[x] == 0 ? zyklusFarbe : baumFarbe;
    };
    // The outward direction of a node in its cell, upward at the centre.
    const auto aussen = [&](std::size_t x) {
        const Ort c = lage.mitte[graph.zyklusVon[x]];
        const double dx = lage.knoten[x].x - c.x;
        const double dy = lage.knoten[x].y - c.y;
        const double l = std::hypot(dx, dy);
        return l < 1e-9 ? std::pair{0.0, -1.0} : std::pair{dx / l, dy / l};
    };
    // The edges, the highlighted way last, so that it lies on top.
    for (const bool aufDemWeg : {false, true}) {
        for (std::size_t x = 0; x < m; ++x) {
            if (aufWeg[x] != aufDemWeg) {
                continue;
            }
            const std::uint32_t nach = graph.nachfolger[x];
            if (nach == x) {
                const auto [ux, uy] = aussen(x);
                schleife(f, px[x], ux, uy, rand(ux, uy) - 1,
                         kaesten ? 5.0 : std::max(3.0, knoten * 0.8), farbe(x));
                continue;
            }
            const double dx = px[nach].x - px[x].x;
            const double dy = px[nach].y - px[x].y;
            const double l = std::max(1e-9, std::hypot(dx, dy));
            const bool zweierZyklus = graph.nachfolger[nach] == x;
            pfeil(f, px[x], px[nach], rand(dx / l, dy / l), rand(dx / l, dy / l),
                  zweierZyklus ? 3.0 : 0.0, farbe(x));
        }
    }
    if (kaesten) {
        for (std::size_t x = 0; x < m; ++x) {
            const bool start = !graph.startAusserhalb && x == graph.startweg.front();
            kastenZeichnen(f, px[x], kastenBreite, kastenHoehe, start ? 2 : 1, farbe(x));
            const std::string wert = std::to_string(x);
            // The digits, not the line with its descent, centred in the box.
            f.textBei(wert, px[x].x - textBreiten[x] / 2, px[x].y + ziffern / 2 - f.oberlaenge());
        }
        return;
    }
    for (std::size_t x = 0; x < m; ++x) {
        knotenZeichnen(f, px[x], knoten, aufWeg[x] ? wegFarbe : zyklusFarbe);
    }
    if (!graph.startAusserhalb) {
        // x(0) framed.
        const Pixel p = px[graph.startweg.front()];
        const double r = knoten / 2 + 2;
        f.linie(p.x - r, p.y - r, p.x + r, p.y - r, wegFarbe);
        f.linie(p.x + r, p.y - r, p.x + r, p.y + r, wegFarbe);
        f.linie(p.x + r, p.y + r, p.x - r, p.y + r, wegFarbe);
        f.linie(p.x - r, p.y + r, p.x - r, p.y - r, wegFarbe);
    }
    if (!beschriften) {
        return;
    }
    std::vector<double> breiten;
    for (std::size_t x = 0; x < m; ++x) {
        breiten.push_back(textBreiten[x] / breite);
    }
    const double zeile = f.zeile() / hoehe;
    const std::vector<std::optional<Ort>> orte =
        beschriftungenLegen(lage, breiten, zeile, (knoten + 2) / std::min(breite, hoehe));
    for (std::size_t x = 0; x < m; ++x) {
        if (!orte[x]) {
            continue;
        }
        const double bx = links + (orte[x]->x - breiten[x] / 2) * breite;
        const double by = oben + (orte[x]->y - zeile / 2) * hoehe;
        f.textBei(std::to_string(x), bx, by);
    }
}

} // namespace

BilderSteuerung::BilderSteuerung(QMenu& menue, Fenster fenster, QObject* parent)
    : QObject(parent), fenster_(std::move(fenster)) {
    const auto eintrag = [&](const QString& titel, const char* name, void (BilderSteuerung::*f)()) {
        QAction* a = menue.addAction(titel);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    eintraege_ = {
        eintrag(QStringLiteral("Bitmuster"), "cmdBitmuster", &BilderSteuerung::bitmuster),
        eintrag(QStringLiteral("Zyklusgraph"), "cmdZyklusgraph", &BilderSteuerung::zyklusgraph),
        eintrag(QStringLiteral("Zyklusgraph einer Familie…"), "cmdZyklusgraphFamilie",
                &BilderSteuerung::familienWahlZeigen),
    };
}

void BilderSteuerung::setGesperrt(bool gesperrt) {
    gesperrt_ = gesperrt;
    for (QAction* a : eintraege_) {
        a->setEnabled(!gesperrt);
    }
    zeichnenKnopfAnpassen();
}

std::optional<GanzGenerator> BilderSteuerung::generatorLesen(Tafel& tafel) {
    const std::array<QString, 4> q = fenster_.texte();
    const std::array<std::string, 4> t{q[0].toStdString(), q[1].toStdString(), q[2].toStdString(),
                                       q[3].toStdString()};
    const GelesenerGenerator gelesen = generatorFelderLesen({{t[0], t[1], t[2], t[3]}, {}, true});
    if (!gelesen.ganz()) {
        tafel.drucke({text(gelesen.nichtGanzMeldung("die Bilder brauchen"))}, Zeilenende::ja);
    }
    korrektur_ = gelesen.korrekturSatz();
    return gelesen.ganz();
}

void BilderSteuerung::bitmuster() {
    Tafel& tafel = fenster_.aktiveTafel();
    tafel.berichtBeginnen();
    if (!fenster_.linear()) {
        const std::string saatText = fenster_.saat().toStdString();
        const double saat = ZahlLesen(saatText);
        Bildflaeche flaeche(tafel);
        bitmusterZeichnen(
            flaeche, internZeile(saatText),
            [saat](std::size_t schritte) { return bitFolgeIntern(saat, schritte); },
            internBitsZeile);
        return;
    }
    if (const std::optional<GanzGenerator> g = generatorLesen(tafel)) {
        Bildflaeche flaeche(tafel);
        flaeche.setHinweis(korrektur_);
        bitmusterZeichnen(
            flaeche, generatorZeile(*g),
            [&g](std::size_t schritte) { return bitFolgeLinear(*g, schritte); },
            bitPeriodenZeile(*g));
    }
}

void BilderSteuerung::zyklusgraph() {
    Tafel& tafel = fenster_.aktiveTafel();
    tafel.berichtBeginnen();
    if (!fenster_.linear()) {
        tafel.drucke({text(std::string(nurLinear))}, Zeilenende::ja);
        return;
    }
    const std::optional<GanzGenerator> g = generatorLesen(tafel);
    if (!g) {
        return;
    }
    if (g->M > zyklusGrenze) {
        tafel.drucke({text("Zyklusgraph: " + generatorZeile(*g))}, Zeilenende::ja);
        if (!korrektur_.empty()) {
            tafel.drucke({text(korrektur_)}, Zeilenende::ja);
        }
        tafel.drucke({text(zyklusZuGross())}, Zeilenende::ja);
        return;
    }
    Bildflaeche flaeche(tafel);
    flaeche.setHinweis(korrektur_);
    zyklusgraphZeichnen(flaeche, zyklusGraph(*g), "Zyklusgraph: " + generatorZeile(*g));
}

void BilderSteuerung::familienWahlZeigen() {
    if (wahlFenster_ == nullptr) {
        familienWahlAnlegen();
    }
    wahlFenster_->show();
    wahlFenster_->raise();
    wahlFenster_->activateWindow();
}

void BilderSteuerung::familienWahlAnlegen() {
    auto* fenster = new QDialog(qobject_cast<QWidget*>(parent()));
    fenster->setObjectName(QStringLiteral("ZyklusgraphFamilie"));
    fenster->setWindowTitle(QStringLiteral("Zyklusgraph einer Familie"));
    fenster->setModal(false);
    // Only state spaces the board can draw node by node; the others are greyed out
    // or, where their parameters are too large, refused with the reason.
    wahl_ = new GeneratorWahl(
        fenster, {[](const familien::Einstellung& e) {
                      return familien::kleinerZustandsraum(e, zyklusGrenze).grund;
                  },
                  [](const familien::Familie& f) { return familien::kannKleinSein(f); }});
    cmdZeichnen_ = new QPushButton(QStringLiteral("&Zeichnen"), fenster);
    cmdZeichnen_->setObjectName(QStringLiteral("cmdZyklusZeichnen"));
    cmdZeichnen_->setAccessibleName(QStringLiteral("Zyklusgraph zeichnen"));
    cmdZeichnen_->setDefault(true);
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), fenster);
    schliessen->setObjectName(QStringLiteral("cmdSchliessen"));
    schliessen->setAccessibleName(QStringLiteral("Schließen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(cmdZeichnen_);
    knoepfe->addWidget(schliessen);
    auto* spalte = new QVBoxLayout(fenster);
    spalte->addWidget(wahl_);
    spalte->addStretch();
    spalte->addLayout(knoepfe);
    connect(wahl_, &GeneratorWahl::geaendert, this, &BilderSteuerung::zeichnenKnopfAnpassen);
    connect(cmdZeichnen_, &QPushButton::clicked, this, &BilderSteuerung::familieZeichnen);
    connect(schliessen, &QPushButton::clicked, fenster, &QDialog::close);
    wahlFenster_ = fenster;
    zeichnenKnopfAnpassen();
}

void BilderSteuerung::zeichnenKnopfAnpassen() {
    if (cmdZeichnen_ != nullptr) {
        cmdZeichnen_->setEnabled(!gesperrt_ && (wahl_->ausDenFeldern() || wahl_->einstellung()));
    }
}

void BilderSteuerung::familieZeichnen() {
    if (gesperrt_ || wahl_ == nullptr) {
        return;
    }
    if (wahl_->ausDenFeldern()) {
        zyklusgraph();
        return;
    }
    const std::optional<familien::Einstellung> einstellung = wahl_->einstellung();
    if (!einstellung) {
        return;
    }
    familien::KleinerZustandsraum raum = familien::kleinerZustandsraum(*einstellung, zyklusGrenze);
    Tafel& tafel = fenster_.aktiveTafel();
    tafel.berichtBeginnen();
    Bildflaeche flaeche(tafel);
    zyklusgraphZeichnen(flaeche, zyklusGraph(std::move(raum.nachfolger), raum.start),
                        "Zyklusgraph: " + std::string(einstellung->familie->deutscherName) + ", " +
                            einstellung->beschreibung());
}

} // namespace tyvarin
