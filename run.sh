#!/usr/bin/env bash
# Installs what is missing, builds, and starts one program with its options:
#   ./run.sh flokat --zoom 2
# or builds the browser edition and serves it on this machine:
#   ./run.sh web [port]
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-flokat}

if [ "$program" = web ]; then
  ./scripts/web-build.sh
  port=${2:-$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}
  echo "Serving the programs at http://127.0.0.1:$port/ (Ctrl+C ends)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
fi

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
