#!/usr/bin/env python3
"""Independent reference for the lattice tests at M = 2^48 and 2^64 (gitter_test.cpp).

Exact integers and fractions only: the dual lattice {c : c1 + c2·a + ... + ct·a^(t-1)
= 0 mod M'} of the cycle, reduced by a textbook LLL, then every vector up to a radius
enumerated (Fincke-Pohst) with exact bounds. Prints, per generator and t, the shortest
vector, its number of planes in the open unit cube, the family with the fewest planes
and the figure of merit S, as the C++ test pins them.
"""
from fractions import Fraction
from math import gcd, isqrt, lgamma, log, exp

HERMITE_HOCH_T = {2: 4 / 3, 3: 2.0, 4: 4.0, 5: 8.0, 6: 64 / 3}


def lll(basis, delta=Fraction(99, 100)):
    b = [list(v) for v in basis]
    n = len(b)

    def skalar(u, v):
        return sum(x * y for x, y in zip(u, v))

    def gso():
        stern, mu = [], [[Fraction(0)] * n for _ in range(n)]
        for i in range(n):
            v = [Fraction(x) for x in b[i]]
            for j in range(i):
                mu[i][j] = skalar(b[i], stern[j]) / skalar(stern[j], stern[j])
                v = [x - mu[i][j] * y for x, y in zip(v, stern[j])]
            stern.append(v)
        return stern, mu

    k = 1
    stern, mu = gso()
    while k < n:
        for j in range(k - 1, -1, -1):
            q = round(mu[k][j])
            if q:
                b[k] = [x - q * y for x, y in zip(b[k], b[j])]
                stern, mu = gso()
        bk = skalar(stern[k], stern[k])
        bk1 = skalar(stern[k - 1], stern[k - 1])
        if bk >= (delta - mu[k][k - 1] ** 2) * bk1:
            k += 1
        else:
            b[k], b[k - 1] = b[k - 1], b[k]
            stern, mu = gso()
            k = max(k - 1, 1)
    return b


def alle_bis(basis, radius_quadrat):
    """Every non-zero lattice vector with |v|^2 <= radius_quadrat, exactly."""
    n = len(basis)
    stern, mu = [], [[Fraction(0)] * n for _ in range(n)]
    for i in range(n):
        v = [Fraction(x) for x in basis[i]]
        for j in range(i):
            mu[i][j] = sum(x * y for x, y in zip(basis[i], stern[j])) / sum(y * y for y in stern[j])
            v = [x - mu[i][j] * y for x, y in zip(v, stern[j])]
        stern.append(v)
    B = [sum(y * y for y in s) for s in stern]
    x = [0] * n
    treffer = []

    def schritt(i, teil):
        mitte = -sum(x[j] * mu[j][i] for j in range(i + 1, n))
        rest = (radius_quadrat - teil) / B[i]
        if rest < 0:
            return
        w = isqrt(int(rest)) + 1
        for k in range(int(mitte) - w - 1, int(mitte) + w + 2):
            d = k - mitte
            norm = teil + d * d * B[i]
            if norm > radius_quadrat:
                continue
            x[i] = k
            if i > 0:
                schritt(i - 1, norm)
            else:
                v = [sum(x[b] * basis[b][j] for b in range(n)) for j in range(n)]
                if any(v):
                    treffer.append(v)
        x[i] = 0

    schritt(n - 1, Fraction(0))
    return treffer


def normiert(c):
    for e in c:
        if e:
            return tuple(c) if e > 0 else tuple(-x for x in c)
    return tuple(c)


def analysieren(a, b, M, start, hoechstes_t=6):
    # The generators here have no tail: the cycle starts at the start value.
    assert start < M and a % 2 == 1
    x1 = (a * start + b) % M
    m_strich = M // gcd(M, (x1 - start) % M)
    zeilen = []
    for t in range(2, hoechstes_t + 1):
        tupel = [start]
        for _ in range(t - 1):
            tupel.append((a * tupel[-1] + b) % M)
        basis = [[m_strich] + [0] * (t - 1)]
        for j in range(1, t):
            zeile = [0] * t
            zeile[0] = -pow(a, j, m_strich)
            zeile[j] = 1
            basis.append(zeile)
        basis = lll(basis)

        def ebenen(c):
            rest = sum(ci * xi for ci, xi in zip(c, tupel)) % M
            return sum(abs(e) for e in c) - (1 if rest == 0 else 0)

        def norm(c):
            return sum(e * e for e in c)

        kandidaten = {normiert(v) for v in alle_bis(basis, norm(basis[0]))}
        kuerzester = min(kandidaten, key=lambda c: (norm(c), ebenen(c), [-e for e in c]))
        grenze = ebenen(kuerzester)
        weite = {normiert(v) for v in alle_bis(basis, (grenze + 1) ** 2)}
        wenigste = min(weite, key=lambda c: (ebenen(c), norm(c), [-e for e in c]))
        s = norm(kuerzester) ** 0.5 / (HERMITE_HOCH_T[t] ** (1 / (2 * t)) * m_strich ** (1 / t))
        schranke = exp((lgamma(t + 1) + log(m_strich)) / t)
        zeilen.append((t, kuerzester, ebenen(kuerzester), wenigste, ebenen(wenigste), s, schranke))
    return m_strich, zeilen


if __name__ == "__main__":
    for a, b, M, start in [
        (25214903917, 11, 2**48, 1),
        (6364136223846793005, 1442695040888963407, 2**64, 1),
        (6364136223846793005, 0, 2**64, 1),
        (1, 1, 2**64, 0),
    ]:
        m_strich, zeilen = analysieren(a, b, M, start)
        print(f"a={a} b={b} M={M} start={start} M'={m_strich}")
        for t, k, ek, w, ew, s, schranke in zeilen:
            print(f"  t={t} kuerzester={k} ebenen={ek} wenigste={w} ebenen={ew} S={s:.4g} "
                  f"Schranke={schranke:.4g}")
