#!/bin/bash
# The standard battery against the reference library's small battery (the same ten
# tests) on MINSTD and on 1664525/1013904223/2^32, side by side in one run: each
# measured twice, interleaved, wall-clock seconds. An optional step, not part of the
# build or the tests:
#
#   bench/referenz/vergleich.sh PREFIX [TYVARIN]
#
# PREFIX holds include/ and lib/ of the reference library, built from its public
# source; TYVARIN is the program (default build-bench/tyvarin from scripts/bench.sh,
# an optimised build). Give the machine's load with the numbers: other programs
# running slow both sides, not always alike.
set -euo pipefail
cd "$(dirname "$0")/../.."
prefix="${1:?Aufruf: bench/referenz/vergleich.sh PREFIX [TYVARIN]}"
programm="${2:-build-bench/tyvarin}"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT

cc -O2 -I"$prefix/include" bench/referenz/kleine_batterie.c -o "$arbeit/referenz" \
    -L"$prefix/lib" -Wl,-rpath,"$prefix/lib" -ltestu01 -lprobdist -lmylib -lm

printf '%s\r\n' 10 0 1 0 1 0 1 16807 0 2147483647 12345 0.5 MINSTD > "$arbeit/minstd.rnd"
printf '%s\r\n' 10 0 1 0 1 0 1 1664525 1013904223 4294967296 12345 0.5 2hoch32 > "$arbeit/2hoch32.rnd"

sekunden() {
    local anfang ende
    anfang=$(date +%s.%N)
    "$@" > /dev/null 2>&1
    ende=$(date +%s.%N)
    echo "$anfang $ende" | awk '{ printf "%.2f", $2 - $1 }'
}

echo "Last vorher: $(cut -d' ' -f1-3 /proc/loadavg)"
for generator in minstd 2hoch32; do
    for runde in 1 2; do
        t=$(sekunden "$programm" --tests --batterie standard --csv "$arbeit/$generator.rnd")
        r=$(sekunden "$arbeit/referenz" "$generator")
        echo "$generator Runde $runde: tyvarin $t s, Referenz $r s, Verhältnis $(echo "$r $t" | awk '{ printf "%.1f", $1 / $2 }')"
    done
done
echo "Last nachher: $(cut -d' ' -f1-3 /proc/loadavg)"
