#!/bin/sh
# Runs a command as a Wayland client of a headless Weston of its own (Debian's weston), with a runtime
# folder of its own, no X display and QT_QPA_PLATFORM=wayland. Exits 77 (skipped) only when Weston itself
# cannot start here; a program that fails under it fails the test.
set -u
if ! command -v weston >/dev/null 2>&1; then
    echo "SKIP: weston is not installed (Debian package weston); the Wayland run needs it"
    exit 77
fi
# Under AddressSanitizer: what the Wayland client library and the graphics driver it loads keep until
# the process ends is theirs, not the program's, and has no frames to suppress it by.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
runtime=$(mktemp -d) || exit 1
chmod 700 "$runtime"
socket="fendry-test-$$"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
cleanup() {
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT INT TERM
waited=0
while [ ! -S "$runtime/$socket" ]; do
    if ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "SKIP: weston could not start here:"
        cat "$runtime/weston.log"
        exit 77
    fi
    waited=$((waited + 1))
    if [ "$waited" -gt 600 ]; then
        echo "weston did not open its socket within 60 s:"
        cat "$runtime/weston.log"
        exit 1
    fi
    sleep 0.1
done
unset DISPLAY
# A headless Weston has no keyboard seat, and Qt 6.4's Wayland text input then fails on the keys a test
# sends; the compose input method needs no seat.
export QT_IM_MODULE=compose
export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
"$@"
