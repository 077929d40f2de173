#!/bin/bash
# Builds and runs the benchmarks (optimised build in build-bench/), then the plot as a
# user would script it with numpy and matplotlib, against one graphics command.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build-bench -DCMAKE_BUILD_TYPE=Release

# Only the comparison script needs these; the tests do not.
pakete=(python3-numpy python3-matplotlib)
fehlend=()
for p in "${pakete[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$p")
    fi
done
if [ ${#fehlend[@]} -gt 0 ]; then
    echo "Installiere: ${fehlend[*]}"
    als_root=()
    [ "$(id -u)" -ne 0 ] && als_root=(sudo)
    "${als_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

QT_QPA_PLATFORM=offscreen build-bench/bench/tyvarin_bench "$@"

messung=$(mktemp)
trap 'rm -f "$messung"' EXIT
QT_QPA_PLATFORM=offscreen build-bench/bench/tyvarin_bench --benchmark_filter='^BM_Graphik_Million/0$' \
    --benchmark_repetitions=5 --benchmark_format=json > "$messung"
# Debian's interpreter, which the packages above are for.
/usr/bin/python3 bench/graphik_numpy.py --wiederholungen 3 --json "$messung"
