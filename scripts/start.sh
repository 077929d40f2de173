#!/bin/bash
# Installs what is missing, builds, and starts Tyvarin.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec build/tyvarin
