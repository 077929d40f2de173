#include "statistik/Strom.h"
#include "generator/GanzLesen.h"

#include <bit>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace tyvarin::statistik {

struct Strom::Wegmarken {
    std::mutex sperre;
    std::map<std::uint64_t, std::unique_ptr<familien::FamilienGenerator>> stand;
};

namespace {

// At most this many marks per stream (a mark of the Mersenne Twister holds 2.5 KB).
constexpr std::size_t hoechstensMarken = 256;

U128 mulRest(U128 x, U128 y, U128 m) {
    // x, y < m <= 2^64: the product fits 128 bits.
    return (x * y) % m;
}

// From this many numbers on, fuellen splits the work over two threads.
constexpr std::size_t parallelAb = std::size_t{1} << 15U;

} // namespace

double naechsterKehrwert(U128 M) {
    if (M <= 1) {
        return 1.0;
    }
    // 2^(l-1) < M <= 2^l.
    int breite = 0;
    for (U128 v = M - 1; v > 0; v >>= 1U) {
        ++breite;
    }
    if ((M & (M - 1)) == 0) {
        return std::ldexp(1.0, -breite);
    }
    // q = floor(2^k / M) lies in [2^52, 2^53) for k = 52 + breite.
    const int k = 52 + breite;
    const U128 zaehler = U128{1} << static_cast<unsigned>(k);
    U128 q = zaehler / M;
    const U128 r = zaehler % M;
    if (2 * r > M || (2 * r == M && (q & 1U) != 0)) {
        ++q;
    }
    return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(q)), -k);
}

Strom Strom::linear(const GanzGenerator& g) {
    Strom s;
    s.linear_ = true;
    s.m_ = g.M == 0 ? U128{1} : g.M;
    s.a_ = static_cast<std::uint64_t>(g.a % s.m_);
    s.b_ = static_cast<std::uint64_t>(g.b % s.m_);
    s.x_ = static_cast<std::uint64_t>(g.start % s.m_);
    s.kehrwertM_ = naechsterKehrwert(s.m_);
    int breite = 0;
    for (U128 v = s.m_ - 1; v > 0; v >>= 1U) {
        ++breite;
    }
    s.bits_ = std::max(breite, 1);
    if (s.m_ == zweiHoch64) {
        s.rest_ = Rest::Ganz64;
        return s;
    }
    s.m64_ = static_cast<std::uint64_t>(s.m_);
    if (std::has_single_bit(s.m64_)) {
        s.rest_ = Rest::Maske;
        s.maske_ = s.m64_ - 1;
    } else if (static_cast<U128>(s.a_) * (s.m64_ - 1) + s.b_ < zweiHoch64) {
        s.rest_ = Rest::Klein;
        s.kehrwert64_ = static_cast<std::uint64_t>(zweiHoch64 / s.m64_);
    } else {
        s.rest_ = Rest::Allgemein;
    }
    return s;
}

Strom Strom::intern(double saat) {
    Strom s;
    s.linear_ = false;
    s.bits_ = 32;
    // The window's rule: the fixed state first, then the seed.
    s.intern_.Zuruecksetzen();
    s.intern_.Saeen(saat);
    return s;
}

Strom Strom::familie(const familien::Einstellung& einstellung) {
    Strom s;
    s.linear_ = false;
    s.bits_ = einstellung.familie->bits(einstellung.werte);
    s.familie_.generator = einstellung.erzeugen();
    s.familie_.beschreibung = einstellung.beschreibung();
    s.familie_.marken = std::make_shared<Wegmarken>();
    return s;
}

void Strom::fuellen(std::span<double> ziel, bool zweiKerne) {
    if (familie_.generator) {
        // Without a jump ahead the stream is made on one core.
        familie_.generator->fuellen(ziel);
        familie_.position += ziel.size();
        return;
    }
    if (zweiKerne && ziel.size() >= parallelAb) {
        // Two stretches of the same stream, the second one reached by jumping ahead.
        const std::size_t haelfte = ziel.size() / 2;
        Strom zweiter = *this;
        zweiter.ueberspringen(haelfte);
        std::thread helfer([&zweiter, rest = ziel.subspan(haelfte)] {
            for (double& u : rest) {
                u = zweiter.naechste();
            }
        });
        for (double& u : ziel.first(haelfte)) {
            u = naechste();
        }
        helfer.join();
        *this = zweiter;
        return;
    }
    if (!linear_) {
        for (double& u : ziel) {
            u = static_cast<double>(intern_.NaechstesWort()) * 0x1p-32;
        }
        return;
    }
    // One loop per kind of remainder, so the switch stays out of the inner loop.
    std::uint64_t x = x_;
    switch (rest_) {
    case Rest::Ganz64:
        for (double& u : ziel) {
            x = a_ * x + b_;
            u = alsZahl(x);
        }
        break;
    case Rest::Maske:
        for (double& u : ziel) {
            x = (a_ * x + b_) & maske_;
            u = alsZahl(x);
        }
        break;
    case Rest::Klein:
        for (double& u : ziel) {
            x = restKlein(a_ * x + b_);
            u = alsZahl(x);
        }
        break;
    case Rest::Allgemein:
        for (double& u : ziel) {
            x = schritt(x);
            u = alsZahl(x);
        }
        break;
    }
    x_ = x;
}

void Strom::ueberspringen(std::uint64_t n) {
    if (familie_.generator) {
        familienSpringen(n);
        return;
    }
    if (!linear_) {
        intern_.Ueberspringen(n);
        return;
    }
    // The affine map x -> a*x + b applied n times, by squaring.
    U128 faktor = a_, summand = b_;
    U128 gesamtFaktor = 1 % m_, gesamtSummand = 0;
    while (n > 0) {
        if ((n & 1U) != 0) {
            gesamtFaktor = mulRest(faktor, gesamtFaktor, m_);
            gesamtSummand = (mulRest(faktor, gesamtSummand, m_) + summand) % m_;
        }
        summand = (mulRest(faktor, summand, m_) + summand) % m_;
        faktor = mulRest(faktor, faktor, m_);
        n >>= 1U;
    }
    x_ = static_cast<std::uint64_t>((mulRest(gesamtFaktor, x_, m_) + gesamtSummand) % m_);
}

void Strom::familienSpringen(std::uint64_t n) {
    Familienteil& f = familie_;
    const std::uint64_t ziel = f.position + n;
    {
        const std::lock_guard<std::mutex> halten(f.marken->sperre);
        auto marke = f.marken->stand.upper_bound(ziel);
        if (marke != f.marken->stand.begin() && (--marke)->first > f.position) {
            f.generator = marke->second->kopie();
            f.position = marke->first;
        }
    }
    std::vector<double> weg(
        static_cast<std::size_t>(std::min<std::uint64_t>(ziel - f.position, 4096)));
    while (f.position < ziel) {
        const auto stueck =
            static_cast<std::size_t>(std::min<std::uint64_t>(ziel - f.position, weg.size()));
        f.generator->fuellen(std::span(weg).first(stueck));
        f.position += stueck;
    }
    const std::lock_guard<std::mutex> halten(f.marken->sperre);
    if (n > 0 && f.marken->stand.size() < hoechstensMarken) {
        f.marken->stand.try_emplace(ziel, f.generator->kopie());
    }
}

std::string Strom::beschreibung() const {
    if (familie_.generator) {
        return familie_.beschreibung;
    }
    if (!linear_) {
        return "intern";
    }
    return "x(n+1) = (" + ganzText(a_) + "·x(n) + " + ganzText(b_) + ") mod " + ganzText(m_);
}

} // namespace tyvarin::statistik
