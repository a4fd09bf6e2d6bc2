#!/usr/bin/env bash
# The web edition in a real headless browser: builds the site (again only where its
# sources changed, so the suite never meets a stale one), then runs the browser suite
# through ctest, one test per case, all in one Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
site=build-web/site
./scripts/web-build.sh
# Configuring again lets tests/CMakeLists.txt find the site and register its cases.
cmake -S . -B build -DPLANE_WEB_SITE="$PWD/$site" >/dev/null
ctest --test-dir build -L web --output-on-failure
