/*
 * Factors whole numbers up to 2^64 into ascending prime powers. primfaktoren halves anything
 * beyond 64 bits and trial-divides by everything below 100. The remaining cofactor is passed to
 * zerlegen, which recursively splits it with a Miller-Rabin test and Brent-style Pollard rho.
 * Counts go into an ordered map, so the result comes out sorted by prime.
 */
#include "analyse/Faktorisierung.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace tyvarin {

namespace {

// True when basis proves n composite, with n - 1 = d·2^s and d odd. Neither basis^d nor any of the
// next s - 1 squarings may be 1 or n - 1.
bool zeugeFuerZerlegbar(std::uint64_t n, std::uint64_t basis, std::uint64_t d, int s) {
    std::uint64_t x = potenzMod(basis, d, n);
    // x == 0 only when the base reduced to 0 modulo n; such a base gives no evidence.
    if (x == 0 || x == 1 || x == n - 1) {
        return false;
    }
    for (int r = 1; r < s; ++r) {
        x = mulMod(x, x, n);
        if (x == n - 1) {
            return false;
        }
    }
    return true;
}

// A proper divisor of the odd composite n.
std::uint64_t rhoTeiler(std::uint64_t n) {
    // Each c picks the map x² + c. When a map only ever yields n itself, the next c is tried.
    for (std::uint64_t c = 1;; ++c) {
        const auto f = [&](std::uint64_t x) { return (mulMod(x, x, n) + c) % n; };
        std::uint64_t y = 2;
        std::uint64_t x = y;
        std::uint64_t q = 1;
        std::uint64_t g = 1;
        std::uint64_t ys = y;
        constexpr std::uint64_t block = 64;
        // x stays fixed while y runs r further steps, and r doubles each round. Differences are
        // multiplied into q so one gcd covers a block of 64 steps.
        for (std::uint64_t r = 1; g == 1; r <<= 1U) {
            x = y;
            for (std::uint64_t i = 0; i < r; ++i) {
                y = f(y);
            }
            for (std::uint64_t k = 0; k < r && g == 1; k += block) {
                ys = y;
                for (std::uint64_t i = 0; i < std::min(block, r - k); ++i) {
                    y = f(y);
                    q = mulMod(q, x > y ? x - y : y - x, n);
                }
                g = std::gcd(q, n);
            }
        }
        if (g == n) {
            // The block overshot: step once at a time from its beginning.
            do {
                ys = f(ys);
                g = std::gcd(x > ys ? x - ys : ys - x, n);
            } while (g == 1);
        }
        // g == n even after single steps means this c found no split.
        if (g != n) {
            return g;
        }
    }
}

// n must be odd, so rho gets odd composites; divisors of odd n stay odd.
void zerlegen(std::uint64_t n, std::map<std::uint64_t, int>& faktoren) {
    if (n == 1) {
        return;
    }
    if (istPrimzahl(n)) {
        ++faktoren[n];
        return;
    }
    const std::uint64_t d = rhoTeiler(n);
    zerlegen(d, faktoren);
    zerlegen(n / d, faktoren);
}

} // namespace

bool istPrimzahl(std::uint64_t n) {
    if (n < 2) {
        return false;
    }
    // A small prime dividing n decides at once: n = 9 gives false at p = 3, n = 7 gives true.
    for (const std::uint64_t p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
        if (n % p == 0) {
            return n == p;
        }
    }
    std::uint64_t d = n - 1;
    int s = 0;
    while ((d & 1U) == 0) {
        d >>= 1U;
        ++s;
    }
    for (const std::uint64_t basis : {2, 325, 9375, 28178, 450775, 9780504, 1795265022}) {
        // Bases may exceed n, hence the reduction.
        if (zeugeFuerZerlegbar(n, basis % n, d, s)) {
            return false;
        }
    }
    return true;
}

std::vector<PrimPotenz> primfaktoren(U128 gross) {
    std::map<std::uint64_t, int> faktoren;
    // Beyond 64 bits (n = 2^64 only) halve first.
    while (gross > UINT64_MAX && gross % 2 == 0) {
        ++faktoren[2];
        gross /= 2;
    }
    // For n = 2^64 one halving leaves 2^63; the loop below then counts the other 63 twos, giving
    // {2, 64}.
    auto n = static_cast<std::uint64_t>(gross);
    // Small primes first: they are most of the work for most moduli, and rho needs odd n.
    for (std::uint64_t p = 2; p < 100 && p * p <= n; ++p) {
        while (n % p == 0) {
            ++faktoren[p];
            n /= p;
        }
    }
    // n is now 1, a prime, or free of factors below 100.
    zerlegen(n, faktoren);
    std::vector<PrimPotenz> ergebnis;
    for (const auto& [p, e] : faktoren) {
        ergebnis.push_back({p, e});
    }
    return ergebnis;
}

} // namespace tyvarin
