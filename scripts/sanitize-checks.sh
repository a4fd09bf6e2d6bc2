#!/usr/bin/env bash
# The whole project under AddressSanitizer and UndefinedBehaviorSanitizer: every test,
# then every program started headless and ended by a termination request, which it
# takes as the closing of its plot window, so it ends through its own loop and the leak
# check sees what it left. Any report fails the run; nothing is suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
programs=(lumora tesvik orbanel vintra nodrel flokat zitbel)

# -O1 without debug information: the sanitizers need no more, and it halves the build.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS=-O1 -DPLANE_BUILD_TESTS=ON \
  -DPLANE_BUILD_BENCH=OFF -DPLANE_ENGINE_ONLY=OFF -DPLANE_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
failed=0
for program in "${programs[@]}"; do
  # Started one after the other: a request must come after the program listens for it,
  # which takes a moment on a busy machine.
  set +e
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0 XDG_RUNTIME_DIR=$runtime \
    timeout --preserve-status -s TERM -k 20 5 "build-sanitize/$program/$program" >"$runtime/$program.log" 2>&1
  code=$?
  set -e
  if [[ $code -ne 0 ]] || grep -q -e 'Sanitizer' -e 'runtime error' "$runtime/$program.log"; then
    echo "$program: start and end under the sanitizers failed (exit code $code)"
    cat "$runtime/$program.log"
    failed=1
  else
    echo "$program: started and ended cleanly"
  fi
done
exit $failed
