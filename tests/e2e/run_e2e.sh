#!/usr/bin/env bash
# Drives the real program in a real X server as a person would: splash, three new planets,
# run and pause, the Proportions window, saving, a new system, loading and saving again, quit.
# Usage: run_e2e.sh <path to orbivex2> <work folder for screenshots and files>
set -u
program=$(readlink -f "$1")
work=$2
rm -rf "$work" && mkdir -p "$work"
log() { echo "e2e: $*"; }
fail() { echo "e2e: FAIL: $*"; exit 1; }

# --- the X server and the helpers shared with the other Xvfb scripts ------------------------
. "$(dirname "$(readlink -f "$0")")/../../scripts/xvfb-harness.sh"
xvfb_start 91 140 "$work/xvfb.log"

# --- helpers of this test ----------------------------------------------------------------
# Screenshots are of the whole screen; regions are given in the main window's client
# coordinates and moved by the window's place on the screen (it may start off the edge).
shot() { import -window root "$work/$2.png" 2>/dev/null || fail "screenshot $2"; }
region() { # WxH+X+Y in client coordinates -> screen coordinates
  local size=${1%%+*} rest=${1#*+}
  local x=${rest%%+*} y=${rest#*+}
  echo "${size}+$((x + origin_x))+$((y + origin_y))"
}
# Number of pixels that differ between two screenshots inside a client region WxH+X+Y.
differing() {
  local where
  where=$(region "$3")
  convert "$work/$1.png" -crop "$where" +repage "$work/crop-a.png"
  convert "$work/$2.png" -crop "$where" +repage "$work/crop-b.png"
  compare -metric AE "$work/crop-a.png" "$work/crop-b.png" null: 2>&1 | cut -d' ' -f1
}
confirm_file_dialog() { # step path: types the path into the open file dialog and confirms
  local dialog
  dialog=$(type_into_file_dialog "$2") || fail "no file dialog ($1)"
  shot "$dialog" "dialog-$1"
  xdo key Return
  wait_gone "$dialog" || fail "file dialog stayed open ($1)"
  log "$1: typed $2"
}
scene=720x348+39+201
clock=19x92+574+58

# --- start and splash ----------------------------------------------------------------------
start_dir=$(dirname "$program")
cd "$start_dir" || fail "no start folder"
# The source texts, as under the C locale, whatever this machine's locale or remembered
# language choice.
LANGUAGE= LC_ALL=C.UTF-8 XDG_CONFIG_HOME="$work/config" "$program" >"$work/program.log" 2>&1 &
app=$!
started=$(date +%s%N)
splash=$(wait_window "^Form4$" 100) || fail "the splash window did not appear"
log "splash shown after $(( ($(date +%s%N) - started) / 1000000 )) ms"
xdo search --onlyvisible --name "^Orbivex - 2\.$" >/dev/null 2>&1 && fail "main window visible before the splash closed"
click "$splash" 167 128
is_visible "$splash" || fail "the first click closed the splash"
click "$splash" 167 128
wait_gone "$splash" || fail "the second click did not close the splash"
main=$(wait_window "^Orbivex - 2\.$" 100) || fail "the main window did not appear"
origin_x=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
origin_y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
log "main window $main at ($origin_x, $origin_y)"
sleep 0.3
shot "$main" 01-start

# --- three planets ----------------------------------------------------------------------
for i in 1 2 3; do
  click "$main" 303 69
  answer_question
  log "planet $i created"
done
sleep 0.2
shot "$main" 02-planets
changed=$(differing 01-start 02-planets $scene)
log "scene pixels changed by three planets: $changed"
[ "$changed" -gt 20 ] || fail "the new planets do not show"

# --- run and pause ------------------------------------------------------------------------
click "$main" 660 127
sleep 0.3
shot "$main" 03-running-a
moved=0
for _ in $(seq 20); do
  sleep 0.1
  shot "$main" 03-running-b
  [ "$(differing 03-running-a 03-running-b $scene)" -gt 0 ] &&
    [ "$(differing 03-running-a 03-running-b $clock)" -gt 0 ] && { moved=1; break; }
done
[ $moved = 1 ] || fail "the running model did not move the scene and the clock"
log "running: scene and clock change"
click "$main" 660 127
sleep 0.3
shot "$main" 04-paused-a
sleep 0.5
shot "$main" 04-paused-b
[ "$(differing 04-paused-a 04-paused-b $scene)" = 0 ] || fail "the paused scene still changes"
log "paused: scene stands still"

# --- the Proportions window -------------------------------------------------------------
click "$main" 659 78
proportions=$(wait_window "^Proportions$" 50) || fail "the Proportions window did not open"
log "Proportions window opened"
click "$main" 659 78
wait_gone "$proportions" || fail "the Proportions window did not close"
log "Proportions window closed"

# --- save, new, load, save again ------------------------------------------------------------
first="$work/three planets.orv"
second="$work/three planets again.orv"
disk=$(click "$main" 738 78; wait_window "^Disk options$" 50) || fail "Disk options did not open"
click "$disk" 111 109
confirm_file_dialog save "$first"
wait_file "$first" || fail "the file was not saved"
lines=$(grep -c $'\r$' "$first")
total=$(wc -l <"$first")
log "saved file: $total lines, $lines ending in CR LF"
[ "$total" = 33 ] && [ "$lines" = 33 ] || fail "expected 33 lines ending in CR LF"
click "$disk" 111 75
answer_question
wait_gone "$disk" || fail "Disk options stayed open after a new system"
log "new system made"
disk=$(click "$main" 738 78; wait_window "^Disk options$" 50) || fail "Disk options did not open again"
click "$disk" 111 144
confirm_file_dialog load "$first"
click "$disk" 111 109
confirm_file_dialog save "$second"
wait_file "$second" || fail "the file was not saved after loading"
cmp -s "$first" "$second" || fail "the file saved after loading differs"
log "loaded and saved again: byte-identical"
click "$disk" 113 266
wait_gone "$disk" || fail "Back did not close Disk options"

# --- quit ---------------------------------------------------------------------------------
click "$main" 738 127
answer_question
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after quitting"
wait "$app"
status=$?
app=""
[ "$status" = 0 ] || fail "the program ended with status $status"
log "quit: ended with status 0"
echo "e2e: 1 passed, 0 failed"
