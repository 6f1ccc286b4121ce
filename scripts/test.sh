#!/usr/bin/env bash
# Sets up, builds and runs every check, stopping at the first failure:
#   format      clang-format --dry-run --Werror over the tracked C++ files
#   build       the native build with warnings as errors (build/, preset "release")
#   tests       its whole test suite
#   clang-tidy  the checks of .clang-tidy over src, tools and apps (files unchanged since a
#               clean run are skipped, see scripts/clang_tidy.sh); VELTO_CLANG_TIDY=0 skips it
#   sanitizers  the tests below the widget layer (label "unit") again under AddressSanitizer
#               and UBSan (build-sanitize/); VELTO_SANITIZE_TESTS=0 skips them
#   fuzz        each fuzz target of the KMZ readers for a short bounded time (build-fuzz/)
#   windows     the Windows cross build of the console tools (compile and link only)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
fuzz_seconds="${VELTO_FUZZ_SECONDS:-30}"
step() { printf '\n== %s (%s)\n' "$1" "$(date +%H:%M:%S)"; }

bash scripts/setup.sh

step format
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
else
  find src apps tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
fi

step build
VELTO_WERROR=ON bash scripts/build.sh

step tests
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 600

if [ "${VELTO_CLANG_TIDY:-1}" = 1 ]; then
  step clang-tidy
  bash scripts/clang_tidy.sh
fi

if [ "${VELTO_SANITIZE_TESTS:-1}" = 1 ]; then
  step sanitizers
  cmake --preset sanitize -DVELTO_WERROR=ON >/dev/null
  cmake --build --preset sanitize --parallel "$jobs" --target unit_tests
  # No leak check: coroutines still suspended when a test ends (a background task waiting
  # for a reply that never comes) are reported as leaks, and so is what Qt keeps until exit.
  ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-sanitize --output-on-failure \
    --parallel "$jobs" --timeout 900 -L unit
fi

step fuzz
bash tests/fuzz/run_fuzzers.sh "$fuzz_seconds"

step windows
bash scripts/cross_build_windows.sh

echo "All tests passed."
