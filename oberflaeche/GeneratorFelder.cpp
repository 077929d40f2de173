/*
 * Converts the QString texts the callbacks return into std::string for the Qt-free generator
 * readers.
 */
#include "oberflaeche/GeneratorFelder.h"

namespace tyvarin {

std::array<std::string, 4> GeneratorFelder::texte() const {
    const std::array<QString, 4> g = generator();
    return {g[0].toStdString(), g[1].toStdString(), g[2].toStdString(), g[3].toStdString()};
}

std::string GeneratorFelder::saatText() const {
    return saat().toStdString();
}

GelesenerGenerator GeneratorFelder::gelesen() const {
    const std::array<std::string, 4> t = texte();
    const std::string s = saatText();
    // Each call of gelesen calls every callback anew; an empty std::function throws
    // std::bad_function_call.
    return generatorFelderLesen({{t[0], t[1], t[2], t[3]}, s, linear()});
}

} // namespace tyvarin
