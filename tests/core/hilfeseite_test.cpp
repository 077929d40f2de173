#include "hilfe/HilfeSeite.h"

#include <gtest/gtest.h>

#include <string>

using namespace tyvarin;

TEST(HilfeSeite, vierStellenHtml) {
    struct Fall {
        double wert;
        std::string text;
    };
    for (const Fall& f : {Fall{0.0920575, "0,09206"}, Fall{4.31589e-5, "4,316·10<sup>−5</sup>"},
                          Fall{1860.94, "1861"}, Fall{0.00945017, "0,009450"},
                          Fall{0.65798, "0,6580"}, Fall{9.99996, "10,00"},
                          Fall{0.000999996, "0,001000"}, Fall{-0.5, "−0,5000"}, Fall{0, "0"}}) {
        EXPECT_EQ(vierStellenHtml(f.wert), f.text) << f.wert;
    }
}

// Every placeholder of the text is filled, and the figure has its alt text.
TEST(HilfeSeite, vollstaendig) {
    const std::string html = hilfeHtml(hilfeZahlenBerechnen());
    EXPECT_EQ(html.find('{'), std::string::npos);
    EXPECT_NE(html.find("<img src=\"bild:paare\" alt=\"Quadrat mit den Punkten"),
              std::string::npos);
    for (const char* anker :
         {"fenster", "befehle", "berichte", "periode", "zweihoch", "gitter", "analyse", "bilder"}) {
        EXPECT_NE(html.find(std::string("href=\"#") + anker + "\""), std::string::npos) << anker;
        EXPECT_NE(html.find(std::string("<a name=\"") + anker + "\">"), std::string::npos) << anker;
    }
}
