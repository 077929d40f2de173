#include "generatoreingabe/Ausdruck.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace tyvarin {

namespace {

__extension__ using I128 = __int128;

// Intermediate values stay within ±2^100: far beyond 2^64, and a product of two of them
// still fits 128 bits.
constexpr I128 grenze = I128{1} << 100U;

struct Fehler {
    std::string text;
};

// Brackets, signs and exponents nest; beyond this many levels a text is refused
// rather than read by ever deeper recursion.
constexpr int hoechsteTiefe = 100; // as the message says

// The minus sign U+2212, which some keyboards and copied formulas give for "-".
constexpr std::string_view minusZeichen = "\u2212";

// The superscript digits ⁰ to ⁹, which a German keyboard types for ^ followed by a
// digit ("^" is a dead key there): ¹ ² ³ come from Latin-1, the others from U+2070.
constexpr std::array<std::string_view, 10> hochZiffern{"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                       "\u2074", "\u2075", "\u2076", "\u2077",
                                                       "\u2078", "\u2079"};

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

    // One more level of nesting for the lifetime of the object.
    class Ebene {
    public:
        explicit Ebene(int& tiefe) : tiefe_(tiefe) {
            if (++tiefe_ > hoechsteTiefe) {
                throw Fehler{"zu tief verschachtelt (höchstens 100 Ebenen)"};
            }
        }
        ~Ebene() { --tiefe_; }
        Ebene(const Ebene&) = delete;
        Ebene& operator=(const Ebene&) = delete;

    private:
        int& tiefe_;
    };

    // The value of the superscript digit at pos_, if one stands there.
    std::optional<int> hochZiffer() const {
        for (std::size_t k = 0; k < hochZiffern.size(); ++k) {
            if (text_.substr(pos_, hochZiffern[k].size()) == hochZiffern[k]) {
                return static_cast<int>(k);
            }
        }
        return std::nullopt;
    }

    // A run of superscript digits after a base, and the plain digits that follow it
    // directly: "2³1" is what the keys 2 ^ 3 1 type on a German keyboard, 2^31.
    std::optional<I128> hochgestellteHochzahl() {
        leerzeichen();
        if (!hochZiffer()) {
            return std::nullopt;
        }
        I128 wert = 0;
        while (const std::optional<int> ziffer = hochZiffer()) {
            wert = begrenzt(wert * 10 + *ziffer);
            pos_ += hochZiffern[static_cast<std::size_t>(*ziffer)].size();
        }
        for (; pos_ < text_.size() && istZiffer(text_[pos_]); ++pos_) {
            wert = begrenzt(wert * 10 + (text_[pos_] - '0'));
        }
        return wert;
    }

    bool nimmMinus() { return nimm("-") || nimm(minusZeichen); }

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
            } else if (nimmMinus()) {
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
        if (nimmMinus()) {
            const Ebene ebene(tiefe_);
            return -potenz();
        }
        if (nimm("+")) {
            const Ebene ebene(tiefe_);
            return potenz();
        }
        const I128 basis = grundwert();
        if (const std::optional<I128> hochgestellt = hochgestellteHochzahl()) {
            return hoch(basis, *hochgestellt);
        }
        if (!nimm("^")) {
            return basis;
        }
        const Ebene ebene(tiefe_);
        return hoch(basis, potenz());
    }

    static I128 hoch(I128 basis, I128 exponent) {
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
            const Ebene ebene(tiefe_);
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
        if (text_.substr(pos_, 1) == "-" || text_.substr(pos_).starts_with(minusZeichen)) {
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
    int tiefe_ = 0;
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
