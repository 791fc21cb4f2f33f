#!/bin/sh
# Runs a test under a D-Bus session of its own with a fresh gnome-keyring, unlocked, and no display
# (so no unlock prompt can appear). The keyring files live in a throw-away folder.
set -u
home=$(mktemp -d)
mkdir -m 700 "$home/runtime" "$home/data"
export XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" FENDRY_KEYRING=1
unset DISPLAY WAYLAND_DISPLAY
dbus-run-session -- sh -c 'printf %s fendry-test-unlock | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' sh "$@"
status=$?
rm -rf "$home"
exit $status
