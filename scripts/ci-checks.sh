#!/usr/bin/env bash
# The checks CI runs after the tests: formatting, the curated clang-tidy checks on the C++ files a
# branch changed (against its merge base with main; none on main itself), the long send run against an unreliable server,
# the tests under AddressSanitizer and UndefinedBehaviorSanitizer, the rendering tests under
# ThreadSanitizer, and the tests under a German locale. Expects ./scripts/test.sh to have built build/ first. Each sanitizer build has a folder of its
# own (build-asan, build-tsan). Every check runs; the script fails when any of them failed. The soak run,
# which mostly waits, runs while the AddressSanitizer tree builds.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
jobs="$(nproc)"
# Most tests spend their time waiting for a server, a child process or a timer: twice as many at once
# as there are cores keeps the cores busy.
test_jobs=$((2 * jobs))
# The sanitizer trees need line tables for their reports, not full debugging information, and no
# benchmarks.
sanitizer_flags=(-DFENDRY_LINE_TABLES=ON -DFENDRY_BENCH=OFF)
failed=()
step() { echo; echo "==== $1"; }
check() {
  local name="$1"
  shift
  step "$name"
  if ! "$@"; then
    failed+=("$name")
    echo "==== FAILED: $name"
    return 1
  fi
}

headless() {
  export QT_QPA_PLATFORM=offscreen
  unset DISPLAY
}

# The settings of every program built for AddressSanitizer, the tests and the picture tools the build
# runs (fendry-render draws the sample newsletter) alike.
asan_options() {
  export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
  # Reading the dynamic thread-local storage of libraries loaded at run time crashes the leak
  # checker of this toolchain ("Tracer caught signal 11") after every case has passed.
  export LSAN_OPTIONS="suppressions=$top/.ci/lsan.supp:use_tls=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

asan_build() {
  (
    asan_options
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DFENDRY_SANITIZE=address;undefined" \
      "${sanitizer_flags[@]}" >/dev/null &&
      cmake --build build-asan
  )
}

asan() {
  [ "$asan_built" = yes ] || { echo "the AddressSanitizer build failed"; return 1; }
  (
    cd build-asan && headless && asan_options
    ctest --output-on-failure -j "$test_jobs" --timeout 900
  )
}

tsan() {
  # The build runs the picture tools, which use Qt's threads: the suppressions apply there too.
  # Tests start pdftoppm and the like through QProcess, which forks while the picture threads run.
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:suppressions=$top/.ci/tsan.supp"
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFENDRY_SANITIZE=thread "${sanitizer_flags[@]}" \
    >/dev/null || return 1
  local rendering
  mapfile -t rendering < <(cd build-tsan && ctest -N -L '^output$' | sed -n 's/^ *Test *#[0-9]*: *//p')
  [ ${#rendering[@]} -gt 0 ] || return 1
  cmake --build build-tsan --target "${rendering[@]}" &&
    (cd build-tsan && headless && ctest --output-on-failure -j "$test_jobs" --timeout 900 -L '^output$')
}

german() {
  ./scripts/locales.sh || return 1
  cmake -B build -DFENDRY_TEST_LOCALE=de_DE.UTF-8 >/dev/null || return 1
  (cd build && headless && ctest --output-on-failure -j "$test_jobs")
  local result=$?
  cmake -B build -DFENDRY_TEST_LOCALE=C.UTF-8 >/dev/null
  return $result
}

# .clang-tidy's checks, warnings as errors, on the .cpp files changed since the merge base with main
# (committed or not). On main itself, or with no main to compare with, nothing has changed: it passes.
tidy() {
  local base
  base="$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || true)"
  if [ -z "$base" ]; then
    echo "no main branch to compare with: nothing to check"
    return 0
  fi
  local files=()
  mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' | while read -r f; do
    [ -f "$f" ] && echo "$f"
  done)
  if [ ${#files[@]} -eq 0 ]; then
    echo "no C++ source changed since $(git rev-parse --short "$base"): nothing to check"
    return 0
  fi
  command -v clang-tidy >/dev/null || { echo "clang-tidy is not installed (scripts/deps.sh)"; return 1; }
  cmake -B build -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null || return 1
  printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 4 clang-tidy -p build --quiet
}

# 5,000 contacts against a loopback server that drops, refuses for a while, stalls and refuses one
# recipient for good (tests/mail/soak_SendRun.cpp); about four minutes, most of it the server's stall.
soak() {
  # Qt Test gives up on a test function after five minutes by default; on a busy two-core machine the
  # run can take longer, so it gets the same fifteen minutes as the whole step.
  cmake --build build --target soak-sendrun &&
    (cd build && headless && QTEST_FUNCTION_TIMEOUT=900000 timeout 900 ./tests/mail/soak-sendrun)
}

# The vCard and CSV readers under libFuzzer (clang, AddressSanitizer and UndefinedBehaviorSanitizer), each
# for a bounded time from the inputs kept in tests/fuzz/regressions. An input that fails is left in
# build-fuzz/crashes: add it to tests/fuzz/regressions/<reader>/, where tst_fuzzregressions runs it in
# every build.
fuzz() {
  local seconds="${FENDRY_FUZZ_SECONDS:-60}"
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENDRY_FUZZ=ON \
    "-DFENDRY_SANITIZE=address;undefined" -DFENDRY_LINE_TABLES=ON >/dev/null &&
    cmake --build build-fuzz --target fuzz-vcard fuzz-csv || return 1
  mkdir -p build-fuzz/crashes
  # The two readers side by side, each in a process of its own (each fuzzes on one core); the output of
  # each follows the other's, whole.
  local reader result=0 pids=()
  for reader in vcard csv; do
    mkdir -p "build-fuzz/corpus-$reader"
    (cd build-fuzz && headless && export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" &&
      ASAN_OPTIONS="detect_leaks=0" ./tests/fuzz/fuzz-$reader -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=65536 -artifact_prefix=crashes/$reader- \
        "corpus-$reader" "$top/tests/fuzz/regressions/$reader") >"build-fuzz/fuzz-$reader.log" 2>&1 &
    pids+=($!)
  done
  for reader in vcard csv; do
    wait "${pids[0]}" || result=1
    pids=("${pids[@]:1}")
    echo "---- fuzz-$reader"
    cat "build-fuzz/fuzz-$reader.log"
  done
  return $result
}

check "Formatting (.clang-format)" ./scripts/check-format.sh
check "clang-tidy on the changed files" tidy
# The soak run mostly waits for its server (a stall of 70 s, and the pauses after every refusal): it runs
# while the AddressSanitizer tree builds, and its output follows when both are done.
step "Soak: started; it runs while the AddressSanitizer tree builds"
soak_log="$top/build/soak.log"
soak >"$soak_log" 2>&1 &
soak_pid=$!
asan_built=no
check "Building for AddressSanitizer and UndefinedBehaviorSanitizer" asan_build && asan_built=yes
soak_wait() {
  wait "$soak_pid"
  local result=$?
  cat "$soak_log"
  return $result
}
check "Soak: a long send run against an unreliable server" soak_wait
check "Tests under AddressSanitizer and UndefinedBehaviorSanitizer" asan
check "The vCard and CSV readers under libFuzzer" fuzz
check "Rendering tests under ThreadSanitizer" tsan
check "Tests under the de_DE.UTF-8 locale" german

echo
if [ ${#failed[@]} -gt 0 ]; then
  printf '==== Checks that failed:\n'
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "==== Every check passed."
