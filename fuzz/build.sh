#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (address and undefined-behaviour
# sanitizers on, every finding fatal).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
fi
cmake --build build-fuzz -j2 --target fuzz_systemfile fuzz_avireader fuzz_bitmap
