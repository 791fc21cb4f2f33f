#!/usr/bin/env bash
# Checks that every C++ source and header follows the project's .clang-format; lists the files that do
# not. Pass a folder to check another copy of the tree. Formats nothing.
set -euo pipefail
top="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
cd "$top"
format="$(command -v clang-format-14 || command -v clang-format)"
mapfile -d '' files < <(find . \( -path ./build -o -path './build-*' -o -path ./install -o -path ./.git \) -prune \
    -o \( -name '*.cpp' -o -name '*.h' \) -type f -print0 | sort -z)
bad=()
for f in "${files[@]}"; do
  "$format" --style=file --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("${f#./}")
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "These ${#bad[@]} of ${#files[@]} files differ from .clang-format (run clang-format -i on them):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "Formatting: all ${#files[@]} files follow .clang-format."
