#!/bin/bash
# Builds and runs the benchmarks (optimised build in build-bench/), then the plot as a
# user would script it with numpy and matplotlib, against one graphics command.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build-bench -DCMAKE_BUILD_TYPE=Release

# Only the comparison script needs these; the tests do not.
pakete=(python3-numpy python3-matplotlib)
source scripts/pakete.sh
paketeInstallieren "${pakete[@]}"

QT_QPA_PLATFORM=offscreen build-bench/bench/tyvarin_bench "$@"

messung=$(mktemp)
trap 'rm -f "$messung"' EXIT
QT_QPA_PLATFORM=offscreen build-bench/bench/tyvarin_bench --benchmark_filter='^BM_Graphik_Million/0$' \
    --benchmark_repetitions=5 --benchmark_format=json > "$messung"
# Debian's interpreter, which the packages above are for.
/usr/bin/python3 bench/graphik_numpy.py --wiederholungen 3 --json "$messung"
