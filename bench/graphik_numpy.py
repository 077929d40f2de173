#!/usr/bin/python3
"""The plot of the graphics command as a user would script it with numpy and
matplotlib: the same generator in the same double arithmetic, the same n, the
triples filtered to the sub-cuboid, drawn as one-pixel dots and written as a PNG.

Times stepping, plotting and writing inside the script (not the interpreter's
start) and, given the JSON output of the benchmark BM_Graphik_Million/0, prints
the ratio of the script's time to one graphics command.
"""
import argparse
import json
import math
import os
import shutil
import statistics
import sys
import tempfile
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

# The benchmark's first case: the whole cube, a generator modulo 2^32.
A = 1664525.0
B = 1013904223.0
M = 4294967296.0
N = 1000000
GRENZEN = (0.0, 1.0, 0.0, 1.0, 0.0, 1.0)  # x, y, z: lower and upper, as fractions of M


def schritte(start, anzahl):
    """x(1) .. x(anzahl): s = a*x + b, x = s - floor(s/M)*M, each operation a double."""
    werte = np.empty(anzahl)
    x = start
    for k in range(anzahl):
        s = A * x + B
        x = s - math.floor(s / M) * M
        werte[k] = x
    return werte


def bild(datei):
    werte = np.concatenate(([1.0], schritte(1.0, N + 3)))
    xu, xo, yu, yo, zu, zo = (g * M for g in GRENZEN)
    x, y, z = werte[:-2], werte[1:-1], werte[2:]
    drin = (xu <= x) & (x <= xo) & (yu <= y) & (y <= yo) & (zu <= z) & (z <= zo)
    fig = plt.figure(figsize=(4, 4), dpi=100)
    achse = fig.add_axes((0, 0, 1, 1))
    achse.plot(x[drin] / M, y[drin] / M, ",", color=(0, 0, 0.5))
    achse.set_xlim(GRENZEN[0], GRENZEN[1])
    achse.set_ylim(GRENZEN[3], GRENZEN[2])  # y grows downwards, as on the board
    achse.set_axis_off()
    fig.savefig(datei)
    plt.close(fig)
    return int(drin.sum())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wiederholungen", type=int, default=3)
    parser.add_argument("--json", help="Google Benchmark JSON with BM_Graphik_Million/0")
    parser.add_argument("--bild", help="keep the PNG of the last run here")
    args = parser.parse_args()

    wand, cpu = [], []
    with tempfile.TemporaryDirectory() as ordner:
        datei = os.path.join(ordner, "graphik.png")
        for _ in range(args.wiederholungen):
            w0, c0 = time.perf_counter(), time.process_time()
            treffer = bild(datei)
            wand.append(time.perf_counter() - w0)
            cpu.append(time.process_time() - c0)
        if args.bild:
            shutil.copyfile(datei, args.bild)
    wandMedian, cpuMedian = statistics.median(wand), statistics.median(cpu)
    print(f"numpy/matplotlib: {treffer} Punkte, Median {wandMedian * 1000:.1f} ms "
          f"(CPU {cpuMedian * 1000:.1f} ms) aus {args.wiederholungen} Läufen")
    if not args.json:
        return 0
    with open(args.json, encoding="utf-8") as f:
        laeufe = [b for b in json.load(f)["benchmarks"]
                  if b.get("run_name") == "BM_Graphik_Million/0" and b.get("run_type") == "iteration"]
    if not laeufe:
        print("keine Messung von BM_Graphik_Million/0", file=sys.stderr)
        return 1
    einheit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[laeufe[0]["time_unit"]]
    befehlWand = statistics.median(b["real_time"] for b in laeufe) * einheit
    befehlCpu = statistics.median(b["cpu_time"] for b in laeufe) * einheit
    print(f"Graphik-Befehl: Median {befehlWand * 1000:.2f} ms (CPU {befehlCpu * 1000:.2f} ms)")
    print(f"Verhältnis numpy/matplotlib zu Graphik-Befehl: {wandMedian / befehlWand:.1f}x "
          f"(CPU {cpuMedian / befehlCpu:.1f}x)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
