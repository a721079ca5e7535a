#!/usr/bin/env bash
# Configures (once) and builds the program and its tests into build/.
# Where ccache is installed it caches the compiles, which saves most of a rebuild in a second
# checkout of the project; without it the build is the same.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
fi
cmake --build build -j2 "$@"
