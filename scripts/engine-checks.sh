#!/usr/bin/env bash
# The formula engine fuzzed: 30 seconds of libFuzzer, with AddressSanitizer and
# UndefinedBehaviorSanitizer, over lexer, compiler and both evaluators; then 20 seconds
# of the lesson reader, as lessons now also arrive from addresses. (Their tests run
# under the sanitizers with the whole project's, in sanitize-checks.sh.)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
cmake --build build-fuzz -j "$jobs"
mkdir -p build-fuzz/corpus
printf '\x00x^3+y^3-9*x*y' >build-fuzz/corpus/seed-folium
printf '\x01trunc(-2.5)*fa(5)/sqrt(2)' >build-fuzz/corpus/seed-trunc
printf '\x02(1+1/(k*x))^(k*x)+0^0.5' >build-fuzz/corpus/seed-power
printf '\x00arcsin(x)-arccos(y)+ln(t)*tan(pi/2)-exp(1000)' >build-fuzz/corpus/seed-functions
./build-fuzz/engine_fuzz -max_total_time=30 -max_len=4096 -timeout=5 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/ build-fuzz/corpus

mkdir -p build-fuzz/lessons
cp lessons/*/*.lesson build-fuzz/lessons/
printf '[sample]\nEditShort=12345678\nRadioB=1\nComboBox1=3\nColorIndicator=#FF0000\n' >build-fuzz/lessons/seed-sample.lesson
./build-fuzz/lesson_fuzz -max_total_time=20 -max_len=4096 -timeout=5 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/lesson- build-fuzz/lessons
