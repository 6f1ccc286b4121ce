#!/usr/bin/env bash
# Builds the libFuzzer targets of the KMZ and route readers with clang (address and undefined-behaviour
# sanitizers) and runs each for a bounded time, as many at once as there are cores
# (FUZZ_JOBS to choose). scripts/test.sh runs it with 30 seconds.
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

targets=(fuzz_inspect fuzz_parse fuzz_read_template_author fuzz_rewrite_template_author
         fuzz_preview fuzz_map_preparation fuzz_route_kml fuzz_route_gpx fuzz_route_csv)
# Each fuzzer uses one core for its whole time: as many run at once as there are cores, so
# the step takes a fraction of the targets' summed time without any target getting less.
jobs="${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# Runs one target; its report goes to $build/<target>.summary, a failure leaves
# $build/<target>.failed.
run_target() {
  local target="$1"
  local inputs="$build/inputs/$target"
  local findings="$build/findings/$target"
  mkdir -p "$inputs" "$findings"
  rm -f "$build/$target.failed"
  {
    echo "== $target: ${seconds}s"
    if ! (cd "$inputs" && "$build/$target" -max_total_time="$seconds" -timeout=20 \
          -rss_limit_mb=2048 -max_len=65536 \
          -print_final_stats=1 -artifact_prefix="$findings/" "$inputs" "$seeds" \
          2>"$build/$target.log"); then
      echo "!! $target failed; see $build/$target.log and $findings/"
      tail -40 "$build/$target.log"
      touch "$build/$target.failed"
    else
      grep -E '^stat::(number_of_executed_units|peak_rss_mb)|cov:' "$build/$target.log" | tail -3
    fi
  } >"$build/$target.summary"
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  run_target "$target" &
done
wait

status=0
for target in "${targets[@]}"; do
  cat "$build/$target.summary"
  [ ! -e "$build/$target.failed" ] || status=1
done
exit "$status"
