#!/usr/bin/env bash
# Builds the browser edition with Emscripten into build-web/ and assembles the static
# site build-web/site/ and its archive build-web/krivky-web.tar.gz:
#   scripts/web-build.sh
# Installs Debian's emscripten and nodejs where they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for p in emscripten nodejs ninja-build cmake; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Emscripten's JavaScript tools find their modules (acorn) among Debian's.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLANE_SOFT_EXTENDED=ON >/dev/null
cmake --build build-web
for program in lumora tesvik orbanel vintra nodrel flokat zitbel; do
  wasm=$(stat -c %s "build-web/site/$program.wasm")
  js=$(stat -c %s "build-web/site/$program.js")
  printf '%-8s %8d bytes (.wasm %d + .js %d)\n' "$program" $((wasm + js)) "$wasm" "$js"
done
echo "web-build: build-web/site and build-web/krivky-web.tar.gz"
