#!/usr/bin/env bash
# Runs a test program in a private X server (Xvfb), for the tests of what reaches a real
# screen: on-x-server.sh <program> [arguments]. Exits with the program's status.
set -u
log() { echo "on-x-server: $*"; }
fail() { echo "on-x-server: FAIL: $*"; exit 1; }
here=$(cd "$(dirname "$0")/../.." && pwd)
. "$here/scripts/xvfb-harness.sh"
xvfb_start 261 320
export QT_QPA_PLATFORM=xcb
"$@"
status=$?
exit $status
