#!/usr/bin/env bash
# Runs every fuzz target for SECONDS seconds (default 30) on a corpus seeded from the program's
# own files: saved systems, clips and pictures of the start folder (build/ by default). Any
# crash, leak or sanitizer finding stops with a failure; the crashing input is left in
# build-fuzz/findings/.
#   fuzz/run.sh [seconds] [start-folder]
# Settings from the environment, for long runs:
#   FUZZ_TARGETS="systemfile avireader bitmap"  the targets to run, in order
#   FUZZ_RUNS=N        stop each target after N executions (the seconds still cap the run)
#   FUZZ_MAX_LEN=N     longest input the fuzzer makes; larger seeds are cut to it
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
start=$(realpath "${2:-build}")
out=build-fuzz
targets=${FUZZ_TARGETS:-systemfile avireader bitmap}
mkdir -p "$out/findings"

seed() { # target, source files...
  local dir="$out/corpus/$1"
  shift
  mkdir -p "$dir"
  for f in "$@"; do [ -f "$f" ] && cp -n "$f" "$dir/"; done
  cp -n fuzz/seeds/"${dir##*/}"/* "$dir/" 2>/dev/null || true
}
seed systemfile "$start"/Saved/*.orv
seed avireader "$start"/Movie/*.avi
seed bitmap "$start"/Images/*.bmp "$start"/Images/*.Bmp

extra=()
[ -n "${FUZZ_RUNS:-}" ] && extra+=("-runs=$FUZZ_RUNS")
[ -n "${FUZZ_MAX_LEN:-}" ] && extra+=("-max_len=$FUZZ_MAX_LEN")

status=0
for target in $targets; do
  echo "== fuzz_$target: $seconds s ${extra[*]}"
  if ! "$out/fuzz_$target" "$out/corpus/$target" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/findings/$target-" \
       "${extra[@]}" 2>"$out/fuzz_$target.log"; then
    tail -n 60 "$out/fuzz_$target.log"
    status=1
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)|^Done' \
    "$out/fuzz_$target.log" || true
done
exit $status
