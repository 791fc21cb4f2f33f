#!/usr/bin/env bash
# Configures and builds the program into build/ and installs it into install/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX="$top/install"
cmake --build "$top/build"
cmake --install "$top/build" >/dev/null
