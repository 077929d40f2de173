/*
 * Hands out large uninitialised blocks aligned to 2 MiB and, while any GrossVorrat lives, keeps
 * returned ones for reuse. A process-wide Vorrat, guarded by one mutex, counts the living holders
 * and lists kept blocks with their rounded size. grossAnfordern first looks there for a block of
 * exactly that rounded size before asking the system. grossFreigeben parks a block there only
 * while a holder exists, and the last holder's destructor frees the whole list.
 */
#include "statistik/Speicher.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace tyvarin::statistik {

namespace {

constexpr std::size_t grosseSeite = std::size_t{1} << 21U;

std::size_t gerundet(std::size_t bytes) {
    // Rounds up to a multiple of 2 MiB: 5 MiB plus one byte becomes 6 MiB, 4 MiB stays 4 MiB.
    return (bytes + grosseSeite - 1) & ~(grosseSeite - 1);
}

// The blocks kept while a GrossVorrat lives, by their rounded size.
struct Vorrat {
    std::mutex sperre;
    int halter = 0;
    std::vector<std::pair<void*, std::size_t>> bloecke;
};

Vorrat& vorrat() {
    static Vorrat v;
    return v;
}

} // namespace

GrossVorrat::GrossVorrat() {
    Vorrat& v = vorrat();
    const std::lock_guard<std::mutex> halten(v.sperre);
    ++v.halter;
}

GrossVorrat::~GrossVorrat() {
    Vorrat& v = vorrat();
    const std::lock_guard<std::mutex> halten(v.sperre);
    // Only the last holder to go frees the kept blocks.
    if (--v.halter == 0) {
        for (const auto& [p, groesse] : v.bloecke) {
            std::free(p);
        }
        v.bloecke.clear();
    }
}

void grossFreigeben(void* p, std::size_t bytes) {
    if (p == nullptr) {
        return;
    }
    // Only blocks of at least 4 MiB are kept; smaller ones go straight back.
    if (bytes >= 2 * grosseSeite) {
        Vorrat& v = vorrat();
        const std::lock_guard<std::mutex> halten(v.sperre);
        if (v.halter > 0) {
            // Stored by rounded size, so requests of 4.5 MiB and 5 MiB both match a kept 6 MiB
            // block.
            v.bloecke.emplace_back(p, gerundet(bytes));
            return;
        }
    }
    std::free(p);
}

void* grossAnfordern(std::size_t bytes) {
    void* p = nullptr;
    if (bytes >= 2 * grosseSeite) {
        const std::size_t groesse = gerundet(bytes);
        {
            Vorrat& v = vorrat();
            const std::lock_guard<std::mutex> halten(v.sperre);
            const auto gleich = std::find_if(v.bloecke.begin(), v.bloecke.end(),
                                             [&](const auto& b) { return b.second == groesse; });
            if (gleich != v.bloecke.end()) {
                p = gleich->first;
                v.bloecke.erase(gleich);
                return p;
            }
        }
        // aligned_alloc needs a size that is a multiple of the alignment, which the rounding
        // gives.
        p = std::aligned_alloc(grosseSeite, groesse);
#ifdef __linux__
        if (p != nullptr) {
            madvise(p, groesse, MADV_HUGEPAGE);
        }
#endif
    } else {
        // At least one byte, so a zero-size request still gets a pointer rather than a null that
        // would throw.
        p = std::malloc(std::max<std::size_t>(bytes, 1));
    }
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

} // namespace tyvarin::statistik
