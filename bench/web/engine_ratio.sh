#!/usr/bin/env bash
# The engine in the browser's build against the desktop's: bench/web/engine_timing.cpp
# built natively (build/) and by Emscripten (build-web-timing/, run under Node), each
# pinned to one core, then the ratio per formula. Run by hand, never as a test.
#   bench/web/engine_ratio.sh [core]
set -euo pipefail
cd "$(dirname "$0")/../.."
core=${1:-2}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cmake --build build --target engine_timing >/dev/null
emcmake cmake -S bench/web/engine -B build-web-timing -G Ninja >/dev/null
cmake --build build-web-timing >/dev/null
desktop=$(taskset -c "$core" build/bench/engine_timing)
browser=$(cd build-web-timing && taskset -c "$core" node --no-experimental-fetch engine_timing.js)
echo "desktop:"; echo "$desktop"
echo "browser (Node):"; echo "$browser"
paste <(echo "$desktop" | tail -n +2) <(echo "$browser" | tail -n +2) |
  awk '{ same = ($4 == $9 && $5 == $10 && $4 == $5) ? "same sums" : "SUMS DIFFER";
         printf "%-22s per point %6.2fx  columns %6.2fx  %s\n", $1, $7 / $2, $8 / $3, same }'
