#!/usr/bin/env bash
# The formula engine under the sanitizers: its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, then 30 seconds of libFuzzer over lexer, compiler and
# both evaluators.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build-engine-sanitize -G Ninja -DPLANE_ENGINE_ONLY=ON -DPLANE_SANITIZE=ON \
  -DPLANE_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-engine-sanitize -j "$jobs"
ctest --test-dir build-engine-sanitize --output-on-failure -j "$jobs"

CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
cmake --build build-fuzz -j "$jobs"
mkdir -p build-fuzz/corpus
printf '\x00x^3+y^3-9*x*y' >build-fuzz/corpus/seed-folium
printf '\x01trunc(-2.5)*fa(5)/sqrt(2)' >build-fuzz/corpus/seed-trunc
printf '\x02(1+1/(k*x))^(k*x)+0^0.5' >build-fuzz/corpus/seed-power
printf '\x00arcsin(x)-arccos(y)+ln(t)*tan(pi/2)-exp(1000)' >build-fuzz/corpus/seed-functions
./build-fuzz/engine_fuzz -max_total_time=30 -max_len=4096 -timeout=5 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/ build-fuzz/corpus
