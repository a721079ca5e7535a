#!/usr/bin/env bash
# Counts the instructions of the main window's frame tick with callgrind: the benchmark's
# "frame tick <N> planets" row run a fixed number of times (after as many warm-up ticks),
# everything inside MainWindow::frameTick collected. Instruction counts do not depend on the
# machine's load, so two trees can be compared on a busy machine.
# Usage: bench/profile-tick.sh [planets: 50 or 10] [ticks (500)] [entries shown (30)]
# Prints the instructions per tick and the top entries, inclusive; keeps the callgrind file
# in build/ as callgrind.frametick<N>.out (open it with callgrind_annotate or kcachegrind).
set -euo pipefail
cd "$(dirname "$0")/.."
planets=${1:-50}
ticks=${2:-500}
shown=${3:-30}

if ! command -v valgrind >/dev/null || ! command -v callgrind_annotate >/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends valgrind >/dev/null
fi

dir=${BUILD_DIR:-build}
[ -f "$dir/CMakeCache.txt" ] || { echo "profile-tick: configure $dir first (./scripts/build.sh)"; exit 1; }
cmake --build "$dir" -j2 --target orbivex_bench >"$dir/bench-build.log" 2>&1 ||
  { cat "$dir/bench-build.log"; exit 1; }

out="$dir/callgrind.frametick$planets.out"
valgrind --tool=callgrind --callgrind-out-file="$out" \
  --toggle-collect='MainWindow::frameTick()' \
  "$dir/bench/orbivex_bench" --only "frame tick $planets planets" --calls "$ticks" \
  >"$dir/callgrind.frametick$planets.log" 2>&1 ||
  { cat "$dir/callgrind.frametick$planets.log"; exit 1; }

total=$(callgrind_annotate --auto=no "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
echo "frame tick $planets planets: $((total / (2 * ticks))) instructions a tick" \
  "($total over $((2 * ticks)) ticks, warm-up included)"
# Inclusive costs, each function once (callgrind names some twice, by source file and by
# library), the paths cut to the file name; the bench's own frames left out.
callgrind_annotate --inclusive=yes --auto=no "$out" 2>/dev/null |
  sed -n '/^Ir/,$p' | grep -E '^ *[0-9,]+ \(' |
  grep -vE 'PROGRAM TOTALS|libc_start|below main|BenchTimer|std_function.h|Timer::tick|Application::attempt|main\.cpp:|\?\?\?:0x' |
  sed -E 's#[^ ]*/([^/:]+):#\1:#; s# \[[^]]*\]$##' | cut -c1-150 | awk '!seen[$0]++' |
  head -n "$shown"
