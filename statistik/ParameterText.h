#pragma once

#include "statistik/LineareTests.h"
#include "statistik/Tests.h"
#include "statistik/Unterricht.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tyvarin::statistik {

// A test's parameters as the window's table, the command line and the help show
// them, in one form for a battery's test and a single test alike:
// "n = 10000, r = 0, d = 2^12, t = 3" (whole numbers from 1024 that are powers of
// two as "2^k", shares with six significant digits).
class ParameterText {
public:
    ParameterText& ganz(std::string_view name, std::int64_t wert);
    ParameterText& anteil(std::string_view name, double wert);
    ParameterText& roh(std::string_view text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A count for the parameter texts: powers of two from 2^10 as "2^k", else digits.
std::string anzahlText(std::uint64_t wert);

// One text per record of parameters.
std::string parameterText(const GleichverteilungParameter& p);
std::string parameterText(const SerienParameter& p);
std::string parameterText(const PermutationsParameter& p);
std::string parameterText(const LaeufeParameter& p);
std::string parameterText(const KorrelationsParameter& p);
std::string parameterText(const GeburtstagsParameter& p); // without the repetitions
std::string parameterText(const KollisionsParameter& p);
std::string parameterText(const LueckenParameter& p);
std::string parameterText(const PokerParameter& p);
std::string parameterText(const SammlerParameter& p);
std::string parameterText(const MaximumParameter& p);
std::string parameterText(const GewichtParameter& p);
std::string parameterText(const MatrixrangParameter& p); // the size as "60 × 60"
std::string parameterText(const HammingParameter& p);
std::string parameterText(const ZufallswegParameter& p);
std::string parameterText(const LineareKomplexitaetParameter& p);

} // namespace tyvarin::statistik
