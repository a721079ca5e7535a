#!/usr/bin/env bash
# Builds the Debian package orbivex2_<version>_<arch>.deb from the build in build/.
#   scripts/package.sh [output folder]     (default: build/)
# Install it with: sudo apt install ./build/orbivex2_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
out=$(realpath -m "${1:-build}")
mkdir -p "$out"
cpack --config build/CPackConfig.cmake -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"
  exit 1
}
ls "$out"/orbivex2_*.deb
