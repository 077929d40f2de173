#include "hilfe/HilfeSeite.h"

#include <gtest/gtest.h>

#include "files/Beispiele.h"
#include "statistik/Batterie.h"
#include "statistik/Urteil.h"

#include <string>

using namespace tyvarin;

// Numbers the reports print appear in the pages as the board shows them.
TEST(HilfeSeite, tafelZahl) {
    struct Fall {
        double wert;
        std::string text;
    };
    for (const Fall& f :
         {Fall{0.0920575, ".09206"}, Fall{4.31589e-5, "4.316E-05"}, Fall{1860.94, "1861"},
          Fall{0.00945017, ".00945"}, Fall{0.65798, ".658"}, Fall{-0.5, "-.5"}, Fall{0, "0"}}) {
        EXPECT_EQ(tafelZahl(f.wert), f.text) << f.wert;
    }
}

// Every placeholder of the text is filled, and the figure has its alt text.
TEST(HilfeSeite, vollstaendig) {
    const std::string html = hilfeHtml(hilfeZahlenBerechnen());
    EXPECT_EQ(html.find('{'), std::string::npos);
    EXPECT_NE(html.find("<img src=\"bild:paare\" alt=\"Quadrat mit den Punkten"),
              std::string::npos);
    for (const char* anker : {"fenster", "befehle", "berichte", "periode", "zweihoch", "gitter",
                              "analyse", "wuerfel", "bilder", "beispiele", "intern", "bitmuster", "statistik",
                              "statistiktests", "familien", "vergleich"}) {
        EXPECT_NE(html.find(std::string("href=\"#") + anker + "\""), std::string::npos) << anker;
        EXPECT_NE(html.find(std::string("<a name=\"") + anker + "\">"), std::string::npos) << anker;
    }
}

// What a teacher looks for: the controls of the 3D window and of the boards' pictures, every
// example with its comment, the algorithm of "intern", and one letter for one thing.
TEST(HilfeSeite, FensterBeispieleUndIntern) {
    const std::string html = hilfeHtml(hilfeZahlenBerechnen());
    for (const char* stelle :
         {"<b>Ziehen</b>", "<b>Mausrad</b>", "<b>Pfeiltasten</b>", "Die Taste <b>0</b>",
          "<b>Ebenen zeigen</b>", "<b>Neu berechnen</b>", "<b>Kontextmenü</b>",
          "<b>Bild kopieren</b>", "<b>Bild speichern…</b>", "<b>Drucken…</b>",
          "Tafel als Bild speichern…", "PCG32", "Warum „intern“ kein Gitter zeigt",
          "„Ebenenabstand im Würfel“", "Abstand 1/√118 = .09206", "Der Punkt steht vorn",
          "<b>Neu lesen</b>", "<b>Abbrechen</b>", "<b>✖ durchgefallen</b>",
          "<td>Geburtstagsabstände</td><td>Wirft n Punkte", "Was ein p-Wert ist"}) {
        EXPECT_NE(html.find(stelle), std::string::npos) << stelle;
    }
    for (const Beispiel& b : beispiele()) {
        EXPECT_NE(html.find(std::string(b.eintrag)), std::string::npos) << b.eintrag;
        EXPECT_NE(html.find(b.zeilen.back()), std::string::npos) << b.eintrag;
    }
    // c names the dual vector; the fixed point has a letter of its own.
    EXPECT_EQ(html.find("<b>Fixpunkt</b> <i>c</i>"), std::string::npos);
    EXPECT_NE(html.find("<b>Fixpunkt</b> <i>x</i>* = 8"), std::string::npos);
    // No number in the German notation of the old pages where the board prints another.
    EXPECT_EQ(html.find("= 0,09206"), std::string::npos);
}

// The batteries' tables and the verdicts come from the records the runs use: every
// test of every battery stands with its parameters as the window shows them (powers
// raised), every verdict with its sign, colour and threshold.
TEST(HilfeSeite, BatterienUndUrteileAusDenTabellen) {
    const std::string html = hilfeHtml(hilfeZahlenBerechnen());
    const auto alsHtml = [](std::string text) {
        for (std::size_t k = text.find('^'); k != std::string::npos; k = text.find('^', k)) {
            const std::size_t ende = std::min(text.find_first_of(" ,", k), text.size());
            text = text.substr(0, k) + "<sup>" + text.substr(k + 1, ende - k - 1) + "</sup>" +
                   text.substr(ende);
        }
        return text;
    };
    for (const statistik::Batterie b :
         {statistik::Batterie::Unterricht, statistik::Batterie::Standard,
          statistik::Batterie::Linear}) {
        for (const statistik::BatterieTest& t : statistik::batterieTests(b)) {
            const std::string zeile =
                "<td>" + t.name + "</td><td>" + alsHtml(t.parameter) + "</td>";
            EXPECT_NE(html.find(zeile), std::string::npos) << zeile;
        }
    }
    for (const statistik::UrteilAngabe& u : statistik::urteile()) {
        const std::string wort = "<b>" + std::string(u.zeichen) + " " + std::string(u.wort) +
                                 "</b> (" + std::string(u.farbwort);
        EXPECT_NE(html.find(wort), std::string::npos) << wort;
        EXPECT_NE(html.find(alsHtml(std::string(u.schwelle))), std::string::npos) << u.schwelle;
    }
    EXPECT_NE(html.find("p außerhalb [0,001; 0,999]"), std::string::npos);
    EXPECT_NE(html.find("p unter 10<sup>−10</sup> oder über 1 − 10<sup>−10</sup>"),
              std::string::npos);
}
