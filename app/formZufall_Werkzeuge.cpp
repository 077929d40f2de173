// The number-theory reports: gcd of a and M, primality of M. Both read the
// fields as the user left them and print on the active board.
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "boards/Tafel.h"
#include "oberflaeche/Texte.h"
#include "settings/ZahlText.h"
#include "tools/Zahlentheorie.h"

namespace tyvarin {

namespace {

void fehlerDrucken(Tafel& tafel, ZahlentheorieFehler fehler) {
    for (const std::string_view zeile : fehlerZeilen(fehler)) {
        tafel.drucke({alsQString(zeile)}, Zeilenende::ja);
    }
}

} // namespace

void formZufall::Command3_Click() {
    const GgtErgebnis ergebnis = ggT(feldWert(Text1[0]), feldWert(Text1[2]));
    Tafel& tafel = aktiveTafel();
    tafel.berichtBeginnen();
    tafel.drucke({alsQString(ggtUeberschrift), Zahl::doppelt(ergebnis.m), alsQString(ggtUnd),
                  Zahl::doppelt(ergebnis.a)},
                 Zeilenende::ja);
    tafel.drucke({alsQString(ggtTrennlinie)}, Zeilenende::ja);
    if (ergebnis.ggt) {
        tafel.drucke({Zahl::doppelt(*ergebnis.ggt)}, Zeilenende::ja);
    } else {
        fehlerDrucken(tafel, ergebnis.fehler);
    }
}

void formZufall::Command5_Click() {
    const Faktorzerlegung zerlegung = zerlegeInFaktoren(feldWert(Text1[2]));
    Tafel& tafel = aktiveTafel();
    tafel.berichtBeginnen();
    tafel.drucke({alsQString(primzahltestUeberschrift), Zahl::doppelt(zerlegung.m)},
                 Zeilenende::ja);
    tafel.drucke({alsQString(primzahltestTrennlinie)}, Zeilenende::ja);
    tafel.drucke({alsQString(zerlegungUeberschrift)}, Zeilenende::ja);
    tafel.druckeZeile();
    if (zerlegung.fehler != ZahlentheorieFehler::Keiner) {
        fehlerDrucken(tafel, zerlegung.fehler);
        return;
    }
    for (const double teiler : zerlegung.teiler) {
        tafel.drucke({Zahl::doppelt(teiler)}, Zeilenende::nein);
        if (tafel.textX() > faktorZeilenUmbruch) {
            tafel.druckeZeile();
        }
    }
    if (zerlegung.restDrucken()) {
        tafel.drucke({Zahl::doppelt(zerlegung.rest)}, Zeilenende::ja);
    }
    tafel.druckeZeile();
    tafel.druckeZeile();
    tafel.drucke(
        {Zahl::doppelt(feldWert(Text1[2])), alsQString(primzahlUrteil(zerlegung.zerlegbar))},
        Zeilenende::ja);
}

} // namespace tyvarin
