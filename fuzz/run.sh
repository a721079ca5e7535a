#!/usr/bin/env bash
# Runs every fuzz target for SECONDS seconds (default 30) on a corpus seeded from the program's
# own files: saved systems, clips and pictures of the start folder (build/ by default). Any
# crash, leak or sanitizer finding stops with a failure; the crashing input is left in
# build-fuzz/findings/.
#   fuzz/run.sh [seconds] [start-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
start=$(realpath "${2:-build}")
out=build-fuzz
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
seed bitmap "$start"/Images/*.bmp

status=0
for target in systemfile avireader bitmap; do
  echo "== fuzz_$target: $seconds s"
  if ! "$out/fuzz_$target" "$out/corpus/$target" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/findings/$target-" \
       2>"$out/fuzz_$target.log"; then
    tail -n 60 "$out/fuzz_$target.log"
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$out/fuzz_$target.log" || true
done
exit $status
