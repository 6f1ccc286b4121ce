#!/usr/bin/env bash
# Builds the console tools for Windows with MinGW-w64, so their Windows back-ends are
# compiled and linked for real on every test run.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-mingw/CMakeCache.txt ]; then
  cmake -S tools -B build-mingw -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" >/dev/null
fi
cmake --build build-mingw --parallel "$(nproc 2>/dev/null || echo 2)"
