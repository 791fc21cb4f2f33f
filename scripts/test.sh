#!/usr/bin/env bash
# Builds everything and runs every test headless.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
unset DISPLAY
cd "$top/build"
ctest --output-on-failure -j "$(nproc)" "$@"
