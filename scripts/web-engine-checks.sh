#!/usr/bin/env bash
# The engine's tests in the web build: compiled by Emscripten with Extended in software,
# run under Node, with the desktop's expected values (tests/graph2d/engine/web names the
# tests left out there and why).
#   scripts/web-engine-checks.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
build=${1:-build-web-engine}

# Emscripten's own tools load their JavaScript modules from Debian's.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S tests/graph2d/engine/web -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
