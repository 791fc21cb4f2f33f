#!/usr/bin/env bash
# The checks CI runs after the tests: formatting, the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, the rendering tests under ThreadSanitizer, and the tests under a German
# locale. Expects ./scripts/test.sh to have built build/ first. Each sanitizer build has its own folder.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
jobs="$(nproc)"
step() { echo; echo "==== $*"; }

step "Formatting"
./scripts/check-format.sh

step "Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DFENDRY_SANITIZE=address;undefined" >/dev/null
cmake --build build-asan
(
  cd build-asan
  export QT_QPA_PLATFORM=offscreen
  unset DISPLAY
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --output-on-failure -j "$jobs" --timeout 900
)

step "Rendering tests under ThreadSanitizer"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFENDRY_SANITIZE=thread >/dev/null
mapfile -t rendering < <(cd build-tsan && ctest -N -L '^output$' | sed -n 's/^ *Test *#[0-9]*: *//p')
cmake --build build-tsan --target "${rendering[@]}"
(
  cd build-tsan
  export QT_QPA_PLATFORM=offscreen
  unset DISPLAY
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$top/.ci/tsan.supp"
  ctest --output-on-failure -j "$jobs" --timeout 900 -L '^output$'
)

step "Tests under the de_DE.UTF-8 locale"
./scripts/locales.sh
restore() { cmake -B build -DFENDRY_TEST_LOCALE=C.UTF-8 >/dev/null; }
trap restore EXIT
cmake -B build -DFENDRY_TEST_LOCALE=de_DE.UTF-8 >/dev/null
(
  cd build
  export QT_QPA_PLATFORM=offscreen
  unset DISPLAY
  ctest --output-on-failure -j "$jobs"
)
