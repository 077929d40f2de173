#!/bin/bash
# Installs what is missing, builds, and runs every test headless twice: once in the C
# locale (C.UTF-8) and once as on a German desktop (LANG=de_DE.UTF-8, where the C library writes
# a decimal comma). The German pass runs under AddressSanitizer and
# UndefinedBehaviorSanitizer; with TYVARIN_OHNE_SANITIZER=1 it runs in the normal build.
set -euo pipefail
cd "$(dirname "$0")/.."
export XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"

scripts/setup.sh build

deutsch=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Das Gebietsschema $deutsch fehlt (locale -a); ohne es liefe der zweite Durchgang" \
         "still im Gebietsschema C. scripts/setup.sh erzeugt es." >&2
    exit 1
fi

# ctest hands its environment to every test; nothing in LC_* may outvote LANG.
imGebietsschema() {
    local sprache="$1"
    shift
    env -u LC_ALL -u LC_NUMERIC -u LC_CTYPE -u LC_MESSAGES -u LANGUAGE LANG="$sprache" "$@"
}

# C.UTF-8: the C library's numbers of the C locale, with UTF-8 texts, so the Xvfb
# scripts find window titles and messages with umlauts ("Würfel – 3D", "Zahl zu groß").
echo "== Tests im Gebietsschema C.UTF-8"
(cd build && imGebietsschema C.UTF-8 ctest --output-on-failure -j 2)

if [ "${TYVARIN_OHNE_SANITIZER:-}" != "1" ]; then
    scripts/setup.sh build-asan -DTYVARIN_SANITIZE=ON -DTYVARIN_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    echo "== Tests unter den Sanitizern im Gebietsschema $deutsch"
    (cd build-asan && imGebietsschema "$deutsch" ctest --output-on-failure -j 2)
else
    echo "== Tests im Gebietsschema $deutsch"
    (cd build && imGebietsschema "$deutsch" ctest --output-on-failure -j 2)
fi

# Every fuzz target also searches for new inputs for a while (20 s each unless
# TYVARIN_FUZZ_SEKUNDEN says otherwise), besides the replay of its corpus above: a
# check that fell behind the code, or a fault the corpus does not reach, fails here.
scripts/fuzz.sh "${TYVARIN_FUZZ_SEKUNDEN:-20}"
