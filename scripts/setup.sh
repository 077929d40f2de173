#!/bin/bash
# Installs every missing Debian package, then configures and builds Tyvarin in
# build/ (or the folder given as $1, with further CMake options after it).
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=(build-essential cmake ninja-build qt6-base-dev qt6-translations-l10n libgl-dev
        libgtest-dev libbenchmark-dev libxkbcommon-dev clang libclang-rt-14-dev
        xvfb xauth x11-utils xdotool imagemagick fonts-dejavu-core fonts-liberation2
        libfplll-dev libgmp-dev pkg-config)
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

ordner="${1:-build}"
shift || true
cmake -S . -B "$ordner" -G Ninja "$@"
cmake --build "$ordner" -j "$(nproc)"
