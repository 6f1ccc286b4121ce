#!/usr/bin/env bash
# Sets up, builds and runs every check, stopping at the first failure, cheapest and
# likeliest to fail first:
#   format      clang-format --dry-run --Werror over the tracked C++ files
#   build       the native build with warnings as errors (build/, preset "release")
#   tests       its whole test suite, the window's acceptance flows under Xvfb and the
#               clang-tidy plugin's check included
#   clang-tidy  the checks of .clang-tidy over src, tools and apps; files this machine has
#               already found clean (in any clone) are skipped, see scripts/clang_tidy.sh;
#               VELTO_CLANG_TIDY=0 skips it
#   sanitizers  the tests below the widget layer (label "unit") again under AddressSanitizer
#               and UBSan (build-sanitize/); VELTO_SANITIZE_TESTS=0 skips them
#   fuzz        each fuzz target of the KMZ readers for a short bounded time (build-fuzz/)
#   windows     the Windows cross build of the console tools (compile and link only)
# VELTO_QUICK=1 runs only format, build and the tests without the acceptance flows and the
# clang-tidy plugin's check (the edit-compile-test loop).
# Each step prints its duration; the end prints a table of all of them.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
fuzz_seconds="${VELTO_FUZZ_SECONDS:-30}"
quick="${VELTO_QUICK:-0}"

step_names=()
step_seconds=()
current_step=""
step_started=0
finish_step() {
  [ -n "$current_step" ] || return 0
  local took=$((SECONDS - step_started))
  step_names+=("$current_step")
  step_seconds+=("$took")
  printf '== %s took %dm%02ds\n' "$current_step" $((took / 60)) $((took % 60))
  current_step=""
}
step() {
  finish_step
  current_step="$1"
  step_started=$SECONDS
  printf '\n== %s (%s)\n' "$1" "$(date +%H:%M:%S)"
}
summary() {
  local status=$?
  [ "$status" -eq 0 ] && finish_step
  [ "$status" -ne 0 ] && [ -n "$current_step" ] && printf '\n== %s FAILED\n' "$current_step"
  printf '\n%-12s %8s\n' step time
  local i
  for i in "${!step_names[@]}"; do
    printf '%-12s %5dm%02ds\n' "${step_names[$i]}" $((step_seconds[i] / 60)) \
      $((step_seconds[i] % 60))
  done
  printf '%-12s %5dm%02ds\n' total $((SECONDS / 60)) $((SECONDS % 60))
}
trap summary EXIT

step setup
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
# Most tests wait on fake programs or on the window rather than the processor: twice the
# cores keeps both busy.
if [ "$quick" = 1 ]; then
  ctest --test-dir build --output-on-failure --parallel $((jobs * 2)) --timeout 600 \
    -LE 'acceptance|tidy'
else
  ctest --test-dir build --output-on-failure --parallel $((jobs * 2)) --timeout 600
fi

if [ "$quick" != 1 ]; then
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
      --parallel $((jobs * 2)) --timeout 900 -L unit
  fi

  step fuzz
  bash tests/fuzz/run_fuzzers.sh "$fuzz_seconds"

  step windows
  bash scripts/cross_build_windows.sh
fi

finish_step
echo "All tests passed."
