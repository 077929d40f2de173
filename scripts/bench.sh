#!/bin/bash
# Builds and runs the benchmarks (optimised build in build-bench/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build-bench -DCMAKE_BUILD_TYPE=Release
QT_QPA_PLATFORM=offscreen build-bench/bench/tyvarin_bench "$@"
