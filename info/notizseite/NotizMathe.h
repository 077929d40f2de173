#pragma once

// The arithmetic behind every number printed on the notes page: the program's own core
// (modular power, primality, factorisation, order, lattice and plot loop), and next to
// it what only the page states: sequences counted step by step and the planes' numbers.
// Moduli stay below 2^31, so a·x + b and every product of two residues fit in 64 bits.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace tyvarin::notiz {

using Ganz = std::int64_t;

// x -> (a·x + b) mod M with 0 <= a, b, x < M < 2^31.
struct Generator {
    Ganz a = 0;
    Ganz b = 0;
    Ganz M = 1;

    Ganz naechster(Ganz x) const { return (a * x + b) % M; }
};

// Thrown when a statement of the page does not hold for the computed values.
void pruefe(bool gilt, const std::string& aussage);

// x(0), x(1), ..., x(anzahl - 1).
std::vector<Ganz> folge(const Generator& g, Ganz start, int anzahl);

// Length of the cycle that the sequence from start runs into (M up to a million),
// counted step by step: the check of the orders the core computes.
Ganz periode(const Generator& g, Ganz start);

Ganz potenzMod(Ganz basis, Ganz exponent, Ganz M);
bool istPrim(Ganz n);
std::vector<Ganz> primteiler(Ganz n); // distinct, ascending
Ganz eulerPhi(Ganz n);

// Smallest k >= 1 with a^k = 1 (mod M); requires gcd(a, M) = 1.
Ganz ordnung(Ganz a, Ganz M);

// The test printed on the page: a^((M-1)/q) != 1 (mod M) for every prime q dividing M - 1.
bool primitiveWurzelNachTest(Ganz a, Ganz M);

using Vektor = std::array<Ganz, 3>;

// The shortest non-zero vector u = (u1, u2, u3) of the dual lattice of the triples that
// the generator visits from x(0) = 1, u3 = 0 for dimension 2: its length is the spectral
// test value nu, and 1 / nu is the largest distance of neighbouring lines (dimension 2)
// or planes (dimension 3) on which the points lie. For b = 0 it satisfies
// u1 + a·u2 + a²·u3 = 0 (mod gitterModul(g)).
Vektor kuerzesterDualvektor(const Generator& g, int dimension);

Ganz laengeQuadrat(const Vektor& u);

// The modulus of the dual condition for the points that a multiplicative generator
// (b = 0) visits from a start value prime to M: they are (x, a·x, a²·x) with x = x(0)·a^k,
// and u·p is the same mod M for all of them exactly when u1 + a·u2 + a²·u3 = 0
// (mod M / gcd(a - 1, M)). For a prime M that is M itself.
Ganz gitterModul(const Generator& g);

// The planes u·(x, y, z) = r + j·M that hold the first `anzahl` triples
// (x(k), x(k+1), x(k+2)): the distinct numbers j. Fails if the triples leave the family,
// that is if u·p mod M is not the same residue r for all of them.
std::set<Ganz> ebenenNummern(const Generator& g, Ganz start, int anzahl, const Vektor& u);

// The dots of the graphics command with the x and y limits 0 and 1 and the z limits
// 0 and zMax, by the program's own plot loop: iteration i (from 1 to n + 3) tests the
// triple (x(i-2), x(i-1), x(i)) for i >= 2; a dot is (x/M, y/M).
struct TafelPunkte {
    std::vector<std::array<double, 2>> punkte;
    std::int32_t treffer = 0;
};
TafelPunkte tafelPunkte(const Generator& g, Ganz start, int n, double zMax);

} // namespace tyvarin::notiz
