#!/usr/bin/env bash
# Builds the browser edition with Emscripten into build-web/ and assembles the static
# site build-web/site/ and its archive build-web/krivky-web.tar.gz:
#   scripts/web-build.sh
# Installs what is missing (emscripten and nodejs among the set-up's packages).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh

# Emscripten's JavaScript tools find their modules (acorn) among Debian's.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLANE_SOFT_EXTENDED=ON >/dev/null
cmake --build build-web
for module in build-web/site/*.wasm; do
  program=$(basename "$module" .wasm)
  wasm=$(stat -c %s "$module")
  js=$(stat -c %s "build-web/site/$program.js")
  printf '%-8s %8d bytes (.wasm %d + .js %d)\n' "$program" $((wasm + js)) "$wasm" "$js"
done
echo "web-build: build-web/site and build-web/krivky-web.tar.gz"
