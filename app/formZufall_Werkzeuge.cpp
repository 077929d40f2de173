// The number-theory reports: gcd of a and M, primality of M. Both read the
// fields as the user left them and print on the active board.
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "boards/Tafel.h"
#include "settings/ZahlText.h"
#include "tools/Zahlentheorie.h"

namespace tyvarin {

namespace {

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A report starts on a cleared board with the coordinate system 0..100.
void berichtBeginnen(Tafel& tafel) {
    tafel.setKoordinaten(0, 0, 100, 100);
    tafel.loeschen();
}

void fehlerDrucken(Tafel& tafel, ZahlentheorieFehler fehler) {
    for (const std::string_view zeile : fehlerZeilen(fehler)) {
        tafel.drucke({q(zeile)}, Zeilenende::ja);
    }
}

} // namespace

void formZufall::Command3_Click() {
    const GgtErgebnis ergebnis = ggT(feldWert(Text1[0]), feldWert(Text1[2]));
    Tafel& tafel = aktiveTafel();
    berichtBeginnen(tafel);
    tafel.drucke({q(ggtUeberschrift), Zahl::doppelt(ergebnis.m), q(ggtUnd), Zahl::doppelt(ergebnis.a)},
                 Zeilenende::ja);
    tafel.drucke({q(ggtTrennlinie)}, Zeilenende::ja);
    if (ergebnis.ggt) {
        tafel.drucke({Zahl::doppelt(*ergebnis.ggt)}, Zeilenende::ja);
    } else {
        fehlerDrucken(tafel, ergebnis.fehler);
    }
}

void formZufall::Command5_Click() {
    const Faktorzerlegung zerlegung = zerlegeInFaktoren(feldWert(Text1[2]));
    Tafel& tafel = aktiveTafel();
    berichtBeginnen(tafel);
    tafel.drucke({q(primzahltestUeberschrift), Zahl::doppelt(zerlegung.m)}, Zeilenende::ja);
    tafel.drucke({q(primzahltestTrennlinie)}, Zeilenende::ja);
    tafel.drucke({q(zerlegungUeberschrift)}, Zeilenende::ja);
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
    tafel.drucke({Zahl::doppelt(feldWert(Text1[2])), q(primzahlUrteil(zerlegung.zerlegbar))},
                 Zeilenende::ja);
}

} // namespace tyvarin
