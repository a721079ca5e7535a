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

# Every X client call is bounded, so a stuck server cannot keep the script waiting.
xdo() { timeout 5 xdotool "$@"; }

display=""
for n in $(seq 99 160); do
  [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || { display=":$n"; break; }
done
[ -n "$display" ] || fail "no free X display number"
Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
  if [ -n "$app" ] && kill -0 "$app" 2>/dev/null; then
    kill "$app" 2>/dev/null
    for _ in $(seq 20); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$app" 2>/dev/null
  fi
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
trap 'exit 130' INT TERM
export DISPLAY=$display
unset QT_QPA_PLATFORM
for _ in $(seq 100); do timeout 2 xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
timeout 2 xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $display"
# Another server that took the same number at the same moment would answer too.
kill -0 "$xvfb" 2>/dev/null || fail "Xvfb could not take display $display"
log "X server on $display"

# Polls for a visible window whose name matches; prints its id.
wait_window() {
  local id
  for _ in $(seq "${2:-100}"); do
    id=$(xdo search --onlyvisible --name "$1" 2>/dev/null | tail -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_gone() {
  for _ in $(seq 50); do
    timeout 2 xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  return 1
}
click() { # window x y, in the window's client coordinates
  xdo mousemove --window "$1" "$2" "$3" && sleep 0.05 && xdo click 1 && sleep 0.15
}
answer_yes() { # the program's question box ("Orbivex - 2") must now be open
  local box
  box=$(wait_window "^Orbivex - 2$" 50) || fail "the question box did not open"
  xdo windowfocus --sync "$box" 2>/dev/null
  xdo key --clearmodifiers Return
  wait_gone "$box" || fail "the question box stayed open"
}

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
  answer_yes
  log "planet $i created"
done
click "$main" 660 127
log "model running"
sleep 1
mkdir -p "$(dirname "$shot")"
timeout 10 import -window "$main" "$shot" 2>/dev/null || fail "the screenshot failed"
log "screenshot of the main window saved to $shot"

click "$main" 738 127
answer_yes
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  fail "the program did not end after quitting"
fi
wait "$app"
status=$?
app=""
log "program ended (status $status)"
exit "$status"
