#!/usr/bin/env bash
# Installs every Debian package the program needs to build, run and be tested.
# The one place that names them.
set -euo pipefail
PACKAGES=(
  qt6-base-dev libqt6sql6-sqlite qtkeychain-qt6-dev libsecret-1-0
  libcurl4-openssl-dev libsqlite3-dev curl ca-certificates
  cmake ninja-build g++ pkg-config
  dbus gnome-keyring python3-aiosmtpd openssl radicale
  fonts-dejavu-core fonts-open-sans fonts-lato fonts-ebgaramond fonts-lobster
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  libhyphen-dev hyphen-en-us libopencv-objdetect-dev opencv-data opencv-doc
  qt6-image-formats-plugins libheif-dev libsodium-dev
  qt6-wayland weston
  libssl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libnuspell-dev hunspell-en-us hunspell-en-gb hunspell-de-de hunspell-fr hunspell-es
  clang libclang-rt-14-dev lld
  poppler-utils clang-format clang-tidy locales dpkg-dev fakeroot file appstream desktop-file-utils
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
