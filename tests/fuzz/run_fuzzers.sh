#!/usr/bin/env bash
# Builds the libFuzzer targets of the KMZ and route readers with clang (address and undefined-behaviour
# sanitizers) and runs each for a bounded time. scripts/test.sh runs it with 30 seconds.
#
#   bash tests/fuzz/run_fuzzers.sh [SECONDS_PER_TARGET]     (default 60)
#
# Environment: FUZZ_BUILD_DIR (default build-fuzz),
# VELTO_CORPUS_DIR (real missions added to the seeds when present; default ../shared/corpus).
# Each target's growing input set stays in $FUZZ_BUILD_DIR/inputs/<target>; findings
# (crash-*, oom-*, timeout-*, leak-*) go to $FUZZ_BUILD_DIR/findings/<target>/ and make the
# script fail. Replay one with: $FUZZ_BUILD_DIR/<target> FILE
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-60}"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
corpus="${VELTO_CORPUS_DIR:-$root/../shared/corpus}"

CC=clang CXX=clang++ cmake -S "$root/tests/fuzz/project" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

seeds="$build/seeds"
rm -rf "$seeds"
"$build/make_seeds" "$seeds"
if [ -d "$corpus/kmz" ]; then
  # As archives (mode byte 0) and, for the entry texts, wrapped (mode byte 1).
  for f in "$corpus"/kmz/*.kmz; do
    { printf '\0'; cat "$f"; } >"$seeds/corpus-$(basename "$f")"
  done
  for f in "$corpus"/wpml/*.wpml "$corpus"/wpml/*.kml; do
    [ "$(stat -c %s "$f")" -lt 100000 ] || continue
    { printf '\1'; cat "$f"; } >"$seeds/corpus-$(basename "$f")"
  done
fi

status=0
for target in fuzz_inspect fuzz_parse fuzz_read_template_author fuzz_rewrite_template_author \
              fuzz_preview fuzz_map_preparation fuzz_route_kml fuzz_route_gpx fuzz_route_csv; do
  inputs="$build/inputs/$target"
  findings="$build/findings/$target"
  mkdir -p "$inputs" "$findings"
  echo "== $target: ${seconds}s"
  if ! (cd "$inputs" && "$build/$target" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$inputs" "$seeds" \
        2>"$build/$target.log"); then
    echo "!! $target failed; see $build/$target.log and $findings/"
    tail -40 "$build/$target.log"
    status=1
  else
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)|cov:' "$build/$target.log" | tail -3
  fi
done
exit "$status"
