#!/bin/bash
# Installs every missing Debian package, then configures and builds Tyvarin in
# build/ (or the folder given as $1, with further CMake options after it).
# TYVARIN_ZIEL=name builds only that target.
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=(build-essential cmake ninja-build qt6-base-dev qt6-translations-l10n libgl-dev
        libgtest-dev libbenchmark-dev libxkbcommon-dev clang libclang-rt-14-dev
        xvfb xauth x11-utils xdotool xclip imagemagick fonts-dejavu-core fonts-liberation2
        desktop-file-utils appstream shared-mime-info file libfplll-dev libgmp-dev pkg-config
        libboost-math-dev dieharder locales x11-xkb-utils qt6-svg-dev poppler-utils)
source scripts/pakete.sh
paketeInstallieren "${pakete[@]}"

# The tests run a second time as on a German desktop, which needs its locale generated.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Erzeuge das Gebietsschema de_DE.UTF-8"
    als_root=()
    [ "$(id -u)" -ne 0 ] && als_root=(sudo)
    if grep -q '^# *de_DE\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        "${als_root[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    elif ! grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'de_DE.UTF-8 UTF-8' | "${als_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${als_root[@]}" locale-gen
fi

ordner="${1:-build}"
shift || true
cmake -S . -B "$ordner" -G Ninja "$@"
cmake --build "$ordner" -j "$(nproc)" ${TYVARIN_ZIEL:+--target "$TYVARIN_ZIEL"}
