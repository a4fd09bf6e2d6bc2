#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the headless runs need,
# only those that are missing, so a prepared machine pays nothing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  libpng-dev  # the plot's PNG files, written without Qt
  clang libclang-rt-14-dev clang-format
  fonts-liberation fonts-dejavu-core
  qt6-translations-l10n  # Qt's own Czech for the standard dialogs and buttons
  xvfb x11-apps imagemagick xdotool
  python3-pil  # a reader of saved bitmaps independent of Qt, for the tests
  dpkg-dev file desktop-file-utils  # cpack's dependency search; checking the menu entries
  chromium chromium-driver python3-selenium  # the web edition's tests in a headless browser
  emscripten nodejs  # the engine's tests built for WebAssembly, run under Node
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
