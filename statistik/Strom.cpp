#include "statistik/Strom.h"

#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace tyvarin::statistik {

// One worker thread with a queue of jobs, started at the first job; the destructor
// lets it finish the queue and joins it.
class Strom::Helfer {
public:
    Helfer() = default;
    Helfer(const Helfer&) = delete;
    Helfer& operator=(const Helfer&) = delete;
    ~Helfer() {
        {
            const std::lock_guard<std::mutex> halten(sperre_);
            ende_ = true;
        }
        signal_.notify_all();
        if (faden_.joinable()) {
            faden_.join();
        }
    }

    std::future<void> geben(std::function<void()> arbeit) {
        std::packaged_task<void()> auftrag(std::move(arbeit));
        std::future<void> fertig = auftrag.get_future();
        {
            const std::lock_guard<std::mutex> halten(sperre_);
            auftraege_.push_back(std::move(auftrag));
            if (!faden_.joinable()) {
                faden_ = std::thread([this] { arbeiten(); });
            }
        }
        signal_.notify_one();
        return fertig;
    }

private:
    void arbeiten() {
        for (;;) {
            std::packaged_task<void()> auftrag;
            {
                std::unique_lock<std::mutex> warten(sperre_);
                signal_.wait(warten, [this] { return ende_ || !auftraege_.empty(); });
                if (auftraege_.empty()) {
                    return;
                }
                auftrag = std::move(auftraege_.front());
                auftraege_.pop_front();
            }
            auftrag();
        }
    }

    std::mutex sperre_;
    std::condition_variable signal_;
    std::deque<std::packaged_task<void()>> auftraege_;
    bool ende_ = false;
    std::thread faden_;
};

namespace {

// From this many numbers on, fuellen splits the work over two threads.
constexpr std::size_t parallelAb = std::size_t{1} << 15U;

// The stretches of the stream that one thread makes side by side. Four chains of
// dependent steps keep the multiplier busy; more add only register pressure.
constexpr std::size_t spuren = 4;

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
    s.schritt_ = GanzSchritt(g);
    const U128 m = s.schritt_.modul();
    const AffineAbbildung spur = s.schritt_.potenz(spuren);
    s.spurSchritt_ = GanzSchritt(spur.faktor, spur.summand, m);
    s.x_ = static_cast<std::uint64_t>(g.start % m);
    s.kehrwertM_ = naechsterKehrwert(m);
    int breite = 0;
    for (U128 v = m - 1; v > 0; v >>= 1U) {
        ++breite;
    }
    s.bits_ = std::max(breite, 1);
    s.helfer_ = std::make_shared<Helfer>();
    return s;
}

Strom Strom::intern(double saat) {
    Strom s;
    s.linear_ = false;
    s.bits_ = 32;
    // The window's rule: the fixed state first, then the seed.
    s.intern_.Zuruecksetzen();
    s.intern_.Saeen(saat);
    s.helfer_ = std::make_shared<Helfer>();
    return s;
}

Strom Strom::familie(const familien::Einstellung& einstellung) {
    Strom s;
    s.linear_ = false;
    s.bits_ = einstellung.familie->bits(einstellung.werte);
    s.familie_.generator = einstellung.erzeugen();
    s.familie_.beschreibung = einstellung.beschreibung();
    s.helfer_ = std::make_shared<Helfer>();
    return s;
}

void Strom::fuellen(std::span<double> ziel, bool zweiKerne) {
    if (familie_.generator) {
        // Without a jump ahead the stream is made on one core.
        familie_.generator->fuellen(ziel);
        return;
    }
    if (zweiKerne && ziel.size() >= parallelAb) {
        // Two stretches of the same stream, the second one reached by jumping ahead.
        const std::size_t haelfte = ziel.size() / 2;
        Strom zweiter = *this;
        zweiter.ueberspringen(haelfte);
        std::future<void> fertig = helfer_->geben(
            [&zweiter, rest = ziel.subspan(haelfte)] { zweiter.fuellen(rest, false); });
        fuellen(ziel.first(haelfte), false);
        fertig.get();
        *this = std::move(zweiter);
        return;
    }
    if (!linear_) {
        for (double& u : ziel) {
            u = static_cast<double>(intern_.NaechstesWort()) * 0x1p-32;
        }
        return;
    }
    schritt_.mitArt([&](auto art) { linearFuellen<art()>(ziel); });
}

std::future<void> Strom::imVoraus(std::span<double> ziel) {
    return helfer_->geben([this, ziel] { fuellen(ziel, false); });
}

template <GanzSchritt::Art art> void Strom::linearFuellen(std::span<double> ziel) {
    const GanzSchritt schritt = schritt_;
    const GanzSchritt spurSchritt = spurSchritt_;
    std::uint64_t x = x_;
    std::size_t i = 0;
    const std::size_t zeilen = ziel.size() / spuren;
    if (zeilen >= 2) {
        // Stretch j holds the numbers j, j + spuren, j + 2*spuren, … of the block; each
        // goes on by the step taken `spuren` times, which is again an affine step modulo M.
        std::array<std::uint64_t, spuren> spur{};
        for (std::size_t j = 0; j < spuren; ++j) {
            x = schritt.naechster(x);
            spur[j] = x;
            ziel[j] = alsZahl(x);
        }
        spurSchritt.mitArt([&](auto spurArt) {
            for (std::size_t zeile = 1; zeile < zeilen; ++zeile) {
                double* hier = ziel.data() + zeile * spuren;
                for (std::size_t j = 0; j < spuren; ++j) {
                    spur[j] = spurSchritt.template naechsterAuf<spurArt()>(spur[j]);
                    hier[j] = alsZahl(spur[j]);
                }
            }
        });
        x = spur[spuren - 1];
        i = zeilen * spuren;
    }
    for (; i < ziel.size(); ++i) {
        x = schritt.naechsterAuf<art>(x);
        ziel[i] = alsZahl(x);
    }
    x_ = x;
}

void Strom::ueberspringen(std::uint64_t n) {
    if (familie_.generator) {
        // No jump ahead: the numbers are made and dropped.
        std::vector<double> weg(static_cast<std::size_t>(std::min<std::uint64_t>(n, 4096)));
        while (n > 0) {
            const auto stueck = static_cast<std::size_t>(std::min<std::uint64_t>(n, weg.size()));
            familie_.generator->fuellen(std::span(weg).first(stueck));
            n -= stueck;
        }
        return;
    }
    if (!linear_) {
        intern_.Ueberspringen(n);
        return;
    }
    x_ = schritt_.sprung(x_, n);
}

std::string Strom::beschreibung() const {
    if (familie_.generator) {
        return familie_.beschreibung;
    }
    if (!linear_) {
        return "intern";
    }
    return schritt_.beschreibung();
}

} // namespace tyvarin::statistik
