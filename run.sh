#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the user's display. Without a
# usable display it runs the program in a private X server instead and saves a screenshot
# (scripts/run-headless.sh).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
if [ -n "${DISPLAY:-}" ] && timeout 5 xdpyinfo >/dev/null 2>&1; then
  cd build
  exec ./orbivex2
fi
echo "No usable display: running the program in Xvfb and taking a screenshot."
exec ./scripts/run-headless.sh
