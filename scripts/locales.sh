#!/usr/bin/env bash
# Generates the locales the tests run under besides C.UTF-8 (de_DE.UTF-8) when they are missing.
set -euo pipefail
wanted=de_DE.UTF-8
locale -a 2>/dev/null | grep -qix 'de_DE.utf8' && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO sed -i "s/^# *\($wanted UTF-8\)/\1/" /etc/locale.gen
grep -q "^$wanted UTF-8" /etc/locale.gen || echo "$wanted UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
$SUDO locale-gen
