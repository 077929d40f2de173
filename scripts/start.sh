#!/bin/bash
# Installs what is missing, builds the program (not the tests), and starts Tyvarin.
set -euo pipefail
cd "$(dirname "$0")/.."
TYVARIN_ZIEL=tyvarin scripts/setup.sh build
exec build/tyvarin
