#pragma once

#include <compare>
#include <cstdint>

namespace tyvarin {

// The number types of a dynamically typed value, ordered from narrow to wide. `Exakt` is a
// whole value of the exact generator path (0 to 2^64 - 1), held as an integer beside its
// nearest double; in arithmetic it counts as a double.
enum class ZahlTyp : std::uint8_t { Leer, Ganz16, Ganz32, Einfach, Doppelt, Exakt };

// A number together with its type, as the form's working record holds it.
// An empty value reads as 0. Arithmetic widens to the wider operand type, and a
// whole-number result that does not fit its type widens (16 -> 32 bit -> double).
// The value is kept as a double: every int16, int32 and float is exact in it.
class Zahl {
public:
    constexpr Zahl() = default;

    static constexpr Zahl ganz16(std::int16_t v) { return Zahl(ZahlTyp::Ganz16, v); }
    static constexpr Zahl ganz32(std::int32_t v) { return Zahl(ZahlTyp::Ganz32, v); }
    static constexpr Zahl einfach(float v) {
        return Zahl(ZahlTyp::Einfach, static_cast<double>(v));
    }
    static constexpr Zahl doppelt(double v) { return Zahl(ZahlTyp::Doppelt, v); }
    static constexpr Zahl exakt(std::uint64_t v) {
        return Zahl(ZahlTyp::Exakt, static_cast<double>(v), v);
    }

    constexpr ZahlTyp typ() const { return typ_; }
    // The value as a double: for `Exakt` the nearest one.
    constexpr double wert() const { return wert_; }
    // The exact whole value of an `Exakt` number (0 for the other types).
    constexpr std::uint64_t ganz() const { return ganz_; }
    constexpr bool leer() const { return typ_ == ZahlTyp::Leer; }
    constexpr bool istGanz() const {
        return typ_ == ZahlTyp::Leer || typ_ == ZahlTyp::Ganz16 || typ_ == ZahlTyp::Ganz32;
    }

    friend Zahl operator+(Zahl l, Zahl r);
    friend Zahl operator-(Zahl l, Zahl r);
    friend Zahl operator*(Zahl l, Zahl r);
    // Division always yields a double, whatever the operand types.
    friend Zahl operator/(Zahl l, Zahl r);

    // Comparison by value: both sides widen to the wider type, and every narrower
    // value is exact in the wider one, so comparing the held doubles is the same.
    // Two exact values compare as integers, where their doubles may coincide.
    friend constexpr bool operator==(Zahl l, Zahl r) {
        if (l.typ_ == ZahlTyp::Exakt && r.typ_ == ZahlTyp::Exakt) {
            return l.ganz_ == r.ganz_;
        }
        return l.wert_ == r.wert_;
    }
    friend constexpr std::partial_ordering operator<=>(Zahl l, Zahl r) {
        if (l.typ_ == ZahlTyp::Exakt && r.typ_ == ZahlTyp::Exakt) {
            return l.ganz_ <=> r.ganz_;
        }
        return l.wert_ <=> r.wert_;
    }

private:
    constexpr Zahl(ZahlTyp typ, double wert, std::uint64_t ganz = 0)
        : typ_(typ), wert_(wert), ganz_(ganz) {}

    ZahlTyp typ_ = ZahlTyp::Leer;
    double wert_ = 0.0;
    std::uint64_t ganz_ = 0;
};

// The largest whole number not above the value, in the value's own type.
Zahl abrunden(Zahl z);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double rundeGerade(double v);

// Conversion to a 32-bit whole number with halves to even. Values outside the
// 32-bit range (and NaN) are capped to the nearest end of the range.
std::int32_t alsGanz32(double v);

// Conversion to a 16-bit whole number with halves to even, capped like alsGanz32.
std::int16_t alsGanz16(double v);

} // namespace tyvarin
