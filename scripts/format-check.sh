#!/usr/bin/env bash
# Fails on any C++ file that clang-format (with the project's .clang-format) would
# change. The generated elementary tables keep the generator's layout.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.h' '*.cpp' ':!graph2d/engine/elementary/ElementaryTables.h' |
  xargs -0 clang-format --dry-run --Werror
