#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the project's own C++ sources, using the
# compile commands of build/ (configured and built first when missing). Any finding fails
# the run.
#
#   bash scripts/clang_tidy.sh [FOLDER...]     (default: src tools apps)
#
# Environment: BUILD_DIR (default build), JOBS (default: number of cores),
# VELTO_TIDY_CACHE=0 to check every file again even when it is unchanged since a clean run,
# VELTO_TIDY_CACHE_DIR for the memory of clean runs (default: the user's cache folder,
# ${XDG_CACHE_HOME:-~/.cache}/veltolink/clang-tidy, shared by every clone on the machine).
#
# A file costs about 10 s of CPU (Qt and QCoro headers): the whole tree takes a quarter of
# an hour on 2 idle cores the first time; later runs check only what a change reaches.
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

python3 scripts/clang_tidy.py "$build" "$jobs" "${folders[@]}"
