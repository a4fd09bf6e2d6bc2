#!/usr/bin/env bash
# Installs what is missing, builds, and starts one program: ./run.sh flokat
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-flokat}
./scripts/deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLANE_BUILD_TESTS=OFF -DPLANE_BUILD_BENCH=OFF >/dev/null
cmake --build build --target "$program"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No desktop: give the program a virtual one so it still runs (and can be captured).
  export DISPLAY=:99
  if ! xdpyinfo -display :99 >/dev/null 2>&1; then
    Xvfb :99 -screen 0 1600x1000x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    sleep 1
  fi
  echo "No display found; running on the virtual display :99"
fi
export QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1
exec "./build/$program/$program"
