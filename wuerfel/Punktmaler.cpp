#include "wuerfel/Punktmaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tyvarin {

namespace {

// Shades 0 (nearest) to tiefsteStufe (farthest); 255 marks the background.
constexpr int tiefsteStufe = 200;
constexpr std::uint8_t leer = 255;

std::uint32_t mischen(int nah, int fern, int stufe) {
    return static_cast<std::uint32_t>(nah + (fern - nah) * stufe / tiefsteStufe);
}

// The 10 bits of v spread to every third bit.
std::uint32_t dreifachSpreizen(std::uint32_t v) {
    v &= 0x3FFU;
    v = (v | (v << 16U)) & 0x030000FFU;
    v = (v | (v << 8U)) & 0x0300F00FU;
    v = (v | (v << 4U)) & 0x030C30C3U;
    v = (v | (v << 2U)) & 0x09249249U;
    return v;
}

std::uint32_t gitterZelle(float u) {
    // Also NaN and values outside [0, 1] get a cell; where does not matter.
    const float c = std::clamp(u, 0.0f, 1.0f) * 1023.0f;
    return c >= 0.0f ? static_cast<std::uint32_t>(c) : 0U;
}

} // namespace

void raeumlichOrdnen(Punktwolke& punkte) {
    const std::size_t anzahl = punkte.size();
    std::vector<std::uint64_t> schluessel(anzahl);
    for (std::size_t k = 0; k < anzahl; ++k) {
        const std::uint32_t morton = dreifachSpreizen(gitterZelle(punkte.x[k])) |
                                     dreifachSpreizen(gitterZelle(punkte.y[k])) << 1U |
                                     dreifachSpreizen(gitterZelle(punkte.z[k])) << 2U;
        schluessel[k] = static_cast<std::uint64_t>(morton) << 32U | k;
    }
    std::sort(schluessel.begin(), schluessel.end());
    Punktwolke geordnet;
    geordnet.x.reserve(anzahl);
    geordnet.y.reserve(anzahl);
    geordnet.z.reserve(anzahl);
    for (const std::uint64_t s : schluessel) {
        const std::size_t k = s & 0xFFFFFFFFU;
        geordnet.hinzufuegen(punkte.x[k], punkte.y[k], punkte.z[k]);
    }
    punkte = std::move(geordnet);
}

Punktmaler::Punktmaler() {
    palette_.fill(hintergrund);
    for (int s = 0; s <= tiefsteStufe; ++s) {
        // From a deep blue in front to a pale grey-blue at the back.
        palette_[static_cast<std::size_t>(s)] = 0xFF000000U | mischen(20, 185, s) << 16U |
                                                mischen(30, 195, s) << 8U | mischen(110, 232, s);
    }
}

std::uint32_t Punktmaler::farbe(double tiefe) const {
    const double stufe = std::clamp((tiefe + 1.0) / 2.0, 0.0, 1.0) * tiefsteStufe + 0.5;
    return palette_[std::min(static_cast<std::size_t>(stufe), std::size_t{tiefsteStufe})];
}

void Punktmaler::zeichnen(const Punktwolke& punkte, const Projektion& projektion, int punktGroesse,
                          const Pixelbild& ziel) {
    const int breite = ziel.breite;
    const int hoehe = ziel.hoehe;
    if (breite <= 0 || hoehe <= 0) {
        return;
    }
    schatten_.assign(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), leer);

    // The projection as three affine maps of (x, y, z) in single precision: the
    // cube's centre, the scale and the depth's shade folded into the coefficients.
    // A point of a square of g pixels is centred on its position.
    const int g = std::clamp(punktGroesse, 1, 3);
    const Matrix3& m = projektion.matrix();
    const double s = projektion.massstab();
    const double stufen = tiefsteStufe / std::sqrt(3.0); // shades per unit of depth
    const double versatz = 0.5 * (1 - g);
    auto affin = [](double k0, double k1, double k2, double mitte) {
        return std::array<float, 4>{static_cast<float>(k0), static_cast<float>(k1),
                                    static_cast<float>(k2),
                                    static_cast<float>(mitte - 0.5 * (k0 + k1 + k2))};
    };
    const auto ax = affin(s * m[0], s * m[1], s * m[2], projektion.mitteX() + versatz);
    const auto ay = affin(s * m[3], s * m[4], s * m[5], projektion.mitteY() + versatz);
    // + 0.5 rounds the shade to the nearest step.
    const auto az = affin(stufen * m[6], stufen * m[7], stufen * m[8], tiefsteStufe / 2.0 + 0.5);

    const float* xs = punkte.x.data();
    const float* ys = punkte.y.data();
    const float* zs = punkte.z.data();
    const std::size_t anzahl = punkte.size();
    const auto grenzeX = static_cast<float>(breite - g + 1);
    const auto grenzeY = static_cast<float>(hoehe - g + 1);
    std::uint8_t* schatten = schatten_.data();
    for (std::size_t k = 0; k < anzahl; ++k) {
        const float x = xs[k];
        const float y = ys[k];
        const float z = zs[k];
        const float px = ax[0] * x + ax[1] * y + ax[2] * z + ax[3];
        const float py = ay[0] * x + ay[1] * y + ay[2] * z + ay[3];
        // Also false for NaN.
        if (!(px >= 0.0f && px < grenzeX && py >= 0.0f && py < grenzeY)) {
            continue;
        }
        const float pz = std::clamp(az[0] * x + az[1] * y + az[2] * z + az[3], 0.0f,
                                    static_cast<float>(tiefsteStufe));
        const auto stufe = static_cast<std::uint8_t>(pz);
        std::uint8_t* zeile = schatten +
                              static_cast<std::ptrdiff_t>(static_cast<int>(py)) * breite +
                              static_cast<int>(px);
        for (int dy = 0; dy < g; ++dy, zeile += breite) {
            for (int dx = 0; dx < g; ++dx) {
                zeile[dx] = std::min(zeile[dx], stufe);
            }
        }
    }

    // Most pixels are background: eight of them are tested at once.
    constexpr std::uint64_t achtLeere = ~std::uint64_t{0};
    for (int zeile = 0; zeile < hoehe; ++zeile) {
        const std::uint8_t* von = schatten + static_cast<std::ptrdiff_t>(zeile) * breite;
        std::uint32_t* nach = ziel.pixel + static_cast<std::ptrdiff_t>(zeile) * ziel.zeilenLaenge;
        int spalte = 0;
        for (; spalte + 8 <= breite; spalte += 8) {
            std::uint64_t acht = 0;
            std::memcpy(&acht, von + spalte, sizeof acht);
            if (acht == achtLeere) {
                std::fill(nach + spalte, nach + spalte + 8, hintergrund);
                continue;
            }
            for (int k = spalte; k < spalte + 8; ++k) {
                nach[k] = palette_[von[k]];
            }
        }
        for (; spalte < breite; ++spalte) {
            nach[spalte] = palette_[von[spalte]];
        }
    }
}

} // namespace tyvarin
