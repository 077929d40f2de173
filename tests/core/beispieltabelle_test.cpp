#include "analyse/Lcg.h"
#include "files/Beispiele.h"
#include "files/GeneratorDatei.h"
#include "generator/FeldLesen.h"
#include "settings/ZahlText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using namespace tyvarin;

namespace {

std::string liste(const std::vector<std::uint64_t>& werte) {
    std::string text;
    for (const std::uint64_t w : werte) {
        text += (text.empty() ? "" : ", ") + std::to_string(w);
    }
    return text;
}

} // namespace

// Every example is a generator that the program computes exactly, with values that a
// file could hold: its lines survive the round trip through the file format.
TEST(Beispiele, exaktUndAlsDateiSpeicherbar) {
    ASSERT_FALSE(beispiele().empty());
    for (const Beispiel& b : beispiele()) {
        SCOPED_TRACE(std::string(b.eintrag));
        const GeneratorDateiGelesen zurueck =
            generatorDateiLesen(generatorDateiSchreiben(b.zeilen));
        ASSERT_TRUE(zurueck.vollstaendig());
        EXPECT_EQ(zurueck.zeilen, b.zeilen);
        EXPECT_NE(b.zeilen[12], keinKommentar);

        // Exact as the analysis reads it; beyond that, every value below M.
        const GelesenerGenerator gelesen = generatorFelderLesen(
            {{b.zeilen[7], b.zeilen[8], b.zeilen[9], b.zeilen[10]}, b.zeilen[11], true});
        EXPECT_TRUE(gelesen.ganz()) << gelesen.nichtGanzMeldung("die Analyse braucht");
        EXPECT_TRUE(gelesen.korrekturen.empty());
        const double a = ZahlLesen(b.zeilen[7]);
        const double inkrement = ZahlLesen(b.zeilen[8]);
        const double M = ZahlLesen(b.zeilen[9]);
        const double start = ZahlLesen(b.zeilen[10]);
        for (const double v : {a, inkrement, start}) {
            EXPECT_GE(v, 0.0);
            EXPECT_LT(v, M);
            EXPECT_EQ(v, static_cast<double>(static_cast<std::uint64_t>(v)));
        }
        EXPECT_LE(ZahlLesen(b.zeilen[0]), 1000000.0); // no warning on the count
    }
}

// What the comments of the small examples say about tail and cycle, stepped out.
TEST(Beispiele, vorlaufUndKreisWieImKommentar) {
    for (const Beispiel& b : beispiele()) {
        // Only the small ones: M = 2^64 does not even fit the 64 bits below.
        if (ZahlLesen(b.zeilen[9]) > 1000.0) {
            continue;
        }
        const auto a = static_cast<std::uint64_t>(ZahlLesen(b.zeilen[7]));
        const auto inkrement = static_cast<std::uint64_t>(ZahlLesen(b.zeilen[8]));
        const auto M = static_cast<std::uint64_t>(ZahlLesen(b.zeilen[9]));
        SCOPED_TRACE(std::string(b.eintrag));
        std::map<std::uint64_t, std::size_t> gesehen;
        std::vector<std::uint64_t> folge;
        for (auto x = static_cast<std::uint64_t>(ZahlLesen(b.zeilen[10])); !gesehen.contains(x);
             x = (a * x + inkrement) % M) {
            gesehen[x] = folge.size();
            folge.push_back(x);
        }
        const std::size_t anfang = gesehen[(a * folge.back() + inkrement) % M];
        const std::vector<std::uint64_t> vorlauf(folge.begin(), folge.begin() + anfang);
        const std::vector<std::uint64_t> kreis(folge.begin() + anfang, folge.end());
        const std::string& kommentar = b.zeilen[12];
        EXPECT_NE(kommentar.find("Periode ist " + std::to_string(kreis.size())), std::string::npos)
            << kommentar;
        if (!vorlauf.empty()) {
            EXPECT_NE(kommentar.find("Die Werte " + liste(vorlauf) + " kommen nie wieder"),
                      std::string::npos);
            EXPECT_NE(kommentar.find("im Kreis " + liste(kreis)), std::string::npos);
        }
    }
}
