#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>
#include <type_traits>

namespace tyvarin::statistik {

// Memory for a large array, uninitialised; where the system offers it, in pages
// of 2 MiB (tens of megabytes in 4 KiB pages cost a page fault each 4 KiB, a
// good part of a test's time). Given back with grossFreigeben and the same size.
void* grossAnfordern(std::size_t bytes);
void grossFreigeben(void* p, std::size_t bytes);

// While one lives (a battery holds one), large blocks given back are kept for the
// next test that asks for as much: the system sets fresh memory to zero first,
// which for tens of megabytes takes as long as sorting them. The last one to go
// frees what is kept.
class GrossVorrat final {
public:
    GrossVorrat();
    ~GrossVorrat();
    GrossVorrat(const GrossVorrat&) = delete;
    GrossVorrat& operator=(const GrossVorrat&) = delete;
};

// An array of n values without the cost of setting them first (the tests fill
// tens of megabytes that they overwrite at once).
template <class T> struct Feld {
    static_assert(std::is_trivially_default_constructible_v<T> &&
                  std::is_trivially_destructible_v<T>);
    struct Freigabe {
        std::size_t bytes;
        void operator()(T* p) const { grossFreigeben(p, bytes); }
    };
    explicit Feld(std::size_t n)
        : daten(static_cast<T*>(grossAnfordern(n * sizeof(T))), Freigabe{n * sizeof(T)}),
          groesse(n) {}
    std::span<T> span() { return {daten.get(), groesse}; }
    std::unique_ptr<T[], Freigabe> daten;
    std::size_t groesse;
};

} // namespace tyvarin::statistik
