#include "statistik/ZahlenSchreiben.h"
#include "zahlenexport/ExportGenerator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

using namespace tyvarin;
using namespace tyvarin::statistik;

namespace {

const GanzGenerator minstd{16807, 0, 2147483647, 12345};

// Every piece the writer hands out, and every progress share.
struct Mitschrift {
    std::vector<std::string> stuecke;
    std::vector<double> anteile;
    std::size_t annehmen = SIZE_MAX; // pieces taken before the output fails

    ZahlenAusgabe ausgabe() {
        return [this](std::string_view s) {
            if (stuecke.size() >= annehmen) {
                return false;
            }
            stuecke.emplace_back(s);
            return true;
        };
    }
    std::string alles() const {
        std::string a;
        for (const std::string& s : stuecke) {
            a += s;
        }
        return a;
    }
};

} // namespace

// Across the pieces of a block each: the words of roh32 are the stream's numbers in
// order (the last one after the block edge too), and the progress rises to 1.
TEST(ZahlenSchreiben, StueckeUeberDieBlockgrenze) {
    constexpr std::uint64_t anzahl = (1U << 16U) + 3;
    Mitschrift m;
    Steuerung steuerung;
    steuerung.fortschritt = [&m](double a) { m.anteile.push_back(a); };
    EXPECT_EQ(
        zahlenSchreiben(Strom::linear(minstd), ZahlenFormat::Roh32, anzahl, m.ausgabe(), steuerung),
        ZahlenEnde::fertig);
    ASSERT_EQ(m.stuecke.size(), 2U);
    const std::string bytes = m.alles();
    ASSERT_EQ(bytes.size(), 4 * anzahl);
    Strom strom = Strom::linear(minstd);
    strom.ueberspringen(anzahl - 1);
    std::uint32_t letztes = 0;
    std::memcpy(&letztes, bytes.data() + bytes.size() - 4, 4); // little-endian host
    EXPECT_EQ(letztes, static_cast<std::uint32_t>(strom.naechste() * 0x1p32));
    ASSERT_EQ(m.anteile.size(), 2U);
    EXPECT_GT(m.anteile[0], 0.99);
    EXPECT_EQ(m.anteile[1], 1.0);
}

// The ends beside "every number written": a cancel flag, an output that refuses a
// piece (a full disk, a closed pipe; without end too), and dieharder's header alone.
TEST(ZahlenSchreiben, AbbruchUndAusgabeFehler) {
    std::atomic<bool> abbrechen{false};
    Mitschrift m;
    Steuerung steuerung;
    steuerung.abbrechen = &abbrechen;
    steuerung.fortschritt = [&abbrechen](double) { abbrechen = true; };
    EXPECT_THROW(
        zahlenSchreiben(Strom::linear(minstd), ZahlenFormat::Text, 1000000, m.ausgabe(), steuerung),
        Abgebrochen);
    EXPECT_EQ(m.stuecke.size(), 1U);

    struct Fall {
        ZahlenFormat format;
        std::uint64_t anzahl;
        std::size_t annehmen;
        std::size_t stuecke;
    };
    for (const Fall f : {Fall{ZahlenFormat::Roh32, 0, 3, 3}, Fall{ZahlenFormat::Text, 200000, 1, 1},
                         Fall{ZahlenFormat::Dieharder, 5, 0, 0}}) {
        Mitschrift n;
        n.annehmen = f.annehmen;
        EXPECT_EQ(zahlenSchreiben(Strom::intern(0.5), f.format, f.anzahl, n.ausgabe()),
                  ZahlenEnde::ausgabeFehler);
        EXPECT_EQ(n.stuecke.size(), f.stuecke);
    }
}

// The export's generator from the fields: the description with the start below M, the
// built-in one with its seed, and the field that keeps the generator from being whole.
TEST(ExportGenerator, AusDenFeldern) {
    struct Fall {
        bool linear;
        std::array<std::string, 4> felder;
        std::string saat;
        std::string beschreibung;
        std::string fehler;
    };
    const std::vector<Fall> faelle = {
        {true,
         {"16807", "0", "2147483647", "12345"},
         "", //
         "x(n+1) = (16807·x(n) + 0) mod 2147483647, Startwert 12345",
         ""},
        {true, {"3", "-1", "10", "1e2"}, "", "x(n+1) = (3·x(n) + 0) mod 10, Startwert 0", ""},
        {false, {"2.5", "0", "0", "0"}, "0.125", "intern, Saat .125", ""},
        {true, {"2.5", "1", "7", "1"}, "", "", "Das Feld a hält „2.5“"},
        {true, {"3", "1", "18446744073709551617", "1"}, "", "", "Das Feld M hält"},
        {true, {"3", "1", "7", "-1"}, "", "", "Das Feld Startwert hält „-1“"},
    };
    for (const Fall& f : faelle) {
        const ExportGenerator g = exportGenerator(f.linear, f.felder, f.saat);
        EXPECT_EQ(g.strom.has_value(), f.fehler.empty()) << f.felder[0];
        EXPECT_EQ(g.strom ? g.beschreibung : "", f.beschreibung);
        EXPECT_EQ(g.fehler.rfind(f.fehler, 0), 0U) << g.fehler;
    }
}
