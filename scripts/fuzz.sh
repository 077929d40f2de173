#!/bin/bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each in turn for
# the given number of seconds (default 600), one job at a time.
#   scripts/fuzz.sh [SEKUNDEN] [ZIEL...]      e.g. scripts/fuzz.sh 60 zahl_fuzz
# Each target starts from its seed corpus fuzz/corpus/<ziel>/ plus what earlier
# runs found (build-fuzz/korpus/<ziel>/). Logs and crashing inputs go to
# fuzz-out/. The exit status is 1 if any target found something.
#   scripts/fuzz.sh kuerzen [ZIEL...]
# adds to fuzz/corpus/<ziel>/ only those inputs of build-fuzz/korpus/<ziel>/ that
# reach code the seed corpus does not (edges, not counts), which keeps it small.
set -uo pipefail
cd "$(dirname "$0")/.."

modus=laufen
if [ "${1:-}" = kuerzen ]; then
    modus=kuerzen
    shift
else
    dauer="${1:-600}"
    shift || true
fi
ziele=("$@")
[ ${#ziele[@]} -eq 0 ] && ziele=(zahl_fuzz generatordatei_fuzz generatordatei_grenze_fuzz normalisierung_fuzz
                              analyse_fuzz ausdruck_fuzz)

if [ ! -f build-fuzz/CMakeCache.txt ]; then
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DTYVARIN_FUZZ=ON \
        -DTYVARIN_BENCHMARKS=OFF || exit 2
fi
cmake --build build-fuzz -j 2 --target "${ziele[@]}" || exit 2

if [ $modus = kuerzen ]; then
    for ziel in "${ziele[@]}"; do
        neu="$(mktemp -d)"
        cp "fuzz/corpus/$ziel"/* "$neu"/
        "build-fuzz/fuzz/$ziel" -merge=1 -use_counters=0 -use_value_profile=0 -use_cmp=0 \
            "$neu" "build-fuzz/korpus/$ziel" 2>&1 | grep "MERGE-OUTER: .* new files"
        for datei in "$neu"/*; do
            [ -e "fuzz/corpus/$ziel/$(basename "$datei")" ] || cp "$datei" "fuzz/corpus/$ziel/"
        done
        rm -rf "$neu"
        echo "$ziel: $(ls "fuzz/corpus/$ziel" | wc -l) Dateien"
    done
    exit 0
fi

mkdir -p fuzz-out
gefunden=0
for ziel in "${ziele[@]}"; do
    korpus="build-fuzz/korpus/$ziel"
    mkdir -p "$korpus"
    log="fuzz-out/$ziel.log"
    echo "== $ziel: $dauer s"
    # New inputs go to the first folder only; the seed corpus stays as it is.
    "build-fuzz/fuzz/$ziel" -max_total_time="$dauer" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="fuzz-out/$ziel-" \
        "$korpus" "fuzz/corpus/$ziel" >"$log" 2>&1
    status=$?
    grep -E "^Done |stat::number_of_executed_units|stat::average_exec_per_sec" "$log"
    if [ $status -ne 0 ]; then
        gefunden=1
        echo "   FUND (Status $status), siehe $log:"
        grep -E "Eigenschaft verletzt|ERROR:|SUMMARY:|Test unit written" "$log" | head -5
    fi
done
exit $gefunden
