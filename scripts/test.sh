#!/usr/bin/env bash
# Sets up, builds and runs every test: the native suite, then the Windows cross build of
# the console tools (compile and link only; it cannot run here).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 600)
bash scripts/cross_build_windows.sh
echo "All tests passed."
