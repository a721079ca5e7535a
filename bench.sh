#!/usr/bin/env bash
# Builds the benchmark and prints its table: name, time per op, ratio to a plain copy of one
# scene's bytes, target, met. Uses build/ when it is configured, else its own Release build
# in build-bench/. BUILD_DIR=<dir> picks another; --quick gives shorter, noisier timings.
set -eu
cd "$(dirname "$0")"
dir=${BUILD_DIR:-}
if [ -z "$dir" ]; then
  if [ -f build/CMakeCache.txt ]; then dir=build; else dir=build-bench; fi
fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DORBIVEX_TESTS=OFF >/dev/null
fi
cmake --build "$dir" -j2 --target orbivex_bench >/dev/null
echo "build: $dir ($(grep -m1 '^CMAKE_BUILD_TYPE' "$dir/CMakeCache.txt" | cut -d= -f2))"
"$dir/bench/orbivex_bench" "$@"
