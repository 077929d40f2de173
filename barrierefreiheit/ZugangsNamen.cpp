/*
 * A fixed table gives each named control of the window a screen-reader name and description, and
 * hands it out as a read-only span. zugangEinrichten walks the span in order, finds each control
 * by its object name with findChild, and sets both texts on it. Entries whose control a window
 * lacks are skipped there, so one table can serve windows with fewer controls. For the boards the
 * description set here is never heard: their accessible interface answers the description request
 * with the printed text instead.
 */
#include "barrierefreiheit/ZugangsNamen.h"

#include <array>

namespace tyvarin {

namespace {

// std::array deduces both its element type and its length from the initialisers, so adding or
// removing an entry needs no count kept in step. The first field must equal the control's object
// name exactly, or findChild misses it and the entry is silently skipped. Should two entries name
// the same control, the later one wins, because zugangEinrichten sets the texts in table order and
// each call overwrites the last. Being constexpr, the table is built at compile time and cannot be
// changed while the program runs.
constexpr std::array tabelle{
    // The generator.
    ZugangsName{"Frame2", "Tyvarin", "Einstellungen des Generators"},
    ZugangsName{"Option3_1", "x(n+1) = (ax(n)+b) mod M",
                "wählt den linearen Kongruenzgenerator mit a, b und M"},
    ZugangsName{"Option3_0", "intern", "wählt den eingebauten Zufallsgenerator"},
    ZugangsName{"Text1_0", "a", "Faktor a des linearen Generators"},
    ZugangsName{"Text1_1", "b", "Summand b des linearen Generators"},
    ZugangsName{"Text1_2", "M", "Modul M des linearen Generators"},
    ZugangsName{"Text1_3", "Startwert", "Startwert x(0) des linearen Generators"},
    ZugangsName{"Text1_4", "Startwert intern", "Startwert des eingebauten Generators"},
    ZugangsName{"Command3", "ggT(a,M)",
                "schreibt den größten gemeinsamen Teiler von a und M auf die aktive Tafel"},
    ZugangsName{"Command5", "M prim?",
                "prüft, ob M eine Primzahl ist, und schreibt die Zerlegung von M in Faktoren "
                "auf die aktive Tafel"},
    // The general settings.
    ZugangsName{"Frame1", "allgemeine Einstellungen", ""},
    ZugangsName{"txtN", "Listenlänge",
                "Anzahl n; Liste und Graphik berechnen n + 3 Zahlen des Generators"},
    ZugangsName{"txtGrenze_0", "x min", "untere Grenze des Teilquaders in x-Richtung"},
    ZugangsName{"txtGrenze_1", "x max", "obere Grenze des Teilquaders in x-Richtung"},
    ZugangsName{"txtGrenze_2", "y min", "untere Grenze des Teilquaders in y-Richtung"},
    ZugangsName{"txtGrenze_3", "y max", "obere Grenze des Teilquaders in y-Richtung"},
    ZugangsName{"txtGrenze_4", "z min", "untere Grenze des Teilquaders in z-Richtung"},
    ZugangsName{"txtGrenze_5", "z max", "obere Grenze des Teilquaders in z-Richtung"},
    ZugangsName{"vscGrenze_0", "x min verstellen", "ändert x min in Schritten von 0.1"},
    ZugangsName{"vscGrenze_1", "x max verstellen", "ändert x max in Schritten von 0.1"},
    ZugangsName{"vscGrenze_2", "y min verstellen", "ändert y min in Schritten von 0.1"},
    ZugangsName{"vscGrenze_3", "y max verstellen", "ändert y max in Schritten von 0.1"},
    ZugangsName{"vscGrenze_4", "z min verstellen", "ändert z min in Schritten von 0.1"},
    ZugangsName{"vscGrenze_5", "z max verstellen", "ändert z max in Schritten von 0.1"},
    ZugangsName{"Option2_0", "Punktstärke 1", "zeichnet die Punkte der Graphik 1 Pixel groß"},
    ZugangsName{"Option2_1", "Punktstärke 2", "zeichnet die Punkte der Graphik 2 Pixel groß"},
    ZugangsName{"Option2_2", "Punktstärke 3", "zeichnet die Punkte der Graphik 3 Pixel groß"},
    // The commands and the lists.
    ZugangsName{"Command4", "Liste von Zufallszahlen",
                "listet die Zahlen des Generators und die Periodenlänge auf"},
    ZugangsName{"Command1", "Graphik",
                "zeichnet die Tripel aufeinanderfolgender Zahlen, die im Teilquader liegen, "
                "auf die aktive Tafel"},
    ZugangsName{"Check1", "mit Spur", "verbindet in der Graphik jeden Punkt mit dem nächsten"},
    ZugangsName{"Command2", "Tafel wischen",
                "löscht die aktive Tafel, die Zufallszahlen und die Periodenlänge"},
    ZugangsName{"txtListe", "Zufallszahlen", "die erzeugten Zahlen, eine je Zeile"},
    ZugangsName{"txtPeriode", "Periodenlänge",
                "nach wie vielen Schritten der erste Wert wiederkehrt"},
    // The boards: a board's description is the text printed on it.
    ZugangsName{"picQuadrat_0", "Tafel 1", ""},
    ZugangsName{"picQuadrat_1", "Tafel 2", ""},
    ZugangsName{"picQuadrat_2", "Tafel 3", ""},
    ZugangsName{"picQuadrat_3", "Tafel 4", ""},
    ZugangsName{"Option1_0", "Tafel 1 wählen",
                "Graphik, Liste und Berichte erscheinen auf Tafel 1"},
    ZugangsName{"Option1_1", "Tafel 2 wählen",
                "Graphik, Liste und Berichte erscheinen auf Tafel 2"},
    ZugangsName{"Option1_2", "Tafel 3 wählen",
                "Graphik, Liste und Berichte erscheinen auf Tafel 3"},
    ZugangsName{"Option1_3", "Tafel 4 wählen",
                "Graphik, Liste und Berichte erscheinen auf Tafel 4"},
    ZugangsName{"Picture3", "Fortschritt", ""},
    // Decorations: without a name of their own a screen reader would read the
    // title of the frame they stand in.
    ZugangsName{"Line1", "Trennlinie", ""},
    ZugangsName{"Line2", "Trennlinie", ""},
    ZugangsName{"Line3", "Trennlinie", ""},
    ZugangsName{"Line4", "Trennlinie", ""},
    // The notes panel.
    ZugangsName{"Picture4", "Mathematisches", ""},
    ZugangsName{"Image1", "Seite der mathematischen Erläuterungen", ""},
    ZugangsName{"VScroll1", "Seite verschieben", "blättert in den mathematischen Erläuterungen"},
    ZugangsName{"Command6", "ausblenden", "schließt die mathematischen Erläuterungen"},
};

} // namespace

// The span views the namespace-scope array, which lives for the whole program, so a caller may
// keep it for as long as it likes without it dangling. Its size is the table's own entry count,
// and its elements are const, so no caller can alter a name.
std::span<const ZugangsName> zugangsNamen() {
    // The array converts implicitly to a span of const elements; nothing is copied.
    return tabelle;
}

} // namespace tyvarin
