#!/usr/bin/env bash
# Builds, installs into install/ and starts the program from its launch folder.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/build.sh"
cd "$top/install/bin"
exec ./fendry-newsletter
