#!/usr/bin/env bash
# The build the browser's edition computes in, natively: Extended as the software x87
# type (PLANE_SOFT_EXTENDED=ON), held to the same expected values as the desktop. A lean
# part of the suite, for time: the engine's tests (against the processor's long double
# and libquadmath), the plot's mapping and axes, the kit's plain numbers, and each
# program's tests with their pixels; the rest does not compute in Extended.
#   scripts/soft-extended-checks.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
build=${1:-build-soft-extended}
targets=(engine_tests engine_determinism_tests plot_tests kit_tests
  lumora_tests tesvik_tests orbanel_tests vintra_tests nodrel_tests flokat_tests zitbel_tests)

# -O2 without debug information: what the desktop's optimizer does, at less build time.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS=-O2 -DPLANE_BUILD_TESTS=ON \
  -DPLANE_BUILD_BENCH=OFF -DPLANE_ENGINE_ONLY=OFF -DPLANE_SANITIZE=OFF -DPLANE_SOFT_EXTENDED=ON >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"
# Each case is labelled with its binary: the cases of these, every one of them.
labels=$(IFS='|'; echo "^(${targets[*]})\$")
ctest --test-dir "$build" --output-on-failure -j "$jobs" -L "$labels"
