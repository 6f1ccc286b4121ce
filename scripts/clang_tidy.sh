#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the project's own C++ sources, using the
# compile commands of build/ (configured first when missing). Any finding fails the run.
#
#   bash scripts/clang_tidy.sh [FOLDER...]     (default: src tools apps)
#
# Environment: BUILD_DIR (default build), JOBS (default: number of cores).
#
# Not a step of scripts/test.sh: a file costs about 10 s of CPU (Qt and QCoro headers), so
# the 168 files of src, tools and apps take a quarter of an hour on 2 idle cores. Run it on
# the folders a change touches.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(src tools apps)

# A built tree: Qt's generated sources (moc, rcc) must exist for the files that include them.
if [ ! -f "$build/compile_commands.json" ]; then
  bash scripts/build.sh
fi

pattern="$(printf '%s/|' "${folders[@]}")"
pattern="^$PWD/(${pattern%|})"
grep -o '"file": "[^"]*"' "$build/compile_commands.json" | cut -d'"' -f4 |
  grep -E "$pattern" | grep -v '_autogen/' | sort -u >"$build/clang_tidy_files.txt"
echo "clang-tidy: $(wc -l <"$build/clang_tidy_files.txt") files in ${folders[*]}"
xargs -a "$build/clang_tidy_files.txt" -P "$jobs" -n 1 \
  clang-tidy -p "$build" --quiet --warnings-as-errors='*'
