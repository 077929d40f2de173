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

using Vektor = std::vector<std::int64_t>; // a family's dual vector, as reported
// A lattice vector: basis vectors of a lattice of determinant M' up to 2^64 may have
// entries beyond 64 bits; enumeration stays near the short ones.
using GrossVektor = std::vector<I128>;

constexpr int kleinsteDimension = 2;
constexpr int groessteDimension = 6;

// γ_t^t, t = 2 .. 6: Hermite's constants of the densest lattices.
constexpr std::array<double, 7> hermiteHochT{0, 0, 4.0 / 3.0, 2.0, 4.0, 8.0, 64.0 / 3.0};

// A vector with an entry beyond this is far longer than any family of interest (those
// stay near M'^(1/t) <= 2^33): its squared norm saturates at `riesig` instead of
// overflowing, and it never becomes a reported family.
constexpr I128 grosserEintrag = I128{1} << 60U;
constexpr I128 riesig = I128{1} << 125U;

template <typename V> I128 normQuadrat(const V& v) {
    I128 summe = 0;
    for (const auto eintrag : v) {
        const I128 x = eintrag;
        if (x > grosserEintrag || x < -grosserEintrag) {
            return riesig;
        }
        summe += x * x;
    }
    return summe;
}

template <typename V> I128 betragssumme(const V& v) {
    I128 summe = 0;
    for (const auto eintrag : v) {
        const I128 x = eintrag;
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

// A lattice vector as a family's vector; a reported family always fits.
Vektor alsFamilienVektor(const GrossVektor& v) {
    Vektor c;
    for (const I128 x : v) {
        if (x > INT64_MAX || x < -INT64_MAX) {
            throw std::runtime_error("Vektor zu lang");
        }
        c.push_back(static_cast<std::int64_t>(x));
    }
    return c;
}

void setzen(fplll::Z_NR<mpz_t>& z, I128 wert) {
    const U128 betrag = wert < 0 ? -static_cast<U128>(wert) : static_cast<U128>(wert);
    mpz_t& d = z.get_data();
    mpz_set_ui(d, static_cast<unsigned long>(betrag >> 64U));
    mpz_mul_2exp(d, d, 64);
    mpz_add_ui(d, d, static_cast<unsigned long>(betrag & UINT64_MAX));
    if (wert < 0) {
        mpz_neg(d, d);
    }
}

I128 lesen(const fplll::Z_NR<mpz_t>& z) {
    const mpz_t& d = z.get_data();
    if (mpz_sizeinbase(d, 2) > 120) {
        throw std::runtime_error("Eintrag zu groß");
    }
    std::array<std::uint64_t, 2> worte{};
    std::size_t anzahl = 0;
    mpz_export(worte.data(), &anzahl, -1, sizeof(std::uint64_t), 0, 0, d);
    const auto betrag = static_cast<I128>((static_cast<U128>(worte[1]) << 64U) | worte[0]);
    return mpz_sgn(d) < 0 ? -betrag : betrag;
}

// The dual lattice {c : c1 + c2·a + ... + ct·a^(t-1) = 0 modulo M'} of the cycle in
// dimension t, with an LLL-reduced basis and its Gram-Schmidt data for enumeration.
class DualGitter {
public:
    DualGitter(const GanzGenerator& p, U128 modulGitter, std::uint64_t zyklusAnfang, int t)
        : M_(p.M), t_(t) {
        const AffineAbbildung schritt{M_.rest(p.a), M_.rest(p.b)};
        std::uint64_t x = zyklusAnfang;
        for (int j = 0; j < t; ++j) {
            tupel_.push_back(x);
            x = M_.anwenden(schritt, x);
        }
        // Integers of any size: M' and the powers of a go up to 2^64.
        fplll::ZZ_mat<mpz_t> basis(t, t);
        setzen(basis[0][0], static_cast<I128>(modulGitter));
        const Restklassen mStrich(modulGitter);
        const std::uint64_t a = mStrich.rest(p.a);
        std::uint64_t potenz = mStrich.rest(1);
        for (int j = 1; j < t; ++j) {
            potenz = mStrich.produkt(potenz, a);
            setzen(basis[j][0], -static_cast<I128>(potenz));
            basis[j][j] = 1L;
        }
        if (fplll::lll_reduction(basis) != fplll::RED_SUCCESS) {
            throw std::runtime_error("LLL-Reduktion fehlgeschlagen");
        }
        for (int i = 0; i < t; ++i) {
            GrossVektor zeile(t);
            for (int j = 0; j < t; ++j) {
                zeile[j] = lesen(basis[i][j]);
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
            const I128 k = lesen(koordinaten[i]);
            for (int j = 0; j < t; ++j) {
                kuerzester_[j] += k * basis_[i][j];
            }
        }
    }

    const GrossVektor& kuerzester() const { return kuerzester_; }
    const std::vector<GrossVektor>& basis() const { return basis_; }

    EbenenFamilie familie(const GrossVektor& v) const {
        Vektor c = alsFamilienVektor(v);
        vorzeichenNormieren(c);
        // c·x(0..t-1) modulo M, term by term: each product of residues fits 128 bits.
        std::uint64_t rest = 0;
        for (int j = 0; j < t_; ++j) {
            const std::uint64_t betrag =
                M_.rest(static_cast<U128>(c[j] < 0 ? -static_cast<I128>(c[j]) : c[j]));
            const std::uint64_t eintrag = c[j] < 0 ? M_.differenz(0, betrag) : betrag;
            rest = M_.summe(rest, M_.produkt(eintrag, tupel_[j]));
        }
        EbenenFamilie f;
        f.abstand = 1.0 / std::sqrt(static_cast<double>(normQuadrat(c)));
        f.verschiebung = static_cast<double>(rest) / static_cast<double>(M_.modul());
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
                GrossVektor v(t_, 0);
                for (int b = 0; b < t_; ++b) {
                    for (int j = 0; j < t_; ++j) {
                        v[j] += x[b] * basis_[b][j];
                    }
                }
                if (std::any_of(v.begin(), v.end(), [](I128 e) { return e != 0; })) {
                    besuchen(v);
                }
            }
        }
        x[i] = 0;
    }

    Restklassen M_;
    int t_;
    std::vector<std::uint64_t> tupel_; // the first t values of the cycle
    std::vector<GrossVektor> basis_;
    std::vector<std::vector<long double>> mu_;
    std::vector<long double> bStern_;
    GrossVektor kuerzester_;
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
EbenenFamilie kuerzesteFamilie(const DualGitter& gitter, const GrossVektor& start, P&& passt) {
    EbenenFamilie beste = gitter.familie(start);
    long double radius = static_cast<long double>(normQuadrat(beste.c));
    gitter.aufzaehlen(radius, [&](const GrossVektor& v) {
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
    for (const GrossVektor& b : gitter.basis()) {
        if (betragssumme(b) > beste.ebenen + 1) {
            continue; // at least as many planes as the L1 norm less one
        }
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
    gitter.aufzaehlen(radius, [&](const GrossVektor& v) {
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
    U128 modulGitter = 1;
};

Zyklus zyklusBestimmen(const GanzGenerator& p) {
    const Restklassen m(p.M);
    Zyklus z;
    z.anfang = bahnBerechnen(p).zyklusAnfang;
    const std::uint64_t naechster = m.anwenden({m.rest(p.a), m.rest(p.b)}, z.anfang);
    z.modulGitter = p.M / ggT(p.M, m.differenz(naechster, z.anfang));
    return z;
}

} // namespace

std::int64_t ebenenImWuerfel(const std::vector<std::int64_t>& c, bool verschiebungNull) {
    // The whole k with min c·u < k + δ < max c·u over the open cube, where the extremes
    // are the sums of the negative and of the positive entries.
    return static_cast<std::int64_t>(betragssumme(c)) - (verschiebungNull ? 1 : 0);
}

GitterBericht gitterAnalysieren(const GanzGenerator& p, int hoechstesT) {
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
            kuerzesteFamilie(gitter, gitter.kuerzester(), [](const GrossVektor&) { return true; });
        zeile.wenigsteEbenen = wenigsteEbenen(gitter, zeile.kuerzester);
        const double td = t;
        zeile.schranke = std::exp((std::lgamma(td + 1.0) + std::log(mStrich)) / td);
        const double nu = 1.0 / zeile.kuerzester.abstand;
        zeile.s = nu / (std::pow(hermiteHochT[t], 1.0 / (2.0 * td)) * std::pow(mStrich, 1.0 / td));
        bericht.zeilen.push_back(std::move(zeile));
    }
    return bericht;
}

EbenenFamilie schnittFamilie(const GanzGenerator& p, int t) {
    const Zyklus zyklus = zyklusBestimmen(p);
    const DualGitter gitter(p, zyklus.modulGitter, zyklus.anfang, t);
    const auto schneidet = [](const GrossVektor& v) { return v[0] != 0 || v[1] != 0; };
    if (schneidet(gitter.kuerzester())) {
        return kuerzesteFamilie(gitter, gitter.kuerzester(), schneidet);
    }
    // Some basis vector cuts: the basis spans the whole lattice. The vectors that do not
    // cut lie on one line, so one of the two first basis vectors cuts, and it is short.
    GrossVektor start;
    for (const GrossVektor& b : gitter.basis()) {
        if (schneidet(b) && (start.empty() || normQuadrat(b) < normQuadrat(start))) {
            start = b;
        }
    }
    return kuerzesteFamilie(gitter, start, schneidet);
}

} // namespace tyvarin
