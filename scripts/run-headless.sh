#!/usr/bin/env bash
# Runs the built program in a private X server (Xvfb) where no display is at hand: clicks
# through the splash, creates three planets, sets the model running and saves a screenshot
# of the main window, then quits the program and ends the server. Always ends on its own.
# Usage: run-headless.sh [screenshot file [build folder]]
#   defaults: build/screenshot.png and build/, relative paths taken from the repository root
set -u
cd "$(dirname "$0")/.."
root=$(pwd)
absolute() { case $1 in /*) echo "$1" ;; *) echo "$root/$1" ;; esac; }
build=$(absolute "${2:-build}")
shot=$(absolute "${1:-$build/screenshot.png}")
log() { echo "run-headless: $*"; }
fail() { echo "run-headless: $*" >&2; exit 1; }
[ -x "$build/orbivex2" ] || fail "$build/orbivex2 is missing: build the program first"

. "$root/scripts/xvfb-harness.sh"
xvfb_start 99 160
log "X server on $DISPLAY"

cd "$build"
./orbivex2 >/dev/null 2>&1 &
app=$!
splash=$(wait_window "^Form4$" 150) || fail "the splash window did not appear"
click "$splash" 167 128
click "$splash" 167 128
wait_gone "$splash" || fail "the splash window did not close"
main=$(wait_window "^Orbivex - 2\.$" 100) || fail "the main window did not appear"
sleep 0.3
for i in 1 2 3; do
  click "$main" 303 69
  answer_question
  log "planet $i created"
done
click "$main" 660 127
log "model running"
sleep 1
mkdir -p "$(dirname "$shot")"
timeout 10 import -window "$main" "$shot" 2>/dev/null || fail "the screenshot failed"
log "screenshot of the main window saved to $shot"

click "$main" 738 127
answer_question
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  fail "the program did not end after quitting"
fi
wait "$app"
status=$?
app=""
log "program ended (status $status)"
exit "$status"
