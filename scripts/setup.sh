#!/usr/bin/env bash
# Installs every Debian package the build, the application and the tests need.
# Idempotent: does nothing (and prints nothing) when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache mold
  qt6-base-dev qt6-base-dev-tools libqt6concurrent6 qt6-tools-dev qt6-translations-l10n qt6-l10n-tools
  qcoro-qt6-dev
  libzip-dev zipcmp zipmerge ziptool libpugixml-dev libpng-dev libjpeg-dev libmtp-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tidy libclang-14-dev
  qt6-svg-dev libudev-dev appstream
  xvfb xauth fonts-dejavu-core fonts-noto-cjk fonts-noto-color-emoji
  dbus at-spi2-core python3-pyatspi x11-apps xdotool
  mingw-w64
  adb android-sdk-platform-tools-common
  usbmuxd libimobiledevice-utils libimobiledevice-dev
  python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
# Without recommends: every package a real device needs is named above (usbmuxd is only a
# recommendation of libimobiledevice-utils).
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
