#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything, runs every test
# headless, checks the Debian package, tests the web edition in a headless browser,
# fuzzes the engine and runs the whole project under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
./scripts/format-check.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLANE_BUILD_TESTS=ON -DPLANE_BUILD_BENCH=ON -DPLANE_ENGINE_ONLY=OFF -DPLANE_SANITIZE=OFF
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
./scripts/soft-extended-checks.sh
./scripts/web-engine-checks.sh
./scripts/web-checks.sh
# After the site is built, so that the package is checked with the site it carries.
./scripts/package-check.sh build
./scripts/engine-checks.sh
./scripts/sanitize-checks.sh
