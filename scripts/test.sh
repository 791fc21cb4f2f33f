#!/usr/bin/env bash
# Builds everything and runs every test headless.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
unset DISPLAY
cd "$top/build"
# Most tests wait for a server, a child process or a timer: twice as many at once as there are cores.
ctest --output-on-failure -j "$((2 * $(nproc)))" "$@"
