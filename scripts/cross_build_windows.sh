#!/usr/bin/env bash
# Builds the console tools for Windows with MinGW-w64 (preset "mingw", warnings as errors),
# so their Windows back-ends are compiled and linked for real on every test run.
set -euo pipefail
cd "$(dirname "$0")/.."
# An older build-mingw configured from tools/ alone cannot be reused for the whole tree.
if [ -f build-mingw/CMakeCache.txt ] &&
  ! grep -q "^CMAKE_HOME_DIRECTORY:INTERNAL=$PWD\$" build-mingw/CMakeCache.txt; then
  rm -rf build-mingw
fi
cmake --preset mingw -DVELTO_WERROR=ON >/dev/null
cmake --build --preset mingw --parallel "$(nproc 2>/dev/null || echo 2)"
