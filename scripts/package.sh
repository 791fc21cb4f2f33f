#!/usr/bin/env bash
# Builds the program and makes the Debian package build/package/fendry-newsletter_*.deb from it.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/build.sh"
cd "$top/build"
cpack -G DEB
ls "$top"/build/package/fendry-newsletter_*.deb
