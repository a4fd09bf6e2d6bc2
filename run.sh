#!/usr/bin/env bash
# Installs what is missing, builds, and starts one program with its options:
#   ./run.sh flokat --zoom 2
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-flokat}
./scripts/deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target "$program"

export QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "./build/$program/$program" "${@:2}"
fi

# No desktop: give the program a virtual one, for as long as it runs.
export DISPLAY=:99
Xvfb :99 -screen 0 1600x1000x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
echo "No display found; running on the virtual display :99"
"./build/$program/$program" "${@:2}"
