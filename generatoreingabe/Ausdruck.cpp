#include "generatoreingabe/Ausdruck.h"

#include <algorithm>
#include <cstdint>

namespace tyvarin {

namespace {

__extension__ using I128 = __int128;

// Intermediate values stay within ±2^100: far beyond 2^64, and a product of two of them
// still fits 128 bits.
constexpr I128 grenze = I128{1} << 100U;

struct Fehler {
    std::string text;
};

class Leser {
public:
    explicit Leser(std::string_view text) : text_(text) {}

    I128 ganzerAusdruck() {
        leerzeichen();
        if (pos_ == text_.size()) {
            throw Fehler{"Zahl fehlt"};
        }
        const I128 wert = summe();
        leerzeichen();
        if (pos_ < text_.size()) {
            if (text_[pos_] == ')') {
                throw Fehler{"Klammer „)“ ohne „(“"};
            }
            if (istZiffer(text_[pos_]) || text_[pos_] == '(') {
                throw Fehler{"Rechenzeichen fehlt vor „" + zeichen() + "“"};
            }
            throw unerlaubt();
        }
        return wert;
    }

private:
    static bool istZiffer(char c) { return c >= '0' && c <= '9'; }

    void leerzeichen() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
            ++pos_;
        }
    }

    // The character at pos_, a whole UTF-8 sequence.
    std::string zeichen() const {
        std::size_t ende = pos_ + 1;
        while (ende < text_.size() && (static_cast<unsigned char>(text_[ende]) & 0xC0U) == 0x80U) {
            ++ende;
        }
        return std::string(text_.substr(pos_, ende - pos_));
    }

    Fehler unerlaubt() const {
        const char c = text_[pos_];
        if (c == '.' || c == ',') {
            return {"nur ganze Zahlen"};
        }
        return {"unerlaubtes Zeichen „" + zeichen() + "“"};
    }

    bool nimm(std::string_view zeichenfolge) {
        leerzeichen();
        if (text_.substr(pos_, zeichenfolge.size()) == zeichenfolge) {
            pos_ += zeichenfolge.size();
            return true;
        }
        return false;
    }

    static I128 begrenzt(I128 wert) {
        if (wert > grenze || wert < -grenze) {
            throw Fehler{"Wert größer als 2^64"};
        }
        return wert;
    }

    static I128 mal(I128 x, I128 y) {
        I128 produkt = 0;
        if (__builtin_mul_overflow(x, y, &produkt)) {
            throw Fehler{"Wert größer als 2^64"};
        }
        return begrenzt(produkt);
    }

    I128 summe() {
        I128 wert = produkt();
        for (;;) {
            if (nimm("+")) {
                wert = begrenzt(wert + produkt());
            } else if (nimm("-")) {
                wert = begrenzt(wert - produkt());
            } else {
                return wert;
            }
        }
    }

    I128 produkt() {
        I128 wert = potenz();
        while (nimm("*") || nimm("·") || nimm("×")) {
            wert = mal(wert, potenz());
        }
        return wert;
    }

    // A sign binds weaker than ^: -2^2 is -(2^2).
    I128 potenz() {
        if (nimm("-")) {
            return -potenz();
        }
        if (nimm("+")) {
            return potenz();
        }
        const I128 basis = grundwert();
        if (!nimm("^")) {
            return basis;
        }
        const I128 exponent = potenz();
        if (exponent < 0) {
            throw Fehler{"negative Hochzahl"};
        }
        if (basis == 0 || basis == 1) {
            return exponent == 0 ? 1 : basis;
        }
        if (basis == -1) {
            return exponent % 2 == 0 ? 1 : -1;
        }
        // |basis| >= 2: beyond 100 factors the value leaves the range anyway.
        if (exponent > 100) {
            throw Fehler{"Wert größer als 2^64"};
        }
        I128 wert = 1;
        for (I128 k = 0; k < exponent; ++k) {
            wert = mal(wert, basis);
        }
        return wert;
    }

    I128 grundwert() {
        leerzeichen();
        if (pos_ == text_.size()) {
            throw Fehler{"Ausdruck unvollständig"};
        }
        if (nimm("(")) {
            const I128 wert = summe();
            if (!nimm(")")) {
                leerzeichen();
                throw pos_ == text_.size() ? Fehler{"Klammer „)“ fehlt"} : unerlaubt();
            }
            return wert;
        }
        if (!istZiffer(text_[pos_])) {
            if (text_[pos_] == ')' || text_[pos_] == '*' || text_[pos_] == '^') {
                throw Fehler{"Zahl fehlt vor „" + zeichen() + "“"};
            }
            throw unerlaubt();
        }
        I128 wert = 0;
        for (; pos_ < text_.size() && istZiffer(text_[pos_]); ++pos_) {
            wert = begrenzt(wert * 10 + (text_[pos_] - '0'));
        }
        if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == ',')) {
            throw Fehler{"nur ganze Zahlen"};
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            wert = zehnerHochzahl(wert);
        }
        return wert;
    }

    // The exponent form the fields take for whole values, 1e9 or 25E+6: the digits
    // times a power of ten.
    I128 zehnerHochzahl(I128 wert) {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '+') {
            ++pos_;
        }
        if (pos_ < text_.size() && text_[pos_] == '-') {
            throw Fehler{"nur ganze Zahlen"};
        }
        if (pos_ == text_.size() || !istZiffer(text_[pos_])) {
            throw Fehler{"Hochzahl fehlt nach „e“"};
        }
        int hochzahl = 0;
        for (; pos_ < text_.size() && istZiffer(text_[pos_]); ++pos_) {
            hochzahl = std::min(hochzahl * 10 + (text_[pos_] - '0'), 1000);
        }
        for (int k = 0; k < hochzahl && wert != 0; ++k) {
            wert = mal(wert, 10);
        }
        return wert;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

AusdruckWert ausdruckLesen(std::string_view text) {
    try {
        const I128 wert = Leser(text).ganzerAusdruck();
        if (wert < 0) {
            return {std::nullopt, "Wert negativ"};
        }
        if (static_cast<U128>(wert) > zweiHoch64) {
            return {std::nullopt, "Wert größer als 2^64"};
        }
        return {static_cast<U128>(wert), {}};
    } catch (const Fehler& f) {
        return {std::nullopt, f.text};
    }
}

GeneratorEingabe generatorEingabeLesen(const std::array<std::string_view, 4>& texte) {
    std::array<U128, 4> werte{};
    for (std::size_t k = 0; k < texte.size(); ++k) {
        AusdruckWert w = ausdruckLesen(texte[k]);
        if (w.wert && k == 2 && *w.wert == 0) {
            w = {std::nullopt, "muss mindestens 1 sein"};
        }
        if (!w.wert) {
            return {std::nullopt, static_cast<int>(k),
                    std::string(eingabeFeldNamen[k]) + ": " + w.fehler};
        }
        werte[k] = *w.wert;
    }
    return {GanzGenerator{werte[0], werte[1], werte[2], werte[3]}, -1, {}};
}

} // namespace tyvarin
