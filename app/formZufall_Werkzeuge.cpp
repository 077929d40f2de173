// The number-theory reports: gcd of a and M, primality of M. Both read the
// fields as the user left them (the fields' reader's exact values, not its
// corrections) and print on the active board.
#include "app/Steuerelemente.h"
#include "app/formZufall.h"
#include "boards/Tafel.h"
#include "generator/FeldLesen.h"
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

// A whole value in the board's number form, every digit kept (also 2^64, beyond the
// range of the board's exact numbers).
DruckElement ganzeZahl(U128 wert) {
    return alsQString(" " + ganzText(wert) + " ");
}

// The multiplier as the gcd takes it: exact where its text is whole, else rounded
// halves to even as the double path rounds it, where that lies within 0 .. 2^31 - 1.
std::optional<U128> ggtMultiplikator(const std::optional<U128>& exakt, double gelesen) {
    if (exakt) {
        return exakt;
    }
    const double gerundet = rundeGerade(gelesen);
    if (gerundet >= kleinsterMultiplikator && gerundet <= groessterMultiplikator) {
        return static_cast<U128>(gerundet);
    }
    return std::nullopt;
}

} // namespace

GelesenerGenerator formZufall::feldTexteLesen() const {
    const auto text = [this](int k) { return Text1[k]->text().toStdString(); };
    const std::array<std::string, 5> t{text(0), text(1), text(2), text(3), text(4)};
    return generatorFelderLesen({{t[0], t[1], t[2], t[3]}, t[4], Option3[1]->isChecked()});
}

void formZufall::Command3_Click() {
    const GelesenerGenerator felder = feldTexteLesen();
    const std::optional<U128> a = ggtMultiplikator(felder.exakt[0], feldWert(Text1[0]));
    Tafel& tafel = aktiveTafel();
    tafel.berichtBeginnen();
    if (const std::optional<U128> m = felder.exakt[2]; m && a) {
        // Whole texts: exact up to 2^64.
        const GanzerGgt ergebnis = ganzGgT(*a, *m);
        tafel.drucke({alsQString(ggtUeberschrift), ganzeZahl(ergebnis.m), alsQString(ggtUnd),
                      ganzeZahl(ergebnis.a)},
                     Zeilenende::ja);
        tafel.drucke({alsQString(ggtTrennlinie)}, Zeilenende::ja);
        if (ergebnis.ggt) {
            tafel.drucke({ganzeZahl(*ergebnis.ggt)}, Zeilenende::ja);
        } else {
            fehlerDrucken(tafel, ergebnis.fehler);
        }
        return;
    }
    const GgtErgebnis ergebnis = ggT(feldWert(Text1[0]), feldWert(Text1[2]));
    const DruckElement mText =
        felder.exakt[2] ? ganzeZahl(*felder.exakt[2]) : DruckElement(Zahl::doppelt(ergebnis.m));
    tafel.drucke(
        {alsQString(ggtUeberschrift), mText, alsQString(ggtUnd), Zahl::doppelt(ergebnis.a)},
        Zeilenende::ja);
    tafel.drucke({alsQString(ggtTrennlinie)}, Zeilenende::ja);
    if (felder.exakt[2] && *felder.exakt[2] >= 1 && *felder.exakt[2] <= zweiHoch64) {
        // A whole M with a multiplier out of range.
        fehlerDrucken(tafel, ZahlentheorieFehler::MultiplikatorUngueltig);
    } else if (ergebnis.ggt) {
        tafel.drucke({Zahl::doppelt(*ergebnis.ggt)}, Zeilenende::ja);
    } else {
        fehlerDrucken(tafel, ergebnis.fehler);
    }
}

void formZufall::Command5_Click() {
    const GelesenerGenerator felder = feldTexteLesen();
    if (const std::optional<U128> m = felder.exakt[2]) {
        primzahltestDrucken(ganzZerlegen(*m));
        return;
    }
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

// The same report for a whole M up to 2^64, every digit exact.
void formZufall::primzahltestDrucken(const GanzeZerlegung& zerlegung) {
    Tafel& tafel = aktiveTafel();
    tafel.berichtBeginnen();
    tafel.drucke({alsQString(primzahltestUeberschrift), ganzeZahl(zerlegung.m)}, Zeilenende::ja);
    tafel.drucke({alsQString(primzahltestTrennlinie)}, Zeilenende::ja);
    tafel.drucke({alsQString(zerlegungUeberschrift)}, Zeilenende::ja);
    tafel.druckeZeile();
    if (zerlegung.fehler != ZahlentheorieFehler::Keiner) {
        fehlerDrucken(tafel, zerlegung.fehler);
        return;
    }
    for (const U128 teiler : zerlegung.teiler) {
        tafel.drucke({ganzeZahl(teiler)}, Zeilenende::nein);
        if (tafel.textX() > faktorZeilenUmbruch) {
            tafel.druckeZeile();
        }
    }
    if (zerlegung.restDrucken()) {
        tafel.drucke({ganzeZahl(zerlegung.rest)}, Zeilenende::ja);
    }
    tafel.druckeZeile();
    tafel.druckeZeile();
    tafel.drucke({ganzeZahl(zerlegung.m), alsQString(primzahlUrteil(zerlegung.zerlegbar))},
                 Zeilenende::ja);
}

} // namespace tyvarin
