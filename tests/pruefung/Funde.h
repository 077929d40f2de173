#pragma once

// What the source checkers report, and how each checks itself on its own examples.

#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tyvarin::pruefung {

struct Fund {
    std::string datei;
    int zeile;
    std::string grund;
};

// The places reported must be exactly the places marked in the examples: prints each
// difference and a summary; 0 when they agree, 1 otherwise.
inline int mitMarkenVergleichen(const std::set<std::pair<std::string, int>>& erwartet,
                                const std::vector<Fund>& funde) {
    std::set<std::pair<std::string, int>> gefunden;
    for (const Fund& f : funde) {
        gefunden.insert({f.datei, f.zeile});
        if (erwartet.count({f.datei, f.zeile}) == 0) {
            std::cout << f.datei << ":" << f.zeile << ": gemeldet, aber nicht erwartet: " << f.grund
                      << "\n";
        }
    }
    for (const auto& [datei, zeile] : erwartet) {
        if (gefunden.count({datei, zeile}) == 0) {
            std::cout << datei << ":" << zeile << ": erwartet, aber nicht gemeldet\n";
        }
    }
    std::cout << erwartet.size() << " erwartet, " << gefunden.size() << " gemeldet.\n";
    return gefunden == erwartet ? 0 : 1;
}

} // namespace tyvarin::pruefung
