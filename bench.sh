#!/usr/bin/env bash
# Builds the benchmark and prints its table: name, time per op, ratio to a plain copy of one
# scene's bytes, target, met. Uses build/ when it is configured, else its own Release build
# in build-bench/. BUILD_DIR=<dir> picks another; --quick gives shorter, noisier timings.
# Exits 1 when a target is missed.
set -eu
cd "$(dirname "$0")"
dir=${BUILD_DIR:-}
if [ -z "$dir" ]; then
  if [ -f build/CMakeCache.txt ]; then dir=build; else dir=build-bench; fi
fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DORBIVEX_TESTS=OFF >/dev/null
fi
if ! cmake --build "$dir" -j2 --target orbivex_bench >"$dir/bench-build.log" 2>&1; then
  cat "$dir/bench-build.log"
  exit 1
fi
echo "build: $dir ($(grep -m1 '^CMAKE_BUILD_TYPE' "$dir/CMakeCache.txt" | cut -d= -f2))"
"$dir/bench/orbivex_bench" "$@"
