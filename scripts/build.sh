#!/usr/bin/env bash
# Configures and builds the program into build/ and installs it into install/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/deps.sh"
# FENDRY_LINE_TABLES=ON (as CI builds): debugging information reduced to line tables.
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX="$top/install" \
  -DFENDRY_LINE_TABLES="${FENDRY_LINE_TABLES:-OFF}"
cmake --build "$top/build"
cmake --install "$top/build" >/dev/null
