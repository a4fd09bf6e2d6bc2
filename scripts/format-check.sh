#!/usr/bin/env bash
# Fails on any C++ file that clang-format (with the project's .clang-format) would
# change. The generated tables keep their generators' layout.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.h' '*.cpp' ':!graph2d/engine/elementary/ElementaryTables.h' \
  ':!graph2d/engine/elementary/WideFloatTables.h' ':!tests/graph2d/engine/HardReductions.h' |
  xargs -0 clang-format --dry-run --Werror
