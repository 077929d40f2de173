#pragma once
// Placeholder until the generator lands.
namespace tyvarin {
class InternerGenerator {
public:
    void Zuruecksetzen() {}
    void Saeen(double) {}
    float NaechsteZahl() { return 0.25f; }
};
}
