#include "analyse/Gitter.h"

#include "analyse/PeriodeTheorie.h"

#include <fplll.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace tyvarin {

namespace {

using Vektor = std::vector<std::int64_t>;

constexpr int kleinsteDimension = 2;
constexpr int groessteDimension = 6;

// γ_t^t, t = 2 .. 6: Hermite's constants of the densest lattices.
constexpr std::array<double, 7> hermiteHochT{0, 0, 4.0 / 3.0, 2.0, 4.0, 8.0, 64.0 / 3.0};

I128 normQuadrat(const Vektor& v) {
    I128 summe = 0;
    for (const std::int64_t x : v) {
        summe += static_cast<I128>(x) * x;
    }
    return summe;
}

std::int64_t betragssumme(const Vektor& v) {
    std::int64_t summe = 0;
    for (const std::int64_t x : v) {
        summe += x < 0 ? -x : x;
    }
    return summe;
}

// c and -c describe the same planes; the first non-zero entry is made positive.
void vorzeichenNormieren(Vektor& v) {
    const auto erster = std::find_if(v.begin(), v.end(), [](std::int64_t x) { return x != 0; });
    if (erster != v.end() && *erster < 0) {
        for (std::int64_t& x : v) {
            x = -x;
        }
    }
}

// The dual lattice {c : c1 + c2·a + ... + ct·a^(t-1) = 0 modulo M'} of the cycle in
// dimension t, with an LLL-reduced basis and its Gram-Schmidt data for enumeration.
class DualGitter {
public:
    DualGitter(const LcgParameter& p, std::uint64_t modulGitter, std::uint64_t zyklusAnfang, int t)
        : M_(p.M), t_(t) {
        std::uint64_t x = zyklusAnfang;
        for (int j = 0; j < t; ++j) {
            tupel_.push_back(x);
            x = anwenden({p.a, p.b}, x, p.M);
        }
        fplll::ZZ_mat<mpz_t> basis(t, t);
        basis[0][0] = static_cast<long>(modulGitter);
        std::uint64_t potenz = 1 % modulGitter;
        for (int j = 1; j < t; ++j) {
            potenz = mulMod(potenz, p.a % modulGitter, modulGitter);
            basis[j][0] = -static_cast<long>(potenz);
            basis[j][j] = 1L;
        }
        if (fplll::lll_reduction(basis) != fplll::RED_SUCCESS) {
            throw std::runtime_error("LLL-Reduktion fehlgeschlagen");
        }
        for (int i = 0; i < t; ++i) {
            Vektor zeile(t);
            for (int j = 0; j < t; ++j) {
                zeile[j] = basis[i][j].get_si();
            }
            basis_.push_back(std::move(zeile));
        }
        gramSchmidt();
        std::vector<fplll::Z_NR<mpz_t>> koordinaten;
        if (fplll::shortest_vector(basis, koordinaten) != fplll::RED_SUCCESS) {
            throw std::runtime_error("Suche nach dem kürzesten Vektor fehlgeschlagen");
        }
        kuerzester_.assign(t, 0);
        for (int i = 0; i < t; ++i) {
            const long k = koordinaten[i].get_si();
            for (int j = 0; j < t; ++j) {
                kuerzester_[j] += k * basis_[i][j];
            }
        }
    }

    const Vektor& kuerzester() const { return kuerzester_; }
    const std::vector<Vektor>& basis() const { return basis_; }

    EbenenFamilie familie(Vektor c) const {
        vorzeichenNormieren(c);
        I128 wert = 0;
        for (int j = 0; j < t_; ++j) {
            wert += static_cast<I128>(c[j]) * static_cast<I128>(tupel_[j]);
        }
        const auto m = static_cast<I128>(M_);
        const auto rest = static_cast<std::uint64_t>(((wert % m) + m) % m);
        EbenenFamilie f;
        f.abstand = 1.0 / std::sqrt(static_cast<double>(normQuadrat(c)));
        f.verschiebung = static_cast<double>(rest) / static_cast<double>(M_);
        f.ebenen = ebenenImWuerfel(c, rest == 0);
        f.c = std::move(c);
        return f;
    }

    // Calls besuchen(v) for every non-zero lattice vector v with |v|² <= radiusQuadrat
    // (and a few just beyond, from rounding); besuchen may lower radiusQuadrat.
    template <typename F> void aufzaehlen(long double& radiusQuadrat, F&& besuchen) const {
        std::vector<std::int64_t> x(t_, 0);
        aufzaehlenAb(t_ - 1, 0.0L, x, radiusQuadrat, besuchen);
    }

private:
    void gramSchmidt() {
        mu_.assign(t_, std::vector<long double>(t_, 0.0L));
        bStern_.assign(t_, 0.0L);
        std::vector<std::vector<long double>> stern(t_, std::vector<long double>(t_));
        for (int i = 0; i < t_; ++i) {
            for (int k = 0; k < t_; ++k) {
                stern[i][k] = static_cast<long double>(basis_[i][k]);
            }
            for (int j = 0; j < i; ++j) {
                long double skalar = 0;
                for (int k = 0; k < t_; ++k) {
                    skalar += static_cast<long double>(basis_[i][k]) * stern[j][k];
                }
                mu_[i][j] = skalar / bStern_[j];
                for (int k = 0; k < t_; ++k) {
                    stern[i][k] -= mu_[i][j] * stern[j][k];
                }
            }
            for (int k = 0; k < t_; ++k) {
                bStern_[i] += stern[i][k] * stern[i][k];
            }
        }
    }

    template <typename F>
    void aufzaehlenAb(int i, long double teilnorm, std::vector<std::int64_t>& x,
                      long double& radiusQuadrat, F& besuchen) const {
        long double mitte = 0;
        for (int j = i + 1; j < t_; ++j) {
            mitte -= static_cast<long double>(x[j]) * mu_[j][i];
        }
        const auto grenze = [&] {
            const long double spielraum = radiusQuadrat * (1.0L + 1e-12L) + 1e-6L - teilnorm;
            return spielraum < 0 ? -1.0L : std::sqrt(spielraum / bStern_[i]);
        };
        const long double r = grenze();
        if (r < 0) {
            return;
        }
        const auto von = static_cast<std::int64_t>(std::ceil(mitte - r));
        for (std::int64_t k = von; static_cast<long double>(k) <= mitte + grenze(); ++k) {
            x[i] = k;
            const long double d = static_cast<long double>(k) - mitte;
            const long double norm = teilnorm + d * d * bStern_[i];
            if (i > 0) {
                aufzaehlenAb(i - 1, norm, x, radiusQuadrat, besuchen);
            } else {
                Vektor v(t_, 0);
                for (int b = 0; b < t_; ++b) {
                    for (int j = 0; j < t_; ++j) {
                        v[j] += x[b] * basis_[b][j];
                    }
                }
                if (std::any_of(v.begin(), v.end(), [](std::int64_t e) { return e != 0; })) {
                    besuchen(v);
                }
            }
        }
        x[i] = 0;
    }

    std::uint64_t M_;
    int t_;
    std::vector<std::uint64_t> tupel_; // the first t values of the cycle
    std::vector<Vektor> basis_;
    std::vector<std::vector<long double>> mu_;
    std::vector<long double> bStern_;
    Vektor kuerzester_;
};

// Orders candidate families: fewer planes, then larger distance, then the entries.
bool besserBeiEbenen(const EbenenFamilie& l, const EbenenFamilie& r) {
    if (l.ebenen != r.ebenen) {
        return l.ebenen < r.ebenen;
    }
    const I128 nl = normQuadrat(l.c);
    const I128 nr = normQuadrat(r.c);
    if (nl != nr) {
        return nl < nr;
    }
    return l.c > r.c;
}

// Orders candidate families: larger distance, then fewer planes, then the entries.
bool besserBeiAbstand(const EbenenFamilie& l, const EbenenFamilie& r) {
    const I128 nl = normQuadrat(l.c);
    const I128 nr = normQuadrat(r.c);
    if (nl != nr) {
        return nl < nr;
    }
    if (l.ebenen != r.ebenen) {
        return l.ebenen < r.ebenen;
    }
    return l.c > r.c;
}

// The shortest vector among those that passen, as a family; start must passen.
template <typename P>
EbenenFamilie kuerzesteFamilie(const DualGitter& gitter, const Vektor& start, P&& passt) {
    EbenenFamilie beste = gitter.familie(start);
    long double radius = static_cast<long double>(normQuadrat(beste.c));
    gitter.aufzaehlen(radius, [&](const Vektor& v) {
        if (!passt(v) || normQuadrat(v) > normQuadrat(beste.c)) {
            return;
        }
        EbenenFamilie f = gitter.familie(v);
        if (besserBeiAbstand(f, beste)) {
            beste = std::move(f);
            radius = static_cast<long double>(normQuadrat(beste.c));
        }
    });
    return beste;
}

// The family with the fewest planes in the cube: a family of L1 norm n has n - 1 or n
// planes, so only vectors with |c|_2 <= |c|_1 <= best + 1 need looking at.
EbenenFamilie wenigsteEbenen(const DualGitter& gitter, EbenenFamilie beste) {
    for (const Vektor& b : gitter.basis()) {
        EbenenFamilie f = gitter.familie(b);
        if (besserBeiEbenen(f, beste)) {
            beste = std::move(f);
        }
    }
    const auto radiusFuer = [](std::int64_t ebenen) {
        const auto r = static_cast<long double>(ebenen + 1);
        return r * r;
    };
    long double radius = radiusFuer(beste.ebenen);
    gitter.aufzaehlen(radius, [&](const Vektor& v) {
        if (betragssumme(v) > beste.ebenen + 1) {
            return;
        }
        EbenenFamilie f = gitter.familie(v);
        if (besserBeiEbenen(f, beste)) {
            beste = std::move(f);
            radius = radiusFuer(beste.ebenen);
        }
    });
    return beste;
}

struct Zyklus {
    std::uint64_t anfang = 0;
    std::uint64_t modulGitter = 1;
};

Zyklus zyklusBestimmen(const LcgParameter& p) {
    Zyklus z;
    z.anfang = bahnBerechnen(p).zyklusAnfang;
    const std::uint64_t naechster = anwenden({p.a, p.b}, z.anfang, p.M);
    const std::uint64_t differenz = (naechster + p.M - z.anfang) % p.M;
    z.modulGitter = p.M / std::gcd(p.M, differenz);
    return z;
}

} // namespace

std::int64_t ebenenImWuerfel(const std::vector<std::int64_t>& c, bool verschiebungNull) {
    // The whole k with min c·u < k + δ < max c·u over the open cube, where the extremes
    // are the sums of the negative and of the positive entries.
    return betragssumme(c) - (verschiebungNull ? 1 : 0);
}

GitterBericht gitterAnalysieren(const LcgParameter& p, int hoechstesT) {
    GitterBericht bericht;
    const Zyklus zyklus = zyklusBestimmen(p);
    bericht.modulGitter = zyklus.modulGitter;
    bericht.zyklusAnfang = zyklus.anfang;
    const auto mStrich = static_cast<double>(zyklus.modulGitter);
    for (int t = kleinsteDimension; t <= std::min(hoechstesT, groessteDimension); ++t) {
        const DualGitter gitter(p, zyklus.modulGitter, zyklus.anfang, t);
        GitterZeile zeile;
        zeile.t = t;
        zeile.kuerzester =
            kuerzesteFamilie(gitter, gitter.kuerzester(), [](const Vektor&) { return true; });
        zeile.wenigsteEbenen = wenigsteEbenen(gitter, zeile.kuerzester);
        const double td = t;
        zeile.schranke = std::exp((std::lgamma(td + 1.0) + std::log(mStrich)) / td);
        const double nu = 1.0 / zeile.kuerzester.abstand;
        zeile.s = nu / (std::pow(hermiteHochT[t], 1.0 / (2.0 * td)) * std::pow(mStrich, 1.0 / td));
        bericht.zeilen.push_back(std::move(zeile));
    }
    return bericht;
}

EbenenFamilie schnittFamilie(const LcgParameter& p, int t) {
    const Zyklus zyklus = zyklusBestimmen(p);
    const DualGitter gitter(p, zyklus.modulGitter, zyklus.anfang, t);
    const auto schneidet = [](const Vektor& v) { return v[0] != 0 || v[1] != 0; };
    if (schneidet(gitter.kuerzester())) {
        return kuerzesteFamilie(gitter, gitter.kuerzester(), schneidet);
    }
    // Some basis vector cuts: the basis spans the whole lattice.
    Vektor start;
    for (const Vektor& b : gitter.basis()) {
        if (schneidet(b) && (start.empty() || normQuadrat(b) < normQuadrat(start))) {
            start = b;
        }
    }
    return kuerzesteFamilie(gitter, start, schneidet);
}

} // namespace tyvarin
