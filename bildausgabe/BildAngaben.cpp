#include "bildausgabe/BildAngaben.h"

#include "generator/GanzLesen.h"
#include "settings/ZahlText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tyvarin {

namespace {

constexpr std::string_view programmName = "Tyvarin";
constexpr std::string_view linearerGenerator = "x(n+1) = (ax(n)+b) mod M";
constexpr std::string_view internerGenerator = "intern";
constexpr std::array<std::string_view, 6> grenzenSchluessel{"x min", "x max", "y min",
                                                            "y max", "z min", "z max"};
// File names stay well below the 255 bytes that common file systems allow.
constexpr std::size_t laengsterDateiStamm = 200;

// A number as the program prints it, without the blank that stands for the sign.
std::string zahl(Zahl v) {
    std::string text = ZahlText(v);
    if (!text.empty() && text.front() == ' ') {
        text.erase(0, 1);
    }
    return text;
}
std::string zahl(double v) {
    return zahl(Zahl::doppelt(v));
}

// a, b, M and the start value of a run: every digit where the run held them exactly
// (beyond 2^53 the doubles are no longer the generator's), else as the program prints them.
std::string aText(const GraphikLauf& lauf) {
    return lauf.ganz ? ganzText(lauf.ganz->a) : zahl(lauf.a);
}
std::string bText(const GraphikLauf& lauf) {
    return lauf.ganz ? ganzText(lauf.ganz->b) : zahl(lauf.b);
}
std::string mText(const GraphikLauf& lauf) {
    return lauf.ganz ? ganzText(lauf.ganz->M) : zahl(lauf.M);
}
std::string startText(const GraphikLauf& lauf) {
    return lauf.linear && lauf.ganz ? ganzText(lauf.ganz->start) : zahl(lauf.startwert);
}

// The axis names of the limit rows: fractions of M for the linear generator, the
// values themselves for the built-in one.
std::string_view achse(const GraphikLauf& lauf, int k) {
    constexpr std::array<std::string_view, 3> linear{"x/M", "y/M", "z/M"};
    constexpr std::array<std::string_view, 3> intern{"x", "y", "z"};
    return lauf.linear ? linear[k] : intern[k];
}

std::string grenzenText(const GraphikLauf& lauf) {
    std::string text;
    for (int k = 0; k < 3; ++k) {
        text += k == 0 ? "" : ", ";
        text += std::string(achse(lauf, k)) + " von " + zahl(lauf.grenzen[2 * k]) + " bis " +
                zahl(lauf.grenzen[2 * k + 1]);
    }
    return text;
}

bool sicheresZeichen(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
           c == '-' || c == '+' || c == '_';
}

} // namespace

std::string bildUnterschrift(const std::optional<GraphikLauf>& lauf) {
    if (!lauf) {
        return std::string(programmName);
    }
    std::string text = std::string(programmName) + ": ";
    if (lauf->linear) {
        text += std::string(linearerGenerator) + " mit a = " + aText(*lauf) +
                ", b = " + bText(*lauf) + ", M = " + mText(*lauf);
    } else {
        text += "Generator " + std::string(internerGenerator);
    }
    text +=
        "; Startwert " + startText(*lauf) + "; n = " + zahl(lauf->n) + "; " + grenzenText(*lauf);
    return text;
}

std::vector<std::string> druckUnterschrift(const GraphikLauf& lauf) {
    std::vector<std::string> zeilen;
    if (lauf.linear) {
        zeilen.push_back(std::string(linearerGenerator) + " mit a = " + aText(lauf) +
                         ", b = " + bText(lauf) + ", M = " + mText(lauf));
    } else {
        zeilen.push_back("Generator " + std::string(internerGenerator));
    }
    zeilen.push_back("Startwert " + startText(lauf) + ", n = " + zahl(lauf.n));
    zeilen.push_back("Teilquader: " + grenzenText(lauf));
    if (lauf.trefferProzent) {
        // As the board's label: the share held as a single.
        zeilen.push_back("Punkte im Teilquader: " + zahl(Zahl::einfach(*lauf.trefferProzent)) +
                         " %");
    }
    return zeilen;
}

std::string achsenNameX(const GraphikLauf& lauf) {
    return lauf.linear ? "x(n)/M" : "x(n)";
}

std::string achsenNameY(const GraphikLauf& lauf) {
    return lauf.linear ? "x(n+1)/M" : "x(n+1)";
}

std::string grenzText(double grenze) {
    return zahl(grenze);
}

std::vector<BildAngabe> bildAngaben(const std::optional<GraphikLauf>& lauf) {
    std::vector<BildAngabe> angaben{{"Software", std::string(programmName)}};
    if (!lauf) {
        return angaben;
    }
    angaben.push_back({"Description", bildUnterschrift(lauf)});
    angaben.push_back(
        {"Generator", std::string(lauf->linear ? linearerGenerator : internerGenerator)});
    if (lauf->linear) {
        angaben.push_back({"a", aText(*lauf)});
        angaben.push_back({"b", bText(*lauf)});
        angaben.push_back({"M", mText(*lauf)});
    }
    angaben.push_back({"Startwert", startText(*lauf)});
    angaben.push_back({"n", zahl(lauf->n)});
    for (std::size_t k = 0; k < grenzenSchluessel.size(); ++k) {
        angaben.push_back({std::string(grenzenSchluessel[k]), zahl(lauf->grenzen[k])});
    }
    return angaben;
}

std::string vorgeschlagenerDateiName(const std::optional<GraphikLauf>& lauf) {
    if (!lauf) {
        return "tafel.png";
    }
    std::string stamm = "tafel";
    if (lauf->linear) {
        stamm += "_a" + aText(*lauf) + "_b" + bText(*lauf) + "_M" + mText(*lauf);
    } else {
        stamm += "_intern";
    }
    stamm += "_s" + startText(*lauf) + "_n" + zahl(lauf->n);
    constexpr std::array<char, 3> achsen{'x', 'y', 'z'};
    for (std::size_t k = 0; k < achsen.size(); ++k) {
        stamm += std::string("_") + achsen[k] + zahl(lauf->grenzen[2 * k]) + "-" +
                 zahl(lauf->grenzen[2 * k + 1]);
    }
    // Display texts hold only digits, signs, points and "E"; anything else would be
    // a fault, and must still not reach a file name.
    std::replace_if(
        stamm.begin(), stamm.end(), [](char c) { return !sicheresZeichen(c); }, '_');
    stamm.resize(std::min(stamm.size(), laengsterDateiStamm));
    return stamm + ".png";
}

} // namespace tyvarin
