/*
 * Builds the comma-separated parameter lines for each test's parameter record, using a small
 * chained builder. ganz and anteil each format one "name = value" entry and hand it to roh, which
 * appends it after a ", " separator. Each parameterText overload chains the fields of its record
 * in a fixed order and returns the finished text. Two templates share the order for records with
 * the same field names.
 */
#include "statistik/ParameterText.h"

#include "settings/Zahlformat.h"

#include <bit>

namespace tyvarin::statistik {

std::string anzahlText(std::uint64_t wert) {
    // Only values from 1024 up with a single bit set count: 4096 gives "2^12", while 512 and 1000
    // stay as digits, and 0 fails the first test.
    if (wert >= 1024 && (wert & (wert - 1)) == 0) {
        return "2^" + std::to_string(std::countr_zero(wert));
    }
    return std::to_string(wert);
}

ParameterText& ParameterText::ganz(std::string_view name, std::int64_t wert) {
    // Negative values skip the power-of-two form and print with their sign.
    return roh(std::string(name) + " = " +
               (wert >= 0 ? anzahlText(static_cast<std::uint64_t>(wert)) : std::to_string(wert)));
}

ParameterText& ParameterText::anteil(std::string_view name, double wert) {
    return roh(std::string(name) + " = " + zahlKurz(wert, 6));
}

ParameterText& ParameterText::roh(std::string_view text) {
    // The first entry gets no separator, so ParameterText().ganz("n", 10000).ganz("d", 4096) gives
    // "n = 10000, d = 2^12".
    text_ += (text_.empty() ? "" : ", ") + std::string(text);
    return *this;
}

namespace {

// The points in d^t cells of the spacings, the collisions and the maximum.
template <class Parameter> std::string nrdt(const Parameter& p) {
    // Any record with fields n, r, d and t fits this template; d is cast so that ganz takes it.
    return ParameterText()
        .ganz("n", p.n)
        .ganz("r", p.r)
        .ganz("d", static_cast<std::int64_t>(p.d))
        .ganz("t", p.t)
        .text();
}

// The blocks of L bits of the Hamming test and the random walk.
template <class Parameter> std::string nrsL(const Parameter& p) {
    // The same idea for records with n, r, s and L.
    return ParameterText().ganz("n", p.n).ganz("r", p.r).ganz("s", p.s).ganz("L", p.L).text();
}

} // namespace

std::string parameterText(const GleichverteilungParameter& p) {
    return ParameterText().ganz("n", p.n).ganz("r", p.r).ganz("d", p.d).ganz("n(KS)", p.nKs).text();
}

std::string parameterText(const SerienParameter& p) {
    return ParameterText().ganz("n", p.n).ganz("r", p.r).ganz("d", p.d).text();
}

std::string parameterText(const PermutationsParameter& p) {
    return ParameterText().ganz("n", p.n).ganz("r", p.r).ganz("t", p.t).text();
}

std::string parameterText(const LaeufeParameter& p) {
    return ParameterText().ganz("n", p.n).text();
}

std::string parameterText(const KorrelationsParameter& p) {
    return ParameterText().ganz("n", p.n).text();
}

std::string parameterText(const GeburtstagsParameter& p) {
    return nrdt(p);
}

std::string parameterText(const KollisionsParameter& p) {
    return nrdt(p);
}

std::string parameterText(const LueckenParameter& p) {
    return ParameterText()
        .ganz("n", p.n)
        .ganz("r", p.r)
        .anteil("alpha", p.alpha)
        .anteil("beta", p.beta)
        .text();
}

std::string parameterText(const PokerParameter& p) {
    return ParameterText().ganz("n", p.n).ganz("r", p.r).ganz("d", p.d).ganz("k", p.k).text();
}

std::string parameterText(const SammlerParameter& p) {
    return ParameterText().ganz("n", p.n).ganz("r", p.r).ganz("d", p.d).text();
}

std::string parameterText(const MaximumParameter& p) {
    return nrdt(p);
}

std::string parameterText(const GewichtParameter& p) {
    return ParameterText()
        .ganz("n", p.n)
        .ganz("r", p.r)
        .ganz("k", p.k)
        .anteil("alpha", p.alpha)
        .anteil("beta", p.beta)
        .text();
}

std::string parameterText(const MatrixrangParameter& p) {
    return ParameterText()
        .ganz("n", p.n)
        .ganz("r", p.r)
        .ganz("s", p.s)
        .roh(std::to_string(p.zeilen) + " × " + std::to_string(p.spalten))
        .text();
}

std::string parameterText(const HammingParameter& p) {
    return nrsL(p);
}

std::string parameterText(const ZufallswegParameter& p) {
    return nrsL(p);
}

std::string parameterText(const LineareKomplexitaetParameter& p) {
    return ParameterText().ganz("n", p.n).ganz("r", p.r).ganz("s", p.s).text();
}

} // namespace tyvarin::statistik
