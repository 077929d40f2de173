#include "hilfe/HilfeSeite.h"

#include <gtest/gtest.h>

#include "files/Beispiele.h"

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
