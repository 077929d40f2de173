#!/bin/bash
# Installs what is missing, builds, and runs every test headless: once in the
# normal build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
export XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"

scripts/setup.sh build
(cd build && ctest --output-on-failure -j 2)

if [ "${TYVARIN_OHNE_SANITIZER:-}" != "1" ]; then
    scripts/setup.sh build-asan -DTYVARIN_SANITIZE=ON -DTYVARIN_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd build-asan && ctest --output-on-failure -j 2)
fi

# Every fuzz target also searches for new inputs for a while (20 s each unless
# TYVARIN_FUZZ_SEKUNDEN says otherwise), besides the replay of its corpus above: a
# check that fell behind the code, or a fault the corpus does not reach, fails here.
scripts/fuzz.sh "${TYVARIN_FUZZ_SEKUNDEN:-20}"
