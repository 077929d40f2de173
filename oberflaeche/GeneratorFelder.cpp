#include "oberflaeche/GeneratorFelder.h"

namespace tyvarin {

std::array<std::string, 4> GeneratorFelder::texte() const {
    const std::array<QString, 4> g = generator();
    return {g[0].toStdString(), g[1].toStdString(), g[2].toStdString(), g[3].toStdString()};
}

std::string GeneratorFelder::saatText() const {
    return saat().toStdString();
}

} // namespace tyvarin
