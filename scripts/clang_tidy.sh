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
# VELTO_TIDY_SCOPE=0 checks without the project-scope plugin (scripts/clang_tidy_scope).
#
# A file is about a hundred thousand lines of Qt, QCoro and standard headers, and without
# the plugin clang-tidy 14 walks all their declarations (and hides what it finds there):
# about 8 s of CPU a file, a quarter of an hour for the tree on 2 cores. With the plugin the
# checks walk only our declarations, about 3 s a file (over src, tools, apps, tests and bench
# the same 91 findings as without it, in 36% of the time). Precompiled headers do not help:
# the matchers walk a PCH's declarations too. Later runs check only what a change reaches.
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
